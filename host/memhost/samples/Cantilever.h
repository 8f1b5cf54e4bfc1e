#pragma once

#include <memory>

#include "memhost/HostDb.h"

namespace Memhost {
namespace Samples {

// A steel cantilever, 200 mm long with a 20 x 20 mm cross-section, meshed with 10 x 2 x 2
// eight-node bricks (C3D8): 99 nodes, 40 elements. Host units are millimetre, kilogram, second and
// milli-newton (stresses in kPa). The end at x = 0 is fixed; a 1000 N force acts downwards on the
// nine nodes of the tip face in one static step.
//
// FEM "cantilever_fem1.fem": material "Steel S355" (IsotropicMaterial, label 1), physical
// property "Steel Solid" (Solid Property, label 1), node collector "Nodes", mesh collector
// "Solid(1)" (Solid Collector) with element collector "Solid(1)", groups "Fixed End" (label 1)
// and "Tip" (label 2).
// SIM "cantilever_sim1.sim": solution "Static Bending" (active) with step "Step-1" (General
// Analysis Step), constraint "Fixed End" (fixedConstraint) and load "Tip Force"
// (magnitudeDirectionForce).
std::shared_ptr<HostDb> BuildCantilever();

// The node label at grid position (i along the length 0..10, j across 0..2, k up 0..2).
int CantileverNode(int i, int j, int k);

}  // namespace Samples
}  // namespace Memhost
