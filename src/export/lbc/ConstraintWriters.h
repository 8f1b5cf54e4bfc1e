#pragma once

#include <string>

#include "catalog/ElementCatalog.h"
#include "export/lbc/LoadWriters.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

struct ConstraintWriters;

// The arguments of one wabConstraints call in the history pass, handed on to the families.
struct ConstraintStep {
    int analysisType;
    FeModel* model;
    AttAccessProxy<StepManager> step;
    wabDeck& deck;
    int stepNumber;
    const ConstraintWriters& writers;
};

// One constraint as its family writer gets it: the cursor, its number in the step (the step's
// count so far + 1; DOF-group and enforced-displacement set names carry it) and the name of its
// constraint set of the model data (BC_<name>_Step<n>).
struct ConstraintBlock {
    AttAccessProxy<LbcManager> constraint;
    int number;
    std::string setName;
};

// The writers wabConstraints dispatches to in the history pass, one entry per family. A family
// gets a constraint with at least one location after its comment lines, writes its keyword
// block and answers whether it counts (every finished family does; a family not written yet
// answers kLoadNotCounted). Standard() holds the real writers; a test passes a copy with an
// entry replaced.
struct ConstraintWriters {
    using Family = LoadCount (*)(const ConstraintStep& step, const ConstraintBlock& block);

    Family fixed;                // "fixedConstraint": one line on the constraint set
    Family dofGroups;            // DOF groups, later groups re-opened with the bare card
    Family dofGroupsOpNew;       // DOF groups, later steps re-open with ", OP=NEW"
    Family enforcedRanges;       // DOF range lines on the constraint set
    Family enforcedDirections;   // per-node components from a direction
    Family enforcedComponents;   // one block per DOF with value sets
    Family films;                // *CFILM, *SFILM or *FILM
    Family temperatures;         // temperature value groups
    Family nodeTemperatures;     // one temperature line per node
    Family contactInterference;  // *CONTACT INTERFERENCE

    // The solver's face number of an element face: element family, host face number + 1,
    // reversed winding.
    int (*faceNumber)(ElementFamily family, int faceNumber, bool reversedWinding);
    // The name of the host region a region attribute of the constraint refers to (0).
    int (*regionName)(FeModel* model, wabDeck& deck, AttAccessProxy<LbcManager> constraint,
                      const std::string& attribute, std::string& name);

    static const ConstraintWriters& Standard();
};

}  // namespace PelmorOrvia
