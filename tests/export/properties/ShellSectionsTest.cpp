/*
 * Checks the deck text of shell sections in three forms: a single section record, a composite
 * section made of laminate plies, and sections for elements that inherit their material. The
 * record test needs no host model. The others describe one through the builder and load it; most
 * then call Deck, which opens a deck with preset written materials, run a write function, and read
 * the text back with Written, which closes the deck first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "WrittenByDeck.h"
#include "export/properties/ShellSections.h"
#include "export/properties/abqShellSectPhysProp.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/properties/PhysPropManager.h"

namespace {

using PelmorOrvia::abqShellSectPhysProp;
using PelmorOrvia::wabDeck;

constexpr double kPi = 3.141592653589793;

TEST(ShellSectionRecordTest, KeywordAndDataLinesByTheRecordsFields) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not convert to it.
        void (*fill)(abqShellSectPhysProp&);
        std::string expected;
    };
    const Case cases[] = {
        {"structural thickness 2", [](abqShellSectPhysProp& s) { s.thickness = 2.0; },
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL\n 2., \n"},
        {"unset thickness", [](abqShellSectPhysProp&) {},
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL\n 0., \n"},
        {"thermal", [](abqShellSectPhysProp& s) { s.analysisType = 1; },
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL\n 0., 1\n"},
        {"axisymmetric thermal, zero thickness",
         [](abqShellSectPhysProp& s) {
             // Analysis types 1 and 3 put a 1 in the second data field, while type 2 leaves it
             // blank. The zero thickness set below prints the same "0." as one never set.
             s.analysisType = 3;
             s.thickness = 0.0;
         },
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL\n 0., 1\n"},
        {"axisymmetric structural", [](abqShellSectPhysProp& s) { s.analysisType = 2; },
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL\n 0., \n"},
        {"negative offset and density",
         [](abqShellSectPhysProp& s) {
             // Offset and density come before ELSET. The minus sign uses the column that stays
             // blank in "DENSITY= 1.5".
             s.offset = -0.5;
             s.density = 1.5;
             s.thickness = 1.0;
         },
         "*SHELL SECTION, OFFSET=-0.5, DENSITY= 1.5, ELSET=SHELL_1, "
         "MATERIAL=STEEL\n 1., \n"},
        {"orientation and nodal thickness",
         [](abqShellSectPhysProp& s) {
             s.setOrientationName("Orientation3");
             // This flag, not the name, decides whether ORIENTATION is written; the next case sets
             // the name alone and gets no parameter.
             s.hasOrientation = true;
             s.useNodalThickness = true;
         },
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL, ORIENTATION=Orientation3, NODAL "
         "THICKNESS\n 0., \n"},
        {"name set but no orientation",
         [](abqShellSectPhysProp& s) { s.setOrientationName("Orientation3"); },
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL\n 0., \n"},
        {"constant midsurface thickness",
         [](abqShellSectPhysProp& s) {
             s.thickness = 1.25;
             // This adds only "**" comment lines, which the solver skips; the data line still
             // carries the 1.25.
             s.constantMidsurfaceThickness = true;
         },
         "*SHELL SECTION, ELSET=SHELL_1, MATERIAL=STEEL\n**%\n**% Constant midsurface nodal "
         "thickness replaces the user specified thickness value.\n**%\n 1.25, \n"},
        {"hostile names",
         [](abqShellSectPhysProp& s) {
             s.setElsetName("A, TYPE=X\n*STEP");
             s.setMaterialName("Steel.1");
         },
         "*SHELL SECTION, ELSET=A_ TYPE_X_*STEP, MATERIAL=Steel_1\n 0., \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        abqShellSectPhysProp section;
        section.setElsetName("SHELL_1");
        section.setMaterialName("STEEL");
        // Runs after the default names are set, so that a case can replace them, as the one with
        // hostile names does.
        c.fill(section);
        // A clone writes the same block.
        std::unique_ptr<abqShellSectPhysProp> copy(section.clone());
        EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { EXPECT_EQ(section.wabFormat(deck), 0); }),
                  c.expected);
        EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { copy->wabFormat(deck); }), c.expected);
    }
}

// Laminate properties and inherited-material shells of a small stand-in model; the materials
// Steel (1) and Glass (2) count as written under the names STEEL and GLASS.
class ShellSectionsTest : public DeckHostTest {
  protected:
    // Gives each test the same three materials and eight nodes, enough for the four-node S4 and
    // eight-node C3D8 elements used below. Material 3 exists in the model but is missing from the
    // lists in Deck, which is what makes it unwritten.
    ShellSectionsTest() {
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1)
            .Material("Glass", "IsotropicMaterial", 2)
            .Material("Unwritten", "IsotropicMaterial", 3);
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, id, 0.0, 0.0);
        }
    }

    // Ply slot n of the current property.
    void Slot(int n, const char* material, double degrees, double thickness, bool withT = true) {
        // The slot number ends each attribute name, so slot 2 fills material2, THETA2 and T2.
        const std::string i = std::to_string(n);
        // The host value is in radians: 45 degrees is stored as about 0.785, and the ply line
        // shows 45. again.
        builder.SetRef("material" + i, EntityKind::Material, material)
            .Set("THETA" + i, degrees * kPi / 180.0);
        if (withT) {
            builder.Set("T" + i, thickness);
        }
    }

    // Loads the model on first use and opens a new deck on each call. A second call replaces the
    // deck object, so a reference from an earlier call is then dangling.
    wabDeck& Deck() {
        if (!model) {
            LoadModel();
        }
        deck = std::make_unique<wabDeck>(model.get(), DeckPath("shell.inp").c_str(), 0, 0,
                                         kAllSections);
        // The three lists run in parallel: the same index in each one describes the same material,
        // so an entry added to one needs its partner in the other two.
        deck->writtenMaterialIds = {1, 2};
        deck->writtenMaterialNames = {"STEEL", "GLASS"};
        deck->writtenMaterialTypes = {"IsotropicMaterial", "IsotropicMaterial"};
        return *deck;
    }
    PelmorOrvia::PhysPropManager::Proxy Property(int id) {
        return model->GetPhysPropManager().Find(id);
    }
    // Closes the deck before reading, so that the file is complete. The deck object itself lives
    // on, which lets tests still read counters such as sectionPointCount afterwards. The base
    // class call is qualified because the Deck above hides it.
    std::string Written() {
        deck->close();
        return DeckHostTest::Deck("shell.inp");
    }

    std::unique_ptr<wabDeck> deck;
};

// Slots are read in order, and the first one lacking a value ends the plies: slot 4 has no
// thickness, so slot 5 is not written even though it is complete. The three plies written have 3
// points each, which gives the count of 9.
TEST_F(ShellSectionsTest, SlotPliesStopAtTheFirstIncompleteSlot) {
    builder.Physical("Skin", "Laminate Property", 5);
    Slot(1, "Steel", 45.0, 0.125);
    Slot(2, "Glass", -45.0, 0.25);
    Slot(3, "Steel", 90.0, 0.125);
    Slot(4, "Steel", 0.0, 0.125, false);  // no T4
    Slot(5, "Steel", 0.0, 0.5);
    wabDeck& d = Deck();
    EXPECT_EQ(d.writeCompositeShellSection(Property(5), "SKIN", false), 0);
    EXPECT_EQ(Written(),
              "*SHELL SECTION, COMPOSITE, ELSET=SKIN\n"
              " 0.125,         3,STEEL, 45.\n"
              " 0.25,         3,GLASS,-45.\n"
              " 0.125,         3,STEEL, 90.\n");
    EXPECT_EQ(d.sectionPointCount, 9);
    EXPECT_TRUE(d.compositeWritten);
    EXPECT_TRUE(Logged("       Writing SHELL SECTION card with COMPOSITE param..."));
}

// Slot 2 has all its values, but its material is not on the deck, so slot 3 is dropped as well.
// The ply that remains has an angle of 0, which is written by leaving the angle field off.
TEST_F(ShellSectionsTest, ASlotWhoseMaterialWasNotWrittenEndsThePlies) {
    builder.Physical("Skin", "Laminate Property", 5);
    Slot(1, "Steel", 0.0, 0.125);
    Slot(2, "Unwritten", 0.0, 0.125);
    Slot(3, "Steel", 0.0, 0.125);
    wabDeck& d = Deck();
    d.writeCompositeShellSection(Property(5), "SKIN", false);
    EXPECT_EQ(Written(),
              "*SHELL SECTION, COMPOSITE, ELSET=SKIN\n"
              " 0.125,         3,STEEL\n");
    EXPECT_EQ(d.sectionPointCount, 3);
}

// Unlike a slot, a host ply with an unwritten material is passed over and the plies after it are
// still written. SECTION INTEGRATION=GAUSS comes from SI 1, and STP2 0 gives 2 points per ply.
TEST_F(ShellSectionsTest, HostPliesSkipUnwrittenMaterialsButCountForSectionPoints) {
    builder.Physical("Layup", "Laminate", 6)
        .Set("SI", 1)
        .Set("STP2", 0)
        .Ply("Steel", 0.5, 0.0, 1)
        .Ply("Unwritten", 0.5, 0.0, 2)
        .Ply("Glass", 0.25, kPi / 2, 3)
        .Ply("Steel", 0.5, 0.0, 4);
    wabDeck& d = Deck();
    d.writeCompositeShellSection(Property(6), "LAYUP", false);
    EXPECT_EQ(Written(),
              "*SHELL SECTION, COMPOSITE, ELSET=LAYUP, SECTION INTEGRATION=GAUSS\n"
              " 0.5,         2,STEEL\n"
              " 0.25,         2,GLASS, 90.\n"
              " 0.5,         2,STEEL\n");
    // Only three ply lines are written, but the skipped ply counts too: 4 plies with 2 points make
    // 8.
    EXPECT_EQ(d.sectionPointCount, 4 * 2);
}

TEST_F(ShellSectionsTest, KeywordParametersOfBothFormsInTheirOrder) {
    // Poisson choice 0 writes the number 0.3, where choice 1 in the other property writes ELASTIC.
    // The SDIR value 2 appears as stack direction 3.
    builder.Physical("Skin", "Laminate Property", 5)
        .Set("SCR", 0)
        .Set("NSM", 0.75)
        .Set("shell section poisson ratio", 0)
        .Set("shell poisson", 0.3)
        .Set("SI", 0)
        .Set("STP1", 2)
        .Set("SDIR Method", 1)
        .Set("SDIR", 2)
        .Set("thickness modulus", 4.0)
        .Set("Z0_ABQ", 0.5);  // OFFSET= needs SCR 1
    Slot(1, "Steel", 30.0, 1.0);
    // Without ply slots this property writes a keyword line only. Its thickness modulus stays off
    // the deck: with SDIR Method 0 and stacking direction 0, neither that parameter nor STACK
    // DIRECTION appears.
    builder.Physical("Offset", "Laminate Property", 7)
        .Set("SCR", 1)
        .Set("Z0_ABQ", -0.5)
        .Set("shell section poisson ratio", 1)
        .Set("SDIR Method", 0)
        .Set("stacking direction", 0)
        .Set("thickness modulus", 4.0);
    // The 5 is the point count that STP1 2 gives under SI 0.
    const std::string ply = " 1.,         5,STEEL, 30.\n";

    wabDeck& d = Deck();
    // Each form on a set of its own: a set takes one section.
    d.writeCompositeShellSection(Property(5), "SKIN", false);
    // This form writes STACK DIRECTION after THICKNESS MODULUS and without a blank before the 3,
    // and ends with the given orientation name.
    d.writeCompositeShellSectionWithOrientation(Property(5), "SKIN2", "Orientation4", false);
    d.writeCompositeShellSection(Property(7), "OFF", false);
    // Same property as the call before; passing true drops the OFFSET parameter.
    d.writeCompositeShellSection(Property(7), "OFF2", true);
    EXPECT_EQ(Written(),
              "*SHELL SECTION, DENSITY= 0.75, POISSON= 0.3, COMPOSITE, "
              "ELSET=SKIN, SECTION INTEGRATION=SIMPSON, STACK DIRECTION= 3, THICKNESS MODULUS= "
              "4.\n" +
                  ply +
                  "*SHELL SECTION, DENSITY= 0.75, POISSON= 0.3, COMPOSITE, "
                  "ELSET=SKIN2, SECTION INTEGRATION=SIMPSON, THICKNESS MODULUS= 4., "
                  "STACK DIRECTION=3, ORIENTATION=Orientation4\n" +
                  ply +
                  "*SHELL SECTION, OFFSET=-0.5, POISSON= ELASTIC, COMPOSITE, ELSET=OFF\n"
                  "*SHELL SECTION, POISSON= ELASTIC, COMPOSITE, ELSET=OFF2\n");
    // The count belongs to the last section written and does not add up over calls: the earlier
    // plies had 5 points each, but property 7 has none.
    EXPECT_EQ(d.sectionPointCount, 0);
    EXPECT_TRUE(
        Logged("       Writing SHELL SECTION card with COMPOSITE param and mesh-associated "
               "MOV..."));
}

// With SI absent or 0 the table fits 2 * STP1 + 1, so 2 gives 5 and 4 gives 9, and STP2 is
// ignored, as the last case shows. With SI 1 the result follows STP2 instead: 0 gives 2 and 4
// gives 5. A missing value gives 3 under either rule.
TEST_F(ShellSectionsTest, PlyIntegrationPointsByRule) {
    struct Case {
        int si;  // -1: absent
        int stp1;
        int stp2;  // -1: absent
        int points;
    };
    const Case cases[] = {
        {-1, -1, -1, 3}, {-1, 2, -1, 5}, {0, 4, -1, 9}, {1, 2, 0, 2},
        {1, 2, 4, 5},    {1, 2, -1, 3},  {0, -1, 7, 3},
    };
    int label = 10;
    for (const Case& c : cases) {
        builder.Physical("P" + std::to_string(label), "Laminate Property", label);
        if (c.si >= 0) {
            builder.Set("SI", c.si);
        }
        if (c.stp1 >= 0) {
            builder.Set("STP1", c.stp1);
        }
        if (c.stp2 >= 0) {
            builder.Set("STP2", c.stp2);
        }
        ++label;
    }
    LoadModel();
    // The label doubles as the property id, so this loop must start at 10 again and walk the cases
    // in the same order as the one that built them.
    label = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(label);
        EXPECT_EQ(PelmorOrvia::plyIntegrationPoints(Property(label++)), c.points);
    }
}

// The two zones of property 20 are looked up as 20 and 21. They differ in the material orientation
// vector: 1 holds the section orientation back, and 0 lets it through. A laminate without zones
// takes it as well.
TEST_F(ShellSectionsTest, ALaminateZoneWantsTheSectionOrientationOnlyWithoutAVector) {
    builder.Csys(7, "CS", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    builder.Physical("Skin", "Laminate Property", 20)
        .Zone({1})
        .Set("section orientation toggle", true)
        .SetRef("section orientation", EntityKind::Csys, "CS")
        .Set("material orientation vector", 1)
        .Zone({2})
        .Set("section orientation toggle", true)
        .SetRef("section orientation", EntityKind::Csys, "CS")
        .Set("material orientation vector", 0);
    builder.Physical("Plain", "Laminate Property", 5)
        .Set("section orientation toggle", true)
        .SetRef("section orientation", EntityKind::Csys, "CS");
    wabDeck& d = Deck();
    d.writeCompositeShellSection(Property(20), "Z1", false);
    EXPECT_EQ(d.orientationCounter, 0);
    d.writeCompositeShellSection(Property(21), "Z2", false);
    EXPECT_EQ(d.orientationCounter, 1);
    d.writeCompositeShellSection(Property(5), "P", false);
    // The counter rises with each section that uses the orientation, but the *ORIENTATION block
    // itself is written once, after the first section that names it.
    EXPECT_EQ(d.orientationCounter, 2);
    EXPECT_EQ(Written(),
              "*SHELL SECTION, COMPOSITE, ELSET=Z1\n"
              "*SHELL SECTION, COMPOSITE, ELSET=Z2, ORIENTATION=CS\n"
              "*ORIENTATION, NAME=CS\n"
              " 1., 0., 0., 0., 1., "
              "0.\n"
              "*SHELL SECTION, COMPOSITE, ELSET=P, ORIENTATION=CS\n");
}

// A shell collector whose property takes the material of each element.
class InheritedMaterialTest : public ShellSectionsTest {
  protected:
    // Builds one collector whose property has no single material, only a map from element id to
    // material. The type selects solid or shell attribute names and the number of nodes per
    // element.
    void InheritedShell(const char* type, std::vector<std::pair<int, const char*>> elements) {
        builder
            .Physical("Inherit", type == std::string("C3D8") ? "Solid Property" : "Shell Property",
                      4)
            .Set("element thickness", 1.5);
        Memhost::ValueRecord& material = builder.Value("material");
        // Marks the value as present but inherited; the loop below then supplies a material for
        // each element.
        material.isNull = false;
        material.inherited = true;
        for (auto& [id, name] : elements) {
            material.inheritedByElement[id] = {builder.Find(EntityKind::Material, name), 0};
        }
        // Comparing with a std::string compares characters; two plain char pointers would compare
        // addresses.
        const char* attribute = type == std::string("C3D8") ? "Solid Property" : "Shell Property";
        builder.MeshCollector("Mixed mesh", "Collector")
            .SetRef(attribute, EntityKind::Physical, "Inherit")
            .ElementCollector("Mixed", type);
        for (auto& [id, name] : elements) {
            builder.Element(id, type == std::string("C3D8")
                                    ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}
                                    : std::vector<int>{1, 2, 3, 4});
        }
    }
};

// Elements are grouped by material id, not by their own order: Steel (1) comes first with element
// 12, then Glass (2) with 11 and 13. The material id also ends the set name.
TEST_F(InheritedMaterialTest, OneSetAndSectionPerMaterialInAscendingMaterialId) {
    InheritedShell("S4", {{11, "Glass"}, {12, "Steel"}, {13, "Glass"}});
    wabDeck& d = Deck();
    EXPECT_EQ(d.writeInheritedMaterialSections(0), 0);
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=elset_collector1_mat1\n"
              "        12,\n"
              "*SHELL SECTION, ELSET=elset_collector1_mat1, MATERIAL=STEEL\n"
              " 1.5, \n"
              "*ELSET, ELSET=elset_collector1_mat2\n"
              "        11,        13,\n"
              "*SHELL SECTION, ELSET=elset_collector1_mat2, MATERIAL=GLASS\n"
              " 1.5, \n");
    EXPECT_TRUE(Logged("       Writing SHELL SECTION card with inherited material..."));
}

// The set for material 3 is already on the deck when its material turns out to be missing, so the
// output ends with a set that has no section. The Steel section written before it stays.
TEST_F(InheritedMaterialTest, SolidsGetSolidSectionsAndAMissingMaterialAnswers3AfterItsSet) {
    InheritedShell("C3D8", {{11, "Steel"}, {12, "Unwritten"}});
    wabDeck& d = Deck();
    EXPECT_EQ(d.writeInheritedMaterialSections(0), PelmorOrvia::kMissingMaterial);
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=elset_collector1_mat1\n"
              "        11,\n"
              "*SOLID SECTION, ELSET=elset_collector1_mat1, MATERIAL=STEEL\n"
              "*ELSET, ELSET=elset_collector1_mat3\n"
              "        12,\n");
}

// Nine is the smallest count that needs a second line, since a line holds eight ids.
TEST_F(InheritedMaterialTest, NineElementsBreakTheSetAfterTheEighth) {
    std::vector<std::pair<int, const char*>> elements;
    for (int id = 1; id <= 9; ++id) {
        elements.emplace_back(id, "Steel");
    }
    InheritedShell("S4", elements);
    wabDeck& d = Deck();
    d.writeInheritedMaterialSections(0);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this block; whatever follows the section keyword is not compared.
    EXPECT_EQ(Written().rfind(
                  "*ELSET, ELSET=elset_collector1_mat1\n"
                  "         1,         2,         3,         4,         5,         6,         7,  "
                  "       8,\n"
                  "         9,\n*SHELL SECTION",
                  0),
              0u);
}

}  // namespace
