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
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcLocation.h"

namespace PelmorOrvia {

namespace {

// The deck's book of amplitudes: the amplitudes written (by identity), the host names asked for
// that had nothing to write, and the load or constraint being written (its id; none outside
// one). The names come from the amplitudes' namespace of the deck's name books
// (export/names/EntityNames.h).
struct AmplitudeBook {
    std::unordered_set<std::string> written;
    std::unordered_set<std::string> blank;
    bool scoped = false;
    std::string lbc;
};

// An amplitude's identity: the host name, within the load or constraint being written. Two
// loads over tables of one name are two amplitudes, whether or not the tables hold the same.
std::string AmplitudeIdentity(const AmplitudeBook& book, const std::string& hostName) {
    return book.scoped ? book.lbc + "|" + hostName : "name:" + hostName;
}

std::string SafeText(const std::string& hostName) {
    std::string safe = hostName;
    makeDeckSafe(safe);
    return safe;
}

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
    AmplitudeBook& book = deck.book<AmplitudeBook>();
    const std::string identity = AmplitudeIdentity(book, amplitudeName);
    if (book.blank.count(identity) > 0 || book.written.count(identity) > 0) {
        return;
    }
    DistributedLbc locations = load.GetDistributedLbc();
    if (locations.NumLocations() == 0) {
        book.blank.insert(identity);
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
        book.blank.insert(identity);
        return;
    }

    std::vector<double> values;
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& independents = table.GetIndependentValues(row);
        values.insert(values.end(), independents.begin(), independents.end());
        values.push_back(DependentValue(table, row, column));
    }
    const std::string deckName = amplitudeDeckName(deck, amplitudeName);
    book.written.insert(identity);
    // An amplitude with a value that is not finite is left out (and the load or constraint
    // that asked for it with it); a later one asking again meets the same value.
    deck.beginItem();
    deck.writeText("*AMPLITUDE, Name=").writeString(deckName).writeText(", DEFINITION=TABULAR\n");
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
    if (!deck.endItem("amplitude table", amplitudeName)) {
        book.written.erase(identity);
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
    return deckNameBook(deck, DeckNameSpace::kAmplitudes)
        .claim(AmplitudeIdentity(deck.book<AmplitudeBook>(), hostName), SafeText(hostName), false);
}

void clearWrittenAmplitudeNames(wabDeck& deck) {
    deck.book<AmplitudeBook>() = AmplitudeBook();
    deckNameBook(deck, DeckNameSpace::kAmplitudes).clear();
}

AmplitudeScope::AmplitudeScope(wabDeck& deck, int stepNumber, int lbcIndex)
    : deck(deck), scoped(deck.book<AmplitudeBook>().scoped), lbc(deck.book<AmplitudeBook>().lbc) {
    AmplitudeBook& book = deck.book<AmplitudeBook>();
    book.scoped = true;
    book.lbc = "step:" + std::to_string(stepNumber) + ":" + std::to_string(lbcIndex);
}

AmplitudeScope::~AmplitudeScope() {
    AmplitudeBook& book = deck.book<AmplitudeBook>();
    book.scoped = scoped;
    book.lbc = lbc;
}

}  // namespace PelmorOrvia
