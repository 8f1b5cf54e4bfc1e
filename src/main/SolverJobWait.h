#pragma once

#include <functional>
#include <string>

namespace Tarvik {
namespace Caeapi {
class IServices;
}  // namespace Caeapi
}  // namespace Tarvik

// How a foreground solver job's wait ended.
enum class SolverWaitEnd {
    kFinished,  // the status or log file kept its time over two polls
    kNoFiles,   // neither file appeared within the grace period
    kBound,     // the wait reached its upper bound (a lock file that never went away)
};

// The clock and the pause of the wait, in seconds; tests put their own in.
struct SolverWaitClock {
    std::function<double()> now;
    std::function<void(double seconds)> pause;

    // The steady clock and a real sleep.
    static SolverWaitClock System();
};

struct SolverWaitLimits {
    // Between polls: file times have one-second resolution.
    double pauseSeconds = 1.0;
    // Neither a status nor a log file this long after the start ends the wait.
    double graceSeconds = 60.0;
    // No wait lasts longer.
    double boundSeconds = 3600.0;
};

// Polls SolveJob::PollFinished until the job has finished, pausing before every poll after the
// first, and writes how the wait ended to the system log of syslog. The poll times are reset
// however the wait ends.
SolverWaitEnd WaitForSolverJob(const std::string& inputPath, Tarvik::Caeapi::IServices& syslog,
                               const SolverWaitClock& clock,
                               const SolverWaitLimits& limits = SolverWaitLimits());
