/*
 * Keeps three running counts for each kind of record, held, sent and passed over, and checks at
 * the end that held equals the sum of the other two. TakeCensus empties the ledger and enters the
 * held counts from the parsed deck; Send and PassOver then book what became of the records under
 * the same kind text, since that text is the map key. WriteBalance comes last: it prints the
 * table, adds the listing's own count of fates, reports the kinds that do not balance and returns
 * the total difference. The LoadKeyword overloads supply the keyword text for load and boundary
 * kinds.
 */
#include "import/ImportLedger.h"

#include <cstdlib>
#include <string>

#include "import/abrModel.h"
#include "reader/history/LoadKindTable.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBC.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

// Of returns a reference, so its answer for an unknown kind needs an object that outlives the
// call.
const ImportLedger::Account kNoAccount{};

}  // namespace

const char* LoadKeyword(int kind) {
    const LoadKindRow* row = LoadKindRowOf(kind);
    return row != nullptr ? row->keyword : "load";
}

const char* LoadKeyword(int kind, const abrLoadItem& item) {
    return kind == LOAD_DLOAD && item.Label() == kSurfaceLoadLabel ? "*DSLOAD" : LoadKeyword(kind);
}

// The first item speaks for the whole block; an empty block has no label to look at and falls back
// to the keyword of its kind.
const char* LoadKeyword(int kind, const abrLoadBC& block) {
    return block.Items().empty() ? LoadKeyword(kind) : LoadKeyword(kind, block.Items().front());
}

// Unlike Send and PassOver, this creates the account even for a count of 0.
void ImportLedger::Hold(const std::string& kind, std::int64_t count) {
    accounts_[kind].held += count;
}

void ImportLedger::Send(const std::string& kind, std::int64_t count) {
    if (count != 0) {
        accounts_[kind].sent += count;
    }
}

void ImportLedger::PassOver(const std::string& kind, std::int64_t count) {
    if (count != 0) {
        accounts_[kind].passed += count;
    }
}

// Looks up with find because operator[] would add an empty account for a kind that is merely asked
// about.
const ImportLedger::Account& ImportLedger::Of(const std::string& kind) const {
    const auto found = accounts_.find(kind);
    return found != accounts_.end() ? found->second : kNoAccount;
}

std::int64_t ImportLedger::Unaccounted() const {
    std::int64_t total = 0;
    for (const auto& [kind, account] : accounts_) {
        // Absolute values keep a shortage in one kind from hiding an excess in another:
        // differences of 2 and -1 give 3, not 1.
        total += std::llabs(account.Unaccounted());
    }
    return total;
}

std::int64_t ImportLedger::PassedOver() const {
    std::int64_t total = 0;
    for (const auto& [kind, account] : accounts_) {
        total += account.passed;
    }
    return total;
}

std::string UnaccountedRecordsLine(std::int64_t count) {
    return std::to_string(count) + " records of the deck were neither imported nor named";
}

std::int64_t ImportLedger::WriteBalance(ImportListing& listing) const {
    WriteListingLine(listing, TranslatedMessage("   Records of the deck (held, sent to ORVIA, "
                                                "passed over):"));
    for (const auto& [kind, account] : accounts_) {
        // Skips the kinds the census held with a count of 0, such as ties in a deck without any.
        if (account.held == 0 && account.sent == 0 && account.passed == 0) {
            continue;
        }
        std::string line = "      " + kind;
        // Pads the kind to column 40 so the numbers line up, with at least one space after it:
        // "nodes" grows from 11 to 40 characters, a line of 40 becomes 41.
        line.resize(std::max<std::size_t>(line.size() + 1, 40), ' ');
        line += std::to_string(account.held) + ", " + std::to_string(account.sent) + ", " +
                std::to_string(account.passed);
        WriteListingLine(listing, line);
    }
    // The count of the import's fates: the one the summary, the status line and the host show.
    const ImportFates& fates = listing.Fates();
    WriteListingLine(
        listing,
        fates.Records().empty()
            ? TranslatedMessage("   Deck lines and parameters not held as given: 0")
            : TranslatedMessage(
                  "   Deck lines and parameters not held as given: %s (changed %s, left out %s, "
                  "refused %s); held with a note: %s",
                  {std::to_string(fates.NotHeld()), std::to_string(fates.Count(Fate::kChanged)),
                   std::to_string(fates.Count(Fate::kLeftOut)),
                   std::to_string(fates.Count(Fate::kRefused)),
                   std::to_string(fates.Count(Fate::kNoted))}));
    // The sign picks the wording: 10 held, 7 sent and 1 passed over leave 2 not imported, while 10
    // held, 10 sent and 1 passed over give -1, printed as 1 counted twice.
    for (const auto& [kind, account] : accounts_) {
        if (account.Unaccounted() == 0) {
            continue;
        }
        WriteRunMessage(
            listing,
            TranslatedMessage(account.Unaccounted() > 0
                                  ? "  ...ERROR : %s: %s held, %s sent and %s passed over: %s "
                                    "neither imported nor named (a fault of the import)"
                                  : "  ...ERROR : %s: %s held, %s sent and %s passed over: %s "
                                    "counted twice (a fault of the import)",
                              {kind, std::to_string(account.held), std::to_string(account.sent),
                               std::to_string(account.passed),
                               std::to_string(std::llabs(account.Unaccounted()))}));
    }
    const std::int64_t unaccounted = Unaccounted();
    if (unaccounted != 0) {
        WriteRunMessage(
            listing,
            TranslatedMessage(("  ...ERROR : " + UnaccountedRecordsLine(unaccounted)).c_str()));
    }
    return unaccounted;
}

// Must run before anything else is booked, because Clear drops every earlier entry.
void TakeCensus(const abrModel& deck, ImportLedger& ledger) {
    ledger.Clear();
    ledger.SetTaken();
    std::int64_t nodes = 0;
    for (int b = 0; b < deck.nodes.NodeBlockCount(); ++b) {
        nodes += deck.nodes.NodeBlockAt(b).NodeCount();
    }
    ledger.Hold(ImportLedger::kNodes, nodes);
    std::string type;
    for (int b = 0; b < deck.elements.BlockCount(); ++b) {
        const abrElementBlock& block = deck.elements.BlockAt(b);
        block.GetType(type);
        std::int64_t count = 0;
        for (int i = 0; i < block.ElementCount(); ++i) {
            // Elements with an id of 0 or less are not held: ids 4, 0, 9 count as 2. Blocks of the
            // same type add up in one account.
            count += block.ElementIdAt(i) > 0 ? 1 : 0;
        }
        ledger.Hold(ImportLedger::Elements(type), count);
    }
    for (const abrNodeSet& set : deck.nodes.NodeSets()) {
        ledger.Hold(ImportLedger::kNodeSetMembers, set.Count());
    }
    for (const abrElementSet& set : deck.elements.ElementSets()) {
        ledger.Hold(ImportLedger::kElementSetMembers, set.Count());
    }
    ledger.Hold(ImportLedger::kMaterials, deck.materials.Count());
    ledger.Hold(ImportLedger::kSections, deck.sections.Count());
    ledger.Hold(ImportLedger::kEquations,
                static_cast<std::int64_t>(deck.history.Equations().size()));
    ledger.Hold(ImportLedger::kContactPairs, deck.interactions.PairCount());
    ledger.Hold(ImportLedger::kTies, deck.ties.Count());
    ledger.Hold(ImportLedger::kCouplings, deck.couplings.Count());
    ledger.Hold(ImportLedger::kSteps, deck.history.StepCount());
    // The load and boundary lines are held from the reader's tally (every line it read), not
    // from the stored blocks: a line the reader dropped without a word is then seen.
}

}  // namespace PelmorOrvia
