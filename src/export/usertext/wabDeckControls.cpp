#include <cmath>
#include <iterator>
#include <limits>

#include "export/deck/wabDeck.h"
#include "export/usertext/SsmoLookup.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

namespace {

// One value of a data line: a double attribute, written as a real or, cut to an int, as an int.
struct ControlValue {
    const char* attribute;
    bool asInt;
};

// One "*CONTROLS" form: what ends the keyword line (the FIELD form adds the field's name and the
// line break), then the data line's values (" ," between them) and its end. A form without values
// has no data line.
struct ControlForm {
    int stepControl;
    int selector;
    const char* keywordRest;
    bool namesField;
    std::vector<ControlValue> values;
    const char* dataEnd;
};

// The selector attribute of each "step control parameter"; none for the others.
const char* SelectorOf(int stepControl) {
    return stepControl == 2 ? "control parameters" : stepControl == 3 ? "control type" : nullptr;
}

const std::vector<ControlForm>& Forms() {
    static const std::vector<ControlForm> forms = {
        {0, 0, ", RESET\n", false, {}, ""},
        {1, 0, ", ANALYSIS=DISCONTINUOUS\n", false, {}, ""},
        {2, 0, ", PARAMETERS=TIME INCREMENTATION\n", false, {{"I0", true}, {"IR", true}}, ",\n"},
        {2,
         1,
         ", PARAMETERS=LINE SEARCH\n",
         false,
         {{"Nts", true},
          {"Stsmax", false},
          {"Stsmin", false},
          {"Fsts", false},
          {"ratio to stop", false}},
         "\n"},
        {2, 2, ", PARAMETERS=CONSTRAINTS\n", false, {}, ""},
        {2,
         3,
         ", PARAMETERS=FIELD",
         true,
         {{"ratio1 criterion", false},
          {"ratio2 criterion", false},
          {"initial flux", false},
          {"user-defined average flux", false}},
         "\n"},
        {3,
         0,
         " ,TYPE=DIRECT CYCLIC\n",
         false,
         {{"IPI", true}, {"CRR", false}, {"CUR", false}, {"PCRR", false}, {"PCUR", false}},
         "\n"},
        {3, 1, " ,TYPE=VCCT LINEAR SCALING\n", false, {{"beta factor", false}}, "\n"},
    };
    return forms;
}

// The field names by the 0-based "parameter field".
constexpr const char* kFieldNames[] = {
    "CONCENTRATION",
    "DISPLACEMENT",
    "ELECTRICAL POTENTIAL",
    "GLOBAL",
    "HYDROSTATIC FLUID PRESSURE",
    "MATERIAL FLOW",
    "PORE FLUID PRESSURE",
    "PRESSURE LAGRANGE",
    "ROTATION",
    "TEMPERATURE",
    "VOLUMETRIC LAGRANGE MULTIPLIER",
};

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
    const char* selectorName = SelectorOf(stepControl);
    const int selector = selectorName != nullptr ? controls.GetInteger(selectorName) : 0;
    deck.writeText("*CONTROLS");
    const ControlForm* form = nullptr;
    for (const ControlForm& candidate : Forms()) {
        if (candidate.stepControl == stepControl && candidate.selector == selector) {
            form = &candidate;
        }
    }
    if (form == nullptr) {
        deck.writeText("\n");
        return 0;
    }
    deck.writeText(form->keywordRest);
    if (form->namesField) {
        const int field = controls.GetInteger(SsmoNames::kParameterField);
        if (field >= 0 && field < static_cast<int>(std::size(kFieldNames))) {
            deck.writeText(" ,FIELD=").writeText(kFieldNames[field]);
        }
        deck.writeText("\n");
    }
    const char* separator = "";
    for (const ControlValue& value : form->values) {
        const double number = controls.GetDouble(value.attribute, kUnsetValue);
        deck.writeText(separator);
        if (value.asInt) {
            deck.writeInt(CutToInt(number));
        } else {
            deck.writeReal(number);
        }
        separator = " ,";
    }
    if (!form->values.empty()) {
        deck.writeText(form->dataEnd);
    }
    return 0;
}

}  // namespace PelmorOrvia
