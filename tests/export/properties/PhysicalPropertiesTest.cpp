/*
 * Runs wabDeck's physical-property driver over small models and compares the resulting sets,
 * section cards, result codes and log lines. Collectors that share a property are gathered into
 * one element set named after it, and the sections follow once the sets are written. The fixture
 * sets the deck fields that the driver relies on, namely the analysis type, the written materials
 * and the highest element id, before calling it. Entities must be built before Write, which loads
 * the model if none is loaded yet. One test goes through the complete deck export instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "pelmor_api/mesh/ElemManager.h"

namespace {

using PelmorOrvia::wabDeck;

// The physical-property driver over small stand-in models. Material Steel (1) counts as written
// under the name STEEL; Spare (2) was not written.
class PhysicalPropertiesTest : public DeckHostTest {
  protected:
    PhysicalPropertiesTest() {
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1).Material("Spare", "IsotropicMaterial", 2);
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, id, 0.0, 0.0);
        }
    }

    void ShellProperty(const std::string& name, int id, double thickness,
                       const char* material = "Steel") {
        builder.Physical(name, "Shell Property", id)
            .SetRef("material", EntityKind::Material, material);
        // A thickness of 0 leaves the value out altogether, which is how ResultCodesOfTheSections
        // gets its property without a thickness.
        if (thickness > 0.0) {
            builder.Set("element thickness", thickness);
        }
    }
    // A collector of `count` elements from firstId on, its mesh collector naming the property
    // under the attribute ("" for none).
    void Collector(const std::string& name, const std::string& type, const std::string& attribute,
                   const std::string& property, int firstId, int count,
                   const std::string& meshType = "Collector",
                   const std::function<void()>& meshAttributes = nullptr) {
        builder.MeshCollector(name + " mesh", meshType);
        // The reference belongs to the mesh collector, so it and the callback's values have to be
        // set before ElementCollector makes a new entity current.
        if (!property.empty()) {
            builder.SetRef(attribute, EntityKind::Physical, property);
        }
        if (meshAttributes) {
            meshAttributes();
        }
        builder.ElementCollector(name, type);
        db->Entity(builder.Current()).texts["orientationName"] = name;
        // A mass sits on one node. All other types get the same four nodes, even C3D8, which is
        // enough here because the decks written by the driver refer to these elements by set or
        // id.
        const std::vector<int> nodes =
            type == "MASS" ? std::vector<int>{3} : std::vector<int>{1, 2, 3, 4};
        for (int id = firstId; id < firstId + count; ++id) {
            builder.Element(id, nodes);
        }
    }

    // The driver's answer; the deck is kept for its fields.
    int Write(int continueOnError = 0) {
        // Loads once, after the test has built its entities.
        if (!model) {
            LoadModel();
        }
        deck = std::make_unique<wabDeck>(model.get(), DeckPath("sections.inp").c_str(),
                                         continueOnError, 0, kAllSections);
        deck->analysisType = deck->analysisTypeOf();
        // Three parallel lists, with Steel at position 0. Spare is left out, so a property that
        // uses it ends in kMissingMaterial.
        deck->writtenMaterialIds = {1};
        deck->writtenMaterialNames = {"STEEL"};
        deck->writtenMaterialTypes = {"IsotropicMaterial"};
        // New rotary elements are numbered upward from this value, so it must hold the model's
        // largest id before the driver runs or their ids could collide with existing ones.
        deck->highestElementId = model->GetElemManager().MaxElementId();
        const int code = deck->writePhysicalProperties();
        deck->close();
        return code;
    }
    std::string Written() const { return Deck("sections.inp"); }

    std::unique_ptr<wabDeck> deck;
};

// The set takes the property's name and lists collectors, not elements, so one section card covers
// both plates.
TEST_F(PhysicalPropertiesTest, CollectorsSharingAPropertyGetOneSetAndOneSection) {
    ShellProperty("Skin", 1, 2.0);
    Collector("Plate A", "S4R", "Shell Property", "Skin", 1, 2);
    Collector("Plate B", "S4R", "Shell Property", "Skin", 3, 1);
    EXPECT_EQ(Write(), 0);
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=Skin\n"
              " Plate A,\n"
              " Plate B,\n"
              "*SHELL SECTION, ELSET=Skin, MATERIAL=STEEL\n"
              " 2., \n");
    EXPECT_TRUE(Logged("       Writing SHELL SECTION card..."));
}

TEST_F(PhysicalPropertiesTest, ACollectorNamedLikeItsPropertyGetsNoExtraSet) {
    ShellProperty("Skin", 1, 2.0);
    // Here the collector's own name already serves as the set for the section, so a set of that
    // name listing itself is not written. The solid property still needs one, because Bricks and
    // Block differ.
    Collector("Skin", "S4R", "Shell Property", "Skin", 1, 1);
    builder.Physical("Block", "Solid Property", 2)
        .SetRef("material", EntityKind::Material, "Steel");
    Collector("Bricks", "C3D8", "Solid Property", "Block", 5, 1);
    EXPECT_EQ(Write(), 0);
    // Every set comes before the first section.
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=Block\n"
              " Bricks,\n"
              "*SHELL SECTION, ELSET=Skin, MATERIAL=STEEL\n"
              " 2., \n"
              "*SOLID SECTION, ELSET=Block, MATERIAL=STEEL\n");
}

// Properties whose names are written alike are sets and sections of their own: none is left out.
TEST_F(PhysicalPropertiesTest, PropertiesOfOneDeckNameAreNamedApart) {
    // Both the dot and the colon become an underscore, so each name turns into Skin_1 and the
    // second gets a further _1. The thicknesses 1 and 3 show that each section kept its own
    // property.
    ShellProperty("Skin.1", 1, 1.0);
    ShellProperty("Skin:1", 2, 3.0);
    Collector("A", "S4R", "Shell Property", "Skin.1", 1, 1);
    Collector("B", "S4R", "Shell Property", "Skin:1", 2, 1);
    EXPECT_EQ(Write(), 0);
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=Skin_1\n A,\n*ELSET, ELSET=Skin_1_1\n B,\n"
              "*SHELL SECTION, ELSET=Skin_1, MATERIAL=STEEL\n 1., \n"
              "*SHELL SECTION, ELSET=Skin_1_1, MATERIAL=STEEL\n 3., \n");
    // A property dropped because of the name clash would be listed here.
    EXPECT_TRUE(deck->skippedItems().empty());
}

// The two collectors hold 3 + 4 = 7 elements. Without the flag the deck gets 2 x 7 = 14; with it
// the property's mass is written unchanged.
TEST_F(PhysicalPropertiesTest, MassIsTimesTheElementCountUnlessDistributed) {
    for (const bool distributed : {false, true}) {
        SCOPED_TRACE(distributed);
        NewHost();
        HostWithSolution();
        builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0).Node(3, 2, 0, 0);
        builder.Physical("Point", "Mass Property", 1).Set("mass", 2.0);
        // Without distribution the flag is left out of the property, not set to 0, so the
        // multiplied mass is also the default.
        if (distributed) {
            builder.Set("distribute mass", 1);
        }
        Collector("M1", "MASS", "Mass Property", "Point", 1, 3);
        Collector("M2", "MASS", "Mass Property", "Point", 4, 4);
        EXPECT_EQ(Write(), 0);
        EXPECT_EQ(Written(), std::string("*ELSET, ELSET=Point\n M1,\n M2,\n*MASS, ELSET=Point\n") +
                                 (distributed ? "  2.,\n" : "  14.,\n"));
    }
}

TEST_F(PhysicalPropertiesTest, AnInertiaPropertyAddsRotaryElementsAboveTheLargestId) {
    builder.Physical("Point", "Mass Property", 1).Set("mass", 1.0);
    builder.Physical("Spin", "Inertia Property", 2)
        .Set("mass moment of inertia, Ixx", 4.0)
        .Set("mass product of inertia, Izy", 0.5);
    // One mesh collector carries both references. The element collector is named Point like the
    // mass property, so no *ELSET line is expected.
    builder.MeshCollector("M mesh", "Collector")
        .SetRef("Mass Property", EntityKind::Physical, "Point")
        .SetRef("Inertia Property", EntityKind::Physical, "Spin")
        .ElementCollector("Point", "MASS");
    db->Entity(builder.Current()).texts["orientationName"] = "Point";
    // The ids leave a gap on purpose: numbering goes on from the largest, 1000, and not from the
    // count. The new elements 1001 and 1002 take over nodes 5 and 6 of the two masses.
    builder.Element(7, {5}).Element(1000, {6});
    EXPECT_EQ(Write(), 0);
    // The mass is 1 for each of two elements, hence 2. The inertia line keeps unset values as
    // blank fields, so Izy stays in sixth place.
    EXPECT_EQ(Written(),
              "*MASS, ELSET=Point\n"
              "  2.,\n"
              "*ELEMENT, TYPE=ROTARYI, ELSET=Point_INERTIA\n"
              "      1001,          5\n"
              "      1002,          6\n"
              "*ROTARY INERTIA, ELSET=Point_INERTIA\n"
              "  4., , , , , 0.5\n");
    // The field moves on with the new elements, so ids handed out later start above 1002.
    EXPECT_EQ(deck->highestElementId, 1002);
}

// Second is the first collector without a property, and gathering stops there: Third names Skin
// but does not enter the set. The search for missing properties goes on, so Fourth and Fifth are
// reported too, and the section for what was gathered so far is still written.
TEST_F(PhysicalPropertiesTest, AMissingPropertyStopsRegistrationButNotTheMessages) {
    ShellProperty("Skin", 1, 2.0);
    Collector("First", "S4R", "Shell Property", "Skin", 1, 1);
    Collector("Second", "S4R", "Shell Property", "", 2, 1);
    Collector("Third", "S4R", "Shell Property", "Skin", 3, 1);
    Collector("Fourth", "C3D8", "Solid Property", "", 4, 1);
    Collector("Fifth", "MASS", "Mass Property", "", 5, 1);
    EXPECT_EQ(Write(), PelmorOrvia::kMissingPropertyAssignment);
    EXPECT_EQ(Written(),
              "*ELSET, ELSET=Skin\n First,\n"
              "*SHELL SECTION, ELSET=Skin, MATERIAL=STEEL\n 2., \n");
    EXPECT_TRUE(Logged("       Missing Shell Property assignment. "));
    EXPECT_TRUE(Logged("       Missing Solid Property assignment. "));
    EXPECT_TRUE(Logged("       Missing Mass Property assignment. "));
    // Each collector without its property is named, at the level the user sees.
    for (const char* owner : {"\"Second\" (S4R)", "\"Fourth\" (C3D8)", "\"Fifth\" (MASS)"}) {
        EXPECT_TRUE(
            Logged(std::string("No property gives a section to element collector ") + owner + "."))
            << owner << "\n"
            << logged.str();
    }
}

// The set is in the deck in both cases because sets precede sections. A material that was not
// written suppresses the section card, while a missing thickness leaves a card with 0. and still
// answers with an error code.
TEST_F(PhysicalPropertiesTest, ResultCodesOfTheSections) {
    struct Case {
        const char* label;
        const char* material;
        double thickness;
        int continueOnError;
        int code;
        std::string deck;
        const char* log;
    };
    const Case cases[] = {
        {"material not written", "Spare", 2.0, 0, PelmorOrvia::kMissingMaterial,
         "*ELSET, ELSET=Skin\n A,\n", nullptr},
        {"no thickness: written with 0", "Steel", 0.0, 0, PelmorOrvia::kMissingPropertyAssignment,
         "*ELSET, ELSET=Skin\n A,\n*SHELL SECTION, ELSET=Skin, MATERIAL=STEEL\n 0., \n",
         "       Missing Shell thickness. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NewHost();
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1).Material("Spare", "IsotropicMaterial", 2);
        ShellProperty("Skin", 1, c.thickness, c.material);
        Collector("A", "S4R", "Shell Property", "Skin", 1, 1);
        EXPECT_EQ(Write(c.continueOnError), c.code);
        EXPECT_EQ(Written(), c.deck);
        // A null entry means that the case makes no claim about the log.
        if (c.log != nullptr) {
            EXPECT_TRUE(Logged(c.log)) << logged.str();
        }
    }
}

TEST_F(PhysicalPropertiesTest, WithoutCollectorsTheDriverAnswersMissingElements) {
    // No collector has been added, so the answer is an error code and not a success with an empty
    // deck.
    EXPECT_EQ(Write(), PelmorOrvia::kMissingElements);
    EXPECT_EQ(Written(), "");
}

// A shell collector that uses its midsurface thickness, with the nodal-thickness lists never
// filled (nodes not exported): it is read as having no nodal thickness.
TEST_F(PhysicalPropertiesTest, MidsurfaceShellsWithoutNodalThicknessListsUseThePropertys) {
    ShellProperty("Skin", 1, 2.5);
    Collector("Plate", "S4R", "Shell Property", "Skin", 1, 2, "Collector",
              [&] { builder.Set("ignore midsurface thickness", false); });
    // The card carries the property's 2.5, and the log line shows that the midsurface branch was
    // the one taken.
    EXPECT_EQ(Write(), 0);
    EXPECT_EQ(Written(), "*SHELL SECTION, ELSET=Plate, MATERIAL=STEEL\n 2.5, \n");
    EXPECT_TRUE(Logged("       Writing SHELL SECTION card which uses midsurface thickness..."));
}

TEST_F(PhysicalPropertiesTest, ExportWithNodesOffAndShellsDoesNotCrash) {
    ShellProperty("Skin", 1, 2.5);
    Collector("Plate", "S4R", "Shell Property", "Skin", 1, 2, "Collector",
              [&] { builder.Set("ignore midsurface thickness", false); });
    builder.Material("Steel", "IsotropicMaterial", 1);
    LoadModel();
    constexpr char kNoNodes[7] = {0, 1, 1, 0, 0, 1, 1};
    // Goes through the complete export, so the deck writes the materials itself and the section
    // names Steel; the STEEL seen elsewhere comes from the lists that Write fills in.
    WriteDeck("nodes_off.inp", 0, 0, kNoNodes);
    EXPECT_NE(Deck("nodes_off.inp").find("*SHELL SECTION, ELSET=Plate, MATERIAL=Steel\n"),
              std::string::npos)
        << Deck("nodes_off.inp");
}

// Menu 2 keeps the collector in its property's set. With menu 0 the elements are grouped by
// orientation instead, so the set lists element ids and is named after the collector's position,
// and the property's own set is not written.
TEST_F(PhysicalPropertiesTest, ShellMethodMenu2GroupsAndOtherValuesGoToMeshOrientations) {
    for (const int menu : {2, 0}) {
        SCOPED_TRACE(menu);
        NewHost();
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1);
        ShellProperty("Skin", 1, 2.0);
        Collector("A", "S4R", "Shell Property", "Skin", 1, 1, "Collector",
                  [&] { builder.Set("shell mov method menu", menu); });
        EXPECT_EQ(Write(), 0);
        // Menu 0: the element has no orientation system, so its group's section has none.
        EXPECT_EQ(Written(), menu == 2 ? "*ELSET, ELSET=Skin\n A,\n*SHELL SECTION, ELSET=Skin, "
                                         "MATERIAL=STEEL\n 2., \n"
                                       : "*ELSET, ELSET=elset_collector1_orientation-1\n"
                                         "         1,\n*SHELL SECTION, "
                                         "ELSET=elset_collector1_orientation-1, MATERIAL=STEEL\n"
                                         " 2., \n");
    }
}

// A shell collector over a zoned laminate: one set and one composite section per zone; an
// element in no zone has no layup, and the collector gets nothing.
TEST_F(PhysicalPropertiesTest, LaminateZonesSplitTheirCollectorByZone) {
    for (const bool unzoned : {false, true}) {
        SCOPED_TRACE(unzoned);
        NewHost();
        HostWithSolution();
        builder.Material("Steel", "IsotropicMaterial", 1);
        // Zone 1 lists element 1 and zone 2 lists element 2. The sets are named after ids that
        // count up from the property's 20, so the zones appear as ppt20 and ppt21, with
        // thicknesses 0.5 and 0.25 to tell them apart.
        builder.Physical("Skin", "Laminate Property", 20)
            .Zone({1})
            .SetRef("material1", EntityKind::Material, "Steel")
            .Set("THETA1", 0.0)
            .Set("T1", 0.5)
            .Zone({2})
            .SetRef("material1", EntityKind::Material, "Steel")
            .Set("THETA1", 0.0)
            .Set("T1", 0.25);
        // The laminate is named under the shell attribute. With three elements, element 3 lies in
        // neither zone.
        Collector("Plate", "S4R", "Shell Property", "Skin", 1, unzoned ? 3 : 2);
        if (unzoned) {
            // One element without a zone fails the collector as a whole, and the message counts
            // all 3 elements. The set Skin remains in the deck because it is written before the
            // sections are worked out.
            EXPECT_EQ(Write(), PelmorOrvia::kMissingPropertyAssignment);
            EXPECT_EQ(Written(), "*ELSET, ELSET=Skin\n Plate,\n");
            EXPECT_TRUE(
                Logged("        3 element(s) with inherited laminate property have "
                       "undefined layup"))
                << logged.str();
            EXPECT_TRUE(Logged("       Missing Laminate Property assignment. "));
            continue;
        }
        EXPECT_EQ(Write(), 0);
        EXPECT_EQ(Written(),
                  "*ELSET, ELSET=Skin\n Plate,\n"
                  "*ELSET, ELSET=elset_collector1_ppt20\n         1,\n"
                  "*SHELL SECTION, COMPOSITE, ELSET=elset_collector1_ppt20\n"
                  " 0.5,         3,STEEL\n"
                  "*ELSET, ELSET=elset_collector1_ppt21\n         2,\n"
                  "*SHELL SECTION, COMPOSITE, ELSET=elset_collector1_ppt21\n"
                  " 0.25,         3,STEEL\n");
    }
}

}  // namespace
