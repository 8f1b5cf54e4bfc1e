#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "SolverClaims.h"

// A film coefficient over temperature: a *FILM PROPERTY block (in model data, as Abaqus places
// it, or after the film lines in the step, as the export writes it) that a *CFILM or *FILM line
// names in place of its coefficient. The host holds the block's rows as the film's coefficient
// table, and the export writes the lines with the table's name and the block again. A line that
// names no block the deck defines, and a block no line names, are named. (ccx reads neither
// *CFILM nor *FILM PROPERTY: the hosts and the deck's text are the judges.)

namespace {

// Two bricks along z (nodes 1-12), a heat-transfer step with the films given.
std::string Bricks(const std::string& modelData, const std::string& films) {
    return "*HEADING\nfilm property\n*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n"
           "4, 0., 1., 0.\n5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
           "9, 0., 0., 2.\n10, 1., 0., 2.\n11, 1., 1., 2.\n12, 0., 1., 2.\n"
           "*ELEMENT, TYPE=DC3D8, ELSET=SOLID\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "2, 5, 6, 7, 8, 9, 10, 11, 12\n"
           "*MATERIAL, NAME=STEEL\n*CONDUCTIVITY\n50.\n*SOLID SECTION, ELSET=SOLID, "
           "MATERIAL=STEEL\n" +
           modelData + "*STEP\n*HEAT TRANSFER, STEADY STATE\n" + films + "*END STEP\n";
}

const char* const kProperty = "*FILM PROPERTY, NAME=HT\n10., 20.\n12.5, 80.\n";

struct FilmPropertyCase {
    const char* label;
    std::string deck;
    // Runs of lines the re-exported deck holds.
    std::vector<std::string> written;
};

class FilmPropertyRoundTripTest : public ::testing::TestWithParam<FilmPropertyCase> {};

TEST_P(FilmPropertyRoundTripTest, HoldsTheTableAndWritesItAgain) {
    const FilmPropertyCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const std::filesystem::path deck = scratch.Write("film.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    // The film's coefficient is the table, its rows (temperature, coefficient), in both hosts.
    for (const std::string* content : {&trip.first.content, &trip.second.content}) {
        for (const char* held :
             {"ConvCoeff: field=[field table#0 'HT']",
              "variables Temperature -> ConvCoeff\n    values 20 10 80 12.5\n"}) {
            EXPECT_NE(content->find(held), std::string::npos) << held << "\n" << *content;
        }
    }
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    for (const std::string& lines : c.written) {
        EXPECT_NE(exported.find(lines), std::string::npos) << lines << "\n" << exported;
    }
    const std::string listing =
        ModelRoundTrip::ReadText(std::filesystem::path(deck).replace_extension(".lis"));
    EXPECT_EQ(listing.find("WARNING"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("ERROR"), std::string::npos) << listing;
}

const FilmPropertyCase kFilmPropertyCases[] = {
    // Abaqus's form: the block in model data, a node film naming it.
    {"NodeFilmInModelData",
     Bricks(kProperty, "*CFILM\n9, 20., HT\n"),
     {"*CFILM\n          9,  20., HT\n*FILM PROPERTY, NAME=HT\n 10., 20.\n 12.5, 80.\n"}},
    // The export's form: the block after the film lines, in the step.
    {"NodeFilmInTheStep",
     Bricks("", std::string("*CFILM\n9, 20., HT\n") + kProperty),
     {"*CFILM\n          9,  20., HT\n*FILM PROPERTY, NAME=HT\n 10., 20.\n 12.5, 80.\n"}},
    // A face film naming it: written back face by face with the name.
    {"FaceFilm",
     Bricks(kProperty, "*FILM\n2, F2, 20., HT\n"),
     {"*FILM\n          2, F2,  20., HT\n*FILM PROPERTY, NAME=HT\n 10., 20.\n 12.5, 80.\n"}},
};

INSTANTIATE_TEST_SUITE_P(Films, FilmPropertyRoundTripTest, ::testing::ValuesIn(kFilmPropertyCases),
                         [](const ::testing::TestParamInfo<FilmPropertyCase>& info) {
                             return std::string(info.param.label);
                         });

// The import holds the block as Abaqus reads it and notes at its line that ccx stops on it:
// ccx reads the keyword as *FILM, refused in model data, and in a step its rows as film lines.
const solver_claims::Checks kFilmPropertyChecked{
    "ccx 2.20 reads the keyword as *FILM and stops on it",
};

TEST(FilmPropertyNoted, TheBlockIsNotedAndCcxStopsOnIt) {
    for (const bool inModelData : {true, false}) {
        SCOPED_TRACE(inModelData ? "model data" : "step");
        const std::string deck = inModelData
                                     ? Bricks(kProperty, "*CFILM\n9, 20., HT\n")
                                     : Bricks("", std::string("*CFILM\n9, 20., HT\n") + kProperty);
        RoundTrip::Scratch scratch;
        const std::filesystem::path path = scratch.Write("film.inp", deck);
        const std::string line = std::to_string(
            1 + std::count(deck.begin(), deck.begin() + deck.find("*FILM PROP"), '\n'));
        RoundTrip::Trip trip;
        ASSERT_TRUE(ModelRoundTrip::NotedTrip(
            path,
            "Note: " + path.string() + ", line " + line +
                ": *FILM PROPERTY HT is held as Abaqus reads it, a film coefficient over "
                "temperature; ccx 2.20 reads the keyword as *FILM and stops on it [noted]",
            trip));
        if (!RoundTrip::HaveCcx()) {
            GTEST_SKIP() << "ccx is not installed";
        }
        std::string failure;
        RoundTrip::RunCcx(path, failure);
        EXPECT_NE(failure.find("*ERROR reading *FILM"), std::string::npos) << failure;
    }
}

// What the import cannot hold is named at its line: a film line naming a block the deck does not
// define (its coefficient held as 0), a line whose coefficient is of another kind than its
// block's first line's, and a block no film line names.
TEST(FilmPropertyNamed, AnUndefinedNameAndAnUnnamedBlockAreNamed) {
    const struct {
        const char* label;
        std::string deck;
        const char* named;
    } cases[] = {
        {"undefined", Bricks("", "*CFILM\n9, 20., HX\n"),
         "line 26: the film line names the *FILM PROPERTY HX, which the deck does not define: its "
         "film coefficient is held as 0"},
        {"mixed", Bricks(kProperty, "*CFILM\n9, 20., HT\n10, 20., 5.\n"),
         "line 30: the film line's coefficient (a number) is not of the kind of its block's first "
         "line (*FILM PROPERTY HT): the line is held without it"},
        {"unnamed", Bricks(kProperty, "*CFILM\n9, 20., 5.\n"),
         "line 23: *FILM PROPERTY HT is named by no film line the import holds: it is left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RoundTrip::Scratch scratch;
        const std::filesystem::path deck = scratch.Write("film.inp", c.deck);
        const RoundTrip::Imported imported = RoundTrip::Import(deck);
        ASSERT_TRUE(imported.done);
        const std::string listing =
            ModelRoundTrip::ReadText(std::filesystem::path(deck).replace_extension(".lis"));
        EXPECT_NE(listing.find(c.named), std::string::npos) << c.named << "\n" << listing;
    }
}

}  // namespace
