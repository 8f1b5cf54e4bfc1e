#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DeckHostFixture.h"
#include "WrittenKeywords.h"
#include "export/deck/wabDeck.h"

// Every line the export writes comes from a value the host holds, or from a rule that cannot be
// wrong for the model: a sweep of the whole writer (every section, the standard writers) over a
// model that holds nothing but its solution, in each analysis type. Each keyword the deck then
// holds must be one of the writers' keywords (the texts that start a line in a string literal of
// the writers' sources) and must stand in the table below with the host value behind it; the
// host without that value must write the keyword no more. A keyword written without a row is a
// default the model did not ask for.

namespace {

// The keywords of the deck's keyword lines (comment lines left out), each once.
std::set<std::string> DeckKeywords(const std::string& deck) {
    std::set<std::string> keywords;
    std::istringstream in(deck);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 2 || line[0] != '*' || line[1] == '*') {
            continue;
        }
        std::string keyword = line.substr(1, line.find(',') - 1);
        keyword.erase(keyword.find_last_not_of(' ') + 1);
        keywords.insert(keyword);
    }
    return keywords;
}

// A keyword the export writes for the model, with what the model holds that asks for it.
struct Traced {
    const char* keyword;
    const char* from;
    // Takes that value out of the host (the solution's table is current); null for a rule that
    // cannot be wrong for the model (the heading every deck starts with).
    void (*remove)(Memhost::HostBuilder& builder);
};

const Traced kTraced[] = {
    {"HEADING", "the deck's banner: every deck", nullptr},
    {"INITIAL CONDITIONS", "the solution's \"Default Temperature\"",
     [](Memhost::HostBuilder& b) { b.Table("main").Remove("Default Temperature"); }},
    {"PHYSICAL CONSTANTS",
     "a thermal analysis in a declared unit system (the SI constants converted into it)", nullptr},
};

const char* const kAnalysisTypes[] = {"Structural", "Thermal", "Axisymmetric Structural",
                                      "Axisymmetric Thermal"};

class WrittenLinesFromHostTest : public DeckHostTest {
  protected:
    // The deck of a host that holds its solution alone, less what `remove` takes out.
    std::string DeckOf(const char* analysisType, void (*remove)(Memhost::HostBuilder&)) {
        NewHost();
        HostWithSolution(analysisType);
        if (remove != nullptr) {
            remove(builder);
        }
        LoadModel();
        WriteDeck("sweep.inp", 1, 4);
        return Deck("sweep.inp");
    }
};

TEST_F(WrittenLinesFromHostTest, EveryKeywordIsTracedToWhatTheModelHolds) {
    const std::set<std::string> writers = orvia_test::WrittenKeywords();
    for (const char* analysisType : kAnalysisTypes) {
        const std::string deck = DeckOf(analysisType, nullptr);
        // The solution holds its initial temperature (the schema's default): it is written.
        EXPECT_EQ(DeckKeywords(deck).count("INITIAL CONDITIONS"), 1u) << deck;
        for (const std::string& keyword : DeckKeywords(deck)) {
            EXPECT_EQ(writers.count(keyword), 1u) << keyword << " is no writer's keyword";
            bool traced = false;
            for (const Traced& row : kTraced) {
                traced = traced || keyword == row.keyword;
            }
            EXPECT_TRUE(traced) << analysisType << ": *" << keyword
                                << " is written without a host value behind it\n"
                                << deck;
        }
        for (const Traced& row : kTraced) {
            if (row.remove == nullptr) {
                continue;
            }
            const std::string without = DeckOf(analysisType, row.remove);
            EXPECT_EQ(DeckKeywords(without).count(row.keyword), 0u)
                << analysisType << ": *" << row.keyword << " is written without " << row.from
                << "\n"
                << without;
        }
    }
}

}  // namespace
