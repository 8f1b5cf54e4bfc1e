/*
 * Checks how gasket collectors become section, behaviour and orientation cards in the deck. The
 * fixture builds a host with a behaviour material or a plain one, lets a callback adjust it, loads
 * the model and calls writeGasketSection once for each collector, keeping all the codes; the
 * closed file is then compared as text. Tables have to exist before the curves that name them, and
 * materials before the properties. The last test skips the host property and fills in a record by
 * hand to check that a clone writes the same content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "export/properties/abqGasketPhysProp.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/properties/MaterialManager.h"

namespace {

using PelmorOrvia::wabDeck;

// Gasket collectors of GK3D8 elements over a behaviour material Seal (9) or the written
// material Steel (5, written as STEEL, the only written material).
class GasketSectionsTest : public DeckHostTest {
  protected:
    // Spare comes ahead of Steel so that Steel's place among the host materials differs from its
    // place in the written lists. The nodes lie on one line, which does no harm because no
    // coordinates reach the compared decks.
    GasketSectionsTest() {
        HostWithSolution();
        builder.Csys(7, "CS1", 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        builder.Material("Spare", "IsotropicMaterial", 2);
        builder.Material("Steel", "IsotropicMaterial", 5);
        for (int id = 1; id <= 8; ++id) {
            builder.Node(id, id, 0.0, 0.0);
        }
    }

    // The behaviour material Seal with a loading curve and what `more` sets.
    void Seal(const std::function<void()>& more = nullptr) {
        // The table is flat, with closure then pressure in each row: (0, 0) and (0.1, 50). The
        // deck turns each pair round and writes pressure first, as in " 50., 0.1".
        builder.FieldTable("SealLoading", {{"closure", ""}}, {{"pressure", ""}},
                           {0.0, 0.0, 0.1, 50.0});
        // LoadingType 1 shows up as VARIABLE=STRESS and 0 as VARIABLE=FORCE. YieldCriteria 0 adds
        // no yield parameter to the loading line.
        builder.Material("Seal", "GasketMaterial", 9).Set("LoadingType", 1).Set("YieldCriteria", 0);
        Curve("LoadingCurve", "SealLoading");
        // Runs last, while Seal is still the builder's current entity, so the callback's Set calls
        // land on Seal and replace the defaults above.
        if (more) {
            more();
        }
    }
    // A tabled property of the current material on the field table.
    void Curve(const std::string& name, const std::string& table) {
        // The property is declared with its kind first, then linked to the table and marked as
        // set. The table is looked up by name here, so it must have been built earlier.
        builder.Property(name, {Memhost::ValueKind::ScalarField});
        builder.Value(name).field = builder.Find(EntityKind::FieldTable, table);
        builder.Value(name).isNull = false;
    }
    // A gasket property: by behaviour Seal, or (byMaterial) by material Steel.
    void Property(const std::string& name, int id, bool byMaterial,
                  const std::function<void()>& more = nullptr) {
        builder.Physical(name, "GasketSection", id)
            .Set("MaterialType", byMaterial ? 1 : 0)
            .Set("InitialGasketThickness", 2.0)
            .Set("InitialGap", 0.1)
            .Set("InitialVoid", 0.2)
            .Set("CrossSectionalArea", 3.0)
            .Set("ThicknessDirectionOption", 1)
            .Set("material orientation toggle", false)
            .Property("StabilizationStiffness", {Memhost::ValueKind::Double});
        // Sets just the reference that belongs to the chosen MaterialType. The named material must
        // already be in the host, so tests by behaviour call Seal before Property.
        if (byMaterial) {
            builder.SetRef("GasketMaterial", EntityKind::Material, "Steel");
        } else {
            builder.SetRef("GasketBehavior", EntityKind::Material, "Seal");
        }
        // As in Seal, the callback comes last so that it can override the values above while the
        // gasket property is still current.
        if (more) {
            more();
        }
    }
    // Builds one element per collector. The caller passes a different id each time.
    void Collector(const std::string& name, const std::string& property, int id) {
        builder.MeshCollector(name + " mesh", "Collector")
            .SetRef("GasketSection", EntityKind::Physical, property)
            .ElementCollector(name, "GK3D8");
        db->Entity(builder.Current()).texts["orientationName"] = name;
        builder.Element(id, {1, 2, 3, 4, 5, 6, 7, 8});
    }

    // writeGasketSection for each collector on a set named after it; the codes in order.
    std::vector<int> Write() {
        // Loads anew on each call, so a test may rebuild the host between rounds.
        LoadModel();
        deck = std::make_unique<wabDeck>(model.get(), DeckPath("gaskets.inp").c_str(), 0, 0,
                                         kAllSections);
        // Three parallel lists with Steel at position 0, although its host id is 5. Seal and Spare
        // are left out of them, which makes a property by material Spare fail.
        deck->writtenMaterialIds = {5};
        deck->writtenMaterialNames = {"STEEL"};
        deck->writtenMaterialTypes = {"IsotropicMaterial"};
        PelmorOrvia::ElemManager& elements = model->GetElemManager();
        std::vector<int> codes;
        // Goes on after a failure and keeps each code, so a test can see that one bad collector
        // does not stop the next. Sets are named by position: G1, G2 and so on.
        for (int i = 0; i < elements.NumCollectors(); ++i) {
            const PelmorOrvia::ElementIteratorColl cursor(&elements, i, 0);
            codes.push_back(deck->writeGasketSection(cursor, "G" + std::to_string(i + 1)));
        }
        deck->close();
        return codes;
    }
    std::string Written() const { return Deck("gaskets.inp"); }

    std::unique_ptr<wabDeck> deck;
};

// The block that Seal's defaults produce. Tests also search for it to find where the section cards
// end.
const char kSealBlock[] =
    "*GASKET BEHAVIOR, NAME=Seal\n"
    "*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, TYPE=ELASTIC-PLASTIC, VARIABLE=STRESS\n"
    " 0., 0.\n"
    " 50., 0.1\n";

TEST_F(GasketSectionsTest, TwoCollectorsShareOneBehaviourBlock) {
    Seal();
    Property("Flange", 1, false);
    Collector("A", "Flange", 1);
    Collector("B", "Flange", 2);
    EXPECT_EQ(Write(), (std::vector<int>{0, 0}));
    const std::string line = " 2., 0.1, 0.2, 3.\n";
    // The behaviour block follows the first section that uses it. The second section refers to it
    // by name alone, so the block appears once.
    EXPECT_EQ(Written(), "*GASKET SECTION, ELSET=G1, BEHAVIOR=Seal\n" + line + kSealBlock +
                             "*GASKET SECTION, ELSET=G2, BEHAVIOR=Seal\n" + line);
    EXPECT_TRUE(Logged("       Writing GASKET SECTION card..."));
}

// Material 5 sits third among the host materials: found by its id, not by its written position.
TEST_F(GasketSectionsTest, AMaterialSectionLeavesGapAndVoidBlank) {
    // The property does hold a gap of 0.1 and a void of 0.2, yet a section by material leaves both
    // fields blank but in place. ThicknessDirectionOption 0 appends the direction after the area,
    // which gives 2., blank, blank, 3. and then 0., 0., 1.
    Property("Flange", 1, true, [this] {
        builder.Set("ThicknessDirectionOption", 0)
            .SetVector("ThicknessDirection", {0, 0, 1})
            .Set("StabilizationStiffness", 4.0);
    });
    Collector("A", "Flange", 1);
    EXPECT_EQ(Write(), (std::vector<int>{0}));
    EXPECT_EQ(Written(),
              "*GASKET SECTION, ELSET=G1, MATERIAL=STEEL,STABILIZATION STIFFNESS= 4.\n"
              " 2., , , 3., 0., 0., 1.\n");
}

TEST_F(GasketSectionsTest, MissingPropertyOrMaterial) {
    // Spare (2) was not written; the collector without property; the behaviour left out.
    Property("ByUnwritten", 1, true,
             [this] { builder.SetRef("GasketMaterial", EntityKind::Material, "Spare"); });
    Collector("A", "ByUnwritten", 1);
    builder.MeshCollector("None mesh", "Collector").ElementCollector("None", "GK3D8");
    db->Entity(builder.Current()).texts["orientationName"] = "None";
    builder.Element(2, {1, 2, 3, 4, 5, 6, 7, 8});
    // Both failures answer 5 and nothing reaches the deck; the log messages tell them apart.
    EXPECT_EQ(Write(), (std::vector<int>{5, 5}));
    EXPECT_EQ(Written(), "");
    EXPECT_TRUE(Logged("              Can not find Gasket Behavior definition...")) << logged.str();
    EXPECT_TRUE(Logged("       Missing Gasket Property assignment. ")) << logged.str();
}

TEST_F(GasketSectionsTest, BehaviourParameters) {
    struct Case {
        const char* label;
        std::function<void(Memhost::HostBuilder&)> more;
        const char* loadingLine;  // the LOADING keyword line
        const char* rest;         // what follows the loading pairs
        bool expansion;
    };
    const Case cases[] = {
        // The expansion is written beside a yield criterion: the host holds both.
        {"slope drop with its expansion",
         [](Memhost::HostBuilder& b) {
             // YieldCriteria 1 selects SLOPE DROP, which ends the loading line.
             b.Set("YieldCriteria", 1).Set("SlopeDrop", 0.5).Set("ThermalExpansion", 1e-5);
         },
         ", TYPE=ELASTIC-PLASTIC, VARIABLE=STRESS, SLOPE DROP =  0.5\n", "", true},
        {"yield onset and tensile factor",
         [](Memhost::HostBuilder& b) {
             // YieldCriteria 2 selects YIELD ONSET. The tensile factor goes in front of TYPE,
             // while the yield parameter stays at the end.
             b.Set("YieldCriteria", 2).Set("YieldOnset", 0.2).Set("TensileStiffnessFactor", 0.1);
         },
         ", TENSILE STIFFNESS FACTOR= 0.1, TYPE=ELASTIC-PLASTIC, VARIABLE=STRESS, "
         "YIELD ONSET =  0.2\n",
         "", false},
        {"expansion; a zero tensile factor is left out",
         [](Memhost::HostBuilder& b) {
             // LoadingType 0 replaces the 1 that Seal has set, so the variable changes from STRESS
             // to FORCE.
             b.Set("ThermalExpansion", 1e-5)
                 .Set("TensileStiffnessFactor", 0.0)
                 .Set("LoadingType", 0);
         },
         ", TYPE=ELASTIC-PLASTIC, VARIABLE=FORCE\n", "", true},
        {"shear alone; membrane needs both values",
         [](Memhost::HostBuilder& b) {
             // A Poisson's ratio of 0 counts as no value here, so the membrane card is dropped
             // even though the Young's modulus is set; the shear card does not depend on either.
             b.Set("YoungsModulus", 100.0)
                 .Set("PoissonsRatio", 0.0)
                 .Set("TransShearStiffnesss", 7.0);
         },
         ", TYPE=ELASTIC-PLASTIC, VARIABLE=STRESS\n",
         "*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR, VARIABLE=STRESS\n 7.\n", false},
        {"membrane",
         [](Memhost::HostBuilder& b) { b.Set("YoungsModulus", 100.0).Set("PoissonsRatio", 0.3); },
         ", TYPE=ELASTIC-PLASTIC, VARIABLE=STRESS\n",
         "*GASKET ELASTICITY, COMPONENT=MEMBRANE\n 100., 0.3\n", false},
    };
    for (const Case& c : cases) {
        // A new host for each case, because Seal and Property add the same names and ids again.
        NewHost();
        HostWithSolution();
        builder.Node(1, 0, 0, 0);
        // The case callbacks capture nothing, so the fixture's builder is handed to them as an
        // argument.
        Seal([&] { c.more(builder); });
        Property("Flange", 1, false);
        Collector("A", "Flange", 1);
        EXPECT_EQ(Write(), (std::vector<int>{0})) << c.label;
        // The expansion stands between the behaviour's name and its loading curve, and the
        // elasticity cards come after the loading pairs.
        const std::string expected = std::string(
                                         "*GASKET SECTION, ELSET=G1, BEHAVIOR=Seal\n"
                                         " 2., 0.1, 0.2, 3.\n"
                                         "*GASKET BEHAVIOR, NAME=Seal\n") +
                                     (c.expansion ? "*EXPANSION\n 1E-05\n" : "") +
                                     "*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING" +
                                     c.loadingLine + " 0., 0.\n 50., 0.1\n" + c.rest;
        EXPECT_EQ(Written(), expected) << c.label;
    }
}

// An empty table in third place ends the list, so the fourth curve is lost; a constant or an
// absent third curve is merely passed over and the fourth is written. The third number on each
// line is the closure of the curve's first row: U1 gives 10., 0.05, 0.05 and 50., 0.1, 0.05.
TEST_F(GasketSectionsTest, AnEmptyUnloadingTableEndsTheCurves) {
    struct Case {
        const char* label;
        int third;  // 0 empty table, 1 constant, 2 absent
        int curves;
    };
    for (const Case& c :
         {Case{"empty table", 0, 2}, Case{"constant", 1, 3}, Case{"absent", 2, 3}}) {
        NewHost();
        HostWithSolution();
        builder.Node(1, 0, 0, 0);
        builder.FieldTable("U1", {{"c", ""}}, {{"p", ""}}, {0.05, 10.0, 0.1, 50.0});
        builder.FieldTable("U2", {{"c", ""}}, {{"p", ""}}, {0.2, 60.0});
        builder.FieldTable("U3", {{"c", ""}}, {{"p", ""}}, {});
        builder.FieldTable("U4", {{"c", ""}}, {{"p", ""}}, {0.4, 80.0});
        Seal([&] {
            Curve("UnloadingCurve1", "U1");
            Curve("UnloadingCurve2", "U2");
            // The value 2 adds nothing, so the property UnloadingCurve3 does not exist on the
            // material at all.
            if (c.third == 0) {
                Curve("UnloadingCurve3", "U3");
            } else if (c.third == 1) {
                builder.Set("UnloadingCurve3", 1.0);
            }
            Curve("UnloadingCurve4", "U4");
        });
        Property("Flange", 1, false);
        Collector("A", "Flange", 1);
        EXPECT_EQ(Write(), (std::vector<int>{0})) << c.label;
        std::string expected =
            "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING, TYPE=ELASTIC-PLASTIC, "
            "VARIABLE=STRESS\n"
            " 10., 0.05, 0.05\n"
            " 50., 0.1, 0.05\n"
            " 60., 0.2, 0.2\n";
        if (c.curves == 3) {
            expected += " 80., 0.4, 0.4\n";
        }
        const std::string text = Written();
        const std::size_t at = text.find("*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING");
        // Stops here if no unloading card was written, since substr would throw on that position.
        // The comparison then runs to the end of the deck, so nothing may follow the unloading
        // curves.
        ASSERT_NE(at, std::string::npos) << c.label << "\n" << text;
        EXPECT_EQ(text.substr(at), expected) << c.label;
    }
}

TEST_F(GasketSectionsTest, TheOrientationToggleAddsTheSystem) {
    Seal();
    Property("Flange", 1, false, [this] {
        builder.Set("material orientation toggle", true)
            .SetRef("SectionOrientation", EntityKind::Csys, "CS1");
    });
    Collector("A", "Flange", 1);
    EXPECT_EQ(Write(), (std::vector<int>{0}));
    const std::string text = Written();
    // Compares what precedes the behaviour block, which shows that the orientation card comes
    // between the section and its behaviour. The six numbers are the x axis (1,0,0) and the y axis
    // (0,1,0) given to CS1 in the constructor.
    EXPECT_EQ(text.substr(0, text.find(kSealBlock)),
              "*GASKET SECTION, ELSET=G1, BEHAVIOR=Seal, ORIENTATION=CS1\n"
              " 2., 0.1, 0.2, 3.\n"
              "*ORIENTATION, NAME=CS1\n"
              " 1., 0., 0., 0., 1., "
              "0.\n"
              "         1, 0.\n");
}

// Written through the base by clone: the DAMAGE type starts each unloading curve at its last
// closure; a cylindrical system.
TEST_F(GasketSectionsTest, ACopyWritesTheSameSection) {
    LoadModel();
    PelmorOrvia::abqGasketPhysProp record(1, model->GetMaterialManager().Find(5), 0);
    record.setElsetName("S");
    record.behaviorName = "B";
    record.writeBehavior = true;
    // Type 2 is written as TYPE=DAMAGE. The variable is not set here, so the record's default
    // gives VARIABLE=FORCE.
    record.thicknessBehaviorType = 2;
    record.loadingCurve = {0.1, 5.0};
    // Closure and pressure pairs again, this time with falling closure: (0.3, 9) and (0.2, 4). The
    // last closure, 0.2, becomes the third number on both lines, whereas the elastic-plastic
    // curves above take their first.
    record.unloadingCurves = {{0.3, 9.0, 0.2, 4.0}};
    record.setOrientationName("O");
    record.orientationSystem = 2;
    record.orientationPointA = {0, 0, 0};
    record.orientationPointB = {0, 0, 1};
    std::unique_ptr<PelmorOrvia::abqElemPhysProp> copy(record.clone());
    // The copy answers with an empty name and yet writes ORIENTATION=O below, so this getter does
    // not tell which orientation the deck will carry.
    EXPECT_EQ(copy->getOrientationName(), "");
    {
        // There is no explicit close here: the inner scope ends the deck's life, and the file is
        // read back after that.
        wabDeck out(model.get(), DeckPath("copy.inp").c_str(), 0, 0, kAllSections);
        copy->wabFormat(out);
    }
    EXPECT_EQ(Deck("copy.inp"),
              "*GASKET SECTION, ELSET=S, BEHAVIOR=B, ORIENTATION=O\n"
              "*ORIENTATION, NAME=O, SYSTEM=CYLINDRICAL\n"
              " 0., 0., 0., 0., 0., "
              "1.\n"
              "         1, 0.\n"
              "*GASKET BEHAVIOR, NAME=B\n"
              "*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, TYPE=DAMAGE, VARIABLE=FORCE\n"
              " 5., 0.1\n"
              "*GASKET THICKNESS BEHAVIOR, DIRECTION=UNLOADING, TYPE=DAMAGE, VARIABLE=FORCE\n"
              " 9., 0.3, 0.2\n"
              " 4., 0.2, 0.2\n");
}

}  // namespace
