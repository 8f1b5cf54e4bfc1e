#include "memhost/samples/Cantilever.h"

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

constexpr int kCellsAlong = 10;
constexpr int kCellsAcross = 2;
constexpr double kLength = 200.0;
constexpr double kWidth = 20.0;
constexpr double kTipForce = 1.0e6;  // 1000 N in milli-newton

std::vector<int> FaceNodes(int i) {
    std::vector<int> nodes;
    for (int k = 0; k <= kCellsAcross; ++k) {
        for (int j = 0; j <= kCellsAcross; ++j) {
            nodes.push_back(CantileverNode(i, j, k));
        }
    }
    return nodes;
}

}  // namespace

int CantileverNode(int i, int j, int k) {
    return 1 + i + (kCellsAlong + 1) * (j + (kCellsAcross + 1) * k);
}

std::shared_ptr<HostDb> BuildCantilever() {
    HostBuilder b;
    b.Fem("cantilever_fem1.fem")
        .Material("Steel S355", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kYoungsModulus, 2.1e8)
        .Set(Names::Material::kPoissonsRatio, 0.3)
        .Set(Names::Material::kMassDensity, 7.85e-6)
        .Set(Names::Material::kThermalExpansion, 1.2e-5)
        .Set(Names::Material::kRefTemp, 20.0)
        .Physical("Steel Solid", Names::PhysicalTypes::kSolidProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel S355");

    double step = kLength / kCellsAlong;
    double across = kWidth / kCellsAcross;
    b.NodeCollector("Nodes");
    for (int k = 0; k <= kCellsAcross; ++k) {
        for (int j = 0; j <= kCellsAcross; ++j) {
            for (int i = 0; i <= kCellsAlong; ++i) {
                b.Node(CantileverNode(i, j, k), i * step, j * across, k * across);
            }
        }
    }

    b.MeshCollector("Solid(1)", "Solid Collector")
        .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, "Steel Solid")
        .ElementCollector("Solid(1)", "C3D8", "Brick8");
    // The host shows the collector under its name.
    b.Db()->Entity(b.Current()).texts["orientationName"] = "Solid(1)";
    for (int k = 0; k < kCellsAcross; ++k) {
        for (int j = 0; j < kCellsAcross; ++j) {
            for (int i = 0; i < kCellsAlong; ++i) {
                int id = 1 + i + kCellsAlong * (j + kCellsAcross * k);
                b.Element(id,
                          {CantileverNode(i, j, k), CantileverNode(i + 1, j, k),
                           CantileverNode(i + 1, j + 1, k), CantileverNode(i, j + 1, k),
                           CantileverNode(i, j, k + 1), CantileverNode(i + 1, j, k + 1),
                           CantileverNode(i + 1, j + 1, k + 1), CantileverNode(i, j + 1, k + 1)});
            }
        }
    }

    std::vector<int> fixed = FaceNodes(0);
    std::vector<int> tip = FaceNodes(kCellsAlong);
    b.Group("Fixed End", 1, fixed, {}).Group("Tip", 2, tip, {});

    b.Sim("cantilever_sim1.sim")
        .Solution("Static Bending", "Linear static bending of a cantilever")
        .Step("Step-1", Names::StepTypes::kGeneralAnalysisStep)
        .Set("Time Period", 1.0)
        .StepConstraint("Fixed End", Names::LbcTypes::kFixedConstraint, "*BOUNDARY", "Fixed")
        .OnNodes(fixed)
        .Distribute({});
    for (int node : fixed) {
        b.Location(0, node, 0, {});
    }
    b.Load("Tip Force", Names::LbcTypes::kMagnitudeDirectionForce, "*CLOAD", "Force")
        .Set(Names::Lbc::kTotalForce, kTipForce)
        .SetVector("Direction", {0.0, 0.0, -1.0})
        .OnNodes(tip)
        .Distribute({Names::Lbc::kTotalForce});
    for (int node : tip) {
        b.Location(0, node, 0, {kTipForce / static_cast<double>(tip.size())}, {0.0, 0.0, -1.0});
    }
    return b.Db();
}

}  // namespace Samples
}  // namespace Memhost
