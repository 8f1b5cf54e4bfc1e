#include "cli/SolveCommand.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "caeapi/names/SolutionNames.h"
#include "cli/ExportCommand.h"
#include "cli/ModuleLoader.h"
#include "cli/ParseText.h"
#include "memhost/ActiveSolverParam.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/PosixLauncher.h"

namespace OrviaHost {

namespace {

constexpr int kExitSolved = 0;
constexpr int kExitOtherAnswer = 2;

constexpr int kSolveFailed = -999;

namespace SolverParam = Tarvik::Caeapi::Names::SolverParam;

struct ParamRow {
    const char* name;
    const char* description;
};

const ParamRow kParams[] = {
    {SolverParam::kKestiAbaqus, "1 or 0: the executable is $KESTI_ABAQUS (default 0)"},
    {SolverParam::kSolverExecutable, "the solver program (without kesti_abaqus)"},
    {SolverParam::kScratchDir, "the solver's scratch directory"},
    {SolverParam::kMemory, "megabytes for the solver (256: the solver's default)"},
    {SolverParam::kTaskEntry, "0 run, 1 datacheck, 2 parametercheck, 3 syntaxcheck"},
    {SolverParam::kForeground, "1 or 0: wait for the job (--foreground sets 1)"},
};

// The host environment starts with these variables of this process.
const char* const kSolverVariables[] = {"KESTI_FEA_FOREGROUND", "KESTI_ABAQUS", "KESTI_TMP_DIR"};

// The folder of the deck: "." for a bare file name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool SolveCommand::SetSolverParam(Memhost::HostDb& db, const std::string& name,
                                  const std::string& value, std::string& error) {
    Memhost::ValueRecord* found = Memhost::ActiveSolverParam(db, name);
    if (found == nullptr) {
        error = "unknown solver parameter '" + name + "' (see --help)";
        return false;
    }
    Memhost::ValueRecord& record = *found;
    bool ok = true;
    if (record.kinds.Has(Memhost::ValueKind::Bool)) {
        ok = ParseBool(value, record.boolean);
    } else if (record.kinds.Has(Memhost::ValueKind::Integer)) {
        ok = ParseInt(value, record.integer);
    } else {
        record.text = value;
    }
    if (!ok) {
        error = "the solver parameter " + name + " does not take '" + value + "'";
        return false;
    }
    record.isNull = false;
    return true;
}

int SolveCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    if (!deck) {
        err << "orvia-host: solve needs --deck PATH (see --help)\n";
        return kExitUsage;
    }
    std::string error;
    const std::shared_ptr<Memhost::HostDb> db = ExportCommand::BuildSample(sample, error);
    if (db == nullptr) {
        err << "orvia-host: " << error << "\n";
        return kExitUsage;
    }
    std::vector<std::pair<std::string, std::string>> settings = {
        {SolverParam::kForeground, foreground ? "1" : "0"}};
    settings.insert(settings.end(), params.begin(), params.end());
    for (const auto& param : settings) {
        if (!SetSolverParam(*db, param.first, param.second, error)) {
            err << "orvia-host: " << error << "\n";
            return kExitUsage;
        }
    }
    Memhost::ServicesState& services = db->Services();
    for (const char* name : kSolverVariables) {
        if (const char* value = std::getenv(name)) {
            services.environment[name] = value;
        }
    }
    for (const auto& variable : environment) {
        services.environment[variable.first] = variable.second;
    }
    services.interactive = !batch;
    // The solver starts in the deck's folder: the module gets the deck by its absolute path, so
    // the job's files are the same ones from there as from here.
    std::error_code failed;
    const std::string deckPath = std::filesystem::absolute(*deck, failed).string();
    if (failed) {
        err << "orvia-host: cannot resolve the deck path " << *deck << "\n";
        return kExitUsage;
    }
    services.launcher = std::make_shared<Memhost::PosixLauncher>(FolderOf(deckPath));

    auto solve = module.ResolveAs<ModuleLoader::SolveFn>("Solve");
    if (solve == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point Solve\n";
        return kExitFailed;
    }
    Memhost::MemMaster master(db);
    const int answer = solve(&master, 0, deckPath.c_str());
    out << services.SyslogText();
    for (const std::string& status : services.status) {
        out << "status: " << status << "\n";
    }
    for (const Memhost::ErrorBoxRecord& box : services.errorBoxes) {
        out << box.title << ": " << box.message << "\n";
    }
    if (answer == 0) {
        return kExitSolved;
    }
    if (answer == kSolveFailed) {
        return kExitFailed;
    }
    out << "solver status " << answer << "\n";
    return kExitOtherAnswer;
}

void SolveCommand::Describe(std::ostream& out) {
    out << "\nsolver parameters (solve --param NAME=VALUE):\n";
    for (const ParamRow& row : kParams) {
        const std::string name = row.name;
        out << "  " << name << std::string(name.size() < 20 ? 20 - name.size() : 1, ' ')
            << row.description << "\n";
    }
}

}  // namespace OrviaHost
