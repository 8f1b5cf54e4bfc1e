#include "reader/actions/ParameterValueForm.h"

#include <cstring>
#include <string_view>

#include "reader/base/DeckText.h"
#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {
namespace {

void SetLimitedText(const char* text, abrParameterValue& out) {
    const std::size_t length = text != nullptr ? strnlen(text, kParameterTextLimit) : 0;
    std::memcpy(out.text, text != nullptr ? text : "", length);
    out.text[length] = '\0';
}

std::string_view View(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

}  // namespace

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
            ReadInt(View(text), value);
            out.intValue = value;
            return true;
        }
        case ValueForm::Real:
            out.doubleValue = substitute;
            ReadReal(View(text), out.doubleValue);
            return true;
        case ValueForm::RealIfNumber:
            return ReadReal(View(text), out.doubleValue);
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
