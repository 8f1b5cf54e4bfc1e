#pragma once

#include <memory>

#include "memhost/HostDb.h"

namespace Memhost {
namespace Samples {

// A steel cube of n x n x n eight-node bricks (C3D8), each 10 mm on a side, from the origin:
// (n + 1)³ nodes, n³ elements, a FEM only ("massbox_fem1.fem", no SIM). Material "Steel"
// (IsotropicMaterial, label 1, "MassDensity" 7.85e-6 kg/mm³), physical property "Steel Solid"
// (Solid Property, label 1), mesh collector and element collector "Box". Its mass is
// 7.85e-3·n³ kg, its centre (5n, 5n, 5n).
std::shared_ptr<HostDb> BuildMassBox(int n);

// The node label at grid position (i, j, k), each 0..n.
int MassBoxNode(int n, int i, int j, int k);

}  // namespace Samples
}  // namespace Memhost
