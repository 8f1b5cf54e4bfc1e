/*
 * Times the writing of component force lines for a model with a force on every node, against bare
 * fprintf calls. Model fills a host, loads an FeModel from it and keeps the same ids and values in
 * flat vectors. The first benchmark passes the loaded load to writeForceComponentLines, the second
 * prints the vectors directly. Both write to /dev/null and open it before the loop, so the timing
 * covers producing the lines rather than disk or setup.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/LoadComponentLines.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace {
namespace force_lines_bench {

// A loaded model of count nodes with one component force on every node (Fx, Fy, Fz all set);
// made once per size and kept for the process.
struct ForceModel {
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    // The model is given this object's address, so it is declared first and destroyed after the
    // model.
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    // The same lines for the baseline: node id, then three values.
    std::vector<int> ids;
    // Three consecutive values per node, in the order of ids: component dof of entry i is at 3 * i
    // + dof.
    std::vector<double> values;
};

ForceModel& Model(int count) {
    static std::map<int, std::unique_ptr<ForceModel>> sizes;
    std::unique_ptr<ForceModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<ForceModel>();
        // The builder fills the entry's own db, the one the master is opened on below; all nodes
        // and forces must be in it before GetFromORVIA loads the model.
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural");
        for (int id = 1; id <= count; ++id) {
            builder.Node(id, id, 0, 0);
        }
        builder.Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural")
            .Step("Step 1", "General Analysis Step")
            .Load("Pull", "ComponentForce", "*CLOAD", "Force")
            .Distribute({"Fx", "Fy", "Fz"});
        for (int id = 1; id <= count; ++id) {
            // Fx runs from 1 to 7 and Fy is constant, while Fz is zero on every third node: node 8
            // gets (2, -2, 1), node 9 gets (3, -2, 0).
            const std::vector<double> force = {1.0 + id % 7, -2.0, 0.5 * (id % 3)};
            builder.Location(0, id, 0, force);
            entry->ids.push_back(id);
            entry->values.insert(entry->values.end(), force.begin(), force.end());
        }
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
        entry->model->GetNodeManager().Sort();  // as the loads writer has them
    }
    return *entry;
}

// The "*CLOAD" data lines of the force into /dev/null.
void BM_WriteForceComponentLines(benchmark::State& state) {
    ForceModel& data = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::StepManager& steps = data.model->GetActiveSolution()->GetStepManager();
    // The proxy addresses the first load of the first step, the only one Model creates. It is
    // built from a raw pointer into the cached model, which outlives the benchmark run.
    PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> load(steps.GetStep(0).lbcs.get(), 0);
    // One deck serves all iterations, so its construction is not timed and the lines of each pass
    // follow those of the previous one.
    PelmorOrvia::wabDeck deck(data.model.get(), "/dev/null", 0, 0, kNoSections);
    const PelmorOrvia::ComponentNames names{{"Fx", "Fy", "Fz", "Magnitude"}};
    for (auto _ : state) {
        PelmorOrvia::writeForceComponentLines(data.model.get(), load.GetDistributedLbc(), deck,
                                              names);
    }
    // Items are nodes, not lines, in both benchmarks, which keeps their rates comparable even
    // where the number of lines differs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteForceComponentLines)
    ->ArgName("nodes")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same lines with fprintf, no zero skipped.
void BM_ForceLinesFprintfBaseline(benchmark::State& state) {
    ForceModel& data = Model(static_cast<int>(state.range(0)));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (std::size_t i = 0; i < data.ids.size(); ++i) {
            for (int dof = 0; dof < 3; ++dof) {
                // Prints three lines per node, with components numbered from 1. For i = 2 and dof
                // = 1 it reads values[7], the Fy of node 3, and prints it as component 2.
                std::fprintf(out, " %10d, %d, %13.6E\n", data.ids[i], dof + 1,
                             data.values[3 * i + dof]);
            }
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ForceLinesFprintfBaseline)
    ->ArgName("nodes")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace force_lines_bench
}  // namespace
