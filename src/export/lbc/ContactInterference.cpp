/*
 * Writes the contact interference block of one constraint: keyword with its option, one data line
 * naming the two regions, and the amplitude's own block if there is one. Region names come through
 * the step's writer table and are made deck-safe before use. The option read once at the start
 * steers the keyword, the data line and the ending alike.
 */
#include <string>

#include "export/deck/wabDeck.h"
#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

namespace {

// The "Options" of a contact interference.
enum InterferenceOption {
    kInterferenceAmplitude = 1,
    kInterferenceShrink = 2,
};

}  // namespace

// The same line in every step (no ", OP=NEW"):
//     *CONTACT INTERFERENCE[, AMPLITUDE=<name> | , SHRINK]
//      <target>, <source>[, <allowable interference>]
// then, with an amplitude, its *AMPLITUDE block.
LoadCount writeContactInterference(const ConstraintStep& step, const ConstraintBlock& block) {
    AttAccessProxy<LbcManager> constraint = block.constraint;
    const ConstraintWriters& writers = step.writers;
    std::string source;
    std::string target;
    writers.regionName(step.model, step.deck, constraint, LbcNames::kSourceRegion, source);
    writers.regionName(step.model, step.deck, constraint, LbcNames::kTargetRegion, target);
    makeDeckSafe(source);
    makeDeckSafe(target);
    const int option = constraint.GetInteger(LbcNames::kOptions);
    wabDeck& deck = step.deck;
    deck.writeText("*CONTACT INTERFERENCE");
    std::string amplitude;
    if (option == kInterferenceAmplitude) {
        amplitude = constraint.GetTable(LbcNames::kAmplitude).GetName();
        // Declared ahead of the deck name lookup; the same table name goes to writeLbcAmplitude at
        // the end.
        declareLbcAmplitude(constraint, amplitude, LbcNames::kAmplitude, deck, 1);
        deck.writeText(", AMPLITUDE=").writeString(amplitudeDeckName(deck, amplitude));
    } else if (option == kInterferenceShrink) {
        deck.writeText(", SHRINK");
    }
    // Target goes first, although the source was fetched first.
    deck.writeText("\n ").writeString(target).writeText(", ").writeString(source);
    // With SHRINK the line ends after the source; any other option, unknown ones included, adds
    // the value.
    if (option != kInterferenceShrink) {
        deck.writeText(", ").writeReal(
            constraint.GetDouble(LbcNames::kAllowableInterference, kUnsetValue));
    }
    deck.writeText("\n");
    // An *AMPLITUDE card would cut the block in two, so it waits until the data line is closed.
    if (option == kInterferenceAmplitude) {
        writeLbcAmplitude(constraint, amplitude, LbcNames::kAmplitude, deck, 1);
    }
    return kLoadCounted;
}

}  // namespace PelmorOrvia
