#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "LoadLineForms.h"
#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "reader/actions/HistoryKeywordActions.h"
#include "reader/history/LoadLabel.h"
#include "reader/parser/DeckBlock.h"

// A face load is one load whichever form names its face: a surface's entry, an element set that
// holds the element, or the element with a face label. ccx keys such a load by element, face and
// load, so a block of the next step (OP=MOD) that gives the face again in another form replaces
// the earlier load there (a *DSLOAD on a surface's face, then *DLOAD P4 on the same element face:
// the face carries the later value alone, not the two added). The sweep takes every load keyword
// of the reader's table whose kind has face labels (FaceLoadOf), loads the far face of the bar in
// one form in the first step and restates it in another form in the second, imports and exports
// each deck, and lets ccx compute the deck and its re-export: they agree, and the import names no
// line. Forms the solver does not read (a *FILM or *RADIATE on a surface) are not swept.
//
// ORVIA_ALL_REPEATS=1 runs every pair of forms; otherwise the first pair of each keyword and the
// pairs of *DLOAD and *DSLOAD, which is what CI runs.

namespace {

using LoadLineForms::RepeatHeat;
using LoadLineForms::RepeatStructural;
using PelmorOrvia::DeckBlock;

// One form of a face load: the keyword that gives it, the line with "#" for the value.
struct FaceForm {
    const char* name;
    const char* keyword;
    const char* line;
};

// The face forms of a load keyword, its model and the two values (the far face of the bar: face
// 4 of element 2, END the surface of that face, E2 the set of element 2).
struct FaceKeyword {
    DeckBlock block;
    std::string (*model)(const std::string& loads);
    const std::string* nextStep;
    std::vector<FaceForm> forms;
    const char* first;
    const char* second;
};

const std::vector<FaceKeyword>& FaceKeywords() {
    static const std::vector<FaceKeyword> kKeywords = {
        {DeckBlock::Dload,
         RepeatStructural,
         &LoadLineForms::kStructuralNextStep,
         {{"Surface", "*DSLOAD", "END, P, #\n"},
          {"Element", "*DLOAD", "2, P4, #\n"},
          {"ElementSet", "*DLOAD", "E2, P4, #\n"}},
         "10.",
         "20."},
        {DeckBlock::Dflux,
         RepeatHeat,
         &LoadLineForms::kHeatNextStep,
         {{"Surface", "*DFLUX", "END, S, #\n"},
          {"Element", "*DFLUX", "2, S4, #\n"},
          {"ElementSet", "*DFLUX", "E2, S4, #\n"}},
         "10.",
         "20."},
        {DeckBlock::Film,
         RepeatHeat,
         &LoadLineForms::kHeatNextStep,
         {{"Element", "*FILM", "2, F4, #, 5.\n"}, {"ElementSet", "*FILM", "E2, F4, #, 5.\n"}},
         "100.",
         "200."},
        {DeckBlock::Radiate,
         RepeatHeat,
         &LoadLineForms::kHeatNextStep,
         {{"Element", "*RADIATE", "2, R4, #, 0.5\n"},
          {"ElementSet", "*RADIATE", "E2, R4, #, 0.5\n"}},
         "100.",
         "200."},
    };
    return kKeywords;
}

struct FaceCase {
    std::string name;
    std::string deck;
};

void PrintTo(const FaceCase& c, std::ostream* out) {
    *out << c.name;
}

std::string WithValue(const char* line, const char* value) {
    std::string text = line;
    text.replace(text.find('#'), 1, value);
    return text;
}

std::vector<FaceCase> FaceCases() {
    const bool all = std::getenv("ORVIA_ALL_REPEATS") != nullptr;
    std::vector<FaceCase> cases;
    for (const FaceKeyword& keyword : FaceKeywords()) {
        bool firstPair = true;
        for (const FaceForm& first : keyword.forms) {
            for (const FaceForm& second : keyword.forms) {
                if (&first == &second) {
                    continue;
                }
                if (!all && !firstPair && keyword.block != DeckBlock::Dload) {
                    continue;
                }
                firstPair = false;
                const std::string loads = std::string(first.keyword) + "\n" +
                                          WithValue(first.line, keyword.first) + *keyword.nextStep +
                                          second.keyword + ", OP=MOD\n" +
                                          WithValue(second.line, keyword.second);
                std::string name = PelmorOrvia::DeckBlockName(keyword.block);
                cases.push_back(
                    {name.substr(1) + first.name + "Then" + second.name, keyword.model(loads)});
            }
        }
    }
    return cases;
}

class FaceLoadFormsRoundTrip : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceLoadFormsRoundTrip, TheLaterFormReplacesTheLoadOnTheFace) {
    const FaceCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    EXPECT_EQ(listing.find("WARNING"), std::string::npos) << listing;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(EveryFaceLoadKeyword, FaceLoadFormsRoundTrip,
                         ::testing::ValuesIn(FaceCases()),
                         [](const ::testing::TestParamInfo<FaceCase>& info) {
                             return info.param.name;
                         });

// The sweep covers the reader's table: every load keyword whose kind takes a face label has its
// forms here (a *DSLOAD is a *DLOAD's surface form).
TEST(FaceLoadFormsSweep, EveryFaceLoadKeywordOfTheReaderHasItsForms) {
    std::map<int, bool> swept;
    for (const FaceKeyword& keyword : FaceKeywords()) {
        swept[PelmorOrvia::LoadKindOfBlock(keyword.block)] = true;
    }
    for (int b = 0; b < PelmorOrvia::kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const int kind = PelmorOrvia::LoadKindOfBlock(block);
        PelmorOrvia::FaceLoad load;
        bool faces = false;
        for (const char letter : {'P', 'S', 'F', 'R'}) {
            faces = faces || PelmorOrvia::FaceLoadOf(kind, std::string(1, letter) + "4", load);
        }
        if (kind != 0 && faces) {
            EXPECT_TRUE(swept[kind]) << PelmorOrvia::DeckBlockName(block);
        }
    }
}

// The issue's form by hand: a *DSLOAD of 10 on the far face in the first step, *DLOAD, OP=MOD
// P4 of 20 on that element face in the second (and the reverse): ccx computes the second step
// with 20 on the face, as a deck of 20 alone does, and so does the re-export (not 30).
TEST(FaceLoadFormsHand, TheSecondStepCarriesTheLaterValueAlone) {
    const std::string next = LoadLineForms::kStructuralNextStep;
    const std::string alone = RepeatStructural("*DLOAD\n2, P4, 20.\n");
    for (const std::string& loads :
         {"*DSLOAD\nEND, P, 10.\n" + next + "*DLOAD, OP=MOD\n2, P4, 20.\n",
          "*DLOAD\n2, P4, 10.\n" + next + "*DSLOAD, OP=MOD\nEND, P, 20.\n"}) {
        SCOPED_TRACE(loads);
        RoundTrip::Scratch scratch;
        const auto deck = scratch.Write("model.inp", RepeatStructural(loads));
        const RoundTrip::Trip trip = RoundTrip::Run(deck);
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        std::string failure;
        const auto reference = RoundTrip::RunCcx(scratch.Write("alone.inp", alone), failure);
        ASSERT_EQ(failure, "");
        for (const auto& path : {deck, trip.exportedDeck}) {
            const auto results = RoundTrip::RunCcx(path, failure);
            ASSERT_EQ(failure, "") << path;
            ASSERT_FALSE(results.empty());
            // The last table is the second step's: the same as the deck of 20 alone.
            EXPECT_EQ(RoundTrip::ResultDifference({reference.back()}, {results.back()}), "")
                << path;
        }
    }
}

}  // namespace
