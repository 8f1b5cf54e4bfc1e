/*
 * Turns the per-node DOF values of a constraint into few data lines by gathering nodes that share
 * a run of equally valued DOFs. Runs cuts one node's six values into runs, Groups merges equal
 * runs across nodes, and WriteGroups writes a line and a node set for each group. Both public
 * functions go through WriteGroups. The caller has to have written the keyword line already, since
 * the first output is data lines.
 */
#include "export/lbc/DofGroups.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/lbc/LocationNodes.h"
#include "export/lbc/wabConstraints.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/DistributedLbc.h"

namespace PelmorOrvia {

namespace {

constexpr int kDofs = 6;
// Index j holds the name of DOF j + 1, which Runs relies on when it numbers a run.
constexpr const char* kDofNames[kDofs] = {LbcNames::kDof1, LbcNames::kDof2, LbcNames::kDof3,
                                          LbcNames::kDof4, LbcNames::kDof5, LbcNames::kDof6};
// An inclusive range of DOFs counted from 1, as the deck wants them, with the one value they
// share.
struct DofRun {
    int first;
    int last;
    double value;
};

// The nodes that have this run. A node with several runs is in several groups, and a group starts
// with one node, so it is never empty.
struct DofGroup {
    DofRun run;
    std::vector<int> nodes;
};

// Only the unset value leaves a DOF free; any other value, NaN too, prescribes it.
bool IsFree(double value) {
    return value == kUnsetValue;
}

// The node's runs of prescribed DOFs with one value.
std::vector<DofRun> Runs(const LbcLocation& location) {
    double values[kDofs];
    for (int j = 0; j < kDofs; ++j) {
        values[j] = location.HasProperty(kDofNames[j])
                        ? location.GetValue(kDofNames[j], kUnsetValue)
                        : kUnsetValue;
    }
    std::vector<DofRun> runs;
    int start = 0;
    // Values 0, 0, free, 5, 5, 7 give the runs 1-2 with 0, 4-5 with 5 and 6-6 with 7. Neighbouring
    // NaN values differ from each other, so each makes a run of its own.
    for (int j = 0; j < kDofs; ++j) {
        if (IsFree(values[j])) {
            // A free DOF belongs to no run, so the next one can start right after it at the
            // earliest.
            start = j + 1;
        } else if (j == kDofs - 1 || IsFree(values[j + 1]) || values[j + 1] != values[j]) {
            runs.push_back({start + 1, j + 1, values[j]});
            start = j + 1;
        }
    }
    return runs;
}

// The key under which equal runs meet (-0.0 meets 0.0).
std::tuple<int, int, double> RunKey(const DofRun& run) {
    return {run.first, run.last, run.value == 0.0 ? 0.0 : run.value};
}

// Groups keep the order in which their runs are first met, and the set names count along it. Only
// identical ranges meet: 1-2 with 0 and 1-3 with 0 stay two groups. A node with all DOFs free adds
// nothing.
std::vector<DofGroup> Groups(FeModel* model, wabDeck& deck,
                             AttAccessProxy<LbcManager>& constraint) {
    std::vector<DofGroup> groups;
    std::map<std::tuple<int, int, double>, size_t> groupOfRun;
    forEachLbcNode(model, deck, constraint.GetDistributedLbc(), LocationList::kNodeTable,
                   [&](int node, const LbcLocation& location) {
                       for (const DofRun& run : Runs(location)) {
                           // A NaN equals nothing, not even itself: every NaN run starts a group.
                           const bool isNaN = run.value != run.value;
                           // The index stored is groups.size() before the push_back below, thus
                           // that of the group about to be added. NaN stays out of the map because
                           // it would break the ordering of the keys.
                           const auto found = isNaN
                                                  ? std::make_pair(groupOfRun.end(), true)
                                                  : groupOfRun.emplace(RunKey(run), groups.size());
                           if (found.second) {
                               groups.push_back({run, {node}});
                           } else {
                               groups[found.first->second].nodes.push_back(node);
                           }
                       }
                   });
    return groups;
}

// Names are made once and kept, so that the data line and the *NSET card of group g agree. For
// constraint 3 in step 2 the first name asked for is BC_NSET3_1_S2.
void WriteGroups(FeModel* model, AttAccessProxy<LbcManager> constraint, int number, int stepNumber,
                 wabDeck& deck) {
    const std::vector<DofGroup> groups = Groups(model, deck, constraint);
    std::vector<std::string> names;
    for (size_t g = 0; g < groups.size(); ++g) {
        names.push_back(newMadeDeckName(deck, "BC_NSET" + std::to_string(number) + "_" +
                                                  std::to_string(g + 1) + "_S" +
                                                  std::to_string(stepNumber)));
    }
    // Every line of the constraint in one block, the sets after it: a deck read back gives one
    // constraint per block.
    for (size_t g = 0; g < groups.size(); ++g) {
        const DofRun& run = groups[g].run;
        deck.writeText(" ")
            .writeString(names[g])
            .writeText(", ")
            .writeInt(run.first)
            .writeText(", ")
            .writeInt(run.last)
            .writeText(", ")
            .writeReal(enforcedValue(deck, run.value))
            .writeText("\n");
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        deck.writeText("*NSET, NSET=").writeString(names[g]).writeText("\n");
        const std::vector<int>& nodes = groups[g].nodes;
        for (size_t i = 0; i < nodes.size(); ++i) {
            deck.writeInt(nodes[i]);
            // Eight nodes to a line: ten nodes give lines of eight and two. With exactly sixteen
            // both tests hold at the last node, which still ends the line just once, with no
            // trailing comma.
            if (i % 8 == 7 || i + 1 == nodes.size()) {
                deck.writeText("\n");
            } else {
                deck.writeText(", ");
            }
        }
    }
}

}  // namespace

void writeDofGroups(FeModel* model, AttAccessProxy<LbcManager> constraint, int number,
                    int stepNumber, wabDeck& deck) {
    WriteGroups(model, constraint, number, stepNumber, deck);
}

void writeDofGroupsOpNew(FeModel* model, AttAccessProxy<LbcManager> constraint, int number,
                         int stepNumber, wabDeck& deck) {
    WriteGroups(model, constraint, number, stepNumber, deck);
}

}  // namespace PelmorOrvia
