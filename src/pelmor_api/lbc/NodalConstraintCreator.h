#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/ConstraintRecipe.h"

namespace PelmorOrvia {

class LbcManager;

// Turns nodal boundary conditions, stated one node and one DOF at a time, into constraint LBCs
// of the owning manager. The caller registers the recipes (AddRecipe), records every constrained
// DOF (AddDof), then calls CreateLbcs once.
//
// CreateLbcs walks the recorded DOFs by set, node and DOF. A DOF's use follows from its value:
// Free within 0.001 of -777777, Fixed within 1e-10 of 0, Enforced otherwise. A node's DOFs with
// one card form a request (Unused where not recorded) that FindRecipe matches to a recipe; the
// recipe's attributes get each DOF's value. Within a set, the nodes of one recipe and equal
// attributes become one LBC (LbcManager::AddToTargetSet, a generated name, the set number as its
// tag), in order of recipe name and attributes.
//
// FindRecipe tries five passes over the recipes in name order; the first recipe of the card whose
// uses fit the request under the pass's rule wins (the table in the source). Each pass allows
// more substitutions of a recipe use for a requested one; the last two also adjust the values.
//
// Failures (Exception): "Non-unique nodal constraint recipe!\n"; "Invalid DOF %d (char %d of %s)
// in AddDof, node=%d" (the DOFs of earlier characters stay recorded); "Duplicate constraint on
// node %d, DOF %d, set %d"; "unknown Constraint recipe, card=%s, DofUse=(...)" naming the six
// requested uses. A failing CreateLbcs keeps the LBCs of the sets emitted before and every
// recorded DOF.
//
// AddRows records a whole set at once, a row of six values per target (the DOFs a *BOUNDARY
// line gives each node it names), kept as one node and row number per target with each distinct
// row once: a line on a set of a million nodes costs 8 MB and no map entry per node and DOF. A
// node named by several rows of a set takes the union of their DOFs, the first value of a DOF
// staying. A set is recorded either by rows or DOF by DOF: the other form on it throws
// "Set %d is recorded both by rows and DOF by DOF".
class NodalConstraintCreator {
  public:
    explicit NodalConstraintCreator(LbcManager& owner);
    NodalConstraintCreator(const NodalConstraintCreator&) = delete;
    NodalConstraintCreator& operator=(const NodalConstraintCreator&) = delete;

    // Stores the recipe (an empty subtype becomes the card) and gives its neutral name the
    // owner's import policy eSAME_ATTRIBUTES with eALLOW_DUPLICATES.
    void AddRecipe(const std::string& recipeName, const std::string& neutralName,
                   const std::string& card, const std::string& subtype, const DofUses& uses,
                   const DofPropertyNames& propertyNames, const Attributes& defaults);
    // Records the value for every DOF digit ("1" to "6") of the text.
    void AddDof(const std::string& card, int setNumber, const std::string& dofs, int nodeId,
                double value);
    // Records count targets of set setNumber: nodes[i] with values[kNumDofs * i + d] for DOF
    // d + 1, kUnsetValue where the row names no value for the DOF (a row naming none is passed
    // over).
    void AddRows(const std::string& card, int setNumber, const int* nodes, const double* values,
                 std::size_t count);
    // The recipe for the card and the requested uses; out receives its defaults, adjusted as the
    // matching pass says.
    const ConstraintRecipe& FindRecipe(const std::string& card, const DofUses& requested,
                                       Attributes& out) const;
    // Makes the LBCs of all recorded DOFs, then forgets the DOFs; the recipes stay.
    void CreateLbcs();

    // The DOFs recorded and not yet made into LBCs, a row's DOFs counted once per target.
    std::int64_t NumRecordedDofs() const;

  private:
    // Set number, node id, DOF (1 to 6): the order of the walk.
    using DofKey = std::tuple<int, int, int>;
    struct RecordedDof {
        const std::string* card;
        double value;
    };
    struct NodeDof;
    struct FiledLess {
        bool operator()(const std::pair<const ConstraintRecipe*, Attributes>& a,
                        const std::pair<const ConstraintRecipe*, Attributes>& b) const;
    };
    using Filed =
        std::map<std::pair<const ConstraintRecipe*, Attributes>, std::vector<int>, FiledLess>;

    // The DOFs a row names: its card where it names the DOF (null elsewhere), and the bits of
    // its value. Equal keys are rows that read alike, bit for bit.
    using RowKey = std::array<std::pair<const std::string*, std::uint64_t>, kNumDofs>;
    struct RowSet {
        std::vector<RowKey> rows;
        std::map<RowKey, int> rowOf;
        // Node and row, in the order recorded.
        std::vector<std::pair<int, int>> targets;
        int RowOf(const RowKey& key);
    };
    // Nodes whose DOFs read alike (the same cards, uses and values, bit for bit).
    struct Alike;

    // The alike groups of a set recorded DOF by DOF, from it on; it is left past the set.
    using Recorded = std::map<DofKey, RecordedDof>;
    std::vector<Alike> AlikeOfDofs(Recorded::const_iterator& it) const;
    // The alike groups of a set recorded by rows.
    static std::vector<Alike> AlikeOfRows(RowSet& set);
    // Files each group's nodes under its recipe and values, and adds the set's LBCs.
    void FileAndEmit(int setNumber, const std::vector<Alike>& groups);
    // Groups one node's DOFs by card and files the node under each group's recipe and values.
    void FileNode(int nodeId, NodeDof* dofs, Filed& filed) const;
    // Adds one LBC per filed recipe and values to the owner.
    void Emit(int setNumber, const Filed& filed);

    std::map<std::string, ConstraintRecipe> recipes;
    // Each card once; recorded DOFs point at their card here.
    std::set<std::string> cards;
    Recorded recorded;
    std::map<int, RowSet> rowSets;
    LbcManager& owner;
};

}  // namespace PelmorOrvia
