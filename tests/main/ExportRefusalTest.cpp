#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BoundedRun.h"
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
// exported: an object or text answered null, a count or an integer answered 0, -1 or 2^31-1, a
// flag either way, a real answered NaN, an operation that does nothing; at the operation's first,
// second, middle and last call. Each export runs in a child process bounded in time, so a run that
// never ends or that a sanitizer stops is counted like any other outcome. Whatever the host
// answers, an export ends, and on an answer the module can see is impossible it fails with a
// message and no deck, writes the deck of the clean run byte for byte, or writes a deck whose
// status counts more errors than the clean run and whose diagnostics name them. The operations
// come from the headers of the host interface, so an operation added there is swept without a
// word here. ctest runs a fixed part of the sweep; `./dev sweep` runs the whole of it
// (ORVIA_WHOLE_SWEEP=1).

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
    // Whether two reads are one LBC: the deck follows the host's word (one LBC of two steps read as
    // two is written in each step as held).
    {"ILbc::IsSame", {"0", "-1"}},
    {"ISsmo::IsUsable", {"0", "-1"}},
    // A blank material property.
    {"IMaterialPropValue::GetKind", {"0"}},
    // A location's direction left as it was: no direction.
    {"ILbcLocation::GetDirection", {"refused"}},
    // A face or edge number 0 or -1 means none; label 0 and -1 are labels like others.
    {"ILbcLocation::GetSubEntityId", {"0", "-1"}},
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
    // The same look-up for writing: the interface answers null for a name the table lacks.
    {"IPropertyTable::GetEditableValue", {"refused"}},
};

// Answers that are values like others for one property only (the operation, the property it
// answers for): the deck writes them as held, so another deck is what they ask for.
const std::map<std::pair<std::string, std::string>, std::set<std::string>> kValuesWithMeaning = {
    // A step's most increments: any positive count is one the solver reads.
    {{"IIntegerValue::GetValue", "Max Number of Increments"}, {"2^31-1"}},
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
        std::vector<std::string> subjects;  // what each call of the journal read, where known
        std::string ended;                  // "" for a child that came back; else how it ended
    };

    // One export, which has kRunBound seconds to come back. Isolated (the whole sweep), it runs
    // in a child process: one that does not come back is ended and the outcome says "never
    // ended"; one that a sanitizer or a signal stops says how it stopped, and the sweep goes on.
    // Otherwise it runs here under a watchdog, which ends the test program naming the run.
    static constexpr unsigned kRunBound = 20;
    Outcome RunExport(const std::shared_ptr<Memhost::HostDb>& host, bool dialog,
                      const std::function<void(Memhost::HostDb&)>& prepare,
                      const std::string& name = "the clean run") {
        if (!isolate) {
            std::unique_lock<std::mutex> lock(watch.mutex);
            watch.running = name;
            watch.started = std::chrono::steady_clock::now();
            lock.unlock();
            Outcome outcome = RunExportHere(host, dialog, prepare);
            lock.lock();
            watch.running.clear();
            return outcome;
        }
        const BoundedFields child = RunBoundedForFields(
            [&](const std::function<void(const std::string&)>& put) {
                const Outcome outcome = RunExportHere(host, dialog, prepare);
                put(std::to_string(outcome.answer));
                put(std::to_string(outcome.liveProxies));
                put(outcome.status);
                put(outcome.deck);
                put(outcome.diagnostics);
                put(std::to_string(outcome.journal.size()));
                for (const std::string& call : outcome.journal) {
                    put(call);
                }
                for (const std::string& subject : outcome.subjects) {
                    put(subject);
                }
            },
            kRunBound);
        Outcome outcome;
        outcome.ended = child.ended;
        if (!outcome.ended.empty()) {
            return outcome;
        }
        const std::vector<std::string>& fields = child.fields;
        outcome.answer = std::stoi(fields.at(0));
        outcome.liveProxies = std::stoi(fields.at(1));
        outcome.status = fields.at(2);
        outcome.deck = fields.at(3);
        outcome.diagnostics = fields.at(4);
        const std::size_t calls = std::stoul(fields.at(5));
        outcome.journal.assign(fields.begin() + 6, fields.begin() + 6 + calls);
        outcome.subjects.assign(fields.begin() + 6 + calls, fields.end());
        return outcome;
    }

    // One export of the host's model, direct or through the dialog, after prepare has steered
    // the host; the deck and its diagnostics go, so that each run starts from an empty folder.
    Outcome RunExportHere(const std::shared_ptr<Memhost::HostDb>& host, bool dialog,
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
        outcome.subjects = db.Aids().JournalSubjects();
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
        if (!run.ended.empty()) {
            return run.ended;
        }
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
    bool isolate = false;

    // Ends the test program when a run here takes longer than kRunBound seconds.
    struct Watchdog {
        std::mutex mutex;
        std::condition_variable stop;
        bool stopping = false;
        std::string running;
        std::chrono::steady_clock::time_point started;
        std::thread thread{[this] {
            std::unique_lock<std::mutex> lock(mutex);
            while (!stop.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; })) {
                if (!running.empty() &&
                    std::chrono::steady_clock::now() - started > std::chrono::seconds(kRunBound)) {
                    std::fprintf(stderr, "An export never ended: %s\n", running.c_str());
                    std::abort();
                }
            }
        }};
        ~Watchdog() {
            {
                std::lock_guard<std::mutex> lock(mutex);
                stopping = true;
            }
            stop.notify_all();
            thread.join();
        }
    } watch;
};

struct Model {
    const char* name;
    std::function<std::shared_ptr<Memhost::HostDb>()> build;
    bool dialog;
};

// An answer the module cannot tell from one the host gives for a model like others: a list
// counted empty, and the answers kLegitimateAnswers names.
bool Possible(const Operation& operation, const Injected& injected) {
    if (operation.returns == Returns::Count && injected.answer == Memhost::TestAids::Answer::Zero) {
        return true;
    }
    const auto legitimate = kLegitimateAnswers.find(operation.name);
    return legitimate != kLegitimateAnswers.end() && legitimate->second.count(injected.label) != 0;
}

// What the occurrence-th call of operation read in a run's journal ("" where unknown).
std::string SubjectOf(const std::vector<std::string>& journal,
                      const std::vector<std::string>& subjects, const std::string& operation,
                      int occurrence) {
    for (std::size_t i = 0; i < journal.size() && i < subjects.size(); ++i) {
        if (journal[i] == operation && --occurrence == 0) {
            return subjects[i];
        }
    }
    return std::string();
}

// The calls at which a run has the host answer: the first, second, middle and last of `calls`.
// The whole sweep has them all for every model. The ctest part has them all for the first model
// that calls the operation, and for each later model one of them in turn, every third answer
// class an operation has in turn over the models (`turn` counts the later models' cases).
std::set<int> Occurrences(int calls, bool whole, bool firstModel, std::size_t turn) {
    const std::array<int, 4> positions{1, std::min(2, calls), (calls + 1) / 2, calls};
    if (whole || firstModel) {
        return {positions.begin(), positions.end()};
    }
    if (turn % 3 != 0) {
        return {};
    }
    return {positions[(turn / 3) % positions.size()]};
}

// The outcomes of a sweep, counted by answer class and by call position (first, second,
// middle, last), for the report a run prints.
struct SweepTally {
    std::map<std::string, std::map<std::string, int>> byClass;
    std::map<std::string, std::map<std::string, int>> byPosition;
    std::map<std::string, int> byOperation;
    int runs = 0;
    void Add(const std::string& answer, const std::string& position, const std::string& operation,
             const std::string& outcome) {
        ++byClass[answer][outcome];
        ++byPosition[position][outcome];
        ++byOperation[operation];
        ++runs;
    }
    static std::string Table(const std::map<std::string, std::map<std::string, int>>& rows) {
        std::string text;
        for (const auto& row : rows) {
            text += "  " + row.first + ":";
            for (const auto& cell : row.second) {
                text += " " + cell.first + " " + std::to_string(cell.second) + ";";
            }
            text += "\n";
        }
        return text;
    }
};

// What a judged run came to, for the tally: "" (clean deck, failure or named errors) is split
// by the status, and the problems by their first words.
std::string OutcomeKind(const std::string& problem, const std::string& status) {
    if (problem.empty()) {
        if (status.rfind(kWrittenWithErrors, 0) == 0) {
            return "named";
        }
        return status.rfind(kWritten, 0) == 0 || status.empty() ? "clean" : "failed";
    }
    if (problem.rfind("another deck", 0) == 0) {
        return "another deck";
    }
    if (problem.rfind("stopped", 0) == 0) {
        return "stopped";
    }
    return problem == "never ended" ? "never ended" : "other problem";
}

TEST_F(ExportRefusalTest, EveryAnswerOfEveryHostOperationFailsOrWritesTheCleanDeckOrIsNamed) {
    const char* wholeSetting = std::getenv("ORVIA_WHOLE_SWEEP");
    const bool whole = wholeSetting != nullptr && std::string(wholeSetting) == "1";
    isolate = whole;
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
    // ORVIA_SWEEP_DRY=1 counts the runs the sweep would make without making them.
    const char* drySetting = std::getenv("ORVIA_SWEEP_DRY");
    const bool dry = drySetting != nullptr && std::string(drySetting) == "1";
    // ORVIA_SWEEP_RUN, a regular expression, makes only the runs whose name ("<model>: <operation>
    // #<call> answering <answer>") it finds (with ORVIA_WHOLE_SWEEP=1, at any call), prints each
    // one's outcome, and the
    // deck and diagnostics of each one judged wrong beside the clean run's deck.
    const char* onlySetting = std::getenv("ORVIA_SWEEP_RUN");
    const std::string only = onlySetting != nullptr ? onlySetting : "";
    // ORVIA_SWEEP_EVERY_CALL=1 (with ORVIA_WHOLE_SWEEP=1) answers at every call of an operation,
    // not only the first, second, middle and last.
    const char* everySetting = std::getenv("ORVIA_SWEEP_EVERY_CALL");
    const bool everyCall = everySetting != nullptr && std::string(everySetting) == "1";
    std::size_t turn = 0;
    std::set<std::string> called;
    std::set<std::string> sweptFully;
    std::vector<std::string> problems;
    SweepTally tally;
    for (const Model& model : models) {
        SCOPED_TRACE(model.name);
        const std::shared_ptr<Memhost::HostDb> db = model.build();
        const std::string content = Memhost::DescribeContent(*db);
        const Outcome clean = RunExport(
            db, model.dialog, [](Memhost::HostDb& host) { host.Aids().SetJournal(true); });
        ASSERT_EQ(clean.answer, -1) << clean.status << clean.ended;
        ASSERT_FALSE(clean.deck.empty());
        const orvia_test::JournalCalls calls = orvia_test::CountJournalCalls(clean.journal);
        called.insert(clean.journal.begin(), clean.journal.end());
        for (const Operation& operation : operations) {
            const auto count = calls.counts.find(operation.name);
            if (count == calls.counts.end()) {
                continue;
            }
            for (const Injected& injected : orvia_test::EveryAnswerFor(operation.returns)) {
                const bool possibleAtAnyCall = Possible(operation, injected);
                const bool firstModel = sweptFully.insert(operation.name + injected.label).second;
                const int calls = count->second;
                if (!firstModel) {
                    ++turn;
                }
                std::set<int> occurrences = Occurrences(calls, whole, firstModel, turn);
                for (int call = 1; whole && everyCall && call <= calls; ++call) {
                    occurrences.insert(call);
                }
                for (const int occurrence : occurrences) {
                    if (dry) {
                        ++tally.runs;
                        continue;
                    }
                    const std::string name = std::string(model.name) + ": " + operation.name +
                                             " #" + std::to_string(occurrence) + " answering " +
                                             injected.label;
                    if (!only.empty() && !std::regex_search(name, std::regex(only))) {
                        continue;
                    }
                    const Outcome run = RunExport(
                        db, model.dialog,
                        [&](Memhost::HostDb& host) {
                            orvia_test::Inject(host.Aids(), operation.name, occurrence, injected);
                        },
                        name);
                    std::string problem =
                        Judge(clean, run, operation.name == "IMaster::CreateServices");
                    const std::string kind = OutcomeKind(problem, run.status);
                    const auto meaning = kValuesWithMeaning.find(
                        {operation.name,
                         SubjectOf(clean.journal, clean.subjects, operation.name, occurrence)});
                    const bool possible =
                        possibleAtAnyCall || (meaning != kValuesWithMeaning.end() &&
                                              meaning->second.count(injected.label) != 0);
                    // A possible answer may give another deck; it must still end, cleanly.
                    if (possible && kind == "another deck") {
                        problem.clear();
                    }
                    const std::string position = occurrence == 1       ? "first"
                                                 : occurrence == 2     ? "second"
                                                 : occurrence == calls ? "last"
                                                                       : "middle";
                    tally.Add(std::string(injected.label) + (possible ? " (possible)" : ""),
                              position, operation.name,
                              kind == "another deck" && possible ? "another deck, possible" : kind);
                    if (!problem.empty()) {
                        problems.push_back(name + ": " + problem);
                    }
                    if (!only.empty()) {
                        std::cout << "== " << name << ": " << (problem.empty() ? "ok" : problem)
                                  << "\n";
                        if (!problem.empty()) {
                            std::cout << "-- clean status: " << clean.status
                                      << "\n-- clean diagnostics\n"
                                      << clean.diagnostics << "-- clean deck\n"
                                      << clean.deck << "-- deck\n"
                                      << run.deck << "-- diagnostics\n"
                                      << run.diagnostics;
                        }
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
    std::cout << (whole ? "The whole sweep: " : "The ctest part of the sweep: ") << tally.runs
              << " runs over " << tally.byOperation.size() << " operations\nBy answer:\n"
              << SweepTally::Table(tally.byClass) << "By call:\n"
              << SweepTally::Table(tally.byPosition);
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << tally.runs << " runs:\n"
                                  << listed;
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

// A value the host may hold, however large, is written as held: a step's most increments.
TEST_F(ExportRefusalTest, ALargeIncrementCountIsWrittenAsHeld) {
    const std::shared_ptr<Memhost::HostDb> db = Imported("roundtrip/ccx-suite/sc123creep.inp");
    const Outcome run = RunExport(db, false, [](Memhost::HostDb& host) {
        orvia_test::Inject(host.Aids(), "IIntegerValue::GetValue", 8, orvia_test::kLargest);
    });
    EXPECT_EQ(run.status.rfind(kWritten, 0), 0u) << run.status;
    EXPECT_NE(run.deck.find("*STEP, INC=2147483647,"), std::string::npos) << run.deck;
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
        // A property table every solution has: without it the solution's values would read as
        // absent and take their defaults.
        {"ISolution::GetPropertyTable", 1, orvia_test::kRefused,
         "the property table of the solution", refusedIt},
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

// Answers the sweep found taken as they came: a list size, a piece of elements or a node count
// of 2^31-1 (a walk that never ended, a size no allocation meets, a running count past an int),
// an entity, face, node or label no entity has, a code no table row has. Each is named, and the
// deck the export writes holds none of them.
TEST_F(ExportRefusalTest, ImpossibleAnswersAreNamedAndNeverWritten) {
    const struct {
        const char* model;
        const char* operation;
        int occurrence;
        Injected answer;
        const char* named;
    } cases[] = {
        {"cantilever", "ISsmoArrayValue::GetSize", 1, orvia_test::kLargest,
         "the simulation objects of property"},
        {"cantilever", "IElementCollector::GetElements", 2, orvia_test::kLargest,
         "the elements of element collector \"Solid(1)\"\" is not written: the host answered "
         "2147483647"},
        {"b31", "IElementCollector::GetMaxNodesPerElement", 1, orvia_test::kLargest,
         "the nodes per element of element collector"},
        {"cantilever", "ILbcLocation::GetEntityId", 1, orvia_test::kLargest,
         "the entity of an LBC location\" is not written: the host answered 2147483647"},
        {"cantilever", "ILbcLocation::GetEntityId", 1, orvia_test::kZero,
         "the entity of an LBC location\" is not written: the host answered 0"},
        {"shell plate", "ILbcLocation::GetSubEntityId", 1, orvia_test::kLargest,
         "the face or edge of the location on entity"},
        {"b31", "ISectionOrientationValue::GetNode", 1, orvia_test::kLargest,
         "the orientation node of a beam section"},
        {"cantilever", "IIntegerValue::GetValue", 2, orvia_test::kLargest,
         "its viscoelastic domain or definition is none the deck knows"},
        {"sc123creep", "IIntegerValue::GetValue", 9, orvia_test::kLargest,
         "the unstable-problem method of a step"},
        {"contact1", "IIntegerValue::GetValue", 20, orvia_test::kLargest,
         "a component number is no degree of freedom"},
        // A surface's and a contact pair's codes outside the ones the host gives, on the
        // master and the slave side.
        {"contact1", "IIntegerValue::GetValue", 8, orvia_test::kLargest,
         "the \"SurfaceDefType\" of surface \"SMAST\""},
        {"contact1", "IIntegerValue::GetValue", 9, orvia_test::kLargest,
         "the \"Trim\" of surface \"SMAST\""},
        {"contact1", "IIntegerValue::GetValue", 10, orvia_test::kLargest,
         "the \"ElemFreeFace\" of surface \"SMAST\""},
        {"contact1", "IIntegerValue::GetValue", 11, orvia_test::kLargest,
         "the \"SurfaceDefType\" of surface \"SSLAV\""},
        {"contact1", "IIntegerValue::GetValue", 12, orvia_test::kLargest,
         "the \"Trim\" of surface \"SSLAV\""},
        {"contact1", "IIntegerValue::GetValue", 13, orvia_test::kLargest,
         "the host answered id 2147483647, which no contact parameter object has"},
        {"contact1", "IIntegerValue::GetValue", 14, orvia_test::kLargest,
         "the \"type option\" of contact parameters \"SI1\""},
        {"contact1", "IIntegerValue::GetValue", 15, orvia_test::kLargest,
         "the \"contact surface behavior\" of contact parameters \"SI1\""},
    };
    std::map<std::string, std::shared_ptr<Memhost::HostDb>> models;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.operation + " #" +
                     std::to_string(c.occurrence) + " answering " + c.answer.label);
        std::shared_ptr<Memhost::HostDb>& db = models[c.model];
        if (!db) {
            const std::string model = c.model;
            db = model == "cantilever"    ? Memhost::Samples::BuildCantilever()
                 : model == "shell plate" ? Memhost::Samples::BuildShellPlate()
                                          : Imported("roundtrip/ccx-suite/" + model + ".inp");
        }
        const Outcome run = RunExport(db, false, [&](Memhost::HostDb& host) {
            orvia_test::Inject(host.Aids(), c.operation, c.occurrence, c.answer);
        });
        EXPECT_EQ(run.answer, -1) << run.status;
        EXPECT_EQ(run.status.rfind(kWrittenWithErrors, 0), 0u) << run.status;
        EXPECT_NE(run.diagnostics.find(c.named), std::string::npos) << run.diagnostics;
        EXPECT_EQ(run.deck.find("2147483647"), std::string::npos);
        EXPECT_EQ(run.liveProxies, 0);
    }
}

// Objects a read passed over without a word when the host answered null (a beam's section data,
// a collector's mesh table, a manager of the SIM): the export names each, and never says
// "Successfully Written".
TEST_F(ExportRefusalTest, AnObjectTheHostMustGiveIsNamedWhenItIsRefused) {
    const struct {
        const char* model;
        const char* operation;
        const char* named;
    } cases[] = {
        {"b31", "IElementCollector::GetBeamCollInfo", "the beam sections of element collector"},
        {"b31", "IElementCollector::GetMeshPropertyTable", "the mesh property table of element"},
        {"cantilever", "ISim::GetDOFSetManager", "the DOF set manager of the SIM"},
    };
    std::map<std::string, std::shared_ptr<Memhost::HostDb>> models;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.operation);
        std::shared_ptr<Memhost::HostDb>& db = models[c.model];
        if (!db) {
            db = std::string(c.model) == "cantilever"
                     ? Memhost::Samples::BuildCantilever()
                     : Imported(std::string("roundtrip/ccx-suite/") + c.model + ".inp");
        }
        const Outcome run = RunExport(db, false, [&](Memhost::HostDb& host) {
            orvia_test::Inject(host.Aids(), c.operation, 1, orvia_test::kRefused);
        });
        EXPECT_EQ(run.status.find(kWritten), std::string::npos) << run.status;
        EXPECT_NE(run.diagnostics.find(std::string("host answer \"") + c.named), std::string::npos)
            << run.diagnostics;
        EXPECT_EQ(run.liveProxies, 0);
    }
}

}  // namespace
