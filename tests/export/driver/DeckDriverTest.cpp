/*
 * Checks how an export runs its sections: their order, what switches them on, and how a failure in
 * one becomes the result code, the log and the deck's text. Most tests swap the section writers
 * for recorders that append a name to one shared list and write nothing, so the deck then holds
 * little beyond what the driver writes itself. A test fills the host, loads the model, adjusts
 * single writers and exports. The placement tests at the end use the standard writers instead and
 * look at what happens to the files around the deck path.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "DeckHostFixture.h"
#include "export/deck/SkippedItems.h"
#include "export/driver/RunDeckWriter.h"
#include "export/history/wabSolHisData.h"
#include "memhost/samples/Cantilever.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/units/UnitsConverter.h"

using PelmorOrvia::wabDeck;
using PelmorOrvia::wabSolHisData;

namespace {

// The writers called, in order, by the recording writers below.
std::vector<std::string> calls;

// The name is a template argument, so each name gives a function of its own that needs no captured
// state and fits a writer slot taking just the deck.
template <const char* kName>
int Record(wabDeck&) {
    calls.push_back(kName);
    return 0;
}

// These are named arrays because a string literal cannot be a template argument; an array with
// static storage can.
constexpr char kNodes[] = "nodes", kElements[] = "elements", kMixed1[] = "mixed1",
               kMixed2[] = "mixed2", kMaterials[] = "materials", kThickness[] = "thickness",
               kPhysical[] = "physical", kGroups[] = "groups", kSets[] = "sets",
               kTapered[] = "tapered", kGround[] = "ground", kNodeSprings[] = "nodeSprings",
               kConnection[] = "connection", kKinematic[] = "kinematic",
               kConductors[] = "conductors", kMatings[] = "matings", kGaps[] = "gaps",
               kSurfaces[] = "surfaces", kContact[] = "contact", kCouplings[] = "couplings",
               kSurfaceCouplings[] = "surfaceCouplings", kTies[] = "ties";

// Every collector kind the element writer can report.
int ElementsOfEveryKind(wabDeck& d) {
    calls.push_back(kElements);
    // The driver looks at these marks after the element writer returns and calls the matching
    // section writers. The plain recorder sets none of them, so with it those sections do not run.
    d.mixedPass1Needed = d.mixedPass2Needed = true;
    d.hasTaperedBeams = d.hasGroundSprings = d.hasNodeSprings = d.hasConnectionMesh = true;
    d.hasKinematicCouplings = d.hasConductors = d.hasGaps = true;
    return 0;
}

// Fills the writer slots before a test's body runs, so a test replaces just the slots it is about.
// The list of calls is shared by the whole process and is emptied here; a test that exports more
// than once empties it again where it compares the calls of a single export.
class DeckDriverTest : public DeckHostTest {
  protected:
    DeckDriverTest() {
        calls.clear();
        writers.nodes = Record<kNodes>;
        writers.elements = Record<kElements>;
        writers.mixedPass1 = Record<kMixed1>;
        writers.mixedPass2 = Record<kMixed2>;
        writers.materials = Record<kMaterials>;
        writers.nodalThickness = Record<kThickness>;
        writers.physicalProperties = Record<kPhysical>;
        writers.outputRequestGroups = Record<kGroups>;
        writers.referenceSets = Record<kSets>;
        writers.taperedBeams = Record<kTapered>;
        writers.groundSprings = Record<kGround>;
        writers.nodeSprings = Record<kNodeSprings>;
        writers.connectionMesh = Record<kConnection>;
        writers.kinematicCouplings = Record<kKinematic>;
        writers.conductors = Record<kConductors>;
        writers.meshMatings = Record<kMatings>;
        writers.gaps = Record<kGaps>;
        writers.surfaces = Record<kSurfaces>;
        writers.contactPairs = Record<kContact>;
        writers.couplingObjects = Record<kCouplings>;
        writers.surfaceCouplings = Record<kSurfaceCouplings>;
        writers.surfaceTies = Record<kTies>;
        // The slots from here on take other arguments than the deck alone, so the recorder
        // template does not fit them. This one keeps the text's id and part, because it is called
        // twice in an export, before the nodes and before the history.
        writers.userDefinedText = [](PelmorOrvia::FeModel*, wabDeck&, int id, int part) {
            calls.push_back("userText " + std::to_string(id) + " " + std::to_string(part));
            return 0;
        };
        writers.modelConstraints = [](int, PelmorOrvia::FeModel*, wabDeck&) {
            calls.push_back("constraints");
            return 0;
        };
        writers.modelLoads = [](int, PelmorOrvia::FeModel*, wabDeck&) {
            calls.push_back("loads");
            return 0;
        };
        writers.historySteps = [](wabSolHisData&, wabDeck&) {
            calls.push_back("history");
            return 0;
        };
    }

    // The deck starts with the golden text.
    void ExpectDeckStartsWith(const std::string& deck, const std::string& golden) {
        // Every deck starts with an empty text, so a golden file that came back empty would make
        // the comparison pass. The assertion leaves this helper only; the calling test goes on.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(deck.substr(0, golden.size()), golden);
    }
};

TEST_F(DeckDriverTest, ALabelConflictEndsTheDeckAfterTheHeading) {
    HostWithSolution();
    db->Entity(femKey).flags["labelConflict"] = true;
    LoadModel();
    // The conflict is found after the heading is written and before the first section, so no
    // recorder has run, and the closing log line and keyword summary are missing too.
    EXPECT_EQ(WriteDeck("deck.inp"), PelmorOrvia::kLabelConflict);
    EXPECT_EQ(Deck("deck.inp"), Golden("banner_heading.inp"));
    EXPECT_TRUE(Logged("   Conflict label has been found in the model.Abort exporting."));
    EXPECT_FALSE(Logged("Export ends."));
    EXPECT_FALSE(Logged("Summary of Abaqus Keywords written"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(DeckDriverTest, ALabelConflictUnderContinueOnErrorWritesTheWholeDeck) {
    HostWithSolution();
    db->Entity(femKey).flags["labelConflict"] = true;
    LoadModel();
    // With continueOnError the conflict is a log message and does not become the result, and the
    // sections run through to the history.
    EXPECT_EQ(WriteDeck("deck.inp", 1), PelmorOrvia::kDeckWritten);
    ExpectDeckStartsWith(Deck("deck.inp"), Golden("banner_heading.inp"));
    EXPECT_TRUE(Logged("   Conflict label has been found in the model.Proceed with caution."));
    EXPECT_TRUE(Logged("Export ends."));
    EXPECT_TRUE(Logged("Summary of Abaqus Keywords written"));
    EXPECT_EQ(calls.back(), "history");
}

TEST_F(DeckDriverTest, PendingUpdatesAndOverlappingConstraintsGiveEleven) {
    struct Case {
        const char* flag;
        bool onFem;
        const char* message;
    };
    const Case cases[] = {
        {"updatePending", true,
         "   There is a pending design change requiring an update of the finite element model"},
        {"overlappingConstraints", false, "There are overlapping constraints in the model"},
    };
    for (const Case& c : cases) {
        for (int continueOnError : {0, 1}) {
            // A new host drops the flag of the pass before. The log has to start empty as well:
            // the second flag's first pass expects no "Export ends.", which the pass before it
            // logged.
            NewHost();
            calls.clear();
            HostWithSolution();
            db->Entity(c.onFem ? femKey : solutionKey).flags[c.flag] = true;
            LoadModel();
            EXPECT_EQ(WriteDeck("checked.inp", continueOnError),
                      continueOnError ? PelmorOrvia::kDeckWritten : PelmorOrvia::kUpdatePending)
                << c.flag;
            // The time is a fixed text, so the test relies on a host clock that stands still.
            EXPECT_TRUE(Logged("   \n*** 09:05:07 ***")) << c.flag;
            EXPECT_TRUE(Logged(c.message)) << c.flag;
            // Without continueOnError the export stops at the check and does not reach its closing
            // line; with it the same finding is logged and the deck is finished.
            EXPECT_EQ(Logged("Export ends."), continueOnError == 1) << c.flag;
        }
    }
}

TEST_F(DeckDriverTest, ThermalAnalysesGetThePhysicalConstantsAfterTheSections) {
    HostWithSolution("Thermal");
    LoadModel();
    EXPECT_EQ(WriteDeck("deck.inp"), PelmorOrvia::kDeckWritten);
    ExpectDeckStartsWith(Deck("deck.inp"), Golden("thermal_si.inp"));
    // The constants do not show up in this list because no recorder stands for them; the golden
    // text above checks them. As the recorders write nothing, the constants follow the heading
    // directly in the deck.
    const std::vector<std::string> expected = {
        "nodes",  "elements",    "materials", "thickness", "physical",  "matings",
        "groups", "sets",        "surfaces",  "contact",   "couplings", "surfaceCouplings",
        "ties",   "constraints", "loads",     "history"};
    EXPECT_EQ(calls, expected);
}

// Units "none" convert nothing, so the constants are given in the model's own units: absolute
// zero in degrees Fahrenheit for an inch model, as with the inch system chosen.
TEST_F(DeckDriverTest, WithoutUnitsThePhysicalConstantsAreInTheModelsUnits) {
    std::string lines[2];
    // The first pass converts nothing, the second converts inch to inch. Both have to give the
    // same line, which is kept at index 0 for -1 and at index 1 for 10.
    for (int unitSystem : {-1, 10}) {
        NewHost();
        HostWithSolution("Thermal");
        LoadModel();
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(10);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(unitSystem);
        EXPECT_EQ(WriteDeck("units.inp", 0, unitSystem), PelmorOrvia::kDeckWritten);
        const std::string deck = Deck("units.inp");
        const std::size_t at = deck.find("*PHYSICAL CONSTANTS");
        ASSERT_NE(at, std::string::npos) << deck;
        lines[unitSystem == -1 ? 0 : 1] = deck.substr(at, deck.find('\n', at) - at);
    }
    EXPECT_EQ(lines[0], lines[1]);
    // -273.15 degrees Celsius is -459.67 degrees Fahrenheit. The text carries the rounding of the
    // calculation, so doing the same conversion in another order of steps can change its last
    // digits.
    EXPECT_NE(lines[0].find("ABSOLUTE ZERO=-459.66999999999996"), std::string::npos) << lines[0];
}

// The physical constants come from what the model holds: the ones its solution holds (an
// imported deck's, in its own units) as held, for any analysis; else the SI values converted
// into a declared unit system (millimetre, tonne, second: sigma 5.669E-11); else, for a model
// whose numbers are as a deck gave them, none, said in the log.
TEST_F(DeckDriverTest, ThePhysicalConstantsAreTheOnesTheModelHolds) {
    struct Case {
        const char* label;
        const char* analysisType;
        bool asGiven;
        int unitSystem;
        std::vector<std::pair<const char*, double>> held;
        const char* line;  // null: no *PHYSICAL CONSTANTS
    };
    // In the millimetre, tonne, second case power is in N mm/s: one watt is 1000 of them and one
    // square metre is 1E6 square millimetres, so 5.669E-8 becomes 5.669E-11. The gas constant
    // grows by 1000, from 8.31434 to 8314.34. Absolute zero stays in degrees Celsius.
    const std::vector<Case> cases = {
        {"held",
         "Thermal",
         true,
         -1,
         {{"Absolute Zero", 0.0}, {"Stefan Boltzmann", 5.669e-11}},
         "*PHYSICAL CONSTANTS, ABSOLUTE ZERO= 0., STEFAN BOLTZMANN= 5.669E-11"},
        {"held, structural",
         "Structural",
         true,
         -1,
         {{"Universal Gas Constant", 8.3}},
         "*PHYSICAL CONSTANTS, UNIVERSAL GAS CONSTANT= 8.3"},
        {"as given, none held", "Thermal", true, -1, {}, nullptr},
        {"declared mm-t-s",
         "Thermal",
         false,
         8,
         {},
         "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN= 5.669E-11, "
         "UNIVERSAL GAS CONSTANT= 8314.34"},
        {"structural, none held", "Structural", false, 8, {}, nullptr},
    };
    for (const Case& c : cases) {
        NewHost();
        HostWithSolution(c.analysisType);
        // The value 0 marks a model whose numbers are as a deck gave them, and 1 one with a
        // declared unit system.
        db->Entity(femKey).SetInt("unitKind", c.asGiven ? 0 : 1);
        for (const auto& [name, value] : c.held) {
            // The held constants go into the solution's own table under these names, and the deck
            // line shows them unconverted.
            builder.Table("main").Set(name, value);
        }
        LoadModel();
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(4);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(c.unitSystem);
        EXPECT_EQ(WriteDeck("constants.inp", 0, c.unitSystem), PelmorOrvia::kDeckWritten)
            << c.label;
        const std::string deck = Deck("constants.inp");
        const std::size_t at = deck.find("*PHYSICAL CONSTANTS");
        if (c.line == nullptr) {
            EXPECT_EQ(at, std::string::npos) << c.label << deck;
            // Two cases have no constants, for different reasons. The note belongs to the thermal
            // model with numbers as given; the structural one needs no constants, so its log says
            // nothing.
            EXPECT_EQ(Logged("   Note: the model holds its numbers as a deck gave them and no "
                             "physical constants: no *PHYSICAL CONSTANTS is written."),
                      c.asGiven)
                << c.label << logged.str();
            continue;
        }
        ASSERT_NE(at, std::string::npos) << c.label << deck;
        EXPECT_EQ(deck.substr(at, deck.find('\n', at) - at), c.line) << c.label;
    }
}

TEST_F(DeckDriverTest, OnlyThermalAndAxisymmetricThermalAnalysesGetThePhysicalConstants) {
    struct Case {
        const char* analysisType;
        bool constants;
        bool thickness;
    };
    // "Thermal Structural" holds the word Thermal and still gets no constants, so a search for
    // that word would not do. The nodal thickness depends on something else: both axisymmetric
    // types go without it, thermal or not.
    const Case cases[] = {
        {"Structural", false, true},
        {"Thermal", true, true},
        {"Axisymmetric Structural", false, false},
        {"Axisymmetric Thermal", true, false},
        {"Thermal Structural", false, true},
    };
    for (const Case& c : cases) {
        NewHost();
        calls.clear();
        HostWithSolution(c.analysisType);
        LoadModel();
        EXPECT_EQ(WriteDeck("analysis.inp"), 0);
        EXPECT_EQ(Deck("analysis.inp").find("*PHYSICAL CONSTANTS") != std::string::npos,
                  c.constants)
            << c.analysisType;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "thickness"), c.thickness ? 1 : 0)
            << c.analysisType;
    }
}

TEST_F(DeckDriverTest, SectionsRunInDeckOrderAsTheElementWriterReportsCollectorKinds) {
    HostWithSolution();
    // The number is the id of the user text. The driver asks for it in two parts: part 1 ahead of
    // the nodes and part 2 between the loads and the history.
    builder.Table("main").Set("User Defined Text before Step", 5);
    LoadModel();
    writers.elements = ElementsOfEveryKind;
    EXPECT_EQ(WriteDeck("order.inp"), 0);
    // The two mixed passes come straight after the elements. The sections for special collectors
    // come after the physical properties and before the matings, except the gaps, which follow the
    // matings.
    const std::vector<std::string> expected = {"userText 5 1", "nodes",
                                               "elements",     "mixed1",
                                               "mixed2",       "materials",
                                               "thickness",    "physical",
                                               "tapered",      "ground",
                                               "nodeSprings",  "connection",
                                               "kinematic",    "conductors",
                                               "matings",      "gaps",
                                               "groups",       "sets",
                                               "surfaces",     "contact",
                                               "couplings",    "surfaceCouplings",
                                               "ties",         "constraints",
                                               "loads",        "userText 5 2",
                                               "history"};
    EXPECT_EQ(calls, expected);
}

TEST_F(DeckDriverTest, SectionFlagsGateTheirSections) {
    struct Case {
        const char* what;
        // By position: 0 switches the nodes, 1 the elements, 2 the materials and 3 the loads; 4
        // and 5 together bring the constraints and the object sections. Position 6 stays off in
        // this test.
        char flags[7];
        std::vector<std::string> expected;
    };
    // The group, surface and history writers run in every case, even with all flags off. No case
    // has both nodes and elements on, and so the nodal thickness, the physical properties and the
    // reference sets do not appear, although group data is switched on.
    const Case cases[] = {
        {"all off", {0, 0, 0, 0, 0, 0, 0}, {"groups", "surfaces", "history"}},
        {"elements without nodes",
         {0, 1, 0, 0, 0, 0, 0},
         {"elements", "matings", "groups", "surfaces", "history"}},
        {"materials without elements",
         {0, 0, 1, 0, 0, 0, 0},
         {"materials", "groups", "surfaces", "history"}},
        {"loads only", {0, 0, 0, 1, 0, 0, 0}, {"groups", "surfaces", "loads", "history"}},
        {"constraints and objects",
         {0, 0, 0, 0, 1, 1, 0},
         {"groups", "surfaces", "contact", "couplings", "surfaceCouplings", "ties", "constraints",
          "history"}},
    };
    HostWithSolution();
    builder.Table("solver").Set("write group data", true);
    LoadModel();
    for (const Case& c : cases) {
        // One loaded model serves all the cases, so the calls of the case before have to go first.
        calls.clear();
        EXPECT_EQ(WriteDeck("flags.inp", 0, 0, c.flags), 0) << c.what;
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

TEST_F(DeckDriverTest, WithoutGroupDataOnlyGroupsOfOutputRequestsBringReferenceSets) {
    HostWithSolution();
    builder.Table("solver").Set("write group data", false);
    LoadModel();
    // Nodes and elements are on, so what decides about the reference sets here is the group data
    // setting and the list of groups that output requests name.
    const char flags[7] = {1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(WriteDeck("groups.inp", 0, 0, flags), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"nodes", "elements", "thickness", "matings",
                                               "groups", "surfaces", "history"}));
    calls.clear();
    // Stands for an output request that names group 3. The group writer runs before the reference
    // sets, and one entry in this list is enough to bring them into the deck.
    writers.outputRequestGroups = [](wabDeck& d) {
        d.outputRequestGroups.push_back(3);
        return 0;
    };
    EXPECT_EQ(WriteDeck("groups.inp", 0, 0, flags), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sets"), 1);
}

TEST_F(DeckDriverTest, UnderContinueOnErrorTheLastRecordedFailureIsTheResult) {
    HostWithSolution();
    LoadModel();
    writers.elements = [](wabDeck&) { return 2; };
    writers.historySteps = [](wabSolHisData&, wabDeck&) { return 7; };
    // The elements fail first and the history last, and the later code is the result. The
    // history's 7 is not passed on: another test returns 1 from the same writer and gets the same
    // result.
    EXPECT_EQ(WriteDeck("failures.inp", 1), PelmorOrvia::kNoActiveSolution);
    EXPECT_TRUE(Logged("   Warning: Error in Writing Elements."));
    EXPECT_TRUE(Logged("   Warning : Error in Writing history data."));
    EXPECT_TRUE(Logged("Export ends."));
    EXPECT_TRUE(Logged("Summary of Abaqus Keywords written"));
    // The ties come long after the elements, so finding them shows that the export went on past
    // the first failure.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ties"), calls.end());
}

TEST_F(DeckDriverTest, UnderContinueOnErrorSomeFailuresAreOnlyLogged) {
    HostWithSolution();
    LoadModel();
    writers.elements = [](wabDeck& d) {
        // Without these marks the driver would not call the spring and coupling writers, and their
        // failures would not be tested.
        d.hasGroundSprings = d.hasNodeSprings = d.hasKinematicCouplings = true;
        return 0;
    };
    writers.nodalThickness = [](wabDeck&) { return 2; };
    writers.groundSprings = [](wabDeck&) { return 5; };
    writers.nodeSprings = [](wabDeck&) { return 5; };
    writers.kinematicCouplings = [](wabDeck&) { return 5; };
    writers.physicalProperties = [](wabDeck&) { return 3; };
    // Of the five failures only the physical properties' code is recorded. The springs and the
    // coupling run after that section and return 5, yet they do not replace its result.
    EXPECT_EQ(WriteDeck("logged.inp", 1), PelmorOrvia::kMissingMaterial);
    EXPECT_TRUE(Logged("   Warning : Error in Writing Nodal thickness."));
    EXPECT_TRUE(Logged("   Warning : Error in Writing Springs."));
    EXPECT_TRUE(Logged("   Warning : Error in Writing Kinematic Coupling."));
    EXPECT_TRUE(Logged("   Warning : Error in Writing Physical Properties."));
}

TEST_F(DeckDriverTest, WithoutContinueOnErrorTheFirstFailureEndsTheDeck) {
    HostWithSolution();
    LoadModel();
    writers.elements = [](wabDeck&) { return 2; };
    EXPECT_EQ(WriteDeck("deck.inp"), PelmorOrvia::kMissingElements);
    // The failing writer replaced the recorder and adds no name, so the nodes are the last call
    // seen.
    EXPECT_EQ(calls, (std::vector<std::string>{"nodes"}));
    EXPECT_EQ(Deck("deck.inp"), Golden("banner_heading.inp"));
    // This wording belongs to exports that go on after an error; one that stops returns the code
    // without it.
    EXPECT_FALSE(Logged("   Warning: Error in Writing Elements."));
    EXPECT_FALSE(Logged("Export ends."));
}

TEST_F(DeckDriverTest, AnExceptionWritingLoadsEndsTheDeckAsAFailure) {
    for (int continueOnError : {0, 1}) {
        NewHost();
        calls.clear();
        HostWithSolution();
        LoadModel();
        // The return type is spelled out because a body that only throws would be taken as
        // returning void, which does not fit the slot.
        writers.modelLoads = [](int, PelmorOrvia::FeModel*, wabDeck&) -> int {
            throw PelmorOrvia::Exception("Invalid node id");
        };
        EXPECT_EQ(WriteDeck("loads.inp", continueOnError), PelmorOrvia::kNoActiveSolution);
        EXPECT_TRUE(Logged("   \n*** 09:05:07 ***"));
        EXPECT_TRUE(Logged("Exception writing loads & constraints"));
        EXPECT_TRUE(Logged("Export ends."));
        EXPECT_TRUE(Logged("Summary of Abaqus Keywords written"));
        // The loads writer throws before it could record anything, and the history is not started
        // afterwards, also under continueOnError. The closing log lines come all the same.
        EXPECT_EQ(calls.back(), "constraints");
    }
}

TEST_F(DeckDriverTest, AHistoryCutShortIsAFailure) {
    HostWithSolution();
    LoadModel();
    // The history reports its failure by a returned code here. That ends the export without its
    // closing line, whereas an exception from the same writer, in the next test, still gets there.
    writers.historySteps = [](wabSolHisData&, wabDeck&) { return 1; };
    EXPECT_EQ(WriteDeck("history.inp"), PelmorOrvia::kNoActiveSolution);
    EXPECT_FALSE(Logged("Export ends."));
}

TEST_F(DeckDriverTest, AnExceptionOfTheHistoryEndsTheDeckAsAFailure) {
    HostWithSolution();
    LoadModel();
    writers.historySteps = [](wabSolHisData&, wabDeck&) -> int {
        throw PelmorOrvia::Exception("Invalid Csys label");
    };
    EXPECT_EQ(WriteDeck("history.inp"), PelmorOrvia::kNoActiveSolution);
    EXPECT_TRUE(Logged("Export ends."));
}

TEST_F(DeckDriverTest, ExceptionsOfThicknessAndObjectWritersAreSwallowed) {
    HostWithSolution();
    LoadModel();
    // These four sections may throw without stopping the export. Each one becomes a skipped item,
    // so the deck is finished but the result is not success.
    writers.nodalThickness = [](wabDeck&) -> int { throw PelmorOrvia::Exception("thickness"); };
    writers.couplingObjects = [](wabDeck&) -> int { throw PelmorOrvia::Exception("coupling"); };
    writers.surfaceCouplings = [](wabDeck&) -> int { throw PelmorOrvia::Exception("surface"); };
    writers.surfaceTies = [](wabDeck&) -> int { throw PelmorOrvia::Exception("tie"); };
    // The deck goes on, but without what the four sections held: the export fails and says so.
    EXPECT_EQ(WriteDeck("swallowed.inp"), PelmorOrvia::kItemsSkipped);
    // The names of the four throwing writers are missing here, since a replaced writer records
    // nothing; the sections after them still run.
    const std::vector<std::string> expected = {"nodes",   "elements",    "materials", "physical",
                                               "matings", "groups",      "sets",      "surfaces",
                                               "contact", "constraints", "loads",     "history"};
    EXPECT_EQ(calls, expected);
    // This warning goes with a code the thickness writer returns; an exception is reported by the
    // "is not written" line instead.
    EXPECT_FALSE(Logged("   Warning : Error in Writing Nodal thickness."));
    for (const char* section : {"nodal thickness", "cyclic symmetry objects",
                                "surface-based couplings", "tied surfaces"}) {
        EXPECT_TRUE(Logged(std::string("   ERROR: deck section \"") + section +
                           "\" is not written: its writer met an error."))
            << section << "\n"
            << logged.str();
    }
    EXPECT_EQ(skipped.size(), 4u);
}

// A section that fails without recording its code leaves its items out of a deck that is
// otherwise whole; one that records its code keeps it as the result.
TEST_F(DeckDriverTest, SectionsFailingWithoutTheirCodeAreSkippedItems) {
    HostWithSolution();
    LoadModel();
    writers.elements = [](wabDeck& d) {
        // Both kinds of spring are marked, but only the ground springs fail; the node springs keep
        // their recorder and succeed. That leaves two items: the ground springs and the nodal
        // thickness.
        d.hasGroundSprings = d.hasNodeSprings = true;
        return 0;
    };
    writers.nodalThickness = [](wabDeck&) { return 5; };
    writers.groundSprings = [](wabDeck&) { return 5; };
    EXPECT_EQ(WriteDeck("skipped.inp", 1), PelmorOrvia::kItemsSkipped);
    EXPECT_TRUE(Logged("   Warning : Error in Writing Springs."));
    EXPECT_TRUE(Logged(
        "   ERROR: deck section \"node-to-ground springs\" is not written: its writer met an "
        "error."));
    EXPECT_TRUE(Logged(
        "   ERROR: deck section \"nodal thickness\" is not written: its writer met an error."));
    EXPECT_EQ(skipped.size(), 2u);

    // Without elements there is nothing such a section could hold: not an item.
    writers.nodalThickness = [](wabDeck&) { return 2; };
    // The ground springs have to succeed again, or their 5 would still count as a skipped item.
    // That leaves the thickness code 2, which does not.
    writers.groundSprings = [](wabDeck&) { return 0; };
    EXPECT_EQ(WriteDeck("noelements.inp", 1), PelmorOrvia::kDeckWritten);

    writers.physicalProperties = [](wabDeck&) { return 3; };
    EXPECT_EQ(WriteDeck("recorded.inp", 1), PelmorOrvia::kMissingMaterial);
}

// Items a writer skips are counted once each by kind and name, logged with both, and start
// empty in every export; a deck that had none is written.
TEST_F(DeckDriverTest, ItemsAWriterSkipsMakeTheDeckWrittenWithErrors) {
    HostWithSolution();
    LoadModel();
    writers.modelLoads = [](int, PelmorOrvia::FeModel*, wabDeck& deck) {
        // The second call repeats kind and name and adds nothing. The third has the same name but
        // another kind and counts, which makes two items. The line break in the name becomes a
        // blank, so the log entry stays on one line.
        deck.skipItem("load", "Wind\nGust", "no writer for its type");
        deck.skipItem("load", "Wind\nGust", "no writer for its type");
        deck.skipItem("constraint", "Wind\nGust");
        return 0;
    };
    EXPECT_EQ(WriteDeck("skipped.inp"), PelmorOrvia::kItemsSkipped);
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].kind, "load");
    EXPECT_EQ(skipped[0].name, "Wind Gust");
    EXPECT_TRUE(Logged("   ERROR: load \"Wind Gust\" is not written: no writer for its type."));
    // No reason was given for this item, so the message ends after "is not written".
    EXPECT_TRUE(Logged("   ERROR: constraint \"Wind Gust\" is not written."));
    EXPECT_TRUE(Logged("Export ends."));

    writers.modelLoads = [](int, PelmorOrvia::FeModel*, wabDeck&) { return 0; };
    // The same model exported again has a result of its own: the items of the export before must
    // not carry over.
    EXPECT_EQ(WriteDeck("clean.inp"), PelmorOrvia::kDeckWritten);
    EXPECT_TRUE(skipped.empty());
}

// Elements whose nodes the host did not give: no deck can stand on them, also under
// continueOnError.
TEST_F(DeckDriverTest, ElementsWithoutAnyNodeEndTheDeckWithMissingNodes) {
    for (int continueOnError : {0, 1}) {
        NewHost();
        calls.clear();
        HostWithSolution();
        // The element refers to nodes 1 to 8, and the test gives the host none of them.
        builder.MeshCollector("Bricks", "Solid Collector")
            .ElementCollector("Bricks", "C3D8")
            .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
        LoadModel();
        EXPECT_EQ(WriteDeck("nonodes.inp", continueOnError), PelmorOrvia::kMissingNodes);
        EXPECT_TRUE(Logged("   Error writing Abaqus file : Missing Nodes"));
        // The check comes before the first section, so not even the node writer is called.
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(DeckDriverTest, OtherExceptionsLeaveTheDriverAndTheWriterClosesTheDeck) {
    HostWithSolution();
    LoadModel();
    {
        // The deck is driven directly here, without the fixture's helper, so that its state can be
        // looked at after the exception and before it is destroyed. The 1 is continueOnError,
        // which does not hold back this exception.
        wabDeck deck(model.get(), DeckPath("deck.inp").c_str(), 1, 0, kAllSections);
        deck.writers = writers;
        deck.writers.elements = [](wabDeck&) -> int {
            throw PelmorOrvia::Exception("Invalid element id for nodes of element");
        };
        EXPECT_THROW(deck.writeDeck(), PelmorOrvia::Exception);
        // The file is still open at this point. The end of the scope destroys the deck and closes
        // it, so the text may be read only after that.
        EXPECT_NE(deck.file, nullptr);
    }
    EXPECT_EQ(Deck("deck.inp"), Golden("banner_heading.inp"));
    EXPECT_FALSE(Logged("Export ends."));
}

TEST_F(DeckDriverTest, SolverParametersSetTheFilterAndGroupData) {
    HostWithSolution();
    builder.Table("solver")
        .Set("Real Data Filter", false)
        .Set("Real Filter Value", 0.5)
        .Set("write group data", false);
    LoadModel();
    writers.nodes = [](wabDeck& d) {
        // With the filter off, negative zero is written with its sign, as "-0.".
        d.writeReal(-0.0).writeText(d.writeGroupData ? " groups" : " no groups");
        // Switched on by hand to show the threshold that came from the solver table: 0.25 lies
        // below 0.5 and is written as " 0.", with a blank where a minus sign would stand.
        d.zeroFilter = true;
        d.writeReal(0.25).writeText("\n");
        return 0;
    };
    EXPECT_EQ(WriteDeck("deck.inp"), 0);
    const std::string deck = Deck("deck.inp");
    EXPECT_EQ(deck.substr(Golden("banner_heading.inp").size()), "-0. no groups 0.\n");
}

TEST_F(DeckDriverTest, AnEmptyFilterValueZeroesNothing) {
    HostWithSolution();
    // Puts the property back with a type but no number. An empty value has to act as a threshold
    // of zero, so 1E-20 is written as it is.
    builder.Table("solver")
        .Remove("Real Filter Value")
        .Property("Real Filter Value", {Memhost::ValueKind::Double});
    LoadModel();
    writers.nodes = [](wabDeck& d) {
        d.writeReal(1e-20).writeText("\n");
        return 0;
    };
    EXPECT_EQ(WriteDeck("deck.inp"), 0);
    EXPECT_EQ(Deck("deck.inp").substr(Golden("banner_heading.inp").size()), " 1E-20\n");
}

TEST_F(DeckDriverTest, SmartDiffFollowsTheHostEnvironment) {
    // A static needs no capture, so the lambda below can set it and the test can read it
    // afterwards.
    static bool seen = false;
    writers.nodes = [](wabDeck& d) {
        seen = d.smartDiff;
        return 0;
    };
    HostWithSolution();
    LoadModel();
    EXPECT_EQ(WriteDeck("unset.inp"), 0);
    EXPECT_FALSE(seen);
    // The variable is set between two exports of one loaded model, so the environment has to be
    // looked at in each export.
    Services().environment["KESTI_NASTRAN_SMART_DIFF"] = "";
    EXPECT_EQ(WriteDeck("empty.inp"), 0);
    EXPECT_TRUE(seen);
}

TEST_F(DeckDriverTest, SetEallListsTheElementSetsWithDeckSafeNames) {
    HostWithSolution();
    LoadModel();
    writers.elements = [](wabDeck& d) {
        // The second name would break the deck in several ways. The leading asterisk, the comma,
        // the equals sign and the line break each become an underscore; the asterisk inside the
        // name stays, as it no longer starts a line.
        d.eallSetNames = {"SOLID_1", "*Shell,THICK=2\n*STEP"};
        return 0;
    };
    EXPECT_EQ(WriteDeck("deck.inp"), 0);
    EXPECT_EQ(Deck("deck.inp").substr(Golden("banner_heading.inp").size()),
              "*ELSET, ELSET=EALL\n SOLID_1,\n _Shell_THICK_2_*STEP,\n");
}

TEST_F(DeckDriverTest, ASolutionThatIsNotDefinedEndsWithNoActiveSolution) {
    // The host gets a FEM but no simulation or solution. The missing solution is found before the
    // history, so that writer is not called.
    builder.Fem("plate_fem1.fem", "Thermal");
    LoadModel();
    EXPECT_EQ(WriteDeck("nosolution.inp"), PelmorOrvia::kNoActiveSolution);
    EXPECT_TRUE(Logged("Error writing Abaqus file : No Active Solution"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "history"), 0);
}

TEST_F(DeckDriverTest, ADeckThatCannotBeOpenedIsReportedWithItsPath) {
    HostWithSolution();
    LoadModel();
    const std::string path = DeckPath("missing/deck.inp");
    EXPECT_EQ(PelmorOrvia::runDeckWriter(model.get(), path.c_str(), 1, 0, kAllSections),
              PelmorOrvia::kDeckNotOpened);
    EXPECT_TRUE(Logged("The deck's folder does not exist: " + path));
    // The export does not create the folder, and it gives up before it logs its start.
    EXPECT_FALSE(std::filesystem::exists(DeckPath("missing")));
    EXPECT_FALSE(Logged("Export Starts."));
}

TEST_F(DeckDriverTest, EveryExportStartsAnEmptyKeywordSummary) {
    HostWithSolution();
    LoadModel();
    writers.nodes = [](wabDeck& deck) {
        deck.keywordSummary().addKeywordCount("NODE", 1250);
        return 0;
    };
    EXPECT_EQ(WriteDeck("first.inp"), 0);
    EXPECT_TRUE(Logged("| NODE |  -   |   1250 |"));
    // The first export's table row has to go, or the search at the end would find it.
    logged.str("");
    writers.nodes = Record<kNodes>;
    EXPECT_EQ(WriteDeck("second.inp"), 0);
    EXPECT_TRUE(Logged("Summary of Abaqus Keywords written"));
    // A summary without keywords still prints the frame of its table.
    EXPECT_TRUE(Logged("+------+------+--------+"));
    EXPECT_FALSE(Logged("| NODE |  -   |   1250 |"));
}

// runDeckWriter takes no writers, so the standard ones do the work here and the recorders stay
// idle. The model therefore has to hold enough for each section to succeed.
TEST_F(DeckDriverTest, RunDeckWriterWritesTheDeckOfTheModel) {
    HostWithSolution();
    // A deck without a step is written with a warning: the model has one.
    builder.Step("Step 1", "General Analysis Step");
    // Without an element collector the nodal thickness would end the deck with code 2.
    builder.NodeCollector("Nodes").Node(1, 0.0, 0.0, 0.0).Node(2, 1.0, 0.0, 0.0);
    // A beam needs a material, or the materials section ends the deck with code 3.
    builder.Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("PoissonsRatio", 0.3);
    // A beam collector needs its property and section, or the sections end the deck with
    // code 5.
    RodBeamCollector();
    LoadModel();
    EXPECT_EQ(
        PelmorOrvia::runDeckWriter(model.get(), DeckPath("deck.inp").c_str(), 0, 0, kAllSections),
        0);
    ExpectDeckStartsWith(Deck("deck.inp"), Golden("banner_heading.inp"));
    EXPECT_TRUE(Logged("Export Starts."));
    EXPECT_TRUE(Logged("   Writing banner..."));
    EXPECT_TRUE(Logged("Export ends."));
}

// A solution without a step (a mesh and its properties, a mesher's commonest output): the deck
// holds the model data and no step (none is made up), nothing is left out, so the answer is
// success; the log says so in a note.
TEST_F(DeckDriverTest, ASolutionWithoutAStepIsAWholeDeckWithoutAStep) {
    HostWithSolution();
    LoadModel();
    // Just the history gets its standard writer back. The recorders in the other slots write
    // nothing, so a step in this deck could only come from the history or the driver.
    writers.historySteps = PelmorOrvia::DeckWriters::Standard().historySteps;
    EXPECT_EQ(WriteDeck("nostep.inp"), PelmorOrvia::kDeckWritten);
    EXPECT_TRUE(skipped.empty());
    const std::string deck = Deck("nostep.inp");
    EXPECT_EQ(deck.find("*STEP"), std::string::npos) << deck;
    EXPECT_EQ(deck.find("HISTORY DATA"), std::string::npos) << deck;
    EXPECT_TRUE(
        Logged("   Note: the solution has no step: the deck holds the model data and no "
               "step."))
        << logged.str();
    EXPECT_EQ(logged.str().find("ERROR"), std::string::npos) << logged.str();
}

// What the writers remember lives in the deck: a second export of the same model, in the same
// process, writes the same bytes under another name and reports only its own skipped items.
TEST_F(DeckDriverTest, ASecondExportOfTheModelWritesTheSameDeck) {
    db = Memhost::Samples::BuildCantilever();
    // The master refers to a database, so it has to be made anew for the sample before the model
    // is loaded from it.
    master = std::make_unique<Memhost::MemMaster>(db);
    LoadModel();
    // Starts at a value no correct export gives here, so a call that leaves the count untouched
    // fails the check for zero.
    std::size_t skippedFirst = 99;
    std::size_t skippedSecond = 99;
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), DeckPath("first.inp").c_str(), 0, 4,
                                         kAllSections, &skippedFirst),
              0);
    const std::string first = Deck("first.inp");
    ASSERT_EQ(PelmorOrvia::runDeckWriter(model.get(), DeckPath("second.inp").c_str(), 0, 4,
                                         kAllSections, &skippedSecond),
              0);
    std::string second = Deck("second.inp");
    const std::string name = "SOLVER INPUT FILE: second.inp";
    ASSERT_NE(second.find(name), std::string::npos);
    // The banner names the deck file, and that is the one difference allowed. With the name
    // changed to the first deck's, the two texts have to match byte for byte.
    second.replace(second.find(name), name.size(), "SOLVER INPUT FILE: first.inp");
    EXPECT_EQ(second, first);
    EXPECT_EQ(skippedFirst, 0u);
    EXPECT_EQ(skippedSecond, 0u);
}

// --- Where runDeckWriter puts the deck ----------------------------------------------------------

class DeckPlacementTest : public DeckDriverTest {
  protected:
    // A model the standard writers export whole: two nodes, a rod of steel.
    void WholeModel() {
        HostWithSolution();
        // A deck without a step is written with a warning: the model has one.
        builder.Step("Step 1", "General Analysis Step");
        builder.NodeCollector("Nodes").Node(1, 0.0, 0.0, 0.0).Node(2, 1.0, 0.0, 0.0);
        builder.Material("Steel", "IsotropicMaterial", 1)
            .Set("YoungsModulus", 2.1e5)
            .Set("PoissonsRatio", 0.3);
        RodBeamCollector();
        LoadModel();
    }

    // Goes through runDeckWriter and not through the fixture's helper, because the placement of
    // the file is under test. The recorders are therefore not used.
    int Run(const std::string& path, int continueOnError = 0) {
        return PelmorOrvia::runDeckWriter(model.get(), path.c_str(), continueOnError, 0,
                                          kAllSections);
    }

    // The names in the deck folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // Lists files, links and folders directly in the deck folder, also names that start with a
        // dot, which is how a leftover temporary deck would show up. The iterator gives them in no
        // fixed order, hence the sort.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(DeckPlacementTest, AWholeDeckReplacesTheFileAtItsPathAndLeavesNothingElse) {
    WholeModel();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // export starts.
    std::ofstream(DeckPath("deck.inp")) << "an earlier deck";
    ASSERT_EQ(Run(DeckPath("deck.inp")), PelmorOrvia::kDeckWritten);
    ExpectDeckStartsWith(Deck("deck.inp"), Golden("banner_heading.inp"));
    EXPECT_EQ(Files(), std::vector<std::string>{"deck.inp"});
}

// A failed export never costs the user the deck they had: whatever way it fails, the earlier
// deck at the path stays byte for byte, and no temporary file is left beside it.
TEST_F(DeckPlacementTest, EveryFailedExportLeavesTheEarlierDeckAndNoTemporaryFile) {
    const std::string earlier = "an earlier deck\n";
    // The first check finds a deck that was touched, the second a temporary file left beside it.
    // The file is written once, before the first failure, and has to last through all three.
    const auto expectEarlierDeckOnly = [&](const char* what) {
        EXPECT_EQ(Deck("deck.inp"), earlier) << what;
        EXPECT_EQ(Files(), std::vector<std::string>{"deck.inp"}) << what;
    };

    // A writer's error ends the deck after its heading.
    HostWithSolution();
    db->Entity(femKey).flags["labelConflict"] = true;
    LoadModel();
    std::ofstream(DeckPath("deck.inp")) << earlier;
    EXPECT_EQ(Run(DeckPath("deck.inp")), PelmorOrvia::kLabelConflict);
    expectEarlierDeckOnly("a writer's error");

    // The deck is written to its end, but the export fails.
    NewHost();
    // There is no solution, and continueOnError is set below, so the export runs to its closing
    // line and still ends with a failure code.
    builder.Fem("plate_fem1.fem", "Structural");
    LoadModel();
    EXPECT_EQ(Run(DeckPath("deck.inp"), 1), PelmorOrvia::kNoActiveSolution);
    EXPECT_TRUE(Logged("Export ends."));
    expectEarlierDeckOnly("a failure found at the end");

    // An exception leaves the driver (without a model it throws before its first section).
    EXPECT_THROW(
        PelmorOrvia::runDeckWriter(nullptr, DeckPath("deck.inp").c_str(), 0, 0, kAllSections),
        std::exception);
    expectEarlierDeckOnly("an exception");
}

// Every name the temporary deck may take is taken: nothing is written, nothing is replaced.
TEST_F(DeckPlacementTest, AnExportWithoutATemporaryFileLeavesTheEarlierDeck) {
    WholeModel();
    std::ofstream(DeckPath("deck.inp")) << "an earlier deck\n";
    std::vector<std::string> expected{"deck.inp"};
    // The temporary name is made of the deck's name, the process id and a number from 0 to 99. The
    // export runs in this same process, so the id matches and all hundred names are taken.
    for (int n = 0; n < 100; ++n) {
        const std::string name =
            ".deck.inp." + std::to_string(::getpid()) + "." + std::to_string(n) + ".tmp";
        std::ofstream(DeckPath(name)) << "taken";
        expected.push_back(name);
    }
    // Sorted as text, like the listing it is compared with: number 10 comes before number 2, and
    // "deck.inp" comes last.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Run(DeckPath("deck.inp")), PelmorOrvia::kDeckNotOpened);
    // The message gives the path the user asked for, not one of the temporary names.
    EXPECT_TRUE(Logged("Cannot open the deck file: " + DeckPath("deck.inp"))) << logged.str();
    EXPECT_EQ(Deck("deck.inp"), "an earlier deck\n");
    EXPECT_EQ(Files(), expected);
}

// A write past the process's file size limit (a full disk behaves the same) fails the export
// instead of ending the process with SIGXFSZ: the temporary file goes, the earlier deck stays,
// and the signal's disposition is given back afterwards. Run in a child process, which alone
// gets the limit.
TEST_F(DeckPlacementTest, AWriteThatFailsLeavesTheEarlierDeckAndNoTemporaryFile) {
    WholeModel();
    std::ofstream(DeckPath("deck.inp")) << "an earlier deck\n";
    // In the child: the export under a 64-byte limit; its code, or 99 when SIGXFSZ was not
    // given back its default disposition.
    const auto exportUnderALimit = [&] {
        struct rlimit limit {};
        // The banner's first line alone has 68 characters, so 64 bytes are too few for any deck.
        // The limit cannot be raised again by an ordinary process, which is one reason to set it
        // in a child.
        limit.rlim_cur = limit.rlim_max = 64;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int result = Run(DeckPath("deck.inp"));
        // Reads the disposition that is in force after the export; the null argument changes
        // nothing.
        struct sigaction after {};
        ::sigaction(SIGXFSZ, nullptr, &after);
        // Ends the child at once, without destructors or exit handlers, so nothing in it tidies up
        // the files that the parent checks next.
        std::_Exit(after.sa_handler == SIG_DFL ? result : 99);
    };
    // The child's memory, its log included, is lost to the parent. What can be checked is the exit
    // code and the files.
    EXPECT_EXIT(exportUnderALimit(), ::testing::ExitedWithCode(PelmorOrvia::kDeckNotWritten), "");
    EXPECT_EQ(Deck("deck.inp"), "an earlier deck\n");
    EXPECT_EQ(Files(), std::vector<std::string>{"deck.inp"});
}

// What lies at the path decides how the deck goes there: a folder, a link that leads nowhere or
// round in a loop, and a FIFO no one reads are refused, each with its reason, and stay as they
// are; a device is written in place (a link to /dev/null stays a link).
TEST_F(DeckPlacementTest, APathThatIsNoRegularFileIsRefusedOrWrittenInPlace) {
    WholeModel();
    std::filesystem::create_directory(DeckPath("folder.inp"));
    ASSERT_EQ(::mkfifo(DeckPath("fifo.inp").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", DeckPath("device.inp"));
    std::filesystem::create_symlink(DeckPath("nowhere.inp"), DeckPath("dangling.inp"));
    // A link may be made before its target exists. The next line closes the loop by leading the
    // second link back to the first.
    std::filesystem::create_symlink(DeckPath("loop-b.inp"), DeckPath("loop-a.inp"));
    std::filesystem::create_symlink(DeckPath("loop-a.inp"), DeckPath("loop-b.inp"));
    const struct {
        const char* name;
        int result;
        const char* logged;
    } cases[] = {
        {"folder.inp", PelmorOrvia::kDeckPathRefused,
         "The deck path is not a regular file; it is left as it is: "},
        {"dangling.inp", PelmorOrvia::kDeckPathRefused,
         "The deck path is a symbolic link that leads nowhere (or round in a loop); it is left "
         "as it is: "},
        {"loop-a.inp", PelmorOrvia::kDeckPathRefused,
         "The deck path is a symbolic link that leads nowhere (or round in a loop); it is left "
         "as it is: "},
        {"fifo.inp", PelmorOrvia::kDeckNotOpened,
         "The deck path is a FIFO that no program reads; it is left as it is: "},
        {"device.inp", PelmorOrvia::kDeckWritten, nullptr},
    };
    for (const auto& c : cases) {
        // All cases share one host, so the log is emptied to make sure a message comes from the
        // case at hand.
        logged.str("");
        EXPECT_EQ(Run(DeckPath(c.name)), c.result) << c.name;
        if (c.logged != nullptr) {
            // The messages end in a colon and a blank, and the full path follows.
            EXPECT_TRUE(Logged(c.logged + DeckPath(c.name))) << logged.str();
            EXPECT_FALSE(Logged("Export Starts.")) << c.name;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(DeckPath("folder.inp")));
    EXPECT_TRUE(std::filesystem::is_fifo(DeckPath("fifo.inp")));
    for (const char* link : {"device.inp", "dangling.inp", "loop-a.inp", "loop-b.inp"}) {
        // Looks at the link itself and does not follow it, so it also works for the links that
        // lead nowhere or round in a loop.
        EXPECT_TRUE(std::filesystem::is_symlink(DeckPath(link))) << link;
    }
    // The listing shows as well that the dangling link's target was not created and that no
    // temporary file is left.
    EXPECT_EQ(Files(), (std::vector<std::string>{"dangling.inp", "device.inp", "fifo.inp",
                                                 "folder.inp", "loop-a.inp", "loop-b.inp"}));
}

// A FIFO a reader holds open gets the deck in place, in order, whole.
TEST_F(DeckPlacementTest, AFifoWithAReaderGetsTheDeckInPlace) {
    WholeModel();
    ASSERT_EQ(::mkfifo(DeckPath("fifo.inp").c_str(), 0600), 0);
    // The reader is opened before the export, because a FIFO without one is refused. Non-blocking
    // mode lets this call return at once; otherwise it would wait for a writer to open the other
    // end.
    const int reader = ::open(DeckPath("fifo.inp").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string read;
    // Reads while the export writes. A FIFO holds a limited amount, so a longer deck with nobody
    // reading would make the writer wait.
    std::thread drain([&] {
        char chunk[4096];
        // Bounds the wait, so an export that does not write or does not close the FIFO fails the
        // test and does not hang it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            // The leading colons are needed: the string above is also called read and hides the
            // system call.
            const ssize_t got = ::read(reader, chunk, sizeof(chunk));
            if (got > 0) {
                read.append(chunk, static_cast<std::size_t>(got));
            } else if (got == 0 && !read.empty()) {
                // A result of 0 means that no writer has the FIFO open. Before the first byte that
                // is the time before the export opens it; after some data it means that the export
                // has closed it and the deck is complete.
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    });
    EXPECT_EQ(Run(DeckPath("fifo.inp")), PelmorOrvia::kDeckWritten);
    // The thread fills the string, so the test may look at it only after the join.
    drain.join();
    ::close(reader);
    const std::string name = "SOLVER INPUT FILE: fifo.inp";
    ASSERT_NE(read.find(name), std::string::npos) << read.substr(0, 300);
    // The golden text was made for a deck called deck.inp, so the name in the banner is changed
    // before the comparison.
    read.replace(read.find(name), name.size(), "SOLVER INPUT FILE: deck.inp");
    ExpectDeckStartsWith(read, Golden("banner_heading.inp"));
    EXPECT_TRUE(std::filesystem::is_fifo(DeckPath("fifo.inp")));
    EXPECT_EQ(Files(), std::vector<std::string>{"fifo.inp"});
}

// A link at the path stays a link: the deck replaces the file it leads to.
TEST_F(DeckPlacementTest, ALinkAtThePathKeepsItsLinkAndItsTargetGetsTheDeck) {
    WholeModel();
    std::filesystem::create_directory(DeckPath("real"));
    std::ofstream(DeckPath("real/deck.inp")) << "an earlier deck";
    std::filesystem::create_symlink(DeckPath("real/deck.inp"), DeckPath("link.inp"));
    ASSERT_EQ(Run(DeckPath("link.inp")), PelmorOrvia::kDeckWritten);
    EXPECT_TRUE(std::filesystem::is_symlink(DeckPath("link.inp")));
    const std::string deck = Deck("real/deck.inp");
    // The banner names the path that was asked for, link.inp, although the text ends up in the
    // file the link leads to.
    EXPECT_NE(deck.find("**%    SOLVER INPUT FILE: link.inp\n"), std::string::npos) << deck;
    EXPECT_NE(deck.find("*HEADING\n"), std::string::npos) << deck;
    EXPECT_EQ(Files(), (std::vector<std::string>{"link.inp", "real"}));
}

}  // namespace
