/*
 * Writes contact pairs that carry a clearance, plain or for a threaded bolt. Each writer reads the
 * pair and formats it into the deck, then adds a *CLEARANCE block that refers to it by its master
 * and slave names, so the pair has to be read first. The clearance is either one number or a table
 * with a row per node. A bolt with one number also needs a node set, gathered from its slave faces
 * and written ahead of the block that names it.
 */
#include "export/contact/ClearanceContacts.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "catalog/ElementCatalog.h"
#include "export/contact/ContactPairs.h"
#include "export/contact/wabContact.h"
#include "export/deck/DeckAngles.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/SubsetExport.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/BoltThread.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

using LbcProxy = AttAccessProxy<LbcManager>;

// The target set of a bolt object that holds its slave faces.
constexpr int kSlaveFacesSet = 1;
constexpr int kIdsPerLine = 8;

// The thread of a bolt clearance object, both diameters derived.
struct BoltThread {
    double halfAngle = 0.0;  // degrees
    double pitch = 0.0;
    // At 0 the object's diameter value is the major diameter, at any other value the mean one.
    int diameterOption = 0;
    double major = 0.0;
    double mean = 0.0;
    std::vector<double> axisA;
    std::vector<double> axisB;
};

BoltThread readThread(const LbcProxy& entry, const wabDeck& deck) {
    BoltThread thread;
    thread.halfAngle =
        DegreesTheImportKeeps(deck, entry.GetDouble(LbcNames::kHalfThreadAngle, kUnsetValue));
    thread.pitch = entry.GetDouble(LbcNames::kPitch, kUnsetValue);
    thread.diameterOption = entry.GetInteger(LbcNames::kDiameterOption);
    const double diameter = entry.GetDouble(LbcNames::kDiameterValue, kUnsetValue);
    // One diameter is the stored value and the other is worked out from it and the pitch: option 0
    // with a value of 10 makes major 10 and derives mean, while option 1 makes mean 10 and derives
    // major.
    thread.major =
        thread.diameterOption == 0 ? diameter : BoltMajorDiameter(diameter, thread.pitch);
    thread.mean = thread.diameterOption == 0 ? BoltMeanDiameter(diameter, thread.pitch) : diameter;
    thread.axisA = entry.GetPoint(LbcNames::kLocalAxisPointA);
    thread.axisB = entry.GetPoint(LbcNames::kLocalAxisPointB);
    return thread;
}

// A's and B's coordinates, each after ", " but the first, which follows firstSeparator.
void writeAxisPoints(wabDeck& deck, const BoltThread& thread, const char* firstSeparator) {
    // With "," as the first separator, points (0, 0, 0) and (0, 0, 1) continue a line as ",0, 0,
    // 0, 0, 0, 1".
    const char* separator = firstSeparator;
    for (const std::vector<double>* point : {&thread.axisA, &thread.axisB}) {
        for (double coordinate : *point) {
            deck.writeText(separator).writeReal(coordinate);
            separator = ", ";
        }
    }
}

// The node id of a clearance row's independent value, truncated toward zero; false (logged) for
// a value that is no number in the int range.
bool clearanceNodeId(double value, int& id) {
    // The limits lie one beyond the int range because the cast drops the fraction: 2147483647.5
    // still gives 2147483647. The test is negated so that NaN, which fails both comparisons, is
    // rejected too; casting it would be undefined.
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        GetAbaqusLogger()->Log(HostServices::Translate("      Clearance row of node ") +
                               std::to_string(value) +
                               HostServices::Translate(" has no node id; the row is skipped.\n"));
        return false;
    }
    id = static_cast<int>(value);
    return true;
}

// Calls write(node id, clearance) for every usable row of the "value" table.
template <class WriteRow>
void forEachClearanceRow(const LbcProxy& entry, WriteRow writeRow) {
    const Table table = entry.GetTable(LbcNames::kValue);
    for (int row = 0; row < table.NumRows(); ++row) {
        const Table::Row& nodes = table.GetIndependentValues(row);
        const Table::Row& clearances = table.GetDependentValues(row);
        int id = 0;
        // The emptiness tests come first because front() may not be called on an empty row. Only
        // the first value on each side is used, and a row lacking either is passed over without a
        // log entry.
        if (!nodes.empty() && !clearances.empty() && clearanceNodeId(nodes.front(), id)) {
            writeRow(id, clearances.front());
        }
    }
}

void writeNodeSet(wabDeck& deck, const std::string& name, const std::vector<int>& ids) {
    deck.writeText("*NSET, NSET=").writeString(name).writeText("\n");
    const std::size_t count = ids.size();
    for (std::size_t i = 0; i < count; ++i) {
        deck.writeInt(ids[i]);
        if (i + 1 < count) {
            deck.writeText(",");
        }
        // Ten ids give a line of eight ending in a comma and a line of two without one; an empty
        // list leaves only the keyword line.
        if ((i + 1) % kIdsPerLine == 0 || i + 1 == count) {
            deck.writeText("\n");
        }
    }
}

void writeBoltLine(wabDeck& deck, const wabContact& pair) {
    deck.writeText("*CLEARANCE, MASTER =").writeString(pair.masterName);
    deck.writeText(", SLAVE = ").writeString(pair.slaveName).writeText(", BOLT, TABULAR\n");
}

}  // namespace

int wabClearanceContact(FeModel* model, const LbcProxy& entry, wabDeck& deck) {
    wabContact pair;
    readContactPair(model, deck, entry, pair);
    pair.wabFormat(deck);
    deck.writeText("*CLEARANCE, SLAVE=").writeString(pair.slaveName);
    deck.writeText(", MASTER=").writeString(pair.masterName);
    // One attribute holds either a table or a number, so this test also decides which getter may
    // be called.
    if (entry.HasTable(LbcNames::kValue)) {
        deck.writeText(", TABULAR\n");
        forEachClearanceRow(entry, [&deck](int node, double clearance) {
            deck.writeInt(node).writeText(",").writeReal(clearance).writeText("\n");
        });
    } else {
        deck.writeText(", VALUE=").writeReal(entry.GetDouble(LbcNames::kValue, kUnsetValue));
        deck.writeText("\n");
    }
    return 0;
}

int wabBoltClearanceContact(FeModel* model, const LbcProxy& entry, wabDeck& deck) {
    wabContact pair;
    readContactPair(model, deck, entry, pair);
    pair.wabFormat(deck);
    const BoltThread thread = readThread(entry, deck);
    // In the table form the thread data stands once with both diameters, and each node line
    // repeats the axis points after its clearance.
    if (entry.HasTable(LbcNames::kValue)) {
        writeBoltLine(deck, pair);
        deck.writeText(" ").writeReal(thread.halfAngle).writeText(", ").writeReal(thread.pitch);
        deck.writeText(", ").writeReal(thread.major).writeText(", ").writeReal(thread.mean);
        deck.writeText("\n");
        forEachClearanceRow(entry, [&deck, &thread](int node, double clearance) {
            deck.writeInt(node).writeText(",").writeReal(clearance);
            writeAxisPoints(deck, thread, ",");
            deck.writeText("\n");
        });
        return 0;
    }
    const double value = entry.GetDouble(LbcNames::kValue, kUnsetValue);
    // The bolt's own node set: two bolts on one slave surface have a set each.
    const std::string setName = deckNameBook(deck, DeckNameSpace::kSets)
                                    .claim("bolt clearance:" + contactPairIdentity(deck, entry),
                                           pair.slaveName + "_NS", false);
    // Written before the *CLEARANCE line because a data line after that keyword would be read as
    // part of its block.
    writeNodeSet(deck, setName, boltSlaveNodes(model, entry.GetTargetSet(kSlaveFacesSet), deck));
    writeBoltLine(deck, pair);
    deck.writeText(" ").writeReal(thread.halfAngle).writeText(", ").writeReal(thread.pitch);
    // Here only the given diameter is written: a major one fills the third field and leaves the
    // fourth empty, a mean one leaves the third empty and fills the fourth.
    if (thread.diameterOption == 0) {
        deck.writeText(", ").writeReal(thread.major).writeText(", ");
    } else {
        deck.writeText(", , ").writeReal(thread.mean);
    }
    deck.writeText("\n");
    deck.writeText(" ").writeString(setName).writeText(", ").writeReal(value);
    writeAxisPoints(deck, thread, ", ");
    deck.writeText("\n");
    return 0;
}

std::vector<int> boltSlaveNodes(FeModel* model, const TargetSet& faces, wabDeck& deck) {
    std::vector<int> nodes;
    // The set answers whether a node was met before, while the vector keeps the order of first
    // appearance, so the deck does not depend on hash order. Faces 1, 2, 3, 4 and 3, 4, 5, 6 give
    // 1 to 6.
    std::unordered_set<int> seen;
    ElemManager& elements = model->GetElemManager();
    for (const TargetSet::Item& face : faces.GetElementFaces()) {
        if (!isInSubsetExport(model, kSubsetElement, face.first)) {
            continue;
        }
        const GlobalElementIterator element = elements.Find(face.first);
        if (element.Done()) {
            continue;
        }
        const std::string& type = element.GetElementType();
        // Faces count from zero in the target set and from one in the helpers, hence the + 1. The
        // label is not written; it only shows whether the face has a number in the deck's
        // numbering.
        const int label = abqFaceNumber(FamilyOfType(type), face.second + 1, false);
        if (label == kNoFace) {
            logNoFace(deck, face.first, face.second + 1);
            continue;
        }
        int count = 0;
        // The helper is not given the array's length, so the count must stay within eight, the
        // nodes of a quadratic four-sided face.
        int faceNodes[8];
        abqHostFaceNodes(type.c_str(), element.GetNodeIds(), face.second + 1, count, faceNodes);
        for (int k = 0; k < count; ++k) {
            if (seen.insert(faceNodes[k]).second) {
                nodes.push_back(faceNodes[k]);
            }
        }
    }
    return nodes;
}

}  // namespace PelmorOrvia
