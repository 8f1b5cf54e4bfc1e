#include "memhost/samples/UnitBox.h"

#include <algorithm>
#include <array>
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

constexpr double kSide = 1.0;
constexpr double kPull = 1.0e6;  // 1000 N in milli-newton

// The corners of a cell by bits: 1 a step along x, 2 along y, 4 along z.
using Corners = std::array<int, 8>;

// A brick's corners in C3D8 order: the bottom face counter-clockwise, then the top face.
constexpr int kBrick[8] = {0, 1, 3, 2, 4, 5, 7, 6};

// Six tetrahedra along the cell's diagonal from corner 0 to corner 7, one per order of the three
// axes; the odd orders have their second and third nodes swapped for a positive volume. Every
// face diagonal runs from the face's lowest to its highest corner, so neighbours match.
constexpr int kTets[6][4] = {
    {0, 1, 3, 7}, {0, 2, 6, 7}, {0, 4, 5, 7}, {0, 5, 1, 7}, {0, 3, 2, 7}, {0, 6, 4, 7},
};

Corners CellCorners(int n, int i, int j, int k) {
    Corners corners{};
    for (int bits = 0; bits < 8; ++bits) {
        corners[static_cast<std::size_t>(bits)] =
            BoxNode(n, i + (bits & 1), j + ((bits >> 1) & 1), k + ((bits >> 2) & 1));
    }
    return corners;
}

std::vector<int> FaceNodes(int n, int i) {
    std::vector<int> nodes;
    for (int k = 0; k <= n; ++k) {
        for (int j = 0; j <= n; ++j) {
            nodes.push_back(BoxNode(n, i, j, k));
        }
    }
    return nodes;
}

// The box with elements of one type, each cell split into perCell elements of width nodes that
// elementsOfCell hands, one node list at a time, to the add it is given. Nodes and elements go
// straight into the host's blocks, sized once.
template <class ElementsOfCell>
std::shared_ptr<HostDb> BuildBox(int n, const char* elementType, const char* descriptor,
                                 int perCell, int width, ElementsOfCell elementsOfCell) {
    n = std::max(n, 1);
    HostBuilder b;
    b.Fem("box_fem1.fem")
        .Material("Steel S355", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kYoungsModulus, 2.1e8)
        .Set(Names::Material::kPoissonsRatio, 0.3)
        .Set(Names::Material::kMassDensity, 7.85e-6)
        .Physical("Steel Solid", Names::PhysicalTypes::kSolidProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel S355");

    const double step = kSide / n;
    const std::size_t side = static_cast<std::size_t>(n) + 1;
    b.NodeCollector("Nodes").ReserveNodes(side * side * side);
    for (int k = 0; k <= n; ++k) {
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                b.Node(BoxNode(n, i, j, k), i * step, j * step, k * step);
            }
        }
    }

    b.MeshCollector("Solid(1)", "Solid Collector")
        .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, "Steel Solid")
        .ElementCollector("Solid(1)", elementType, descriptor);
    const std::size_t count = static_cast<std::size_t>(n) * n * n * perCell;
    ElementBlock& block = b.ElementRoom(count, width);
    int id = 0;
    const auto add = [&block, &id, width](const int* nodes) {
        block.Append(++id, nodes, width, nullptr);
    };
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                elementsOfCell(CellCorners(n, i, j, k), add);
            }
        }
    }

    const std::vector<int> fixed = FaceNodes(n, 0);
    const std::vector<int> loaded = FaceNodes(n, n);
    b.Group("Fixed Face", 1, fixed, {}).Group("Loaded Face", 2, loaded, {});

    b.Sim("box_sim1.sim")
        .Solution("Static Pull", "Linear static pull of a unit cube")
        .Step("Step-1", Names::StepTypes::kGeneralAnalysisStep)
        .Set("Time Period", 1.0)
        .StepConstraint("Fixed Face", Names::LbcTypes::kFixedConstraint, "*BOUNDARY", "Fixed")
        .OnNodes(fixed)
        .Distribute({});
    for (int node : fixed) {
        b.Location(0, node, 0, {});
    }
    b.Load("Pull", Names::LbcTypes::kMagnitudeDirectionForce, "*CLOAD", "Force")
        .Set(Names::Lbc::kTotalForce, kPull)
        .SetVector("Direction", {1.0, 0.0, 0.0})
        .OnNodes(loaded)
        .Distribute({Names::Lbc::kTotalForce});
    const double share = kPull / static_cast<double>(loaded.size());
    for (int node : loaded) {
        b.Location(0, node, 0, {share}, {1.0, 0.0, 0.0});
    }
    return b.Db();
}

}  // namespace

int BoxNode(int n, int i, int j, int k) {
    return 1 + i + (n + 1) * (j + (n + 1) * k);
}

std::shared_ptr<HostDb> BuildHexBox(int n) {
    return BuildBox(n, "C3D8", "Brick8", 1, 8, [](const Corners& corners, const auto& add) {
        int nodes[8];
        for (int c = 0; c < 8; ++c) {
            nodes[c] = corners[static_cast<std::size_t>(kBrick[c])];
        }
        add(nodes);
    });
}

std::shared_ptr<HostDb> BuildTetBox(int n) {
    return BuildBox(n, "C3D4", "Tet4", 6, 4, [](const Corners& corners, const auto& add) {
        for (const auto& tet : kTets) {
            int nodes[4];
            for (int c = 0; c < 4; ++c) {
                nodes[c] = corners[static_cast<std::size_t>(tet[c])];
            }
            add(nodes);
        }
    });
}

}  // namespace Samples
}  // namespace Memhost
