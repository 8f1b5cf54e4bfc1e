#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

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

    void MarkOutputGroup(OutputGroup group) { outputGroups.set(static_cast<std::size_t>(group)); }
    bool HasOutputGroup(OutputGroup group) const {
        return outputGroups.test(static_cast<std::size_t>(group));
    }
    void ClearOutputGroup(OutputGroup group) {
        outputGroups.reset(static_cast<std::size_t>(group));
    }
};

}  // namespace PelmorOrvia
