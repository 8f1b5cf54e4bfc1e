/*
 * Times the export of two step constraints whose nodes share a limited set of values, against a
 * plain fprintf loop over the nodes. Model fills an in-memory host, loads a model from it and
 * keeps both for later runs of the same size. Constraint then picks one of the step's constraints
 * by index, and the benchmarks write it to /dev/null over and over. The indexes follow the order
 * in which Model adds the constraints, so that order and the indexes in the benchmarks must change
 * together.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/ConstraintFamilies.h"
#include "export/lbc/TemperatureGroups.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace {
namespace constraint_groups_bench {

// Distinct values of each constraint: every value is shared by count / kValues nodes.
constexpr int kValues = 50;

// A loaded thermal-structural model of count nodes with two step constraints over every node:
// a fixed temperature (entry 0) and a component enforced displacement with DOF1 to DOF3
// (entry 1), each of kValues distinct values; made once per size and kept for the process.
struct GroupModel {
    // The model gets raw pointers to master and beams, so it is declared after them and destroyed
    // before them.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    // Flat copies of the node ids and temperatures, so that the baseline needs no lookup in the
    // model.
    std::vector<int> ids;
    std::vector<double> temperatures;
};

GroupModel& Model(int count) {
    static std::map<int, std::unique_ptr<GroupModel>> sizes;
    // The first request for a size leaves a null pointer here, which marks it as not yet built.
    // The GroupModel lives on the heap and stays put, so the address of its beams given to the
    // model remains valid.
    std::unique_ptr<GroupModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<GroupModel>();
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural");
        for (int id = 1; id <= count; ++id) {
            builder.Node(id, id, 0, 0);
        }
        builder.Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural")
            .Step("Step 1", "General Analysis Step")
            .StepConstraint("Hot", "FixedTemperature", "*BOUNDARY", "Temperature")
            .Distribute({"Temperature"});
        for (int id = 1; id <= count; ++id) {
            // id % 50 runs from 0 to 49, so the values are 20 to 69: node 1 gets 21, node 50 gets
            // 20 and node 51 gets 21 again. With 10000 nodes each value is shared by 200.
            const double temperature = 20.0 + id % kValues;
            builder.Location(0, id, 0, {temperature});
            entry->ids.push_back(id);
            entry->temperatures.push_back(temperature);
        }
        builder
            .StepConstraint("Moved", "ComponentEnforcedDisplacementConstraint", "*BOUNDARY", "Comp")
            .Set("DOF1", 1.0)
            .Set("DOF2", 1.0)
            .Set("DOF3", 1.0)
            .Distribute({"DOF1", "DOF2", "DOF3"});
        for (int id = 1; id <= count; ++id) {
            // Runs from 0.001 to 0.050 in 50 steps; node 1 gets 0.002, -0.002 and 0.004, one value
            // for each name given to Distribute. Nodes that share the first value therefore share
            // the other two as well.
            const double value = 0.001 * (1 + id % kValues);
            builder.Location(0, id, 0, {value, -value, 2 * value});
        }
        // The host is filled completely before this point, because GetFromORVIA loads the model
        // from what it holds then.
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
    }
    return *entry;
}

// Index 0 is the fixed temperature and 1 the enforced displacement, both in step 0, the one step
// Model adds. The proxy is given a raw pointer to the step's list, so the model must outlive it;
// Model keeps it for the whole process.
PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager> Constraint(GroupModel& data, int index) {
    PelmorOrvia::StepManager& steps = data.model->GetActiveSolution()->GetStepManager();
    return PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager>(steps.GetStep(0).lbcs.get(), index);
}

// The temperature groups (kValues sets of count / kValues nodes) into /dev/null.
void BM_WriteTemperatureGroups(benchmark::State& state) {
    // Any building of the model happens here, ahead of the loop, and is not timed.
    GroupModel& data = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::wabDeck deck(data.model.get(), "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        // The proxy is made anew in each pass, so its small cost is part of the measured time.
        PelmorOrvia::writeTemperatureGroups(data.model.get(), "BC_Hot_Step1", Constraint(data, 0),
                                            "Temperature", false, 1, deck);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteTemperatureGroups)
    ->ArgName("nodes")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The three component blocks with their value sets into /dev/null.
void BM_WriteEnforcedComponents(benchmark::State& state) {
    GroupModel& data = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::StepManager& steps = data.model->GetActiveSolution()->GetStepManager();
    PelmorOrvia::wabDeck deck(data.model.get(), "/dev/null", 0, 0, kNoSections);
    // The step and the block are set up once outside the loop, which leaves only the writing to be
    // timed.
    const PelmorOrvia::ConstraintStep step{
        0,
        data.model.get(),
        PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager>(&steps, 0),
        deck,
        1,
        PelmorOrvia::ConstraintWriters::Standard()};
    const PelmorOrvia::ConstraintBlock block{Constraint(data, 1), 2, "BC_Moved_Step1"};
    for (auto _ : state) {
        PelmorOrvia::writeEnforcedComponents(step, block);
    }
    // An item is a node, not a value: each node stands for three component values, so this rate
    // does not compare one to one with the temperature benchmarks.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteEnforcedComponents)
    ->ArgName("nodes")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Baseline: one temperature line per node with fprintf, nothing gathered.
void BM_TemperatureLinesFprintfBaseline(benchmark::State& state) {
    GroupModel& data = Model(static_cast<int>(state.range(0)));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        // Writes a line for each node even where values repeat, so the time grows with the node
        // count alone and includes no grouping.
        for (std::size_t i = 0; i < data.ids.size(); ++i) {
            std::fprintf(out, "%10d, %10d, %10d, %13.6E\n", data.ids[i], 11, 11,
                         data.temperatures[i]);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TemperatureLinesFprintfBaseline)
    ->ArgName("nodes")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace constraint_groups_bench
}  // namespace
