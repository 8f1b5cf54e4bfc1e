#include "cli/SolveCommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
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

// The file a background job's output goes to: the deck path without its extension, then ".out".
std::string OutputPathOf(const std::string& deckPath) {
    const std::size_t slash = deckPath.find_last_of('/');
    const std::size_t dot = deckPath.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? deckPath.substr(0, dot) : deckPath) + ".out";
}

bool EndsLine(const std::string& text) {
    return !text.empty() && text.back() == '\n';
}

// What to set after a failed solve when the solver to start is no program: the variable or the
// parameter that names it.
std::string HintFor(Memhost::HostDb& db, const std::map<std::string, std::string>& environment) {
    const Memhost::ValueRecord* kesti = Memhost::ActiveSolverParam(db, SolverParam::kKestiAbaqus);
    const Memhost::ValueRecord* executable =
        Memhost::ActiveSolverParam(db, SolverParam::kSolverExecutable);
    const bool fromVariable = kesti != nullptr && !kesti->isNull && kesti->boolean;
    const auto variable = environment.find("KESTI_ABAQUS");
    const std::string program = fromVariable
                                    ? (variable == environment.end() ? "" : variable->second)
                                : executable != nullptr && !executable->isNull ? executable->text
                                                                               : "";
    if (!program.empty() && access(program.c_str(), X_OK) == 0 &&
        std::filesystem::is_regular_file(program)) {
        return "";
    }
    const std::string what = program.empty() ? "no solver is set" : program + " is no program";
    return fromVariable ? ": " + what + " (set KESTI_ABAQUS, or --param \"" +
                              std::string(SolverParam::kKestiAbaqus) + "=0\" and --param \"" +
                              SolverParam::kSolverExecutable + "=PATH\")"
                        : ": " + what + " (set --param \"" +
                              std::string(SolverParam::kSolverExecutable) + "=PATH\")";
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
    // The parameters that name a program or a folder refuse "-" as every path does.
    if ((name == SolverParam::kSolverExecutable || name == SolverParam::kScratchDir) &&
        !PathValueAccepted("the solver parameter " + name, value, error)) {
        return false;
    }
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
        // KESTI_ABAQUS names a program, KESTI_TMP_DIR a folder.
        if ((variable.first == "KESTI_ABAQUS" || variable.first == "KESTI_TMP_DIR") &&
            !PathValueAccepted("the variable " + variable.first, variable.second, error)) {
            err << "orvia-host: " << error << "\n";
            return kExitUsage;
        }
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
    // A background job's output goes to a file beside the deck, never into the terminal after
    // orvia-host has ended.
    const std::string output = OutputPathOf(deckPath);
    // The launcher replaces only a regular file there (PosixLauncher): anything else is named
    // before the module is asked, so the job is not refused without a word.
    struct stat there {};
    if (!foreground && lstat(output.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
        err << "orvia-host: the background job's output " << output
            << " is no regular file (a link, a FIFO, a folder or a device); it is left as it is "
               "and the job does not start (remove it, or solve with --foreground)\n";
        return kExitFailed;
    }
    services.launcher = std::make_shared<Memhost::PosixLauncher>(FolderOf(deckPath), output);

    auto solve = module.ResolveAs<OrviaAbaqus::SolveFn>("Solve");
    if (solve == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point Solve\n";
        return kExitNoModule;
    }
    Memhost::MemMaster master(db);
    const int answer = solve(&master, 0, deckPath.c_str());
    const bool solved = answer == 0;
    // What the module showed, each text once: an error box repeats what the system log and the
    // status line say, so a line the boxes hold is not printed again.
    std::ostream& shown = solved ? out : err;
    std::string boxes;
    for (const Memhost::ErrorBoxRecord& box : services.errorBoxes) {
        err << box.title << ": " << box.message << (EndsLine(box.message) ? "" : "\n");
        boxes += box.message + "\n";
    }
    for (const std::vector<std::string>* lines : {&services.syslog, &services.status}) {
        for (const std::string& line : *lines) {
            const bool blank = line.find_first_not_of(" \n") == std::string::npos;
            if (!blank && boxes.find(line) == std::string::npos) {
                shown << line << (EndsLine(line) ? "" : "\n");
            }
        }
    }
    if (solved) {
        if (!foreground) {
            out << "the solver runs in the background; its output goes to " << output
                << " and its job files to " << FolderOf(deckPath) << "\n";
        }
        return kExitSolved;
    }
    if (answer == OrviaAbaqus::kSolveFailed) {
        err << "orvia-host: the solve of " << deckPath << " failed"
            << HintFor(*db, services.environment) << "\n";
        return kExitFailed;
    }
    err << "orvia-host: the solver ended with status " << answer << "\n";
    return kExitOtherAnswer;
}

void SolveCommand::Describe(std::ostream& out) {
    out << "solver parameters (solve --param NAME=VALUE):\n";
    for (const ParamRow& row : kParams) {
        const std::string name = row.name;
        out << "  " << name << std::string(name.size() < 20 ? 20 - name.size() : 1, ' ')
            << row.description << "\n";
    }
}

}  // namespace OrviaHost
