#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactDeckFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace {

using Lines = std::vector<std::string>;

class BoltPreLoadsTest : public ContactDeckFixture {
  protected:
    // Parses the deck, makes the regions of its surfaces and converts its pre-tension sections.
    void Upload(const std::string& body) {
        PelmorOrvia::AbaqusImporter& importer = Parse(Deck(body));
        PelmorOrvia::UploadSurfaces(importer);
        EXPECT_EQ(importer.UploadBoltPreLoads(), 0);
    }
    // "name | neutral name | subtype | tag | attributes | target sets" of every record.
    Lines Records() {
        Lines lines;
        PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
        for (int i = 0; i < lbcs.NumLbcs(); ++i) {
            const PelmorOrvia::LbcRecord& record = lbcs.GetRecord(i);
            EXPECT_EQ(record.card, "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION");
            EXPECT_EQ(record.category, PelmorOrvia::eLOAD);
            std::string line = record.name + " | " + record.neutralName + " | " + record.subtype +
                               " | " + std::to_string(record.tag) + " | " +
                               DescribeAttributes(record.attributes);
            for (const PelmorOrvia::TargetSet& set : record.targetSets) {
                line += " | " + DescribeTargets(set);
            }
            lines.push_back(line);
        }
        return lines;
    }
};

// One record per section that has something to carry: the element sections by the keyword that
// loaded their node, the surface sections as forces naming the surface's region. The tag is the
// section's block position (the *BOUNDARY block of the step comes after the sections).
TEST_F(BoltPreLoadsTest, EachSectionBecomesTheRecordOfItsLoad) {
    Upload(
        "*SURFACE, NAME=CUT\n11, S1\n"
        "*PRE-TENSION SECTION, ELEMENT=11, NODE=9\n"
        "*PRE-TENSION SECTION, ELEMENT=12, NODE=8\n"
        "*PRE-TENSION SECTION, ELEMENT=13, NODE=7\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=100\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=5\n"
        "*PRE-TENSION SECTION, SURFACE=GONE, NODE=4\n"
        "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n"
        "*CLOAD\n9, 1, 1000.\n*BOUNDARY\n8, 1, 1, 0.1\n*CLOAD\n100, 1, 500.\n*END STEP\n");
    EXPECT_EQ(Records(),
              (Lines{
                  "Imported_bolt_preload_force(1) | Abaqus1DBoltPreLoadForce | Force on 1D "
                  "elements | 1 | Force=1000 | Elements: 11 | Nodes: 9",
                  "Imported_bolt_preload_adjust(2) | Abaqus1DBoltPreLoadAdjustment | Adjustment "
                  "on 1D elements | 2 | Adjustment=0.1 | Elements: 12 | Nodes: 8",
                  "Imported_bolt_preload_force(4) | Abaqus3DBoltPreLoadForce | Force on 3D "
                  "elements | 4 | Force=500 Source Region=CUT | Nodes: 100 | Nodes: 100",
                  "Imported_bolt_preload_force(5) | Abaqus3DBoltPreLoadForce | Force on 3D "
                  "elements | 5 | Force=0 Source Region=CUT | Nodes: 5 | Nodes: 5",
                  "Imported_bolt_preload_force(6) | Abaqus3DBoltPreLoadForce | Force on 3D "
                  "elements | 6 | Force=0 Source Region=none | Nodes: 4 | Nodes: 4",
              }));
}

// A surface section cannot carry a length adjustment, nor be placed without its reference node,
// and an element section needs an element id: each is skipped with a line. A NODE set the reader
// could not resolve gives nothing (the reader reported it).
TEST_F(BoltPreLoadsTest, SectionsThatCannotBeConvertedAreSkippedWithALine) {
    Upload(
        "*SURFACE, NAME=CUT\n11, S1\n*NSET, NSET=TWO\n1, 2\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=6\n"
        "*PRE-TENSION SECTION, SURFACE=CUT\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=TWO\n"
        "*PRE-TENSION SECTION, ELEMENT=BOLT, NODE=7\n"
        "*STEP\n*STATIC\n*BOUNDARY\n6, 1, 1, 0.1\n*CLOAD\n7, 1, 10.\n*END STEP\n");
    EXPECT_EQ(Records(), Lines{});
    const std::string listing = Listing();
    EXPECT_NE(listing.find("     Warning: The length adjustment of the pre-tension section on "
                           "surface CUT cannot be imported; the section is skipped.\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("     Warning: The pre-tension section on surface CUT names no "
                           "reference node; it is skipped.\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("     Warning: The pre-tension section of reference node 7 names no "
                           "element; it is skipped.\n"),
              std::string::npos)
        << listing;
}

}  // namespace
