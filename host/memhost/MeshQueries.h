#pragma once

#include <optional>
#include <vector>

#include "memhost/ElementBlock.h"
#include "memhost/HostDb.h"
#include "memhost/NodeBlock.h"

namespace Memhost {

// Lookups over the mesh of one FEM, shared by its mesh and node collector proxies. Elements and
// the elements of a node are found through the FEM's MeshIndex.

// The node of that label and the collector holding it; none when the FEM has no such node.
std::optional<NodeEntry> FindNode(HostDb& db, Key fem, int label, Key* collector = nullptr);
// Whether the FEM has a node of that label.
bool HasNode(HostDb& db, Key fem, int label);

// The element of that id; false when the FEM has no such element.
bool FindElement(HostDb& db, Key fem, int id, ElementView& element);

// The ids of the elements that use a node, in collector order.
std::vector<int> ElementsOfNode(HostDb& db, Key fem, int node);

// The system a node uses: its own, else its collector's default (0 for none).
Key NodeCsys(HostDb& db, Key collector, const NodeEntry& node, bool reference);

}  // namespace Memhost
