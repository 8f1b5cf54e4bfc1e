#include <string>
#include <utility>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/LbcLocations.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/LocationNodes.h"
#include "export/lbc/ValueNodeSets.h"
#include "export/lbc/wabLoads.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kTemperatureLoadName = LbcNames::kTempLoadTemperature;

}  // namespace

// Prescribed nodal temperatures ("tempLoad", "NodeIDTableTempLoad", "tempSpatialLoad"): the card
// (with the amplitude of the "temperature" table when it depends on time), then per node of the
// load's locations (LbcNodeWalk: an element, face or edge location gives its nodes) in the
// subset export " " + id + ", " + the temperature (when timed its scale factor, times the node's
// row of a node-id table). A node without a
// temperature leaves the whole load out, named in the .diag: a blank would read as 0 degrees.
// The keyword line stays when no node is left.
LoadCount writeTemperatureLoad(const LoadStep& step, int, AttAccessProxy<LbcManager> load,
                               DistributedLbc locations) {
    const bool timed = isTimeField(load, kTemperatureLoadName);
    std::vector<std::pair<int, double>> temperatures;
    bool lacksValue = false;
    forEachLbcNode(step.model, step.deck, locations, LocationList::kEvery,
                   [&](int id, const LbcLocation& location) {
                       const double value =
                           timed ? location.GetScaleFactor(kTemperatureLoadName) *
                                       nodeTableFactor(load, id)
                                 : location.GetValue(kTemperatureLoadName, kUnsetValue);
                       lacksValue = lacksValue || IsUnsetValue(value);
                       temperatures.emplace_back(id, value);
                   });
    if (lacksValue) {
        step.deck.skipItem("load", load.GetName(), "a node has no temperature value");
        return kLoadNotCounted;
    }
    const std::string amplitude = timed ? amplitudeTableName(locations, kTemperatureLoadName) : "";
    declareLbcAmplitude(load, amplitude, kTemperatureLoadName, step.deck, 1);
    writeLoadKeywordLine(step, load.GetCard(), amplitude);
    for (const auto& [id, value] : temperatures) {
        step.deck.writeText(" ").writeInt(id).writeText(", ").writeReal(value).writeText("\n");
    }
    if (timed) {
        writeLbcAmplitude(load, amplitude, kTemperatureLoadName, step.deck, 1);
    }
    return kLoadCounted;
}

}  // namespace PelmorOrvia
