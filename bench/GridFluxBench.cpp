/*
 * Times the writing of a grid flux load to a deck against plain fprintf of as many lines. Model
 * builds an in-memory host with a meshed strip and one thermal load, then reads it into an FeModel
 * that is kept for later runs of the same size. BM_WriteGridFlux takes that model's first step and
 * first load and writes them repeatedly. Both benchmarks count nodes as items, so their rates
 * compare directly.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LoadFamilies.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace {
namespace grid_flux_bench {

// A strip of count - 1 linear shells along x (nodes 1..count on y 0, count+1..2 count on y 1)
// with a grid flux on the count nodes of its lower edge; made once per size.
struct GridModel {
    // Declaration order matters: the model is given raw pointers to master and beams, and members
    // are destroyed in reverse, so the model goes before either of them.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
};

// The returned reference stays valid as the map grows, because each GridModel sits on the heap
// behind its own pointer. A count of at least 2 is needed to get any element.
GridModel& Model(int count) {
    static std::map<int, std::unique_ptr<GridModel>> sizes;
    std::unique_ptr<GridModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<GridModel>();
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Thermal")
            .Physical("Plate", "Shell Property", 1)
            .Set("element thickness", 2.0)
            .Set("ignore midsurface thickness", true);
        for (int i = 0; i < count; ++i) {
            builder.Node(1 + i, i, 0, 0).Node(1 + count + i, i, 1, 0);
        }
        builder.MeshCollector("shells", "Shell Collector")
            .SetRef("Shell Property", Memhost::EntityKind::Physical, "Plate")
            .ElementCollector("shells", "DS4");
        for (int i = 0; i + 1 < count; ++i) {
            // The corners run around the quad: with count 2000, element 1 is 1, 2, 2002, 2001, so
            // the upper edge is walked backwards.
            builder.Element(1 + i, {1 + i, 2 + i, 2 + count + i, 1 + count + i});
        }
        builder.Sim("bench_sim1.sim", "ABAQUS", "Thermal")
            .Solution("Solution 1", "Solution 1", "Thermal")
            .Step("Step 1", "General Analysis Step")
            .Load("Edge", "GridFlux", "*CFLUX", "Heat Flux")
            .Distribute({"HeatFlux"});
        for (int i = 0; i < count; ++i) {
            // One value per lower-edge node; labels above count, the upper row, get none.
            builder.Location(0, 1 + i, 0, {5.0});
        }
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        // Runs after the host is complete, since the benchmark takes the active solution and its
        // step 0 from this model.
        entry->model->GetFromORVIA(true, nullptr);
    }
    return *entry;
}

// The grid flux of the edge into /dev/null: neighbours, thicknesses and one line per node.
void BM_WriteGridFlux(benchmark::State& state) {
    GridModel& data = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::StepManager& steps = data.model->GetActiveSolution()->GetStepManager();
    PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager> step(&steps, 0);
    PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> load(steps.GetStep(0).lbcs.get(), 0);
    // Opened once, ahead of the loop, so that opening the deck is not timed.
    PelmorOrvia::wabDeck deck(data.model.get(), "/dev/null", 0, 0, kNoSections);
    const PelmorOrvia::LoadStep call{1, data.model.get(), step, deck, 1, 1, false};
    for (auto _ : state) {
        // The type look-up by neutral name sits inside the loop and is part of the measured time.
        PelmorOrvia::writeHeatLoad(call, PelmorOrvia::findLbcType(load.GetNeutralName())->row, load,
                                   load.GetDistributedLbc());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteGridFlux)->ArgName("nodes")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Baseline: the same number of node lines with fprintf.
void BM_GridFluxFprintfBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // Node 1 gives "1" padded to ten columns, then 11 and 1.000000E+01; the value is
            // constant, so only formatting and buffered output are timed.
            std::fprintf(out, "%10d, 11, %13.6E\n", 1 + i, 10.0);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GridFluxFprintfBaseline)
    ->ArgName("nodes")
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace grid_flux_bench
}  // namespace
