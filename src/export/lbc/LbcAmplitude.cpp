#include "export/lbc/LbcAmplitude.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The deck's book of amplitudes. A load's amplitude is first known by its key: the host name
// within the load or constraint being written (AmplitudeScope; the name alone outside one). Its
// identity is its curve, the host name and the values written, bit for bit, once the writer has
// declared it (declareLbcAmplitude): one curve is one amplitude in the whole deck, however many
// loads and steps use it, and two tables of one name that hold other values are two. A key
// whose name was given before it was declared keeps the key as its identity. The names come from
// the amplitudes' namespace of the deck's name books (export/names/EntityNames.h).
struct AmplitudeBook {
    // Identities written.
    std::unordered_set<std::string> written;
    // Keys with nothing to write.
    std::unordered_set<std::string> blank;
    // Key -> the identity of its curve.
    std::unordered_map<std::string, std::string> declared;
    // Key -> the host name of its curve, where the writer's handle is not that name.
    std::unordered_map<std::string, std::string> curveNames;
    bool scoped = false;
    std::string lbc;
};

std::string AmplitudeKey(const AmplitudeBook& book, const std::string& hostName) {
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

// The values of the block, row by row: the independent values, then the dependent column's;
// false when there is nothing to write (no locations, no such column).
bool CurveValues(const AttAccessProxy<LbcManager>& load, const std::string& propertyName,
                 int column, std::vector<double>& values) {
    DistributedLbc locations = load.GetDistributedLbc();
    if (locations.NumLocations() == 0) {
        return false;
    }
    locations.Rewind();
    const LbcLocation first = locations.GetNextLocation();
    Table table = first.HasProperty(propertyName.c_str()) ? first.GetTable(propertyName.c_str())
                                                          : load.GetTable(propertyName);
    if (IsHeatEnergyProperty(propertyName)) {
        table.ApplyHeatEnergyFactors();
    }
    if (column < 1 || table.NumDependentVariables() < column) {
        return false;
    }
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& independents = table.GetIndependentValues(row);
        values.insert(values.end(), independents.begin(), independents.end());
        values.push_back(DependentValue(table, row, column));
    }
    return true;
}

// A curve's identity: its host name and its values' bits.
std::string CurveIdentity(const std::string& hostName, const std::vector<double>& values) {
    std::string identity = "curve:" + std::to_string(hostName.size()) + ":" + hostName;
    for (const double value : values) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        identity += ":" + std::to_string(bits);
    }
    return identity;
}

// The identity the key answers to now: its curve's once declared, else the key itself.
std::string IdentityOf(const AmplitudeBook& book, const std::string& key) {
    const auto declared = book.declared.find(key);
    return declared != book.declared.end() ? declared->second : key;
}

}  // namespace

void declareLbcAmplitude(const AttAccessProxy<LbcManager>& load, const std::string& amplitudeName,
                         const std::string& propertyName, wabDeck& deck, int column,
                         const std::string& curveName) {
    if (amplitudeName.empty()) {
        return;
    }
    AmplitudeBook& book = deck.book<AmplitudeBook>();
    const std::string key = AmplitudeKey(book, amplitudeName);
    if (book.blank.count(key) > 0 || book.declared.count(key) > 0 ||
        deckNameBook(deck, DeckNameSpace::kAmplitudes).given(key) != nullptr) {
        return;
    }
    std::vector<double> values;
    if (!CurveValues(load, propertyName, column, values)) {
        book.blank.insert(key);
        return;
    }
    const std::string& hostName = curveName.empty() ? amplitudeName : curveName;
    book.declared.emplace(key, CurveIdentity(hostName, values));
    if (!curveName.empty()) {
        book.curveNames.emplace(key, curveName);
    }
}

void writeLbcAmplitude(AttAccessProxy<LbcManager> load, std::string amplitudeName,
                       std::string propertyName, wabDeck& deck, int column,
                       const std::string& curveName) {
    declareLbcAmplitude(load, amplitudeName, propertyName, deck, column, curveName);
    AmplitudeBook& book = deck.book<AmplitudeBook>();
    const std::string key = AmplitudeKey(book, amplitudeName);
    const std::string identity = IdentityOf(book, key);
    if (book.blank.count(key) > 0 || book.written.count(identity) > 0) {
        return;
    }
    std::vector<double> values;
    if (!CurveValues(load, propertyName, column, values)) {
        book.blank.insert(key);
        return;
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
    const AmplitudeBook& book = deck.book<AmplitudeBook>();
    const std::string key = AmplitudeKey(book, hostName);
    const auto curve = book.curveNames.find(key);
    return deckNameBook(deck, DeckNameSpace::kAmplitudes)
        .claim(IdentityOf(book, key),
               SafeText(curve != book.curveNames.end() ? curve->second : hostName), false);
}

std::string claimAmplitudeCurve(wabDeck& deck, const std::string& hostName,
                                const std::vector<double>& values, bool& toWrite) {
    AmplitudeBook& book = deck.book<AmplitudeBook>();
    const std::string identity = CurveIdentity(hostName, values);
    toWrite = book.written.insert(identity).second;
    return deckNameBook(deck, DeckNameSpace::kAmplitudes)
        .claim(identity, SafeText(hostName), false);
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
