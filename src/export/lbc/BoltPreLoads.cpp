#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "export/deck/wabDeck.h"
#include "export/lbc/LbcRegionName.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/OpNew.h"
#include "export/lbc/PreTensionBook.h"
#include "export/lbc/SubsetExport.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

// Bolt pre-loads: a force ("*CLOAD") or a tightening adjustment ("*BOUNDARY") on degree of
// freedom 1 of a pre-tension section's reference node.
//
// The bookkeeping below (the deck's books) lives across the steps of one pass (step number 1
// empties it), so
// that a bolt loaded again in a later step finds its node: one-dimensional bolts by beam element
// (bolt beam elements and bolt reference nodes are matched by position), three-dimensional bolts
// by the region name of "Source Region". A bolt met for the first time takes the node of the
// pre-tension section the history writer wrote for it (the deck's PreTensionBook), or, when no
// section has one, a node numbered by the book's counter.
//
// Adjustments are removed when a later step no longer holds them: after the loads of a step with
// adjustments every bolt node neither loaded nor adjusted in it gets a zero adjustment, and every
// later step, with other loads or none, zeroes the nodes adjusted last that it neither loads nor
// adjusts (one heading for them).

namespace PelmorOrvia {

namespace {

using LbcCursor = AttAccessProxy<LbcManager>;

constexpr int kPickedNodeSet = 2;
constexpr const char* kZeroAdjustment = ", 1, 1, 0.\n";

struct BoltBook {
    std::vector<int> beamElements;
    std::vector<int> referenceNodes;
    std::vector<int> adjustedNodes;
    std::vector<int> sectionNodes;
    std::vector<std::string> sectionRegions;
};

// Of one step.
struct BoltStep {
    std::vector<int> forceNodes;
    std::vector<int> adjustedNodes;
    std::vector<int> removalCandidates;
    int number = 0;
};

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AppendOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) {
        list.push_back(value);
    }
}

// The row writers in the order of LbcRows::Bolt.
enum BoltShape { kBeamBolt, kSectionBolt };
struct BoltType {
    BoltShape shape;
    const char* valueName;
    const char* keyword;
    const char* dofs;  // between the node and the value
    bool adjustment;
};
constexpr BoltType kBoltTypes[] = {
    {kBeamBolt, LbcNames::kForce, "*CLOAD", ", 1,", false},
    {kBeamBolt, LbcNames::kAdjustment, "*BOUNDARY", ", 1, 1,", true},
    {kSectionBolt, LbcNames::kForce, "*CLOAD", ", 1,", false},
};
static_assert(sizeof kBoltTypes / sizeof kBoltTypes[0] == LbcRows::kBoltRows, "one writer a row");

struct BoltLocation {
    bool pickedNode;
    int id;
    bool inSubset;
};

// Every location of the load in order, each tested against the subset export.
std::vector<BoltLocation> Walk(FeModel* model, DistributedLbc locations) {
    std::vector<BoltLocation> found;
    const int total = locations.NumLocations();
    if (total > 0) {
        locations.Rewind();
    }
    for (int i = 0; i < total; ++i) {
        const LbcLocation location = locations.GetNextLocation();
        const bool picked = location.GetTargetSetNumber() == kPickedNodeSet;
        const int id = location.GetId();
        found.push_back(
            {picked, id, isInSubsetExport(model, picked ? kSubsetNode : kSubsetElement, id)});
    }
    return found;
}

void LogBeamWithoutNode(int elementId) {
    GetAbaqusLogger()->Log(HostServices::Translate("      WARNING : Bolt beam element ") +
                           IntToString(elementId) +
                           HostServices::Translate(" has no reference node of its own.") +
                           HostServices::Translate(" Skip it."));
}

struct BoltLoad {
    const LoadStep& step;
    LbcCursor load;
    const BoltType& type;

    int MaxNodeId() const { return step.model->GetNodeManager().MaxNodeId(); }
    double Value() const {
        return load.Has(type.valueName) ? load.GetDouble(type.valueName, kUnsetValue) : kUnsetValue;
    }
    void KeywordLine() const {
        step.deck.writeText(type.keyword);
        if (step.stepNumber != 1) {
            step.deck.writeText(opNewOnce(step.deck, step.stepNumber, type.keyword));
        }
        step.deck.writeText("\n");
    }
    void Line(int node, double value) const {
        step.deck.writeInt(node).writeText(type.dofs).writeReal(value).writeText("\n");
    }
    // A one-dimensional bolt node written: the step's lists.
    void Loaded(int node) const {
        BoltStep& now = step.deck.book<BoltStep>();
        (type.adjustment ? now.adjustedNodes : now.forceNodes).push_back(node);
    }
};

void WriteBeamBolt(const BoltLoad& bolt, DistributedLbc locations) {
    BoltBook& book = bolt.step.deck.book<BoltBook>();
    const std::vector<BoltLocation> walked = Walk(bolt.step.model, std::move(locations));
    std::vector<int> nodes;
    for (const BoltLocation& location : walked) {
        if (!location.inSubset) {
            continue;
        }
        if (location.pickedNode) {
            nodes.push_back(location.id);
            continue;
        }
        const auto found =
            std::find(book.beamElements.begin(), book.beamElements.end(), location.id);
        const auto position = static_cast<std::size_t>(found - book.beamElements.begin());
        if (found == book.beamElements.end()) {
            book.beamElements.push_back(location.id);
        } else if (position < book.referenceNodes.size()) {
            nodes.push_back(book.referenceNodes[position]);
        } else {
            LogBeamWithoutNode(location.id);
        }
    }
    const double value = bolt.Value();
    bolt.KeywordLine();
    if (nodes.empty()) {
        // One new node per location: the section node of a beam the history writer gave one,
        // else the next number of the export's count.
        PreTensionBook& sections = bolt.step.deck.book<PreTensionBook>();
        for (const BoltLocation& location : walked) {
            const bool beam = location.inSubset && !location.pickedNode;
            int node = beam ? sections.SectionNodeOfBeam(location.id) : 0;
            if (node == 0) {
                node = sections.NewReferenceNode(bolt.MaxNodeId());
            }
            bolt.Line(node, value);
            book.referenceNodes.push_back(node);
            bolt.Loaded(node);
        }
    } else {
        for (int node : nodes) {
            bolt.Line(node, value);
            AppendOnce(book.referenceNodes, node);
            bolt.Loaded(node);
        }
    }
    if (bolt.type.adjustment) {
        BoltStep& now = bolt.step.deck.book<BoltStep>();
        book.adjustedNodes = now.adjustedNodes;
        now.removalCandidates = book.referenceNodes;
    }
}

void WriteSectionBolt(const BoltLoad& bolt, DistributedLbc locations) {
    BoltBook& book = bolt.step.deck.book<BoltBook>();
    std::vector<int> nodes;
    for (const BoltLocation& location : Walk(bolt.step.model, std::move(locations))) {
        if (location.inSubset && location.pickedNode) {
            nodes.push_back(location.id);
        }
    }
    std::string region;
    getLbcRegionName(bolt.step.model, bolt.step.deck, bolt.load, LbcNames::kSourceRegion, region);
    const auto found = std::find(book.sectionRegions.begin(), book.sectionRegions.end(), region);
    const auto position = static_cast<std::size_t>(found - book.sectionRegions.begin());
    if (found != book.sectionRegions.end() && position < book.sectionNodes.size()) {
        nodes.assign(1, book.sectionNodes[position]);
    }
    const double value = bolt.Value();
    bolt.KeywordLine();
    if (nodes.empty()) {
        PreTensionBook& sections = bolt.step.deck.book<PreTensionBook>();
        int node = sections.SectionNodeOfSurface(region);
        if (node == 0) {
            node = sections.NewReferenceNode(bolt.MaxNodeId());
        }
        bolt.Line(node, value);
        book.sectionNodes.push_back(node);
        book.sectionRegions.push_back(region);
        return;
    }
    for (int node : nodes) {
        bolt.Line(node, value);
        if (!Contains(book.sectionNodes, node)) {
            book.sectionNodes.push_back(node);
            book.sectionRegions.push_back(region);
        }
    }
}

void WriteRemovalHeading(wabDeck& deck, const char* comment) {
    deck.writeText("**%\n").writeText(comment).writeText("**%\n*BOUNDARY");
    deck.writeText(opNewOnce(deck, deck.book<BoltStep>().number, "*BOUNDARY")).writeText("\n");
}

}  // namespace

LoadCount writeBoltPreLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                           DistributedLbc locations) {
    if (row < 0 || row >= LbcRows::kBoltRows) {
        return kLoadNotCounted;
    }
    const BoltType* type = &kBoltTypes[row];
    const BoltLoad bolt{step, load, *type};
    (type->shape == kBeamBolt ? WriteBeamBolt : WriteSectionBolt)(bolt, std::move(locations));
    return kLoadCounted;
}

void startBoltStep(wabDeck& deck, int stepNumber) {
    deck.book<BoltStep>() = BoltStep();
    deck.book<BoltStep>().number = stepNumber;
    if (stepNumber == 1) {
        deck.book<BoltBook>() = BoltBook();
    }
}

void writeInactiveAdjustmentRemovals(wabDeck& deck) {
    const BoltStep& step = deck.book<BoltStep>();
    for (int node : step.removalCandidates) {
        if (Contains(step.forceNodes, node) || Contains(step.adjustedNodes, node)) {
            continue;
        }
        WriteRemovalHeading(deck,
                            "**%Remove tightening adjustment of pretension section of inactive "
                            "Bolt Pre-load in current step\n");
        deck.writeInt(node).writeText(kZeroAdjustment);
    }
}

void writeInactiveBoltRemovals(wabDeck& deck) {
    const BoltStep& step = deck.book<BoltStep>();
    std::vector<int> inactive;
    for (int node : deck.book<BoltBook>().adjustedNodes) {
        if (!Contains(step.forceNodes, node) && !Contains(step.adjustedNodes, node) &&
            !Contains(step.removalCandidates, node)) {
            inactive.push_back(node);
        }
    }
    if (inactive.empty()) {
        return;
    }
    WriteRemovalHeading(deck,
                        "**%Remove tightening adjustment of inactive Bolt Pre-loads in current "
                        "step\n");
    for (int node : inactive) {
        deck.writeInt(node).writeText(kZeroAdjustment);
    }
}

}  // namespace PelmorOrvia
