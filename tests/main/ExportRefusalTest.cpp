#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostJournal.h"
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
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/model/FeModel.h"

// Host refusals while a deck is exported: whatever call the host refuses, at its first, middle or
// last call and whether it answers 0 or -1, the export either fails with a message (and no deck),
// writes the deck an export without the refusal writes, byte for byte, or writes a deck with the
// refused parts named, counted on the status line ("Abaqus deck written with N errors"). A
// refusal the module sees is never a deck with blocks missing that reads "Successfully
// Written", and the answer always says what is on disk.

namespace {

namespace fs = std::filesystem;

const char* const kWritten = "Abaqus Deck Successfully Written to ";
const char* const kWrittenWithErrors = "Abaqus deck written with ";

// Host operations whose refusal the module cannot see: they answer nothing (a refused one does
// nothing), or their refusal looks like an answer the host also gives unrefused: a value, a flag,
// an id, a kind or a location's place (0 and -1 are values like others), a reference that is not
// set, a property a table does not have.
const std::set<std::string> kUnseenRefusals = {
    "IServices::ShowStatus",
    "IServices::WriteSyslog",
    "IServices::IsEnglishUnits",
    "IMaterialPropValue::GetValue",
    "IMaterialPropValue::GetKind",
    "IDoubleValue::GetValue",
    "IDoubleValue::IsNull",
    "IBoolValue::GetValue",
    "ILbcLocation::GetValue",
    "ILbcLocation::GetDirection",
    "ILbcLocation::GetEntityId",
    "ILbcLocation::GetSubEntityId",
    "ILbcLocation::GetLocationType",
    "IGroup::IsSame",
    "ISsmo::IsSame",
    "ISsmo::IsUsable",
    "ISsmo::GetLabel",
    "IGroupValue::GetGroup",
    "ISsmoValue::GetSsmo",
    "IPropertyTable::GetValue",
};

// A count answered 0 is an empty list, which the host also gives unrefused; -1 is a refusal.
bool IsCount(const std::string& operation) {
    return operation.find("::GetNum") != std::string::npos;
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
        std::vector<std::string> status;
        std::string deck;
        std::string diagnostics;
        int liveProxies = 0;
        std::vector<std::string> journal;
    };

    // One direct export of the host's model, after prepare has steered the host; the deck and
    // its diagnostics go, so that each run starts from an empty folder.
    Outcome RunExport(const std::shared_ptr<Memhost::HostDb>& host,
                      const std::function<void(Memhost::HostDb&)>& prepare) {
        Memhost::HostDb& db = *host;
        Memhost::MemMaster master{host};
        db.Services().status.clear();
        db.Services().syslog.clear();
        const int baseline = db.Aids().LiveProxies();
        prepare(db);
        Outcome outcome;
        outcome.answer = Export(&master, 1, (folder / "model.inp").c_str());
        outcome.status = db.Services().status;
        outcome.deck = ReadWholeFile(folder / "model.inp");
        outcome.diagnostics = ReadWholeFile(folder / "model.diag");
        outcome.liveProxies = db.Aids().LiveProxies() - baseline;
        outcome.journal = db.Aids().Journal();
        db.Aids().SetJournal(false);
        db.Aids().ClearJournal();
        db.Aids().ClearFailures();
        Reset();
        std::error_code ignored;
        fs::remove(folder / "model.inp", ignored);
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
        EXPECT_EQ(db->Services().status.back(), "Importing Abaqus deck data is done") << model;
        Reset();
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::remove_all(entry.path());
        }
        db->Dialog().strings.clear();
        return db;
    }

    fs::path folder;
};

// Every operation an export calls is refused once, at its first, middle and last call, answering
// 0 and -1 (a count -1 only), for the solid cantilever, the two-step shell plate and an imported
// bracket with sets, two steps and their loads.
TEST_F(ExportRefusalTest, NoRefusedHostCallEndsInAWrittenDeckWithBlocksMissing) {
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<Memhost::HostDb>()>>>
        models = {
            {"cantilever", [] { return Memhost::Samples::BuildCantilever(); }},
            {"shell plate", [] { return Memhost::Samples::BuildShellPlate(); }},
            {"bracket", [this] { return Imported("roundtrip/models/bracket.inp"); }},
        };
    std::set<std::string> called;
    std::vector<std::string> problems;
    for (const auto& model : models) {
        SCOPED_TRACE(model.first);
        const std::shared_ptr<Memhost::HostDb> db = model.second();
        const std::string content = Memhost::DescribeContent(*db);
        const Outcome whole =
            RunExport(db, [](Memhost::HostDb& host) { host.Aids().SetJournal(true); });
        ASSERT_EQ(whole.answer, -1);
        ASSERT_EQ(whole.status.size(), 1u);
        ASSERT_EQ(whole.status.back().rfind(kWritten, 0), 0u) << whole.status.back();
        ASSERT_FALSE(whole.deck.empty());
        const orvia_test::JournalCalls calls = orvia_test::CountJournalCalls(whole.journal);
        called.insert(whole.journal.begin(), whole.journal.end());
        for (const std::string& operation : calls.order) {
            if (kUnseenRefusals.count(operation) != 0) {
                continue;
            }
            const int count = calls.counts.at(operation);
            for (const int occurrence : std::set<int>{1, (count + 1) / 2, count}) {
                for (const int code : {0, -1}) {
                    if (code == 0 && IsCount(operation)) {
                        continue;
                    }
                    const Outcome refused = RunExport(db, [&](Memhost::HostDb& host) {
                        host.Aids().InjectFailure(operation, occurrence, code);
                    });
                    const std::string run = model.first + ": " + operation + " #" +
                                            std::to_string(occurrence) + " answering " +
                                            std::to_string(code);
                    const std::string shown = refused.status.empty() ? "" : refused.status.back();
                    const bool written = shown.rfind(kWritten, 0) == 0;
                    const bool counted = shown.rfind(kWrittenWithErrors, 0) == 0;
                    if (refused.liveProxies != 0) {
                        problems.push_back(run + ": proxies left alive");
                    }
                    if (refused.answer == -1 && !counted && refused.deck != whole.deck) {
                        problems.push_back(run +
                                           ": a written deck that differs from the whole one");
                    } else if (refused.answer == -1 && counted && refused.deck.empty()) {
                        problems.push_back(run + ": answer -1 without a deck, status \"" + shown +
                                           "\"");
                    } else if (refused.answer != -1 &&
                               (refused.answer != -2 || written || counted)) {
                        problems.push_back(run + ": answer " + std::to_string(refused.answer) +
                                           ", status \"" + shown + "\"");
                    }
                }
            }
        }
        // The export reads the host, never changes it.
        EXPECT_EQ(Memhost::DescribeContent(*db), content);
    }
    orvia_test::ExpectEachStillCalled(kUnseenRefusals, called);
    std::string listed;
    for (const std::string& problem : problems) {
        listed += problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " refusals:\n" << listed;
}

// What the user reads after a refusal the module sees: the status line gives the count and the
// diagnostics file, which names each part of the model the host did not give; the answer says
// that the deck, without those parts, is on disk.
TEST_F(ExportRefusalTest, ARefusedAnswerIsNamedInTheDiagnosticsAndCounted) {
    const std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    const struct {
        const char* operation;
        int occurrence;
        int code;
        const char* named;
    } cases[] = {
        {"IElementCollector::GetTypeName", 1, 0,
         "the type name of element collector \"Solid(1)\" of mesh collector \"Solid(1)\""},
        {"ISolution::GetStep", 1, 0, "step 1 of solution \"Static Bending\""},
        {"ISolution::GetNumSteps", 1, -1, "the steps of solution \"Static Bending\""},
        {"INodeCollector::GetNextNode", 50, 0, "the nodes of node collector 1"},
        {"IStep::GetLbcGroup", 1, 0, "the loads of step \"Step-1\""},
        {"ILbcGroup::GetLbc", 1, 0, "LBC 1 of the loads of step \"Step-1\""},
        {"IGroupManager::GetGroup", 2, 0, "groups, item 2"},
        {"IMaterial::GetPropertyTable", 1, 0, "the property table of material \"Steel S355\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        const Outcome refused = RunExport(db, [&](Memhost::HostDb& host) {
            host.Aids().InjectFailure(c.operation, c.occurrence, c.code);
        });
        EXPECT_EQ(refused.answer, -1);
        EXPECT_FALSE(refused.deck.empty());
        ASSERT_FALSE(refused.status.empty());
        EXPECT_EQ(refused.status.back().rfind("Abaqus deck written with ", 0), 0u)
            << refused.status.back();
        const std::string line = std::string("   ERROR: host answer \"") + c.named +
                                 "\" is not written: the host refused it.";
        EXPECT_NE(refused.diagnostics.find(line), std::string::npos) << refused.diagnostics;
    }
}

}  // namespace
