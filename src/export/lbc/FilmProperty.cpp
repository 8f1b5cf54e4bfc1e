/*
 * Writes one film condition's coefficient table as a deck block, moving from the first location's
 * table through factor scaling to text rows.
 */
#include "export/lbc/FilmProperty.h"

#include <cstddef>

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

void writeFilmProperty(AttAccessProxy<LbcManager> condition, std::string name,
                       std::string propertyName, wabDeck& deck) {
    DistributedLbc locations = condition.GetDistributedLbc();
    if (locations.NumLocations() == 0) {
        return;
    }
    // GetNextLocation advances a cursor, so rewinding makes the next call return the first
    // location.
    locations.Rewind();
    Table table = locations.GetNextLocation().GetTable(propertyName.c_str());
    table.ApplyHeatEnergyFactors();
    // Must precede the keyword line; name is a by-value parameter, so the caller's string stays
    // unchanged.
    makeDeckSafe(name);
    deck.writeText("*FILM PROPERTY, NAME=").writeString(name).writeText("\n");
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& coefficients = table.GetDependentValues(row);
        // Calling front() on an empty row would be undefined behaviour.
        if (coefficients.empty()) {
            continue;
        }
        deck.writeReal(coefficients.front());
        // Coefficient 12 with independents 80 and 3 is written in the order 12, 80, 3.
        for (double independent : table.GetIndependentValues(row)) {
            deck.writeText(",").writeReal(independent);
        }
        deck.writeText("\n");
    }
}

}  // namespace PelmorOrvia
