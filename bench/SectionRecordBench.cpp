/*
 * Times the formatting of point mass sections, two records per mass, against fprintf calls that
 * write the same text. The records take their values from the loop index and go to a deck made
 * without a model. That deck is built once before the timed loop and shared by all passes.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "NoSections.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/properties/abqMassPhysProp.h"
#include "export/properties/abqRotaryPhysProp.h"

namespace {
namespace section_record_bench {

// One *MASS and one *ROTARY INERTIA record per point mass (a model of many point masses writes
// two records per mass), into /dev/null.
void BM_PointMassRecords(benchmark::State& state) {
    const int masses = static_cast<int>(state.range(0));
    PelmorOrvia::wabDeck deck(nullptr, "/dev/null", 0, 0, kNoSections);
    // The baseline leaves the last three fields blank where this array holds -777777.0, so the two
    // must be changed together.
    const double inertia[6] = {1.0, 2.0, 3.0, -777777.0, -777777.0, -777777.0};
    for (auto _ : state) {
        for (int i = 0; i < masses; ++i) {
            PelmorOrvia::abqMassPhysProp mass;
            // Building the set names is part of the timed work, as are the record objects, which
            // are made new for each mass.
            mass.setElsetName("PT" + std::to_string(i));
            mass.mass = 2.5 + i;
            mass.wabFormat(deck);
            PelmorOrvia::abqRotaryPhysProp rotary;
            rotary.setElsetName("PT" + std::to_string(i) + "_INERTIA");
            rotary.setInertia(inertia);
            rotary.wabFormat(deck);
        }
    }
    // An item is a mass, not a record: 10000 items stand for 20000 records.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PointMassRecords)
    ->ArgName("masses")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Baseline: the same four lines per mass written with fprintf.
void BM_PointMassFprintfBaseline(benchmark::State& state) {
    const int masses = static_cast<int>(state.range(0));
    FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        for (int i = 0; i < masses; ++i) {
            std::fprintf(out, "*MASS, ELSET=PT%d\n %13.6E,\n", i, 2.5 + i);
            std::fprintf(out, "*ROTARY INERTIA, ELSET=PT%d_INERTIA\n %13.6E,%13.6E,%13.6E, , , \n",
                         i, 1.0, 2.0, 3.0);
        }
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PointMassFprintfBaseline)
    ->ArgName("masses")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace section_record_bench
}  // namespace
