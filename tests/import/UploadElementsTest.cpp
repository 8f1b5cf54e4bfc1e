#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ImportModelFixture.h"
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"
#include "memhost/MemServices.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/properties/PhysProp.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"

namespace {

using PelmorOrvia::Attributes;

// Nodes 1-8 a unit cube, 9 and 10 beam orientation nodes, 11-14 spare.
const char* const kNodes = R"(*HEADING
elements
*NODE
1, 0., 0., 0.
2, 1., 0., 0.
3, 1., 1., 0.
4, 0., 1., 0.
5, 0., 0., 1.
6, 1., 0., 1.
7, 1., 1., 1.
8, 0., 1., 1.
9, 0., 5., 0.
10, 0., 0., 5.
11, 2., 0., 0.
12, 2., 1., 0.
13, 2., 0., 1.
14, 2., 1., 1.
)";

const char* const kMaterial = "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n";

// One attribute as text: integers, physical properties and booleans by their value, the
// orientation node of a section orientation, a table by its name.
std::string AttributeText(const PelmorOrvia::Attribute& attribute) {
    std::ostringstream text;
    text << attribute.name << "=";
    if (attribute.table != nullptr) {
        text << attribute.table->GetName();
    } else if (attribute.name == "section_orientation") {
        text << "node " << attribute.sectionOrientation.GetNode();
    } else {
        text << attribute.intValue;
    }
    return text.str();
}

std::string AttributesText(const Attributes& attributes) {
    std::string text;
    for (int i = 0; i < attributes.Size(); ++i) {
        text += (i == 0 ? "" : " ") + AttributeText(attributes[i]);
    }
    return text;
}

// Decks parsed and uploaded through the driver into a model over the in-memory host; the
// element manager read back one line per mesh: mesh collector type {its attributes} / mesh name,
// element type {mesh attributes}: element ids.
class UploadElementsTest : public ImportModelFixture {
  protected:
    // edit runs on the parsed deck before the upload.
    void Import(const std::string& body, bool import3dMovAsField = false,
                const std::function<void(PelmorOrvia::AbaqusImporter&)>& edit = nullptr) {
        Parse(kNodes + body + kMaterial);
        if (edit) {
            edit(*importer);
        }
        importer->Upload(false, import3dMovAsField, false);
    }
    PelmorOrvia::ElemManager& Elements() { return model->GetElemManager(); }
    PelmorOrvia::PhysPropManager& Properties() { return model->GetPhysPropManager(); }

    std::vector<std::string> Meshes() {
        std::vector<std::string> lines;
        for (int c = 0; c < Elements().NumContainers(); ++c) {
            PelmorOrvia::MeshContainerData& container = Elements().GetContainer(c);
            for (int m = 0; m < container.NumCollectors(); ++m) {
                PelmorOrvia::ElementCollectorData& mesh = *container.GetCollector(m);
                std::string line = container.GetName() + " {" +
                                   AttributesText(container.GetAttributes()) + "} / " + mesh.name +
                                   ", " + mesh.elementType + " {" +
                                   AttributesText(mesh.attributes) + "}:";
                for (int id : mesh.GetElementIds()) {
                    line += " " + std::to_string(id);
                }
                lines.push_back(line);
            }
        }
        return lines;
    }
    // The nodes each element of the meshes keeps, by element id.
    std::map<int, std::vector<int>> KeptNodes() {
        std::map<int, std::vector<int>> kept;
        for (int c = 0; c < Elements().NumContainers(); ++c) {
            PelmorOrvia::MeshContainerData& container = Elements().GetContainer(c);
            for (int m = 0; m < container.NumCollectors(); ++m) {
                PelmorOrvia::ElementCollectorData& mesh = *container.GetCollector(m);
                for (std::size_t e = 0; e < mesh.GetElementIds().size(); ++e) {
                    int count = 0;
                    const int* ids = mesh.GetNodeIds(static_cast<int>(e), &count);
                    kept[mesh.GetElementIds()[e]].assign(ids, ids + count);
                }
            }
        }
        return kept;
    }
    // "id type name" of every property.
    std::vector<std::string> PropertyList() {
        std::vector<std::string> lines;
        for (int i = 0; i < Properties().NumPhysProps(); ++i) {
            const PelmorOrvia::PhysProp& property = Properties().GetEntry(i);
            lines.push_back(std::to_string(property.GetId()) + " " + property.GetType() + " " +
                            property.GetName());
        }
        return lines;
    }
};

TEST_F(UploadElementsTest, MeshCollectorsBySectionKindAndFamilyAndMeshesByElset) {
    Import(
        R"(*ELEMENT, TYPE=C3D8, ELSET=A
1, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=C3D6, ELSET=A
3, 2, 11, 3, 6, 13, 7
*ELEMENT, TYPE=C3D8, ELSET=B
4, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=S4R, ELSET=SH
5, 1, 2, 3, 4
*ELEMENT, TYPE=MASS, ELSET=M
6, 1
*ELEMENT, TYPE=C3D8, ELSET=FREE
7, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=C3D8T, ELSET=T
8, 1, 2, 3, 4, 5, 6, 7, 8
*SOLID SECTION, ELSET=A, MATERIAL=STEEL
*SOLID SECTION, ELSET=B, MATERIAL=STEEL
*SHELL SECTION, ELSET=SH, MATERIAL=STEEL
1.
*MASS, ELSET=M
2.
*SOLID SECTION, ELSET=T, MATERIAL=STEEL
)",
        false, [](PelmorOrvia::AbaqusImporter& importer) {
            // A short element line would take the next data line's ids: a 6-node brick is
            // put into the first block directly.
            importer.elements.BlockAt(0).AddElement(PelmorOrvia::abrElement(2, {1, 2, 3, 4, 5, 6}));
        });
    // The 6-node C3D8 is passed over; the wedge joins the brick mesh of its ELSET through the
    // companion pair; equal solid properties of two ELSETs stay apart; a block without section
    // takes its family's mesh collector without reference; a revised type keeps its section.
    EXPECT_EQ(Meshes(), (std::vector<std::string>{
                            "Solid {Solid Property=1} / A, C3D8 {}: 1 3",
                            "Solid {Solid Property=2} / B, C3D8 {}: 4",
                            "ThinShell {Shell Property=3} / SH, S4R {}: 5",
                            "Concentrated Mass Collector {Mass Property=4} / M, MASS {}: 6",
                            "Solid {} / FREE, C3D8 {}: 7",
                            "Solid {Solid Property=5} / T, C3D8 {}: 8",
                        }));
    EXPECT_EQ(importer->elementCount, 7);
    const std::string listing = Listing();
    EXPECT_NE(
        listing.find(": element type C3D8T is imported as C3D8 [changed: element type C3D8T]\n"),
        std::string::npos)
        << listing;
}

// A reduced type joins the mesh of its full type only when it keeps the full type's formulation:
// the hybrid CAX6H joins the CAX8H mesh (the writer writes its collapsed elements as CAX6H), the
// plain CAX6 keeps a mesh of its own instead of coming back as a hybrid element.
TEST_F(UploadElementsTest, AReducedTypeJoinsTheMeshOfTheFullTypeOfItsOwnFormulation) {
    Import(R"(*ELEMENT, TYPE=CAX8H, ELSET=AX
1, 1, 2, 3, 4, 11, 12, 13, 14
*ELEMENT, TYPE=CAX6H, ELSET=AX
2, 1, 2, 3, 11, 12, 13
*ELEMENT, TYPE=CAX6, ELSET=AX
3, 1, 2, 3, 11, 12, 13
*ELEMENT, TYPE=CAX4R, ELSET=AY
4, 1, 2, 3, 4
*ELEMENT, TYPE=CAX3, ELSET=AY
5, 1, 2, 3
*SOLID SECTION, ELSET=AX, MATERIAL=STEEL
*SOLID SECTION, ELSET=AY, MATERIAL=STEEL
)");
    EXPECT_EQ(Meshes(), (std::vector<std::string>{
                            "Solid {Solid Property=1} / AX, CAX8H {}: 1 2",
                            "Solid {Solid Property=1} / AX, CAX6 {}: 3",
                            "Solid {Solid Property=2} / AY, CAX4R {}: 4 5",
                        }));
}

TEST_F(UploadElementsTest, BeamsSplitByOrientationNodeAndSolidSectionBeamsGetTheirOwnProperty) {
    Import(R"(*ELEMENT, TYPE=B31, ELSET=BM
10, 1, 2, 9
11, 2, 3, 9
12, 3, 4, 10
*ELEMENT, TYPE=B31, ELSET=RODS
20, 1, 2
21, 2, 3
*BEAM SECTION, ELSET=BM, SECTION=RECT, MATERIAL=STEEL
1., 2.
0., 0., -1.
*SOLID SECTION, ELSET=RODS, MATERIAL=STEEL
0.5
)");
    EXPECT_EQ(Meshes(), (std::vector<std::string>{
                            "Beam Collector {Beam Property=1} / BM, B31 {section_orientation=node "
                            "9}: 10 11",
                            "Beam Collector {Beam Property=1} / BM, B31 {section_orientation=node "
                            "10}: 12",
                            "Beam Collector {Beam Property=3} / RODS, B31 {}: 20",
                            "Beam Collector {Beam Property=4} / RODS, B31 {}: 21",
                        }));
    EXPECT_EQ(PropertyList(),
              (std::vector<std::string>{"1 Beam Property BM", "2 Solid Property RODS",
                                        "3 Beam Property RODS", "4 Beam Property RODS"}));
    EXPECT_EQ(importer->physicalPropertyCounter, 4);
    EXPECT_TRUE(Elements().HasAssociatedData(20));
}

TEST_F(UploadElementsTest, SectionsThroughElementSetsWriteTheNoteOncePerBlock) {
    Import(R"(*ELEMENT, TYPE=C3D8, ELSET=BLK
30, 1, 2, 3, 4, 5, 6, 7, 8
31, 2, 11, 12, 3, 6, 13, 14, 7
32, 1, 2, 3, 4, 5, 6, 7, 8
*ELSET, ELSET=PART
30, 31
*SOLID SECTION, ELSET=PART, MATERIAL=STEEL
)");
    // An element no section's set holds gets no property, never the element's before it: it
    // stays in its block's mesh and is named at its line.
    EXPECT_EQ(Meshes(), (std::vector<std::string>{"Solid {Solid Property=1} / PART, C3D8 {}: 30 31",
                                                  "Solid {} / BLK, C3D8 {}: 32"}));
    const std::string note = "          NOTE: Elements in block PART have valid physical property.";
    const std::string listing = Listing();
    ASSERT_NE(listing.find(note), std::string::npos);
    EXPECT_EQ(listing.find(note, listing.find(note) + 1), std::string::npos);
    EXPECT_NE(listing.find("line 21: element 32 (C3D8) has no section: no section's element set "
                           "holds it, and the solver refuses an element without one"),
              std::string::npos)
        << listing;
    EXPECT_EQ(listing.find("element 30 (C3D8) has no section"), std::string::npos);
}

// Beams find their sections element by element in the same way: a beam between two with
// sections gets none of theirs. A section for ELBOW elements on other beams, or another section
// on ELBOW elements, is named at the section's line (once), as the solver refuses both.
TEST_F(UploadElementsTest, ABeamWithoutASectionTakesNoneAndElbowSectionsMatchTheirElements) {
    Import(R"(*ELEMENT, TYPE=B31, ELSET=BEAMS
40, 1, 2
41, 2, 3
42, 3, 4
*ELSET, ELSET=PIPES
40, 42
*BEAM SECTION, ELSET=PIPES, MATERIAL=STEEL, SECTION=ELBOW
20., 10.
0., 0., 1.
)");
    const std::vector<std::string> meshes = Meshes();
    ASSERT_EQ(meshes.size(), 2u) << ::testing::PrintToString(meshes);
    EXPECT_NE(meshes[0].find("Beam Property=1"), std::string::npos) << meshes[0];
    EXPECT_NE(meshes[0].find(": 40 42"), std::string::npos) << meshes[0];
    EXPECT_EQ(meshes[1].find("Property"), std::string::npos) << meshes[1];
    EXPECT_NE(meshes[1].find(": 41"), std::string::npos) << meshes[1];
    const std::string listing = Listing();
    EXPECT_NE(listing.find("line 20: element 41 (B31) has no section"), std::string::npos)
        << listing;
    const std::string elbow =
        "line 24: *BEAM SECTION, SECTION=ELBOW is for ELBOW elements, and "
        "the solver refuses it on B31 elements; it is read as a pipe";
    ASSERT_NE(listing.find(elbow), std::string::npos) << listing;
    EXPECT_EQ(listing.find(elbow, listing.find(elbow) + 1), std::string::npos);
}

TEST_F(UploadElementsTest, MergedSectionsAreReferredToByTheirKeptIds) {
    db->Services().customerDefaults["CAE_DefaultMergePptImport"] = true;
    Import(R"(*ELEMENT, TYPE=C3D8, ELSET=A
1, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=C3D8, ELSET=B
2, 1, 2, 3, 4, 5, 6, 7, 8
*SOLID SECTION, ELSET=A, MATERIAL=STEEL
*SOLID SECTION, ELSET=B, MATERIAL=STEEL
)");
    EXPECT_EQ(Meshes(), (std::vector<std::string>{"Solid {Solid Property=1} / A, C3D8 {}: 1",
                                                  "Solid {Solid Property=1} / B, C3D8 {}: 2"}));
}

TEST_F(UploadElementsTest, RigidLinksFollowTheHighestElementAndTheHighestPropertyId) {
    Import(R"(*ELEMENT, TYPE=C3D8, ELSET=A
120, 1, 2, 3, 4, 5, 6, 7, 8
*ELEMENT, TYPE=S4R, ELSET=SH
7, 1, 2, 3, 4
*SOLID SECTION, ELSET=A, MATERIAL=STEEL
*SOLID SECTION, ELSET=A, MATERIAL=STEEL
*SHELL SECTION, ELSET=SH, MATERIAL=STEEL
1.
*KINEMATIC COUPLING, REF NODE=1
2, 1, 3
3, 1, 3
*KINEMATIC COUPLING, REF NODE=4
5, 5, 6
)");
    // The earlier of the two sections of A is skipped (the later one wins), so two properties
    // hold ids 2 and 3: the rigid links take 4 and 5, never the shell's 3.
    const std::vector<std::string> meshes = Meshes();
    ASSERT_EQ(meshes.size(), 4u);
    EXPECT_EQ(
        meshes[2],
        "Rigid Link Collector {Rigid Link Property=4} / , *KINEMATIC COUPLING {rigid x "
        "translation=1 rigid y translation=1 rigid z translation=1 rigid x rotation=0 rigid y "
        "rotation=0 rigid z rotation=0}: 121");
    EXPECT_EQ(
        meshes[3],
        "Rigid Link Collector {Rigid Link Property=5} / , *KINEMATIC COUPLING {rigid x "
        "translation=0 rigid y translation=0 rigid z translation=0 rigid x rotation=0 rigid y "
        "rotation=1 rigid z rotation=1}: 122");
    EXPECT_EQ(PropertyList(),
              (std::vector<std::string>{"2 Solid Property A", "3 Shell Property SH",
                                        "4 Rigid Link Property Kinematic Coupling_1",
                                        "5 Rigid Link Property Kinematic Coupling_2"}));
    // The host holds each link as an element: the send checks it holds the deck's two and these.
    EXPECT_EQ(importer->elementCount, 4);
}

// The host's link couples its nodes in one range of DOFs: lines of one block in other ranges
// become links of their own to the same reference node, each node in its line's DOFs.
TEST_F(UploadElementsTest, AKinematicCouplingOfSeveralRangesIsALinkPerRange) {
    Import(R"(*ELEMENT, TYPE=C3D8, ELSET=A
1, 1, 2, 3, 4, 5, 6, 7, 8
*SOLID SECTION, ELSET=A, MATERIAL=STEEL
*KINEMATIC COUPLING, REF NODE=9
2, 1, 3
3
4, 1, 3
5, 2
)");
    const std::vector<std::string> meshes = Meshes();
    ASSERT_EQ(meshes.size(), 4u);
    const std::string rigid = "Rigid Link Collector {Rigid Link Property=";
    EXPECT_EQ(meshes[1],
              rigid +
                  "2} / , *KINEMATIC COUPLING {rigid x translation=1 rigid y translation=1 "
                  "rigid z translation=1 rigid x rotation=0 rigid y rotation=0 rigid z "
                  "rotation=0}: 2");
    EXPECT_EQ(meshes[2],
              rigid +
                  "3} / , *KINEMATIC COUPLING {rigid x translation=1 rigid y translation=1 "
                  "rigid z translation=1 rigid x rotation=1 rigid y rotation=1 rigid z "
                  "rotation=1}: 3");
    EXPECT_EQ(meshes[3],
              rigid +
                  "4} / , *KINEMATIC COUPLING {rigid x translation=0 rigid y translation=1 "
                  "rigid z translation=0 rigid x rotation=0 rigid y rotation=0 rigid z "
                  "rotation=0}: 4");
    std::map<int, std::vector<int>> kept = KeptNodes();
    EXPECT_EQ(kept[2], (std::vector<int>{9, 2, 4}));
    EXPECT_EQ(kept[3], (std::vector<int>{9, 3}));
    EXPECT_EQ(kept[4], (std::vector<int>{9, 5}));
}

// A row of bricks along x, element i (from 1) between x = i - 1 and i, on nodes 101.. .
std::string BrickRow(int count, const std::string& elset) {
    std::ostringstream deck;
    deck << "*NODE\n";
    for (int x = 0; x <= count; ++x) {
        const int n = 101 + 4 * x;
        deck << n << ", " << x << ", 0., 0.\n"
             << n + 1 << ", " << x << ", 1., 0.\n"
             << n + 2 << ", " << x << ", 1., 1.\n"
             << n + 3 << ", " << x << ", 0., 1.\n";
    }
    deck << "*ELEMENT, TYPE=C3D8, ELSET=" << elset << "\n";
    for (int i = 1; i <= count; ++i) {
        const int a = 101 + 4 * (i - 1);
        const int b = a + 4;
        deck << i << ", " << a << ", " << b << ", " << b + 1 << ", " << a + 1 << ", " << a + 3
             << ", " << b + 3 << ", " << b + 2 << ", " << a + 2 << "\n";
    }
    return deck.str();
}

TEST_F(UploadElementsTest, OrientedSolidsBecomeOneOrientationFieldKeepingTheMainGroup) {
    // Element 11 repeats element 1's nodes: its centre coincides and it moves to the second
    // field, the first keeps the other nine.
    Import(BrickRow(10, "ROW") +
               "*ELEMENT, TYPE=C3D8, ELSET=ROW\n"
               "11, 101, 105, 106, 102, 104, 108, 107, 103\n"
               "*ORIENTATION, NAME=ORI\n0., 1., 0., -1., 0., 0.\n"
               "*SOLID SECTION, ELSET=ROW, MATERIAL=STEEL, ORIENTATION=ORI\n",
           true);
    PelmorOrvia::FieldsManager& fields = model->GetFieldsManager();
    PelmorOrvia::Table* main = fields.Find("SolidMov_Spatial", 0);
    PelmorOrvia::Table* moved = fields.Find("SolidMov_Spatial(1)", 0);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(main->NumRows(), 10);
    EXPECT_EQ(moved->NumRows(), 1);
    EXPECT_EQ(main->GetType(), 19);
    EXPECT_EQ(main->NumDependentVariables(), 6);
    EXPECT_EQ(main->GetIndependentValues(0), (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_EQ(main->GetDependentValues(0), (std::vector<double>{0., 1., 0., -1., 0., 0.}));
    // Equal solid blocks share one mesh under the option; the mesh refers to the main field.
    EXPECT_EQ(Meshes(), (std::vector<std::string>{
                            "Solid {Solid Property=1} / , C3D8 {solid mov method menu=4 Solid "
                            "Mov Field=SolidMov_Spatial}: 1 2 3 4 5 6 7 8 9 10 11"}));
}

TEST_F(UploadElementsTest, SolidsWithoutOrientationMakeNoField) {
    Import(BrickRow(3, "ROW") + "*SOLID SECTION, ELSET=ROW, MATERIAL=STEEL\n", true);
    EXPECT_EQ(model->GetFieldsManager().Find("SolidMov_Spatial", 0), nullptr);
    EXPECT_EQ(Meshes(), (std::vector<std::string>{"Solid {Solid Property=1} / , C3D8 {}: 1 2 3"}));
}

}  // namespace
