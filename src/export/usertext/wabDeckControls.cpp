#include <cmath>
#include <limits>

#include "catalog/StepControlForms.h"
#include "export/deck/wabDeck.h"
#include "export/usertext/SsmoLookup.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

namespace {

// The value with its fraction cut off; a value beyond the int range gives that end of it, and
// NaN the unset integer.
int CutToInt(double value) {
    if (std::isnan(value)) {
        return kUnsetInteger;
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

}  // namespace

// A selector value outside the forms ends the keyword line with nothing more; a field number
// outside the names leaves FIELD= out of the line.
int wabDeck::writeControls(FeModel* model, wabDeck& deck, int ssmoId) {
    SsmoManager::Proxy controls = FindSsmo(model, ssmoId, SsmoTypes::kAbaqusStepControlParameters);
    const int stepControl = controls.GetInteger(SsmoNames::kStepControlParameter);
    const char* selectorName = StepControlSelectorOf(stepControl);
    const int selector = selectorName != nullptr ? controls.GetInteger(selectorName) : 0;
    deck.writeText("*CONTROLS");
    const StepControlForm* form = FindStepControlForm(stepControl, selector);
    if (form == nullptr) {
        deck.writeText("\n");
        return 0;
    }
    deck.writeText(form->keywordRest);
    if (form->namesField) {
        const int field = controls.GetInteger(SsmoNames::kParameterField);
        if (field >= 0 && field < static_cast<int>(kStepControlFieldCount)) {
            deck.writeText(" ,FIELD=").writeText(kStepControlFieldNames[field]);
        }
        deck.writeText("\n");
    }
    const char* separator = "";
    for (std::size_t i = 0; i < form->valueCount; ++i) {
        const StepControlValue& value = form->values[i];
        const double number = controls.GetDouble(value.attribute, kUnsetValue);
        deck.writeText(separator);
        if (value.asInt) {
            deck.writeInt(CutToInt(number));
        } else {
            deck.writeReal(number);
        }
        separator = " ,";
    }
    if (form->valueCount > 0) {
        deck.writeText(form->dataEnd);
    }
    return 0;
}

}  // namespace PelmorOrvia
