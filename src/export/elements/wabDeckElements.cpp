// The element writer: one "*ELEMENT" block per element collector (writeElements), then the
// elements that do not fit their collector's shape in blocks of their own type
// (writeMixedCollectors for collapsed elements, writeMixedCollectorsFull for full elements in a
// collector written in its reduced form).
//
// Collector shape. The host keeps a collector's elements in a fixed number of node slots c, so a
// collector may hold smaller shapes in the slots of a larger one or the reverse. The type name's
// family and the collector's first element decide the shape the collector is written in:
//
//   families          full form when               otherwise reduced to
//   6 10 16 25        c is 8 and slot 8 is set     6 nodes
//   7 11              c is 4 and slot 4 is set     3 nodes
//   17                c is 20 and slot 20 is set   15 nodes
//   any other         always normal, c nodes
//
// A full-form collector is written under the full type (wabDeck::fullElementType) with c nodes.
//
// Deferred elements. In a reduced collector of r nodes an element whose slot r + 1 is set is a
// full element (second pass, writeMixedCollectorsFull); in any other collector of n nodes an
// element whose slot n is empty is collapsed (first pass, writeMixedCollectors). Each pass writes
// exactly the elements deferred to it, per collector one block of the type and node count that
// wabDeck::fitElementType gives for the first of them, under the collector's element-set name;
// their set is listed under EALL once, where the first pass wrote no block of it (EALL holds every
// element the writer writes as blocks). An element that still has an empty slot within its
// block's node count is written as it is, with a warning naming it.
//
// Element-set name: the collector's name, "ORVIA_" in front when it begins with a digit;
// fixEntityName is applied when the block writes it.

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/DeckLog.h"
#include "export/deck/DeckText.h"
#include "export/deck/wabDeck.h"
#include "export/elements/ElementWriter.h"
#include "export/elements/abqElementBlock.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "query/GlobalPosition.h"

namespace PelmorOrvia {

namespace {

const char* const kOrientationAttribute = PhysicalNames::kSectionOrientationUnderscored;
const char* const kOffsetAttribute = PhysicalNames::kSectionOffset;
const char* const kBeamPropertyAttribute = MeshCollectorNames::kBeamProperty;
const char kSectionAttribute[] = "section";

// Collectors written by their own writers: the flag of the first prefix the type name begins
// with.
struct KindRow {
    const char* prefix;
    bool wabDeck::*flag;
};
const KindRow kKindRows[] = {
    {"SPRING1", &wabDeck::hasGroundSprings},
    {"SPRING2", &wabDeck::hasNodeSprings},
    {"*KINEMATIC COUPLING", &wabDeck::hasKinematicCouplings},
    {"EF Connection", &wabDeck::hasConnectionMesh},
    {"*EQUATION", &wabDeck::hasConductors},
    {"GAPUNI", &wabDeck::hasGaps},
};

// The families whose collectors may hold two shapes (see the table at the top).
struct ShapeRow {
    std::vector<ElementFamily> families;
    int fullSlots;
    int reducedCount;
};
const ShapeRow kShapeRows[] = {
    {{ElementFamily::kShell6, ElementFamily::kAxisymmetric6, ElementFamily::kWedge6,
      ElementFamily::kGasket6},
     8,
     6},
    {{ElementFamily::kShell3, ElementFamily::kAxisymmetric3}, 4, 3},
    {{ElementFamily::kWedge15}, 20, 15},
};

const ShapeRow* ShapeRowOf(ElementFamily family) {
    for (const ShapeRow& row : kShapeRows) {
        for (ElementFamily member : row.families) {
            if (member == family) {
                return &row;
            }
        }
    }
    return nullptr;
}

// How the first pass writes one collector.
struct CollectorShape {
    std::string typeName;
    int nodeCount = 0;
    bool reduced = false;
};

CollectorShape ShapeOf(const std::string& typeName, int slots, const std::vector<int>& first) {
    const ShapeRow* row = ShapeRowOf(FamilyOfType(typeName));
    if (row == nullptr) {
        return {typeName, slots, false};
    }
    if (slots == row->fullSlots && slotSet(first, row->fullSlots)) {
        CollectorShape shape{typeName, slots, false};
        wabDeck::fullElementType(shape.typeName);
        return shape;
    }
    return {typeName, row->reducedCount, true};
}

enum class Deferral { kWritten, kCollapsed, kFull };

Deferral DeferralOf(const CollectorShape& shape, const std::vector<int>& nodeIds) {
    if (shape.reduced) {
        return slotSet(nodeIds, shape.nodeCount + 1) ? Deferral::kFull : Deferral::kWritten;
    }
    return slotSet(nodeIds, shape.nodeCount) ? Deferral::kWritten : Deferral::kCollapsed;
}

// Pads the list with empty slots up to the block's node count, so that the block never reads past
// it.
void PadSlots(const abqElementBlock& block, std::vector<int>& nodeIds) {
    if (nodeIds.size() < static_cast<std::size_t>(block.nodesPerElement)) {
        nodeIds.resize(static_cast<std::size_t>(block.nodesPerElement), 0);
    }
}

// Stores the element in the block, its list padded.
void AddTo(abqElementBlock& block, int id, std::vector<int>& nodeIds) {
    PadSlots(block, nodeIds);
    block.addElement(id, nodeIds.data());
}

// Whether the collector's ids strictly ascend in the cursor's order; the cursor is rewound to its
// first element.
bool IdsAscend(ElementIteratorColl& cursor) {
    bool ascending = true;
    int previous = 0;
    for (bool first = true; !cursor.Done() && ascending; cursor.Next(), first = false) {
        ascending = first || previous < cursor.GetId();
        previous = cursor.GetId();
    }
    cursor.Rewind();
    return ascending;
}

// The collectors the passes look at: with elements, of a standard type, not tapered beams.
bool WrittenAsBlocks(const wabDeck& deck, const ElementIteratorColl& cursor) {
    return !cursor.Done() && wabDeck::isStandardElementType(cursor.GetElementType()) &&
           !deck.isTaperedBeam(cursor);
}

// One pass over the deferred elements of every collector.
void WriteDeferred(wabDeck& deck, Deferral wanted) {
    ElemManager& elements = deck.model->GetElemManager();
    std::unordered_set<std::string> listed(deck.eallSetNames.begin(), deck.eallSetNames.end());
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        ElementIterator iterator(&elements, i, deck.smartDiff);
        ElementIteratorColl& cursor = *iterator;
        if (!WrittenAsBlocks(deck, cursor)) {
            continue;
        }
        std::string typeName = cursor.GetElementType();
        const std::string elsetName = collectorElsetName(deck, *deck.model, i);
        const int slots = cursor.NumNodes();
        const CollectorShape shape = ShapeOf(typeName, slots, cursor.GetNodeIds());

        std::vector<std::pair<int, std::vector<int>>> deferred;
        std::vector<int> nodeIds;
        for (; !cursor.Done(); cursor.Next()) {
            cursor.GetNodeIds(nodeIds);
            if (DeferralOf(shape, nodeIds) == wanted) {
                deferred.emplace_back(cursor.GetId(), nodeIds);
            }
        }
        if (deferred.empty()) {
            continue;
        }

        int nodeCount = wanted == Deferral::kFull ? slots : shape.nodeCount;
        wabDeck::fitElementType(typeName, nodeCount, deferred.front().second);
        abqElementBlock block(typeName, nodeCount);
        block.elsetName = elsetName;
        block.familyCode = FamilyOfType(typeName);
        const bool axisymmetric = BeginsWith(typeName, "CAX") || BeginsWith(typeName, "DCAX");
        for (auto& [id, ids] : deferred) {
            if (axisymmetric && fixElementWinding(deck, nodeCount, ids)) {
                deck.turnedElements.insert(id);
            }
            for (int slot = 1; slot <= nodeCount; ++slot) {
                if (!slotSet(ids, slot)) {
                    const std::string warning = "      Warning: Element " + std::to_string(id) +
                                                " of type " + typeName +
                                                " has an empty node slot; node 0 is written.";
                    logDeckStamped(warning.c_str());
                    break;
                }
            }
            AddTo(block, id, ids);
        }
        block.wabFormat(deck);
        if (listed.insert(elsetName).second) {
            deck.eallSetNames.push_back(elsetName);
        }
    }
}

}  // namespace

bool fixElementWinding(wabDeck& deck, int nodeCount, std::vector<int>& nodeIds) {
    if (nodeCount < 3 || nodeIds.size() < 3) {
        return false;
    }
    NodeManager& nodes = deck.model->GetNodeManager();
    double p[3][3];
    for (int k = 0; k < 3; ++k) {
        globalNodePosition(nodes, nodeIds[static_cast<std::size_t>(k)], p[k]);
    }
    const double a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    const double normal[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                              a[0] * b[1] - a[1] * b[0]};
    auto inPlane = [](double v) { return v >= -1e-10 && v <= 1e-10; };
    if (inPlane(normal[0]) && inPlane(normal[1]) && normal[2] > 0.0) {
        return false;
    }

    // New position k takes the old 1-based position order[k].
    const std::vector<int>& order = ReversedWinding(nodeCount);
    bool turned = false;
    if (!order.empty() && nodeIds.size() >= order.size()) {
        const std::vector<int> old = nodeIds;
        for (std::size_t k = 0; k < order.size(); ++k) {
            nodeIds[k] = old[static_cast<std::size_t>(order[k] - 1)];
        }
        turned = true;
    }
    deck.elementsReversed = true;
    return turned;
}

bool wabDeck::isTaperedBeam(const ElementIteratorColl& cursor) const {
    if (!BeginsWith(cursor.GetElementType(), "B") || !cursor.HasProperty(kBeamPropertyAttribute)) {
        return false;
    }
    const int propertyId = cursor.GetPhysProp(kBeamPropertyAttribute);
    if (propertyId <= 0) {
        return false;
    }
    PhysPropManager& properties = model->GetPhysPropManager();
    const PhysPropManager::Proxy property = properties.Find(propertyId);
    if (property.GetIndex() >= properties.NumPhysProps()) {
        return false;
    }
    const SectionRefValue section = property.Has(kSectionAttribute)
                                        ? property.GetSectionRef(kSectionAttribute)
                                        : SectionRefValue();
    return beamSectionOf(cursor, section).IsTapered();
}

SectionRefValue wabDeck::beamSectionOf(const ElementIteratorColl& cursor,
                                       const SectionRefValue& section) {
    // The defaults hold three zeros: a section reference is combined only with full vectors.
    SectionOrientationValue orientation;
    if (cursor.HasProperty(kOrientationAttribute)) {
        orientation = cursor.GetSectionOrientation(kOrientationAttribute);
    } else {
        orientation.Set(0, {0.0, 0.0, 0.0});
    }
    SectionOffsetValue offset;
    if (cursor.HasProperty(kOffsetAttribute)) {
        offset = cursor.GetSectionOffset(kOffsetAttribute);
    } else {
        const double zero[3] = {0.0, 0.0, 0.0};
        offset.SetEndAOffset(zero);
        offset.SetEndBOffset(zero);
    }
    return cursor.GetSec(section, orientation, offset);
}

// Returns kMissingElements for a model without element collectors.
int wabDeck::writeElements() {
    ElemManager& elements = model->GetElemManager();
    if (elements.NumCollectors() == 0) {
        return kMissingElements;
    }
    elements.Sort();
    logDeckDebug("Element Manager sorted\n");

    for (int i = 0; i < elements.NumCollectors(); ++i) {
        ElementIterator iterator(&elements, i, smartDiff);
        ElementIteratorColl& cursor = *iterator;
        const std::string typeName = cursor.GetElementType();
        const std::string collectorName = cursor.GetCollectorName();
        logDeckDebug(("Writing elem-collector " + std::to_string(i) + " (" + typeName + " - " +
                      collectorName + ")\n")
                         .c_str());
        if (cursor.Done()) {
            continue;
        }
        if (!isStandardElementType(typeName) || isTaperedBeam(cursor)) {
            // A standard type here is a tapered beam; an empty type name sets nothing.
            bool wabDeck::*flag =
                isStandardElementType(typeName) ? &wabDeck::hasTaperedBeams : nullptr;
            for (const KindRow& row : kKindRows) {
                if (flag == nullptr && BeginsWith(typeName, row.prefix)) {
                    flag = row.flag;
                }
            }
            if (flag != nullptr) {
                this->*flag = true;
            }
            continue;
        }

        const CollectorShape shape = ShapeOf(typeName, cursor.NumNodes(), cursor.GetNodeIds());
        abqElementBlock block(shape.typeName, shape.nodeCount);
        block.elsetName = collectorElsetName(*this, *model, i);
        block.familyCode = FamilyOfType(shape.typeName);
        int orientationNode = 0;
        if (IsBeamFamily(block.familyCode) && cursor.HasProperty(kOrientationAttribute)) {
            orientationNode = cursor.GetSectionOrientation(kOrientationAttribute).GetNode();
        }
        if (orientationNode > 0) {
            block.nodesPerElement = 3;
        }
        const std::size_t expected = static_cast<std::size_t>(std::max(cursor.NumElements(), 0));
        const bool axisymmetric = analysisType == 2 || analysisType == 3;

        // Elements by ascending id (as hosts mostly give them) are written as they come; others
        // are gathered in the block first, which puts them in order.
        const bool streamed = IdsAscend(cursor) && block.ordersEveryNode();
        std::optional<abqElementLines> lines;
        if (!streamed) {
            block.reserve(expected);
        }
        int counted = 0;
        std::vector<int> nodeIds;
        for (; !cursor.Done(); cursor.Next()) {
            cursor.GetNodeIds(nodeIds);
            switch (DeferralOf(shape, nodeIds)) {
                case Deferral::kFull:
                    mixedPass2Needed = true;
                    continue;
                case Deferral::kCollapsed:
                    mixedPass1Needed = true;
                    continue;
                case Deferral::kWritten:
                    break;
            }
            if (axisymmetric && fixElementWinding(*this, shape.nodeCount, nodeIds)) {
                turnedElements.insert(cursor.GetId());
            }
            if (orientationNode > 0) {
                nodeIds.push_back(orientationNode);
            }
            if (streamed) {
                if (!lines) {
                    lines.emplace(block, *this);
                }
                PadSlots(block, nodeIds);
                lines->write(cursor.GetId(), nodeIds.data());
            } else {
                AddTo(block, cursor.GetId(), nodeIds);
            }
            ++counted;
        }
        lines.reset();
        if (counted > 0) {
            if (!streamed) {
                block.wabFormat(*this);
            }
            eallSetNames.push_back(block.elsetName);
        }
    }
    highestElementId = elements.MaxElementId();
    return 0;
}

int wabDeck::writeMixedCollectors() {
    WriteDeferred(*this, Deferral::kCollapsed);
    return 0;
}

int wabDeck::writeMixedCollectorsFull() {
    WriteDeferred(*this, Deferral::kFull);
    return 0;
}

}  // namespace PelmorOrvia
