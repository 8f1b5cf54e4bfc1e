/*
 * Keeps the *CONTROLS forms in one constant table, so that the text to write and the parameter and
 * value to recognise come from the same row. A form is reached by walking the whole table or by
 * its step control and selector; a separate function tells which attribute supplies that selector.
 */
#include "catalog/StepControlForms.h"

#include <iterator>

#include "caeapi/names/SsmoNames.h"

namespace PelmorOrvia {

namespace {

namespace Names = Tarvik::Caeapi::Names::Ssmo;

// clang-format off
constexpr StepControlForm kForms[] = {
    {0, 0, ", RESET\n", "RESET", nullptr, false, 0, {}, ""},
    {1, 0, ", ANALYSIS=DISCONTINUOUS\n", "ANALYSIS", "DISCONTINUOUS", false, 0, {}, ""},
    {2, 0, ", PARAMETERS=TIME INCREMENTATION\n", "PARAMETERS", "TIME INCREMENTATION", false, 2,
     {{"I0", true}, {"IR", true}}, ",\n"},
    {2, 1, ", PARAMETERS=LINE SEARCH\n", "PARAMETERS", "LINE SEARCH", false, 5,
     {{"Nts", true}, {"Stsmax", false}, {"Stsmin", false}, {"Fsts", false},
      {"ratio to stop", false}}, "\n"},
    {2, 2, ", PARAMETERS=CONSTRAINTS\n", "PARAMETERS", "CONSTRAINTS", false, 0, {}, ""},
    {2, 3, ", PARAMETERS=FIELD", "PARAMETERS", "FIELD", true, 4,
     {{"ratio1 criterion", false}, {"ratio2 criterion", false}, {"initial flux", false},
      {"user-defined average flux", false}}, "\n"},
    {3, 0, " ,TYPE=DIRECT CYCLIC\n", "TYPE", "DIRECT CYCLIC", false, 5,
     {{"IPI", true}, {"CRR", false}, {"CUR", false}, {"PCRR", false}, {"PCUR", false}}, "\n"},
    {3, 1, " ,TYPE=VCCT LINEAR SCALING\n", "TYPE", "VCCT LINEAR SCALING", false, 1,
     {{"beta factor", false}}, "\n"},
};
// clang-format on

}  // namespace

// The position is the stored field number, so the order must not change: GLOBAL has to stay at
// index 3 to agree with kGlobalStepControlField.
const char* const kStepControlFieldNames[kStepControlFieldCount] = {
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

// Sets count to the table's length and returns its first row; the table is static, so the pointer
// stays valid.
const StepControlForm* StepControlForms(std::size_t& count) {
    count = std::size(kForms);
    return kForms;
}

// Both numbers must match: (2, 3) finds the FIELD form, while (3, 2) gives null. Step controls 0
// and 1 are listed under selector 0 only, so a caller must pass 0 for them.
const StepControlForm* FindStepControlForm(int stepControl, int selector) {
    for (const StepControlForm& form : kForms) {
        if (form.stepControl == stepControl && form.selector == selector) {
            return &form;
        }
    }
    return nullptr;
}

const char* StepControlSelectorOf(int stepControl) {
    return stepControl == 2   ? Names::kControlParameters
           : stepControl == 3 ? Names::kControlType
                              : nullptr;
}

}  // namespace PelmorOrvia
