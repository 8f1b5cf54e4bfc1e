#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/ConstraintFamilies.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace {
namespace film_constraints_bench {

// A loaded thermal model of a strip of count S4R shells of thickness 0.1 (bottom nodes
// 1..count+1, top nodes above them) with one edge film on the bottom edge of every shell; made
// once per size and kept for the process. Neighbouring edges share a node, so each inner node
// adds two areas and averages the samples of two elements.
struct StripModel {
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    std::unique_ptr<PelmorOrvia::FeModel> model;
    std::vector<int> edgeNodes;
};

StripModel& Model(int count) {
    static std::map<int, std::unique_ptr<StripModel>> sizes;
    std::unique_ptr<StripModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<StripModel>();
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Thermal");
        const int top = count + 1;
        for (int i = 0; i <= count; ++i) {
            builder.Node(i + 1, i, 0, 0);
            builder.Node(top + i + 1, i, 1, 0);
            entry->edgeNodes.push_back(i + 1);
        }
        builder.Physical("Plate", "Shell Property", 1).Set("element thickness", 0.1);
        builder.MeshCollector("Plates", "Shell Collector")
            .SetRef("Shell Property", Memhost::EntityKind::Physical, "Plate")
            .ElementCollector("Plate", "S4R", "Quad4");
        for (int i = 1; i <= count; ++i) {
            builder.Element(i, {i, i + 1, top + i + 1, top + i});
        }
        builder.Sim("bench_sim1.sim", "ABAQUS", "Thermal")
            .Solution("Solution 1", "Solution 1", "Thermal")
            .Step("Step 1", "Heat Transfer Step")
            .StepConstraint("Rim", "FreeConvection", "*CFILM", "Convection")
            .Distribute({"Temperature", "ConvCoeff"});
        for (int i = 1; i <= count; ++i) {
            builder.Location(3, i, 0, {20.0 + i % 7, 5.0 + i % 3});
        }
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
    }
    return *entry;
}

// The edge film of the strip into /dev/null: areas, averages and one line per edge node.
void BM_WriteEdgeFilm(benchmark::State& state) {
    StripModel& data = Model(static_cast<int>(state.range(0)));
    PelmorOrvia::StepManager& steps = data.model->GetActiveSolution()->GetStepManager();
    PelmorOrvia::wabDeck deck(data.model.get(), "/dev/null", 0, 0, kNoSections);
    const PelmorOrvia::ConstraintStep step{
        1,
        data.model.get(),
        PelmorOrvia::AttAccessProxy<PelmorOrvia::StepManager>(&steps, 0),
        deck,
        1,
        PelmorOrvia::ConstraintWriters::Standard()};
    const PelmorOrvia::ConstraintBlock block{
        PelmorOrvia::AttAccessProxy<PelmorOrvia::LbcManager>(steps.GetStep(0).lbcs.get(), 0), 1,
        "BC_Rim_Step1"};
    for (auto _ : state) {
        PelmorOrvia::writeFilmConstraint(step, block);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteEdgeFilm)->ArgName("edges")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Baseline: the same number of node film lines with fprintf, nothing gathered.
void BM_EdgeFilmLinesFprintfBaseline(benchmark::State& state) {
    StripModel& data = Model(static_cast<int>(state.range(0)));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (int node : data.edgeNodes) {
            std::fprintf(out, " %10d, %13.6E, %13.6E, %13.6E\n", node, 0.1, 20.0, 5.0);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EdgeFilmLinesFprintfBaseline)
    ->ArgName("edges")
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace film_constraints_bench
}  // namespace
