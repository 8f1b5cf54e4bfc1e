#pragma once

namespace PelmorOrvia {

class NodeManager;

// A node's position in the global rectangular system, whatever system the node is defined in.
//
// The node writer gives each node in its own reference system (right for "*NODE, SYSTEM="), so
// the manager's primary coordinates of a node in a turned or cylindrical system are local
// numbers (r, theta, z for a cylinder). Every writer that computes geometry (directions,
// normals, mean positions, lengths, windings) takes its points from here instead:
//
//   primary option 0, or a node whose reference label is 0 or below   the primary coordinates
//   any other node                                                     the host's global form
//
// A node the manager does not hold throws "Invalid node id"; a host that refuses the query
// throws the manager's coordinate failure.
void globalNodePosition(NodeManager& nodes, int id, double xyz[3]);

}  // namespace PelmorOrvia
