#include "main/SolveEntry.h"

#include <cstdio>
#include <string>

#include "caeapi/IServices.h"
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
    // The launcher waited for the foreground job: a status other than 0 says the solver has
    // already ended, failed, and no file of it is still to come.
    if (status == 0) {
        WaitForSolverJob(inputPath, job.Services(), clock, limits);
    } else {
        job.Services().WriteSyslog(
            ("Abaqus job ended with status " + std::to_string(status) + "; not waiting\n").c_str());
    }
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
