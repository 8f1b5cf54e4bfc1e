#include "memhost/samples/ShellPlate.h"

#include <utility>
#include <vector>

#include "caeapi/names/LbcNames.h"
#include "caeapi/names/MaterialNames.h"
#include "caeapi/names/MeshCollectorNames.h"
#include "caeapi/names/PhysicalNames.h"
#include "caeapi/names/StepNames.h"
#include "memhost/HostBuilder.h"

namespace Memhost {
namespace Samples {

namespace Names = Tarvik::Caeapi::Names;

namespace {

constexpr int kCellsX = 8;
constexpr int kCellsY = 6;
constexpr double kPlateCell = 50.0;
constexpr double kThickness = 3.0;
constexpr double kPressure = 10.0;  // kPa: milli-newton per square millimetre
constexpr int kTopFace = 1;

}  // namespace

int PlateNode(int i, int j) {
    return 1 + i + (kCellsX + 1) * j;
}

std::shared_ptr<HostDb> BuildShellPlate() {
    HostBuilder b;
    b.Fem("plate_fem1.fem")
        .Material("Aluminium 6061-T6", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kYoungsModulus, 6.89e7)
        .Set(Names::Material::kPoissonsRatio, 0.33)
        .Set(Names::Material::kMassDensity, 2.7e-6)
        .Set(Names::Material::kThermalExpansion, 2.36e-5)
        .Set(Names::Material::kRefTemp, 20.0)
        .Physical("Plate 3mm", Names::PhysicalTypes::kShellProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Aluminium 6061-T6")
        .Set(Names::Physical::kElementThickness, kThickness);

    b.NodeCollector("Nodes");
    std::vector<int> edges;
    for (int j = 0; j <= kCellsY; ++j) {
        for (int i = 0; i <= kCellsX; ++i) {
            b.Node(PlateNode(i, j), i * kPlateCell, j * kPlateCell, 0.0);
            if (i == 0 || j == 0 || i == kCellsX || j == kCellsY) {
                edges.push_back(PlateNode(i, j));
            }
        }
    }

    b.MeshCollector("ThinShell(1)", "Shell Collector")
        .SetRef(Names::MeshCollector::kShellProperty, EntityKind::Physical, "Plate 3mm")
        .ElementCollector("ThinShell(1)", "S4R", "Quad4");
    std::vector<std::pair<int, int>> faces;
    for (int j = 0; j < kCellsY; ++j) {
        for (int i = 0; i < kCellsX; ++i) {
            int id = 1 + i + kCellsX * j;
            b.Element(id, {PlateNode(i, j), PlateNode(i + 1, j), PlateNode(i + 1, j + 1),
                           PlateNode(i, j + 1)});
            faces.emplace_back(id, kTopFace);
        }
    }
    b.Group("Plate Edges", 1, edges, {});

    b.Sim("plate_sim1.sim")
        .Solution("Plate Pressure", "Clamped plate under uniform pressure")
        .Step("Step-1", Names::StepTypes::kGeneralAnalysisStep)
        .Set("Time Period", 1.0)
        .Step("Step-2", Names::StepTypes::kGeneralAnalysisStep)
        .Set("Time Period", 1.0)
        .StepConstraint("Clamped Edges", Names::LbcTypes::kFixedConstraint, "*BOUNDARY", "Fixed")
        .AlsoInStep("Step-1")
        .OnNodes(edges)
        .Distribute({});
    for (int node : edges) {
        b.Location(0, node, 0, {});
    }
    b.Load("Uniform Pressure", Names::LbcTypes::k2D3DFaceNormalPressure, "*DLOAD", "Pressure")
        .Set(Names::Lbc::kTotalPressure, kPressure)
        .AlsoInStep("Step-1")
        .OnElementFaces(faces)
        .Distribute({Names::Lbc::kTotalPressure});
    for (const auto& face : faces) {
        b.Location(2, face.first, face.second, {kPressure});
    }
    return b.Db();
}

}  // namespace Samples
}  // namespace Memhost
