#pragma once

#include <memory>

#include "memhost/HostDb.h"

namespace Memhost {
namespace Samples {

// An aluminium plate, 400 x 300 mm and 3 mm thick, meshed with 8 x 6 four-node shells (S4R):
// 63 nodes, 48 elements. Host units are millimetre, kilogram, second and milli-newton (pressures in
// kPa). The edges are clamped; a uniform pressure of 10 kPa acts on the top faces in two steps.
//
// FEM "plate_fem1.fem": material "Aluminium 6061-T6" (IsotropicMaterial, label 1), physical
// property "Plate 3mm" (Shell Property, label 1), node collector "Nodes", mesh collector
// "ThinShell(1)" (Shell Collector) with element collector "ThinShell(1)", group "Plate Edges".
// SIM "plate_sim1.sim": solution "Plate Pressure" (active) with steps "Step-1" and "Step-2"
// (General Analysis Steps), constraint "Clamped Edges" (fixedConstraint) and load "Uniform
// Pressure" (2D3DFaceNormalPressure) in both steps.
std::shared_ptr<HostDb> BuildShellPlate();

// The node label at grid position (i along x 0..8, j along y 0..6).
int PlateNode(int i, int j);

}  // namespace Samples
}  // namespace Memhost
