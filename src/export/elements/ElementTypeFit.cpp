/*
 * Tests single node slots and hands the deck writer's type changes to the element catalogue.
 */
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/wabDeck.h"
#include "export/elements/ElementWriter.h"

namespace PelmorOrvia {

bool slotSet(const std::vector<int>& nodeIds, int slot) {
    // The range tests come first, so slot 0 or one past the end answers false without reading the
    // list.
    return slot >= 1 && static_cast<std::size_t>(slot) <= nodeIds.size() &&
           nodeIds[static_cast<std::size_t>(slot - 1)] != 0;
}

// The full and reduced pairs are the element catalogue's (FullTypeName, FitElementType).
void wabDeck::fullElementType(std::string& typeName) {
    // A null answer leaves typeName as it was.
    if (const char* full = FullTypeName(typeName)) {
        typeName = full;
    }
}

void wabDeck::fitElementType(std::string& typeName, int& nodeCount,
                             const std::vector<int>& nodeIds) {
    FitElementType(typeName, nodeCount, nodeIds);
}

}  // namespace PelmorOrvia
