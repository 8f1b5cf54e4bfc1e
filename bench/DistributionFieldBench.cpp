#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <vector>

#include "pelmor_api/lbc/DistributedLbcInternal.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/lbc/LbcRecord.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/Table.h"
#include "pelmor_api/values/TargetSet.h"

namespace {
namespace distribution_field_bench {

using PelmorOrvia::Table;

// The rows of a "DistributionField" over count element faces, six faces to an element: (element,
// 0, face) -> a vector whose length scales the pressure. Built once per size.
struct FieldRows {
    Table::Rows independents;
    Table::Rows dependents;
};

const FieldRows& Rows(int count) {
    static std::map<int, FieldRows> rows;
    FieldRows& field = rows[count];
    if (field.independents.empty()) {
        for (int i = 0; i < count; ++i) {
            field.independents.push_back(
                {static_cast<double>(i / 6 + 1), 0.0, static_cast<double>(i % 6 + 1)});
            field.dependents.push_back({0.0, -3.0 - i % 5, 4.0});
        }
    }
    return field;
}

Table::Variables Variables() {
    return {PelmorOrvia::FieldVariable("a", 0), PelmorOrvia::FieldVariable("b", 0),
            PelmorOrvia::FieldVariable("c", 0)};
}

// Walking an LBC made by the import whose "DistributionField" has one row per face, reading the
// scaled pressure at every location: the table (made anew each time, so its row index is built
// each time too) and the walk should both grow linearly with the faces.
void BM_WalkDistributionField(benchmark::State& state) {
    const FieldRows& rows = Rows(static_cast<int>(state.range(0)));
    double sum = 0.0;
    for (auto _ : state) {
        Table field("faces", Variables(), Variables(), rows.independents, rows.dependents, 1, 0);
        PelmorOrvia::LbcRecord record;
        record.attributes.SetDouble("Pressure", 2.0);
        record.attributes.SetTable("DistributionField", &field);
        record.targetSets.emplace_back(PelmorOrvia::TargetSet::kElementFaces,
                                       std::vector<PelmorOrvia::TargetSet::Item>{{1, 1}});
        PelmorOrvia::DistributedLbcInternal walk(&record, nullptr, nullptr);
        walk.Rewind();
        const int count = walk.NumLocations();
        for (int i = 0; i < count; ++i) {
            sum += walk.GetNextLocation().GetValue("Pressure", 0.0);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkDistributionField)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bare baseline: the same pressures from a plain loop over the same rows.
void BM_WalkDistributionFieldBaseline(benchmark::State& state) {
    const FieldRows& rows = Rows(static_cast<int>(state.range(0)));
    double sum = 0.0;
    for (auto _ : state) {
        for (const Table::Row& row : rows.dependents) {
            sum += 2.0 * std::sqrt(row[0] * row[0] + row[1] * row[1] + row[2] * row[2]);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WalkDistributionFieldBaseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace distribution_field_bench
}  // namespace
