#include <gtest/gtest.h>

#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "SolverClaims.h"

// Mesh forms Abaqus reads one way and ccx 2.20 another: the import holds each as Abaqus reads it
// and says at its keyword line what ccx does. Each case checks the three readings in ccx: the
// deck computes what the deck written out as ccx reads it computes (the note's claim), and the
// re-export computes what the deck written out as Abaqus reads it computes.

namespace mesh_form_notes {

// A bar of three bricks, held at x = 0 and loaded at x = 3: its tip nodes 13 to 16 as the
// block gives them, the load on the tip set (and on node 16, so that ccx always has a load).
std::string Bar(const std::string& tipNodes, const std::string& tipSet) {
    return "*HEADING\nbar\n*NODE, NSET=NALL\n"
           "1, 0., 0., 0.\n2, 0., 1., 0.\n3, 0., 1., 1.\n4, 0., 0., 1.\n"
           "5, 1., 0., 0.\n6, 1., 1., 0.\n7, 1., 1., 1.\n8, 1., 0., 1.\n"
           "9, 2., 0., 0.\n10, 2., 1., 0.\n11, 2., 1., 1.\n12, 2., 0., 1.\n" +
           tipNodes +
           "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 5, 6, 2, 4, 8, 7, 3\n"
           "2, 5, 9, 10, 6, 8, 12, 11, 7\n*ELEMENT, TYPE=C3D8, ELSET=ETIP\n"
           "3, 9, 13, 14, 10, 12, 16, 15, 11\n*ELSET, ELSET=EALL\nETIP\n"
           "*ELSET, ELSET=EMID\n2, 3\n*NSET, NSET=FIX\n1, 2, 3, 4\n" +
           tipSet +
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
           "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n*STEP\n*STATIC\n*BOUNDARY\nFIX, 1, 3\n"
           "*CLOAD\n16, 2, 100.\n" +
           (tipSet.empty() ? "" : "TIP, 1, 50.\n") + "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
}
const char* const kTipNodes =
    "*NODE, NSET=NALL\n13, 3., 0., 0.\n14, 3., 1., 0.\n15, 3., 1., 1.\n"
    "16, 3., 0., 1.\n";
const char* const kTipSet = "*NSET, NSET=TIP\n13, 14, 15, 16\n";

struct Case {
    const char* name;
    std::string deck;
    // The deck as ccx 2.20 reads it, and as Abaqus reads it, in forms both read alike.
    std::string asCcxReads;
    std::string asAbaqusReads;
    const char* note;
};

class MeshFormNotes : public ::testing::TestWithParam<Case> {};

TEST_P(MeshFormNotes, HoldTheFormAsAbaqusReadsItAndSayWhatCcxDoes) {
    const Case& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    RoundTrip::Trip trip;
    ASSERT_TRUE(ModelRoundTrip::NotedTrip(deck, c.note, trip));
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    const auto ccxReads = scratch.Write("ccx.inp", c.asCcxReads);
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, ccxReads), "");
    const auto abaqusReads = scratch.Write("abaqus.inp", c.asAbaqusReads);
    EXPECT_EQ(ModelRoundTrip::SolverDifference(abaqusReads, trip.exportedDeck), "");
    // The two readings differ, or the case would show nothing.
    EXPECT_NE(ModelRoundTrip::SolverDifference(ccxReads, abaqusReads), "");
}

const Case kCases[] = {
    {"NodesInACylindricalSystem",
     Bar("*NODE, NSET=NALL, SYSTEM=C\n13, 3., 0., 0.\n14, 3.16227766016838, 18.4349488229220, "
         "0.\n15, 3.16227766016838, 18.4349488229220, 1.\n16, 3., 0., 1.\n",
         kTipSet),
     Bar("*NODE, NSET=NALL\n13, 3., 0., 0.\n14, 3.16227766016838, 18.4349488229220, 0.\n"
         "15, 3.16227766016838, 18.4349488229220, 1.\n16, 3., 0., 1.\n",
         kTipSet),
     Bar(kTipNodes, kTipSet),
     "*NODE, SYSTEM=C: the coordinates are read as Abaqus reads them, r, theta, z; CalculiX "
     "takes them as rectangular coordinates"},
    {"NodesInASphericalSystem",
     Bar("*NODE, NSET=NALL, SYSTEM=S\n13, 3., 0., 0.\n14, 3.16227766016838, 18.4349488229220, "
         "0.\n15, 3.31662479035540, 18.4349488229220, 17.5484006137923\n"
         "16, 3.16227766016838, 0., 18.4349488229220\n",
         kTipSet),
     Bar("*NODE, NSET=NALL\n13, 3., 0., 0.\n14, 3.16227766016838, 18.4349488229220, 0.\n"
         "15, 3.31662479035540, 18.4349488229220, 17.5484006137923\n"
         "16, 3.16227766016838, 0., 18.4349488229220\n",
         kTipSet),
     Bar(kTipNodes, kTipSet),
     "*NODE, SYSTEM=S: the coordinates are read as Abaqus reads them, r, theta, phi; CalculiX "
     "takes them as rectangular coordinates"},
    {"NodeSetOfAnElementSet", Bar(kTipNodes, "*NSET, NSET=TIP, ELSET=ETIP\n"), Bar(kTipNodes, ""),
     Bar(kTipNodes, "*NSET, NSET=TIP\n9, 10, 11, 12, 13, 14, 15, 16\n"),
     "*NSET, ELSET=ETIP holds the nodes of the element set, as Abaqus reads it; CalculiX does "
     "not read ELSET on *NSET and puts no node in the set"},
    {"NodeSetOfTwoElements", Bar(kTipNodes, "*NSET, NSET=TIP, ELSET=EMID\n"), Bar(kTipNodes, ""),
     Bar(kTipNodes, "*NSET, NSET=TIP, GENERATE\n5, 16\n"),
     "*NSET, ELSET=EMID holds the nodes of the element set, as Abaqus reads it; CalculiX does "
     "not read ELSET on *NSET and puts no node in the set"},
};

// The sentences about ccx the cases above check.
const solver_claims::Checks kChecked{
    "CalculiX takes them as rectangular coordinates",
    "CalculiX does not read ELSET on *NSET and puts no node in the set"};

INSTANTIATE_TEST_SUITE_P(Forms, MeshFormNotes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace mesh_form_notes
