/*
 * Waits for a foreground solver job by polling the files it writes until they settle, fail to
 * appear or the time limit is reached. Each turn in WaitForSolverJob polls first and looks at the
 * clock only if the job is not finished. Every way out goes through Ended, which resets the
 * process-wide poll times, so the next wait starts without times left over from this one.
 */
#include "main/SolverJobWait.h"

#include <chrono>
#include <thread>

#include "caeapi/IServices.h"
#include "main/SolveJob.h"
#include "pelmor_api/base/FileStatus.h"

namespace {

// What the system log tells about each end of a wait.
constexpr struct {
    SolverWaitEnd end;
    const char* text;
} kEndTexts[] = {
    {SolverWaitEnd::kFinished, "Abaqus job finished\n"},
    {SolverWaitEnd::kNoFiles,
     "Abaqus job wrote neither a status nor a log file; no longer waiting\n"},
    {SolverWaitEnd::kBound, "Abaqus job still holds its lock file; no longer waiting\n"},
};

SolverWaitEnd Ended(Tarvik::Caeapi::IServices& syslog, SolverWaitEnd end) {
    SolveJob::ResetPollTimes();
    for (const auto& row : kEndTexts) {
        if (row.end == end) {
            syslog.WriteSyslog(row.text);
        }
    }
    return end;
}

}  // namespace

SolverWaitClock SolverWaitClock::System() {
    return {[] {
                // Only differences of this value are used, and a steady clock does not jump when
                // the system time is changed.
                return std::chrono::duration<double>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            },
            [](double seconds) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            }};
}

SolverWaitEnd WaitForSolverJob(const std::string& inputPath, Tarvik::Caeapi::IServices& syslog,
                               const SolverWaitClock& clock, const SolverWaitLimits& limits) {
    const std::string stem = SolveJob::JobNameOf(inputPath);
    const double start = clock.now();
    for (bool first = true;; first = false) {
        if (!first) {
            clock.pause(limits.pauseSeconds);
        }
        // Polling before the two limits lets a job that finished during the last pause count as
        // finished, even past the bound.
        if (SolveJob::PollFinished(inputPath)) {
            return Ended(syslog, SolverWaitEnd::kFinished);
        }
        const double waited = clock.now() - start;
        const bool noFiles =
            !PelmorOrvia::FileExists(stem + ".sta") && !PelmorOrvia::FileExists(stem + ".log");
        if (noFiles && waited >= limits.graceSeconds) {
            return Ended(syslog, SolverWaitEnd::kNoFiles);
        }
        if (waited >= limits.boundSeconds) {
            return Ended(syslog, SolverWaitEnd::kBound);
        }
    }
}
