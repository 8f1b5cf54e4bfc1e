/*
 * Times writing one load's time table as an amplitude block, against plain fprintf of the same
 * numbers. Model builds an in-memory host database holding a step, a table and a load that uses
 * it, then loads an FeModel from it. The writer benchmark reaches the table through that model's
 * first step and first load, while the baseline takes the raw rows kept beside the model. Both
 * write to /dev/null, so formatting is timed without disk work.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LbcAmplitude.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace {
namespace loads_writer_bench {

// A loaded model with one load whose "TotalForce" is a time table of count rows; made once per
// size and kept for the process.
struct AmplitudeModel {
    // The master is made from db, and the model is given pointers to the master and to beams.
    // Members are destroyed in reverse order, so the model goes first and those pointers stay
    // valid for its whole life.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    // The same rows for the baseline: time, value, time, value ...
    std::vector<double> values;
};

AmplitudeModel& Model(int count) {
    static std::map<int, std::unique_ptr<AmplitudeModel>> sizes;
    std::unique_ptr<AmplitudeModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<AmplitudeModel>();
        for (int i = 0; i < count; ++i) {
            // Row 98 holds time 0.098 and value 1.125, as 98 % 97 is 1; values stay between 1 and
            // 13.
            entry->values.push_back(i * 0.001);
            entry->values.push_back(1.0 + (i % 97) * 0.125);
        }
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural")
            .Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural")
            .Step("Step 1", "General Analysis Step")
            .FieldTable("Ramp", {{"t", "Time"}}, {{"a", ""}}, entry->values)
            .Load("Pull", "ComponentForce", "*CLOAD", "Force")
            .SetField("TotalForce", "Ramp")
            .Distribute({"Magnitude"})
            .Location(0, 1, 0, {1.0});
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        // Loading happens once per size, inside the null check, so a benchmark that is run again
        // for the same size reuses the loaded model.
        entry->model->GetFromORVIA(true, nullptr);
    }
    return *entry;
}

// One "*AMPLITUDE" block of the load's table into /dev/null, the table taken from the load.
void BM_WriteAmplitude(benchmark::State& state) {
    AmplitudeModel& data = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::StepManager& steps = data.model->GetActiveSolution()->GetStepManager();
    // Step and load are both picked by zero-based index, and the model holds just one of each.
    PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> load(steps.GetStep(0).lbcs.get(), 0);
    PelmorOrvia::wabDeck deck(data.model.get(), "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        // The deck outlives the iterations, so its record of written names is cleared before each
        // write; every pass then starts from the same state as the first. The clearing is part of
        // the measured time.
        PelmorOrvia::clearWrittenAmplitudeNames(deck);
        PelmorOrvia::writeLbcAmplitude(load, "Ramp", "TotalForce", deck, 1);
    }
    // Items are table rows, each a time and a value, so the rate counts half as many items as
    // numbers written.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteAmplitude)
    ->ArgName("rows")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same values with fprintf "%13.6E", eight to a line.
void BM_AmplitudeFprintfBaseline(benchmark::State& state) {
    const std::vector<double>& values = Model(static_cast<int>(state.range(0))).values;
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::fputs("*AMPLITUDE, Name=Ramp, DEFINITION=TABULAR\n", out);
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::fprintf(out, "%13.6E", values[i]);
            // The end test comes before the line-length test, so the last number gets no trailing
            // comma: 10000 rows give 20000 numbers, a multiple of 8, and the final line still ends
            // in a bare newline.
            std::fputs(i + 1 == values.size() ? "\n" : (i + 1) % 8 == 0 ? ",\n" : ",", out);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AmplitudeFprintfBaseline)
    ->ArgName("rows")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace loads_writer_bench
}  // namespace
