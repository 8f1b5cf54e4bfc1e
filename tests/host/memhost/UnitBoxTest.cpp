#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/UnitBox.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::Samples::BoxNode;

// The elements of the box's one element collector, each as its node labels.
std::vector<std::vector<int>> Elements(const std::shared_ptr<Memhost::HostDb>& db,
                                       int nodesPerElement) {
    Memhost::MemMaster master(db);
    std::unique_ptr<IFem> fem(master.GetWorkFem());
    std::unique_ptr<IMeshManager> mesh(fem->GetMeshManager(0));
    std::unique_ptr<IMeshCollector> solids(mesh->GetMeshCollector(0));
    std::unique_ptr<IElementCollector> collector(solids->GetElementCollector(0));
    std::vector<int> buffer(static_cast<std::size_t>(collector->GetMaxNodesPerElement()));
    HostElementRecord record;
    record.nodes = buffer.data();
    record.capacity = static_cast<int>(buffer.size());
    std::vector<std::vector<int>> elements;
    for (int s = collector->GetFirstElement(record); s == 1;
         s = collector->GetNextElement(record)) {
        elements.emplace_back(buffer.begin(), buffer.begin() + nodesPerElement);
    }
    return elements;
}

// The grid position of a node label of a box of n cells a side.
std::array<int, 3> Position(int n, int label) {
    const int index = label - 1;
    return {index % (n + 1), (index / (n + 1)) % (n + 1), index / ((n + 1) * (n + 1))};
}

// Six times the tetrahedron's volume, in grid steps: positive when the fourth node lies on the
// side the first three face (counter-clockwise seen from it).
int SixVolumes(int n, const std::vector<int>& tet) {
    std::array<std::array<int, 3>, 3> edges{};
    const std::array<int, 3> origin = Position(n, tet[0]);
    for (int e = 0; e < 3; ++e) {
        const std::array<int, 3> corner = Position(n, tet[static_cast<std::size_t>(e) + 1]);
        for (int axis = 0; axis < 3; ++axis) {
            edges[e][axis] = corner[axis] - origin[axis];
        }
    }
    const auto& a = edges[0];
    const auto& b = edges[1];
    const auto& c = edges[2];
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
}

TEST(UnitBox, HexBoxHasTheGridsNodesAndOneBrickPerCell) {
    const auto db = Memhost::Samples::BuildHexBox(3);
    const auto bricks = Elements(db, 8);
    ASSERT_EQ(bricks.size(), 27u);
    // The first cell's brick: bottom face counter-clockwise, then the top face.
    EXPECT_EQ(bricks[0],
              (std::vector<int>{BoxNode(3, 0, 0, 0), BoxNode(3, 1, 0, 0), BoxNode(3, 1, 1, 0),
                                BoxNode(3, 0, 1, 0), BoxNode(3, 0, 0, 1), BoxNode(3, 1, 0, 1),
                                BoxNode(3, 1, 1, 1), BoxNode(3, 0, 1, 1)}));
    EXPECT_EQ(BoxNode(3, 3, 3, 3), 64);
}

TEST(UnitBox, TetBoxFillsEachCellWithSixPositiveTetsThatMeetFaceToFace) {
    const int n = 3;
    const auto tets = Elements(Memhost::Samples::BuildTetBox(n), 4);
    ASSERT_EQ(tets.size(), static_cast<std::size_t>(6 * n * n * n));
    std::map<std::array<int, 3>, int> faces;
    for (const std::vector<int>& tet : tets) {
        // One sixth of a cell each: volume 1/6 of a grid cube.
        EXPECT_EQ(SixVolumes(n, tet), 1);
        for (int skip = 0; skip < 4; ++skip) {
            std::array<int, 3> face{};
            int at = 0;
            for (int corner = 0; corner < 4; ++corner) {
                if (corner != skip) {
                    face[static_cast<std::size_t>(at++)] = tet[static_cast<std::size_t>(corner)];
                }
            }
            std::sort(face.begin(), face.end());
            ++faces[face];
        }
    }
    // A conforming mesh: every face inside is shared by two tetrahedra, and only the two
    // triangles of each square of the cube's surface are not.
    int outside = 0;
    for (const auto& face : faces) {
        EXPECT_LE(face.second, 2);
        outside += face.second == 1 ? 1 : 0;
    }
    EXPECT_EQ(outside, 6 * n * n * 2);
}

}  // namespace
