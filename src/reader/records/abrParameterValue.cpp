/*
 * Builds, measures and compares parameter values. The Of functions fill one member of a zeroed
 * value, and the text functions keep within the fixed array, so comparison can rely on TextLength
 * for both sides.
 */
#include "reader/records/abrParameterValue.h"

#include <cstring>

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

abrParameterValue abrParameterValue::OfInt(std::int32_t value) {
    abrParameterValue result;
    result.intValue = value;
    return result;
}

abrParameterValue abrParameterValue::OfDouble(double value) {
    abrParameterValue result;
    result.doubleValue = value;
    return result;
}

abrParameterValue abrParameterValue::OfText(const char* value) {
    abrParameterValue result;
    result.SetText(value);
    return result;
}

void abrParameterValue::SetText(const char* value) {
    std::size_t length = value != nullptr ? std::strlen(value) : 0;
    // A text of 300 characters is cut to 263, which leaves index 263 for the terminator.
    if (length > kTextCapacity - 1) {
        length = kTextCapacity - 1;
    }
    // memcpy must not be given a null pointer even for zero bytes, and value may be null here.
    if (length > 0) {
        std::memcpy(text, value, length);
    }
    // Bytes after the terminator keep their old content, so texts must be compared by length and
    // not as whole arrays.
    text[length] = '\0';
}

std::size_t abrParameterValue::TextLength() const {
    const void* end = std::memchr(text, '\0', kTextCapacity - 1);
    return end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - text)
                          : kTextCapacity - 1;
}

bool abrParameterValuesEqual(int id, const abrParameterValue& a, const abrParameterValue& b) {
    switch (abrParameterValueKind(id)) {
        case PARAM_KIND_INT:
            return a.intValue == b.intValue;
        case PARAM_KIND_FLOAT:
            return a.floatValue == b.floatValue;
        case PARAM_KIND_DOUBLE:
            return a.doubleValue == b.doubleValue;
        case PARAM_KIND_TEXT: {
            const std::size_t length = a.TextLength();
            return length == b.TextLength() && std::memcmp(a.text, b.text, length) == 0;
        }
        case PARAM_KIND_NONE:
            break;
    }
    return true;
}

}  // namespace PelmorOrvia
