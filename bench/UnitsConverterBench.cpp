#include <benchmark/benchmark.h>

#include <vector>

#include "pelmor_api/units/UnitsConverter.h"

// Converting a million values (node coordinates, stresses, temperatures) from the part units to
// the deck units: the factor is found once per call, then applied to each value.
static void BM_ConvertArrayMillion(benchmark::State& state) {
    const int quantity = static_cast<int>(state.range(0));
    PelmorOrvia::UnitsConverter& converter = PelmorOrvia::UnitsConverter::Instance();
    converter.SetSourceSystem(10);
    converter.SetTargetSystem(0);
    const std::vector<double> values(1000000, 1.5);
    std::vector<double> converted(values.size());
    for (auto _ : state) {
        converter.ConvertArray(quantity, static_cast<int>(values.size()), values.data(),
                               converted.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
    PelmorOrvia::UnitsConverter::Destroy();
}
BENCHMARK(BM_ConvertArrayMillion)->Arg(30)->Arg(86)->Arg(3);

// One value at a time, as the attribute getters convert host values.
static void BM_ConvertOne(benchmark::State& state) {
    PelmorOrvia::UnitsConverter& converter = PelmorOrvia::UnitsConverter::Instance();
    converter.SetSourceSystem(9);
    converter.SetTargetSystem(0);
    double value = 1.0;
    for (auto _ : state) {
        value = converter.Convert(23, value);
        benchmark::DoNotOptimize(value);
    }
    PelmorOrvia::UnitsConverter::Destroy();
}
BENCHMARK(BM_ConvertOne);
