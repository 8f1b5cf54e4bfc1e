/*
 * Writes the surface ties of the active solution as *TIE blocks, one object at a time in manager
 * order. An object is first read whole into a SurfaceTie, which claims its deck name and looks up
 * both regions, and only then written, so a read that throws leaves none of that tie's block in
 * the deck. The manual kind needs just the *TIE line and its surfaces. The other kind also refers
 * to a node set, which is either the set of a matching group or one written right before the tie.
 */
#include "export/couplings/SurfaceTies.h"

#include <algorithm>
#include <string>
#include <vector>

#include "export/couplings/ObjectAttributes.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcRegionName.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/GroupIterator.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kManualTie = LbcTypes::kManualAbaqusSurfaceTie;
constexpr const char* kTie = LbcTypes::kAbaqusSurfaceTie;
constexpr int kIdsPerLine = 8;

// The ", ADJUST=" parameter of "Adjust Option" 1 and 2.
const char* AdjustText(int option) {
    switch (option) {
        case 1:
            return ", ADJUST=NO";
        case 2:
            return ", ADJUST=YES";
        default:
            return "";
    }
}

// One tie as read from its object, before anything is written.
struct SurfaceTie {
    std::string name;
    std::string source;
    std::string target;
    bool nodeToSurface = false;
    // Any value other than 1 or 2 writes no ADJUST parameter.
    int adjust = 0;
    bool noThickness = false;
    bool noRotation = false;
    // The unset marker keeps the parameter off the line; a ratio of 0 counts as set and is
    // written.
    double constraintRatio = kUnsetValue;
    // Filled for the manual kind only; the other kind fills tiedNodes instead.
    double positionTolerance = kUnsetValue;
    std::vector<int> tiedNodes;
};

// The region of the first attribute the object has of the two (the second when it has neither).
void RegionName(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                const char* preferred, const char* other, std::string& out) {
    // A null preferred name stops the test before Has is called. When the object has neither
    // attribute, the lookup still runs with the second name, so getLbcRegionName decides what a
    // missing region means.
    getLbcRegionName(model, deck, object,
                     preferred != nullptr && object.Has(preferred) ? preferred : other, out);
}

SurfaceTie ReadTie(FeModel* model, wabDeck& deck, const AttAccessProxy<LbcManager>& object,
                   bool manual) {
    SurfaceTie tie;
    tie.name = object.GetName();
    makeDeckSafe(tie.name);
    // The claimed name replaces the object's own. The node set name is later built from it, so
    // nothing may use the object's name for the deck after this step.
    tie.name = deckNameBook(deck, DeckNameSpace::kConstraints)
                   // The object's place in the solution's list is its identity: the model gives
                   // simulation objects of one name and kind one id.
                   .claim("object:" + std::to_string(object.GetIndex()),
                          readsAsName(tie.name) ? tie.name : "ORVIA_TIE", false);
    // The manual kind passes null and so reads only the spaced attribute names.
    RegionName(model, deck, object, manual ? nullptr : LbcNames::kSourceRegionUnspaced,
               LbcNames::kSourceRegion, tie.source);
    RegionName(model, deck, object, manual ? nullptr : LbcNames::kTargetRegionUnspaced,
               LbcNames::kTargetRegion, tie.target);
    tie.nodeToSurface = OptionalInteger(object, LbcNames::kOptionType, 0) == 1;
    tie.adjust = OptionalInteger(object, LbcNames::kAdjustOption, 0);
    tie.noThickness = OptionalBool(object, LbcNames::kNoThicknessOption);
    tie.noRotation = OptionalBool(object, LbcNames::kNoRotationOption);
    tie.constraintRatio = OptionalDouble(object, LbcNames::kConstraintRatio, kUnsetValue);
    if (manual) {
        tie.positionTolerance = OptionalDouble(object, LbcNames::kPositionTolerance, kUnsetValue);
    } else {
        const TargetSet tied = object.GetTargetSet(2);
        for (const TargetSet::Item& item : tied.GetNodes()) {
            tie.tiedNodes.push_back(item.first);
        }
    }
    return tie;
}

// Appends to a *TIE line that is still open: call it after the name parameters and before the line
// break.
void WriteOptions(const SurfaceTie& tie, wabDeck& deck) {
    if (tie.nodeToSurface) {
        deck.writeText(", TYPE=NODE TO SURFACE");
    }
    deck.writeText(AdjustText(tie.adjust));
    if (tie.noThickness) {
        deck.writeText(", NO THICKNESS");
    }
    if (tie.noRotation) {
        deck.writeText(", NO ROTATION");
        // The ratio is written only along with NO ROTATION; one set on a tie without that option
        // is left out.
        if (tie.constraintRatio != kUnsetValue) {
            deck.writeText(", CONSTRAINT RATIO=").writeReal(tie.constraintRatio);
        }
    }
}

// The data line names the target surface first and the source second, the reverse of the order in
// which they are read.
void WriteSurfaces(const SurfaceTie& tie, wabDeck& deck) {
    deck.writeText(" ")
        .writeString(tie.target)
        .writeText(",")
        .writeString(tie.source)
        .writeText("\n");
}

void WriteManual(const SurfaceTie& tie, wabDeck& deck) {
    deck.writeText("*TIE, NAME=").writeString(tie.name);
    WriteOptions(tie, deck);
    if (tie.positionTolerance != kUnsetValue) {
        deck.writeText(", POSITION TOLERANCE=").writeReal(tie.positionTolerance);
    }
    deck.writeText("\n");
    WriteSurfaces(tie, deck);
}

// The set of the group that holds exactly the tied nodes under the name the tie's own set would
// take ("NSET_<tie>", as a tie read from a deck names it); empty when there is none.
std::string TiedNodesGroupSet(const SurfaceTie& tie, wabDeck& deck) {
    // A group can lend its set only when the deck has a model and writes group data. The empty
    // answer makes the caller write a set of its own.
    if (deck.model == nullptr || !deck.writeGroupData) {
        return std::string();
    }
    // Works on a copy, so the tie keeps its own order. Sorting and dropping repeats makes the
    // comparison one of contents: 5, 3, 5 equals 3, 5.
    const auto sorted = [](std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    };
    const std::vector<int> tied = sorted(tie.tiedNodes);
    const std::string key = deckSetKey("NSET_" + tie.name);
    for (GroupIterator group(deck.model->GetGroupManager()); !group.Done(); group.Next()) {
        // Both tests are needed: a group with the right name but other nodes would tie the wrong
        // nodes. The name is tested first, so node labels are sorted only for groups whose name
        // matches.
        if (deckSetKey(group.GetName()) == key && sorted(group.GetNodeLabels()) == tied) {
            return groupSetName(deck, *deck.model, group.GetId(), true);
        }
    }
    return std::string();
}

void WriteWithNodeSet(const SurfaceTie& tie, wabDeck& deck) {
    GetAbaqusLogger()->Log(tie.tiedNodes.empty() ? "Empty node set" : "The node set is not empty");
    // A group of the tied nodes under the set's name is the set; otherwise the tie writes its own,
    // under a name no other set reads like.
    std::string setName = TiedNodesGroupSet(tie, deck);
    if (setName.empty()) {
        // The name handed back may differ from the one asked for, so the definition and the TIED
        // NSET reference both use setName.
        setName = madeDeckName(deck, "NSET_" + tie.name);
        deck.writeText("*NSET, NSET=").writeString(setName).writeText("\n");
        for (std::size_t i = 0; i < tie.tiedNodes.size(); ++i) {
            deck.writeInt(tie.tiedNodes[i]).writeText(",");
            // Ten ids give a line of eight and a line of two. With exactly eight, both conditions
            // hold at the last id but only one line break is written. An empty list leaves the
            // keyword line without data lines.
            if ((i + 1) % kIdsPerLine == 0 || i + 1 == tie.tiedNodes.size()) {
                deck.writeText("\n");
            }
        }
    }
    deck.writeText("*TIE, NAME=")
        .writeString(tie.name)
        .writeText(", TIED NSET=")
        .writeString(setName);
    WriteOptions(tie, deck);
    deck.writeText("\n");
    WriteSurfaces(tie, deck);
}

}  // namespace

int wabSurfaceTies(FeModel* model, wabDeck& deck) {
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    LbcManager& objects = solution->GetLbcManager();
    for (int i = 0; i < objects.NumLbcs(); ++i) {
        const AttAccessProxy<LbcManager> object(&objects, i);
        const std::string& kind = object.GetNeutralName();
        if (kind == kManualTie) {
            // ReadTie finishes before the writer is entered, which is what keeps a failed read
            // from leaving half a tie behind.
            WriteManual(ReadTie(model, deck, object, true), deck);
        } else if (kind == kTie) {
            WriteWithNodeSet(ReadTie(model, deck, object, false), deck);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
