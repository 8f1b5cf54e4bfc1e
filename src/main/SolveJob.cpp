#include "main/SolveJob.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/IMaster.h"
#include "caeapi/IServices.h"
#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/FileStatus.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/PathText.h"
#include "pelmor_api/base/PendingFiles.h"
#include "pelmor_api/base/Platform.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/solution/Solution.h"
#include "reader/input/ExpandIncludeFiles.h"
#include "reader/listing/ImportListing.h"

using PelmorOrvia::DirectoryExists;
using PelmorOrvia::Exception;
using PelmorOrvia::FileExists;
using PelmorOrvia::HostServices;
using PelmorOrvia::HostText;

// A file set aside while the job starts: put back when it does not, and by SIGINT, SIGTERM or
// SIGHUP while it runs (its pending entry).
struct SetAside {
    std::string path;
    std::string aside;
    int pending = -1;
};

namespace {

// Abaqus's result files of a run, in the order they are removed, with the text of a failed
// removal.
constexpr struct {
    const char* extension;
    const char* failure;
} kAbaqusResultFiles[] = {
    {".odb", "Cannot delete odb results file"}, {".fil", "Cannot delete fil results file"},
    {".com", "Cannot delete job scratch file"}, {".dat", "Cannot delete job data file"},
    {".msg", "Cannot delete job message file"}, {".log", "Cannot delete job log file"},
    {".prt", "Cannot delete job prt file"},     {".sta", "Cannot delete job status file"},
};

// The files each solver the job may run writes beside the job, named after it (job name plus the
// extension). A deck, or a file it includes, that is one of them is refused before the job
// starts: the solver would write over it or remove it. The solver that runs is the executable's
// business (ccx-launcher runs CalculiX on Solve's command line), so every table counts.
constexpr const char* kAbaqusJobFiles[] = {
    ".odb", ".fil", ".com", ".dat", ".msg", ".log", ".prt", ".sta", ".res", ".mdl", ".stt", ".sim",
    ".abq", ".pac", ".sel", ".023", ".ipm", ".lck", ".cid", ".psr", ".par", ".pes", ".pmg"};
// CalculiX's, with the launcher's own log and the stand-in host's background output; the list
// in host/cli/ccx-launcher is this one (a test holds them equal).
constexpr const char* kCalculixJobFiles[] = {
    ".dat", ".frd", ".sta",     ".cvg",     ".12d",     ".eig", ".fcv", ".mtx",
    ".mas", ".sti", ".stm",     ".dof",     ".rout",    ".cel", ".con", ".sph",
    ".urf", ".vwf", ".rfn.inp", ".rfn.frd", ".urf.frd", ".log", ".out"};

// A result file of an earlier run that the job sets aside, and the text when it cannot.
struct ResultFile {
    std::string extension;
    std::string failure;
};

// The result files of every solver the job may run (the executable decides which runs: an
// earlier run of either solver leaves files named after the job): Abaqus's, then CalculiX's job
// files Abaqus does not write. Each is set aside while the job runs, put back when it is
// interrupted or cannot start, and removed when it ended.
const std::vector<ResultFile>& ResultFiles() {
    static const std::vector<ResultFile> files = [] {
        std::vector<ResultFile> rows;
        for (const auto& row : kAbaqusResultFiles) {
            rows.push_back({row.extension, row.failure});
        }
        for (const char* extension : kCalculixJobFiles) {
            if (std::none_of(rows.begin(), rows.end(),
                             [&](const ResultFile& row) { return row.extension == extension; })) {
                rows.push_back({extension, std::string("Cannot delete the job's ") + extension +
                                               " file of an earlier run"});
            }
        }
        return rows;
    }();
    return files;
}

// "TaskEntry" values and the check-only mode each asks for.
constexpr struct {
    int task;
    const char* argument;
} kCheckModes[] = {{1, "datacheck"}, {2, "parametercheck"}, {3, "syntaxcheck"}};

constexpr int kDefaultMemory = 256;
constexpr int kSpawned = 1;

const char* const kBatchName = "abq_local.bat";
const char* const kNoBatch = "abq_local.bat is not in the KESTI_TMP_DIR directory";
const char* const kBatchLog = "abq_local.log";
const char* const kBatchLogRefused =
    "abq_local.log of the job's folder is a file the job reads, or no regular file: the solver's "
    "log may not take its place";
const char* const kDeckIsBatch = "The input file is abq_local.bat of the KESTI_TMP_DIR directory";
const char* const kDeckIsBatchLog =
    "The input file is abq_local.log of the job's folder: the solver's log takes its place";
const char* const kDeckIsResult =
    "The input file is a result file of its own job: the solver would write over it";
const char* const kIncludeIsResult =
    "An include file of the input deck is a result file of its own job: the solver would write "
    "over it";
const char* const kIncludeMissing =
    "An include file of the input deck is missing or cannot be read: the solver would stop on it";
const char* const kInterpreterMissing =
    "The ABAQUS executable cannot be run: it is a script whose interpreter is missing or not "
    "executable.\nPlease Verify Your Solver Parameter Settings.\n";
const char* const kSolverNotRunnable =
    "The ABAQUS executable cannot be run: it is not executable.\nPlease Verify Your Solver "
    "Parameter Settings.\n";
// The extension the job name drops, in any case.
const char* const kDeckExtension = ".inp";

// The modification times of the status and the log file seen on the previous poll.
long long previousStatusTime = 0;
long long previousLogTime = 0;

std::string Env(const char* name) {
    return HostText(HostServices::GetEnv(name));
}

void Check(bool condition, const char* failure) {
    if (!condition) {
        throw Exception(failure);
    }
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool EndsWithAnyCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           boost::algorithm::iequals(text.substr(text.size() - end.size()), end);
}

// The folder of a path, ending in its separator; "" for a bare file name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path as one word of a POSIX shell: in single quotes, each ' written as '\''.
std::string SingleQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A relative path names a file in the host's working folder. It is made absolute once, so that
// the file checked is the file started, whatever folder the launcher starts the job in. Empty
// when the working folder cannot be read.
std::string AbsolutePath(const std::string& path) {
    if (path.empty() || PelmorOrvia::IsAbsolutePath(path)) {
        return path;
    }
    const std::string folder = PelmorOrvia::CurrentDirectory();
    return folder.empty() ? std::string() : folder + "/" + path;
}

// The file at path by device and inode (a link followed); nothing when there is none.
std::optional<PelmorOrvia::FileIdentity> IdentityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return PelmorOrvia::FileIdentity{status.st_dev, status.st_ino};
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes text to a new file of a unique name in directory (never through a link or an existing
// file), executable by its owner only, and renames it to path. False when any step fails.
bool ReplaceFile(const std::string& directory, const std::string& path, const std::string& text) {
    // A write past the file size limit fails (EFBIG) rather than end the process.
    const PelmorOrvia::FileSizeSignalGuard sizeGuard;
    PelmorOrvia::SweepStaleFiles(directory + "/", kBatchName);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary =
            PelmorOrvia::PendingFileName(directory + "/", kBatchName, attempt);
        // Pending before it exists, so that no signal falls between its making and its
        // registration.
        const int pending = PelmorOrvia::AddPendingFile(temporary);
        const int fd = PelmorOrvia::OpenDerivedFile(temporary, {}, {},
                                                    PelmorOrvia::DerivedCreation::kNew, S_IRWXU);
        if (fd < 0) {
            const int error = errno;
            PelmorOrvia::RemovePendingFile(pending);
            if (error == EEXIST) {
                continue;
            }
            return false;
        }
        const bool written = fchmod(fd, S_IRWXU) == 0 && WriteAll(fd, text);
        const bool closed = close(fd) == 0;
        const bool placed = written && closed && std::rename(temporary.c_str(), path.c_str()) == 0;
        if (!placed) {
            std::remove(temporary.c_str());
        }
        PelmorOrvia::RemovePendingFile(pending);
        return placed;
    }
    return false;
}

// The interpreter a script names on its first line ("#!/bin/sh -e" names /bin/sh); empty for a
// file that is no script.
std::string InterpreterOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::string();
    }
    char head[256] = {};
    const ssize_t got = ::read(fd, head, sizeof(head) - 1);
    ::close(fd);
    if (got < 2 || head[0] != '#' || head[1] != '!') {
        return std::string();
    }
    const std::string line(head + 2, static_cast<std::size_t>(got) - 2);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "#!";
    }
    return line.substr(first, line.find_first_of(" \t\r\n", first) - first);
}

void PutBack(const std::vector<SetAside>& files) {
    for (const SetAside& file : files) {
        std::rename(file.aside.c_str(), file.path.c_str());
        PelmorOrvia::RemovePendingFile(file.pending);
    }
}

// The job ended: its results replace the earlier ones. Signals are held back meanwhile, so that
// none puts some earlier results back over the new ones while others are gone.
void RemoveSetAside(const std::vector<SetAside>& files) {
    const PelmorOrvia::PendingSignalsHeld held;
    for (const SetAside& file : files) {
        std::remove(file.aside.c_str());
        PelmorOrvia::RemovePendingFile(file.pending);
    }
}

// The hidden name a result file is set aside under while a job of the process `pid` starts:
// "." + file name + "." + pid + ".aside" beside it; a name near the file system's limit (255
// bytes) is set aside under a short one.
std::string AsideName(const std::string& path, const std::string& extension, long pid) {
    const std::string name = PelmorOrvia::FileNameOf(path);
    return FolderOf(path) + "." + (name.size() > 200 ? "orvia" + extension : name) + "." +
           std::to_string(pid) + ".aside";
}

// Results a process that is gone left set aside (killed while its job ran): put back under their
// name when it is free, removed when a later run wrote there. `files` are the result paths with
// their extensions, all in one folder (the job's), which is read once.
void RestoreStaleSetAside(const std::vector<std::pair<std::string, std::string>>& files) {
    if (files.empty()) {
        return;
    }
    // The name an aside file of each result starts with (before its pid).
    std::map<std::string, std::string> resultOfPrefix;
    for (const auto& [path, extension] : files) {
        const std::string head = AsideName(path, extension, 0);
        resultOfPrefix[head.substr(0, head.size() - std::string("0.aside").size())] = path;
    }
    const std::string folder = FolderOf(files.front().first);
    std::error_code failed;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder.empty() ? "." : folder, failed)) {
        const std::string candidate = folder + entry.path().filename().string();
        if (!EndsWith(candidate, ".aside")) {
            continue;
        }
        const std::string stem = candidate.substr(0, candidate.size() - 6);
        const std::size_t dot = stem.find_last_of('.');
        const auto result = dot == std::string::npos ? resultOfPrefix.end()
                                                     : resultOfPrefix.find(stem.substr(0, dot + 1));
        if (result == resultOfPrefix.end()) {
            continue;
        }
        const std::string pid = stem.substr(dot + 1);
        if (pid.empty() || pid.size() > 12 ||
            pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const long owner = std::stol(pid);
        struct stat status {};
        if (owner == getpid() || PelmorOrvia::ProcessAlive(owner) ||
            lstat(candidate.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        const std::string& path = result->second;
        struct stat taken {};
        if (lstat(path.c_str(), &taken) != 0 && errno == ENOENT) {
            std::rename(candidate.c_str(), path.c_str());
        } else {
            std::remove(candidate.c_str());
        }
    }
}

}  // namespace

const std::vector<SolverJobFiles>& SolveJob::JobFilesOfSolvers() {
    static const std::vector<SolverJobFiles> tables = {
        {"Abaqus", {std::begin(kAbaqusJobFiles), std::end(kAbaqusJobFiles)}},
        {"CalculiX", {std::begin(kCalculixJobFiles), std::end(kCalculixJobFiles)}},
    };
    return tables;
}

SolveJob::SolveJob(Tarvik::Caeapi::IMaster* host, PelmorOrvia::FeModel* model,
                   std::string inputPath)
    : model(model), inputPath(std::move(inputPath)) {
    PelmorOrvia::Need(host, "Null Imaster");
    services.reset(PelmorOrvia::Need(host->CreateServices(), "Null Services"));
}

SolveJob::~SolveJob() = default;

void SolveJob::CheckForeground() {
    PelmorOrvia::Solution* solution =
        PelmorOrvia::Need(model->GetActiveSolution(), "Null Solution");
    // The host keeps the switch with the solution or, failing that, among its solver parameters.
    const int switchValue =
        solution->Has(PelmorOrvia::SolverParamNames::kForeground)
            ? solution->GetInteger(PelmorOrvia::SolverParamNames::kForeground)
            : solution->GetSolverParamInteger(PelmorOrvia::SolverParamNames::kForeground);
    foreground = switchValue == 1 || Env("KESTI_FEA_FOREGROUND") == "1";
}

bool SolveJob::IsBackground() {
    CheckForeground();
    return !foreground;
}

std::string SolveJob::JobNameOf(const std::string& inputPath) {
    const std::string extension = kDeckExtension;
    // A file named only ".inp" is a hidden file, not an extension.
    const bool dropped = EndsWithAnyCase(inputPath, extension) &&
                         PelmorOrvia::FileNameOf(inputPath).size() > extension.size();
    return dropped ? inputPath.substr(0, inputPath.size() - extension.size()) : inputPath;
}

const std::string& SolveJob::JobName() {
    if (jobName.empty()) {
        jobName = JobNameOf(inputPath);
    }
    return jobName;
}

void SolveJob::DeleteResultFiles() {
    RemoveSetAside(SetResultFilesAside());
}

std::vector<SetAside> SolveJob::SetResultFilesAside() {
    // A deck named like a result file ("beam.dat") is the input of this run, never a result; so
    // is a file the deck includes.
    std::vector<const ResultFile*> rows;
    std::vector<std::pair<std::string, std::string>> results;
    for (const ResultFile& row : ResultFiles()) {
        const std::string path = JobName() + row.extension;
        if (!PelmorOrvia::SameFile(path, inputPath) && !IsReadByDeck(path)) {
            rows.push_back(&row);
            results.emplace_back(path, row.extension);
        }
    }
    RestoreStaleSetAside(results);
    std::vector<SetAside> aside;
    for (const ResultFile* result : rows) {
        const ResultFile& row = *result;
        const std::string path = JobName() + row.extension;
        if (!FileExists(path)) {
            continue;
        }
        const std::string moved = AsideName(path, row.extension, getpid());
        struct stat taken {};
        if (lstat(moved.c_str(), &taken) == 0) {
            PutBack(aside);
            throw Exception(row.failure.c_str());
        }
        // Registered before the rename, so that SIGINT, SIGTERM or SIGHUP at any point puts it
        // back.
        const int pending = PelmorOrvia::AddPendingFile(moved, path);
        if (std::rename(path.c_str(), moved.c_str()) != 0) {
            PelmorOrvia::RemovePendingFile(pending);
            PutBack(aside);
            throw Exception(row.failure.c_str());
        }
        aside.push_back({path, moved, pending});
    }
    return aside;
}

const std::string& SolveJob::Executable() {
    if (!executable.empty()) {
        return executable;
    }
    PelmorOrvia::Solution* solution =
        PelmorOrvia::Need(model->GetActiveSolution(), "Null Solution");
    std::string solver;
    if (solution->GetSolverParamBool(PelmorOrvia::SolverParamNames::kKestiAbaqus)) {
        solver = Env("KESTI_ABAQUS");
        Check(!solver.empty(), "ABAQUS directory environment variable not defined");
    } else {
        solver = solution->GetSolverParamString(PelmorOrvia::SolverParamNames::kSolverExecutable);
    }
    solver = AbsolutePath(solver);
    Check(FileExists(solver),
          "ABAQUS executable is not in the specified directory.\nPlease Verify Your Solver "
          "Parameter Settings.\n");
    // A file the launcher cannot start fails only after the earlier results are gone: it is
    // refused here, before anything is removed.
    Check(access(solver.c_str(), X_OK) == 0, kSolverNotRunnable);
    // A script starts only when its interpreter does.
    const std::string interpreter = InterpreterOf(solver);
    Check(
        interpreter.empty() || (FileExists(interpreter) && access(interpreter.c_str(), X_OK) == 0),
        kInterpreterMissing);
    executable = foreground && !HostServices::IsInteractive() ? WriteBatchScript(solver) : solver;
    return executable;
}

std::string SolveJob::WriteBatchScript(const std::string& solverPath) const {
    std::string directory = Env("KESTI_TMP_DIR");
    Check(!directory.empty(), "KESTI_TMP_DIR environment variable not defined");
    if (EndsWith(directory, "/") || EndsWith(directory, "\\")) {
        directory.pop_back();
    }
    Check(DirectoryExists(directory), "KESTI_TMP_DIR directory cannot be accessed");
    const std::string batch = directory + "/" + kBatchName;
    // The job files never take the deck's place: the script replaces abq_local.bat, and it
    // replaces abq_local.log in the job's folder.
    Check(!PelmorOrvia::SameFile(batch, inputPath), kDeckIsBatch);
    // The log lands in the folder the job runs in: the deck's, or the host's own when its
    // launcher starts jobs there. Files are compared, so a link to the log is refused too.
    const std::string hostFolder = PelmorOrvia::CurrentDirectory();
    for (const std::string& folder :
         {FolderOf(inputPath), hostFolder.empty() ? std::string() : hostFolder + "/"}) {
        Check(!PelmorOrvia::SameFile(folder + kBatchLog, inputPath), kDeckIsBatchLog);
        // The log is a derived file like any other: never a file the job reads (an include
        // file of that name) or the process read, never a folder, FIFO or device.
        Check(PelmorOrvia::DerivedFilePathAccepted(folder + kBatchLog, {inputPath}, filesRead),
              kBatchLogRefused);
    }
    // The log is made new (noclobber: O_EXCL), so a link planted at its name is never written
    // through; the old log goes first.
    const std::string script = std::string("#!/bin/sh\nrm -f ") + kBatchLog + "\nset -C\nexec " +
                               SingleQuoted(solverPath) + " \"$@\" >" + kBatchLog + " 2>&1\n";
    Check(ReplaceFile(directory, batch, script), kNoBatch);
    Check(FileExists(batch), kNoBatch);
    return batch;
}

std::vector<std::string> SolveJob::Arguments() {
    PelmorOrvia::Solution* solution =
        PelmorOrvia::Need(model->GetActiveSolution(), "Null Solution");
    std::vector<std::string> arguments = {"job=" + JobName(), "input=" + inputPath};
    if (foreground) {
        arguments.emplace_back("interactive");
    }
    const std::string scratch =
        solution->GetSolverParamString(PelmorOrvia::SolverParamNames::kScratchDir);
    if (!scratch.empty() && DirectoryExists(scratch)) {
        arguments.push_back("scratch=" + scratch);
    }
    try {
        const int memory = solution->GetSolverParamInteger(PelmorOrvia::SolverParamNames::kMemory);
        if (memory != kDefaultMemory) {
            arguments.push_back("memory=" + std::to_string(memory) + "MB");
        }
    } catch (const std::exception&) {
        // A memory setting that cannot be read only leaves the solver's own default.
    }
    const int task = solution->GetSolverParamInteger(PelmorOrvia::SolverParamNames::kTaskEntry);
    for (const auto& mode : kCheckModes) {
        if (mode.task == task) {
            arguments.emplace_back(mode.argument);
        }
    }
    return arguments;
}

int SolveJob::Launch() {
    try {
        return StartJob();
    } catch (const Exception& e) {
        services->ErrorBox("Solve Error", e.title());
        services->ShowStatus(e.title());
        services->WriteSyslog(e.title());
        services->WriteSyslog("\n");
        throw;
    }
}

int SolveJob::StartJob() {
    Check(FileExists(inputPath), "Specified abaqus file does not exist");
    CheckForeground();
    JobName();
    // The solver writes its job files: none of them may be the deck under another name (a link
    // either way, or a hard link), whichever solver runs.
    for (const SolverJobFiles& solver : JobFilesOfSolvers()) {
        for (const std::string& extension : solver.extensions) {
            Check(!PelmorOrvia::SameFile(JobName() + extension, inputPath), kDeckIsResult);
        }
    }
    // Nor may any file the deck includes: the solver reads it, and the clean-up would remove it.
    // A deck whose include cannot be read stops the solver before it computes anything.
    ReadIncludeFiles();
    Check(includesMissing == 0, kIncludeMissing);
    for (const SolverJobFiles& solver : JobFilesOfSolvers()) {
        for (const std::string& extension : solver.extensions) {
            Check(!IsReadByDeck(JobName() + extension), kIncludeIsResult);
        }
    }
    // Everything that can stop the job is checked before the earlier results go; they are set
    // aside while the job starts and put back when it does not.
    const std::string program = Executable();
    const std::vector<std::string> arguments = Arguments();
    const std::vector<SetAside> aside = SetResultFilesAside();
    // The system log shows the command as it is started: the program and its arguments.
    std::string command = program;
    for (const std::string& argument : arguments) {
        services->AddProcessArgument(argument.c_str());
        command += " " + argument;
    }
    services->WriteSyslog(command.c_str());
    services->WriteSyslog("\n");
    int status = 0;
    if (services->SpawnProcess(program.c_str(), status, !foreground, false) != kSpawned) {
        PutBack(aside);
        throw Exception("Could not spawn Abaqus job");
    }
    RemoveSetAside(aside);
    return status;
}

void SolveJob::ReadIncludeFiles() {
    // The expansion walks the deck and every file it includes, as the import does; it writes
    // nothing (a silent listing). A deck it cannot expand still names the files it opened.
    PelmorOrvia::ImportListing silent;
    const PelmorOrvia::ExpandedDeck expanded = PelmorOrvia::ExpandIncludeFiles(inputPath, silent);
    filesRead = expanded.FilesRead();
    includesMissing = expanded.MissingFiles();
}

bool SolveJob::IsReadByDeck(const std::string& path) const {
    const std::optional<PelmorOrvia::FileIdentity> identity = IdentityOf(path);
    return identity && std::find(filesRead.begin(), filesRead.end(), *identity) != filesRead.end();
}

bool SolveJob::PollFinished(const std::string& inputPath) {
    const std::string stem = JobNameOf(inputPath);
    const std::string statusFile = stem + ".sta";
    const std::string logFile = stem + ".log";
    long long* previous = &previousStatusTime;
    std::string watched = statusFile;
    if (FileExists(statusFile)) {
        if (FileExists(stem + ".cid")) {
            return false;
        }
    } else if (FileExists(logFile)) {
        previous = &previousLogTime;
        watched = logFile;
    } else {
        return false;
    }
    const long long time = HostServices::FileTime(watched.c_str());
    if (time == 0 || time != *previous) {
        *previous = time;
        return false;
    }
    ResetPollTimes();
    return true;
}

void SolveJob::ResetPollTimes() {
    previousStatusTime = 0;
    previousLogTime = 0;
}
