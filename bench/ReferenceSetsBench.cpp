/*
 * Times wabDeck::writeReferenceSets on one large group, beside an fprintf loop that writes the
 * same ids. Model loads a host model that has a solution but no nodes or elements, then adds the
 * group straight to the group manager, so the ids come from the benchmark and not from the host.
 * Both benchmarks take the ids from the same kept model and count node and element ids alike as
 * items.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/GroupManager.h"

namespace {
namespace reference_sets_bench {

// A loaded model with one group of count node ids and count element ids; made once per size.
struct GroupModel {
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::unique_ptr<Memhost::MemMaster> master;
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    // Holds raw pointers to master and beams, hence its place after them: it is destroyed before
    // they are.
    std::unique_ptr<PelmorOrvia::FeModel> model;
    std::vector<int> ids;
};

GroupModel& Model(int count) {
    static std::map<int, std::unique_ptr<GroupModel>> sizes;
    std::unique_ptr<GroupModel>& entry = sizes[count];
    if (!entry) {
        entry = std::make_unique<GroupModel>();
        Memhost::HostBuilder builder(entry->db);
        builder.Fem("bench_fem1.fem", "Structural")
            .Sim("bench_sim1.sim", "ABAQUS", "Structural")
            .Solution("Solution 1", "Solution 1", "Structural");
        entry->master = std::make_unique<Memhost::MemMaster>(entry->db);
        entry->model = std::make_unique<PelmorOrvia::FeModel>(
            entry->master.get(), &entry->beams, PelmorOrvia::FeModel::kReadMode, "", "", "", "", "",
            "", nullptr, 0, false, 0, false, true);
        entry->model->GetFromORVIA(true, nullptr);
        for (int i = 1; i <= count; ++i) {
            // Ids go up in steps of three (3, 6, 9), so no two are consecutive.
            entry->ids.push_back(i * 3);
        }
        // The same list serves as node ids and as element ids, which is why the baseline can loop
        // over it twice.
        entry->model->GetGroupManager().Add(1, std::string("Everything"), entry->ids, entry->ids);
    }
    return *entry;
}

// The reference-set writer over the group (one *NSET and one *ELSET block), into /dev/null.
void BM_WriteReferenceSets(benchmark::State& state) {
    GroupModel& groups = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PelmorOrvia::wabDeck deck(groups.model.get(), "/dev/null", 0, 0, kNoSections);
        // The flag belongs to the deck, and each pass makes a new one, so it is set again before
        // every write.
        deck.writeGroupData = true;
        benchmark::DoNotOptimize(deck.writeReferenceSets());
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_WriteReferenceSets)
    ->ArgName("ids")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same two id lists through fprintf, eight to a line.
void BM_ReferenceSetsFprintfBaseline(benchmark::State& state) {
    GroupModel& groups = Model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Opened and closed inside the loop to match the deck that the other benchmark makes in
        // each pass.
        FILE* file = std::fopen("/dev/null", "w");
        for (const char* keyword : {"*NSET,NSET=Everything\n", "*ELSET,ELSET=Everything\n"}) {
            std::fputs(keyword, file);
            for (std::size_t i = 0; i < groups.ids.size(); ++i) {
                std::fprintf(file, "%10d,", groups.ids[i]);
                // Ends the line after every eighth id and after the last. Ten ids give lines of 8
                // and 2; with 100000 ids the last one meets both conditions and still gets a
                // single line end.
                if ((i + 1) % 8 == 0 || i + 1 == groups.ids.size()) {
                    std::fputc('\n', file);
                }
            }
        }
        std::fclose(file);
    }
    state.SetItemsProcessed(state.iterations() * 2 * state.range(0));
}
BENCHMARK(BM_ReferenceSetsFprintfBaseline)
    ->ArgName("ids")
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace reference_sets_bench
}  // namespace
