#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memhost/HostBuilder.h"
#include "memhost/HostIntegrity.h"

using Memhost::HostBuilder;

// Target sets on nodes and elements the mesh holds pass; each set that names one it lacks is
// one line, with the owner, the count and the first such id, for every kind of target.
TEST(HostIntegrityTest, TargetsOnWhatTheMeshLacksAreFound) {
    HostBuilder builder;
    builder.Fem("cube_fem1.fem")
        .Node(1, 0.0, 0.0, 0.0)
        .Node(2, 1.0, 0.0, 0.0)
        .Node(3, 0.0, 1.0, 0.0)
        .Node(4, 0.0, 0.0, 1.0)
        .MeshCollector("Solid(1)", "Solid Collector")
        .ElementCollector("Solid(1)", "C3D4", "Tet4")
        .Element(11, {1, 2, 3, 4})
        .Sim("cube_sim1.sim")
        .Solution("Solution 1", "General Analysis")
        .Step("Subcase - Static Loads 1", "Static")
        .Region("Held", "Region", 1)
        .OnElementFaces({{11, 0}})
        .Region("Faces", "Region", 2)
        .OnElementFaces({{11, 0}, {12, 1}, {13, 2}})
        .Load("Pressure(1)", "Pressure", "*DLOAD", "Pressure")
        .OnElements({11, 99})
        .Constraint("Fixed(1)", "Fixed", "*BOUNDARY", "Fixed")
        .OnNodes({1, 2, 7});
    EXPECT_EQ(Memhost::UnheldTargets(*builder.Db()),
              (std::vector<std::string>{
                  "region Faces: 2 element faces it does not hold (first id 12)",
                  "lbc Pressure(1): 1 elements it does not hold (first id 99)",
                  "lbc Fixed(1): 1 nodes it does not hold (first id 7)",
              }));
}
