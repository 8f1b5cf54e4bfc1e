/*
 * Times writePressureLoad on two loads that carry the same face pressures, with a bare fprintf
 * loop for comparison. Model builds one host model per size, loads it and keeps it, so the
 * benchmarks that ask for the same size share it. The two load benchmarks differ just in the index
 * they hand to WritePressure, which sets up the step, load and deck once and then repeats the
 * write. The baseline needs no more than the stored values.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LoadFamilies.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace {
namespace pressure_loads_bench {

// A loaded model of count C3D8 elements (all on nodes 1-8) with two pressures on face 2 of every
// element, values in eight steps: load 0 "2D3DFaceNormalSpatialPressure" (a line per element),
// load 1 "2D3DFaceNormalPressure" (element sets by value); made once per size, kept.
struct PressureModel {
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    // The value of element id is at id - 1, as ids start at 1.
    std::vector<double> values;  // the baseline's values, one per element
};

PressureModel& Model(int count) {
    static std::map<int, std::unique_ptr<PressureModel>> sizes;
    std::unique_ptr<PressureModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<PressureModel>();
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural");
        for (int id = 1; id <= 8; ++id) {
            // Every element reuses these eight nodes, so the node count stays the same however
            // many elements there are.
            builder.Node(id, id, 0, 0);
        }
        builder.MeshCollector("Solid(1)", "Solid Collector").ElementCollector("Solid(1)", "C3D8");
        for (int id = 1; id <= count; ++id) {
            builder.Element(id, {1, 2, 3, 4, 5, 6, 7, 8});
            // Gives eight distinct values, 1.0 to 8.0: id 1 gets 2.0, id 7 gets 8.0 and id 8 gets
            // 1.0. With 10000 elements each value falls on 1250 of them.
            entry->values.push_back(1.0 + id % 8);
        }
        builder.Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural")
            .Step("Step 1", "General Analysis Step");
        // The order here fixes the load indices that the benchmarks pass to WritePressure, so
        // swapping the two types would swap what they measure.
        for (const char* type : {"2D3DFaceNormalSpatialPressure", "2D3DFaceNormalPressure"}) {
            builder.Load(type, type, "*DLOAD", "Pressure").Distribute({"TotalPressure"});
            for (int id = 1; id <= count; ++id) {
                builder.Location(2, id, 1, {entry->values[static_cast<std::size_t>(id - 1)]});
            }
        }
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
        // The benchmarks call the load writer without running the element writer first, so the
        // sort is done here, once and untimed.
        entry->model->GetElemManager().Sort();  // as the element writer leaves them
    }
    return *entry;
}

// The block of load `index` into /dev/null.
void WritePressure(benchmark::State& state, int index) {
    PressureModel& data = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::StepManager& steps = data.model->GetActiveSolution()->GetStepManager();
    const PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager> step(&steps, 0);
    PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> load(steps.GetStep(0).lbcs.get(), index);
    // One deck serves all passes, so opening and closing it stays out of the timing; the load step
    // below refers to it and must not outlive it.
    PelmorOrvia::wabDeck deck(data.model.get(), "/dev/null", 0, 0, kNoSections);
    const PelmorOrvia::LoadStep loadStep{0, data.model.get(), step, deck, 1, 1, false};
    for (auto _ : state) {
        // The type lookup is inside the loop and is timed with the write. Its result is
        // dereferenced directly, so the load's neutral name has to be in the type table.
        PelmorOrvia::writePressureLoad(loadStep,
                                       PelmorOrvia::findLbcType(load.GetNeutralName())->row, load,
                                       load.GetDistributedLbc());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WriteSpatialPressure(benchmark::State& state) {
    WritePressure(state, 0);
}
BENCHMARK(BM_WriteSpatialPressure)
    ->ArgName("faces")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Load 1 repeats its eight values across the faces, so this shows the cost of gathering elements
// by value rather than writing a line for each.
void BM_WriteFacePressureSets(benchmark::State& state) {
    WritePressure(state, 1);
}
BENCHMARK(BM_WriteFacePressureSets)
    ->ArgName("faces")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the spatial pressure's lines with fprintf.
void BM_PressureLinesFprintfBaseline(benchmark::State& state) {
    PressureModel& data = Model(static_cast<int>(state.range(0)));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (std::size_t i = 0; i < data.values.size(); ++i) {
            // Ids are rebuilt from the index: i = 0 writes element 1 with 2.0, the value Model
            // stored for it.
            std::fprintf(out, "%10d, P2, %13.6E\n", static_cast<int>(i + 1), data.values[i]);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PressureLinesFprintfBaseline)
    ->ArgName("faces")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace pressure_loads_bench
}  // namespace
