#pragma once

#include <bitset>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "reader/history/abrStep.h"

namespace PelmorOrvia {

// The output-variable groups an output request's data lines ask for. The output-variable
// readers mark them while they read a request's lines; the request's end action picks the
// step parameter key of its pending set from them and clears the groups it uses.
enum class OutputGroup : int {
    Displacement = 0,  // displacement and velocity
    ReactionForce,
    Heat,  // temperature and heat flux
    Stress,
    Strain,
    Energy,
};
constexpr int kOutputGroupCount = 6;

// Which of the host's two output requests a step's procedure gives: the structural one (*STATIC,
// *BUCKLE, *FREQUENCY) or the thermal one (*HEAT TRANSFER); Unknown before the procedure and for
// the procedures the import does not read (their steps are left out whole, and named).
enum class StepOutputDialog : int { Unknown = 0, Structural, Thermal };

// Where the history part of a deck stands while it is parsed, and what a load or output-request
// block carries from its keyword line and data lines to its end.
//
//   inHistoryData     false until the first *STEP block ends, then true to the end of the
//                     parse. While false, the loads other than *BOUNDARY, *RADIATE, *SFILM and
//                     *FILM are skipped (their parameters and lines reach nothing), and those
//                     four keep no parameters.
//   stepOpen          from the end of a *STEP block to the *END STEP that closes it.
//   pretensionLoad    set by the *BOUNDARY and *CLOAD line readers when a line went to the
//                     pre-tension loads; the block is then dropped at its end.
//   skippedLine       set by the *DLOAD and *DSLOAD line readers when they skip a line whose
//                     label is not supported; the block is then dropped at its end.
//   pending names     the sets and surfaces named on an output request's keyword line.
//   pendingOutputKind the request's kind, by its keyword (PRINT, FILE or OUTPUT).
//   outputGroups      see OutputGroup.
// The two flags are cleared at the end of every block of the keywords that use them.
struct HistoryActionState {
    bool inHistoryData = false;
    bool stepOpen = false;
    bool pretensionLoad = false;
    bool skippedLine = false;
    // Whether the eigenvalue procedure being read (*FREQUENCY, *BUCKLE) gave its number of
    // eigenvalues.
    bool eigenvaluesGiven = false;
    // The *BUCKLE being read names EIGENSOLVER=LANCZOS (its line's third value a real).
    bool buckleLanczos = false;
    // The *FREQUENCY being read names EIGENSOLVER=SUBSPACE (its line's second value the largest
    // frequency of interest, and no smallest).
    bool frequencySubspace = false;
    // The open step's procedure is *FREQUENCY (from its end to the next *STEP).
    bool frequencyStep = false;
    // The keyword line of the open step's procedure (*STATIC, *FREQUENCY, ...); 0 before it.
    int procedureLine = 0;
    // The load kinds (abrLoadBCKind) of the load blocks the open step read to their end: the
    // solver reads OP only on the first block of a kind in a step.
    std::set<int> loadKindsInStep;
    // A parameter of the load block being read that changes what its lines mean and that the
    // import does not read ("TYPE=VELOCITY"), with its keyword line; empty when none.
    std::string unreadParameter;
    int unreadParameterLine = 0;
    std::string pendingNodeSet;
    std::string pendingElementSet;
    std::string pendingMaster;
    std::string pendingSlave;
    // Each stored load block that names an amplitude: its keyword line, keyword and the name
    // (upper-cased). The deck's end names those whose amplitude the deck does not define.
    struct AmplitudeReference {
        int line = 0;
        std::string keyword;
        std::string name;
    };
    std::vector<AmplitudeReference> amplitudeReferences;
    // The kind of the output request being read (PARAM_OUTPUT_KIND: 1, 2 or 4).
    int pendingOutputKind = 0;
    std::bitset<kOutputGroupCount> outputGroups;
    // The keyword line of the output request being read, and its FREQUENCY (-1 when not given).
    int pendingRequestLine = 0;
    int pendingFrequency = -1;
    // The options node and element requests give on their keyword lines, by those lines (the
    // options of a request's keyword line are read before the request before it ends): TOTALS
    // as given, upper-cased; GLOBAL=NO of *NODE FILE and DIRECTIONS=YES of *EL FILE; SUMMARY=NO.
    std::map<int, std::string> totalsByLine;
    std::set<int> localDirectionLines;
    std::set<int> noSummaryLines;
    // The variables the request being read names that the import reads, in the order given (a
    // name given twice twice), and its POSITION (upper-cased, "" when not given).
    std::vector<std::string> pendingVariables;
    std::string pendingPosition;
    // The keyword lines of the *EL PRINT requests that give GLOBAL=YES (read before the request
    // ends), and each such request with its element set ("" the whole model): the host keeps
    // no GLOBAL for element print requests, so their elements under a turned orientation come
    // back printed in its system.
    std::set<int> globalPrintLines;
    struct GlobalPrint {
        int line;
        std::string elset;
    };
    std::vector<GlobalPrint> globalElementPrints;

    // The step's dialog, and the frequency of each request of the step that asked for output
    // (-1 when not given).
    struct RequestFrequency {
        int line;
        int frequency;  // -1 when not given
    };
    StepOutputDialog stepDialog = StepOutputDialog::Unknown;
    std::vector<RequestFrequency> stepRequestFrequencies;
    // The output frequency, one for every request of a step as ccx reads it: the last
    // FREQUENCY a request of the step gives (-1 when none does), and the one in force from the
    // steps before (1 at the deck's start), which a step whose requests give none keeps.
    int stepFrequency = -1;
    int carriedFrequency = 1;
    // The keyword line of the *PHYSICAL CONSTANTS block that gave each constant (absolute zero,
    // Stefan-Boltzmann, universal gas constant), 0 for none yet: a block given again names the
    // value it replaces there.
    int physicalConstantLines[3] = {0, 0, 0};
    // The *CONTROLS block being read, staged until its end: the form its parameters pick, the
    // field, the values of its data line, and how many data lines it gave.
    abrStepControls pendingControls;
    int pendingControlsLines = 0;

    void MarkOutputGroup(OutputGroup group) { outputGroups.set(static_cast<std::size_t>(group)); }
    bool HasOutputGroup(OutputGroup group) const {
        return outputGroups.test(static_cast<std::size_t>(group));
    }
    void ClearOutputGroup(OutputGroup group) {
        outputGroups.reset(static_cast<std::size_t>(group));
    }
};

}  // namespace PelmorOrvia
