/*
 * Collects constraint values per node and DOF and turns them into as few constraint LBCs as
 * possible. Values arrive through AddDof or AddRows and wait in two stores ordered by set number,
 * both pointing at card names interned in one shared string set. CreateLbcs walks the two stores
 * together, reduces each set to groups of nodes that read alike, and matches one node per group
 * against the registered recipes. The resulting recipe and attributes are then applied to the
 * group's whole node list and handed to the manager. Recipes must be registered before CreateLbcs
 * runs, because a request without a match throws.
 */
#include "pelmor_api/lbc/NodalConstraintCreator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/ImportPolicy.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

// A recipe use allowed where the request has another one.
struct Substitution {
    DofUse recipe;
    DofUse request;
};

// The value a DOF's property takes when the recipe and the request have these uses.
struct Adjustment {
    DofUse recipe;
    DofUse request;
    double value;
};

struct RecipePass {
    // Equal uses fit without an entry here, so the first pass with its empty list accepts exact
    // matches only.
    std::vector<Substitution> allowed;
    // FindRecipe writes these over the recipe's defaults, for every DOF whose pair of uses
    // matches.
    std::vector<Adjustment> adjustments;
};

// The passes of FindRecipe, in order: each allows more substitutions than the one before.
const RecipePass kRecipePasses[] = {
    {{}, {}},
    {{{eFREE, eUNUSED}}, {}},
    {{{eENFORCED, eFIXED}}, {}},
    {{{eFREE, eUNUSED}, {eENFORCED, eFIXED}}, {{eENFORCED, eFIXED, 0.0}}},
    {{{eFREE, eUNUSED}, {eENFORCED, eFIXED}, {eENFORCED, eFREE}, {eENFORCED, eUNUSED}},
     {{eENFORCED, eFIXED, 0.0},
      {eENFORCED, eFREE, kUnsetValue},
      {eENFORCED, eUNUSED, kUnsetValue}}},
};

// Direction matters: a pair lets the recipe's use stand in for the requested one, not the reverse.
// Under the second pass a Free recipe DOF fits an Unused request, while an Unused recipe DOF does
// not fit a Free request.
bool Fits(const RecipePass& pass, const DofUses& recipe, const DofUses& requested) {
    for (int d = 0; d < kNumDofs; ++d) {
        if (recipe[d] == requested[d]) {
            continue;
        }
        bool allowed = false;
        for (const Substitution& s : pass.allowed) {
            allowed = allowed || (s.recipe == recipe[d] && s.request == requested[d]);
        }
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// Both limits are strict: 1e-11 is Fixed, while 1e-10 itself is already Enforced. The unset value
// has to be tested by distance too, since its magnitude alone would make it an enforced
// displacement.
DofUse Classify(double value) {
    if (std::fabs(value - kUnsetValue) < 0.001) {
        return eFREE;
    }
    if (std::fabs(value) < 1e-10) {
        return eFIXED;
    }
    return eENFORCED;
}

std::string BothWays(int setNumber) {
    return "Set " + std::to_string(setNumber) + " is recorded both by rows and DOF by DOF";
}

// The comma belongs to each word, so the list in the FindRecipe message ends in a comma before the
// closing bracket.
const char* UseWord(DofUse use) {
    switch (use) {
        case eFREE:
            return "Free,";
        case eFIXED:
            return "Fixed,";
        case eENFORCED:
            return "Enforced,";
        default:
            return "Unused,";
    }
}

}  // namespace

// One DOF of the node being grouped: its card (null once grouped or when not recorded), value
// and use.
struct NodalConstraintCreator::NodeDof {
    // These defaults describe an unrecorded DOF. AlikeOfDofs puts them into its key as they are,
    // so nodes with the same gaps still compare equal.
    const std::string* card = nullptr;
    double value = 0.0;
    DofUse use = eUNUSED;
};

// Orders by recipe name instead of pointer, which keeps the order of the emitted LBCs independent
// of memory addresses. Names are unique among recipes, so equal names mean the same recipe.
bool NodalConstraintCreator::FiledLess::operator()(
    const std::pair<const ConstraintRecipe*, Attributes>& a,
    const std::pair<const ConstraintRecipe*, Attributes>& b) const {
    if (a.first->name != b.first->name) {
        return a.first->name < b.first->name;
    }
    return a.second.Less(b.second);
}

NodalConstraintCreator::NodalConstraintCreator(LbcManager& owner) : owner(owner) {}

void NodalConstraintCreator::AddRecipe(const std::string& recipeName,
                                       const std::string& neutralName, const std::string& card,
                                       const std::string& subtype, const DofUses& uses,
                                       const DofPropertyNames& propertyNames,
                                       const Attributes& defaults) {
    // Tested before anything is stored, so a rejected recipe changes neither the map nor the
    // owner's import policy.
    if (recipes.count(recipeName) != 0) {
        throw Exception("Non-unique nodal constraint recipe!\n");
    }
    ConstraintRecipe recipe;
    recipe.name = recipeName;
    recipe.card = card;
    recipe.neutralName = neutralName;
    recipe.subtype = subtype.empty() ? card : subtype;
    recipe.uses = uses;
    recipe.propertyNames = propertyNames;
    recipe.defaults = defaults;
    recipes.emplace(recipeName, std::move(recipe));
    owner.SetImportPolicy(neutralName, eSAME_ATTRIBUTES, eALLOW_DUPLICATES);
}

void NodalConstraintCreator::AddDof(const std::string& card, int setNumber, const std::string& dofs,
                                    int nodeId, double value) {
    if (rowSets.count(setNumber) != 0) {
        throw Exception(BothWays(setNumber).c_str());
    }
    // Elements of a std::set keep their address when others are inserted, so the pointer stays
    // good until cards is cleared. Equal card texts share one pointer, which lets later code
    // compare cards by address.
    const std::string* interned = &*cards.insert(card).first;
    for (std::size_t p = 0; p < dofs.size(); ++p) {
        const char c = dofs[p];
        // The message prints the character's distance from '0': '7' is reported as DOF 7, and 'A'
        // as 17 (65 - 48).
        if (c < '1' || c > '6') {
            throw Exception(("Invalid DOF " + std::to_string(static_cast<int>(c) - '0') +
                             " (char " + std::to_string(p) + " of " + dofs +
                             ") in AddDof, node=" + std::to_string(nodeId))
                                .c_str());
        }
        const int dof = c - '0';
        // emplace leaves an existing entry alone, so the first value survives a duplicate. A digit
        // repeated within one text, such as "11", counts as a duplicate as well.
        if (!recorded.emplace(DofKey(setNumber, nodeId, dof), RecordedDof{interned, value})
                 .second) {
            throw Exception(("Duplicate constraint on node " + std::to_string(nodeId) + ", DOF " +
                             std::to_string(dof) + ", set " + std::to_string(setNumber))
                                .c_str());
        }
    }
}

const ConstraintRecipe& NodalConstraintCreator::FindRecipe(const std::string& card,
                                                           const DofUses& requested,
                                                           Attributes& out) const {
    // Passes are the outer loop, so a closer match wins over an earlier name. If DOF 1 is
    // requested Fixed and all else is equal, a recipe "B" with Fixed is taken in the first pass,
    // ahead of a recipe "A" with Enforced that only the third would accept.
    for (const RecipePass& pass : kRecipePasses) {
        for (const auto& named : recipes) {
            const ConstraintRecipe& recipe = named.second;
            if (recipe.card != card || !Fits(pass, recipe.uses, requested)) {
                continue;
            }
            // Assigned only once a recipe fits, so out is untouched when the search throws. The
            // defaults must go in first, or they would wipe out the adjustments.
            out = recipe.defaults;
            for (int d = 0; d < kNumDofs; ++d) {
                for (const Adjustment& a : pass.adjustments) {
                    if (a.recipe == recipe.uses[d] && a.request == requested[d]) {
                        out.SetDouble(recipe.propertyNames[d], a.value);
                    }
                }
            }
            return recipe;
        }
    }
    std::string text = "unknown Constraint recipe, card=" + card + ", DofUse=(";
    for (DofUse use : requested) {
        text += UseWord(use);
    }
    throw Exception((text + ")").c_str());
}

// Each round takes the card of the lowest DOF left and all other DOFs on that card. With DOFs 1 to
// 3 on one card and DOF 4 on another, the node is filed twice. The array is used up on the way:
// callers must pass a copy if they still need it.
void NodalConstraintCreator::FileNode(int nodeId, NodeDof* dofs, Filed& filed) const {
    for (;;) {
        int lowest = 0;
        while (lowest < kNumDofs && dofs[lowest].card == nullptr) {
            ++lowest;
        }
        if (lowest == kNumDofs) {
            return;
        }
        const std::string* card = dofs[lowest].card;
        DofUses requested{};
        bool inGroup[kNumDofs] = {};
        for (int d = lowest; d < kNumDofs; ++d) {
            // Compares addresses, not texts, which is valid only because every card pointer comes
            // from the interned set.
            if (dofs[d].card == card) {
                requested[d] = dofs[d].use;
                inGroup[d] = true;
                // Marks the DOF as done. At least the lowest one is cleared in each round, so the
                // outer loop ends after six rounds at the latest.
                dofs[d].card = nullptr;
            }
        }
        Attributes attributes;
        const ConstraintRecipe& recipe = FindRecipe(*card, requested, attributes);
        // Recorded values go on top of the defaults and adjustments. An adjustment therefore lasts
        // only on DOFs outside the group, for example the unset value on an Enforced recipe DOF
        // that was not recorded.
        for (int d = 0; d < kNumDofs; ++d) {
            if (inGroup[d]) {
                attributes.SetDouble(recipe.propertyNames[d], dofs[d].value);
            }
        }
        filed[{&recipe, attributes}].push_back(nodeId);
    }
}

void NodalConstraintCreator::Emit(int setNumber, const Filed& filed) {
    for (const auto& entry : filed) {
        const ConstraintRecipe& recipe = *entry.first.first;
        TargetSet nodes(TargetSet::kNodes, entry.second);
        owner.AddToTargetSet("", recipe.neutralName, recipe.card, recipe.subtype, setNumber,
                             eCONSTRAINT, entry.first.second, nodes);
    }
}

// One group of nodes whose DOFs read alike, and those DOFs.
struct NodalConstraintCreator::Alike {
    NodeDof dofs[kNumDofs];
    std::vector<int> nodes;
};

// Returns the number of an equal row if there is one, otherwise appends the key. Rows are never
// removed or reordered, so numbers already stored in targets stay valid.
int NodalConstraintCreator::RowSet::RowOf(const RowKey& key) {
    const auto found = rowOf.emplace(key, static_cast<int>(rows.size()));
    if (found.second) {
        rows.push_back(key);
    }
    return found.first->second;
}

void NodalConstraintCreator::AddRows(const std::string& card, int setNumber, const int* nodes,
                                     const double* values, std::size_t count) {
    // DOFs start at 1 and no node id is below the int minimum, so this key sorts before every
    // entry of the set. The entry found belongs to the set exactly when the set has DOF entries.
    const auto dofs = recorded.lower_bound(DofKey(setNumber, std::numeric_limits<int>::min(), 0));
    if (dofs != recorded.end() && std::get<0>(dofs->first) == setNumber) {
        throw Exception(BothWays(setNumber).c_str());
    }
    if (count == 0) {
        return;
    }
    const std::string* interned = &*cards.insert(card).first;
    RowSet& set = rowSets[setNumber];
    set.targets.reserve(set.targets.size() + count);
    // The rows of a line on a set are alike: a row that reads as the one before, bit for bit,
    // takes its row number without a look-up.
    const double* before = nullptr;
    // Valid within this call only: the remembered row points into the caller's values, and its row
    // number was made with this call's card.
    int beforeRow = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const double* row = values + kNumDofs * i;
        if (before != nullptr && std::memcmp(row, before, kNumDofs * sizeof *row) == 0) {
            set.targets.emplace_back(nodes[i], beforeRow);
            continue;
        }
        // Unnamed DOFs stay at a null card and zero bits, so two rows that name the same DOFs with
        // the same bits give equal keys.
        RowKey key{};
        bool names = false;
        for (std::size_t d = 0; d < kNumDofs; ++d) {
            // An exact comparison, unlike the one in Classify: a value merely close to the unset
            // value still names the DOF and is later read as Free.
            if (row[d] == kUnsetValue) {
                continue;
            }
            std::uint64_t bits = 0;
            // Bits give the map a strict order for any double, NaN included. The price is that 0.0
            // and -0.0 make two different rows.
            std::memcpy(&bits, &row[d], sizeof bits);
            key[d] = {interned, bits};
            names = true;
        }
        if (!names) {
            continue;  // a row naming no DOF: before stays the last row taken
        }
        before = row;
        beforeRow = set.RowOf(key);
        set.targets.emplace_back(nodes[i], beforeRow);
    }
}

// Rows are multiplied out: one row naming three DOFs on 1000 targets adds 3000. A DOF that two
// rows give the same node counts twice here, although CreateLbcs joins them into one.
std::int64_t NodalConstraintCreator::NumRecordedDofs() const {
    std::int64_t count = static_cast<std::int64_t>(recorded.size());
    for (const auto& set : rowSets) {
        for (const auto& target : set.second.targets) {
            const RowKey& row = set.second.rows[static_cast<std::size_t>(target.second)];
            for (const auto& dof : row) {
                count += dof.first != nullptr ? 1 : 0;
            }
        }
    }
    return count;
}

// The iterator must stand on an entry, since its set number is read at once. Groups come in order
// of first appearance, and each group's nodes ascend because the map is ordered by node within a
// set.
std::vector<NodalConstraintCreator::Alike> NodalConstraintCreator::AlikeOfDofs(
    Recorded::const_iterator& it) const {
    using Key = std::tuple<const std::string*, std::uint64_t, int>;
    const int set = std::get<0>(it->first);
    std::vector<Alike> groups;
    std::map<std::array<Key, kNumDofs>, std::size_t> groupOf;
    while (it != recorded.end() && std::get<0>(it->first) == set) {
        const int node = std::get<1>(it->first);
        NodeDof dofs[kNumDofs];
        for (; it != recorded.end() && std::get<0>(it->first) == set &&
               std::get<1>(it->first) == node;
             ++it) {
            // AddDof admits only DOFs 1 to 6, so the index stays within 0 to 5.
            NodeDof& dof = dofs[std::get<2>(it->first) - 1];
            dof.card = it->second.card;
            dof.value = it->second.value;
            dof.use = Classify(dof.value);
        }
        std::array<Key, kNumDofs> key;
        for (int d = 0; d < kNumDofs; ++d) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &dofs[d].value, sizeof bits);
            key[static_cast<std::size_t>(d)] = Key{dofs[d].card, bits, dofs[d].use};
        }
        // The proposed number is the index the next group would get; it is used only if the key is
        // new, which keeps the map and the vector in step.
        const auto found = groupOf.emplace(key, groups.size());
        if (found.second) {
            groups.emplace_back();
            std::copy(dofs, dofs + kNumDofs, groups.back().dofs);
        }
        groups[found.first->second].nodes.push_back(node);
    }
    return groups;
}

std::vector<NodalConstraintCreator::Alike> NodalConstraintCreator::AlikeOfRows(RowSet& set) {
    // A node's rows, in the order recorded, next to each other; each node's union of DOFs is a
    // row of its own (the first value of a DOF stays).
    std::stable_sort(set.targets.begin(), set.targets.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<int>> nodesOfRow(set.rows.size());
    for (std::size_t i = 0; i < set.targets.size();) {
        const int node = set.targets[i].first;
        int row = set.targets[i].second;
        std::size_t next = i + 1;
        if (next < set.targets.size() && set.targets[next].first == node) {
            // A copy, because the original row may be shared by other nodes. If the first row
            // gives DOF 1 = 0 and the second DOF 1 = 5 and DOF 2 = 0, the union is 0 for both.
            RowKey joined = set.rows[static_cast<std::size_t>(row)];
            for (; next < set.targets.size() && set.targets[next].first == node; ++next) {
                const RowKey& more = set.rows[static_cast<std::size_t>(set.targets[next].second)];
                for (std::size_t d = 0; d < joined.size(); ++d) {
                    if (joined[d].first == nullptr) {
                        joined[d] = more[d];
                    }
                }
            }
            // The union may be a new row at the end of rows, hence the resize below before it is
            // used as an index. A node listed twice with the same row gets that row back and is
            // filed once.
            row = set.RowOf(joined);
            nodesOfRow.resize(set.rows.size());
        }
        nodesOfRow[static_cast<std::size_t>(row)].push_back(node);
        i = next;
    }
    std::vector<Alike> groups;
    for (std::size_t r = 0; r < nodesOfRow.size(); ++r) {
        // A row can end up without nodes when it served only as part of unions. Skipping it also
        // guarantees FileAndEmit a first node in every group.
        if (nodesOfRow[r].empty()) {
            continue;
        }
        Alike group;
        for (int d = 0; d < kNumDofs; ++d) {
            const auto& dof = set.rows[r][static_cast<std::size_t>(d)];
            if (dof.first == nullptr) {
                continue;
            }
            NodeDof& into = group.dofs[d];
            into.card = dof.first;
            std::memcpy(&into.value, &dof.second, sizeof into.value);
            into.use = Classify(into.value);
        }
        group.nodes = std::move(nodesOfRow[r]);
        groups.push_back(std::move(group));
    }
    return groups;
}

void NodalConstraintCreator::FileAndEmit(int setNumber, const std::vector<Alike>& groups) {
    Filed filed;
    for (const Alike& group : groups) {
        // FileNode clears the cards it has handled, and the groups are const, so it works on a
        // copy.
        NodeDof dofs[kNumDofs];
        std::copy(group.dofs, group.dofs + kNumDofs, dofs);
        Filed one;
        // One node stands for the group: its id only fills the temporary map, whose keys are the
        // recipes and attributes that apply to all the nodes.
        FileNode(group.nodes.front(), dofs, one);
        for (const auto& entry : one) {
            std::vector<int>& nodes = filed[entry.first];
            // Appends, because different groups can share a key. Nodes with DOF 1 on card A, and
            // nodes with the same plus DOF 4 on card B, meet under the entry for card A.
            nodes.insert(nodes.end(), group.nodes.begin(), group.nodes.end());
        }
    }
    // Comes after all groups are filed, so a request without a recipe throws before any LBC of
    // this set is added.
    Emit(setNumber, filed);
}

void NodalConstraintCreator::CreateLbcs() {
    // Nodes whose DOFs read alike are filed alike: their DOFs are filed once, for all of them (a
    // line on a set gives thousands such nodes). The sets go in order, whichever way each was
    // recorded.
    Recorded::const_iterator it = recorded.begin();
    auto rows = rowSets.begin();
    while (it != recorded.end() || rows != rowSets.end()) {
        // Merges two ordered maps: with sets 1 and 5 recorded by DOF and set 3 by rows, the order
        // is 1, 3, 5. The same number cannot occur on both sides, as AddDof and AddRows each
        // reject a set held by the other.
        if (rows == rowSets.end() ||
            (it != recorded.end() && std::get<0>(it->first) < rows->first)) {
            // Read before the call, which moves the iterator past the set and possibly to the end.
            const int set = std::get<0>(it->first);
            FileAndEmit(set, AlikeOfDofs(it));
        } else {
            FileAndEmit(rows->first, AlikeOfRows(rows->second));
            ++rows;
        }
    }
    // Reached only when every set went through. The cards go last, since the entries of both
    // stores point at them.
    recorded.clear();
    rowSets.clear();
    cards.clear();
}

}  // namespace PelmorOrvia
