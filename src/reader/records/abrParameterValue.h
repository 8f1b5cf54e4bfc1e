#pragma once

#include <cstddef>
#include <cstdint>

namespace PelmorOrvia {

// The value of one keyword parameter: four members side by side. Which one means something
// follows from the parameter id's kind (abrParameterValueKind); a writer starts from a zeroed
// value and fills the member its parameter needs. The text holds at most kTextCapacity - 1
// characters and is always NUL-terminated when written through SetText.
struct abrParameterValue {
    static constexpr std::size_t kTextCapacity = 264;

    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    double doubleValue = 0.0;
    char text[kTextCapacity] = {};

    static abrParameterValue OfInt(std::int32_t value);
    static abrParameterValue OfDouble(double value);
    static abrParameterValue OfText(const char* value);

    // Copies at most kTextCapacity - 1 characters of value (null gives an empty text).
    void SetText(const char* value);
    // The text's length, never more than kTextCapacity - 1 even when the terminator is missing.
    std::size_t TextLength() const;
};

// Equality as the id's kind defines it: integers, floats, doubles, or texts (same length, same
// characters, case-sensitive). Values of an id without a kind are always equal.
bool abrParameterValuesEqual(int id, const abrParameterValue& a, const abrParameterValue& b);

}  // namespace PelmorOrvia
