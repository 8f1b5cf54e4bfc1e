#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BoundedRun.h"
#include "HostJournal.h"
#include "HostOperations.h"
#include "TestPaths.h"
#include "caeapi/IErrorData.h"
#include "caeapi/IQueryData.h"
#include "check/logging/ModelCheckLogger.h"
#include "main/CalculateProps.h"
#include "main/ImportEntry.h"
#include "main/ModelCheckEntry.h"
#include "main/QueryEntry.h"
#include "main/SolveEntry.h"
#include "main/SolveJob.h"
#include "massprops/log/MassPropMessages.h"
#include "memhost/ActiveSolverParam.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostContent.h"
#include "memhost/HostDb.h"
#include "memhost/MemErrorData.h"
#include "memhost/MemMaster.h"
#include "memhost/MemQueryData.h"
#include "memhost/ModelRecords.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "memhost/samples/Cantilever.h"
#include "memhost/samples/MassBox.h"
#include "memhost/samples/ShellPlate.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/model/FeModel.h"

// Every answer of every host operation that the entries other than the export call (the import
// while it sends the deck, the model check, mass properties, the element queries, the solver
// launch), as the host interface declares them: an object or text null, a count or an integer 0,
// -1 or 2^31-1, a flag either way, a real NaN; at the operation's first, second, middle and last
// call. Each run is a child process bounded in time, so a run that never ends or that a sanitizer
// stops is counted like any other outcome. Whatever the host answers, the entry ends, leaves no
// host object alive and changes nothing the host held (the import adds only what it sends), and
// on an answer the module can see is impossible it never reports success with another result: the
// import is "done" only with what the clean import leaves, the check passes only with the clean
// check's findings, mass properties and query answers are the clean run's or a failure, a job is
// launched only as the clean run launches it. ctest runs a part of the sweep; `./dev sweep` runs
// the whole of it (ORVIA_WHOLE_SWEEP=1).

// (A namespace of its own: the unity batches put this file beside the export's and the import's
// sweeps.)
namespace entry_sweep {

namespace fs = std::filesystem;

using orvia_test::Injected;
using orvia_test::Operation;
using orvia_test::Returns;

// What one call of an entry showed: whether it reported success, and everything the user is
// shown (the answer, the results, status and listing lines, message boxes, a launched job).
struct Shown {
    bool success = false;
    std::string seen;
};

// Answers a host gives for a model like others, so that a result other than the clean run's is
// what they ask for: the user's dialog settings and flags, a property the table does not have, a
// message the host does not show. Each entry's list adds its own.
const std::map<std::string, std::set<std::string>> kLegitimateAnswers = {
    {"IServices::ShowStatus", {"refused"}},
    {"IServices::WriteSyslog", {"refused"}},
    {"IServices::ErrorBox", {"refused"}},
    {"IServices::WriteListingWindow", {"refused"}},
    {"IServices::OpenListingWindow", {"refused"}},
    {"IServices::Translate", {"refused"}},
    {"IServices::IsInteractive", {"0", "-1"}},
    {"IServices::IsEnglishUnits", {"0", "-1"}},
    {"IServices::GetCustomerDefault", {"0", "-1"}},
    {"IServices::GetEnv", {"refused"}},
    {"IPropList::GetBool", {"0", "-1"}},
    {"IPropList::GetInteger", {"0", "-1"}},
    {"IPropList::GetOptionIndex", {"refused", "0", "-1"}},
    {"IPropertyTable::GetValue", {"refused"}},
    {"IIntegerValue::GetValue", {"0", "-1"}},
    {"IIntegerValue::IsNull", {"0", "-1"}},
    {"IDoubleValue::IsNull", {"0", "-1"}},
    {"IBoolValue::GetValue", {"0", "-1"}},
    {"IMaterial::IsUsed", {"0", "-1"}},
    {"IFem::GetUnitKind", {"0"}},
    {"ICsys::IsAbsolute", {"0", "-1"}},
    {"IPhysical::IsUsable", {"0", "-1"}},
    {"IPhysical::IsSame", {"0", "-1"}},
    {"IGroup::IsSame", {"0", "-1"}},
    {"ISsmo::IsSame", {"0", "-1"}},
    {"ISsmo::IsUsable", {"0", "-1"}},
    {"IMeshCollector::IsActive", {"0", "-1"}},
    {"IFem::IsUpdatePending", {"0", "-1"}},
    {"IFem::HasLabelConflict", {"0", "-1"}},
    {"IMaterialPropValue::GetKind", {"0"}},
    {"ITargetSet::GetKind", {"0"}},
    {"ILbcLocation::GetSubEntityId", {"0", "-1"}},
    // A name the host takes or not: the import picks another.
    {"ISim::IsLbcNameAvailable", {"0", "-1"}},
    {"IMeshCollector::IsNameAvailable", {"0", "-1"}},
    {"IPhysicalManager::IsNameAvailable", {"0", "-1"}},
    {"IMeshManager::IsNameAvailable", {"0", "-1"}},
    {"IGroupManager::IsNameAvailable", {"0", "-1"}},
    {"IMaterialManager::IsNameAvailable", {"0", "-1"}},
    // Setters and updates answer nothing: a refused one does nothing the module can see.
    {"ISectionValue::SetSection", {"refused"}},
    {"ISectionOrientationValue::SetVector", {"refused"}},
    {"ILazyPropertyTable::Commit", {"refused"}},
    {"IFem::Update", {"refused"}},
    {"ISim::Update", {"refused"}},
    {"ISolution::Update", {"refused"}},
    // A reference that is not set: a property without its material, an element without its
    // property (mass properties warn of each in the dialog's information).
    {"IMaterialValue::GetMaterial", {"refused"}},
    {"IPhysicalValue::GetPhysical", {"refused"}},
    // Without services the check shows nothing; its verdict is the answer.
    {"IMaster::CreateServices", {"refused"}},
    // The launcher's status is the job's: any value is one a job ends with.
    {"IServices::SpawnProcess", {"0", "-1"}},
};

bool Possible(const Operation& operation, const Injected& injected,
              const std::map<std::string, std::set<std::string>>& values) {
    const auto value = values.find(operation.name);
    if (value != values.end() && value->second.count(injected.label) != 0) {
        return true;
    }
    if (operation.returns == Returns::Count && injected.answer == Memhost::TestAids::Answer::Zero) {
        return true;
    }
    // A flag either way is an answer like others; an operation that answers nothing (a setter,
    // an update, a message) and is refused does nothing the module could see.
    if (operation.returns == Returns::Flag || operation.returns == Returns::Nothing) {
        return true;
    }
    const auto legitimate = kLegitimateAnswers.find(operation.name);
    return legitimate != kLegitimateAnswers.end() && legitimate->second.count(injected.label) != 0;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

std::string Boxes(const Memhost::ServicesState& services) {
    std::string text;
    for (const auto& box : services.errorBoxes) {
        text += "box: " + box.title + ": " + box.message + "\n";
    }
    return text;
}

std::string Reals(const double* values, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g ", values[i]);
        text += number;
    }
    return text + "\n";
}

// The element ids of a host's collectors, in the host's order; and the collectors' host ids.
std::vector<int> ElementIds(const Memhost::HostDb& db) {
    std::vector<int> ids;
    for (const auto& entity : db.Entities()) {
        if (entity.second.elements != nullptr) {
            for (std::size_t i = 0; i < entity.second.elements->Size(); ++i) {
                ids.push_back(entity.second.elements->At(i).id);
            }
        }
    }
    return ids;
}
std::vector<int> CollectorIds(const Memhost::HostDb& db) {
    std::vector<int> ids;
    for (const auto& entity : db.Entities()) {
        if (entity.second.elements != nullptr) {
            ids.push_back(entity.second.id);
        }
    }
    return ids;
}

// The mass-properties dialog of CalculateProps: the answers and the subset.
std::unique_ptr<Memhost::MemPropertyTable> MassDialog(const std::shared_ptr<Memhost::HostDb>& db,
                                                      Memhost::Key& key) {
    Memhost::PropertyTableRecord record;
    record.name = "Mass Properties";
    record.typeName = "Mass Properties";
    const auto add = [&record](const char* name, Memhost::ValueKinds kinds) {
        Memhost::ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = kinds;
        record.values.push_back(value);
    };
    for (const char* name : {"Total Mass", "X CG", "Y CG", "Z CG", "Volume"}) {
        add(name, {Memhost::ValueKind::Double});
    }
    add("Additional Information", {Memhost::ValueKind::MultiString});
    add("Subset", {Memhost::ValueKind::Integer});
    add("Subset Element List", {Memhost::ValueKind::IntegerArray});
    key = db->AddTable(record);
    return std::make_unique<Memhost::MemPropertyTable>(db, key);
}

// One entry point on one model: how the host is built, how the entry is called and what it
// shows.
struct Entry {
    std::string name;
    std::function<std::shared_ptr<Memhost::HostDb>()> build;
    std::function<Shown(const std::shared_ptr<Memhost::HostDb>&, Tarvik::Caeapi::IMaster&)> run;
    bool sends = false;  // the import: the host holds more after it
    // Answers that are values like others for this entry only (the operation, its answers).
    std::map<std::string, std::set<std::string>> values = {};
};

class EntryAnswerSweepTest : public ::testing::Test {
  public:
    EntryAnswerSweepTest() {
        Reset();
        PelmorOrvia::SetLocalTimeSource([] {
            std::tm noon{};
            noon.tm_hour = 12;
            noon.tm_mday = 1;
            noon.tm_year = 111;
            return noon;
        });
        std::string pattern = ::testing::TempDir() + "entrysweepXXXXXX";
        folder = ::mkdtemp(&pattern[0]);
        ::unsetenv("KESTI_TRANSLATOR_DEBUG");
        ::unsetenv("KESTI_ABAQUS_MASS_PROPS");
    }
    ~EntryAnswerSweepTest() override {
        Reset();
        PelmorOrvia::SetLocalTimeSource({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    static void Reset() {
        PelmorOrvia::ModelCheckLogger::Release();
        PelmorOrvia::MassPropMessages::Instance().Clear();
        SolveJob::ResetPollTimes();
        PelmorOrvia::FeModel::ReleaseProcessWideObjects();
    }

    struct Outcome {
        std::string ended;  // "" for a child that came back; else how it ended
        bool success = false;
        std::string seen;
        int liveProxies = 0;
        std::string content;  // what the host holds after the call
        std::vector<std::string> journal;
    };

    static constexpr unsigned kRunBound = 20;

    // One call of the entry on a host fresh from its build, in a child process that has
    // kRunBound seconds to come back; prepare steers the host before the call.
    Outcome Run(const Entry& entry, const std::function<void(Memhost::HostDb&)>& prepare,
                std::string* before = nullptr) {
        const BoundedFields child = RunBoundedForFields(
            [&](const std::function<void(const std::string&)>& put) {
                const std::shared_ptr<Memhost::HostDb> db = entry.build();
                put(Memhost::DescribeContent(*db));
                Memhost::MemMaster master{db};
                const int baseline = db->Aids().LiveProxies();
                prepare(*db);
                const Shown shown = entry.run(db, master);
                Reset();
                put(shown.success ? "1" : "0");
                put(shown.seen);
                put(std::to_string(db->Aids().LiveProxies() - baseline));
                put(Memhost::DescribeContent(*db));
                for (const std::string& call : db->Aids().Journal()) {
                    put(call);
                }
            },
            kRunBound);
        Outcome outcome;
        outcome.ended = child.ended;
        if (!outcome.ended.empty()) {
            return outcome;
        }
        const std::vector<std::string>& fields = child.fields;
        if (before != nullptr) {
            *before = fields.at(0);
        }
        outcome.success = fields.at(1) == "1";
        outcome.seen = fields.at(2);
        outcome.liveProxies = std::stoi(fields.at(3));
        outcome.content = fields.at(4);
        outcome.journal.assign(fields.begin() + 5, fields.end());
        return outcome;
    }

    // What is wrong with a run against the clean run; "" when nothing is.
    static std::string Judge(const Entry& entry, const std::string& heldBefore,
                             const Outcome& clean, const Outcome& run, bool possible) {
        if (!run.ended.empty()) {
            return run.ended;
        }
        if (run.liveProxies != 0) {
            return "proxies left alive";
        }
        // Nothing the host held is lost: the check, mass properties, the queries and the
        // launch change nothing; a refusal during the import leaves at least what the host held.
        if (!entry.sends && run.content != heldBefore) {
            return "the host's model changed";
        }
        if (run.success && run.seen != clean.seen && !possible) {
            return "success with another result";
        }
        return "";
    }

    std::vector<Entry> Entries() {
        std::vector<Entry> entries;
        using Build = std::function<std::shared_ptr<Memhost::HostDb>()>;
        const std::pair<const char*, Build> checked[] = {
            {"check", [] { return Memhost::Samples::BuildCantilever(); }},
            {"check shell plate", [] { return Memhost::Samples::BuildShellPlate(); }},
        };
        for (const auto& model : checked) {
            entries.push_back(
                {model.first, model.second,
                 [](const std::shared_ptr<Memhost::HostDb>& db, Tarvik::Caeapi::IMaster& master) {
                     int warnings = 0;
                     int errors = 0;
                     const int answer = ModelCheck(&master, 0, 0, &warnings, &errors);
                     Shown shown;
                     // A check passes with its warnings (0 or 1); one that reports errors (2)
                     // or did not complete (-1) says the model is not fit to run.
                     shown.success = answer == 0 || answer == 1;
                     shown.seen = "answer " + std::to_string(answer) + ", " +
                                  std::to_string(warnings) + " warnings, " +
                                  std::to_string(errors) + " errors\n" +
                                  Lines(db->Services().listing) + Boxes(db->Services());
                     return shown;
                 }});
        }
        const std::pair<const char*, Build> measured[] = {
            {"mass", [] { return Memhost::Samples::BuildMassBox(2); }},
            {"mass shell plate", [] { return Memhost::Samples::BuildShellPlate(); }},
        };
        for (const auto& model : measured) {
            entries.push_back(
                {model.first, model.second,
                 [](const std::shared_ptr<Memhost::HostDb>& db, Tarvik::Caeapi::IMaster& master) {
                     Memhost::Key key = 0;
                     std::unique_ptr<Memhost::MemPropertyTable> options = MassDialog(db, key);
                     const int answer = CalculateProps(&master, options.get());
                     options.reset();
                     Shown shown;
                     shown.success = answer == 0;
                     shown.seen = "answer " + std::to_string(answer) + "\n";
                     for (const Memhost::ValueRecord& value : db->Table(key).values) {
                         shown.seen +=
                             value.name + ": " + Reals(&value.real, 1) + Lines(value.strings);
                     }
                     shown.seen += Boxes(db->Services());
                     return shown;
                 }});
        }
        for (const int kind : {0, 1, 2}) {
            entries.push_back({"query " + std::to_string(kind),
                               [] { return Memhost::Samples::BuildShellPlate(); },
                               [kind](const std::shared_ptr<Memhost::HostDb>& db,
                                      Tarvik::Caeapi::IMaster& master) {
                                   std::vector<int> ids = ElementIds(*db);
                                   std::vector<double> out(ids.size() * 4, -777777.0);
                                   const int answer =
                                       QueryElements(&master, kind, static_cast<int>(ids.size()),
                                                     ids.data(), out.data());
                                   Shown shown;
                                   shown.success = answer >= 0;
                                   shown.seen = "answer " + std::to_string(answer) + "\n" +
                                                Reals(out.data(), out.size());
                                   return shown;
                               }});
        }
        entries.push_back(
            {"query 3", [] { return Memhost::Samples::BuildShellPlate(); },
             [](const std::shared_ptr<Memhost::HostDb>& db, Tarvik::Caeapi::IMaster& master) {
                 Memhost::MemQueryData data(CollectorIds(*db));
                 Memhost::MemQueryData results;
                 Memhost::MemErrorData errors;
                 const bool answered = QuerySolverLanguage(&master, 3, &data, &results, &errors);
                 Shown shown;
                 shown.success = answered;
                 std::string ints;
                 for (const int flag : results.resultInts.value_or(std::vector<int>{})) {
                     ints += std::to_string(flag) + " ";
                 }
                 for (const int id : results.resultIds.value_or(std::vector<int>{})) {
                     ints += std::to_string(id) + " ";
                 }
                 const std::vector<double> thicknesses =
                     results.resultDoubles.value_or(std::vector<double>{});
                 shown.seen = std::string(answered ? "answered\n" : "not answered\n") + ints +
                              "\n" + Reals(thicknesses.data(), thicknesses.size());
                 for (const auto& error : errors.errors) {
                     shown.seen += error.message + " / " + error.detail + "\n";
                 }
                 return shown;
             }});
        const fs::path deck = folder / "bracket.inp";
        fs::copy_file(std::string(orvia_test::kTestDataDir) + "/roundtrip/models/bracket.inp", deck,
                      fs::copy_options::overwrite_existing);
        entries.push_back(
            {"import",
             [deck] {
                 auto db = Memhost::HostDb::Create();
                 db->Dialog().strings["solverInputFileFullPath"] = deck.string();
                 db->GetSession().workFem = 0;
                 db->GetSession().workSim = 0;
                 return db;
             },
             [](const std::shared_ptr<Memhost::HostDb>& db, Tarvik::Caeapi::IMaster& master) {
                 std::fflush(stdout);
                 const int saved = ::dup(1);
                 const int null = ::open("/dev/null", O_WRONLY);
                 ::dup2(null, 1);
                 const int answer = Import(&master);
                 std::fflush(stdout);
                 ::dup2(saved, 1);
                 ::close(saved);
                 ::close(null);
                 Shown shown;
                 const std::vector<std::string>& status = db->Services().status;
                 shown.success =
                     !status.empty() && status.back() == "Importing Abaqus deck data is done";
                 shown.seen =
                     "answer " + std::to_string(answer) + "\n" + Memhost::DescribeContent(*db);
                 return shown;
             },
             true});
        const fs::path job = folder / "beam.inp";
        std::FILE* file = std::fopen(job.c_str(), "w");
        std::fputs("*HEADING\n", file);
        std::fclose(file);
        entries.push_back(
            {"solve",
             [] {
                 auto db = Memhost::Samples::BuildCantilever();
                 Memhost::ValueRecord* solver =
                     Memhost::ActiveSolverParam(*db, "solver executable");
                 solver->text = "/bin/true";
                 solver->isNull = false;
                 Memhost::ValueRecord* foreground = Memhost::ActiveSolverParam(*db, "Foreground");
                 foreground->boolean = false;
                 foreground->integer = 0;
                 foreground->isNull = false;
                 return db;
             },
             [job](const std::shared_ptr<Memhost::HostDb>& db, Tarvik::Caeapi::IMaster& master) {
                 const int answer = Solve(&master, 0, job.c_str());
                 Shown shown;
                 shown.success = answer == 0;
                 shown.seen = "answer " + std::to_string(answer) + "\n";
                 for (const Memhost::SpawnRequest& spawn : db->Services().spawns) {
                     shown.seen += "spawn " + spawn.executable + "\n" + Lines(spawn.arguments);
                 }
                 shown.seen += Boxes(db->Services());
                 return shown;
             },
             false,
             // The job's settings are the user's: a memory of 2^31-1 MB is passed on as given.
             {{"IIntegerValue::GetValue", {"2^31-1"}}}});
        return entries;
    }

  protected:
    fs::path folder;
};

// The outcomes of a sweep per entry and answer class, for the report a run prints.
struct Tally {
    std::map<std::string, std::map<std::string, std::map<std::string, int>>> cells;
    void Add(const std::string& entry, const std::string& answer, const std::string& outcome) {
        ++cells[entry][answer][outcome];
        ++cells[entry][answer]["runs"];
    }
    std::string Table() const {
        std::string text;
        for (const auto& entry : cells) {
            for (const auto& answer : entry.second) {
                text += "  " + entry.first + ", " + answer.first + ":";
                for (const auto& cell : answer.second) {
                    text += " " + cell.first + " " + std::to_string(cell.second) + ";";
                }
                text += "\n";
            }
        }
        return text;
    }
};

std::string OutcomeKind(const std::string& problem, const EntryAnswerSweepTest::Outcome& run,
                        const EntryAnswerSweepTest::Outcome& clean) {
    if (problem == "never ended") {
        return "hangs";
    }
    if (problem.rfind("stopped", 0) == 0) {
        return "sanitizer stops";
    }
    if (problem == "success with another result") {
        return "false successes";
    }
    if (!problem.empty()) {
        return "other problems";
    }
    if (!run.success) {
        return "failures";
    }
    return run.seen == clean.seen ? "clean results" : "possible answers, another result";
}

// The whole sweep has the host answer at the first, second, middle and last call of each
// operation each entry calls, every answer class. The ctest part leaves the import to
// ImportRefusalTest and has each operation answer once, on the first entry that calls it, at its
// first call, in one answer class of its kind in turn.
TEST_F(EntryAnswerSweepTest, NoEntryReportsSuccessOnAnAnswerItCanSeeIsImpossible) {
    const char* wholeSetting = std::getenv("ORVIA_WHOLE_SWEEP");
    const bool whole = wholeSetting != nullptr && std::string(wholeSetting) == "1";
    // ORVIA_SWEEP_RUN, a regular expression, makes only the runs whose name ("<entry>:
    // <operation> #<call> answering <answer>") it finds, and prints each one's outcome and what
    // it showed beside the clean run.
    const char* onlySetting = std::getenv("ORVIA_SWEEP_RUN");
    const std::string only = onlySetting != nullptr ? onlySetting : "";
    const std::vector<Operation> operations = orvia_test::HostOperations();
    ASSERT_GT(operations.size(), 400u);
    std::vector<std::string> problems;
    std::set<std::string> sweptInCi;
    std::size_t turn = 0;
    Tally tally;
    for (const Entry& entry : Entries()) {
        SCOPED_TRACE(entry.name);
        if (!whole && entry.sends && only.empty()) {
            continue;
        }
        std::string heldBefore;
        const Outcome clean = Run(
            entry, [](Memhost::HostDb& db) { db.Aids().SetJournal(true); }, &heldBefore);
        ASSERT_EQ(clean.ended, "");
        ASSERT_TRUE(clean.success) << clean.seen;
        ASSERT_EQ(clean.liveProxies, 0);
        const orvia_test::JournalCalls calls = orvia_test::CountJournalCalls(clean.journal);
        for (const Operation& operation : operations) {
            const auto count = calls.counts.find(operation.name);
            if (count == calls.counts.end()) {
                continue;
            }
            const int last = count->second;
            std::set<int> occurrences{1, std::min(2, last), (last + 1) / 2, last};
            std::vector<Injected> answers = orvia_test::EveryAnswerFor(operation.returns);
            if (!whole && only.empty()) {
                if (!sweptInCi.insert(operation.name).second) {
                    continue;
                }
                occurrences = {1};
                answers = {answers[turn++ % answers.size()]};
            }
            for (const Injected& injected : answers) {
                const bool possible = Possible(operation, injected, entry.values);
                for (const int occurrence : occurrences) {
                    const std::string name = entry.name + ": " + operation.name + " #" +
                                             std::to_string(occurrence) + " answering " +
                                             injected.label;
                    if (!only.empty() && !std::regex_search(name, std::regex(only))) {
                        continue;
                    }
                    const Outcome run = Run(entry, [&](Memhost::HostDb& db) {
                        orvia_test::Inject(db.Aids(), operation.name, occurrence, injected);
                    });
                    const std::string problem = Judge(entry, heldBefore, clean, run, possible);
                    tally.Add(entry.name, injected.label, OutcomeKind(problem, run, clean));
                    if (!problem.empty()) {
                        problems.push_back(name + ": " + problem);
                    }
                    if (!only.empty()) {
                        std::cout << "== " << name << ": " << (problem.empty() ? "ok" : problem)
                                  << "\n-- clean\n"
                                  << clean.seen << "-- run\n"
                                  << run.seen;
                    }
                }
            }
        }
    }
    std::string listed;
    for (const std::string& problem : problems) {
        listed += problem + "\n";
    }
    std::cout << (whole ? "The whole sweep of the other entries:\n"
                        : "The ctest part of the sweep of the other entries:\n")
              << tally.Table();
    EXPECT_TRUE(problems.empty()) << problems.size() << " runs:\n" << listed;
}

}  // namespace entry_sweep
