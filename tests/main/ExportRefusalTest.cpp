#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostJournal.h"
#include "HostOperations.h"
#include "TestPaths.h"
#include "export/deck/HostName.h"
#include "main/DiagnosticsPath.h"
#include "main/ExportEntry.h"
#include "main/ImportEntry.h"
#include "memhost/HostContent.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"
#include "memhost/samples/ShellPlate.h"
#include "memhost/samples/UnitBox.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/model/FeModel.h"

// Every answer of every host operation, as the host interface declares them, while a deck is
// exported: an object or text answered null, a count answered -1 or 2^31-1, an integer or flag
// answered 0 or -1, a real answered NaN, an operation that does nothing. Whatever the host
// answers, the export fails with a message and no deck, writes the deck of the clean run byte for
// byte, or writes a deck whose status counts more errors than the clean run and whose
// diagnostics name them. The operations come from the headers of the host interface, so an
// operation added there is swept without a word here.

namespace {

namespace fs = std::filesystem;

using orvia_test::HostOperations;
using orvia_test::Injected;
using orvia_test::Operation;
using orvia_test::Returns;

const char* const kWritten = "Abaqus Deck Successfully Written to ";
const char* const kWrittenWithErrors = "Abaqus deck written with ";

// Answers a host may give although they are unlike the ones the stand-in holds: they are values
// like others, and the deck follows them. Each names the answers that stay unchecked and why.
const std::map<std::string, std::set<std::string>> kLegitimateAnswers = {
    // Messages to the user: the export goes on whatever they do.
    {"IServices::ShowStatus", {"refused"}},
    {"IServices::WriteSyslog", {"refused"}},
    // Flags: either answer is one the host gives.
    {"IServices::IsEnglishUnits", {"0", "-1"}},
    // Unit kind 0: a FEM that holds an imported deck's numbers as given.
    {"IFem::GetUnitKind", {"0"}},
    {"IDoubleValue::IsNull", {"0", "-1"}},
    {"IBoolValue::GetValue", {"0", "-1"}},
    {"IGroup::IsSame", {"0", "-1"}},
    {"ISsmo::IsSame", {"0", "-1"}},
    {"ISsmo::IsUsable", {"0", "-1"}},
    // A blank material property.
    {"IMaterialPropValue::GetKind", {"0"}},
    // A location's direction left as it was: no direction.
    {"ILbcLocation::GetDirection", {"refused"}},
    // A face or edge number 0 or -1 means none; label 0 and -1 are labels like others.
    {"ILbcLocation::GetSubEntityId", {"0", "-1"}},
    {"ILbcLocation::GetEntityId", {"0"}},
    {"ILbcLocation::GetLocationType", {"0"}},
    {"ISsmo::GetLabel", {"0", "-1"}},
    // Dialog settings, flags and integer values: the user's choice.
    {"IPropList::GetBool", {"0", "-1"}},
    {"IPropList::GetOptionIndex", {"0"}},
    {"IMaterial::IsUsed", {"0", "-1"}},
    {"IIntegerValue::GetValue", {"0", "-1"}},
    {"IIntegerValue::IsNull", {"0", "-1"}},
    {"IBeamCollInfo::IsTapered", {"0", "-1"}},
    // Kind 0 is a set that holds nothing yet.
    {"ITargetSet::GetKind", {"0"}},
    // A reference that is not set; a property the table does not have.
    {"IGroupValue::GetGroup", {"refused"}},
    {"ISsmoValue::GetSsmo", {"refused"}},
    {"IPropertyTable::GetValue", {"refused"}},
};

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// N of "Abaqus deck written with N errors; ...", -1 for any other status.
int CountedErrors(const std::string& status) {
    if (status.rfind(kWrittenWithErrors, 0) != 0) {
        return -1;
    }
    return std::atoi(status.c_str() + std::strlen(kWrittenWithErrors));
}

class ExportRefusalTest : public ::testing::Test {
  protected:
    ExportRefusalTest() {
        Reset();
        PelmorOrvia::SetLocalTimeSource([] {
            std::tm noon{};
            noon.tm_hour = 12;
            noon.tm_mday = 1;
            noon.tm_year = 111;
            return noon;
        });
        PelmorOrvia::SetHostNameSource([](char* buffer, std::size_t size) {
            std::strncpy(buffer, "testhost", size);
            return 0;
        });
        std::string pattern = ::testing::TempDir() + "exportrefusalXXXXXX";
        folder = ::mkdtemp(&pattern[0]);
        ::unsetenv("KESTI_TRANSLATOR_DEBUG");
    }
    ~ExportRefusalTest() override {
        Reset();
        PelmorOrvia::SetLocalTimeSource({});
        PelmorOrvia::SetHostNameSource({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static void Reset() {
        PelmorOrvia::FeModel::ReleaseProcessWideObjects();
        SetLastDiagnosticsPath("");
    }

    struct Outcome {
        int answer = 0;
        std::string status;
        std::string deck;
        std::string diagnostics;
        int liveProxies = 0;
        std::vector<std::string> journal;
    };

    // One export of the host's model, direct or through the dialog, after prepare has steered
    // the host; the deck and its diagnostics go, so that each run starts from an empty folder.
    Outcome RunExport(const std::shared_ptr<Memhost::HostDb>& host, bool dialog,
                      const std::function<void(Memhost::HostDb&)>& prepare) {
        Memhost::HostDb& db = *host;
        Memhost::MemMaster master{host};
        db.Services().status.clear();
        db.Services().syslog.clear();
        const fs::path deck = folder / "model.inp";
        if (dialog) {
            Memhost::DialogOptions& options = db.Dialog();
            options.strings["solverInputFileFullPath"] = deck.string();
            options.optionIndexes["units"] = 9;
            options.integers["subsetExportIndex"] = 0;
            for (const char* toggle : {"exportNodes", "exportElements", "exportMaterials",
                                       "exportLoads", "exportConstraints", "exportSimObjects"}) {
                options.bools[toggle] = true;
            }
        }
        const int baseline = db.Aids().LiveProxies();
        prepare(db);
        Outcome outcome;
        outcome.answer = Export(&master, dialog ? 0 : 1, deck.c_str());
        outcome.status = db.Services().status.empty() ? "" : db.Services().status.back();
        outcome.deck = ReadWholeFile(deck);
        outcome.diagnostics = ReadWholeFile(folder / "model.diag");
        outcome.liveProxies = db.Aids().LiveProxies() - baseline;
        outcome.journal = db.Aids().Journal();
        db.Aids().SetJournal(false);
        db.Aids().ClearJournal();
        db.Aids().ClearFailures();
        db.Dialog().strings.clear();
        Reset();
        std::error_code ignored;
        fs::remove(deck, ignored);
        fs::remove(folder / "model.diag", ignored);
        return outcome;
    }

    // A deck brought into a new host through the module's own import.
    std::shared_ptr<Memhost::HostDb> Imported(const std::string& model) {
        auto db = Memhost::HostDb::Create();
        Memhost::MemMaster master{db};
        const fs::path deck = folder / fs::path(model).filename();
        fs::copy_file(std::string(orvia_test::kTestDataDir) + "/" + model, deck);
        db->Dialog().strings["solverInputFileFullPath"] = deck.string();
        db->GetSession().workFem = 0;
        db->GetSession().workSim = 0;
        testing::internal::CaptureStdout();
        const int answer = Import(&master);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(answer, -1) << model;
        Reset();
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::remove_all(entry.path());
        }
        db->Dialog().strings.clear();
        return db;
    }

    // What is wrong with a run whose host answered `injected`, against the clean run.
    static std::string Judge(const Outcome& clean, const Outcome& run, bool servicesRefused) {
        const int cleanErrors = CountedErrors(clean.status);
        const int errors = CountedErrors(run.status);
        if (run.liveProxies != 0) {
            return "proxies left alive";
        }
        if (run.answer == -2) {
            return run.status.empty() || run.status.rfind(kWritten, 0) == 0 || errors >= 0
                       ? "answer -2, status \"" + run.status + "\""
                       : "";
        }
        if (run.answer != -1) {
            return "answer " + std::to_string(run.answer);
        }
        if (run.deck.empty()) {
            return "answer -1 without a deck, status \"" + run.status + "\"";
        }
        // Without the services that show it, the status line of a clean deck is not shown.
        if (run.deck == clean.deck &&
            (run.status == clean.status || (servicesRefused && run.status.empty()))) {
            return "";
        }
        if (errors > cleanErrors && errors > 0) {
            return run.diagnostics.find("ERROR") == std::string::npos ? "errors counted, none named"
                                                                      : "";
        }
        return "another deck, status \"" + run.status + "\"";
    }

    fs::path folder;
};

struct Model {
    const char* name;
    std::function<std::shared_ptr<Memhost::HostDb>()> build;
    bool dialog;
};

TEST_F(ExportRefusalTest, EveryAnswerOfEveryHostOperationFailsOrWritesTheCleanDeckOrIsNamed) {
    const std::vector<Operation> operations = HostOperations();
    ASSERT_GT(operations.size(), 400u);
    const std::vector<Model> models = {
        {"cantilever", [] { return Memhost::Samples::BuildCantilever(); }, false},
        {"cantilever dialog", [] { return Memhost::Samples::BuildCantilever(); }, true},
        {"shell plate", [] { return Memhost::Samples::BuildShellPlate(); }, false},
        {"hex box", [] { return Memhost::Samples::BuildHexBox(1); }, false},
        {"bracket", [this] { return Imported("roundtrip/models/bracket.inp"); }, false},
        {"axisymmetric", [this] { return Imported("import/loads/axisymmetric_thermal.inp"); },
         false},
        {"heat plate", [this] { return Imported("import/corpus/thermal/plate.inp"); }, false},
        {"b31", [this] { return Imported("roundtrip/ccx-suite/b31.inp"); }, false},
        {"shell2", [this] { return Imported("roundtrip/ccx-suite/shell2.inp"); }, false},
        {"pret2", [this] { return Imported("roundtrip/ccx-suite/pret2.inp"); }, true},
        {"sc123creep", [this] { return Imported("roundtrip/ccx-suite/sc123creep.inp"); }, false},
        {"contact1", [this] { return Imported("roundtrip/ccx-suite/contact1.inp"); }, false},
    };
    std::set<std::string> called;
    std::set<std::string> sweptFully;
    std::vector<std::string> problems;
    int runs = 0;
    for (const Model& model : models) {
        SCOPED_TRACE(model.name);
        const std::shared_ptr<Memhost::HostDb> db = model.build();
        const std::string content = Memhost::DescribeContent(*db);
        const Outcome clean = RunExport(
            db, model.dialog, [](Memhost::HostDb& host) { host.Aids().SetJournal(true); });
        ASSERT_EQ(clean.answer, -1) << clean.status;
        ASSERT_FALSE(clean.deck.empty());
        const orvia_test::JournalCalls calls = orvia_test::CountJournalCalls(clean.journal);
        called.insert(clean.journal.begin(), clean.journal.end());
        for (const Operation& operation : operations) {
            const auto count = calls.counts.find(operation.name);
            if (count == calls.counts.end()) {
                continue;
            }
            const auto legitimate = kLegitimateAnswers.find(operation.name);
            for (const Injected& injected : orvia_test::AnswersFor(operation.returns)) {
                if (legitimate != kLegitimateAnswers.end() &&
                    legitimate->second.count(injected.label) != 0) {
                    continue;
                }
                // The first model that calls an operation has it answer at its first, middle and
                // last call; later models at one of them in turn, which keeps the sweep short.
                const int calls = count->second;
                std::set<int> occurrences{1, (calls + 1) / 2, calls};
                if (!sweptFully.insert(operation.name + injected.label).second) {
                    const int pick = static_cast<int>(&model - models.data()) % 3;
                    occurrences = {pick == 0 ? 1 : pick == 1 ? (calls + 1) / 2 : calls};
                }
                for (const int occurrence : occurrences) {
                    const Outcome run = RunExport(db, model.dialog, [&](Memhost::HostDb& host) {
                        orvia_test::Inject(host.Aids(), operation.name, occurrence, injected);
                    });
                    ++runs;
                    const std::string problem =
                        Judge(clean, run, operation.name == "IMaster::CreateServices");
                    if (!problem.empty()) {
                        problems.push_back(std::string(model.name) + ": " + operation.name + " #" +
                                           std::to_string(occurrence) + " answering " +
                                           injected.label + ": " + problem);
                    }
                }
            }
        }
        // The export reads the host, never changes it.
        EXPECT_EQ(Memhost::DescribeContent(*db), content);
    }
    std::set<std::string> legitimate;
    for (const auto& entry : kLegitimateAnswers) {
        legitimate.insert(entry.first);
    }
    orvia_test::ExpectEachStillCalled(legitimate, called);
    std::string listed;
    for (const std::string& problem : problems) {
        listed += problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << runs << " runs:\n" << listed;
}

// The list of operations is the interface's, read from its headers: a sample of each kind of
// declaration is there with the answer its return type asks for.
TEST_F(ExportRefusalTest, TheOperationsAreReadFromTheInterfaceHeaders) {
    std::map<std::string, Returns> read;
    for (const Operation& operation : HostOperations()) {
        EXPECT_TRUE(read.emplace(operation.name, operation.returns).second) << operation.name;
    }
    const std::pair<const char*, Returns> samples[] = {
        {"IMaterialManager::GetNumMaterials", Returns::Count},
        {"ICsys::GetId", Returns::Integer},
        {"ILbc::GetNeutralName", Returns::Text},
        {"ILbc::GetDistribution", Returns::Object},
        {"ILbcLocation::GetValue", Returns::Real},
        {"ILbcLocation::GetCoordinates", Returns::Nothing},
        {"ICsysManager::CreateCsys", Returns::Object},
        {"IMaterialPropValue::GetDimensions", Returns::Other},
        {"IDoubleValue::IsNull", Returns::Flag},
    };
    for (const auto& sample : samples) {
        const auto found = read.find(sample.first);
        ASSERT_NE(found, read.end()) << sample.first;
        EXPECT_EQ(static_cast<int>(found->second), static_cast<int>(sample.second)) << sample.first;
    }
}

// What the user reads after a refusal or an impossible answer the module sees: the status line
// gives the count and the diagnostics file, which names each part of the model the host did not
// give and why; the answer says that the deck, without those parts, is on disk.
TEST_F(ExportRefusalTest, ARefusedAnswerIsNamedInTheDiagnosticsAndCounted) {
    const std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    const char* const refusedIt = "the host refused it";
    const struct {
        const char* operation;
        int occurrence;
        Injected answer;
        const char* named;
        const char* reason;
    } cases[] = {
        {"IElementCollector::GetTypeName", 1, orvia_test::kRefused,
         "the type name of element collector \"Solid(1)\" of mesh collector \"Solid(1)\"",
         refusedIt},
        {"ISolution::GetStep", 1, orvia_test::kRefused, "step 1 of solution \"Static Bending\"",
         refusedIt},
        {"ISolution::GetNumSteps", 1, orvia_test::kMinusOne,
         "the steps of solution \"Static Bending\"", refusedIt},
        {"INodeCollector::GetNextNode", 50, orvia_test::kZero, "the nodes of node collector 1",
         refusedIt},
        {"IStep::GetLbcGroup", 1, orvia_test::kRefused, "the loads of step \"Step-1\"", refusedIt},
        {"ILbcGroup::GetLbc", 1, orvia_test::kRefused, "LBC 1 of the loads of step \"Step-1\"",
         refusedIt},
        {"IGroupManager::GetGroup", 2, orvia_test::kRefused, "groups, item 2", refusedIt},
        {"IMaterial::GetPropertyTable", 1, orvia_test::kRefused,
         "the property table of material \"Steel S355\"", refusedIt},
        // A count beyond what the host holds ends at the second item the host does not give.
        {"IMaterialManager::GetNumMaterials", 1, orvia_test::kLargest, "materials, item 3",
         refusedIt},
        {"ILbc::GetDistribution", 1, orvia_test::kRefused, "the distribution of LBC \"Fixed End\"",
         refusedIt},
        {"ILbcLocation::GetValue", 1, orvia_test::kNotANumber,
         "the property \"TotalForce\" of the location on entity 11", "the host answered NaN"},
        {"IDoubleValue::GetValue", 1, orvia_test::kNotANumber,
         "the value of property \"Real Filter Value\"", "the host answered NaN"},
        {"ILbc::GetNeutralName", 1, orvia_test::kRefused,
         "the neutral name of LBC 1 of the loads of step \"Step-1\"", refusedIt},
        {"ILbcLocation::GetEntityId", 1, orvia_test::kMinusOne, "the entity of an LBC location",
         "the host answered -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " answering " + c.answer.label);
        const Outcome refused = RunExport(db, false, [&](Memhost::HostDb& host) {
            orvia_test::Inject(host.Aids(), c.operation, c.occurrence, c.answer);
        });
        EXPECT_EQ(refused.answer, -1);
        EXPECT_FALSE(refused.deck.empty());
        EXPECT_EQ(refused.status.rfind(kWrittenWithErrors, 0), 0u) << refused.status;
        const std::string line = std::string("   ERROR: host answer \"") + c.named +
                                 "\" is not written: " + c.reason + ".";
        EXPECT_NE(refused.diagnostics.find(line), std::string::npos) << refused.diagnostics;
    }
}

}  // namespace
