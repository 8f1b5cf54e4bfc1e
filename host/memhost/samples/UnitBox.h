#pragma once

#include <memory>

#include "memhost/HostDb.h"

namespace Memhost {
namespace Samples {

// A steel unit cube (side 1 mm) meshed n x n x n cells, for benchmarks and large decks: C3D8
// bricks (BuildHexBox: n^3 elements) or C3D4 tetrahedra, six to a cell (BuildTetBox: 6 n^3
// elements, every tetrahedron with a positive volume and neighbouring cells sharing their face
// diagonals). Both have (n + 1)^3 nodes, numbered by BoxNode; elements are numbered from 1 cell
// by cell along x, then y, then z. Host units are millimetre, kilogram, second and milli-newton.
// The face x = 0 is fixed; a 1000 N force along +x acts on the nodes of the face x = 1, shared
// equally, in one static step. n below 1 counts as 1.
//
// FEM "box_fem1.fem": material "Steel S355" (IsotropicMaterial, label 1), physical property
// "Steel Solid" (Solid Property, label 1), node collector "Nodes", mesh collector "Solid(1)"
// (Solid Collector) with element collector "Solid(1)", groups "Fixed Face" (label 1) and "Loaded
// Face" (label 2).
// SIM "box_sim1.sim": solution "Static Pull" (active) with step "Step-1" (General Analysis
// Step), constraint "Fixed Face" (fixedConstraint) and load "Pull" (magnitudeDirectionForce).
std::shared_ptr<HostDb> BuildHexBox(int n);
std::shared_ptr<HostDb> BuildTetBox(int n);

// The node label at grid position (i along x, j along y, k along z, each 0..n) of a box of n cells
// a side.
int BoxNode(int n, int i, int j, int k);

}  // namespace Samples
}  // namespace Memhost
