#pragma once

#include <cstddef>

namespace PelmorOrvia {

// The forms of "*CONTROLS" the host's "abaqus step control parameters" object describes: its
// "step control parameter" and, for two of them, a selector ("control parameters" for 2,
// "control type" for 3) pick one form. The deck writer writes "*CONTROLS", the form's keyword
// rest and its data line (the values in order, " ," between them, then the form's end); the
// deck reader finds the form by the keyword line's parameter and value and reads the data line
// into the same values.
//
//   step control  selector  keyword line                               data line
//   0                       *CONTROLS, RESET                           none
//   1                       *CONTROLS, ANALYSIS=DISCONTINUOUS          none
//   2             0         *CONTROLS, PARAMETERS=TIME INCREMENTATION  I0, IR,
//   2             1         *CONTROLS, PARAMETERS=LINE SEARCH          Nts, Stsmax, Stsmin, Fsts,
//                                                                      ratio to stop
//   2             2         *CONTROLS, PARAMETERS=CONSTRAINTS          none
//   2             3         *CONTROLS, PARAMETERS=FIELD ,FIELD=<name>  ratio1 criterion, ratio2
//                                                                      criterion, initial flux,
//                                                                      user-defined average flux
//   3             0         *CONTROLS ,TYPE=DIRECT CYCLIC              IPI, CRR, CUR, PCRR, PCUR
//   3             1         *CONTROLS ,TYPE=VCCT LINEAR SCALING        beta factor
//
// Every value is a double attribute of the object; one marked asInt is written cut to an int
// (I0, IR, Nts, IPI). <name> is the field name of "parameter field" (kStepControlFieldNames).
struct StepControlValue {
    const char* attribute;
    bool asInt;
};

constexpr std::size_t kMostStepControlValues = 5;

struct StepControlForm {
    int stepControl;
    int selector;
    // What the writer writes after "*CONTROLS" (the FIELD form adds " ,FIELD=<name>" and the
    // line break).
    const char* keywordRest;
    // The keyword line's parameter that picks the form and its value (null for RESET).
    const char* parameter;
    const char* value;
    bool namesField;
    std::size_t valueCount;
    StepControlValue values[kMostStepControlValues];
    // What ends the data line (the form has one when valueCount is above 0).
    const char* dataEnd;
};

// The forms in the order of the table above.
const StepControlForm* StepControlForms(std::size_t& count);
// The form of a step control and its selector; null when none.
const StepControlForm* FindStepControlForm(int stepControl, int selector);
// The selector attribute of a "step control parameter" ("control parameters", "control type");
// null for the others.
const char* StepControlSelectorOf(int stepControl);

// The field names of PARAMETERS=FIELD by the 0-based "parameter field"; GLOBAL, the solver's
// field when FIELD= is not given, is kGlobalStepControlField.
constexpr std::size_t kStepControlFieldCount = 11;
extern const char* const kStepControlFieldNames[kStepControlFieldCount];
constexpr int kGlobalStepControlField = 3;

}  // namespace PelmorOrvia
