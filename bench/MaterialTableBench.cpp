/*
 * Times the export of a temperature-dependent material table against a plain fprintf loop that
 * formats the same number of values. Slots builds the input, which the first benchmark passes
 * through unionTemperatures and then writeTable, the set filled by the one being read by the
 * other. Both benchmarks count one item per temperature, so their item rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "NoSections.h"
#include "export/deck/wabDeck.h"
#include "export/materials/abqMaterial.h"

namespace {
namespace material_table_bench {

using PelmorOrvia::abqMaterial;
using PelmorOrvia::abqMatSlot;
using PelmorOrvia::abqMatTable;
using PelmorOrvia::abqMatValue;

// Three orthotropic properties (9 components) tabled at staggered temperatures, so the union
// completes every table at the others' keys: rows temperatures in all.
std::vector<std::unique_ptr<abqMatSlot>> Slots(int rows) {
    std::vector<std::unique_ptr<abqMatSlot>> slots;
    for (int property = 0; property < 3; ++property) {
        auto slot = std::make_unique<abqMatSlot>();
        for (int component = 0; component < 3; ++component) {
            abqMatTable table;
            // Each property takes every third row, so no two properties share a key: with 10000
            // rows they hold 3334, 3333 and 3333 temperatures. Row 4 belongs to property 1 and
            // gives its third component the value 3004 at 6.0.
            for (int row = property; row < rows; row += 3) {
                table[row * 1.5] = 1000.0 * (component + 1) + row;
            }
            slot->push_back(abqMatValue::Tabled(std::move(table)));
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Union of the temperatures and the data lines, into /dev/null.
void BM_MaterialTableRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    PelmorOrvia::wabDeck deck(nullptr, "/dev/null", 0, 0, kNoSections);
    for (auto _ : state) {
        // The slots are rebuilt untimed for each iteration, because tables already completed by an
        // earlier union would leave the next one less to do.
        state.PauseTiming();
        auto slots = Slots(rows);
        PelmorOrvia::abqSlotList list;
        for (auto& slot : slots) {
            // The list holds bare pointers; slots keeps ownership and has to outlive both calls
            // below.
            list.push_back(slot.get());
        }
        state.ResumeTiming();
        PelmorOrvia::abqTemperatureSet temperatures;
        abqMaterial::unionTemperatures(list, temperatures);
        abqMaterial::writeTable(list, temperatures, deck, false);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MaterialTableRows)
    ->ArgName("temperatures")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same rows (nine values and the temperature) written with fprintf.
void BM_MaterialRowsFprintfBaseline(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (int row = 0; row < rows; ++row) {
            for (int value = 0; value < 9; ++value) {
                // The line breaks after the eighth value, so the ninth and the temperature share a
                // second line.
                std::fprintf(out, "%13.6E%s", 1000.0 * value + row, value == 7 ? "\n" : ",");
            }
            std::fprintf(out, "%13.6E\n", row * 1.5);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MaterialRowsFprintfBaseline)
    ->ArgName("temperatures")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace material_table_bench
}  // namespace
