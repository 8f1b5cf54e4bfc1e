#include "export/lbc/LbcAmplitude.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/MakeUniqueName.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcLocation.h"

namespace PelmorOrvia {

namespace {

// The deck's book of amplitudes: the names asked for during the export, the deck name of every
// host amplitude name met, and the deck names handed out as the solver reads them
// (deckNameReading: without regard to case or blanks).
struct AmplitudeBook {
    std::unordered_set<std::string> written;
    std::unordered_map<std::string, std::string> byHostName;
    std::unordered_set<std::string> taken;
};

// The properties whose tables carry heat energies.
constexpr const char* kHeatEnergyProperties[] = {LbcNames::kHeatFlux, LbcNames::kQvol,
                                                 LbcNames::kConvCoeff};

bool IsHeatEnergyProperty(const std::string& name) {
    return std::find(std::begin(kHeatEnergyProperties), std::end(kHeatEnergyProperties), name) !=
           std::end(kHeatEnergyProperties);
}

constexpr std::size_t kValuesPerLine = 8;

// The row's value in the 1-based dependent column, which the caller has checked against the
// table's number of dependent variables.
double DependentValue(const Table& table, int row, int column) {
    const Table::Row& values = table.GetDependentValues(row);
    Pelmor::CheckInvariant(static_cast<std::size_t>(column) <= values.size(),
                           "dependent column inside the table row");
    return values[column - 1];
}

}  // namespace

void writeLbcAmplitude(AttAccessProxy<LbcManager> load, std::string amplitudeName,
                       std::string propertyName, wabDeck& deck, int column) {
    if (!deck.book<AmplitudeBook>().written.insert(amplitudeName).second) {
        return;
    }

    DistributedLbc locations = load.GetDistributedLbc();
    if (locations.NumLocations() == 0) {
        return;
    }
    locations.Rewind();
    const LbcLocation first = locations.GetNextLocation();
    Table table = first.HasProperty(propertyName.c_str()) ? first.GetTable(propertyName.c_str())
                                                          : load.GetTable(propertyName);
    if (IsHeatEnergyProperty(propertyName)) {
        table.ApplyHeatEnergyFactors();
    }
    if (column < 1 || table.NumDependentVariables() < column) {
        return;
    }

    std::vector<double> values;
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& independents = table.GetIndependentValues(row);
        values.insert(values.end(), independents.begin(), independents.end());
        values.push_back(DependentValue(table, row, column));
    }
    deck.writeText("*AMPLITUDE, Name=")
        .writeString(amplitudeDeckName(deck, amplitudeName))
        .writeText(", DEFINITION=TABULAR\n");
    for (std::size_t i = 0; i < values.size(); ++i) {
        deck.writeReal(values[i]);
        const bool last = i + 1 == values.size();
        if (!last) {
            deck.writeText(",");
        }
        if (last || (i + 1) % kValuesPerLine == 0) {
            deck.writeText("\n");
        }
    }
}

bool tableColumnHasValue(Table table, int column) {
    if (column < 1 || table.NumDependentVariables() < column) {
        return false;
    }
    for (int row = 0; row < table.NumRows(); ++row) {
        if (DependentValue(table, row, column) != 0.0) {
            return true;
        }
    }
    return false;
}

std::string amplitudeDeckName(wabDeck& deck, const std::string& hostName) {
    AmplitudeBook& names = deck.book<AmplitudeBook>();
    const auto known = names.byHostName.find(hostName);
    if (known != names.byHostName.end()) {
        return known->second;
    }
    std::string safe = hostName;
    makeDeckSafe(safe);
    const std::string name = MakeUniqueName(safe, [&names](const char* candidate) {
        return names.taken.count(deckNameReading(candidate)) == 0;
    });
    names.taken.insert(deckNameReading(name));
    names.byHostName.emplace(hostName, name);
    return name;
}

void clearWrittenAmplitudeNames(wabDeck& deck) {
    deck.book<AmplitudeBook>() = AmplitudeBook();
}

}  // namespace PelmorOrvia
