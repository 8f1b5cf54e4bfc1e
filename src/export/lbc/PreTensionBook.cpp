#include "export/lbc/PreTensionBook.h"

#include <algorithm>

namespace PelmorOrvia {

namespace {

// The entry of nodes at the position of key in keys; 0 when key is absent or nodes is shorter.
template <class Key>
int NodeAt(const std::vector<Key>& keys, const std::vector<int>& nodes, const Key& key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    const auto position = static_cast<std::size_t>(found - keys.begin());
    return position < nodes.size() ? nodes[position] : 0;
}

}  // namespace

int PreTensionBook::SectionNodeOfSurface(const std::string& surfaceName) const {
    return NodeAt(usedSurfaceNames, surfaceNodes, surfaceName);
}

int PreTensionBook::SectionNodeOfBeam(int elementId) const {
    return NodeAt(usedBeamElements, beamNodes, elementId);
}

int PreTensionBook::NewReferenceNode(int maxNodeId) {
    return maxNodeId + boltCounter++;
}

}  // namespace PelmorOrvia
