#include "memhost/samples/MassBox.h"

#include "memhost/HostBuilder.h"

namespace Memhost {
namespace Samples {

namespace {

constexpr double kCell = 10.0;

}  // namespace

int MassBoxNode(int n, int i, int j, int k) {
    return 1 + i + (n + 1) * (j + (n + 1) * k);
}

std::shared_ptr<HostDb> BuildMassBox(int n) {
    HostBuilder b;
    b.Fem("massbox_fem1.fem")
        .Material("Steel", "IsotropicMaterial", 1)
        .Set("MassDensity", 7.85e-6)
        .Physical("Steel Solid", "Solid Property", 1)
        .SetRef("material", EntityKind::Material, "Steel");
    b.NodeCollector("Nodes");
    for (int k = 0; k <= n; ++k) {
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                b.Node(MassBoxNode(n, i, j, k), i * kCell, j * kCell, k * kCell);
            }
        }
    }
    b.MeshCollector("Box", "Solid Collector")
        .SetRef("Solid Property", EntityKind::Physical, "Steel Solid")
        .ElementCollector("Box", "C3D8", "Brick8");
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const int id = 1 + i + n * (j + n * k);
                b.Element(id,
                          {MassBoxNode(n, i, j, k), MassBoxNode(n, i + 1, j, k),
                           MassBoxNode(n, i + 1, j + 1, k), MassBoxNode(n, i, j + 1, k),
                           MassBoxNode(n, i, j, k + 1), MassBoxNode(n, i + 1, j, k + 1),
                           MassBoxNode(n, i + 1, j + 1, k + 1), MassBoxNode(n, i, j + 1, k + 1)});
            }
        }
    }
    return b.Db();
}

}  // namespace Samples
}  // namespace Memhost
