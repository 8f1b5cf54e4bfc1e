#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HostJournal.h"
#include "HostOperations.h"
#include "TestPaths.h"
#include "main/ImportEntry.h"
#include "memhost/HostContent.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"

// Host refusals while a deck is imported: whatever call the host refuses, the import is "done"
// only when the host holds what an import without the refusal leaves; otherwise the status lines
// say what the host refused and what it holds, and "Problems Importing Abaqus deck" follows.

namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

const char* const kDone = "Importing Abaqus deck data is done";
const char* const kProblems = "Problems Importing Abaqus deck";
const char* const kSending = "Sending Abaqus deck data to ORVIA......";

// Host operations whose refusal the module cannot see: they answer nothing (a refused one does
// nothing), they read a dialog item whose refusal leaves the item's default, or their refusal
// looks like an answer the host also gives unrefused (a property table answers no value for a
// property it does not have).
const std::set<std::string> kUnseenRefusals = {
    "IServices::ShowStatus",
    "IPropList::GetOptionIndex",
    "IFem::Update",
    "ISim::Update",
    "ISolution::Update",
    "ISolutionManager::SetActiveSolution",
    "INodeCollector::SetDisplacementCsys",
    "INodeCollector::SetReferenceCsys",
    "IMaterialValue::SetMaterial",
    "IPhysicalValue::SetPhysical",
    "ILbcGroup::AddLbc",
    "IBoolValue::SetValue",
    "IIntegerValue::SetValue",
    "IDoubleValue::SetValue",
    "IScalarFieldValue::SetValue",
    "IVectorFieldValue::SetValue",
    "IFieldValue::SetField",
};

class ImportRefusalTest : public ::testing::Test {
  protected:
    ImportRefusalTest() {
        std::string pattern = ::testing::TempDir() + "importrefusalXXXXXX";
        dir = mkdtemp(&pattern[0]);
        // Nodes, an element block, node and element sets, a material and its section, a
        // boundary, two steps with their loads and output.
        deck = dir + "/bracket.inp";
        fs::copy_file(std::string(orvia_test::kTestDataDir) + "/roundtrip/models/bracket.inp",
                      deck);
    }
    ~ImportRefusalTest() override { fs::remove_all(dir); }

    struct Outcome {
        int answer = 0;
        Lines status;
        std::string content;
        int liveProxies = 0;
        std::vector<std::string> journal;
    };

    // One import into a new model of a fresh host, after prepare has steered the host; with
    // existing, into the model an import of the same deck made, its items again above the
    // offsets.
    Outcome RunImport(const std::function<void(Memhost::HostDb&)>& prepare, bool existing = false) {
        auto db = Memhost::HostDb::Create();
        Memhost::MemMaster master{db};
        db->Dialog().strings["solverInputFileFullPath"] = deck;
        db->GetSession().workFem = 0;
        db->GetSession().workSim = 0;
        if (existing) {
            testing::internal::CaptureStdout();
            Import(&master);
            testing::internal::GetCapturedStdout();
            db->Services().status.clear();
            db->Dialog().bools["importToExisting"] = true;
            for (const char* offset : {"nodeOffset", "elementOffset", "allOthersOffset"}) {
                db->Dialog().integers[offset] = 1000;
            }
        }
        const int baseline = db->Aids().LiveProxies();
        prepare(*db);
        testing::internal::CaptureStdout();
        Outcome outcome;
        outcome.answer = Import(&master);
        testing::internal::GetCapturedStdout();
        outcome.status = db->Services().status;
        outcome.content = Memhost::DescribeContent(*db);
        outcome.liveProxies = db->Aids().LiveProxies() - baseline;
        outcome.journal = db->Aids().Journal();
        return outcome;
    }
    Outcome Refusing(const std::string& operation, int occurrence) {
        return RunImport(
            [&](Memhost::HostDb& db) { db.Aids().InjectFailure(operation, occurrence); });
    }

    std::string dir;
    std::string deck;
};

// Every operation an import calls is refused once, at its first and at its last call, for a
// structural deck with sets, loads and two steps, a deck with an initial temperature and a
// temperature load, and a heat-transfer deck.
TEST_F(ImportRefusalTest, NoRefusedHostCallEndsInDoneWithPartsMissing) {
    std::set<std::string> called;
    for (const char* model : {"roundtrip/models/bracket.inp", "roundtrip/models/rail.inp",
                              "import/corpus/thermal/plate.inp"}) {
        SCOPED_TRACE(model);
        deck = dir + "/" + fs::path(model).filename().string();
        fs::copy_file(std::string(orvia_test::kTestDataDir) + "/" + model, deck,
                      fs::copy_options::overwrite_existing);
        const Outcome whole = RunImport([](Memhost::HostDb& db) { db.Aids().SetJournal(true); });
        ASSERT_EQ(whole.status.back(), kDone);
        const orvia_test::JournalCalls calls = orvia_test::CountJournalCalls(whole.journal);
        called.insert(whole.journal.begin(), whole.journal.end());
        for (const std::string& operation : calls.order) {
            if (kUnseenRefusals.count(operation) != 0) {
                continue;
            }
            for (const int occurrence : std::set<int>{1, calls.counts.at(operation)}) {
                SCOPED_TRACE(operation + " #" + std::to_string(occurrence));
                const Outcome refused = Refusing(operation, occurrence);
                EXPECT_EQ(refused.liveProxies, 0);
                if (!refused.status.empty() && refused.status.back() == kDone) {
                    EXPECT_EQ(refused.content, whole.content);
                    continue;
                }
                // A refusal once the send began: the lines before the failure say what the host
                // holds (and, before that, what it refused).
                const auto sending =
                    std::find(refused.status.begin(), refused.status.end(), kSending);
                if (sending == refused.status.end()) {
                    continue;
                }
                ASSERT_GE(refused.status.end() - sending, 3);
                EXPECT_EQ(refused.status.back(), kProblems);
                const std::string& holds = refused.status.end()[-2];
                EXPECT_TRUE(holds.rfind("The host holds ", 0) == 0 ||
                            holds.rfind("The host did not tell how many ", 0) == 0)
                    << holds;
            }
        }
    }
    orvia_test::ExpectEachStillCalled(kUnseenRefusals, called);
}

// Every property write of an import refused in turn: a property the host's table holds but
// refuses to edit (a material's modulus, a section's thickness) leaves the host without it, and
// the import says so rather than "done"; one the table does not hold at all changes nothing.
TEST_F(ImportRefusalTest, ARefusedPropertyWriteIsNeverDone) {
    const Outcome whole = RunImport([](Memhost::HostDb& db) { db.Aids().SetJournal(true); });
    ASSERT_EQ(whole.status.back(), kDone);
    const int writes =
        orvia_test::CountJournalCalls(whole.journal).counts["IPropertyTable::GetEditableValue"];
    ASSERT_GT(writes, 0);
    int lost = 0;
    for (int occurrence = 1; occurrence <= writes; ++occurrence) {
        SCOPED_TRACE(occurrence);
        const Outcome refused = Refusing("IPropertyTable::GetEditableValue", occurrence);
        EXPECT_EQ(refused.liveProxies, 0);
        if (refused.content == whole.content) {
            continue;
        }
        ++lost;
        ASSERT_FALSE(refused.status.empty());
        EXPECT_EQ(refused.status.back(), kProblems);
    }
    // The bracket's material and section are among what a refused write loses.
    EXPECT_GT(lost, 0);
}

// Every answer of every host operation an import calls, as the host interface declares them (an
// object or text null, a count -1 or 2^31-1, an integer or flag 0 or -1, a real NaN), for five
// decks of the CalculiX suite into a new model and the bracket into the model an earlier import
// of it made: the import ends "done" only when the host holds what the clean import leaves.
TEST_F(ImportRefusalTest, NoHostAnswerEndsInDoneWithAnotherHost) {
    const char* wholeSetting = std::getenv("ORVIA_WHOLE_SWEEP");
    const bool wholeSweep = wholeSetting != nullptr && std::string(wholeSetting) == "1";
    int later = 0;
    // Answers the host gives unrefused as well: dialog settings (the user's choice), a property
    // the table does not have, a flag either way.
    const std::map<std::string, std::set<std::string>> legitimate = {
        {"IPropList::GetOptionIndex", {"refused", "0", "-1"}},
        {"IPropList::GetBool", {"0", "-1"}},
        {"IPropList::GetInteger", {"0", "-1"}},
        {"IPropertyTable::GetValue", {"refused"}},
        {"IServices::ShowStatus", {"refused"}},
        {"IServices::IsInteractive", {"0", "-1"}},
        {"IMaterial::IsUsed", {"0", "-1"}},
        // Setters answer nothing: a refused one does nothing.
        {"ISectionValue::SetSection", {"refused"}},
        {"ISectionOrientationValue::SetVector", {"refused"}},
        {"ILazyPropertyTable::Commit", {"refused"}},
        // A name the host takes or not: another name is chosen.
        {"ISim::IsLbcNameAvailable", {"0", "-1"}},
        {"IMeshCollector::IsNameAvailable", {"0", "-1"}},
        {"IPhysicalManager::IsNameAvailable", {"0", "-1"}},
        {"IMeshManager::IsNameAvailable", {"0", "-1"}},
        {"IGroupManager::IsNameAvailable", {"0", "-1"}},
        {"IMaterialManager::IsNameAvailable", {"0", "-1"}},
        {"IFem::Update", {"refused"}},
        {"ISim::Update", {"refused"}},
        {"ISolution::Update", {"refused"}},
    };
    const struct {
        const char* model;
        bool existing;
    } models[] = {
        {"roundtrip/ccx-suite/b31.inp", false},      {"roundtrip/ccx-suite/shell2.inp", false},
        {"roundtrip/ccx-suite/pret2.inp", false},    {"roundtrip/ccx-suite/sc123creep.inp", false},
        {"roundtrip/ccx-suite/contact1.inp", false}, {"roundtrip/models/bracket.inp", true},
    };
    std::set<std::string> sweptFully;
    std::vector<std::string> problems;
    int turn = 0;
    for (const auto& m : models) {
        SCOPED_TRACE(m.model);
        deck = dir + "/" + fs::path(m.model).filename().string();
        fs::copy_file(std::string(orvia_test::kTestDataDir) + "/" + m.model, deck,
                      fs::copy_options::overwrite_existing);
        auto run = [&](const std::function<void(Memhost::HostDb&)>& prepare) {
            return RunImport(prepare, m.existing);
        };
        const Outcome whole = run([](Memhost::HostDb& db) { db.Aids().SetJournal(true); });
        ASSERT_EQ(whole.status.back(), kDone);
        const orvia_test::JournalCalls calls = orvia_test::CountJournalCalls(whole.journal);
        ++turn;
        for (const orvia_test::Operation& operation : orvia_test::HostOperations()) {
            const auto count = calls.counts.find(operation.name);
            if (count == calls.counts.end()) {
                continue;
            }
            const auto allowed = legitimate.find(operation.name);
            for (const orvia_test::Injected& injected : orvia_test::AnswersFor(operation.returns)) {
                if ((allowed != legitimate.end() && allowed->second.count(injected.label) != 0) ||
                    (kUnseenRefusals.count(operation.name) != 0 &&
                     std::string(injected.label) == "refused")) {
                    continue;
                }
                // The first deck that calls an operation has it answer at its first and last
                // call; later decks at one of them in turn, every other such answer in ctest
                // (all of them under ORVIA_WHOLE_SWEEP=1, ./dev sweep, whose sweep of the other
                // entries also has the import answer at the first, second, middle and last call).
                std::set<int> occurrences{1, count->second};
                if (!sweptFully.insert(operation.name + injected.label).second) {
                    if (!wholeSweep && ++later % 2 != 0) {
                        continue;
                    }
                    occurrences = {turn % 2 == 0 ? 1 : count->second};
                }
                for (const int occurrence : occurrences) {
                    const Outcome answered = run([&](Memhost::HostDb& db) {
                        orvia_test::Inject(db.Aids(), operation.name, occurrence, injected);
                    });
                    const std::string what = fs::path(m.model).filename().string() + ": " +
                                             operation.name + " #" + std::to_string(occurrence) +
                                             " answering " + injected.label;
                    if (answered.liveProxies != 0) {
                        problems.push_back(what + ": proxies left alive");
                    }
                    if (!answered.status.empty() && answered.status.back() == kDone &&
                        answered.content != whole.content) {
                        problems.push_back(what + ": done with another host");
                    }
                }
            }
        }
    }
    std::string listed;
    for (const std::string& problem : problems) {
        listed += problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " runs:\n" << listed;
}

// What the user reads after a refusal during the send: what the host refused, what it holds of
// the deck's 20 nodes and 4 elements, then the failure. A send that throws says the same and
// still answers 1.
TEST_F(ImportRefusalTest, AFailedSendNamesWhatTheHostRefusedAndHolds) {
    const struct {
        const char* operation;
        int occurrence;
        int answer;
        Lines lines;  // the status lines after "Sending ..."
    } cases[] = {
        // The node collector: the elements arrive without their nodes, the sets without members.
        {"IMeshManager::GetEditableNodeCollector",
         1,
         -1,
         {"The host refused 2 items of the deck: the node collector, the group members the host "
          "mesh does not hold (20 nodes, 0 elements)",
          "The host holds 0 of the deck's 20 nodes and 4 of its 4 elements", kProblems}},
        // The element block's collectors.
        {"IMeshManager::CreateMeshCollector",
         1,
         -1,
         {"The host refused 2 items of the deck: mesh collector \"BRACKET\", the group members "
          "the host mesh does not hold (0 nodes, 4 elements)",
          "The host holds 20 of the deck's 20 nodes and 0 of its 4 elements", kProblems}},
        {"IElementCollector::AddElements",
         1,
         1,
         {"The host holds 20 of the deck's 20 nodes and 0 of its 4 elements", kProblems}},
        {"IStep::GetPropertyTable",
         1,
         -1,
         {"The host refused 1 items of the deck: the settings and loads of step \"BOLTLOAD\"",
          "The host holds 20 of the deck's 20 nodes and 4 of its 4 elements", kProblems}},
        {"IMaster::CreateFemAndSim",
         1,
         1,
         {"The host holds 0 of the deck's 20 nodes and 0 of its 4 elements", kProblems}},
        // The mesh the counts come from is refused: the deck cannot be told to have arrived.
        {"IFem::GetMeshManager",
         1,
         -1,
         {"The host did not tell how many of the deck's 20 nodes and 4 elements it holds",
          kProblems}},
        // An untranslated text shows as written.
        {"IServices::Translate", 53, -1, {kDone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(c.occurrence));
        const Outcome refused = Refusing(c.operation, c.occurrence);
        EXPECT_EQ(refused.answer, c.answer);
        const auto sending = std::find(refused.status.begin(), refused.status.end(), kSending);
        ASSERT_NE(sending, refused.status.end());
        EXPECT_EQ(Lines(sending + 1, refused.status.end()), c.lines);
        EXPECT_EQ(refused.liveProxies, 0);
    }
}

// A highest label answered -1, or no work SIM for an import into the existing model, would
// bring the deck's materials back under other labels or leave its steps out: both are named on
// the status lines, and the import is not done.
TEST_F(ImportRefusalTest, ARefusedHighestLabelOrWorkSimIsNamed) {
    const struct {
        const char* operation;
        int code;
        bool existing;
        const char* named;
    } cases[] = {
        {"IMaterialManager::GetMaxLabel", -1, false, "the highest label of the host's materials"},
        {"IMaster::GetWorkSim", 0, true,
         "the deck's solutions, steps and loads: the host answered no work SIM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const Outcome refused =
            RunImport([&](Memhost::HostDb& db) { db.Aids().InjectFailure(c.operation, 1, c.code); },
                      c.existing);
        ASSERT_FALSE(refused.status.empty());
        EXPECT_EQ(refused.status.back(), kProblems);
        const bool named = std::any_of(
            refused.status.begin(), refused.status.end(),
            [&](const std::string& line) { return line.find(c.named) != std::string::npos; });
        EXPECT_TRUE(named) << ::testing::PrintToString(refused.status);
        EXPECT_EQ(refused.liveProxies, 0);
    }
}

// Into the existing model: what the host held before the send is not the deck's. A second deck
// sent whole is done; one whose first node the host refuses holds none of its nodes, whatever
// the host held before.
TEST_F(ImportRefusalTest, IntoTheExistingModelOnlyWhatTheSendAddedCounts) {
    auto db = Memhost::HostDb::Create();
    Memhost::MemMaster master{db};
    db->Dialog().strings["solverInputFileFullPath"] = deck;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Import(&master), -1);
    ASSERT_EQ(db->Services().status.back(), kDone);

    db->Dialog().bools["importToExisting"] = true;
    db->Dialog().integers["nodeOffset"] = 100;
    db->Dialog().integers["elementOffset"] = 100;
    db->Dialog().integers["allOthersOffset"] = 100;
    db->Services().status.clear();
    EXPECT_EQ(Import(&master), -1);
    EXPECT_EQ(db->Services().status.back(), kDone);

    db->Dialog().integers["nodeOffset"] = 200;
    db->Dialog().integers["elementOffset"] = 200;
    db->Dialog().integers["allOthersOffset"] = 200;
    db->Services().status.clear();
    db->Aids().InjectFailure("INodeCollector::CreateNode", 1);
    EXPECT_EQ(Import(&master), -1);
    testing::internal::GetCapturedStdout();
    const Lines& status = db->Services().status;
    ASSERT_GE(status.size(), 2u);
    EXPECT_EQ(status.end()[-2], "The host holds 0 of the deck's 20 nodes and 0 of its 4 elements");
    EXPECT_EQ(status.back(), kProblems);
}

// An answer the host refused while the import read it (not one it was sent) is named and the
// import is not done, whether or not the host holds the deck whole after it.
TEST_F(ImportRefusalTest, ARefusedReadIsNamedAndNeverDone) {
    const struct {
        const char* operation;
        const char* line;
    } cases[] = {
        {"IMaster::GetStavel",
         "The host refused 1 answer the import needed: the host's data management (the host "
         "refused it)"},
        {"IFem::GetFieldsManager",
         "The host refused 1 answer the import needed: the fields manager of the FEM (the host "
         "refused it)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const Outcome refused = Refusing(c.operation, 1);
        EXPECT_EQ(refused.liveProxies, 0);
        ASSERT_FALSE(refused.status.empty());
        EXPECT_EQ(refused.status.back(), kProblems);
        EXPECT_NE(std::find(refused.status.begin(), refused.status.end(), c.line),
                  refused.status.end())
            << ::testing::PrintToString(refused.status);
    }
}

}  // namespace
