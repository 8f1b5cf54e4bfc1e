#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "BenchParsedDeck.h"
#include "reader/parser/DeckParser.h"
#include "reader/records/abrParameterId.h"
#include "reader/scanner/DeckScanner.h"

namespace {
namespace generation_actions_bench {

using namespace PelmorOrvia;

constexpr int kNodesPerElement = 8;

// The nodes of element e (1-based) of a model of count elements: eight ids spread over the
// model, shared by neighbouring elements as a brick mesh shares them.
std::int32_t NodeOf(int e, int k, int count) {
    return e + (k % 4) + (k / 4) * (count + 4);
}

// A parsed deck holding count eight-node elements in one block forming the set E.
std::unique_ptr<BenchParsedDeck> ElementModel(int count) {
    auto deck = std::make_unique<BenchParsedDeck>();
    deck->elements.AddBlockParameter(PARAM_TYPE, abrParameterValue::OfText("C3D8"));
    deck->elements.AddBlockParameter(PARAM_ELSET, abrParameterValue::OfText("E"));
    std::vector<std::int32_t> nodes(kNodesPerElement);
    for (int e = 1; e <= count; ++e) {
        for (int k = 0; k < kNodesPerElement; ++k) {
            nodes[static_cast<std::size_t>(k)] = NodeOf(e, k, count);
        }
        deck->elements.AddElement(abrElement(e, nodes));
    }
    deck->elements.EndElementBlock();
    return deck;
}

// *NSET, ELSET=E through the keyword actions: the set's end gathers the nodes of every
// element of E through the element index. The stored node set is dropped between iterations.
void BM_NsetOfElsetThroughKeywordActions(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::unique_ptr<BenchParsedDeck> deck = ElementModel(count);
    const std::string text = "*NSET, NSET=S, ELSET=E\n";
    DeckScanner scanner;
    for (auto _ : state) {
        TextBuffer buffer(text);
        std::istream in(&buffer);
        if (ParseDeck(in, scanner, deck->actions) != kDeckAccepted ||
            deck->nodes.NodeSetCount() != 1) {
            state.SkipWithError("the deck was not read");
            break;
        }
        benchmark::DoNotOptimize(deck->nodes.NodeSets().front().Count());
        state.PauseTiming();
        deck->nodes.ClearNodePart();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NsetOfElsetThroughKeywordActions)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The bare baseline: the same nodes gathered from flat arrays (ids of the set, nodes of each
// element side by side) into a sorted vector without repeats.
void BM_NsetOfElsetFlatArrays(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<int> setIds(static_cast<std::size_t>(count));
    std::vector<std::int32_t> nodes;
    for (int e = 1; e <= count; ++e) {
        setIds[static_cast<std::size_t>(e - 1)] = e;
        for (int k = 0; k < kNodesPerElement; ++k) {
            nodes.push_back(NodeOf(e, k, count));
        }
    }
    for (auto _ : state) {
        std::vector<int> gathered;
        for (const int e : setIds) {
            const auto first = static_cast<std::size_t>(e - 1) * kNodesPerElement;
            gathered.insert(gathered.end(), nodes.begin() + static_cast<std::ptrdiff_t>(first),
                            nodes.begin() + static_cast<std::ptrdiff_t>(first) + kNodesPerElement);
        }
        std::sort(gathered.begin(), gathered.end());
        gathered.erase(std::unique(gathered.begin(), gathered.end()), gathered.end());
        benchmark::DoNotOptimize(gathered.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NsetOfElsetFlatArrays)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// *NFILL between two sets of `pairs` nodes with 1000 intervals each: pairs x 999 new nodes.
// The two sets are stored once; the generated block is dropped between iterations.
constexpr int kIntervals = 1000;

std::unique_ptr<BenchParsedDeck> NfillModel(int pairs) {
    auto deck = std::make_unique<BenchParsedDeck>();
    for (int p = 0; p < pairs; ++p) {
        deck->nodes.AddNode(abrNode(p + 1, abr3DVector(0.0, p, 0.0)));
        deck->nodes.AddNode(abrNode(p + 1 + kIntervals * pairs, abr3DVector(10.0, p, 0.0)));
    }
    deck->nodes.EndNodeBlock();
    for (const int side : {0, 1}) {
        deck->nodes.AddNodeSetParameter(PARAM_NSET,
                                        abrParameterValue::OfText(side == 0 ? "A" : "B"));
        deck->nodes.AddNodeRangeToNodeSet(1 + side * kIntervals * pairs,
                                          pairs + side * kIntervals * pairs, 1);
        deck->nodes.AddNodeSet();
    }
    return deck;
}

void BM_NfillThroughKeywordActions(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    std::unique_ptr<BenchParsedDeck> deck = NfillModel(pairs);
    const std::string text = "*NFILL, BIAS=1.01\nA, B, " + std::to_string(kIntervals) + ", " +
                             std::to_string(pairs) + "\n";
    DeckScanner scanner;
    for (auto _ : state) {
        TextBuffer buffer(text);
        std::istream in(&buffer);
        if (ParseDeck(in, scanner, deck->actions) != kDeckAccepted) {
            state.SkipWithError("the deck was not read");
            break;
        }
        benchmark::DoNotOptimize(deck->nodes.NodeBlockAt(1).NodeCount());
        state.PauseTiming();
        deck = NfillModel(pairs);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pairs * (kIntervals - 1));
}
BENCHMARK(BM_NfillThroughKeywordActions)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The bare baseline: the same biased positions computed with std::pow into a vector of nodes.
void BM_NfillBareLoop(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<abrNode> made;
        for (int p = 0; p < pairs; ++p) {
            for (int k = 1; k < kIntervals; ++k) {
                const double u = (1.0 - std::pow(1.01, k)) * std::pow(1.01, kIntervals - k) /
                                 (1.0 - std::pow(1.01, kIntervals));
                made.emplace_back(p + 1 + k * pairs, abr3DVector(10.0 * u, p, 0.0));
            }
        }
        benchmark::DoNotOptimize(made.data());
    }
    state.SetItemsProcessed(state.iterations() * pairs * (kIntervals - 1));
}
BENCHMARK(BM_NfillBareLoop)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace generation_actions_bench
}  // namespace
