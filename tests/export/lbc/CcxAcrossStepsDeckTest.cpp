#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BrickStrip.h"
#include "CcxRun.h"
#include "DeckNames.h"
#include "DistributedLoadFixture.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/ModelLbcWriters.h"
#include "export/lbc/wabConstraints.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

// The total reaction of every "total force" block of a ccx .dat file, in step order.
std::vector<std::array<double, 3>> ReactionsPerStep(const std::string& dat) {
    std::vector<std::array<double, 3>> totals;
    std::istringstream lines(dat);
    std::string line;
    bool inBlock = false;
    while (std::getline(lines, line)) {
        if (line.find("total force") != std::string::npos) {
            inBlock = true;
            continue;
        }
        std::array<double, 3> total = {0, 0, 0};
        if (inBlock &&
            std::sscanf(line.c_str(), "%lf %lf %lf", &total[0], &total[1], &total[2]) == 3) {
            totals.push_back(total);
            inBlock = false;
        }
    }
    return totals;
}

// CalculiX judges how loads and constraints end across steps: a kind written in one step and
// absent from a later one must be gone there, whatever else the later step holds.
class CcxAcrossStepsDeckTest : public DistributedLoadTest {
  protected:
    static constexpr int kCells = 2;
    static constexpr double kPull = 10.0;
    static constexpr double kGravity = 10.0;
    static constexpr double kDensity = 3.0;

    void Bar() {
        Host();
        builder.MeshCollector("Bar", "Solid Collector").ElementCollector("Bricks", "C3D8");
        BrickStrip::Nodes(builder, kCells);
        BrickStrip::Elements(builder, kCells);
    }

    void Pull() {
        builder.Load("Pull", "ComponentForce", "*CLOAD", "Force")
            .Distribute({"Fx", "Fy", "Fz"})
            .Location(0, 4 * kCells + 3, 0, {kPull, 0.0, 0.0});
    }

    // A pull of kPull on the bar's far corner along one component, scaled over time by the
    // field table `table`.
    void TimedPull(const std::string& name, std::size_t component, Memhost::Key table) {
        std::vector<double> values = {0.0, 0.0, 0.0};
        values[component] = kPull;
        builder.Load(name, "ComponentForce", "*CLOAD", "Force")
            .Distribute({"Fx", "Fy", "Fz"})
            .Location(0, 4 * kCells + 3, 0, values);
        for (auto& location :
             db->Entity(builder.Find(Memhost::EntityKind::Lbc, name)).distribution->locations) {
            location.tables.resize(location.values.size(), 0);
            location.tables[component] = table;
        }
    }

    void Gravity() {
        builder.Load("Gravity", "componentAcceleration", "*DLOAD", "Gravity")
            .Distribute({"Ax", "Ay", "Az"})
            .Location(0, 1, 0, {0, 0, -kGravity});
    }

    // The bar's model data: its mesh, steel (with `density` lines, if any) and its section.
    static std::string SteelBar(const std::string& title, const std::string& density = "") {
        return "*HEADING\n" + title + "\n" + BrickStrip::MeshText(kCells, ", NSET=NALL") +
               "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n" + density +
               "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n";
    }

    // Runs the deck written as `job`.inp in ccx: the .dat text, or empty (with a failure) when
    // the solver did not finish cleanly.
    std::string Solve(const std::string& job) {
        const std::string output = CcxRun::RunCcx(folder, job);
        const bool clean = output.find("Job finished") != std::string::npos &&
                           output.find("*ERROR") == std::string::npos;
        EXPECT_TRUE(clean) << output << Deck(job + ".inp");
        return clean ? ReadFile(DeckPath(job + ".dat")) : std::string();
    }

    // The bar held at its x = 0 end through one static step with the loads of the model's first
    // step: the reactions of the held end.
    std::vector<std::array<double, 3>> HeldBarReactions(const std::string& job) {
        Fragment(
            [&](wabDeck& deck) {
                deck.writeText((SteelBar(job) +
                                "*NSET, NSET=FIX\n1, 2, 3, 4\n*BOUNDARY\nFIX, 1, 3\n"
                                "*STEP\n*STATIC\n")
                                   .c_str());
                PelmorOrvia::wabLoads(0, model.get(), StepAt(1), deck, PelmorOrvia::kHistoryPass, 1,
                                      false);
                deck.writeText("*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n*END STEP\n");
            },
            job + ".inp");
        return ReactionsPerStep(Solve(job));
    }

    // The weight the held nodes react: each node of a brick carries 1/8 of its weight, and
    // CalculiX leaves out of RF the part put straight on the four held nodes of the first brick.
    static double SupportedWeight() {
        const double brick = kDensity * kGravity;
        return brick * kCells - brick * 4.0 / 8.0;
    }
};

// Step 1 pulls and weighs, step 2 only weighs (a *DLOAD alone must end the *CLOAD), step 3 only
// pulls (a *CLOAD alone must end the *DLOAD).
TEST_F(CcxAcrossStepsDeckTest, ALoadKindAbsentFromALaterStepIsGoneThere) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    builder.Step("Step 1", kGeneral);
    Pull();
    Gravity();
    builder.Step("Step 2", kGeneral);
    Gravity();
    builder.Step("Step 3", kGeneral);
    Pull();
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText((SteelBar("loads across steps", "*DENSITY\n3.\n") +
                            "*NSET, NSET=FIX\n1, 2, 3, 4\n*BOUNDARY\nFIX, 1, 3\n")
                               .c_str());
            for (int number = 1; number <= 3; ++number) {
                deck.writeText("*STEP\n*STATIC\n");
                PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck,
                                      PelmorOrvia::kHistoryPass, number, false);
                deck.writeText("*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n*END STEP\n");
            }
        },
        "across.inp");
    const std::string deck = Deck("across.inp");
    const std::vector<std::array<double, 3>> reactions = ReactionsPerStep(Solve("across"));
    ASSERT_EQ(reactions.size(), 3u) << deck;
    const double weight = SupportedWeight();
    const std::array<std::array<double, 3>, 3> expected = {
        {{-kPull, 0.0, weight}, {0.0, 0.0, weight}, {-kPull, 0.0, 0.0}}};
    for (int step = 0; step < 3; ++step) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(reactions[step][c], expected[step][c], 1e-6 * weight)
                << "step " << step + 1 << " component " << c << "\n"
                << deck;
        }
    }
}

// A perturbation step's loads are its own and apply in it alone: it ends no load kind of the
// base state (step 1 pulls and weighs, the perturbation step only weighs: no "*CLOAD, OP=NEW"
// in it), and the general step after it ends what the base state and the perturbation step
// wrote (step 3 holds no loads). Every perturbation step type alike.
TEST_F(CcxAcrossStepsDeckTest, APerturbationStepEndsNoBaseStateLoadsAndIsEndedAfter) {
    for (const char* type : {"Linear Perturbation Static Analysis Step", "Eigenvalue Buckling Step",
                             "Natural Frequency Extraction Step"}) {
        SCOPED_TRACE(type);
        Bar();
        builder.Step("Step 1", kGeneral);
        Pull();
        Gravity();
        builder.Step("Step 2", type);
        Gravity();
        builder.Step("Step 3", kGeneral);
        LoadModel();
        Fragment(
            [&](wabDeck& deck) {
                for (int number = 1; number <= 3; ++number) {
                    deck.writeText(("** STEP " + std::to_string(number) + "\n").c_str());
                    PelmorOrvia::wabLoads(0, model.get(), StepAt(number), deck,
                                          PelmorOrvia::kHistoryPass, number, false);
                }
            },
            "perturbation.inp");
        const std::string deck = Deck("perturbation.inp");
        const std::size_t second = deck.find("** STEP 2\n");
        const std::size_t third = deck.find("** STEP 3\n");
        ASSERT_NE(third, std::string::npos) << deck;
        const std::string perturbation = deck.substr(second, third - second);
        const std::string after = deck.substr(third);
        EXPECT_EQ(perturbation.find("*CLOAD"), std::string::npos) << deck;
        EXPECT_NE(perturbation.find("*DLOAD, OP=NEW"), std::string::npos) << deck;
        EXPECT_NE(after.find("*CLOAD, OP=NEW\n"), std::string::npos) << deck;
        EXPECT_NE(after.find("*DLOAD, OP=NEW\n"), std::string::npos) << deck;
    }
}

// A thermal row of three bricks (length 3, section 1, conductivity 200): step 1 holds the x = 0
// face at 20 and cools the x = 3 face by a film (sink 100, h 5); step 2 keeps only the film, so
// the whole row settles at the sink temperature; step 3 only holds the x = 0 face again, so
// the row is at 20 throughout.
TEST_F(CcxAcrossStepsDeckTest, AConstraintKindAbsentFromALaterStepIsGoneThere) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    HostWithSolution("Thermal");
    for (int id = 1; id <= 16; ++id) {
        builder.Node(id, (id - 1) / 4, 0, 0);
    }
    builder.MeshCollector("Solid(1)", "Solid Collector")
        .ElementCollector("Solid(1)", "C3D8", "Brick8")
        .Element(1, {1, 5, 6, 2, 4, 8, 7, 3})
        .Element(2, {5, 9, 10, 6, 8, 12, 11, 7})
        .Element(3, {9, 13, 14, 10, 12, 16, 15, 11});
    const auto held = [&] {
        builder.StepConstraint("Held", "FixedTemperature", "*BOUNDARY", "Temperature")
            .Distribute({"Temperature"});
        for (int node : {1, 2, 3, 4}) {
            builder.Location(0, node, 0, {20.0});
        }
    };
    const auto film = [&] {
        builder.StepConstraint("Air", "FreeConvection", "*FILM/*CFILM", "Convection")
            .Set("distributionType", 19)
            .Distribute({"Temperature", "ConvCoeff"})
            .Location(2, 3, 3, {100.0, 5.0});
    };
    builder.Step("Step 1", "Heat Transfer Step");
    held();
    film();
    builder.Step("Step 2", "Heat Transfer Step");
    film();
    builder.Step("Step 3", "Heat Transfer Step");
    held();
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                "*HEADING\nconstraints across steps\n*NODE, NSET=NALL\n"
                "1, 0., 0., 0.\n2, 0., 1., 0.\n3, 0., 1., 1.\n4, 0., 0., 1.\n"
                "5, 1., 0., 0.\n6, 1., 1., 0.\n7, 1., 1., 1.\n8, 1., 0., 1.\n"
                "9, 2., 0., 0.\n10, 2., 1., 0.\n11, 2., 1., 1.\n12, 2., 0., 1.\n"
                "13, 3., 0., 0.\n14, 3., 1., 0.\n15, 3., 1., 1.\n16, 3., 0., 1.\n"
                "*ELEMENT, TYPE=DC3D8, ELSET=EALL\n1, 1, 5, 6, 2, 4, 8, 7, 3\n"
                "2, 5, 9, 10, 6, 8, 12, 11, 7\n3, 9, 13, 14, 10, 12, 16, 15, 11\n"
                "*MATERIAL, NAME=ALU\n*CONDUCTIVITY\n200.\n"
                "*SOLID SECTION, ELSET=EALL, MATERIAL=ALU\n");
            ASSERT_EQ(PelmorOrvia::wabModelConstraints(1, model.get(), deck), 0);
            for (int number = 1; number <= 3; ++number) {
                deck.writeText("*STEP\n*HEAT TRANSFER, STEADY STATE\n1., 1.\n");
                PelmorOrvia::wabConstraints(1, model.get(), StepAt(number), deck,
                                            PelmorOrvia::kHistoryPass, number);
                deck.writeText("*NODE PRINT, NSET=NALL\nNT\n*END STEP\n");
            }
        },
        "thermal_across.inp");
    const std::string deck = Deck("thermal_across.inp");
    const std::vector<std::map<int, double>> temperatures =
        CcxRun::TemperaturesPerStep(Solve("thermal_across"));
    ASSERT_EQ(temperatures.size(), 3u) << deck;
    // Step 1: the film and the row in series, q = 80 / (1/5 + 3/200); the x = 3 face is at
    // 20 + q * 3/200.
    const double q = 80.0 / (1.0 / 5.0 + 3.0 / 200.0);
    const double expected[3][2] = {{20.0, 20.0 + q * 3.0 / 200.0}, {100.0, 100.0}, {20.0, 20.0}};
    for (int step = 0; step < 3; ++step) {
        EXPECT_NEAR(temperatures[step].at(1), expected[step][0], 1e-3)
            << "step " << step + 1 << "\n"
            << deck;
        EXPECT_NEAR(temperatures[step].at(16), expected[step][1], 1e-3)
            << "step " << step + 1 << "\n"
            << deck;
    }
}

// A component force over time tables: Fx = 10 x "Up" (0 at t = 0, 1 at t = 1) and Fy = 10 x
// "Lifted" (2 at t = 0, 3 at t = 1). At the end of the step the held end reacts -10 and -30:
// the lines carry the factor 10, the amplitudes the tables.
TEST_F(CcxAcrossStepsDeckTest, ATimedComponentForceIsScaledByItsTableOnce) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    builder.FieldTable("Up", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 1})
        .FieldTable("Lifted", {{"t", "Time"}}, {{"a", ""}}, {0, 2, 1, 3});
    builder.Step("Step 1", kGeneral);
    Pull();
    for (auto& location :
         db->Entity(builder.Find(Memhost::EntityKind::Lbc, "Pull")).distribution->locations) {
        location.values = {kPull, kPull, 0.0};
        location.tables.resize(location.values.size(), 0);
        location.tables[0] = builder.Find(Memhost::EntityKind::FieldTable, "Up");
        location.tables[1] = builder.Find(Memhost::EntityKind::FieldTable, "Lifted");
    }
    LoadModel();
    const std::vector<std::array<double, 3>> reactions = HeldBarReactions("timed");
    const std::string deck = Deck("timed.inp");
    ASSERT_EQ(reactions.size(), 1u) << deck;
    EXPECT_NEAR(reactions[0][0], -kPull, 1e-6) << deck;
    EXPECT_NEAR(reactions[0][1], -3.0 * kPull, 1e-6) << deck;
    EXPECT_NEAR(reactions[0][2], 0.0, 1e-6) << deck;
}

// Two forces over the tables "GROW" (0 to 1) and "Grow" (0 to 2): the solver reads the two names
// as one, so the deck must keep them apart. The held end reacts -10 along x and -20 along y.
TEST_F(CcxAcrossStepsDeckTest, AmplitudesWhoseNamesDifferOnlyInCaseStayApart) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    builder.FieldTable("GROW", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 1})
        .FieldTable("Grow", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 2});
    builder.Step("Step 1", kGeneral);
    TimedPull("Along x", 0, builder.Find(Memhost::EntityKind::FieldTable, "GROW"));
    TimedPull("Along y", 1, builder.Find(Memhost::EntityKind::FieldTable, "Grow"));
    LoadModel();
    const std::vector<std::array<double, 3>> reactions = HeldBarReactions("amplitude_case");
    const std::string deck = Deck("amplitude_case.inp");
    ASSERT_EQ(reactions.size(), 1u) << deck;
    EXPECT_NEAR(reactions[0][0], -kPull, 1e-6) << deck;
    EXPECT_NEAR(reactions[0][1], -2.0 * kPull, 1e-6) << deck;
}

// Three forces over three tables that are all named "Ramp" (0 to 1, 0 to 2, 0 to 3): three
// amplitudes, each force scaled by its own. The held end reacts -10, -20 and -30.
TEST_F(CcxAcrossStepsDeckTest, TablesOfOneNameAreAmplitudesOfTheirOwn) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    builder.Step("Step 1", kGeneral);
    for (int component = 0; component < 3; ++component) {
        builder.FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}},
                           {0, 0, 1, static_cast<double>(component + 1)});
        TimedPull("Force " + std::to_string(component), static_cast<std::size_t>(component),
                  builder.Current());
    }
    LoadModel();
    const std::vector<std::array<double, 3>> reactions = HeldBarReactions("amplitude_same");
    const std::string deck = Deck("amplitude_same.inp");
    ASSERT_EQ(reactions.size(), 1u) << deck;
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_NEAR(reactions[0][c], -kPull * static_cast<double>(c + 1), 1e-6) << c << deck;
    }
}

// A constraint's table and a load's table of one name, after both model-data passes (constraints
// first, then loads, which starts the export's amplitude names afresh): two amplitudes, never one
// name defined twice. The far corner
// is held along z over "Ramp" scaled to 5 and pulled along x over "Ramp" scaled to 3; the held end
// reacts -3 kPull along x, not -5 kPull.
TEST_F(CcxAcrossStepsDeckTest, AConstraintsAndALoadsTablesOfOneNameStayApart) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    const int corner = 4 * kCells + 3;
    builder.Step("Step 1", kGeneral);
    builder.FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 5});
    const Memhost::Key held = builder.Current();
    builder.FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}}, {0, 0, 1, 3});
    const Memhost::Key pulled = builder.Current();
    builder.StepConstraint("Corner", "ComponentEnforcedDisplacementConstraint", "*BOUNDARY", "Comp")
        .Distribute({"DOF3"})
        .Location(0, corner, 0, {0.0});
    for (auto& location :
         db->Entity(builder.Find(Memhost::EntityKind::Lbc, "Corner")).distribution->locations) {
        location.tables = {held};
    }
    TimedPull("Force", 0, pulled);
    LoadModel();
    const std::string job = "amplitude_passes";
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                (SteelBar(job) + "*NSET, NSET=FIX\n1, 2, 3, 4\n*BOUNDARY\nFIX, 1, 3\n").c_str());
            ASSERT_EQ(PelmorOrvia::wabModelConstraints(0, model.get(), deck), 0);
            ASSERT_EQ(PelmorOrvia::wabModelLoads(0, model.get(), deck), 0);
            deck.writeText("*STEP\n*STATIC\n");
            PelmorOrvia::wabConstraints(0, model.get(), StepAt(1), deck, PelmorOrvia::kHistoryPass,
                                        1);
            PelmorOrvia::wabLoads(0, model.get(), StepAt(1), deck, PelmorOrvia::kHistoryPass, 1,
                                  false);
            deck.writeText("*NODE PRINT, NSET=FIX, TOTALS=ONLY\nRF\n*END STEP\n");
        },
        job + ".inp");
    const std::string deck = Deck(job + ".inp");
    DeckNames::ExpectApart(DeckPath(job + ".inp"));
    const std::vector<std::array<double, 3>> reactions = ReactionsPerStep(Solve(job));
    ASSERT_EQ(reactions.size(), 1u) << deck;
    EXPECT_NEAR(reactions[0][0], -3.0 * kPull, 1e-6) << deck;
}

// Step 1 pins the x = 0 end of the bar, step 2 the x = 2 end, both as the step's first
// constraint and first DOF group. Step 2 pulls node 1 along x by 5: its set must hold the x = 2
// end only, so node 1 is free and the x = 2 end reacts the whole pull.
TEST_F(CcxAcrossStepsDeckTest, EachStepsDofGroupSetHoldsItsOwnNodes) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    const double free = -777777.0;
    const auto pinned = [&](int section) {
        builder.StepConstraint("Pinned", "pinnedConstraint", "*BOUNDARY", "Pinned")
            .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"});
        for (int corner = 1; corner <= 4; ++corner) {
            builder.Location(0, 4 * section + corner, 0, {0, 0, 0, free, free, free});
        }
    };
    builder.Step("Step 1", kGeneral);
    pinned(0);
    builder.Step("Step 2", kGeneral);
    pinned(kCells);
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                (SteelBar("sets across steps") + "*NSET, NSET=FAR\n9, 10, 11, 12\n").c_str());
            ASSERT_EQ(PelmorOrvia::wabModelConstraints(0, model.get(), deck), 0);
            for (int number = 1; number <= 2; ++number) {
                deck.writeText("*STEP\n*STATIC\n");
                PelmorOrvia::wabConstraints(0, model.get(), StepAt(number), deck,
                                            PelmorOrvia::kHistoryPass, number);
                if (number == 2) {
                    deck.writeText("*CLOAD\n1, 1, 5.0\n");
                }
                deck.writeText("*NODE PRINT, NSET=FAR, TOTALS=ONLY\nRF\n*END STEP\n");
            }
        },
        "sets_across.inp");
    const std::string deck = Deck("sets_across.inp");
    const std::vector<std::array<double, 3>> reactions = ReactionsPerStep(Solve("sets_across"));
    ASSERT_EQ(reactions.size(), 2u) << deck;
    EXPECT_NEAR(reactions[1][0], -5.0, 1e-6) << deck;
    EXPECT_NEAR(reactions[1][1], 0.0, 1e-6) << deck;
    EXPECT_NEAR(reactions[1][2], 0.0, 1e-6) << deck;
}

// The x displacement of each node of every "displacements" block of a ccx .dat file, in the
// order printed (one block per step, or per mode of a frequency step).
std::vector<std::map<int, double>> XDisplacementsPerBlock(const std::string& dat) {
    std::vector<std::map<int, double>> blocks;
    std::istringstream lines(dat);
    std::string line;
    bool inBlock = false;
    while (std::getline(lines, line)) {
        if (line.find("displacements") != std::string::npos) {
            blocks.emplace_back();
            inBlock = true;
            continue;
        }
        int node = 0;
        double ux = 0.0;
        if (std::sscanf(line.c_str(), "%d %lf", &node, &ux) == 2) {
            if (inBlock) {
                blocks.back()[node] = ux;
            }
        } else if (!line.empty() && line.find_first_not_of(' ') != std::string::npos) {
            inBlock = false;
        }
    }
    return blocks;
}

// The bar held at x = 0 and stretched by 0.01 at its far end in a general step; a frequency
// step after it holds the same two constraints (the base state), and a third, general step only
// the held end. The frequency step must not give the stretch again: ccx would read it as a
// perturbation and write 0.01 into every mode at the far end, where each mode is held at 0. The
// third step ends the stretch: with no load its far end comes back to 0.
TEST_F(CcxAcrossStepsDeckTest, APerturbationStepLeavesTheBaseStatesValuesToTheSolver) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    const double free = -777777.0;
    constexpr double kStretch = 0.01;
    const auto held = [&] {
        builder.StepConstraint("Held", "UserDefinedDisplacementConstraint", "*BOUNDARY", "Dofs")
            .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"});
        for (int corner = 1; corner <= 4; ++corner) {
            builder.Location(0, corner, 0, {0, 0, 0, free, free, free});
        }
    };
    const auto stretched = [&] {
        builder.StepConstraint("Stretch", "UserDefinedDisplacementConstraint", "*BOUNDARY", "Dofs")
            .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"});
        for (int corner = 1; corner <= 4; ++corner) {
            builder.Location(0, 4 * kCells + corner, 0, {kStretch, free, free, free, free, free});
        }
    };
    builder.Step("Step 1", kGeneral);
    held();
    stretched();
    builder.Step("Step 2", "Natural Frequency Extraction Step");
    held();
    stretched();
    builder.Step("Step 3", kGeneral);
    held();
    LoadModel();
    const char* procedures[] = {"*STEP\n*STATIC\n", "*STEP, PERTURBATION\n*FREQUENCY\n2\n",
                                "*STEP\n*STATIC\n"};
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText(
                (SteelBar("base state", "*DENSITY\n7.8E-9\n") + "*NSET, NSET=FAR\n9, 10, 11, 12\n")
                    .c_str());
            ASSERT_EQ(PelmorOrvia::wabModelConstraints(0, model.get(), deck), 0);
            for (int number = 1; number <= 3; ++number) {
                deck.writeText(procedures[number - 1]);
                deck.writeText(("** STEP " + std::to_string(number) + "\n").c_str());
                PelmorOrvia::wabConstraints(0, model.get(), StepAt(number), deck,
                                            PelmorOrvia::kHistoryPass, number);
                deck.writeText("*NODE PRINT, NSET=FAR\nU\n*END STEP\n");
            }
        },
        "base_state.inp");
    const std::string deck = Deck("base_state.inp");
    const std::size_t second = deck.find("** STEP 2\n");
    const std::size_t third = deck.find("** STEP 3\n");
    ASSERT_NE(third, std::string::npos) << deck;
    EXPECT_EQ(deck.substr(second, third - second).find("*BOUNDARY"), std::string::npos) << deck;
    EXPECT_NE(deck.substr(third).find("*BOUNDARY, OP=NEW"), std::string::npos) << deck;

    const std::vector<std::map<int, double>> blocks = XDisplacementsPerBlock(Solve("base_state"));
    // Step 1, the two modes of step 2, step 3.
    ASSERT_EQ(blocks.size(), 4u) << deck;
    for (int node = 9; node <= 12; ++node) {
        EXPECT_NEAR(blocks[0].at(node), kStretch, 1e-12) << deck;
        EXPECT_EQ(blocks[1].at(node), 0.0) << deck;
        EXPECT_EQ(blocks[2].at(node), 0.0) << deck;
        EXPECT_NEAR(blocks[3].at(node), 0.0, 1e-12) << deck;
    }
}

// A first step that extracts frequencies, holding the bar at x = 0 and its far end at an enforced
// 0.01 along x (a deck's model data gives such values, which ccx does not write into the modes).
// The step's enforced values are written as 0: each mode is 0 at the far end, where ccx would
// write 0.01 into every mode for a value given in the step.
TEST_F(CcxAcrossStepsDeckTest, AFrequencyStepWritesItsEnforcedValuesAsZero) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    Bar();
    const double free = -777777.0;
    builder.Step("Step 1", "Natural Frequency Extraction Step");
    builder.StepConstraint("Held", "UserDefinedDisplacementConstraint", "*BOUNDARY", "Dofs")
        .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"});
    for (int corner = 1; corner <= 4; ++corner) {
        builder.Location(0, corner, 0, {0, 0, 0, free, free, free});
    }
    builder.StepConstraint("Stretch", "UserDefinedDisplacementConstraint", "*BOUNDARY", "Dofs")
        .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"});
    for (int corner = 1; corner <= 4; ++corner) {
        builder.Location(0, 4 * kCells + corner, 0, {0.01, free, free, free, free, free});
    }
    LoadModel();
    Fragment(
        [&](wabDeck& deck) {
            deck.writeText((SteelBar("frequency step", "*DENSITY\n7.8E-9\n") +
                            "*NSET, NSET=FAR\n9, 10, 11, 12\n*STEP\n*FREQUENCY\n2\n")
                               .c_str());
            ASSERT_EQ(PelmorOrvia::wabModelConstraints(0, model.get(), deck), 0);
            PelmorOrvia::wabConstraints(0, model.get(), StepAt(1), deck, PelmorOrvia::kHistoryPass,
                                        1);
            deck.writeText("*NODE PRINT, NSET=FAR\nU\n*END STEP\n");
        },
        "frequency_first.inp");
    const std::string deck = Deck("frequency_first.inp");
    EXPECT_EQ(deck.find("0.01"), std::string::npos) << deck;
    const std::vector<std::map<int, double>> modes =
        XDisplacementsPerBlock(Solve("frequency_first"));
    ASSERT_EQ(modes.size(), 2u) << deck;
    for (const std::map<int, double>& mode : modes) {
        for (int node = 9; node <= 12; ++node) {
            EXPECT_EQ(mode.at(node), 0.0) << deck;
        }
    }
}

// The deck name of a host amplitude name: stable per host name, unique without regard to case.
TEST(AmplitudeDeckNameTest, NamesThatReadTheSameGetSuffixes) {
    constexpr char kNoSections[7] = {};
    PelmorOrvia::wabDeck deck(nullptr, nullptr, 0, 0, kNoSections);
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(deck, "GROW"), "GROW");
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(deck, "Grow"), "Grow_1");
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(deck, "grow"), "grow_2");
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(deck, "Grow"), "Grow_1");
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(deck, "Grow_1"), "Grow_1_1");
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(deck, "Shrink"), "Shrink");
    PelmorOrvia::clearWrittenAmplitudeNames(deck);
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(deck, "Grow"), "Grow");
    // Another deck starts with no names.
    PelmorOrvia::wabDeck next(nullptr, nullptr, 0, 0, kNoSections);
    EXPECT_EQ(PelmorOrvia::amplitudeDeckName(next, "Grow_1"), "Grow_1");
}

}  // namespace
