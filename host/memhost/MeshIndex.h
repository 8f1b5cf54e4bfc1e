#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "memhost/ElementBlock.h"
#include "memhost/EntityRecord.h"

namespace Memhost {

class HostDb;

// The element and node look-ups over the mesh of one FEM, answered from indexes so that a query
// costs a hash look-up, not a walk over the mesh: element id to its record, node id to the
// elements that use it. A mesh of a few collectors is searched block by block, each block
// through its own index; for more, an id map is built on first use and caught up with the
// elements appended since (the store's revision tells when collectors were added, the blocks'
// sizes when elements were); the node index is rebuilt on the first node query after any change.
class MeshIndex {
  public:
    // The element of that id (the first one in collector order); false when there is none.
    bool FindElement(HostDb& db, Key fem, int id, ElementView& element);
    // The ids of the elements that use the node, in collector order, each once.
    const std::vector<int>& ElementsOfNode(HostDb& db, Key fem, int node);
    // The FEM's node collectors (its child list), looked up again only when entities were added
    // since: a node look-up then costs the collectors' own indexes, not a walk of the FEM's slots.
    const std::vector<Key>& NodeCollectors(HostDb& db, Key fem);

  private:
    struct Indexed {
        const ElementBlock* block = nullptr;
        // The elements seen by the node index, and those entered in the id map.
        std::size_t count = 0;
        std::size_t mapped = 0;
    };
    // Up to this many blocks, elements are found through each block's own index.
    static constexpr std::size_t kDirectBlocks = 8;

    // Brings the element index up to the FEM's collectors and elements; answers whether anything
    // was added.
    bool CatchUp(HostDb& db, Key fem);

    std::uint64_t revision_ = 0;
    bool built_ = false;
    std::vector<Indexed> blocks_;
    std::unordered_map<int, std::pair<const ElementBlock*, std::size_t>> elements_;
    const std::vector<Key>* nodeCollectors_ = nullptr;
    std::uint64_t nodeCollectorsRevision_ = 0;
    bool nodesCurrent_ = false;
    std::unordered_map<int, std::vector<int>> nodes_;
};

}  // namespace Memhost
