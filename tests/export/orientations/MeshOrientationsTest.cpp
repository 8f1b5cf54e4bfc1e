#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "PrintedSummary.h"
#include "export/deck/KeywordSummary.h"
#include "export/properties/abqGasketPhysProp.h"
#include "export/properties/abqShellSectPhysProp.h"
#include "export/properties/abqSolidPhysProp.h"
#include "memhost/ElementBlock.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/properties/MaterialManager.h"

namespace {

using PelmorOrvia::wabDeck;

constexpr const char* kRectangularCS =
    "*ORIENTATION, NAME=Orientation%d\n"
    " 1., 0., 0., 0., 1., 0.\n"
    "         3, 0.\n";

// A rectangular orientation along CS (or the global axes) with the line "3, 0".
std::string Rectangular(int number) {
    char text[256];
    std::snprintf(text, sizeof text, kRectangularCS, number);
    return text;
}

const std::string kCylindrical2 =
    "*ORIENTATION, NAME=Orientation2, SYSTEM=CYLINDRICAL\n"
    " 1., 2., 3., 1., 2., 4.\n";

// Collectors whose elements carry their own orientation system: CS (rectangular, 7) or Cyl
// (cylindrical about (1, 2, 3), 8), by method.
class MeshOrientationsTest : public DeckHostTest {
  protected:
    MeshOrientationsTest() {
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1);
        builder.Csys(7, "CS", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Csys(8, "Cyl", 1, {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, id, 0.0, 0.0);
        }
    }

    // A collector of the elements with the menu value; each element's system under the method
    // (the host's map kind method + 1), none for null.
    void Collector(const std::string& type, const char* attribute, const std::string& property,
                   const char* menu, int menuValue, int method,
                   const std::vector<std::pair<int, const char*>>& elements) {
        builder.MeshCollector("Mesh", "Collector");
        if (attribute != nullptr) {
            builder.SetRef(attribute, EntityKind::Physical, property);
        }
        builder.Set(menu, menuValue);
        builder.ElementCollector("Plate", type);
        std::vector<Memhost::OrientationEntry> entries;
        const std::vector<int> nodes = type.rfind("C3D", 0) == 0
                                           ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}
                                           : std::vector<int>{1, 2, 3, 4};
        for (const auto& [id, csys] : elements) {
            builder.Element(id, nodes);
            entries.push_back({id, 0.0, csys ? builder.Find(EntityKind::Csys, csys) : 0});
        }
        db->Entity(builder.Find(EntityKind::ElementCollector, "Plate"))
            .elements->orientationMaps[method + 1] = entries;
    }

    wabDeck& Deck() {
        if (!model) {
            LoadModel();
        }
        deck = std::make_unique<wabDeck>(model.get(), DeckPath("mesh.inp").c_str(), 0, 0,
                                         kAllSections);
        deck->writtenMaterialIds = {1};
        deck->writtenMaterialNames = {"STEEL"};
        deck->writtenMaterialTypes = {"IsotropicMaterial"};
        return *deck;
    }
    std::string Written() {
        deck->close();
        return DeckHostTest::Deck("mesh.inp");
    }

    std::unique_ptr<wabDeck> deck;
};

TEST_F(MeshOrientationsTest, ALaminateSplitsByOrientationSystem) {
    builder.Physical("Skin", "Laminate Property", 20)
        .SetRef("material1", EntityKind::Material, "Steel")
        .Set("THETA1", 0.0)
        .Set("T1", 0.5);
    Collector("S4R", "Shell Property", "Skin", "shell mov method menu", 1, 1,
              {{1, "Cyl"}, {2, "CS"}, {3, "Cyl"}});
    wabDeck& d = Deck();
    d.orientationCounter = 0;
    EXPECT_EQ(d.writeLaminateMeshOrientations(0), 0);
    EXPECT_EQ(d.orientationCounter, 2);
    EXPECT_EQ(
        Written(),
        "*ELSET, ELSET=elset_collector1_laminate20_orientation7\n         2,\n" + Rectangular(1) +
            "*SHELL SECTION, COMPOSITE, ELSET=elset_collector1_laminate20_orientation7, "
            "ORIENTATION=Orientation1\n"
            " 0.5,         3,STEEL\n"
            "*ELSET, ELSET=elset_collector1_laminate20_orientation8\n         1,         3,\n" +
            kCylindrical2 +
            "*SHELL SECTION, COMPOSITE, ELSET=elset_collector1_laminate20_orientation8, "
            "ORIENTATION=Orientation2\n"
            " 0.5,         3,STEEL\n");
}

TEST_F(MeshOrientationsTest, ALaminateElementWithoutLayupStopsTheCollector) {
    builder.Physical("Skin", "Laminate Property", 20)
        .Zone({1})
        .SetRef("material1", EntityKind::Material, "Steel")
        .Set("T1", 0.5);
    Collector("S4R", "Shell Property", "Skin", "shell mov method menu", 1, 1,
              {{1, "CS"}, {2, "CS"}, {3, "CS"}});
    wabDeck& d = Deck();
    EXPECT_EQ(d.writeLaminateMeshOrientations(0), PelmorOrvia::kMissingPropertyAssignment);
    EXPECT_EQ(Written(), "");
    EXPECT_TRUE(Logged("        3 element(s) with laminate property have undefined layup"))
        << logged.str();
}

TEST_F(MeshOrientationsTest, ShellGroupsWithoutASystemGetTheirSectionUnoriented) {
    builder.Physical("Skin", "Shell Property", 1);
    std::vector<std::pair<int, const char*>> elements;
    for (int id = 1; id <= 9; ++id) {
        elements.push_back({id, "CS"});
    }
    elements.push_back({10, nullptr});
    // Menu 3 is method 1 for homogeneous shells.
    Collector("S4R", "Shell Property", "Skin", "shell mov method menu", 3, 1, elements);
    wabDeck& d = Deck();
    PelmorOrvia::abqShellSectPhysProp section;
    section.setMaterialName("STEEL");
    section.thickness = 2.0;
    EXPECT_EQ(d.writeShellMeshOrientations(0, section), 0);
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=elset_collector1_orientation-1\n        10,\n"
              "*SHELL SECTION, ELSET=elset_collector1_orientation-1, MATERIAL=STEEL\n"
              " 2., \n"
              "*ELSET, ELSET=elset_collector1_orientation7\n"
              "         1,         2,         3,         4,         5,         6,         7,"
              "         8,\n"
              "         9,\n" +
                  Rectangular(1) +
                  "*SHELL SECTION, ELSET=elset_collector1_orientation7, MATERIAL=STEEL, "
                  "ORIENTATION=Orientation1\n"
                  " 2., \n");
    EXPECT_TRUE(Logged("       Writing SHELL SECTION card with mov from mesh-associated-data..."));
}

TEST_F(MeshOrientationsTest, SolidMenuValuesChooseTheMethod) {
    struct Case {
        int menu;
        int method;
    };
    for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 1}, Case{4, 3}, Case{5, 4}}) {
        SCOPED_TRACE(c.menu);
        NewHost();
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1);
        builder.Csys(8, "Cyl", 1, {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, id, 0.0, 0.0);
        }
        builder.Physical("Block", "Solid Property", 1);
        Collector("C3D8", "Solid Property", "Block", "solid mov method menu", c.menu, c.method,
                  {{1, "Cyl"}});
        wabDeck& d = Deck();
        d.orientationCounter = 1;
        PelmorOrvia::abqSolidPhysProp section;
        section.setMaterialName("STEEL");
        EXPECT_EQ(d.writeSolidMeshOrientations(0, section), 0);
        EXPECT_EQ(Written(), "*ELSET, ELSET=elset_collector1_orientation8\n         1,\n" +
                                 kCylindrical2 +
                                 "*SOLID SECTION, ELSET=elset_collector1_orientation8, "
                                 "MATERIAL=STEEL, ORIENTATION=Orientation2\n");
    }
}

TEST_F(MeshOrientationsTest, ASolidElementWithoutASystemFails) {
    builder.Physical("Block", "Solid Property", 1);
    Collector("C3D8", "Solid Property", "Block", "solid mov method menu", 0, 0, {{1, nullptr}});
    wabDeck& d = Deck();
    EXPECT_THROW(d.writeSolidMeshOrientations(0, PelmorOrvia::abqSolidPhysProp()),
                 PelmorOrvia::Exception);
}

// The gasket section writes each group's orientation itself: the writer hands it the system
// (type, points) and the name, and counts the orientation.
TEST_F(MeshOrientationsTest, GasketGroupsHandTheirSystemToTheSection) {
    Collector("GK3D8", nullptr, "", "solid mov method menu", 0, 0,
              {{1, "Cyl"}, {2, "CS"}, {3, "Cyl"}});
    wabDeck& d = Deck();
    d.orientationCounter = 0;
    PelmorOrvia::abqGasketPhysProp section(1, model->GetMaterialManager().Find(1), 0);
    section.useMaterial = true;
    section.setMaterialName("STEEL");
    section.sectionData = {2.0};
    EXPECT_EQ(d.writeGasketMeshOrientations(0, section), 0);
    EXPECT_EQ(d.orientationCounter, 2);
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=elset_collector1_orientation7\n         2,\n"
              "*GASKET SECTION, ELSET=elset_collector1_orientation7, MATERIAL=STEEL, "
              "ORIENTATION=Orientation1\n"
              " 2.\n"
              "*ORIENTATION, NAME=Orientation1\n"
              " 1., 0., 0., 0., 1., "
              "0.\n"
              "         1, 0.\n"
              "*ELSET, ELSET=elset_collector1_orientation8\n         1,         3,\n"
              "*GASKET SECTION, ELSET=elset_collector1_orientation8, MATERIAL=STEEL, "
              "ORIENTATION=Orientation2\n"
              " 2.\n"
              "*ORIENTATION, NAME=Orientation2, SYSTEM=CYLINDRICAL\n"
              " 1., 2., 3., 1., 2., "
              "4.\n"
              "         1, 0.\n");
    EXPECT_TRUE(Logged("       Writing GASKET SECTION card with mov from mesh-associated-data..."));
    EXPECT_EQ(PrintedSummaryCount(d.keywordSummary(), "Orientation"), 2);
}

}  // namespace
