#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TwoBrickBar.h"

// Data lines in shapes a deck takes and a reader might not follow: a field past a row of a
// material table, a blank field, a table of one row, a line short of its fields. Each deck is
// imported, exported and imported again; the import names exactly the line it does not read
// in full (or nothing), and ccx computes the same from the deck and from its re-export.

namespace {

// Two C3D8 (or DC3D8) bricks along x, 2 by 1 by 1, with the material's block; FIXED the end
// x = 0, TIP the end x = 2, ALLN every node.
std::string Bar(const char* elementType, const std::string& material) {
    std::string elements = orvia_test::kTwoBrickBarElements;
    elements.replace(elements.find("C3D8"), 4, elementType);
    return std::string("*HEADING\nbar of two bricks\n") + orvia_test::kTwoBrickBarNodes + elements +
           "*MATERIAL, NAME=M\n" + material + "*SOLID SECTION, ELSET=BAR, MATERIAL=M\n" +
           "*NSET, NSET=FIXED\n1, 4, 5, 8\n*NSET, NSET=TIP\n9, 10, 11, 12\n" +
           "*NSET, NSET=ALLN, GENERATE\n1, 12, 1\n";
}

// The bar at 60 degrees, pulled at its tip.
std::string Pulled(const std::string& material, double force = 1000.) {
    return Bar("C3D8", material) + "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nALLN, 60.\n" +
           "*BOUNDARY\nFIXED, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, " + std::to_string(force) +
           "\n*NODE PRINT, NSET=ALLN\nU\n*END STEP\n";
}

// The bar held at 20 and 200 at its ends, steady.
std::string Heated(const std::string& material) {
    return Bar("DC3D8", material) + "*STEP\n*HEAT TRANSFER, STEADY STATE\n" +
           "*BOUNDARY\nFIXED, 11, 11, 20.\nTIP, 11, 11, 200.\n*CFLUX\n3, 11, 40.\n"
           "*NODE PRINT, NSET=ALLN\nNT\n*END STEP\n";
}

// The bar held at its end, its tip on a spring or a point mass (node 13 beyond it, held), in a
// frequency step.
std::string WithPointElement(const std::string& elements) {
    return Bar("C3D8", "*ELASTIC\n210000., 0.3\n*DENSITY\n7.8e-9\n") +
           "*NODE, NSET=FAR\n13, 3., 0., 0.\n" + elements +
           "*BOUNDARY\nFIXED, 1, 3\nFAR, 1, 3\n*STEP\n*FREQUENCY\n3\n"
           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

// The bar held at its end, its far face coupled to node 13 beyond it, which is pulled.
std::string Coupled(const std::string& coupling) {
    return Bar("C3D8", "*ELASTIC\n210000., 0.3\n") +
           "*NODE, NSET=FAR\n13, 3., 0.5, 0.5\n*SURFACE, NAME=END, TYPE=ELEMENT\n2, S4\n" +
           coupling +
           "*BOUNDARY\nFIXED, 1, 3\n*STEP\n*STATIC\n*CLOAD\n13, 1, 100.\n"
           "*NODE PRINT, NSET=ALLN\nU\n*END STEP\n";
}

// The deck with its first element's line replaced.
std::string WithFirstElementLine(std::string deck, const char* line) {
    const std::string first = "\n1, 1, 2, 3, 4, 5, 6, 7, 8\n";
    deck.replace(deck.find(first), first.size(), std::string("\n") + line + "\n");
    return deck;
}

struct ShapeCase {
    const char* name;
    std::string deck;
    // What the import's listing says of the deck's line ("@" stands for the number of the line
    // that begins with atLine), or empty when it names nothing of the deck.
    std::string named;
    const char* atLine;
    // Whether ccx runs the deck as given; one it refuses is right to be named, and its re-export
    // is not compared.
    bool solved = true;
};

class DeckShapesAsSolverReads : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DeckShapesAsSolverReads, NamedWhereNotReadAndSolvedAlike) {
    const ShapeCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    // A deck the solver refuses needs only its import's listing: the import may refuse it too
    // (at the line named), and what is made of it may not export.
    if (c.solved) {
        ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    }
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    ModelRoundTrip::ExpectListed(listing, c.deck, c.named, c.atLine);
    if (!c.solved) {
        if (RoundTrip::HaveCcx()) {
            std::string failure;
            RoundTrip::RunCcx(deck, failure);
            EXPECT_NE(failure, "") << "ccx runs the deck";
        }
        return;
    }
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

const ShapeCase kShapeCases[] = {
    // A field past a row of a temperature table: named, and the next row stays in its place.
    {"ElasticExtraFieldOnTheFirstRow",
     Pulled("*ELASTIC\n210000., 0.3, 20., 7.\n100000., 0.3, 100.\n"),
     "line @: *ELASTIC data line: field 4 ('7.') is not read by the import", "210000., 0.3, 20."},
    {"ConductivityExtraFieldOnTheFirstRow", Heated("*CONDUCTIVITY\n50., 20., 7.\n10., 200.\n"),
     "line @: *CONDUCTIVITY data line: field 3 ('7.') is not read by the import", "50., 20."},
    {"ConductivityExtraFieldOnAMiddleRow",
     Heated("*CONDUCTIVITY\n50., 20.\n30., 100., 3.\n10., 200.\n"),
     "line @: *CONDUCTIVITY data line: field 3 ('3.') is not read by the import", "30., 100."},
    // A table of one row: its extra field is named, never dropped silently.
    {"ConductivityExtraFieldOnItsOneRow", Heated("*CONDUCTIVITY\n50., 20., 7.\n"),
     "line @: *CONDUCTIVITY data line: field 3 ('7.') is not read by the import", "50., 20."},
    // A blank temperature is the solver's 0, and the rows after it stay rows.
    {"ConductivityFirstTemperatureBlank", Heated("*CONDUCTIVITY\n50.,\n80., 100.\n"), "", ""},
    {"ElasticFirstTemperatureBlank", Pulled("*ELASTIC\n210000., 0.3,\n100000., 0.3, 100.\n"), "",
     ""},
    {"ElasticLastTemperatureBlank", Pulled("*ELASTIC\n210000., 0.3, -100.\n100000., 0.3\n"), "",
     ""},
    // A plastic curve whose first plastic strain is above 0 comes back as the deck gave it.
    {"PlasticCurveStartingAboveZeroStrain",
     Pulled("*ELASTIC\n200000., 0.3\n*PLASTIC\n800., 0.01\n1600., 0.1\n", 300.), "", ""},
    // A *TRANSFORM line of five values: the solver reads the blank sixth as 0.
    {"TransformOfFiveValues",
     Bar("C3D8", "*ELASTIC\n210000., 0.3\n") +
         "*TRANSFORM, NSET=TIP\n0., 1., 0., -1., 0.\n*BOUNDARY\nFIXED, 1, 3\n"
         "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n*NODE PRINT, NSET=ALLN\nU\n*END STEP\n",
     "", ""},
    // A keyword whose data line the solver needs, without it: named at its line, nothing made.
    {"SpringWithoutItsLines",
     WithPointElement("*ELEMENT, TYPE=SPRINGA, ELSET=SP\n20, 9, 13\n*SPRING, ELSET=SP\n"),
     "line @: *SPRING has no data line, which the solver needs: the block is left out", "*SPRING",
     false},
    {"SpringWithoutItsStiffness",
     WithPointElement("*ELEMENT, TYPE=SPRING1, ELSET=SP\n20, 9\n*SPRING, ELSET=SP\n1\n"),
     "line @: *SPRING gives no stiffness, which the solver needs: the block is left out", "*SPRING",
     false},
    {"MassWithoutItsMass",
     WithPointElement("*ELEMENT, TYPE=MASS, ELSET=MA\n20, 9\n*MASS, ELSET=MA\n"),
     "line @: *MASS has no data line, which the solver needs: the block is left out", "*MASS",
     false},
    {"ElasticWithoutItsRow", Pulled("*ELASTIC\n*DENSITY\n7.8e-9\n"),
     "line @: *ELASTIC has no data line, which the solver needs: the block is left out", "*ELASTIC",
     false},
    {"ElasticModulusBlank", Pulled("*ELASTIC\n, 0.3\n"),
     "line @: field 1 is blank or missing: the solver needs the first 2 values of the row", ", 0.3",
     false},
    // A conductivity row whose conductivity is blank: the solver's 0, with which ccx stops; the
    // row is named and left out.
    {"ConductivityBlank", Heated("*CONDUCTIVITY\n, 20.\n"),
     "line @: field 1 is blank or missing: the solver needs the row's first value", ", 20.", false},
    // An element line with a blank node: ccx reads no node there and stops; the import refuses
    // the line, never moving the next node up.
    {"ElementNodeBlankInTheMiddle",
     WithFirstElementLine(Pulled("*ELASTIC\n210000., 0.3\n"), "1, 1, 2, , 4, 5, 6, 7, 8"),
     "line @: field 4 is blank: the solver reads no node of the element from it", "1, 1, 2, ,",
     false},
    // A line ending in a comma short of a node: the solver takes the node from the next line,
    // the next element's (and here refuses the element it makes); named at the element's line.
    {"ElementLastNodeBlank",
     WithFirstElementLine(Pulled("*ELASTIC\n210000., 0.3\n"), "1, 1, 2, 3, 4, 5, 6, 7,"),
     "line @: element 1's line ends with a comma: the solver reads its last node from the first "
     "field of line",
     "1, 1, 2, 3, 4, 5, 6, 7,", false},
    // An equation whose count line is blank: ccx reads its terms as the count and stops.
    {"EquationCountBlank",
     Bar("C3D8", "*ELASTIC\n210000., 0.3\n") +
         "*EQUATION\n,\n10, 2, 1., 9, 2, -1.\n*BOUNDARY\nFIXED, 1, 3\n"
         "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n*NODE PRINT, NSET=ALLN\nU\n*END STEP\n",
     "line @: the line gives equation terms where the solver reads the equation's count of terms",
     "10, 2, 1., 9, 2, -1.", false},
    // The count line of a later equation blank (a blank line, no data line): ccx reads the
    // terms after it as that count and stops; the import refuses the line there, never adding
    // the terms to the equation before.
    {"EquationLaterCountLineBlank",
     Bar("C3D8", "*ELASTIC\n210000., 0.3\n") +
         "*EQUATION\n2\n10, 2, 1., 9, 2, -1.\n\n11, 2, 1., 12, 2, -1.\n*BOUNDARY\nFIXED, 1, 3\n"
         "*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n*NODE PRINT, NSET=ALLN\nU\n*END STEP\n",
     "line @: the line gives equation terms where the solver reads the equation's count of terms",
     "11, 2, 1., 12, 2, -1.", false},
    // A row short of its coefficients: the solver's 0 for each. D1 = 0 is held incompressible,
    // where ccx takes a D of its own: named at the block's line (the re-export writes D1 = 0
    // again, which ccx reads alike).
    {"OgdenWithD1Blank", Pulled("*HYPERELASTIC, OGDEN, N=1\n3.488, 2.163,\n", 0.1),
     "line @: material M has D = 0 (incompressible", "*HYPERELASTIC"},
    // Two rows at one temperature: the solver takes the first below it and the last at and
    // above it; the host holds the first, and the second row is named. (The bar at 60 is below
    // both rows: ccx takes the first, as the re-export holds.)
    {"ElasticRowsAtOneTemperature", Pulled("*ELASTIC\n210000., 0.3, 80.\n100000., 0.3, 80.\n"),
     "line @: the row repeats the temperature 80 of the row of line", "100000., 0.3, 80."},
    // Step times and counts the solver needs or refuses: named at their line.
    {"FrequencyWithoutItsCount",
     Bar("C3D8", "*ELASTIC\n210000., 0.3\n*DENSITY\n7.8e-9\n") +
         "*BOUNDARY\nFIXED, 1, 3\n*STEP\n*FREQUENCY\n*NODE PRINT, NSET=TIP\nU\n*END STEP\n",
     "line @: *FREQUENCY gives no number of eigenvalues, which the solver needs", "*FREQUENCY",
     false},
    {"HeatTransferIncrementBlank",
     [] {
         std::string deck = Heated("*CONDUCTIVITY\n50.\n");
         const std::string step = "*HEAT TRANSFER, STEADY STATE\n";
         deck.insert(deck.find(step) + step.size(), ", 1.\n");
         return deck;
     }(),
     "line @: field 1 is blank or missing: the solver needs a heat transfer step's initial "
     "increment and step time",
     ", 1.", false},
    {"StaticIncrementAboveItsStepTime",
     [] {
         std::string deck = Pulled("*ELASTIC\n210000., 0.3\n");
         deck.insert(deck.find("*STATIC\n") + 8, "2., 1.\n");
         return deck;
     }(),
     "line @: the initial increment 2. is above the step time 1.: the solver refuses it", "2., 1.",
     false},
    // A coupling the import cannot make is named at its keyword line, never counted as sent.
    {"CouplingOnASurfaceNeverMade",
     Coupled("*COUPLING, CONSTRAINT NAME=C1, REF NODE=13, SURFACE=NOSUCH\n*KINEMATIC\n1, 3\n"),
     "line @: *COUPLING C1 left out: its SURFACE=NOSUCH names no surface the import made",
     "*COUPLING", false},
    {"CouplingWithoutParameters", Coupled("*COUPLING\n*KINEMATIC\n1, 3\n"),
     "line @: *COUPLING  left out: it names no reference node", "*COUPLING\n", false},
    {"CouplingAsTheDeckGivesIt",
     Coupled("*COUPLING, CONSTRAINT NAME=C1, REF NODE=13, SURFACE=END\n*KINEMATIC\n1, 3\n"), "",
     ""},
};

// A block left out for want of its data line is named once, at its keyword line: its
// parameters go with it and are not named again one by one.
TEST(DeckShapesAsSolverReadsAlone, ALeftOutBlockIsNamedOnceWithItsParameters) {
    RoundTrip::Scratch scratch;
    const std::string text =
        Pulled("*ELASTIC\n210000., 0.3\n*EXPANSION, ZERO=20.\n*CONDUCTIVITY, TYPE=ISO\n");
    const auto deck = scratch.Write("model.inp", text);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    for (const char* keyword : {"*EXPANSION", "*CONDUCTIVITY"}) {
        const std::string named = "line " +
                                  std::to_string(ModelRoundTrip::LineBeginningWith(text, keyword)) +
                                  ": " + keyword + " has no data line, which the solver needs";
        EXPECT_NE(listing.find(named), std::string::npos) << named << "\n" << listing;
    }
    EXPECT_EQ(listing.find("parameter ZERO"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("parameter TYPE"), std::string::npos) << listing;
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeckShapesAsSolverReads, ::testing::ValuesIn(kShapeCases),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
