#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "export/deck/DeckNumbers.h"
#include "export/deck/SkippedItems.h"
#include "export/lbc/FilmProperty.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/wabConstraints.h"
#include "memhost/ElementBlock.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace {

using Memhost::HostBuilder;
using Memhost::ValueKind;
using PelmorOrvia::wabDeck;

constexpr double kBlank = -777777.0;
constexpr const char* kHeat = "Heat Transfer Step";

class FilmConstraintsTest : public ThermalConstraintTest {
  protected:
    void SetUp() override { ThermalConstraintTest::SetUp(); }
    // Whether the export counted the constraint as left out of the deck.
    bool Skipped(const std::string& name) const {
        for (const PelmorOrvia::SkippedItem& item : skipped) {
            if (item.kind == "constraint" && item.name == name) {
                return true;
            }
        }
        return false;
    }
    // A thermal solution with nodes 1-12: the square 1-4 of side 2 in z = 0 with the mid-side
    // nodes 5-8, and 9-12 the same square at z = 2.
    // system: the label the nodes are given in (-1 global, 3 a turned system, 4 a cylindrical
    // one), the points the same.
    void Nodes(int system = -1) {
        HostWithSolution("Thermal");
        builder.Csys(3, "Turned", 0, {1, -1, 2}, {0, 0, 1}, {1, 0, 0})
            .Csys(4, "Cylinder", 1, {-1, -1, 0}, {1, 0, 0}, {0, 1, 0});
        const std::array<std::array<double, 3>, 12> points = {{{0, 0, 0},
                                                               {2, 0, 0},
                                                               {2, 2, 0},
                                                               {0, 2, 0},
                                                               {1, 0, 0},
                                                               {2, 1, 0},
                                                               {1, 2, 0},
                                                               {0, 1, 0},
                                                               {0, 0, 2},
                                                               {2, 0, 2},
                                                               {2, 2, 2},
                                                               {0, 2, 2}}};
        for (std::size_t i = 0; i < points.size(); ++i) {
            builder.Node(static_cast<int>(i) + 1, points[i][0], points[i][1], points[i][2], system);
        }
    }

    // The brick 1 (C3D8) on the two squares.
    void Brick() {
        builder.MeshCollector("Bricks", "Solid Collector")
            .ElementCollector("Brick", "C3D8", "Hex8")
            .Element(1, {1, 2, 3, 4, 9, 10, 11, 12});
    }

    // A shell collector of the type whose "Shell Property" is set up by property (null: none)
    // and whose collector gets the attributes of element.
    void Shells(const std::string& type,
                const std::vector<std::pair<int, std::vector<int>>>& shells,
                const std::function<void(HostBuilder&)>& property = nullptr,
                const std::function<void(HostBuilder&)>& element = nullptr) {
        if (property) {
            builder.Physical("Plate", "Shell Property", 1);
            property(builder);
        }
        builder.MeshCollector("Plates", "Shell Collector");
        if (property) {
            builder.SetRef("Shell Property", EntityKind::Physical, "Plate");
        }
        if (element) {
            element(builder);
        }
        builder.ElementCollector("Plate", type, "Shell");
        for (const auto& shell : shells) {
            builder.Element(shell.first, shell.second);
        }
    }

    // The nodal thicknesses (element, node, value) of the shell collector.
    void NodalThicknesses(std::vector<Memhost::ThicknessEntry> entries) {
        const Memhost::Key key = builder.Find(EntityKind::ElementCollector, "Plate");
        builder.Db()->Entity(key).elements->thicknessMaps[{0, 0}] = std::move(entries);
    }

    // A film condition of the type; its locations follow (values Temperature, ConvCoeff).
    HostBuilder& Film(const std::string& name, const std::string& card = "*CFILM",
                      const std::string& type = "FreeConvection") {
        return builder.StepConstraint(name, type, card, "Convection")
            .Distribute({"Temperature", "ConvCoeff"});
    }

    // The time table of the name: 1 at times 0 and 1.
    void Ramp(const std::string& name) {
        builder.FieldTable(name, {{"t", "Time"}}, {{"a", ""}}, {0, 1, 1, 1});
    }
};

// ---- film property table ----

TEST_F(FilmConstraintsTest, AFilmPropertyIsOneRowALineAndEveryCallWritesABlock) {
    Nodes();
    builder.FieldTable("HT", {{"T", "Temperature"}}, {{"h", ""}}, {20, 10, 80, 12});
    builder.Step("Step 1", kHeat);
    Film("Air").Location(0, 1, 0, {20.0, 5.0});
    LocationTable("Air", 1, "HT");
    Film("Bare");
    LoadModel();
    const std::string block =
        "*FILM PROPERTY, NAME=HT\n"
        " 10., 20.\n"
        " 12., 80.\n";
    EXPECT_EQ(Fragment([&](wabDeck& deck) {
                  PelmorOrvia::writeFilmProperty(LbcAt(1, 0), "HT", "ConvCoeff", deck);
                  PelmorOrvia::writeFilmProperty(LbcAt(1, 1), "HT", "ConvCoeff", deck);
                  PelmorOrvia::writeFilmProperty(LbcAt(1, 0), "HT", "ConvCoeff", deck);
              }),
              block + block);
}

// A table over temperature and a field variable keeps each row on its own line.
TEST_F(FilmConstraintsTest, AFilmPropertyOfTwoVariablesKeepsOneRowALine) {
    Nodes();
    builder.FieldTable("HTF", {{"T", "Temperature"}, {"f", ""}}, {{"h", ""}},
                       {20, 1, 10, 80, 1, 12, 20, 2, 11});
    builder.Step("Step 1", kHeat);
    Film("Air").Location(0, 1, 0, {20.0, 5.0});
    LocationTable("Air", 1, "HTF");
    LoadModel();
    EXPECT_EQ(Fragment([&](wabDeck& deck) {
                  PelmorOrvia::writeFilmProperty(LbcAt(1, 0), "HTF", "ConvCoeff", deck);
              }),
              "*FILM PROPERTY, NAME=HTF\n"
              " 10., 20., 1.\n"
              " 12., 80., 1.\n"
              " 11., 20., 2.\n");
}

// ---- node films ----

// Step 1 and step 2 of a node film with constant values: the keyword, then area 1.0, T and h.
TEST_F(FilmConstraintsTest, ANodeFilmWritesAreaOneAndOpNewInLaterSteps) {
    Nodes();
    builder.Step("Step 1", kHeat);
    Film("Air").Location(0, 1, 0, {20.0, 5.0}).Location(0, 2, 0, {20.0, 5.0});
    builder.Step("Step 2", kHeat);
    Film("Air").Location(0, 1, 0, {20.0, 5.0}).Location(0, 2, 0, {30.0, 5.0});
    LoadModel();
    const std::string first = History(1, 1);
    PelmorOrvia::ConstraintKeywords written;
    const std::string second = Fragment([&](wabDeck& deck) {
        count = PelmorOrvia::wabConstraints(1, model.get(), StepAt(2), deck,
                                            PelmorOrvia::kHistoryPass, 2);
        written = PelmorOrvia::constraintKeywords(deck);
    });
    EXPECT_EQ(first + second, Golden("lbc/film_node.inp"));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(written.cfilm);
    EXPECT_FALSE(written.film);
}

// A film coefficient over temperature: the film property's name (deck-safe) in the fourth
// field, its table after the lines.
TEST_F(FilmConstraintsTest, ANodeFilmOverATemperatureTableNamesItsFilmProperty) {
    Nodes();
    builder.FieldTable("Coef,A=1", {{"T", "Temperature"}}, {{"h", ""}}, {20, 10, 80, 12});
    builder.Step("Step 1", kHeat);
    Film("Air").Location(0, 1, 0, {20.0, 5.0}).Location(0, 2, 0, {30.0, 5.0});
    LocationTable("Air", 1, "Coef,A=1");
    LoadModel();
    EXPECT_EQ(Block(History(1, 1)),
              "*CFILM\n"
              "          1,  20., Coef_A_1\n"
              "          2,  30., Coef_A_1\n"
              "*FILM PROPERTY, NAME=Coef_A_1\n"
              " 10., 20.\n"
              " 12., 80.\n");
}

// Film conditions over tables whose names read alike write a film property each, named apart,
// and each condition's lines name its own.
TEST_F(FilmConstraintsTest, FilmPropertiesOfNamesThatReadAlikeStandApart) {
    Nodes();
    builder.FieldTable("Coef", {{"T", "Temperature"}}, {{"h", ""}}, {20, 10, 80, 12});
    builder.FieldTable("COEF", {{"T", "Temperature"}}, {{"h", ""}}, {20, 30, 80, 40});
    builder.Step("Step 1", kHeat);
    Film("Air").Location(0, 1, 0, {20.0, 5.0});
    LocationTable("Air", 1, "Coef");
    Film("Sea").Location(0, 2, 0, {30.0, 5.0});
    LocationTable("Sea", 1, "COEF");
    LoadModel();
    const std::string history = History(1, 1);
    for (const char* line :
         {"          1,  20., Coef\n", "*FILM PROPERTY, NAME=Coef\n 10., 20.\n 12., 80.\n",
          "          2,  30., COEF_1\n", "*FILM PROPERTY, NAME=COEF_1\n 30., 20.\n 40., 80.\n"}) {
        EXPECT_NE(history.find(line), std::string::npos) << line << "\n" << history;
    }
}

// Time tables on the constraint itself: the amplitudes after OP=NEW, the scale factors as
// values, the amplitude blocks after the data (once per export).
TEST_F(FilmConstraintsTest, TimedNodeFilmsNameTheConstraintsOwnAmplitudes) {
    struct Case {
        bool temperature;
        bool coefficient;
        const char* keyword;
    };
    const Case cases[] = {
        {true, true, "*CFILM, OP=NEW, AMPLITUDE=TA, FILM AMPLITUDE=FA\n"},
        {true, false, "*CFILM, OP=NEW, AMPLITUDE=TA\n"},
        {false, true, "*CFILM, OP=NEW, FILM AMPLITUDE=FA\n"},
    };
    for (const Case& c : cases) {
        NewHost();
        Nodes();
        Ramp("TA");
        Ramp("FA");
        builder.Step("Step 1", kHeat).Step("Step 2", kHeat);
        Film("Air").Location(0, 3, 0, {2.0, 3.0});
        if (c.temperature) {
            builder.SetField("Temperature", "TA");
            LocationTable("Air", 0, "TA");
        }
        if (c.coefficient) {
            builder.SetField("ConvCoeff", "FA");
            LocationTable("Air", 1, "FA");
        }
        LoadModel();
        std::string expected = std::string(c.keyword) + "          3,  2.,  3.\n";
        for (const char* name : {c.temperature ? "TA" : "", c.coefficient ? "FA" : ""}) {
            if (*name != '\0') {
                expected += std::string("*AMPLITUDE, Name=") + name +
                            ", DEFINITION=TABULAR\n"
                            " 0., 1., 1., 1.\n";
            }
        }
        EXPECT_EQ(Block(History(2, 2)), expected) << c.keyword;
    }
}

// BTU thermal energies of an imported model scale film coefficient values, never scale factors.
TEST_F(FilmConstraintsTest, TheBtuFactorScalesCoefficientValuesOnly) {
    Nodes();
    Ramp("FA");
    builder.Step("Step 1", kHeat);
    Film("Value").Location(0, 1, 0, {20.0, 5.0});
    Film("Factor").Location(0, 1, 0, {20.0, 2.0});
    builder.SetField("ConvCoeff", "FA");
    LocationTable("Factor", 1, "FA");
    LoadModel();
    PelmorOrvia::UnitsConverter& units = PelmorOrvia::UnitsConverter::Instance();
    units.SetMode(1);
    units.SetUseBtu(true);
    // Read in the system it is held in: only the BTU factor applies (the film's temperature and
    // coefficient carry their quantities, which a change of system converts).
    units.SetSourceSystem(1);
    units.SetTargetSystem(1);
    const std::string history = History(1, 1);
    EXPECT_NE(history.find("*CFILM\n"
                           "          1,  20.,  3890.8463113298244\n**%"),
              std::string::npos)
        << history;
    EXPECT_NE(history.find("*CFILM, FILM AMPLITUDE=FA\n"
                           "          1,  20.,  2.\n"),
              std::string::npos)
        << history;
    EXPECT_EQ(count, 2);
}

// ---- face films ----

// Step 2 of a film on the six faces of a brick over the location tables TA and FA.
TEST_F(FilmConstraintsTest, AFaceFilmOnSolidFacesWritesTheirLabels) {
    Nodes();
    Brick();
    Ramp("TA");
    Ramp("FA");
    builder.Step("Step 1", kHeat).Step("Step 2", kHeat);
    Film("Walls", "*FILM/*CFILM");
    for (int face = 0; face < 6; ++face) {
        builder.Location(2, 1, face, {1.0 + face, 0.5});
    }
    LocationTable("Walls", 0, "TA");
    LocationTable("Walls", 1, "FA");
    LoadModel();
    EXPECT_EQ(History(2, 2), Golden("lbc/film_face.inp"));
    EXPECT_EQ(count, 1);
}

// Shell sides: "FilmType" names one side for every face; without it each face names its own
// side, so one film can cover both sides of a shell wall. "distributionType" 19 takes the face
// form on element faces.
TEST_F(FilmConstraintsTest, ShellSidesFollowFilmTypeOrEachFace) {
    struct Case {
        const char* label;
        int firstFace;
        int filmType;  // -1: none
        const char* side;
        const char* secondSide;
    };
    const Case cases[] = {
        {"first face 1, second face 2", 0, -1, "FPOS", "FNEG"},
        {"first face 2, second face 1", 1, -1, "FNEG", "FPOS"},
        {"FilmType 0", 1, 0, "FPOS", "FPOS"},
        {"FilmType 3", 0, 3, "FNEG", "FNEG"},
    };
    for (const Case& c : cases) {
        NewHost();
        Nodes();
        Shells("S4R", {{1, {1, 2, 3, 4}}, {2, {1, 2, 3, 4}}});
        builder.Step("Step 1", kHeat);
        Film("Skin", "*FILM").Set("distributionType", 19);
        if (c.filmType >= 0) {
            builder.Set("FilmType", c.filmType);
        }
        builder.Location(2, 1, c.firstFace, {20.0, 5.0})
            .Location(2, 2, 1 - c.firstFace, {30.0, 6.0});
        LoadModel();
        const std::string side = c.side;
        const std::string secondSide = c.secondSide;
        EXPECT_EQ(Block(History(1, 1)),
                  "*FILM\n"
                  "          1, " +
                      side + ",  20.,  5.\n          2, " + secondSide + ",  30.,  6.\n")
            << c.label;
    }
}

// A coefficient over temperature on shell sides chosen by "FilmType" names its film property,
// as everywhere else; no number read off the table stands in its place.
TEST_F(FilmConstraintsTest, AFilmTypeSideOverATemperatureTableNamesItsFilmProperty) {
    Nodes();
    Shells("S4R", {{1, {1, 2, 3, 4}}, {2, {1, 2, 3, 4}}});
    builder.FieldTable("Coef", {{"T", "Temperature"}}, {{"h", ""}}, {20, 10, 80, 12});
    builder.Step("Step 1", kHeat);
    Film("Skin", "*FILM").Set("distributionType", 19).Set("FilmType", 1);
    builder.Location(2, 1, 0, {20.0, 5.0}).Location(2, 2, 1, {30.0, 5.0});
    LocationTable("Skin", 1, "Coef");
    LoadModel();
    EXPECT_EQ(Block(History(1, 1)),
              "*FILM\n"
              "          1, FNEG,  20., Coef\n"
              "          2, FNEG,  30., Coef\n"
              "*FILM PROPERTY, NAME=Coef\n"
              " 10., 20.\n"
              " 12., 80.\n");
}

// Element locations take the face form; a family without faces writes one line on the
// constraint set; a face the family lacks is logged and left out.
TEST_F(FilmConstraintsTest, ElementFilmsAndFacesOutsideTheFamily) {
    Nodes();
    Brick();
    builder.MeshCollector("Beams", "Beam Collector")
        .ElementCollector("Beam", "B31", "Bar")
        .Element(5, {1, 2});
    builder.Step("Step 1", kHeat);
    Film("Solid", "*FILM").Location(1, 1, 0, {20.0, 5.0}).Location(2, 1, 6, {20.0, 5.0});
    Film("Bars", "*FILM").Location(1, 5, 0, {20.0, 5.0}).Location(1, 5, 0, {30.0, 6.0});
    LoadModel();
    const std::string history = History(1, 1);
    EXPECT_NE(history.find("*FILM\n          1, F1,  20.,  5.\n**%"), std::string::npos) << history;
    EXPECT_NE(history.find("*FILM\n BC_Bars_Step1, F1, 20.,  5.\n**%"), std::string::npos)
        << history;
    EXPECT_TRUE(Logged("      Element 1 has no face 7; the face is skipped.")) << logged.str();
    EXPECT_EQ(count, 2);
}

// Continuum shells have faces numbered as a solid's: a face-by-face film ("distributionType"
// 19, no set of its own) writes each face's line; a line on the constraint set would name a set
// the deck never defines.
TEST_F(FilmConstraintsTest, AFaceFilmOnContinuumShellsWritesTheirFaces) {
    Nodes();
    builder.MeshCollector("Skins", "Collector")
        .ElementCollector("Skin", "SC8R")
        .Element(1, {1, 2, 3, 4, 9, 10, 11, 12});
    builder.Step("Step 1", kHeat);
    Film("Skin", "*FILM").Set("distributionType", 19).Location(2, 1, 0, {20.0, 5.0});
    LoadModel();
    const std::string block = Block(History(1, 1));
    EXPECT_EQ(block.find("BC_Skin"), std::string::npos) << block;
    EXPECT_EQ(block.rfind("*FILM\n          1, F", 0), 0u) << block;
    EXPECT_NE(block.find(",  20.,  5.\n"), std::string::npos) << block;
}

// ---- surface films ----

TEST_F(FilmConstraintsTest, AConstantFaceFilmIsASurfaceFilmWithTheConstraintsValues) {
    Nodes();
    Brick();
    builder.Step("Step 1", kHeat).Step("Step 2", kHeat);
    Film("Skin", "*CFILM").Set("Temperature", 25.0).Set("ConvCoeff", 8.0);
    builder.Location(2, 1, 0, {20.0, 5.0}).Location(2, 1, 1, {20.0, 5.0});
    LoadModel();
    PelmorOrvia::ConstraintKeywords written;
    const std::string history = Fragment([&](wabDeck& deck) {
        // An earlier step wrote *CFILM.
        PelmorOrvia::constraintKeywords(deck).cfilm = true;
        count = PelmorOrvia::wabConstraints(1, model.get(), StepAt(2), deck,
                                            PelmorOrvia::kHistoryPass, 2);
        written = PelmorOrvia::constraintKeywords(deck);
    });
    EXPECT_EQ(Block(history),
              "*SFILM, OP=NEW\n"
              " BC_Skin_Step2, F ,  25.,  8.\n");
    EXPECT_FALSE(written.cfilm);
    EXPECT_TRUE(written.sfilm);
}

// ---- edge films ----

// Two locations on edges 1 and 2 of one shell of thickness 0.1: node 2 adds both edges, and
// every node of the element averages the two locations' values.
TEST_F(FilmConstraintsTest, EdgeFilmNodesAddTheirAreasAndAverageTheirValues) {
    Nodes();
    Shells("S4R", {{1, {1, 2, 3, 4}}}, [](HostBuilder& b) { b.Set("element thickness", 0.1); });
    builder.Step("Step 1", kHeat);
    Film("Rim").Location(3, 1, 0, {20.0, 5.0}).Location(3, 1, 1, {40.0, 7.0});
    LoadModel();
    EXPECT_EQ(Block(History(1, 1)),
              "*CFILM\n"
              "          1,  30.,  0.6000000000000001\n"
              "          2,  30.,  1.2000000000000002\n"
              "          3,  30.,  0.6000000000000001\n");
    EXPECT_EQ(count, 1);
}

// A film coefficient over temperature holds a coefficient per area, which a node's share of an
// edge cannot scale: the edge film is left out and counted, never written as if each node stood
// for a unit area.
TEST_F(FilmConstraintsTest, AnEdgeFilmOverATemperatureTableIsCountedNotWritten) {
    Nodes();
    Shells("S4R", {{1, {1, 2, 3, 4}}}, [](HostBuilder& b) { b.Set("element thickness", 0.1); });
    builder.FieldTable("Coef", {{"T", "Temperature"}}, {{"h", ""}}, {20, 10, 80, 12});
    builder.Step("Step 1", kHeat);
    Film("Rim").Location(3, 1, 0, {20.0, 5.0});
    LocationTable("Rim", 1, "Coef");
    LoadModel();
    EXPECT_EQ(History(1, 1).find("*CFILM"), std::string::npos);
    EXPECT_TRUE(Skipped("Rim"));
}

// Edge lengths are measured between global points: nodes given in a turned or a cylindrical
// system give the areas of the same nodes given globally.
TEST_F(FilmConstraintsTest, EdgeAreasOfNodesInLocalSystemsAreThoseOfTheGlobalPoints) {
    for (int system : {-1, 3, 4}) {
        NewHost();
        Nodes(system);
        Shells("S4R", {{1, {1, 2, 3, 4}}}, [](HostBuilder& b) { b.Set("element thickness", 0.1); });
        builder.Step("Step 1", kHeat);
        Film("Rim").Location(3, 1, 0, {20.0, 5.0}).Location(3, 1, 1, {40.0, 7.0});
        LoadModel(2);
        EXPECT_EQ(Block(History(1, 1)),
                  "*CFILM\n"
                  "          1,  30.,  0.6000000000000001\n"
                  "          2,  30.,  1.2000000000000002\n"
                  "          3,  30.,  0.6000000000000001\n")
            << "system " << system;
    }
}

// The thickness r of one edge of length 2: its source, and the areas it gives.
TEST_F(FilmConstraintsTest, EdgeAreasFollowTheShellThickness) {
    struct Case {
        const char* label;
        const char* type;
        std::function<void(HostBuilder&)> property;  // null: no "Shell Property" at all
        std::function<void(HostBuilder&)> element;
        std::vector<Memhost::ThicknessEntry> nodal;
        const char* lines;  // node and area a line; null: skipped for a missing thickness
    };
    const auto thickness = [](double t) {
        return [t](HostBuilder& b) { b.Set("element thickness", t); };
    };
    const auto nodalThicknesses = [](HostBuilder& b) {
        b.Set("element thickness", 0.1).Set("ignore midsurface thickness", false);
    };
    const Case cases[] = {
        {"two-node edge",
         "S4R",
         thickness(0.1),
         nullptr,
         {},
         "          1,  0.1\n          2,  0.1\n"},
        {"three-node edge",
         "S8R",
         thickness(0.1),
         nullptr,
         {},
         "          1,  0.05\n          2,  0.05\n          5,  0.1\n"},
        {"blank thickness", "S4R", [](HostBuilder&) {}, nullptr, {}, nullptr},
        {"unset thickness", "S4R", thickness(kBlank), nullptr, {}, nullptr},
        {"negative thickness", "S4R", thickness(-0.5), nullptr, {}, nullptr},
        {"no shell property",
         "S4R",
         nullptr,
         [](HostBuilder& b) { b.Property("Shell Property", {ValueKind::Physical}); },
         {},
         nullptr},
        {"nodal thicknesses",
         "S4R",
         nodalThicknesses,
         nullptr,
         {{1, 1, 0.2}, {1, 2, 0.4}},
         "          1,  0.2\n          2,  0.4\n"},
        {"nodal list without node 1: r stays 1.0",
         "S4R",
         nodalThicknesses,
         nullptr,
         {{1, 2, 0.4}, {1, 3, 0.3}},
         "          1,  1.\n          2,  0.4\n"},
        {"midsurface counts, no nodal thicknesses: the property's",
         "S4R",
         nodalThicknesses,
         nullptr,
         {},
         "          1,  0.1\n          2,  0.1\n"},
        {"the element ignores the midsurface",
         "S4R",
         thickness(0.3),
         [](HostBuilder& b) { b.Set("ignore midsurface thickness", true); },
         {{1, 1, 0.2}, {1, 2, 0.4}},
         "          1,  0.3\n          2,  0.3\n"},
        {"the property's flag before the element's",
         "S4R",
         [](HostBuilder& b) {
             b.Set("element thickness", 0.3).Set("ignore midsurface thickness", true);
         },
         [](HostBuilder& b) { b.Set("ignore midsurface thickness", false); },
         {{1, 1, 0.2}, {1, 2, 0.4}},
         "          1,  0.3\n          2,  0.3\n"},
    };
    for (const Case& c : cases) {
        NewHost();
        Nodes();
        const std::vector<int> nodes = std::string(c.type) == "S8R"
                                           ? std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}
                                           : std::vector<int>{1, 2, 3, 4};
        Shells(c.type, {{1, nodes}}, c.property, c.element);
        if (!c.nodal.empty()) {
            NodalThicknesses(c.nodal);
        }
        builder.Step("Step 1", kHeat);
        Film("Rim").Location(3, 1, 0, {20.0, 5.0});
        LoadModel();
        const std::string block = Block(History(1, 1));
        EXPECT_EQ(count, 1) << c.label;
        if (c.lines == nullptr) {
            EXPECT_EQ(block,
                      "**% Convection applied to edge elements is skipped due to missing shell "
                      "thickness (nodal area can not be calculated)\n")
                << c.label;
            EXPECT_TRUE(
                Logged("      Convection condition is applied to edges of shell elements "
                       "Rim, but shell thickness is not specified. Consequently, nodal "
                       "area can not be calculated.Convection is ignored.."))
                << c.label << "\n"
                << logged.str();
            EXPECT_TRUE(Skipped("Rim")) << c.label;
            continue;
        }
        // Each node's film coefficient is h = 5 times its area.
        std::string expected = "*CFILM\n";
        std::string lines = c.lines;
        for (std::size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n')) {
            const std::string line = lines.substr(0, end);
            const std::size_t comma = line.find(',');
            char coefficient[PelmorOrvia::kRealRoom];
            const char* last =
                PelmorOrvia::FormatReal(coefficient, 5.0 * std::stod(line.substr(comma + 1)));
            expected += line.substr(0, comma) + ",  20., " +
                        std::string(coefficient, static_cast<std::size_t>(last - coefficient)) +
                        "\n";
            lines.erase(0, end + 1);
        }
        EXPECT_EQ(block, expected) << c.label;
    }
}

// Solid edges keep r = 1.0: the areas are half the segment lengths (edge 9 of the brick runs
// from node 1 to node 9, length 2).
TEST_F(FilmConstraintsTest, EdgeFilmsOnSolidsUseHalfTheSegmentLength) {
    Nodes();
    Brick();
    builder.Step("Step 1", kHeat);
    Film("Rim").Location(3, 1, 8, {20.0, 5.0});
    LoadModel();
    EXPECT_EQ(Block(History(1, 1)),
              "*CFILM\n"
              "          1,  20.,  5.\n"
              "          9,  20.,  5.\n");
}

// A location of a type that is none of the four writes nothing and still counts.
TEST_F(FilmConstraintsTest, OtherLocationTypesWriteNothingAndCount) {
    Nodes();
    builder.Step("Step 1", kHeat);
    Film("Odd").Location(5, 1, 0, {20.0, 5.0});
    LoadModel();
    EXPECT_EQ(Block(History(1, 1)), "");
    EXPECT_EQ(count, 1);
}

// Amplitude and film property names from host tables cannot add a parameter or a line: they are
// written deck-safe, the same on the keyword line and in their blocks.
TEST_F(FilmConstraintsTest, TableNamesAreWrittenDeckSafe) {
    Nodes();
    Ramp("Coef,X=1\n*STEP");
    builder.Step("Step 1", kHeat);
    Film("Air").SetField("ConvCoeff", "Coef,X=1\n*STEP").Location(0, 1, 0, {20.0, 2.0});
    LocationTable("Air", 1, "Coef,X=1\n*STEP");
    LoadModel();
    EXPECT_EQ(Block(History(1, 1)),
              "*CFILM, FILM AMPLITUDE=Coef_X_1_*STEP\n"
              "          1,  20.,  2.\n"
              "*AMPLITUDE, Name=Coef_X_1_*STEP, DEFINITION=TABULAR\n"
              " 0., 1., 1., 1.\n");
}

// A subset export of shell 1 leaves node 10 and shell 2 out of every form; the first location
// the export holds settles the shell side (face 1 of shell 1: FPOS).
TEST_F(FilmConstraintsTest, LocationsOutsideASubsetExportAreLeftOut) {
    Nodes();
    Shells("S4R", {{1, {1, 2, 3, 4}}, {2, {9, 10, 11, 12}}},
           [](HostBuilder& b) { b.Set("element thickness", 0.1); });
    builder.Step("Step 1", kHeat);
    Film("Nodes").Location(0, 1, 0, {20.0, 5.0}).Location(0, 10, 0, {20.0, 5.0});
    Film("Rim").Location(3, 2, 0, {20.0, 5.0}).Location(3, 1, 0, {20.0, 5.0});
    Film("Skin", "*FILM").Location(1, 2, 0, {20.0, 5.0}).Location(1, 1, 0, {20.0, 5.0});
    model = std::make_unique<FeModel>(master.get(), &beams, FeModel::kReadMode, "", "", "", "", "",
                                      "", nullptr, 0, false, 0, false, true);
    const std::vector<int> elements = {1};
    model->SetSubset(2, &elements, nullptr);
    model->GetFromORVIA(true, nullptr);
    const std::string text = History(1, 1);
    const auto blockOf = [&](const std::string& name) {
        const std::size_t at = text.find("**%Comment " + name + " (");
        const std::size_t from = text.find("**%\n", at) + 4;
        return text.substr(from, text.find("**%", from) - from);
    };
    EXPECT_EQ(blockOf("Nodes"), "*CFILM\n          1,  20.,  5.\n");
    EXPECT_EQ(blockOf("Rim"),
              "*CFILM\n"
              "          1,  20.,  0.5\n"
              "          2,  20.,  0.5\n");
    EXPECT_EQ(blockOf("Skin"), "*FILM\n          1, FPOS,  20.,  5.\n");
    EXPECT_EQ(count, 3);
}

}  // namespace
