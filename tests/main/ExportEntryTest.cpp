/*
 * Drives Export from end to end against an in-memory host and checks its return code, the deck
 * writer's input, the status lines, the system log and the files left on disk. The fixture swaps
 * the deck writer for one that records its call and answers a chosen code or throws; tests that
 * need a real deck put the module's own writer back. Direct calls take the deck path as an
 * argument, while dialog calls read path, units, sections and subset from the host's dialog items.
 * The answer is -1 when a deck was written and -2 when none was. Writer, clock, environment and
 * model objects are process-wide, so the fixture sets them up before a test and resets them after
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "caeapi/Caeapi.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "main/DeckWriterSeam.h"
#include "main/DiagnosticsPath.h"
#include "main/ExportEntry.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace fs = std::filesystem;
using PelmorOrvia::FeModel;

namespace {

// What the deck writer was handed, and what the model held when it ran.
struct WriterCall {
    std::string deckPath;
    bool continueOnError = false;
    // -99 marks a value the writer has not set. It has to differ from -1, which is a real answer
    // here: no unit system chosen.
    int units = -99;
    WriterFlags sections{};
    int targetUnits = -99;
    int sourceUnits = -99;
    // Starts at -1 because 0 is a valid count, expected when the dialog switches every kind off.
    int lbcs = -1;
    std::vector<int> elements;
    std::vector<int> nodes;
};

// Adds the solution's own entries to those of its steps, so an entry counts wherever it is
// attached. A model without an active solution counts as 0.
int CountLbcs(FeModel& model) {
    PelmorOrvia::Solution* solution = model.GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    int count = solution->GetLbcManager().NumLbcs();
    const PelmorOrvia::StepManager& steps = solution->GetStepManager();
    for (int i = 0; i < steps.NumSteps(); ++i) {
        count += steps.GetStep(i).lbcs->NumLbcs();
    }
    return count;
}

// The ids among candidates that the manager holds.
template <class Has>
std::vector<int> Held(int from, int to, Has has) {
    // Both ends of the range are tried, in rising order, so the result is sorted and free of
    // duplicates and can be compared directly with a literal list.
    std::vector<int> ids;
    for (int id = from; id <= to; ++id) {
        if (has(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// content check and not as an error here.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts matches that do not overlap, since the search resumes behind the last match. The part
// must not be empty: the position would then stand still and the loop would not end.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The cantilever sample in the in-memory host, a scratch folder for decks, the clock at noon and
// a deck writer that records its call and answers `code` (or runs `action`).
class ExportTest : public ::testing::Test {
  protected:
    // The members declared at the end of the class are initialised before this body runs, so db
    // and master are ready here although they stand further down.
    ExportTest() {
        FeModel::ReleaseProcessWideObjects();
        // Noon on 1 January 2011: tm_year counts from 1900, and the month stays 0. With a fixed
        // clock, tests can compare two decks, or the sizes of two diagnostics files, without a
        // time of day making them differ.
        PelmorOrvia::SetLocalTimeSource([] {
            std::tm noon{};
            noon.tm_hour = 12;
            noon.tm_mday = 1;
            noon.tm_year = 111;
            return noon;
        });
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/orvia_export_XXXXXX";
        folder = ::mkdtemp(pattern);
        ::unsetenv("KESTI_TRANSLATOR_DEBUG");
        ::unsetenv("KESTI_TMP_DIR");
        // The lambda holds this and is stored outside the fixture, so the destructor has to take
        // it out again before the members it uses are gone.
        SetDeckWriter([this](FeModel* model, const std::string& path, bool continueOnError,
                             int units, const WriterFlags& sections, std::size_t& skipped) {
            WriterCall call;
            call.deckPath = path;
            call.continueOnError = continueOnError;
            call.units = units;
            call.sections = sections;
            // Read during the export, because the converter is a single shared object and the
            // tests want the systems in force at the moment of writing.
            call.targetUnits = PelmorOrvia::UnitsConverter::Instance().GetTargetSystem();
            call.sourceUnits = PelmorOrvia::UnitsConverter::Instance().GetSourceSystem();
            call.lbcs = CountLbcs(*model);
            PelmorOrvia::ElemManager& elements = model->GetElemManager();
            PelmorOrvia::NodeManager& nodes = model->GetNodeManager();
            // Ids above 200 would go unnoticed. The models used here stay below that: the
            // cantilever yields its 40 elements, and the subset mesh ends at node 20 and element
            // 13.
            call.elements = Held(1, 200, [&](int id) { return elements.HasElement(id); });
            call.nodes = Held(1, 200, [&](int id) { return nodes.HasNode(id); });
            // Recorded before the action runs, so a call is kept even when the action throws.
            calls.push_back(call);
            if (action) {
                action();
            }
            // Read after the action, which may set skippedItems itself. When the action throws,
            // neither this count nor the code reaches the export.
            skipped = skippedItems;
            return code;
        });
        // Host objects alive before any export. Tests compare against this number afterwards to
        // show that an export, failed or not, released whatever it took from the host.
        baseline = db->Aids().LiveProxies();
    }

    ~ExportTest() override {
        // An empty function puts the module's own writer back; tests that want a real deck make
        // the same call.
        SetDeckWriter({});
        SetLastDiagnosticsPath("");
        ::unsetenv("KESTI_TRANSLATOR_DEBUG");
        ::unsetenv("KESTI_TMP_DIR");
        FeModel::ReleaseProcessWideObjects();
        PelmorOrvia::SetLocalTimeSource({});
        // With an error code remove_all reports a failure there and does not throw, which would
        // end the process if it left a destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Expected paths are built with the same function as the paths given to Export, so the random
    // folder name cancels out of the comparisons.
    std::string Deck(const std::string& name) const { return (folder / name).string(); }

    // The dialog's items, as the export dialog sets them for a deck in the scratch folder.
    void Dialog(const std::string& deckName) {
        Memhost::DialogOptions& dialog = db->Dialog();
        dialog.strings["solverInputFileFullPath"] = Deck(deckName);
        // Index 9 is the menu entry without a unit system: the writer then gets -1 for the units.
        // A test that wants a real system overwrites it after calling Dialog.
        dialog.optionIndexes["units"] = 9;
        // 0 asks for the whole model; the listed groups come into play with index 2.
        dialog.integers["subsetExportIndex"] = 0;
        // exportSurfaces is left out, so the seventh section flag stays off unless a test switches
        // it on.
        for (const char* toggle : {"exportNodes", "exportElements", "exportMaterials",
                                   "exportLoads", "exportConstraints", "exportSimObjects"}) {
            dialog.bools[toggle] = true;
        }
    }

    const std::vector<std::string>& Status() const { return db->Services().status; }
    std::string Syslog() const { return db->Services().SyslogText(); }

    // Has to stand before master, which is constructed from it: members are initialised in the
    // order they are declared.
    std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    Memhost::MemMaster master{db};
    fs::path folder;
    std::vector<WriterCall> calls;
    // What the recording writer answers. 0 means a complete deck, so a test that sets nothing sees
    // a success.
    int code = 0;
    // The items the writer reports as left out.
    std::size_t skippedItems = 0;
    // Runs inside the writer, in the middle of an export, which lets a test throw from there or
    // prepare the writer's answer.
    std::function<void()> action;
    int baseline = 0;
};

// --- The direct call --------------------------------------------------------------------------

TEST_F(ExportTest, ADirectCallWritesTheWholeModelInTheHostUnitsAndStopsAtTheFirstError) {
    const std::string deck = Deck("beam.inp");
    // The second argument selects the mode: 1 is a direct call that takes the path given here, 0
    // reads the dialog.
    EXPECT_EQ(Export(&master, 1, deck.c_str()), -1);

    // An assertion that stops the test, because calls[0] below would be read out of range if the
    // writer had not run.
    ASSERT_EQ(calls.size(), 1u);
    const WriterCall& call = calls[0];
    EXPECT_EQ(call.deckPath, deck);
    EXPECT_FALSE(call.continueOnError);
    // The cantilever's host works in millimetres: code 4 on both sides, nothing converted.
    EXPECT_EQ(call.units, 4);
    EXPECT_EQ(call.sourceUnits, 4);
    EXPECT_EQ(call.targetUnits, 4);
    EXPECT_EQ(call.sections, (WriterFlags{1, 1, 1, 1, 1, 1, 0}));
    // One load and one constraint: the dialog test further down, which switches constraints off,
    // sees 1.
    EXPECT_EQ(call.lbcs, 2);
    EXPECT_EQ(call.elements.size(), 40u);

    EXPECT_EQ(Status(), std::vector<std::string>{"Abaqus Deck Successfully Written to " + deck});
    EXPECT_NE(Syslog().find("Abaqus Deck Successfully Written to " + deck), std::string::npos);
    // The diagnostics go beside the deck, with the deck's extension replaced: beam.inp gives
    // beam.diag.
    EXPECT_EQ(LastDiagnosticsPath(), Deck("beam.diag"));
    EXPECT_TRUE(fs::exists(folder / "beam.diag"));
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    // No model may outlive the call, even though the writer was given a pointer to one.
    EXPECT_EQ(FeModel::InstanceCount(), 0);
}

TEST_F(ExportTest, AnEnglishHostExportsInInchesAndPoundForce) {
    // The host's unit setting alone moves a direct call from code 4 to code 10. Source and target
    // follow it together, so again nothing is converted.
    db->Services().englishUnits = true;
    EXPECT_EQ(Export(&master, 1, Deck("beam.inp").c_str()), -1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].units, 10);
    EXPECT_EQ(calls[0].sourceUnits, 10);
    EXPECT_EQ(calls[0].targetUnits, 10);
}

TEST_F(ExportTest, ADirectCallWithoutPathWritesExporterInpInTheTemporaryFolder) {
    ::setenv("KESTI_TMP_DIR", folder.c_str(), 1);
    EXPECT_EQ(Export(&master, 1, nullptr), -1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].deckPath, Deck("exporter.inp"));
    EXPECT_EQ(LastDiagnosticsPath(), Deck("exporter.diag"));
    EXPECT_TRUE(fs::exists(folder / "exporter.diag"));

    ::unsetenv("KESTI_TMP_DIR");
    // With KESTI_TMP_DIR gone the folder comes from TMPDIR, and from /tmp when that is unset or
    // empty. The test repeats this rule because it cannot know the environment it runs in.
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string expected =
        std::string(tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp") + "/exporter.inp";
    // Asks for the path alone, without an export, so that no deck or diagnostics file lands in the
    // shared temporary folder.
    EXPECT_EQ(DefaultExportDeckPath(), expected);
}

TEST_F(ExportTest, ARelativeDeckPathIsTakenFromTheWorkingDirectory) {
    // The working directory belongs to the whole process, so it is kept and put back before the
    // checks; an assertion that returned early while it was changed would upset later tests.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    EXPECT_EQ(Export(&master, 1, "sub.d/deck"), -1);
    fs::current_path(before);

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].deckPath, PelmorOrvia::CurrentDirectory().empty()
                                     ? std::string("sub.d/deck")
                                     : folder.string() + "/sub.d/deck");
    // The folder sub.d does not exist: the diagnostics file cannot be opened, the export goes on.
    EXPECT_EQ(LastDiagnosticsPath(), folder.string() + "/sub.d/deck.diag");
}

// --- The dialog call --------------------------------------------------------------------------

TEST_F(ExportTest, TheDialogDecidesPathUnitsSectionsAndLbcKindsAndErrorsOnlyWarn) {
    Dialog("dialog.inp");
    // Differs from the host's code 4, so the test can tell target from source: the writer must see
    // 6 and 4.
    db->Dialog().optionIndexes["units"] = 6;
    db->Dialog().bools["exportSurfaces"] = true;
    db->Dialog().bools["exportConstraints"] = false;
    // The path argument is passed on purpose: in a dialog call it must lose to the dialog's own
    // path.
    EXPECT_EQ(Export(&master, 0, "ignored.inp"), -1);

    ASSERT_EQ(calls.size(), 1u);
    const WriterCall& call = calls[0];
    EXPECT_EQ(call.deckPath, Deck("dialog.inp"));
    EXPECT_TRUE(call.continueOnError);
    EXPECT_EQ(call.units, 6);
    EXPECT_EQ(call.sourceUnits, 4);
    EXPECT_EQ(call.targetUnits, 6);
    // Shows the positions of two flags: with constraints off the fifth is 0, and with surfaces on
    // the seventh is 1. A direct call has these two the other way round.
    EXPECT_EQ(call.sections, (WriterFlags{1, 1, 1, 1, 0, 1, 1}));
    // Loads and simulation objects only: the constraint stays in the host.
    EXPECT_EQ(call.lbcs, 1);
    EXPECT_TRUE(fs::exists(folder / "dialog.diag"));
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(ExportTest, ADialogWithAllTogglesOffWritesNoSectionAndLoadsNoLbc) {
    Dialog("off.inp");
    // Takes the toggles away altogether instead of setting them to false, so an item the dialog
    // does not hold has to count as off.
    db->Dialog().bools.clear();
    EXPECT_EQ(Export(&master, 0, nullptr), -1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sections, (WriterFlags{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(calls[0].lbcs, 0);
}

TEST_F(ExportTest, TheUnitsMenuGivesNoUnitSystemForNoneAndForIndexesOutsideIt) {
    struct Case {
        int index;
        int units;
    };
    // 9 is the menu's entry for none, while -1 and 12 lie outside the menu; these three give -1. 6
    // and 0 pass through unchanged, so 0 is a unit system and must not be mistaken for none.
    for (const Case& c : {Case{9, -1}, Case{-1, -1}, Case{12, -1}, Case{6, 6}, Case{0, 0}}) {
        // Emptied in each round, so that calls[0] is the call of this index and the size check
        // holds.
        calls.clear();
        Dialog("units.inp");
        db->Dialog().optionIndexes["units"] = c.index;
        EXPECT_EQ(Export(&master, 0, nullptr), -1) << c.index;
        ASSERT_EQ(calls.size(), 1u) << c.index;
        EXPECT_EQ(calls[0].units, c.units) << c.index;
        EXPECT_EQ(calls[0].targetUnits, c.units) << c.index;
    }
}

TEST_F(ExportTest, ADialogWithoutPropertyListIsAFailureNotACrash) {
    // Without the list there is no path, unit or section to read, so the export has to stop before
    // the writer is reached, yet still tell the user and release its host objects.
    db->GetSession().hasPropList = false;
    EXPECT_EQ(Export(&master, 0, nullptr), -2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Status(), std::vector<std::string>{"Abaqus exporter quits with error."});
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

// A mesh of four hexahedra in a row (nodes 1-20) with groups 3 and 5 overlapping in element 11
// and node 2, and group 4 that is not listed.
class SubsetExportTest : public ExportTest {
  protected:
    SubsetExportTest() {
        builder.Fem("subset_fem1.fem")
            .Material("Steel", "IsotropicMaterial", 1)
            .Set("YoungsModulus", 2.1e8)
            .Physical("Solid", "Solid Property", 1)
            .SetRef("material", Memhost::EntityKind::Material, "Steel")
            .NodeCollector("Nodes");
        for (int i = 0; i < 5; ++i) {
            for (int corner = 0; corner < 4; ++corner) {
                // Each corner has its own row of five nodes along x, with y and z taken from the
                // corner number. For i = 2 and corner 3 this gives node 18 at (2, 1, 1).
                builder.Node(1 + i + 5 * corner, i, corner % 2, corner / 2);
            }
        }
        builder.MeshCollector("Solid(1)", "Solid Collector")
            .SetRef("Solid Property", Memhost::EntityKind::Physical, "Solid")
            .ElementCollector("Solid(1)", "C3D8", "Brick8");
        for (int i = 0; i < 4; ++i) {
            // The base face runs round in order and the opposite face follows. Element 10 joins 1,
            // 2, 7, 6 and 11, 12, 17, 16; the next element shifts each id by one, so neighbours
            // share four nodes.
            builder.Element(10 + i, {1 + i, 2 + i, 7 + i, 6 + i, 11 + i, 12 + i, 17 + i, 16 + i});
        }
        // The first list holds node ids and the second element ids. They are given out of order
        // here, while the expected lists are sorted.
        builder.Group("Left", 3, {2}, {11, 10})
            .Group("Other", 4, {19}, {13})
            .Group("Middle", 5, {2, 20}, {12, 11});
        builder.Sim("subset_sim1.sim")
            .Solution("Static", "Linear")
            .Step("Step-1", "General Analysis Step");
        // Made here and not in the member list because the host's database is filled by the
        // builder calls above. Status and Syslog still read the cantilever's database, so tests of
        // this class judge by the return code and the recorded calls.
        subsetMaster = std::make_unique<Memhost::MemMaster>(builder.Db());
        Memhost::HostDb& host = *builder.Db();
        host.Dialog().strings["solverInputFileFullPath"] = Deck("subset.inp");
        // Index 2 makes the export use the listed groups; the tests show 0 and 7 giving the whole
        // model.
        host.Dialog().integers["subsetExportIndex"] = 2;
        host.Dialog().bools["exportNodes"] = true;
        host.Dialog().bools["exportElements"] = true;
    }

    // Declared before subsetMaster, so the master is destroyed first, while the database it was
    // made from is still held.
    Memhost::HostBuilder builder;
    std::unique_ptr<Memhost::MemMaster> subsetMaster;
};

TEST_F(SubsetExportTest, ListedGroupsExportTheUnionOfTheirMembersEachOnce) {
    // Group 3 brings elements 10 and 11, group 5 brings 11 and 12. There is no group 99, and
    // naming it must neither fail the export nor add anything.
    builder.Db()->Dialog().integerArrays["subsetExportGroups"] = {5, 3, 99};
    EXPECT_EQ(Export(subsetMaster.get(), 0, nullptr), -1);

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].elements, (std::vector<int>{10, 11, 12}));
    // The nodes of those elements and the listed nodes; group 4's node 19 is not one of them.
    std::vector<int> nodes;
    for (int element = 0; element < 3; ++element) {
        for (int id : {1, 2, 6, 7, 11, 12, 16, 17}) {
            nodes.push_back(id + element);
        }
    }
    // Node 20 belongs to no chosen element and comes in through group 5's own node list. Node 2,
    // listed in both groups, is already there as a corner of element 10.
    nodes.push_back(20);
    std::sort(nodes.begin(), nodes.end());
    // unique drops only neighbouring duplicates, hence the sort before it. The 25 collected ids
    // shrink to 17: 1-4, 6-9, 11-14 and 16-20. Nodes 5, 10 and 15 belong to element 13 alone and
    // stay out.
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    EXPECT_EQ(calls[0].nodes, nodes);
}

TEST_F(SubsetExportTest, OtherSubsetIndexesExportTheWholeModel) {
    // A group list is present on purpose: it must have no effect as long as the index does not ask
    // for groups.
    builder.Db()->Dialog().integerArrays["subsetExportGroups"] = {3};
    for (int index : {0, 7}) {
        calls.clear();
        builder.Db()->Dialog().integers["subsetExportIndex"] = index;
        EXPECT_EQ(Export(subsetMaster.get(), 0, nullptr), -1) << index;
        ASSERT_EQ(calls.size(), 1u) << index;
        EXPECT_EQ(calls[0].elements, (std::vector<int>{10, 11, 12, 13})) << index;
        EXPECT_EQ(calls[0].nodes.size(), 20u) << index;
    }
}

// --- The writer's codes -----------------------------------------------------------------------

TEST_F(ExportTest, EveryWriterCodeGivesItsLineItsStatusAndItsReturn) {
    struct Case {
        int code;
        const char* text;
        int result;
    };
    const Case cases[] = {
        {1, "Error writing Abaqus file : Missing Nodes", -2},
        {2, "Error writing Abaqus file : Missing Elements", -2},
        {3, "Error writing Abaqus file : Missing Material", -2},
        {4, "Error writing Abaqus file : No Active Solution", -2},
        {11, "Error writing Abaqus file : Update pending is to be solved", -2},
        {12, "Error writing Abaqus file : Fem data label conflict is to be solved", -2},
        // Codes the table does not know are failures, never a written deck.
        {5, "Abaqus exporter quits with error.", -2},
        {10, "Abaqus exporter quits with error.", -2},
        {-1, "Abaqus exporter quits with error.", -2},
        {13, "Abaqus exporter quits with error.", -2},
        {16, "Error writing Abaqus file : The deck path is not a regular file", -2},
        {17, "Error writing Abaqus file : The deck file is read-only", -2},
        {18,
         "Error writing Abaqus file : The deck path is a file this run read (an imported deck or "
         "one of its include files)",
         -2},
    };
    for (const Case& c : cases) {
        // Status and system log pile up over the exports of one test, so they are emptied for each
        // code. The diagnostics file needs no such step, as each export writes it anew.
        db->Services().status.clear();
        db->Services().syslog.clear();
        // The recording writer just answers this code without writing a deck, so the test covers
        // how Export translates codes and not how they arise.
        code = c.code;
        EXPECT_EQ(Export(&master, 1, Deck("codes.inp").c_str()), c.result) << c.code;
        EXPECT_EQ(Status(), std::vector<std::string>{c.text}) << c.code;
        // Exactly one line per place: a message passed on through two routes would be counted
        // twice.
        EXPECT_EQ(Occurrences(Syslog(), c.text), 1) << c.code;
        EXPECT_EQ(Occurrences(ReadFile(folder / "codes.diag"), c.text), 1) << c.code;
        EXPECT_EQ(Syslog().find("Successfully"), std::string::npos) << c.code;
    }
}

// A deck written without the items the writers skipped counts them and names the diagnostics,
// where each is listed; the answer is that a deck was written, for it has replaced the earlier
// one (a host trusting "no deck" would believe the earlier deck still there).
TEST_F(ExportTest, ADeckWithSkippedItemsIsWrittenWithErrorsAndSaysSo) {
    code = PelmorOrvia::kItemsSkipped;
    action = [this] {
        PelmorOrvia::SkippedItems items;
        // The writer hands back only a number, so the ERROR lines expected in the diagnostics come
        // from this object's skip calls. One call gives a reason and the other none, to cover both
        // forms of the line.
        items.skip("load", "Uniform Pressure", "a location has no pressure value");
        items.skip("contact pair", "Flange");
        skippedItems = items.items().size();
    };
    EXPECT_EQ(Export(&master, 1, Deck("skipped.inp").c_str()), -1);
    const std::string line = "Abaqus deck written with 2 errors; see " + Deck("skipped.diag");
    EXPECT_EQ(Status(), std::vector<std::string>{line});
    EXPECT_EQ(Syslog().find("Successfully"), std::string::npos) << Syslog();
    const std::string diagnostics = ReadFile(folder / "skipped.diag");
    EXPECT_EQ(Occurrences(diagnostics, line), 1) << diagnostics;
    EXPECT_EQ(Occurrences(diagnostics,
                          "   ERROR: load \"Uniform Pressure\" is not written: a "
                          "location has no pressure value."),
              1)
        << diagnostics;
    // Without a reason the sentence ends after "written" with its full stop; no colon or empty
    // reason is left hanging.
    EXPECT_EQ(Occurrences(diagnostics, "   ERROR: contact pair \"Flange\" is not written."), 1)
        << diagnostics;

    // The dialog's export answers the same way.
    db->Services().status.clear();
    Dialog("dialog.inp");
    EXPECT_EQ(Export(&master, 0, nullptr), -1);
    EXPECT_EQ(Status(), std::vector<std::string>{"Abaqus deck written with 2 errors; see " +
                                                 Deck("dialog.diag")});
}

// A host that refuses a call while the model loads never gives a deck reported as written with
// parts missing: the export fails with what is missing and leaves the deck that was at its path
// untouched, or names the items it left out. A refused count that is only a size hint still gives
// the whole deck.
TEST_F(ExportTest, AHostRefusalNeverGivesADeckWrittenWithPartsMissing) {
    SetDeckWriter({});
    // Stops the test on failure, because the deck written here is the yardstick for the cases
    // below.
    ASSERT_EQ(Export(&master, 1, Deck("whole.inp").c_str()), -1);
    const std::string whole = ReadFile(folder / "whole.inp");
    const std::string skipped = "Abaqus deck written with 1 errors; see " + Deck("whole.diag");
    struct Case {
        const char* operation;
        std::string status;  // empty: the whole deck is written
    };
    // The order matters. The skipped case replaces whole.inp with a shorter deck, so a case that
    // fails and expects the old deck must come before it; the last case writes the whole deck
    // again and may follow.
    const Case cases[] = {
        {"IMeshManager::GetNumNodeCollectors", "Error writing Abaqus file : Missing Nodes"},
        {"IMeshManager::GetNodeCollector", "Error writing Abaqus file : Missing Nodes"},
        {"IMeshManager::GetNumMeshCollectors", "Error writing Abaqus file : Missing Elements"},
        {"IMaterialManager::GetNumMaterials", "Error writing Abaqus file : Missing Material"},
        {"ISolutionManager::GetActiveSolution", "Error writing Abaqus file : No Active Solution"},
        {"IDistributedLbc::GetNumLocations", skipped},
        {"INodeCollector::GetNumNodes", ""},
    };
    for (const Case& c : cases) {
        db->Services().status.clear();
        // Makes the named host call fail once, so the export meets a single refusal and the rest
        // of the host works as usual.
        db->Aids().InjectFailure(c.operation, 1);
        const int answer = Export(&master, 1, Deck("whole.inp").c_str());
        // A pending failure would mean the export never made that call, and the case would prove
        // nothing. It has to be read before the next line clears it.
        EXPECT_EQ(db->Aids().PendingFailures(), 0) << c.operation;
        db->Aids().ClearFailures();
        if (c.status.empty()) {
            EXPECT_EQ(answer, -1) << c.operation;
            // Comparing the full text shows that a refused size hint costs nothing, not even a
            // reordered line.
            EXPECT_EQ(ReadFile(folder / "whole.inp"), whole) << c.operation;
            continue;
        }
        // A failed export answers "no deck" and leaves the deck written before as it was; a
        // deck written with its skipped items named replaces it, and the answer says a deck is
        // there.
        EXPECT_EQ(answer, c.status == skipped ? -1 : -2) << c.operation;
        EXPECT_EQ(Status(), std::vector<std::string>{c.status}) << c.operation;
        if (c.status == skipped) {
            EXPECT_NE(ReadFile(folder / "whole.inp"), whole) << c.operation;
        } else {
            EXPECT_EQ(ReadFile(folder / "whole.inp"), whole) << c.operation;
        }
    }
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST_F(ExportTest, TheUserReadsTheHostsTranslations) {
    // The translation is looked up for the phrase without the path, and the path is added
    // afterwards; that is why the key ends before it.
    db->Services().translations["Abaqus Deck Successfully Written to"] = "Deck geschrieben nach";
    db->Services().translations["Starting ABAQUS Exporter"] = "Export beginnt";
    EXPECT_EQ(Export(&master, 1, Deck("t.inp").c_str()), -1);
    EXPECT_EQ(Status(), std::vector<std::string>{"Deck geschrieben nach " + Deck("t.inp")});
    const std::string diagnostics = ReadFile(folder / "t.diag");
    EXPECT_NE(diagnostics.find("Export beginnt"), std::string::npos);
    EXPECT_NE(diagnostics.find("Deck geschrieben nach " + Deck("t.inp")), std::string::npos);
}

TEST_F(ExportTest, TheModulesDeckWriterWritesTheDeckAndReportsADeckItCannotOpen) {
    SetDeckWriter({});
    EXPECT_EQ(Export(&master, 1, Deck("real.inp").c_str()), -1);
    EXPECT_EQ(Status(),
              std::vector<std::string>{"Abaqus Deck Successfully Written to " + Deck("real.inp")});
    // The banner names the deck through the export record.
    const std::string deck = ReadFile(folder / "real.inp");
    // The banner carries the file name without its folder, and the newline in the search text
    // makes sure nothing follows it.
    EXPECT_NE(deck.find("SOLVER INPUT FILE: real.inp\n"), std::string::npos) << deck;
    EXPECT_NE(deck.find("*HEADING\n"), std::string::npos) << deck;

    db->Services().status.clear();
    // The folder does not exist, so neither the deck nor its diagnostics can be made. The user
    // gets one status line for each of the two, and the deck's path goes to the system log.
    const std::string nowhere = Deck("missing/real.inp");
    EXPECT_EQ(Export(&master, 1, nowhere.c_str()), -2);
    EXPECT_EQ(Status(), (std::vector<std::string>{"Abaqus exporter quits with error.",
                                                  "The diagnostics file could not be written: " +
                                                      Deck("missing/real.diag") +
                                                      " (it could not be made or written)"}));
    EXPECT_NE(Syslog().find(nowhere), std::string::npos) << Syslog();
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

// --- Failures ---------------------------------------------------------------------------------

TEST_F(ExportTest, AFailureInsideTheExportIsLoggedByKindAndEndsInCodeTen) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"module exception",
         [] { throw PelmorOrvia::Exception("Broken section", 7); },
         {"Exception caught by Export", "Broken section"}},
        {"invariant", [] { throw Pelmor::Invariant(); }, {"Assertion failed during Export"}},
        {"standard exception",
         [] { throw std::runtime_error("disk"); },
         {"Global Exception caught by Export"}},
        // Out of memory is only special while the model loads.
        {"out of memory while writing",
         [] { throw std::bad_alloc(); },
         {"Global Exception caught by Export"}},
        {"anything", [] { throw 42; }, {"Global Exception caught by Export"}},
    };
    for (const Case& c : cases) {
        db->Services().status.clear();
        db->Services().syslog.clear();
        // The failure starts inside the writer, after the model has been loaded, so the cleanup
        // checked below covers a complete model.
        action = c.fail;
        EXPECT_EQ(Export(&master, 1, Deck("fail.inp").c_str()), -2) << c.name;
        EXPECT_EQ(Status(), std::vector<std::string>{"Abaqus exporter quits with error."})
            << c.name;
        const std::string diagnostics = ReadFile(folder / "fail.diag");
        for (const std::string& line : c.lines) {
            // The line break guards the end of the line only. "Exception caught by Export" is also
            // the tail of the Global line, so a module exception that was logged a second time as
            // a global one would count 2 and fail.
            EXPECT_EQ(Occurrences(Syslog(), line + "\n"), 1) << c.name << ": " << line;
            EXPECT_EQ(Occurrences(diagnostics, line + "\n"), 1) << c.name << ": " << line;
        }
        EXPECT_EQ(db->Aids().LiveProxies(), baseline) << c.name;
        // The exception passes through Export while the model exists, and the model must still be
        // destroyed.
        EXPECT_EQ(FeModel::InstanceCount(), 0) << c.name;
    }
}

// A host entry object over the in-memory host whose answers a test can replace.
class SteeredMaster : public Tarvik::Caeapi::IMaster {
  public:
    // Keeps a reference and does not own the host, so the inner master has to outlive this object.
    explicit SteeredMaster(Memhost::MemMaster& inner) : inner(inner) {}

    Tarvik::Caeapi::IServices* CreateServices() override { return inner.CreateServices(); }
    Tarvik::Caeapi::IStavel* GetStavel() const override { return inner.GetStavel(); }
    Tarvik::Caeapi::IFem* GetWorkFem() const override {
        // The one answer a test can replace. While workFem is empty the call goes to the real
        // in-memory host like the others.
        return workFem ? workFem() : inner.GetWorkFem();
    }
    Tarvik::Caeapi::ISim* GetWorkSim() const override { return inner.GetWorkSim(); }
    Tarvik::Caeapi::IFem* GetEditableWorkFem() override { return inner.GetEditableWorkFem(); }
    Tarvik::Caeapi::IPropList* GetPropList() const override { return inner.GetPropList(); }
    int CreateFemAndSim(const char* femFile, const char* simFile, const char* idealizedFile,
                        const char* solverName, const char* analysisType, int unitKind,
                        const char* extraName, int includeFlags, Tarvik::Caeapi::IFem** fem,
                        Tarvik::Caeapi::ISim** sim) override {
        return inner.CreateFemAndSim(femFile, simFile, idealizedFile, solverName, analysisType,
                                     unitKind, extraName, includeFlags, fem, sim);
    }

    Memhost::MemMaster& inner;
    std::function<Tarvik::Caeapi::IFem*()> workFem;
};

// The host's FEM, but its superelements, which only loading the model asks for, are more than
// memory allows.
class FemOutOfMemory : public Tarvik::Caeapi::IFem {
  public:
    // Takes over the object it is given; the wrapper and the host's FEM then go in a single
    // delete.
    explicit FemOutOfMemory(Tarvik::Caeapi::IFem* inner) : inner(inner) {}

    // From here on calls are passed straight to the host's FEM, so loading behaves normally until
    // it asks for the number of superelements.
    bool IsUpdatePending() const override { return inner->IsUpdatePending(); }
    bool HasLabelConflict() const override { return inner->HasLabelConflict(); }
    int GetUnitKind() const override { return inner->GetUnitKind(); }
    const char* GetFileName() const override { return inner->GetFileName(); }
    const char* GetAnalysisType() const override { return inner->GetAnalysisType(); }
    Tarvik::Caeapi::IMeshManager* GetMeshManager(int option) const override {
        return inner->GetMeshManager(option);
    }
    Tarvik::Caeapi::IPhysicalManager* GetPhysicalManager() const override {
        return inner->GetPhysicalManager();
    }
    Tarvik::Caeapi::IMaterialManager* GetMaterialManager() const override {
        return inner->GetMaterialManager();
    }
    Tarvik::Caeapi::ISectionManager* GetSectionManager() const override {
        return inner->GetSectionManager();
    }
    Tarvik::Caeapi::ISsmoManager* GetSsmoManager() const override {
        return inner->GetSsmoManager();
    }
    Tarvik::Caeapi::ICsysManager* GetCsysManager() const override {
        return inner->GetCsysManager();
    }
    Tarvik::Caeapi::IGroupManager* GetGroupManager() const override {
        return inner->GetGroupManager();
    }
    Tarvik::Caeapi::IFieldsManager* GetFieldsManager() const override {
        return inner->GetFieldsManager();
    }
    Tarvik::Caeapi::IMeshManager* GetEditableMeshManager() override {
        return inner->GetEditableMeshManager();
    }
    Tarvik::Caeapi::IPhysicalManager* GetEditablePhysicalManager() override {
        return inner->GetEditablePhysicalManager();
    }
    Tarvik::Caeapi::IMaterialManager* GetEditableMaterialManager() override {
        return inner->GetEditableMaterialManager();
    }
    Tarvik::Caeapi::ISectionManager* GetEditableSectionManager() override {
        return inner->GetEditableSectionManager();
    }
    Tarvik::Caeapi::ISsmoManager* GetEditableSsmoManager() override {
        return inner->GetEditableSsmoManager();
    }
    Tarvik::Caeapi::ICsysManager* GetEditableCsysManager() override {
        return inner->GetEditableCsysManager();
    }
    Tarvik::Caeapi::IGroupManager* GetEditableGroupManager() override {
        return inner->GetEditableGroupManager();
    }
    void Update() override { inner->Update(); }
    void NotifyMeshesCreated() override { inner->NotifyMeshesCreated(); }
    int GetNumSuperElements() const override { throw std::bad_alloc(); }
    Tarvik::Caeapi::ISuperElement* GetSuperElement(int index) const override {
        return inner->GetSuperElement(index);
    }

  private:
    // Owned, so that deleting the wrapper also releases the host's object. If it were left behind,
    // the count of live proxies would stay above the baseline.
    std::unique_ptr<Tarvik::Caeapi::IFem> inner;
};

TEST_F(ExportTest, AHostWhoseModelAccessThrowsGetsCodeTenAndKeepsEverything) {
    SteeredMaster steered(master);
    // Fails at the first step towards the model, before there is anything to load, unlike the
    // failures thrown from within the writer.
    steered.workFem = []() -> Tarvik::Caeapi::IFem* { throw std::runtime_error("host down"); };
    EXPECT_EQ(Export(&steered, 1, Deck("host.inp").c_str()), -2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Status(), std::vector<std::string>{"Abaqus exporter quits with error."});
    EXPECT_EQ(Occurrences(Syslog(), "Global Exception caught by Export"), 1);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    EXPECT_EQ(FeModel::InstanceCount(), 0);
}

TEST_F(ExportTest, RunningOutOfMemoryWhileLoadingEndsWithTwoLinesAndNoStatus) {
    SteeredMaster steered(master);
    // The export gets a raw pointer and is the one to delete it; the check of live proxies at the
    // end would notice if it did not.
    steered.workFem = [this] { return new FemOutOfMemory(master.GetWorkFem()); };
    EXPECT_EQ(Export(&steered, 1, Deck("big.inp").c_str()), -2);
    EXPECT_TRUE(calls.empty());
    // Unlike the other failures with a host at hand, this one leaves no status line: the message
    // goes to the diagnostics and the system log alone.
    EXPECT_TRUE(Status().empty());
    const std::string diagnostics = ReadFile(folder / "big.diag");
    const std::size_t memory = diagnostics.find("There is not enough memory for this model.\n");
    ASSERT_NE(memory, std::string::npos);
    // The search starts at the memory line, so it checks the order of the two lines as well as
    // their presence.
    EXPECT_NE(diagnostics.find("Abaqus exporter quits with error.\n", memory), std::string::npos);
    EXPECT_EQ(diagnostics.find("Global Exception"), std::string::npos);
    EXPECT_EQ(Occurrences(Syslog(), "There is not enough memory for this model."), 1);
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
    EXPECT_EQ(FeModel::InstanceCount(), 0);
}

TEST_F(ExportTest, WithoutHostTheExportFailsQuietly) {
    // Without a host there is no status line or system log to write to, so the return code is the
    // only sign of failure. Both modes are tried because the dialog call would need the host even
    // to learn its path.
    EXPECT_EQ(Export(nullptr, 1, Deck("nohost.inp").c_str()), -2);
    EXPECT_EQ(Export(nullptr, 0, nullptr), -2);
    EXPECT_TRUE(calls.empty());
}

// --- Diagnostics and tracing ------------------------------------------------------------------

TEST_F(ExportTest, TraceLinesReachTheDiagnosticsAndTheSystemLogOnlyWhenDebugging) {
    const char* traces[] = {"Begin ABAQUS Export\n", "ORVIA fem connection ready\n",
                            "FeModel->GetFromORVIA done\n", "FeModel object deleted\n"};
    // The run without the variable must come first: it is set in the second round and stays set
    // until the fixture removes it.
    for (bool debugging : {false, true}) {
        if (debugging) {
            ::setenv("KESTI_TRANSLATOR_DEBUG", "", 1);
        }
        db->Services().syslog.clear();
        EXPECT_EQ(Export(&master, 1, Deck("trace.inp").c_str()), -1);
        const std::string diagnostics = ReadFile(folder / "trace.diag");
        for (const char* trace : traces) {
            // Compares "was found" with "is debugging", so one check demands the line in the
            // second round and forbids it in the first.
            EXPECT_EQ(diagnostics.find(trace) != std::string::npos, debugging)
                << debugging << ": " << trace;
            EXPECT_EQ(Syslog().find(trace) != std::string::npos, debugging)
                << debugging << ": " << trace;
        }
    }
}

TEST_F(ExportTest, WhatWasLoggedBeforeTheFileOpenedReachesItOnceAndInOrder) {
    ::setenv("KESTI_TRANSLATOR_DEBUG", "1", 1);
    // The first trace lines are logged before the diagnostics file is open. They have to be held
    // back and written once it is, without being repeated.
    EXPECT_EQ(Export(&master, 1, Deck("held.inp").c_str()), -1);
    const std::string diagnostics = ReadFile(folder / "held.diag");
    EXPECT_EQ(Occurrences(diagnostics, "Begin ABAQUS Export\n"), 1);
    EXPECT_EQ(Occurrences(diagnostics, "ORVIA fem connection ready\n"), 1);
    const std::size_t begin = diagnostics.find("Begin ABAQUS Export");
    const std::size_t ready = diagnostics.find("ORVIA fem connection ready");
    const std::size_t starting = diagnostics.find("Starting ABAQUS Exporter");
    EXPECT_LT(begin, ready);
    EXPECT_LT(ready, starting);
    // A text that is not found gives npos, the largest value, which would pass the comparison
    // above; hence this separate check. The other two positions are covered, as a missing one
    // would fail an LT.
    EXPECT_NE(starting, std::string::npos);
}

TEST_F(ExportTest, TheDiagnosticsFileIsRewrittenByEachExportAndNamedInTheDecksFolder) {
    struct Case {
        const char* deck;
        const char* diagnostics;
    };
    for (const Case& c :
         {Case{"beam.inp", "beam.diag"}, Case{"beam", "beam.diag"},
          Case{"a.b/deck", "a.b/deck.diag"}, Case{"a.b/deck.x.inp", "a.b/deck.x.diag"},
          Case{"beam.diag", "beam.diag.diag"}}) {
        // Only an extension in the file name itself is replaced: deck.x.inp loses .inp and keeps
        // .x, and a.b/deck gains .diag. beam.diag gets a second .diag, since its diagnostics would
        // otherwise land in the deck.
        EXPECT_EQ(DiagnosticsPathFor(Deck(c.deck)), Deck(c.diagnostics)) << c.deck;
    }

    fs::create_directory(folder / "a.b");
    EXPECT_EQ(Export(&master, 1, Deck("a.b/deck").c_str()), -1);
    EXPECT_TRUE(fs::exists(folder / "a.b" / "deck.diag"));
    // This is where the file would be if the path were cut at its last dot without regard to the
    // folder.
    EXPECT_FALSE(fs::exists(folder / "a.diag"));
    const std::uintmax_t first = fs::file_size(folder / "a.b" / "deck.diag");
    EXPECT_EQ(Export(&master, 1, Deck("a.b/deck").c_str()), -1);
    // An equal size shows the file was replaced; appending would have made it longer. This relies
    // on the fixed clock and on both exports logging the same lines.
    EXPECT_EQ(fs::file_size(folder / "a.b" / "deck.diag"), first);
}

// --- The deck's files -------------------------------------------------------------------------

TEST_F(ExportTest, ADeckNamedLikeItsDiagnosticsHoldsTheDeckAlone) {
    SetDeckWriter({});
    // Writes the same model under an ordinary name first, to have a deck to compare with.
    EXPECT_EQ(Export(&master, 1, Deck("plain.inp").c_str()), -1);
    const std::string deck = Deck("beam.diag");
    EXPECT_EQ(Export(&master, 1, deck.c_str()), -1);
    EXPECT_EQ(LastDiagnosticsPath(), deck + ".diag");
    // The same deck as under a plain name but for the name in its banner: no log line in it.
    std::string expected = ReadFile(folder / "plain.inp");
    const std::string name = "SOLVER INPUT FILE: ";
    // Swaps the name in the banner so the rest can be compared as a whole. The 9 is the length of
    // "plain.inp", which is replaced together with the label before it.
    expected.replace(expected.find(name + "plain.inp"), name.size() + 9, name + "beam.diag");
    EXPECT_EQ(ReadFile(deck), expected);
    EXPECT_NE(ReadFile(deck + ".diag").find("Abaqus Deck Successfully Written to " + deck),
              std::string::npos);
}

TEST_F(ExportTest, ALinkPlantedAtTheDiagnosticsIsNotWrittenThrough) {
    const fs::path victim = folder / "victim";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the export starts.
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, folder / "beam.diag");
    // Losing the diagnostics file does not fail the export: the deck still counts as written. The
    // link and the file behind it have to stay as they were.
    EXPECT_EQ(Export(&master, 1, Deck("beam.inp").c_str()), -1);
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(folder / "beam.diag"));
}

TEST_F(ExportTest, AFullDiskIsAFailureAndLeavesNoDeckThatReadsAsComplete) {
    // The module's own writer is needed, because the recording one does not touch the disk.
    SetDeckWriter({});
    // A device at the deck path (here /dev/full, which takes no byte, as a full disk) is written
    // in place, and the write fails; the link stays, and nothing is made beside it.
    fs::create_symlink("/dev/full", folder / "full.inp");
    EXPECT_EQ(Export(&master, 1, Deck("full.inp").c_str()), -2);
    EXPECT_EQ(Status(), (std::vector<std::string>{
                            "Abaqus exporter quits with error.",
                            "The diagnostics file could not be written: " + Deck("full.diag") +
                                " (nothing is made beside a deck that is no regular file)"}));
    EXPECT_EQ(Syslog().find("Successfully"), std::string::npos) << Syslog();
    EXPECT_NE(Syslog().find("Cannot write the deck file whole: " + Deck("full.inp")),
              std::string::npos)
        << Syslog();
    EXPECT_TRUE(fs::is_symlink(folder / "full.inp"));

    // A file system that fills up in the middle of the deck: the cut deck never reaches the
    // path, the earlier deck there stays as it was, and no temporary file is left.
    db->Services().status.clear();
    db->Services().syslog.clear();
    // The earlier deck that has to survive. Its text is unlike any real deck, so even a partly
    // written one would be noticed.
    std::ofstream(folder / "cut.inp") << "an earlier deck";
    {
        // The braces end the limit's life before the checks, so that reading back and reporting do
        // not run under it.
        FileSizeLimit full(1000);
        EXPECT_EQ(Export(&master, 1, Deck("cut.inp").c_str()), -2);
    }
    // The .diag met the same full disk, and the status says so.
    EXPECT_EQ(Status(), (std::vector<std::string>{
                            "Abaqus exporter quits with error.",
                            "The diagnostics file could not be written: " + Deck("cut.diag") +
                                " (it could not be made or written)"}));
    EXPECT_EQ(Syslog().find("Successfully"), std::string::npos) << Syslog();
    EXPECT_NE(Syslog().find("Cannot write the deck file whole: " + Deck("cut.inp")),
              std::string::npos)
        << Syslog();
    std::ifstream cut(folder / "cut.inp");
    // The whole content is compared, which rules out a deck cut short as well as one appended to
    // the old text.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cut), {}), "an earlier deck");
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Accepts the two decks under their own names and .diag files besides. A temporary file
        // left in the folder under another extension fails here, and its path is printed.
        EXPECT_EQ(entry.path().extension(),
                  name == "full.inp" || name == "cut.inp" ? ".inp" : ".diag")
            << entry.path();
    }
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

}  // namespace
