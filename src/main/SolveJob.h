#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/base/DerivedFile.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
class IServices;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {
class FeModel;
}  // namespace PelmorOrvia

// The files one solver writes beside a job, by the extension that follows the job name.
struct SolverJobFiles {
    const char* solver;
    std::vector<std::string> extensions;
};

struct SetAside;

// One solver run of an input deck: reads the active solution's solver parameters, finds the
// executable (a batch script around it for a foreground job of a host that runs without a user),
// and once nothing can stop the job any more removes the result files of an earlier run of the
// same job, hands the arguments to the host's launcher one by one and starts the job. The host's
// launcher starts the process; the module never builds a command line, so no text of the model or
// the deck path is read by a shell.
//
//     SolveJob job(host, &model, "/jobs/beam.inp");
//     if (job.IsBackground()) return job.Launch();
//     int status = job.Launch();
//     WaitForSolverJob("/jobs/beam.inp", job.Services(), SolverWaitClock::System());
//
// Every check of Launch that fails shows its text three ways (error box "Solve Error", status
// line, system log) and throws the PelmorOrvia::Exception on.
class SolveJob {
  public:
    // Obtains the host's services object (owned): Exception "Null Imaster" without a host,
    // "Null Services" when the host gives none.
    SolveJob(Tarvik::Caeapi::IMaster* host, PelmorOrvia::FeModel* model, std::string inputPath);
    ~SolveJob();
    SolveJob(const SolveJob&) = delete;
    SolveJob& operator=(const SolveJob&) = delete;

    // Foreground when the active solution's "Foreground" is 1, or when KESTI_FEA_FOREGROUND is
    // exactly "1". Exception "Null Solution" without an active solution.
    void CheckForeground();
    // CheckForeground, then true for a background job.
    bool IsBackground();
    bool Foreground() const { return foreground; }
    Tarvik::Caeapi::IServices& Services() { return *services; }

    // The job name of a deck: the path without a final ".inp" in any case, else the whole path
    // ("beam.INP" is the job "beam", "beam.dat" the job "beam.dat", "run.1.dat" the job
    // "run.1.dat"; a file named only ".inp" keeps its name). The solver names its files after the
    // job= argument, so the one name serves the argument, the removal of earlier results and the
    // poll, and a result file never takes the deck's name.
    static std::string JobNameOf(const std::string& inputPath);
    // JobNameOf the input path (computed once).
    const std::string& JobName();
    // Removes job name + ".odb", ".fil", ".com", ".dat", ".msg", ".log", ".prt", ".sta" in that
    // order, then the other job files CalculiX writes (".frd", ".cvg", ".12d", ... as its table
    // lists them), each only when it is a regular file and neither the input deck itself nor a
    // file it includes (a link at a result file's name that leads to one of them stays); the
    // first that cannot be removed throws its text, and the files before it are put back.
    void DeleteResultFiles();
    // The job files of Abaqus and of CalculiX (the solvers a job may run), one table each.
    static const std::vector<SolverJobFiles>& JobFilesOfSolvers();
    // The program to start (computed once): $KESTI_ABAQUS when "kesti_abaqus" is set, else the
    // "solver executable"; for a foreground job of a host that does not run interactively, the
    // batch script abq_local.bat in $KESTI_TMP_DIR that runs it. A relative path is taken from
    // the host's working folder and made absolute before it is checked, so the file checked is
    // the one started wherever the launcher starts the job. The script sends the solver's output
    // to a new abq_local.log in the job's folder (an old one is removed first; a link planted
    // there is never written through); a deck that is the script or that log, in the deck's
    // folder or the host's working folder, is refused: files are compared (device and inode), so
    // a deck that is a link to one of them, or a hard link, is refused as well. The log obeys the
    // rule of every derived file (DerivedFilePathAccepted): a file the deck includes or the
    // process read, a folder, a FIFO or a device at its place refuses the job before anything is
    // removed.
    const std::string& Executable();
    // "job=<job name>", "input=<deck>" (so the solver reads the user's deck whatever its name),
    // then "interactive", "scratch=…", "memory=<n>MB" and the check mode as the parameters ask:
    // one host argument each.
    std::vector<std::string> Arguments();
    // Checks the input (a deck that is one of the job files of either solver under another name,
    // or that includes one, is refused: the solver would write over it; so is a deck whose include
    // file is missing), the executable (a regular file the process may execute; a script whose
    // interpreter is one too) and the arguments; then sets the old results aside, hands the
    // arguments over, writes the command as started (program and arguments) to the system log and
    // starts the job (the launcher waits for a foreground job). The old results (every solver's,
    // DeleteResultFiles's list) are removed once the job ended (a foreground job) or started,
    // and put back when the launcher could not start it or a signal ends the process while the
    // job runs. A check that fails leaves every file as it was. Answers the status the launcher
    // reported.
    int Launch();

    // One poll of a foreground job's files (the job name's ".sta", ".cid" and ".log"): true when
    // the status file (without a lock file), or failing that the log file, kept its modification
    // time since the previous poll. The times
    // seen are process-wide; they are reset when a wait ends (true, or ResetPollTimes).
    static bool PollFinished(const std::string& inputPath);
    static void ResetPollTimes();

  private:
    int StartJob();
    // Renames the old results (DeleteResultFiles's list) to hidden names beside them; a rename
    // that fails puts the ones before it back and throws the row's text.
    std::vector<SetAside> SetResultFilesAside();
    // The files the deck reads: the deck and its include files, at every depth.
    void ReadIncludeFiles();
    // True when path is one of the files the deck reads (under any name).
    bool IsReadByDeck(const std::string& path) const;
    std::string WriteBatchScript(const std::string& solverPath) const;

    PelmorOrvia::FeModel* model;
    std::string inputPath;
    std::string jobName;
    std::string executable;
    bool foreground = false;
    std::vector<PelmorOrvia::FileIdentity> filesRead;
    int includesMissing = 0;
    std::unique_ptr<Tarvik::Caeapi::IServices> services;
};
