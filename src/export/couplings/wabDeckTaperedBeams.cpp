#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/wabDeck.h"
#include "export/elements/abqElementBlock.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIterator.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

// A tapered beam collector shares no section among its elements: each element gets a block and
// an element set of its own (<collector name><element id>, "ORVIA_" in front of a name beginning
// with a digit) and its own beam section. Elements by ascending id under smartDiff, else in the
// collector's order. 0.
int wabDeck::writeTaperedBeams() {
    ElemManager& elements = model->GetElemManager();
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        ElementIterator iterator(&elements, i, smartDiff);
        ElementIteratorColl& cursor = *iterator;
        if (cursor.Done() || !isTaperedBeam(cursor)) {
            continue;
        }
        const std::string type = cursor.GetElementType();
        const std::string collectorName = elements.Find(cursor.GetId()).GetCollectorName();
        for (; !cursor.Done(); cursor.Next()) {
            abqElementBlock block(type, cursor.NumNodes());
            block.familyCode = FamilyOfType(type);
            block.elsetName = collectorSetName(collectorName) + std::to_string(cursor.GetId());
            std::vector<int> nodes = cursor.GetNodeIds();
            nodes.resize(static_cast<std::size_t>(block.nodesPerElement), 0);
            block.addElement(cursor.GetId(), nodes.data());
            block.wabFormat(*this);
            writeBeamProperty(cursor, block.elsetName, 0);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
