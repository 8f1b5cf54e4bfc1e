#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "BenchParsedDeck.h"
#include "reader/elements/abrElementList.h"
#include "reader/parser/DeckParser.h"
#include "reader/parser/SilentDeckActions.h"
#include "reader/scanner/DeckScanner.h"

namespace {
namespace keyword_actions_bench {

using namespace PelmorOrvia;

// One *ELSET of count element ids, sixteen to a line, every third id left out (the ids do not
// form one range), the *ELSET data path of the keyword actions. Built once per size.
const std::string& ElsetDeck(int count) {
    static std::map<int, std::string> decks;
    std::string& deck = decks[count];
    if (!deck.empty()) {
        return deck;
    }
    deck = "*ELSET, ELSET=BIG\n";
    int id = 1;
    for (int i = 0; i < count; ++i, id += (id % 3 == 0 ? 2 : 1)) {
        deck += std::to_string(id);
        deck += (i % 16 == 15 || i + 1 == count) ? "\n" : ", ";
    }
    return deck;
}

// The deck parsed into a fresh parsed deck through the keyword actions: scanner, parser, the
// *ELSET line action (split, read, insert) and the set stored at the end.
void BM_ElsetThroughKeywordActions(benchmark::State& state) {
    const std::string& text = ElsetDeck(static_cast<int>(state.range(0)));
    DeckScanner scanner;
    for (auto _ : state) {
        BenchParsedDeck deck;
        TextBuffer buffer(text);
        std::istream in(&buffer);
        if (ParseDeck(in, scanner, deck.actions) != kDeckAccepted ||
            deck.elements.ElementSetCount() != 1) {
            state.SkipWithError("the deck was not read");
            break;
        }
        benchmark::DoNotOptimize(deck.elements.ElementSets().front().Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ElsetThroughKeywordActions)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same deck scanned and parsed with actions that do nothing: what the actions add.
void BM_ElsetSilentParse(benchmark::State& state) {
    const std::string& text = ElsetDeck(static_cast<int>(state.range(0)));
    DeckScanner scanner;
    SilentDeckActions actions;
    for (auto _ : state) {
        TextBuffer buffer(text);
        std::istream in(&buffer);
        benchmark::DoNotOptimize(ParseDeck(in, scanner, actions));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ElsetSilentParse)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The bare baseline: from_chars over the same text, ids into a vector made a sorted set.
void BM_ElsetFromCharsBaseline(benchmark::State& state) {
    const std::string& text = ElsetDeck(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<int> ids;
        const char* p = text.data() + text.find('\n') + 1;
        const char* const end = text.data() + text.size();
        while (p < end) {
            int id = 0;
            const auto read = std::from_chars(p, end, id);
            if (read.ec == std::errc()) {
                ids.push_back(id);
                p = read.ptr;
            } else {
                ++p;
            }
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        benchmark::DoNotOptimize(ids.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ElsetFromCharsBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace keyword_actions_bench
}  // namespace
