/*
 * Writes the model's GAPUNI elements as blocks of consecutive elements of one collector, then a
 * *GAP section for each run whose clearance mode is not 3. wabGaps collects the ids first and
 * looks each one up again through the element manager; the run's first element shapes the block
 * and its last one supplies the property. Blocks go straight to the deck while properties wait in
 * a vector, which is what puts all sections after all elements.
 */
#include "export/gaps/GapElements.h"

#include <algorithm>

#include "catalog/ElementCatalog.h"
#include "export/contact/ContactUnset.h"
#include "export/deck/wabDeck.h"
#include "export/elements/abqElementBlock.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kGapType = "GAPUNI";
constexpr int kNoGap = 3;

int IntegerOf(const GlobalElementIterator& element, const char* name, int absent) {
    return element.HasProperty(name) ? element.GetInteger(name) : absent;
}
// The two fallbacks differ: a missing property gives absent, while one that is present without a
// value gives kUnsetValue.
double DoubleOf(const GlobalElementIterator& element, const char* name, double absent) {
    return element.HasProperty(name) ? element.GetDouble(name, kUnsetValue) : absent;
}

std::vector<int> GapElementIds(ElemManager& elements, bool sortIds) {
    std::vector<int> ids;
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        ElementIteratorColl cursor(&elements, i, 0);
        // The first element speaks for its collector, so the rest are taken without a type test.
        // Done is asked first because an empty collector has no element to give a type.
        if (cursor.Done() || cursor.GetElementType() != kGapType) {
            continue;
        }
        for (; !cursor.Done(); cursor.Next()) {
            ids.push_back(cursor.GetId());
        }
    }
    if (sortIds) {
        std::sort(ids.begin(), ids.end());
    }
    return ids;
}

// A new block for the element's collector.
abqElementBlock BlockFor(wabDeck& deck, FeModel& model, const GlobalElementIterator& element) {
    abqElementBlock block(kGapType, element.NumNodes());
    block.elsetName =
        gapElsetName(deck, model, element.GetCollectorIndex(), element.GetCollectorName());
    block.familyCode = FamilyOfType(element.GetElementType());
    return block;
}

void AddElement(abqElementBlock& block, const GlobalElementIterator& element) {
    std::vector<int> nodes = element.GetNodeIds();
    // addElement gets a bare pointer with no length, so the list is brought to the block's node
    // count: with 2 nodes per element, {7} becomes {7, 0} and {7, 8, 9} becomes {7, 8}. The
    // minimum of 1 keeps the array from being empty.
    nodes.resize(static_cast<std::size_t>(std::max(block.nodesPerElement, 1)), 0);
    block.addElement(element.GetId(), nodes.data());
}

}  // namespace

int readGapPhysProp(const std::string& elsetName, const GlobalElementIterator& element,
                    std::vector<abqGapPhysProp>& properties) {
    abqGapPhysProp property;
    const int mode = IntegerOf(element, "clearance", kContactUnset);
    if (mode == 1) {
        property.clearance = DoubleOf(element, "initial opening", 0.0);
    } else if (mode == 2) {
        property.clearance = DoubleOf(element, "initial overclosed", 0.0);
    }
    switch (IntegerOf(element, SsmoNames::kContactSurfaceBehavior, kContactUnset)) {
        case 1:
            property.surfaceBehavior.relation = abqSurfaceBehavior::kLinear;
            property.surfaceBehavior.slope =
                DoubleOf(element, SsmoNames::kLinearPressureOverclosure, kContactUnset);
            break;
        case 2:
            property.surfaceBehavior.setNoSeparation(true);
            break;
        default:
            break;
    }
    property.friction.formulation = IntegerOf(element, SsmoNames::kRoughContact, kContactUnset) == 0
                                        ? abqFriction::kRough
                                        : abqFriction::kPenalty;
    property.friction.elasticSlip = 0.0;
    property.friction.coefficient =
        DoubleOf(element, SsmoNames::kStaticFrictionCoefficient, kUnsetValue);
    property.setElsetName(elsetName);
    // Mode 3 drops the whole section, so the surface behaviour and friction read above go with it.
    if (mode != kNoGap) {
        properties.push_back(property);
    }
    return 0;
}

int wabGaps(FeModel* model, wabDeck& deck, bool sortIds) {
    ElemManager& elements = model->GetElemManager();
    const std::vector<int> ids = GapElementIds(elements, sortIds);
    std::vector<abqGapPhysProp> properties;
    std::size_t k = 0;
    while (k < ids.size()) {
        GlobalElementIterator element = elements.Find(ids[k++]);
        if (element.Done()) {
            continue;
        }
        abqElementBlock block = BlockFor(deck, *model, element);
        AddElement(block, element);
        // The run goes on while the next element lies in the same collector.
        while (k < ids.size()) {
            GlobalElementIterator next = elements.Find(ids[k]);
            // k has not moved yet, so an element of another collector is left for the outer loop
            // to open the next block. Ids 4, 5, 9 with 9 in a second collector give blocks {4, 5}
            // and {9}; an id that is not found is stepped over without ending the run.
            if (!next.Done() && next.GetCollectorIndex() != element.GetCollectorIndex()) {
                break;
            }
            ++k;
            if (!next.Done()) {
                element = next;
                AddElement(block, element);
            }
        }
        readGapPhysProp(block.elsetName, element, properties);
        block.wabFormat(deck);
    }
    for (const abqGapPhysProp& property : properties) {
        property.wabFormat(deck);
    }
    return 0;
}

}  // namespace PelmorOrvia
