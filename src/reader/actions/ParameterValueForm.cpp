/*
 * Turns a parameter's text into the one record a keyword action stores, with the form choosing
 * which members are filled. The text forms copy and cut; the number forms share one check that
 * tells a value not given from one that does not read; the other forms ignore the text. The record
 * is reset first, so members a form does not set keep their initial state.
 */
#include "reader/actions/ParameterValueForm.h"

#include <cstring>
#include <string_view>

#include "reader/base/DeckText.h"
#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {
namespace {

void SetLimitedText(const char* text, abrParameterValue& out) {
    const std::size_t length = text != nullptr ? strnlen(text, kParameterTextLimit) : 0;
    // memcpy must not be given a null source even for zero bytes, hence the empty literal.
    std::memcpy(out.text, text != nullptr ? text : "", length);
    out.text[length] = '\0';
}

std::string_view View(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// True, with the text noted as refused, when a value is given and does not read as a whole
// number: a word or "3a" is never taken as the substitute or as its leading digits.
template <typename Read>
bool GivenNotNumber(const char* text, Read read) {
    const std::string_view given = View(text);
    // Spaces and tabs alone count as no value, so the reader is not called and the caller's
    // substitute stands.
    if (given.find_first_not_of(" \t") == std::string_view::npos) {
        return false;
    }
    if (read(given)) {
        return false;
    }
    RefusedNumber::Note(given);
    return true;
}

}  // namespace

// Strictly less, because a text cut to 256 characters puts its terminator at index 256.
static_assert(kParameterTextLimit < static_cast<int>(abrParameterValue::kTextCapacity));

bool ConvertParameterValue(ValueForm form, double substitute, const char* text,
                           abrParameterValue& out) {
    out = abrParameterValue();
    switch (form) {
        case ValueForm::Text:
            SetLimitedText(text, out);
            return true;
        case ValueForm::UpperText:
            SetLimitedText(text, out);
            UpperCaseAscii(out.text, out.TextLength());
            return true;
        case ValueForm::Integer: {
            int value = static_cast<int>(substitute);
            if (GivenNotNumber(text, [&](std::string_view t) { return ReadInt(t, value); })) {
                return false;
            }
            out.intValue = value;
            return true;
        }
        case ValueForm::Real:
            // Set before the reader runs, so it can remain after a refusal: callers must go by the
            // return value.
            out.doubleValue = substitute;
            return !GivenNotNumber(
                text, [&](std::string_view t) { return ReadReal(t, out.doubleValue); });
        case ValueForm::Count:
        case ValueForm::PositiveCount: {
            int value = static_cast<int>(substitute);
            if (GivenNotNumber(text, [&](std::string_view t) { return ReadInt(t, value); })) {
                return false;
            }
            // The substitute is checked too: a PositiveCount given no value needs one of at least
            // 1, and 0.5 truncates to 0.
            if (value < (form == ValueForm::PositiveCount ? 1 : 0)) {
                RefusedNumber::Note(View(text));
                return false;
            }
            out.intValue = value;
            out.doubleValue = value;
            return true;
        }
        case ValueForm::Flag:
            out.intValue = 1;
            return true;
        case ValueForm::Bare:
            return true;
        case ValueForm::Yes:
            out.SetText("YES");
            return true;
    }
    return false;
}

}  // namespace PelmorOrvia
