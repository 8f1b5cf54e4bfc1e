/*
 * Writes node sets into the deck and answers questions about the values an LBC gives its
 * locations. locationValue does the reading for one location, and someLocationLacksValue applies
 * it across a whole LBC; the table helpers read the LBC's node factors and the amplitude name.
 */
#include "export/lbc/ValueNodeSets.h"

#include <cstddef>

#include "export/deck/wabDeck.h"
#include "export/lbc/LbcLocations.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

namespace {

constexpr std::size_t kIdsPerLine = 8;

}  // namespace

void writeValueNodeSet(wabDeck& deck, const std::string& name, const std::vector<int>& ids) {
    deck.writeText("*NSET, NSET=").writeString(name).writeText("\n");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        deck.writeInt(ids[i]);
        // Tested before the multiple of eight, so a full last line gets no comma: of 16 ids, i = 7
        // writes ",\n" but i = 15 only "\n".
        if (i + 1 == ids.size()) {
            deck.writeText("\n");
        } else if ((i + 1) % kIdsPerLine == 0) {
            deck.writeText(",\n");
        } else {
            deck.writeText(",");
        }
    }
}

double locationValue(const LbcLocation& location, const std::string& property,
                     bool fromScaleFactor) {
    // Asked first because GetScaleFactor, unlike GetValue, takes no fallback to return for a
    // missing property.
    if (!location.HasProperty(property.c_str())) {
        return kUnsetValue;
    }
    return fromScaleFactor ? location.GetScaleFactor(property.c_str())
                           : location.GetValue(property.c_str(), kUnsetValue);
}

double nodeTableFactor(AttAccessProxy<LbcManager> lbc, int nodeId) {
    if (!lbc.Has(LbcNames::kDistributionField)) {
        return 1.0;
    }
    const Table table = lbc.GetTable(LbcNames::kDistributionField);
    // The node id alone is the lookup key, so a table with more independent variables counts as no
    // table; column 0 must exist for the read below.
    if (table.NumIndependentVariables() != 1 || table.NumDependentVariables() < 1) {
        return 1.0;
    }
    const int row = table.FindRow({static_cast<double>(nodeId)});
    return row >= 0 ? table.GetDependentValues(row)[0] : 1.0;
}

bool someLocationLacksValue(AttAccessProxy<LbcManager> lbc, const std::string& property,
                            bool fromScaleFactor) {
    bool lacks = false;
    forEachLbcLocation(lbc.GetDistributedLbc(), [&](const LbcLocation& location) {
        // Once one location lacks a value, the walk goes on but reads no further values, so a
        // later blank scale factor raises nothing.
        lacks = lacks || IsUnsetValue(locationValue(location, property, fromScaleFactor));
    });
    return lacks;
}

std::string firstLocationTableName(AttAccessProxy<LbcManager> constraint,
                                   const std::string& property) {
    DistributedLbc locations = constraint.GetDistributedLbc();
    if (locations.NumLocations() == 0) {
        return std::string();
    }
    locations.Rewind();
    return locations.GetNextLocation().GetTable(property.c_str()).GetName();
}

}  // namespace PelmorOrvia
