/*
 * Writes the displacement constraints: a keyword line from the constraint's card, then the data
 * lines under it. A fixed constraint needs one line on its ready-made set, while DOF groups are
 * left to DofGroups.cpp, which makes its own sets. The keyword line has to come first, because
 * data lines belong to the card above them.
 */
#include "export/deck/wabDeck.h"
#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/DofGroups.h"
#include "export/lbc/wabConstraints.h"

namespace PelmorOrvia {

namespace {

// The last DOF a fixed constraint holds: the in-plane two in the axisymmetric analyses.
int LastFixedDof(int analysisType) {
    // Types 2 and 3 give the range 1 to 2, every other type 1 to 6.
    return analysisType == 2 || analysisType == 3 ? 2 : 6;
}

}  // namespace

LoadCount writeFixedConstraint(const ConstraintStep& step, const ConstraintBlock& block) {
    writeConstraintKeywordLine(step, block.constraint.GetCard());
    step.deck.writeText(" ")
        .writeString(block.setName)
        .writeText(",")
        .writeInt(1)
        .writeText(",")
        .writeInt(LastFixedDof(step.analysisType))
        .writeText(",")
        .writeReal(0.0)
        .writeText("\n");
    return kLoadCounted;
}

LoadCount writeDofGroupConstraint(const ConstraintStep& step, const ConstraintBlock& block) {
    writeConstraintKeywordLine(step, block.constraint.GetCard());
    writeDofGroups(step.model, block.constraint, block.number, step.stepNumber, step.deck);
    return kLoadCounted;
}

LoadCount writeDofGroupConstraintOpNew(const ConstraintStep& step, const ConstraintBlock& block) {
    writeConstraintKeywordLine(step, block.constraint.GetCard());
    // Only the choice of DOF group writer depends on this; the keyword line is already out.
    if (!constraintsStartOver(step)) {
        writeDofGroups(step.model, block.constraint, block.number, step.stepNumber, step.deck);
    } else {
        writeDofGroupsOpNew(step.model, block.constraint, block.number, step.stepNumber, step.deck);
    }
    return kLoadCounted;
}

}  // namespace PelmorOrvia
