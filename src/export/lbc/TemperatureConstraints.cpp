#include <string>

#include "export/deck/wabDeck.h"
#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/LocationNodes.h"
#include "export/lbc/TemperatureGroups.h"
#include "export/lbc/ValueNodeSets.h"
#include "export/lbc/wabConstraints.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/values/Table.h"

// The prescribed temperatures of thermal analyses, "*BOUNDARY" blocks on degree of freedom 11.
//
//   "FixedTemperature", "FixedSpatialTemperature"
//       *BOUNDARY[, OP=NEW][, AMPLITUDE=<first location's table>]
//       the temperature groups (writeTemperatureGroups); the spatial kind never has an
//       amplitude, even over a time table
//   "NodeIDTableFixedTemperature"
//       *BOUNDARY[, OP=NEW][,AMPLITUDE=<the constraint's own table>]
//       "          7,         11,         11,  100." for every node of the export (with an
//       amplitude: the scale factor times the node's row of the node-id table)
//
// The nodes are those of the constraint's locations (LbcNodeWalk): an element, face or edge
// location gives its nodes, each node once, with its location's temperature.
//
// A location without a temperature leaves the constraint out, named in the .diag.
//
// With an amplitude the node values are the scale factors and the *AMPLITUDE block (once per
// export) follows the data.

namespace PelmorOrvia {

namespace {

constexpr const char* kTemperature = LbcNames::kTemperature;
constexpr const char* kSpatialTemperature = LbcTypes::kFixedSpatialTemperature;

// A location without a temperature: the whole constraint is left out and named (a blank would
// hold the node at 0 degrees).
LoadCount LeftOutWithoutTemperature(const ConstraintStep& step,
                                    const AttAccessProxy<LbcManager>& constraint) {
    step.deck.skipItem("constraint", constraint.GetName(), "a location has no temperature value");
    return kLoadNotCounted;
}

}  // namespace

LoadCount writeTemperatureConstraint(const ConstraintStep& step, const ConstraintBlock& block) {
    const AttAccessProxy<LbcManager>& constraint = block.constraint;
    const bool timed =
        constraint.GetNeutralName() != kSpatialTemperature && isTimeField(constraint, kTemperature);
    if (someLocationLacksValue(constraint, kTemperature, timed)) {
        return LeftOutWithoutTemperature(step, constraint);
    }
    const std::string amplitude =
        timed ? firstLocationTableName(constraint, kTemperature) : std::string();
    declareLbcAmplitude(constraint, amplitude, kTemperature, step.deck, 1);
    writeConstraintKeywordLine(step, constraint.GetCard(), amplitude, kAmplitudeAfterOpNew);
    writeTemperatureGroups(step.model, block.setName, constraint, kTemperature, timed, block.number,
                           step.deck);
    if (timed) {
        writeLbcAmplitude(constraint, amplitude, kTemperature, step.deck, 1);
    }
    return kLoadCounted;
}

LoadCount writeNodeTemperatureConstraint(const ConstraintStep& step, const ConstraintBlock& block) {
    const AttAccessProxy<LbcManager>& constraint = block.constraint;
    const bool timed = isTimeField(constraint, kTemperature);
    if (someLocationLacksValue(constraint, kTemperature, timed)) {
        return LeftOutWithoutTemperature(step, constraint);
    }
    const std::string amplitude =
        timed ? constraint.GetTable(kTemperature).GetName() : std::string();
    declareLbcAmplitude(constraint, amplitude, kTemperature, step.deck, 1);
    writeConstraintKeywordLine(step, constraint.GetCard(), amplitude, kAmplitudeAfterOpNew,
                               ",AMPLITUDE=");
    wabDeck& deck = step.deck;
    forEachLbcNode(step.model, deck, constraint.GetDistributedLbc(), LocationList::kEvery,
                   [&](int node, const LbcLocation& location) {
                       const double value = locationValue(location, kTemperature, timed);
                       deck.writeText(" ")
                           .writeInt(node)
                           .writeText(", ")
                           .writeInt(kTemperatureDof)
                           .writeText(", ")
                           .writeInt(kTemperatureDof)
                           .writeText(", ")
                           .writeReal(timed ? value * nodeTableFactor(constraint, node) : value)
                           .writeText("\n");
                   });
    if (timed) {
        writeLbcAmplitude(constraint, amplitude, kTemperature, step.deck, 1);
    }
    return kLoadCounted;
}

}  // namespace PelmorOrvia
