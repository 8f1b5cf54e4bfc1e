/*
 * Runs literal solver decks, one per parameter, through import, export and a second import, then
 * judges the trip twice. The first judgement compares the models the two hosts hold, the second
 * solves the written deck and the exported one with ccx. Each deck therefore has to be complete
 * enough to solve by itself: supports or held temperatures, a load, and a NODE PRINT over ALLN
 * that gives the solver something to print.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// One small deck per element type an analyst meets every day (quadratic tetrahedra and bricks,
// quadratic and triangular shells, axisymmetric solids with their forces), imported, exported and
// imported again: both hosts hold the same model and ccx computes the same displacements.

namespace {

struct ElementCase {
    // Becomes the last part of the GoogleTest name, so it has to be unique among the cases and
    // hold only letters, digits and underscores.
    const char* label;
    // Owned as a string because the tetrahedron decks are joined at run time from the shared nodes
    // and their own lines; a pointer into that temporary would dangle.
    std::string deck;
};

// The nodes of one ten-node tetrahedron on the unit corner.
const std::string kTetrahedronNodes = R"(*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 0., 1., 0.
4, 0., 0., 1.
5, 0.5, 0., 0.
6, 0.5, 0.5, 0.
7, 0., 0.5, 0.
8, 0., 0., 0.5
9, 0.5, 0., 0.5
10, 0., 0.5, 0.5
)";

class ElementTypesRoundTrip : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementTypesRoundTrip, ComesBackAndComputesAsItWent) {
    const ElementCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("element.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    // Stops the case here on failure, since the checks below read both hosts and the exported
    // deck.
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    // Checked for each deck, though only the CAX4 one has radial forces, 10 on degree of freedom 1
    // at nodes 2 and 3.
    EXPECT_EQ(trip.first.unknownWrites.count("AxiXYComponentForce: Fx"), 0u);
    // An empty string means no difference; a mismatch is recorded and the solver comparison still
    // runs.
    EXPECT_EQ(ModelRoundTrip::ModelDifference(trip), "");
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

// Node order and supports matter when editing a deck. S8R lists corners 1, 3, 5, 7 before midsides
// 2, 4, 6, 8, although the nodes are numbered round the edge. The C3D20R line ends in a comma
// because its 21 numbers continue on the next line. The CAX4 ring, radius 10 to 11, is held only
// axially at nodes 1 and 2, as its hoop stiffness already resists radial motion.
INSTANTIATE_TEST_SUITE_P(
    Types, ElementTypesRoundTrip,
    ::testing::Values(ElementCase{"QuadraticTetrahedron",
                                  kTetrahedronNodes + R"(*ELEMENT, TYPE=C3D10, ELSET=T
1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
*NSET, NSET=ALLN, GENERATE
1, 10, 1
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*SOLID SECTION, ELSET=T, MATERIAL=STEEL
*BOUNDARY
1, 1, 3
3, 1, 1
3, 3, 3
4, 1, 2
5, 2, 3
7, 1, 1
7, 3, 3
8, 1, 2
10, 1, 1
*STEP
*STATIC
*CLOAD
2, 1, 10.
*NODE PRINT, NSET=ALLN
U
*END STEP
)"},
                      // A heat-transfer type the stand-in's shape table
                      // lacked: it kept 8 of the 10 nodes.
                      ElementCase{"QuadraticHeatTetrahedron",
                                  kTetrahedronNodes + R"(*ELEMENT, TYPE=DC3D10, ELSET=T
1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
*NSET, NSET=ALLN, GENERATE
1, 10, 1
*MATERIAL, NAME=STEEL
*CONDUCTIVITY
50.
*SOLID SECTION, ELSET=T, MATERIAL=STEEL
*STEP
*HEAT TRANSFER, STEADY STATE
*BOUNDARY
1, 11, 11, 20.
3, 11, 11, 20.
4, 11, 11, 20.
*CFLUX
2, 11, 10.
*NODE PRINT, NSET=ALLN
NT
*END STEP
)"},
                      ElementCase{"QuadraticBrickReduced", R"(*NODE
1, 0, 0, 0
2, 1, 0, 0
3, 1, 1, 0
4, 0, 1, 0
5, 0, 0, 1
6, 1, 0, 1
7, 1, 1, 1
8, 0, 1, 1
9, 0.5, 0, 0
10, 1, 0.5, 0
11, 0.5, 1, 0
12, 0, 0.5, 0
13, 0.5, 0, 1
14, 1, 0.5, 1
15, 0.5, 1, 1
16, 0, 0.5, 1
17, 0, 0, 0.5
18, 1, 0, 0.5
19, 1, 1, 0.5
20, 0, 1, 0.5
*ELEMENT, TYPE=C3D20R, ELSET=B
1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
16, 17, 18, 19, 20
*NSET, NSET=FIX
1, 4, 5, 8, 12, 16, 17, 20
*NSET, NSET=TIP
2, 3, 6, 7, 10, 14, 18, 19
*NSET, NSET=ALLN, GENERATE
1, 20, 1
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*DENSITY
7.85e-9
*SOLID SECTION, ELSET=B, MATERIAL=STEEL
*BOUNDARY
FIX, 1, 3
*STEP
*STATIC
*CLOAD
TIP, 2, 10.
*NODE PRINT, NSET=ALLN
U
*END STEP
)"},
                      ElementCase{"QuadraticShell", R"(*NODE
1, 0., 0., 0.
2, 5., 0., 0.
3, 10., 0., 0.
4, 10., 5., 0.
5, 10., 10., 0.
6, 5., 10., 0.
7, 0., 10., 0.
8, 0., 5., 0.
*ELEMENT, TYPE=S8R, ELSET=P
1, 1, 3, 5, 7, 2, 4, 6, 8
*NSET, NSET=FIX
1, 7, 8
*NSET, NSET=TIP
3, 4, 5
*NSET, NSET=ALLN, GENERATE
1, 8, 1
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*DENSITY
7.85e-9
*SHELL SECTION, ELSET=P, MATERIAL=STEEL
1.
*BOUNDARY
FIX, 1, 6
*STEP
*STATIC
*CLOAD
TIP, 3, -1.
*NODE PRINT, NSET=ALLN
U
*END STEP
)"},
                      ElementCase{"TriangularShell", R"(*NODE
1, 0., 0., 0.
2, 10., 0., 0.
3, 10., 10., 0.
4, 0., 10., 0.
*ELEMENT, TYPE=S3, ELSET=P
1, 1, 2, 3
2, 1, 3, 4
*NSET, NSET=FIX
1, 4
*NSET, NSET=TIP
2, 3
*NSET, NSET=ALLN, GENERATE
1, 4, 1
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*DENSITY
7.85e-9
*SHELL SECTION, ELSET=P, MATERIAL=STEEL
1.
*BOUNDARY
FIX, 1, 6
*STEP
*STATIC
*CLOAD
TIP, 3, -1.
*NODE PRINT, NSET=ALLN
U
*END STEP
)"},
                      ElementCase{"AxisymmetricWithRadialForces", R"(*NODE
1, 10., 0.
2, 11., 0.
3, 11., 1.
4, 10., 1.
*ELEMENT, TYPE=CAX4, ELSET=R
1, 1, 2, 3, 4
*NSET, NSET=ALLN, GENERATE
1, 4, 1
*MATERIAL, NAME=STEEL
*ELASTIC
210000., 0.3
*DENSITY
7.85e-9
*SOLID SECTION, ELSET=R, MATERIAL=STEEL
*BOUNDARY
1, 2
2, 2
*STEP
*STATIC
*CLOAD
2, 1, 10.
3, 1, 10.
*NODE PRINT, NSET=ALLN
U
*END STEP
)"}),
    [](const ::testing::TestParamInfo<ElementCase>& info) { return info.param.label; });

}  // namespace
