#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/loads/LoadImport.h"
#include "import/loads/NodeIdTotals.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"

namespace {
namespace node_id_table_bench {

// One *CLOAD block of `lines` node lines as the history hands it over: node ids over
// lines / 2 nodes (each named twice, the second time far from the first), three values a line;
// the model holds every node but the last tenth.
struct CloadBlock {
    std::vector<int> ids;
    std::vector<double> values;
    std::unique_ptr<PelmorOrvia::NodeManager> nodes;
};

CloadBlock& Block(int lines) {
    static std::map<int, std::unique_ptr<CloadBlock>> sizes;
    std::unique_ptr<CloadBlock>& block = sizes[lines];
    if (block == nullptr) {
        block = std::make_unique<CloadBlock>();
        const int distinct = lines / 2;
        for (int line = 0; line < lines; ++line) {
            block->ids.push_back(line % distinct + 1);
            block->values.insert(block->values.end(), {line * 0.5, 1.0, -1.0});
        }
        block->nodes = std::make_unique<PelmorOrvia::NodeManager>(0, 2);
        const double xyz[3] = {0.0, 0.0, 0.0};
        for (int id = 1; id <= distinct - distinct / 10; ++id) {
            block->nodes->Add(id, xyz, PelmorOrvia::Attributes(), false);
        }
        block->nodes->Sort();
    }
    return *block;
}

// The block as a node-id table: unique ids in first-appearance order with summed values, the
// rows of the model's nodes in a table, and their node set.
void BM_CloadNodeIdTable(benchmark::State& state) {
    CloadBlock& block = Block(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PelmorOrvia::FieldsManager fields;
        PelmorOrvia::NodeIdTotals totals(3);
        for (std::size_t i = 0; i < block.ids.size(); ++i) {
            totals.Add(block.ids[i], &block.values[3 * i]);
        }
        const std::vector<std::size_t> entries = EntriesInModel(totals, *block.nodes);
        benchmark::DoNotOptimize(
            PelmorOrvia::AddNodeIdTable(fields, "Table(1)", {"Sx", "Sy", "Sz"}, totals, entries));
        benchmark::DoNotOptimize(PelmorOrvia::NodeSetOf(totals, entries).NumItems());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CloadNodeIdTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Baseline: a bare hash-map loop building the same rows over the same lines.
void BM_CloadNodeIdTableBaseline(benchmark::State& state) {
    CloadBlock& block = Block(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::unordered_map<int, std::size_t> index;
        std::vector<std::vector<double>> ids;
        std::vector<std::vector<double>> rows;
        for (std::size_t i = 0; i < block.ids.size(); ++i) {
            const auto found = index.emplace(block.ids[i], rows.size());
            if (found.second) {
                ids.push_back({static_cast<double>(block.ids[i])});
                rows.push_back({0.0, 0.0, 0.0});
            }
            for (std::size_t k = 0; k < 3; ++k) {
                rows[found.first->second][k] += block.values[3 * i + k];
            }
        }
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(ids.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CloadNodeIdTableBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace node_id_table_bench
}  // namespace
