/*
 * Decides whether an element type name can be imported, and maps deck node lists and face labels
 * to the host's order. The element catalogue supplies the families, revisions and permutations;
 * the functions here keep no state, and both node reordering and face lookup start from the type
 * name.
 */
#include "import/ElementTypeRevision.h"

#include <cstddef>

#include "catalog/ElementCatalog.h"

namespace PelmorOrvia {

namespace {

// Every family but the connections (couplings, equations, edge-face connections, gaps).
bool KnownFamily(ElementFamily family) {
    return family != ElementFamily::kNone && !IsConnectionFamily(family);
}

}  // namespace

int ReviseElementType(std::string& typeName) {
    // Tested before the prefix table, so a name that already has a usable family is never
    // shortened by a matching prefix.
    if (KnownFamily(FamilyOfType(typeName))) {
        return 0;
    }
    if (const char* revised = RevisedTypeName(typeName)) {
        typeName = revised;
        return 1;
    }
    return 2;
}

int ElementNodeClass(const std::string& typeName) {
    return ImportNodeClass(typeName);
}

bool ElementNodeOrder(AbaqusImporter&, std::string typeName, std::vector<int>& order) {
    order = ImportNodeRevision(typeName);
    return true;
}

const std::vector<int>& ElementNodePermutation(const std::string& typeName) {
    return ImportNodeRevision(typeName);
}

std::vector<int> OrderedElementNodes(const std::string& typeName, const std::vector<int>& nodes) {
    return OrderedElementNodes(ImportNodeRevision(typeName), nodes);
}

std::vector<int> OrderedElementNodes(const std::vector<int>& order, const std::vector<int>& nodes) {
    std::vector<int> ordered;
    ordered.reserve(nodes.size());
    for (int position : order) {
        // The cast turns a negative position into a huge one, so this single test skips it too.
        if (static_cast<std::size_t>(position) < nodes.size()) {
            ordered.push_back(nodes[static_cast<std::size_t>(position)]);
        }
    }
    // With order {1, 0} and nodes {5, 6, 7} the result is {6, 5, 7}; an empty order returns the
    // deck list unchanged.
    for (std::size_t extra = order.size(); extra < nodes.size(); ++extra) {
        ordered.push_back(nodes[extra]);
    }
    return ordered;
}

int HostFaceOfLabel(const std::string& typeName, int label, FaceLabelKind kind) {
    ElementFamily family = FamilyOfType(typeName);
    if (family == ElementFamily::kNone) {
        // A type the import revises ("SC8RT" to "SC8R") reads its labels as its revision does.
        const char* revised = RevisedTypeName(typeName);
        // Without a matching prefix row the family stays kNone and is passed on as such.
        family = revised != nullptr ? FamilyOfType(revised) : family;
    }
    return HostFaceOfSolverFace(family, kind, label);
}

}  // namespace PelmorOrvia
