#include <gtest/gtest.h>

#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Forms of the interaction and constraint blocks the forms sweep found held otherwise than the
// deck gives them (tests/data/forms): each in the sweep's form and in one other.

namespace interaction_forms {

// A *RIGID BODY whose tied nodes a node surface gives is held as a rigid region that carries the
// body's reference node beside the surface's nodes: the host took the region's nodes and refused
// its reference node, and the import gave up. The reference node by number and by a node set.
class RigidNodeSurface : public ::testing::TestWithParam<const char*> {};

TEST_P(RigidNodeSurface, HoldsItsReferenceNode) {
    RoundTrip::Scratch scratch;
    const std::string deck = "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
                             "*NODE, NSET=REF\n100, 2.5, 0.5, 0.5\n"
                             "*SURFACE, NAME=TIPN, TYPE=NODE\nTIP\n"
                             "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                             "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n" +
                             GetParam() +
                             "*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n*CLOAD\n100, 2, 10.\n"
                             "*END STEP\n";
    const RoundTrip::Imported imported = RoundTrip::Import(scratch.Write("model.inp", deck));
    ASSERT_TRUE(imported.done) << ::testing::PrintToString(imported.status);
    // The region's second target set is the reference node.
    EXPECT_NE(
        imported.content.find("owner [region#1 'TIPN']\n  ints kind = 1\n  ints nodes = 100\n"),
        std::string::npos)
        << imported.content;
}

INSTANTIATE_TEST_SUITE_P(Forms, RigidNodeSurface,
                         ::testing::Values("*RIGID BODY, TIE NSET=TIP, REF NODE=100\n",
                                           "*RIGID BODY, TIE NSET=TIP, REF NODE=REF\n"));

}  // namespace interaction_forms
