#include "main/SolveEntry.h"

#include <cstdio>
#include <string>

#include "main/EntryGuard.h"
#include "main/SolveJob.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"

namespace {

constexpr int kSolveFailed = -999;

// The model with the solutions only: no mesh, no loads.
int SolveWithModel(Tarvik::Caeapi::IMaster* host, const std::string& inputPath,
                   const SolverWaitClock& clock, const SolverWaitLimits& limits) {
    PelmorOrvia::AbaqusBeamDataBuilder beamData;
    PelmorOrvia::FeModel model(host, &beamData, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
                               "", nullptr, -1, false, 0, false, false);
    model.SetLbcMask(0);
    model.GetActiveSolutionFromORVIA();
    SolveJob job(host, &model, inputPath);
    if (job.IsBackground()) {
        return job.Launch();
    }
    const int status = job.Launch();
    WaitForSolverJob(inputPath, job.Services(), clock, limits);
    return status;
}

}  // namespace

int RunSolve(Tarvik::Caeapi::IMaster* host, const char* inputFile, const SolverWaitClock& clock,
             const SolverWaitLimits& limits) {
    std::fputs("main:Solve\n", stdout);
    std::fflush(stdout);
    return GuardEntry(kSolveFailed, [&] {
        return SolveWithModel(host, PelmorOrvia::HostText(inputFile), clock, limits);
    });
}

extern "C" {

int Solve(Tarvik::Caeapi::IMaster* host, int, const char* inputFile) {
    return GuardEntry(kSolveFailed,
                      [&] { return RunSolve(host, inputFile, SolverWaitClock::System()); });
}
}
