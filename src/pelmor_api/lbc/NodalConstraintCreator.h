#pragma once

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
    // The recipe for the card and the requested uses; out receives its defaults, adjusted as the
    // matching pass says.
    const ConstraintRecipe& FindRecipe(const std::string& card, const DofUses& requested,
                                       Attributes& out) const;
    // Makes the LBCs of all recorded DOFs, then forgets the DOFs; the recipes stay.
    void CreateLbcs();

    int NumRecordedDofs() const { return static_cast<int>(recorded.size()); }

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

    // Groups one node's DOFs by card and files the node under each group's recipe and values.
    void FileNode(int nodeId, NodeDof* dofs, Filed& filed) const;
    // Adds one LBC per filed recipe and values to the owner.
    void Emit(int setNumber, const Filed& filed);

    std::map<std::string, ConstraintRecipe> recipes;
    // Each card once; recorded DOFs point at their card here.
    std::set<std::string> cards;
    std::map<DofKey, RecordedDof> recorded;
    LbcManager& owner;
};

}  // namespace PelmorOrvia
