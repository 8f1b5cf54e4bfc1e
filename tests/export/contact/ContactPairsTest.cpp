#include <gtest/gtest.h>

#include <string>

#include "ContactHostTest.h"
#include "ThrownText.h"

namespace {

using PelmorOrvia::Attributes;

// The contact blocks are checked by their text, not by a CalculiX run: ccx 2.20 does not know
// EXTENSION ZONE, HCRIT, SMOOTH, TIED, NO SEPARATION, the *FRICTION parameters, the BOLT and
// TABULAR clearances or the PRESSURE gap conductance. (The round-trip tests run a pair in ccx.)
class ContactPairsTest : public ContactHostTest {
  protected:
    // Conductance by clearance and by pressure.
    void ConductanceTables() {
        builder.FieldTable("ByClearance", {{"clearance", ""}}, {{"conductance", ""}},
                           {0.0, 1000.0, 0.01, 0.0});
        builder.FieldTable("ByPressure", {{"pressure", ""}}, {{"conductance", ""}}, {0.0, 500.0});
    }
    void Thermal(const std::string& name, int behavior, const char* kind = kThermalContact) {
        Contact(name, kind, 0);
        builder.Set("contact surface behavior", behavior)
            .SetField("clearanceDependencyField", "ByClearance")
            .SetField("pressureDependencyField", "ByPressure");
    }
};

// Objects over three steps: each written once, at its first step, in order of first appearance;
// the Auto kinds like the manual ones; other objects nothing; a missing parameter object leaves
// the record's defaults.
TEST_F(ContactPairsTest, EachObjectOnceInFirstAppearanceOrder) {
    HostWithRegions();
    ConductanceTables();
    Contact("late", kSurfaceContact, 1, 2);
    AlsoIn(0);
    Contact("everywhere", kSurfaceContact, 0, 1);
    AlsoIn(1);
    AlsoIn(2);
    Contact("interference", "Manual Abaqus Contact Interference", 0);
    Contact("auto", "Auto Surface to Surface Contact", 2, 99);
    Thermal("heat", 0, "Auto Surface to Surface Thermal Contact");
    Contact("gap", "Auto AbaqusClearanceContact", 1, 99);
    builder.Set("value", 0.5);
    LoadModel();
    Attributes tied;
    tied.SetInteger("tied option", 1);
    Params(1, tied);
    Params(2, Attributes());
    EXPECT_EQ(Pairs(), Golden("contact/pairs_in_steps.inp"));
}

// The gap conductance blocks of a thermal pair by "contact surface behavior".
TEST_F(ContactPairsTest, ThermalPairs) {
    struct Case {
        int behavior;
        std::string blocks;
    };
    const std::string byClearance = "*GAP CONDUCTANCE\n 1000., 0.\n 0., 0.01\n";
    const std::string byPressure = "*GAP CONDUCTANCE, PRESSURE\n 500., 0.\n";
    const Case cases[] = {
        {0, byClearance}, {1, byPressure}, {2, byClearance + byPressure}, {3, ""}, {-1, ""},
    };
    for (const Case& c : cases) {
        NewHost();
        HostWithRegions();
        ConductanceTables();
        Thermal("heat", c.behavior);
        LoadModel();
        EXPECT_EQ(Pairs(),
                  "*CONTACT PAIR, TYPE=NODE TO SURFACE, INTERACTION=heat\n slave, master\n"
                  "*SURFACE INTERACTION, NAME=heat\n"
                  "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n" +
                      c.blocks)
            << "behavior " << c.behavior;
    }
}

// A heat-transfer pair writes its TYPE and, before its conductance, the surface behaviour of its
// parameter object (CalculiX reads a gap conductance only after one).
TEST_F(ContactPairsTest, ThermalPairTypeAndBehaviour) {
    HostWithRegions();
    ConductanceTables();
    Thermal("heat", 1);
    builder.Set("type option", 1);
    LoadModel();
    Attributes linear;
    linear.SetInteger("contact surface behavior", 1);
    linear.SetDouble("linear pressure overclosure", 1e7);
    linear.SetDouble("linear tension", 3.0);
    linear.SetBool("define friction", false);
    Params(1, linear);
    // The interaction has the parameter object's name, as a mechanical pair's: a deck's import
    // names that object after the deck's interaction and the pair after its place, so a name
    // taken from the pair would grow on every import and export.
    EXPECT_EQ(Pairs(),
              "*CONTACT PAIR, TYPE=SURFACE TO SURFACE, INTERACTION=param\n slave, master\n"
              "*SURFACE INTERACTION, NAME=param\n"
              "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  10000000., 3.\n"
              "*GAP CONDUCTANCE, PRESSURE\n 500., 0.\n");
}

// Names that would add a parameter or a line are made deck-safe, the same at definition and
// reference (a '*' inside a line stays: it starts no keyword).
TEST_F(ContactPairsTest, NamesAreDeckSafe) {
    HostWithSolution();
    builder.Region("m,=x", "Surface Region", 1).Region("*s\nt", "Surface Region", 2);
    builder.Step("One", "General Analysis Step");
    builder.SimulationObject("a, TYPE=X\r\n*STEP", kSurfaceContact, "", kSurfaceContact)
        .SetRef("Source Region", Memhost::EntityKind::Region, "m,=x")
        .SetRef("Target Region", Memhost::EntityKind::Region, "*s\nt")
        .Set("contact pair ssmo", 1);
    InStep(0);
    LoadModel();
    EXPECT_EQ(Pairs(),
              "*CONTACT PAIR, EXTENSION ZONE= 0.1, SMOOTH= 0.2, TYPE=NODE TO SURFACE,"
              " INTERACTION=a_ TYPE_X__*STEP\n _s_t, m__x\n"
              "*SURFACE INTERACTION, NAME=a_ TYPE_X__*STEP\n"
              "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n");
}

// The interaction is the parameter object, named after it: pairs that share the object write it
// once and name it; a pair whose object has the name of one written before (another object)
// names its interaction after itself; an object without a name leaves the pair's name.
TEST_F(ContactPairsTest, InteractionsByTheirParameterObjects) {
    HostWithRegions();
    Contact("first", kSurfaceContact, 0, 1);
    Contact("second", kSurfaceContact, 0, 1);
    Contact("third", kSurfaceContact, 0, 2);
    Contact("fourth", kSurfaceContact, 0, 3);
    LoadModel();
    Attributes linear;
    linear.SetInteger("contact surface behavior", 1);
    linear.SetDouble("linear pressure overclosure", 1e6);
    model->GetSsmoManager().Add(1, "SI, X", "contact pair param", linear);
    model->GetSsmoManager().Add(2, "SI, X", "contact pair param", Attributes());
    model->GetSsmoManager().Add(3, "", "contact pair param", Attributes());
    const std::string line =
        "*CONTACT PAIR, EXTENSION ZONE= 0.1, SMOOTH= 0.2, TYPE=NODE TO SURFACE, INTERACTION=";
    const std::string hard = "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=HARD\n*FRICTION, ROUGH\n";
    EXPECT_EQ(Pairs(), line + "SI_ X\n slave, master\n*SURFACE INTERACTION, NAME=SI_ X\n" +
                           "*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n  1000000.\n" +
                           "*FRICTION, ROUGH\n" + line + "SI_ X\n slave, master\n" + line +
                           "third\n slave, master\n*SURFACE INTERACTION, NAME=third\n" + hard +
                           line + "fourth\n slave, master\n*SURFACE INTERACTION, NAME=fourth\n" +
                           hard);
}

// A missing region attribute passes the getter's error out.
TEST_F(ContactPairsTest, MissingRegionThrows) {
    HostWithRegions();
    builder.SimulationObject("pair", kSurfaceContact, "", kSurfaceContact)
        .SetRef("Source Region", Memhost::EntityKind::Region, "master")
        .Set("contact pair ssmo", 1);
    InStep(0);
    LoadModel();
    EXPECT_THROW(Pairs(), std::exception);
}

// Without the simulation objects the deck has no contact, while the surfaces stay.
TEST_F(ContactPairsTest, SimulationObjectsSwitch) {
    const char withObjects[7] = {1, 1, 0, 0, 0, 1, 1};
    const char withoutObjects[7] = {1, 1, 0, 0, 0, 0, 1};
    for (const char* flags : {withObjects, withoutObjects}) {
        NewHost();
        HostWithSolution();
        builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0).Node(3, 1, 1, 0).Node(4, 0, 1, 0);
        builder.MeshCollector("Shells", "Shell")
            .ElementCollector("Plates", "S4R")
            .Element(1, {1, 2, 3, 4});
        builder.Region("master", "Surface Region", 1).OnElementFaces({{1, 0}});
        builder.Region("slave", "Surface Region", 2).OnElementFaces({{1, 1}});
        builder.Step("One", "General Analysis Step");
        Contact("pair", kSurfaceContact, 0);
        LoadModel();
        WriteDeck("switch.inp", 1, 0, flags);
        const std::string deck = Deck("switch.inp");
        EXPECT_NE(deck.find("*SURFACE, TYPE=ELEMENT, NAME=master\n"), std::string::npos);
        EXPECT_EQ(deck.find("*CONTACT PAIR, ") != std::string::npos, flags == withObjects);
    }
}

}  // namespace
