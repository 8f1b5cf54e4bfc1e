#include <string>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/DofRanges.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/LoadComponentLines.h"
#include "export/lbc/LocationNodes.h"
#include "export/lbc/ValueNodeSets.h"
#include "export/lbc/wabConstraints.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

// The enforced displacements ("*BOUNDARY" blocks of prescribed non-zero displacements).
//
//   ranges      one value per translation for the whole set: the DOF range lines on the
//               constraint set of the model data (writeDofRanges)
//   directions  the magnitude "DOF3" along each node's direction: one line per node and
//               component of the direction that is not 0 (a magnitude 0 holds the DOF at 0)
//                   "          5, 3, 3,  2.5"
//               A node without a direction, or without a magnitude, gets no line and is logged.
//   components  per DOF 1 to 6 a block of its own; the nodes gathered by value (ascending)
//               into the sets NSET_ENFORCED_CONSTRAINT_<k>_DOF<d>_<g>_S<step>, written after
//               the block's data lines
//                   " NSET_ENFORCED_CONSTRAINT_1_DOF2_1_S1,         2,         2, 0.5"
//               Values 0 and unset are left out. A constant DOF whose own attribute is 0 or
//               unset writes no block at all; a time-dependent one always writes its block and
//               its amplitude. A constraint of which no DOF writes a block is left out and
//               named in the .diag.
//
// The nodes are those of the constraint's locations (LbcNodeWalk: an element, face or edge
// location gives its nodes, with the location's values and direction).
//
// A time-dependent magnitude writes its node values as scale factors of the amplitude named
// after the first location's table: "*BOUNDARY, AMPLITUDE=<name>[, OP=NEW]", the *AMPLITUDE
// block once per export after the data.

namespace PelmorOrvia {

namespace {

using LbcCursor = AttAccessProxy<LbcManager>;

constexpr const char* kDirectionMagnitude = LbcNames::kDof3;
constexpr DofSeparators kDirectionDofs = {", 1, 1, ", ", 2, 2, ", ", 3, 3, "};
constexpr int kComponentDofs = 6;

// The log line of a node that gets no enforced displacement; each fixed text translated.
void LogSkippedNode(int nodeId, const char* reason) {
    GetAbaqusLogger()->Log(HostServices::Translate("      Node ") + IntToString(nodeId) +
                           HostServices::Translate(reason) +
                           HostServices::Translate("; the enforced displacement is skipped.\n"));
}

// The lines of one node: the magnitude times each component of its location's direction (0 in a
// frequency step, enforcedValue), for every component of the direction that is not 0, whatever
// the magnitude: a DOF the direction moves is prescribed, at 0 too (a *BOUNDARY under an
// amplitude that gives no value holds its DOFs at 0; left out, the step would hold them free).
void WriteDirectionLines(wabDeck& deck, int id, const LbcLocation& location, bool timed) {
    const std::vector<double> direction = location.GetDirection();
    if (direction.size() < kDirectionDofs.size()) {
        LogSkippedNode(id, " has no direction");
        return;
    }
    const double magnitude = locationValue(location, kDirectionMagnitude, timed);
    if (IsUnsetValue(magnitude)) {
        LogSkippedNode(id, " has no magnitude");
        return;
    }
    for (size_t c = 0; c < kDirectionDofs.size(); ++c) {
        if (direction[c] != 0.0) {
            const double value = enforcedValue(deck, magnitude * direction[c]);
            // A magnitude 0 along a negative component is 0, not -0.
            writeNodeDofLine(deck, id, kDirectionDofs[c], value == 0.0 ? 0.0 : value);
        }
    }
}

// The nodes of the export whose property value (or scale factor) is neither 0 nor unset.
NodesByValue ComponentNodes(FeModel* model, wabDeck& deck, LbcCursor constraint,
                            const std::string& property, bool timed) {
    NodesByValue byValue;
    forEachLbcNode(model, deck, constraint.GetDistributedLbc(), LocationList::kEvery,
                   [&](int node, const LbcLocation& location) {
                       const double value = locationValue(location, property, timed);
                       if (value != 0.0 && !IsUnsetValue(value)) {
                           byValue[value].push_back(node);
                       }
                   });
    return byValue;
}

// The step number ends the name: each step's sets are its own, never added to another step's.
std::string ComponentSetName(wabDeck& deck, int number, int dof, int position, int stepNumber) {
    return madeDeckName(deck, "NSET_ENFORCED_CONSTRAINT_" + std::to_string(number) + "_DOF" +
                                  std::to_string(dof) + "_" + std::to_string(position) + "_S" +
                                  std::to_string(stepNumber));
}

// The block of one DOF: data lines, then their node sets.
void WriteComponentBlock(wabDeck& deck, const NodesByValue& byValue, int number, int dof,
                         int stepNumber) {
    int position = 0;
    for (const auto& entry : byValue) {
        deck.writeText(" ")
            .writeString(ComponentSetName(deck, number, dof, ++position, stepNumber))
            .writeText(",")
            .writeInt(dof)
            .writeText(",")
            .writeInt(dof)
            .writeText(",")
            .writeReal(enforcedValue(deck, entry.first))
            .writeText("\n");
    }
    position = 0;
    for (const auto& entry : byValue) {
        writeValueNodeSet(deck, ComponentSetName(deck, number, dof, ++position, stepNumber),
                          entry.second);
    }
}

}  // namespace

LoadCount writeEnforcedRanges(const ConstraintStep& step, const ConstraintBlock& block) {
    writeConstraintKeywordLine(step, block.constraint.GetCard());
    writeDofRanges(block.setName, block.constraint, step.deck);
    return kLoadCounted;
}

LoadCount writeEnforcedDirections(const ConstraintStep& step, const ConstraintBlock& block) {
    const LbcCursor& constraint = block.constraint;
    const bool timed = isTimeField(constraint, kDirectionMagnitude);
    const std::string amplitude =
        timed ? firstLocationTableName(constraint, kDirectionMagnitude) : std::string();
    declareLbcAmplitude(constraint, amplitude, kDirectionMagnitude, step.deck, 1);
    writeConstraintKeywordLine(step, constraint.GetCard(), amplitude, kAmplitudeBeforeOpNew);
    forEachLbcNode(step.model, step.deck, constraint.GetDistributedLbc(), LocationList::kNodeTable,
                   [&](int node, const LbcLocation& location) {
                       WriteDirectionLines(step.deck, node, location, timed);
                   });
    if (timed) {
        writeLbcAmplitude(constraint, amplitude, kDirectionMagnitude, step.deck, 1);
    }
    return kLoadCounted;
}

LoadCount writeEnforcedComponents(const ConstraintStep& step, const ConstraintBlock& block) {
    const LbcCursor& constraint = block.constraint;
    bool written = false;
    for (int dof = 1; dof <= kComponentDofs; ++dof) {
        const std::string property = "DOF" + std::to_string(dof);
        const bool timed = isTimeField(constraint, property);
        std::string amplitude;
        if (timed) {
            amplitude = firstLocationTableName(constraint, property);
        } else {
            const double constant = constraint.Has(property)
                                        ? constraint.GetDouble(property, kUnsetValue)
                                        : kUnsetValue;
            if (constant == 0.0 || IsUnsetValue(constant)) {
                continue;
            }
        }
        declareLbcAmplitude(constraint, amplitude, property, step.deck, 1);
        writeConstraintKeywordLine(step, constraint.GetCard(), amplitude, kAmplitudeBeforeOpNew);
        WriteComponentBlock(step.deck,
                            ComponentNodes(step.model, step.deck, constraint, property, timed),
                            block.number, dof, step.stepNumber);
        if (timed) {
            writeLbcAmplitude(constraint, amplitude, property, step.deck, 1);
        }
        written = true;
    }
    if (!written) {
        step.deck.skipItem("constraint", constraint.GetName(),
                           "no degree of freedom has a displacement");
        return kLoadNotCounted;
    }
    return kLoadCounted;
}

}  // namespace PelmorOrvia
