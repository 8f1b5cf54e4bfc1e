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

// One record per section: the element sections by the keyword that loaded their node (a force
// of 0 for a section without load: the cut stays), the surface sections as forces naming the
// surface's region and holding its faces; the normal line becomes the local axis. The tag is the
// section's block position (the *BOUNDARY block of the step comes after the sections).
TEST_F(BoltPreLoadsTest, EachSectionBecomesTheRecordOfItsLoad) {
    Upload(
        "*SURFACE, NAME=CUT\n11, S1\n"
        "*PRE-TENSION SECTION, ELEMENT=11, NODE=9\n0., 0., 1.\n"
        "*PRE-TENSION SECTION, ELEMENT=12, NODE=8\n"
        "*PRE-TENSION SECTION, ELEMENT=13, NODE=7\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=100\n1., 0., 0.\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=5\n"
        "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n"
        "*CLOAD\n9, 1, 1000.\n*BOUNDARY\n8, 1, 1, 0.1\n*CLOAD\n100, 1, 500.\n*END STEP\n");
    EXPECT_EQ(Records(),
              (Lines{
                  "Imported_bolt_preload_force(1) | Abaqus1DBoltPreLoadForce | Force on 1D "
                  "elements | 1 | Force=1000 CSYSOption=5 Local Axis=0 | Elements: 11 | Nodes: 9",
                  "Imported_bolt_preload_adjust(2) | Abaqus1DBoltPreLoadAdjustment | Adjustment "
                  "on 1D elements | 2 | Adjustment=0.1 | Elements: 12 | Nodes: 8",
                  "Imported_bolt_preload_force(3) | Abaqus1DBoltPreLoadForce | Force on 1D "
                  "elements | 3 | Force=0 | Elements: 13 | Nodes: 7",
                  "Imported_bolt_preload_force(4) | Abaqus3DBoltPreLoadForce | Force on 3D "
                  "elements | 4 | Force=500 Source Region=CUT CSYSOption=5 Local Axis=0 | "
                  "Element Faces: 11/0 | Nodes: 100",
                  "Imported_bolt_preload_force(5) | Abaqus3DBoltPreLoadForce | Force on 3D "
                  "elements | 5 | Force=0 Source Region=CUT | Element Faces: 11/0 | Nodes: 5",
              }));
    const PelmorOrvia::LbcManager& lbcs = model->GetLbcManager();
    for (const auto& [index, axis] :
         {std::pair<int, std::vector<double>>{0, {0.0, 0.0, 1.0}}, {3, {1.0, 0.0, 0.0}}}) {
        const PelmorOrvia::Attributes& attributes = lbcs.GetRecord(index).attributes;
        EXPECT_EQ(attributes.DoublesAt(attributes.IndexOf("Local Axis")), axis) << index;
    }
}

// A section makes no record without a reference node the deck defines, an element it defines or
// a surface of element faces it defines (the ledger names each at its line: ImportLedgerTest).
// A *BOUNDARY on a surface section's node is the node's own displacement: the section is a
// force of 0.
TEST_F(BoltPreLoadsTest, OnlySectionsWithTheirNodeAndCutMakeRecords) {
    Upload(
        "*SURFACE, NAME=CUT\n11, S1\n*SURFACE, NAME=NODES, TYPE=NODE\n1\n*NSET, NSET=TWO\n1, 2\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=6\n"
        "*PRE-TENSION SECTION, SURFACE=CUT\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=TWO\n"
        "*PRE-TENSION SECTION, SURFACE=CUT, NODE=4000\n"
        "*PRE-TENSION SECTION, SURFACE=GONE, NODE=4\n"
        "*PRE-TENSION SECTION, SURFACE=NODES, NODE=4\n"
        "*PRE-TENSION SECTION, ELEMENT=BOLT, NODE=7\n"
        "*PRE-TENSION SECTION, ELEMENT=4000, NODE=7\n"
        "*STEP\n*STATIC\n*BOUNDARY\n6, 1, 1, 0.1\n*CLOAD\n7, 1, 10.\n*END STEP\n");
    EXPECT_EQ(Records(), (Lines{"Imported_bolt_preload_force(1) | Abaqus3DBoltPreLoadForce | "
                                "Force on 3D elements | 1 | Force=0 Source Region=CUT | Element "
                                "Faces: 11/0 | Nodes: 6"}));
}

}  // namespace
