/*
 * Classifies elements through the catalog and compares node id lists. The order and midside tests
 * share one lookup, so they agree on which type names are quadratic, while the id list helpers are
 * plain linear searches that need no sorting.
 */
#include "export/lbc/ElementOrder.h"

#include <algorithm>

#include "catalog/ElementCatalog.h"

namespace PelmorOrvia {

namespace {

// The family's geometry when it has mid-side nodes; null for a linear or unknown type.
const ShapeGeometry* QuadraticGeometry(const char* typeName) {
    const ElementFamily family = abqElemFamily(typeName);
    return IsQuadraticFamily(family) ? &GeometryOf(ShapeOfFamily(family)) : nullptr;
}

}  // namespace

int elementOrder(const char* typeName) {
    return QuadraticGeometry(typeName) != nullptr ? 2 : 1;
}

bool isMidsideNode(GlobalElementIterator element, int nodeId) {
    const ShapeGeometry* geometry = QuadraticGeometry(element.GetElementType().c_str());
    if (geometry == nullptr) {
        return false;
    }
    const std::vector<int> nodes = element.GetNodeIds();
    // The shorter of the catalog's node count and the real list sets the end: a 20-node brick with
    // 10 ids checks positions 8 and 9 only. The cast comes before the subtraction so that an empty
    // list gives -1 and skips the loop.
    const int last = std::min(geometry->nodeCount - 1, static_cast<int>(nodes.size()) - 1);
    for (int position = geometry->cornerCount; position <= last; ++position) {
        if (nodes[static_cast<std::size_t>(position)] == nodeId) {
            return true;
        }
    }
    return false;
}

bool hasCommonId(const std::vector<int>& a, const std::vector<int>& b) {
    return std::any_of(a.begin(), a.end(),
                       [&](int id) { return std::find(b.begin(), b.end(), id) != b.end(); });
}

// For a = 7, 3, 9 and b = 9, 3 the result is 3.
int firstCommonId(const std::vector<int>& a, const std::vector<int>& b) {
    for (int id : a) {
        if (std::find(b.begin(), b.end(), id) != b.end()) {
            return id;
        }
    }
    return -1;
}

}  // namespace PelmorOrvia
