#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "ListedAtItsLine.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "reader/records/abrElementSet.h"
#include "reader/records/abrNodeSet.h"

namespace {

using Lines = std::vector<std::string>;

class UploadSurfacesTest : public ContactDeckFixture {};

const std::string kSets =
    "*ELSET, ELSET=FOUR\n11, 12, 13, 14\n*NSET, NSET=TIES\n1, 2, 3\n*NSET, NSET=TIES2\n4, 5\n"
    "*NSET, NSET=REFS\n9, 7\n";

// Labels are deck positions (a skipped duplicate leaves a gap); faces are sent 0-based, and an
// entry without a face label makes the surface target its elements.
TEST_F(UploadSurfacesTest, ElementSurfacesBecomeRegionsByPosition) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck(kSets + "*SURFACE, NAME=A\n11, S3\n*SURFACE, NAME=A\n12, S1\n"
                           "*SURFACE, NAME=B\n11, SPOS\n12, SNEG\n"
                           "*SURFACE, NAME=FREE\n11, S1\n12\n"
                           "*SURFACE, NAME=SETFACES\nFOUR, S2\n"
                           "*SURFACE, NAME=NOTHING\nNOSUCHSET, S1\n"
                           "*SURFACE, NAME=UNLABELLED\nNOSUCHSET\n13, S4\n"));
    EXPECT_EQ(UploadSurfaces(importer), 0);
    EXPECT_EQ(Regions(),
              (Lines{
                  "1 A | SurfaceDefType=0 Trim=1 ElemFreeFace=0 | Element Faces: 11/2",
                  // SPOS and SNEG are the solver's faces 2 and 1.
                  "3 B | SurfaceDefType=0 Trim=1 ElemFreeFace=0 | Element Faces: 11/1 12/0",
                  "4 FREE | SurfaceDefType=0 Trim=1 ElemFreeFace=1 | Elements: 11 12",
                  "5 SETFACES | SurfaceDefType=0 Trim=1 ElemFreeFace=0 | Element Faces: 11/1 "
                  "12/1 13/1 14/1",
                  "7 UNLABELLED | SurfaceDefType=0 Trim=1 ElemFreeFace=1 | Elements: 13",
              }));
    // A surface that gives nothing keeps its name taken.
    EXPECT_EQ(importer.uploadedSurfaceNames,
              (Lines{"A", "B", "FREE", "SETFACES", "NOTHING", "UNLABELLED"}));
    EXPECT_NE(Listing().find("     Warning: total 1 surfaces with duplicated name have been "
                             "skipped.\n"),
              std::string::npos);
}

// Node surfaces tied to a rigid body carry its reference node: a number, or the lowest node of
// a REF NODE set. A body whose TIE NSET names no set does not hide the bodies after it; it
// reaches the host in no surface and is named at its line.

// A shell's sides as the solver reads them: S2 and SPOS the positive side, the host's face 0; S1
// and SNEG the negative side, its face 1; S3 on, the edges, keep the label less one.
TEST_F(UploadSurfacesTest, ShellSidesAreTheFacesTheSolverReads) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck("*SURFACE, NAME=TOP\n11, S2\n12, SPOS\n"
                   "*SURFACE, NAME=BOTTOM\n11, S1\n12, SNEG\n*SURFACE, NAME=EDGE\n13, S3\n",
                   "S8R"));
    EXPECT_EQ(UploadSurfaces(importer), 0);
    EXPECT_EQ(Regions(),
              (Lines{
                  "1 TOP | SurfaceDefType=0 Trim=1 ElemFreeFace=0 | Element Faces: 11/0 12/0",
                  "2 BOTTOM | SurfaceDefType=0 Trim=1 ElemFreeFace=0 | Element Faces: 11/1 12/1",
                  "3 EDGE | SurfaceDefType=0 Trim=1 ElemFreeFace=0 | Element Faces: 13/2",
              }));
}
TEST_F(UploadSurfacesTest, NodeSurfacesOfRigidBodiesCarryTheReferenceNode) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck(kSets + "*RIGID BODY, REF NODE=100, TIE NSET=NOSUCH\n"
                           "*RIGID BODY, REF NODE=100, TIE NSET=TIES\n"
                           "*RIGID BODY, REF NODE=REFS, TIE NSET=TIES2\n"
                           "*SURFACE, NAME=R1, TYPE=NODE\nTIES\n"
                           "*SURFACE, NAME=R2, TYPE=NODE\n4\n5\n"
                           "*SURFACE, NAME=LOOSE, TYPE=NODE\n1\n6\n"
                           "*SURFACE, NAME=EMPTY, TYPE=NODE\nNOSUCH\n"));
    UploadSurfaces(importer);
    EXPECT_EQ(Regions(), (Lines{
                             "1 R1 | SurfaceDefType=1 Trim=1 Type=1 | Nodes: 1 2 3 | Nodes: 100",
                             "2 R2 | SurfaceDefType=1 Trim=1 Type=1 | Nodes: 4 5 | Nodes: 7",
                             "3 LOOSE | SurfaceDefType=1 Trim=1 | Nodes: 1 6",
                         }));
    EXPECT_EQ(importer.RigidBodyReferenceNode(2), 100);
    EXPECT_EQ(importer.RigidBodyReferenceNode(6), -1);
    const std::string listing = Listing();
    const std::size_t named = listing.find(
        ": *RIGID BODY left out: the host holds a rigid body "
        "only as a node surface whose nodes it ties");
    ASSERT_NE(named, std::string::npos) << listing;
    EXPECT_EQ(listing.find("*RIGID BODY left out", named + 30), std::string::npos) << listing;
}

// A rigid surface whose reference node set is empty gets no reference target and a line.
TEST_F(UploadSurfacesTest, AnUnresolvedReferenceNodeIsLeftOutWithALine) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck(kSets + "*RIGID BODY, REF NODE=NOREFS, TIE NSET=TIES\n"
                           "*SURFACE, NAME=R1, TYPE=NODE\n1\n"));
    UploadSurfaces(importer);
    EXPECT_EQ(Regions(), (Lines{"1 R1 | SurfaceDefType=1 Trim=1 Type=1 | Nodes: 1"}));
    EXPECT_TRUE(ListedAtItsLine(
        Listing(), "the reference node of the rigid surface R1 cannot be found [left out]\n"))
        << Listing();
}

// Set look-ups upper-case the name; sets after an empty one are found.
TEST_F(UploadSurfacesTest, SetLookupsUpperCaseAndPassEmptySets) {
    PelmorOrvia::AbaqusImporter& importer =
        Parse(Deck("*NSET, NSET=VOID\n*NSET, NSET=NSET1\n1, 2\n*ELSET, ELSET=NONE\n"
                   "*ELSET, ELSET=LATER\n12\n"));
    const PelmorOrvia::abrNodeSet nodes = importer.FindNodeSet("nset1");
    EXPECT_EQ(nodes.Ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(nodes.GetName(), "NSET1");
    EXPECT_EQ(importer.FindElementSet("later").Ids(), (std::vector<int>{12}));
    const PelmorOrvia::abrNodeSet unknown = importer.FindNodeSet("nothing");
    EXPECT_EQ(unknown.Count(), 0);
    EXPECT_EQ(unknown.GetName(), "");
}

}  // namespace
