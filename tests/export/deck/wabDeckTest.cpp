/*
 * Checks the text a deck writes for reals, integers and strings, and how it buffers that text,
 * takes parts of it back and hands it to its file. Most tests pass a lambda to WrittenByDeck,
 * which gives it a deck and returns the text written; those about files, failed writes and
 * construction build a deck on a path of their own. Settings such as the zero filter belong to the
 * deck, so they are set before the write they are meant for. The last tests read what the
 * constructor took from its arguments and the model, and the small lookups on materials and
 * element types.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "WrittenByDeck.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "reader/fixtures/CommaDecimalLocale.h"

using PelmorOrvia::wabDeck;

namespace {

// Seven flags, one for each section, all off: these tests call the write operations themselves.
constexpr char kNoSections[7] = {};

// Writes one value with a deck of its own, so no setting carries over to the next case. The
// defaults are the values a newly built deck has.
std::string Real(double value, bool filter = true, double threshold = 1e-15) {
    return WrittenByDeck([&](wabDeck& deck) {
        deck.zeroFilter = filter;
        deck.zeroThreshold = threshold;
        deck.writeReal(value);
    });
}

// A real is a blank (or its '-') and the shortest text that reads back as the same double, a whole
// number with its point; 13 significant digits where that text would make the field wider than
// the solver's 20 characters.
TEST(wabDeckFormats, RealsAreTheShortestTextThatReadsBackWithinTwentyCharacters) {
    struct Case {
        const char* what;
        double value;
        bool filter;
        double threshold;
        const char* expected;
    };
    // The field limit counts the sign but not the leading blank. 0.017453292519943295 has exactly
    // 20 characters and is kept; its negative would have 21 and falls back to 13 digits,
    // -1.745329251994E-02. The filter includes its bound, so 1e-15 becomes 0 and 1.1e-15 does not,
    // and a zeroed value loses its minus. -777777 means unset: as a value it leaves a single
    // blank, with or without the filter, and as a threshold it makes the filter zero nothing.
    const Case cases[] = {
        {"positive", 1234.5, true, 1e-15, " 1234.5"},
        {"negative", -0.001, true, 1e-15, "-0.001"},
        {"zero", 0.0, true, 1e-15, " 0."},
        {"absolute zero", -273.15, true, 1e-15, "-273.15"},
        {"a whole number", 200000.0, true, 1e-15, " 200000."},
        {"a negative whole number", -3.0, true, 1e-15, "-3."},
        {"the largest whole number written whole", 123456789012345.0, true, 1e-15,
         " 123456789012345."},
        {"a whole number from 1e15 on", 1e15, true, 1e-15, " 1E+15"},
        {"a coordinate of a large model", 1234.567890123, true, 1e-15, " 1234.567890123"},
        {"seventeen digits fit", 0.1 + 0.2, true, 1e-15, " 0.30000000000000004"},
        {"and with the sign", -(0.1 + 0.2), true, 1e-15, "-0.30000000000000004"},
        {"sixteen digits", 1.0 / 3.0, true, 1e-15, " 0.3333333333333333"},
        // The solver reads a field without its blanks: twenty characters after the blank fit.
        {"twenty characters after the blank", 0.017453292519943295, true, 1e-15,
         " 0.017453292519943295"},
        {"and twenty with the sign", -0.017453292519943295, true, 1e-15, "-1.745329251994E-02"},
        {"too wide: thirteen digits", 2.0 / 3.0 * 1e-5, true, 1e-15, " 6.666666666667E-06"},
        {"the unset value", -777777.0, true, 1e-15, " "},
        {"next to the unset value", -777777.5, true, 1e-15, "-777777.5"},
        {"the unset value without filter", -777777.0, false, 1e-15, " "},
        {"filter bound, positive", 1e-15, true, 1e-15, " 0."},
        {"filter bound, negative", -1e-15, true, 1e-15, " 0."},
        {"just outside the filter", 1.1e-15, true, 1e-15, " 1.1E-15"},
        {"tiny negative zeroed, with its blank", -5e-16, true, 1e-15, " 0."},
        {"negative zero, filter on", -0.0, true, 1e-15, " 0."},
        {"negative zero, filter off", -0.0, false, 1e-15, "-0."},
        {"tiny value, filter off", 1e-16, false, 1e-15, " 1E-16"},
        {"empty threshold zeroes nothing", 1e-20, true, -777777.0, " 1E-20"},
        {"negative threshold zeroes nothing", 0.5, true, -1.0, " 0.5"},
        {"wider filter", 0.5, true, 1.0, " 0."},
        {"three-digit exponent", 1e100, true, 1e-15, " 1E+100"},
        {"three-digit negative exponent", 1e-100, false, 1e-15, " 1E-100"},
        {"largest", -1.7976931348623157e308, true, 1e-15, "-1.797693134862E+308"},
        {"fourteen digits and a wide exponent", -1.2345678901234e+300, true, 1e-15,
         "-1.234567890123E+300"},
        {"smallest normal", 2.2250738585072014e-308, false, 1e-15, " 2.225073858507E-308"},
        {"smallest denormal", 5e-324, false, 1e-15, " 5E-324"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Real(c.value, c.filter, c.threshold), c.expected) << c.what;
    }
}

// Over doubles of every magnitude (bit patterns drawn evenly, and the extremes): the field never
// exceeds 20 characters after its blank, and it reads back as the same double, or within the 13
// significant digits (5e-13 relative) where the shortest text would not fit; realAsRead answers
// the number it reads back as, and the filter's 0.
TEST(wabDeckFormats, EveryRealFitsItsFieldAndReadsBackWithinThirteenDigits) {
    std::vector<double> values = {1e-300,
                                  -1.2345678901234e+300,
                                  5e-324,
                                  -4.9406564584124654e-324,
                                  2.2250738585072009e-308,
                                  -0.0,
                                  1.7976931348623157e308,
                                  -1.7976931348623157e308,
                                  999999999999999.9,
                                  -123456789012345.67,
                                  1234.567890123,
                                  0.1 + 0.2};
    // The fixed start gives the same values in each run, so a failure can be repeated. The
    // unsigned product wraps around by definition.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        double value = 0.0;
        // Taking the bits as a double spreads the values evenly over the exponents, where scaling
        // a random fraction would give hardly any tiny ones. Patterns that are infinite or no
        // number are dropped below.
        std::memcpy(&value, &state, sizeof value);
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    for (double value : values) {
        double asRead = 0.0;
        const std::string field = WrittenByDeck([&](wabDeck& deck) {
            // With the filter on, values such as 1e-300 would be written as 0 and could not read
            // back. The same deck answers realAsRead, so both go by the same setting.
            deck.zeroFilter = false;
            deck.writeReal(value);
            asRead = deck.realAsRead(value);
        });
        ASSERT_LE(field.size() - field.find_first_not_of(' '), 20u) << field;
        const double back = std::strtod(field.c_str(), nullptr);
        // -0.0 equals 0.0, so only the sign bit shows whether the minus was kept.
        const bool exact = back == value && std::signbit(back) == std::signbit(value);
        // Rounding to 13 digits is off by at most half a unit in the last one, which is 5e-13 of a
        // number whose leading digits are near 1 and less for larger ones.
        ASSERT_TRUE(exact || std::fabs(back - value) <= 5e-13 * std::fabs(value))
            << field << " for " << value;
        ASSERT_TRUE(asRead == back && std::signbit(asRead) == std::signbit(back))
            << field << " read as " << asRead;
    }
    WrittenByDeck([](wabDeck& deck) {
        // These two run with the filter on: 4e-16 is under the threshold of 1e-15 and reads as 0,
        // while the unset value comes back as itself although a blank is written for it.
        EXPECT_EQ(deck.realAsRead(4e-16), 0.0);
        EXPECT_EQ(deck.realAsRead(-777777.0), -777777.0);
    });
}

// Material data keeps tiny constants through the filter; -0.0 still reads as 0 under it, and the
// filter is back for the values written after the material data.
TEST(wabDeckFormats, MaterialDataKeepsTinyValuesThroughTheFilter) {
    struct Case {
        const char* what;
        double value;
        double threshold;
        const char* expected;
    };
    const Case cases[] = {
        {"a creep constant", 1e-20, 1e-15, " 1E-20"},
        {"a negative one", -3e-25, 1e-15, "-3E-25"},
        {"a density under a wide threshold", 7.85e-9, 1e-6, " 7.85E-09"},
        {"negative zero", -0.0, 1e-15, " 0."},
        {"negative zero, empty threshold", -0.0, -777777.0, "-0."},
    };
    for (const Case& c : cases) {
        const std::string written = WrittenByDeck([&](wabDeck& deck) {
            deck.zeroThreshold = c.threshold;
            {
                // Tiny values are kept for as long as this object lives. The end of the block
                // brings the filter back, so 1e-20 gives " 1E-20" before the bar and " 0." after
                // it.
                const PelmorOrvia::TinyRealsKept kept(deck);
                deck.writeReal(c.value).writeText("|");
            }
            EXPECT_FALSE(deck.keepTinyReals);
            deck.writeReal(c.value);
        });
        EXPECT_EQ(written, std::string(c.expected) + "|" + Real(c.value, true, c.threshold))
            << c.what;
    }
}

// A value that is no finite number is never written: what it belongs to is left out and named,
// the item when one is open (nested items: the inner one, and the one that holds it), else its
// line, and a keyword line's whole block.
TEST(wabDeckFormats, ValuesThatAreNoFiniteNumberAreNeverWritten) {
    const double nan = std::nan("");
    struct Case {
        const char* what;
        std::function<void(wabDeck&)> write;
        const char* expected;
        std::vector<std::string> named;  // "kind: name" of each item left out
    };
    const Case cases[] = {
        {"a data line",
         [&](wabDeck& deck) {
             deck.writeText("*CLOAD\n").writeInt(1).writeText(", 1,").writeReal(2.0);
             deck.writeText("\n").writeInt(2).writeText(", 1,").writeReal(INFINITY);
             deck.writeText("\n").writeInt(3).writeText(", 1,").writeReal(-INFINITY);
             deck.writeText("\n").writeInt(4).writeText(", 1,").writeReal(4.0).writeText("\n");
         },
         "*CLOAD\n         1, 1, 2.\n         4, 1, 4.\n",
         {"deck line: 3 \"         2, 1,...\"", "deck line: 3 \"         3, 1,...\""}},
        {"a keyword line takes its block",
         [&](wabDeck& deck) {
             // The bad value stands in a keyword line, so the rest of that line and the data lines
             // after it go too, up to the next keyword, *B. Data left behind would be read as
             // belonging to *A.
             deck.writeText("*A\n*PHYSICAL CONSTANTS, ABSOLUTE ZERO=").writeReal(nan);
             deck.writeText(", STEFAN BOLTZMANN=").writeReal(1.0).writeText("\n1., 2.\n3.\n");
             deck.writeText("*B\n");
         },
         "*A\n*B\n",
         {"deck line: 2 \"*PHYSICAL CONSTANTS, ABSOLUTE ZERO=...\""}},
        {"an item goes whole",
         [&](wabDeck& deck) {
             deck.writeText("*NODE\n");
             for (int id = 1; id <= 3; ++id) {
                 // The item lasts for one pass of the loop, so the bad value in node 2 takes that
                 // node alone and its neighbours stay.
                 const PelmorOrvia::DeckItem node(deck, "node", std::to_string(id));
                 deck.writeInt(id).writeText(",").writeReal(id == 2 ? nan : 1.0).writeText(",");
                 deck.writeReal(0.0).writeText("\n");
             }
         },
         "*NODE\n         1, 1., 0.\n         3, 1., 0.\n",
         {"node: 2"}},
        {"an item left out takes the one that holds it",
         [&](wabDeck& deck) {
             {
                 const PelmorOrvia::DeckItem load(deck, "load", "Pull");
                 {
                     // The inner item closes first and so is named first. The load's own lines
                     // hold only good numbers, but they refer to the amplitude Ramp, which is no
                     // longer in the deck, so the load has to go as well.
                     const PelmorOrvia::DeckItem table(deck, "amplitude", "Ramp");
                     deck.writeText("*AMPLITUDE, NAME=Ramp\n0., 0., 1.,").writeReal(nan);
                     deck.writeText("\n");
                 }
                 deck.writeText("*CLOAD, AMPLITUDE=Ramp\n1, 1, 1.\n");
             }
             deck.writeText("*END STEP\n");
         },
         "*END STEP\n",
         {"amplitude: Ramp", "load: Pull"}},
    };
    for (const Case& c : cases) {
        // A new state for each case, so that items left out by an earlier case are not counted
        // again.
        DeckState state;
        EXPECT_EQ(WrittenByDeck(c.write, &state), c.expected) << c.what;
        std::vector<std::string> named;
        for (const PelmorOrvia::SkippedItem& item : state.skipped) {
            named.push_back(item.kind + ": " + item.name);
        }
        EXPECT_EQ(named, c.named) << c.what;
    }
}

// An open line and an open item stay in the buffer while it fills, so either can still be taken
// back however long it grew.
TEST(wabDeckFormats, AnItemLongerThanTheBufferIsTakenBackWhole) {
    const std::string text = WrittenByDeck([](wabDeck& deck) {
        deck.writeText("*KEEP\n");
        {
            const PelmorOrvia::DeckItem table(deck, "amplitude", "Long");
            deck.writeText("*AMPLITUDE, NAME=Long\n");
            // Each pass writes five characters, " 1.," and a line end, so the item grows to about
            // five times the buffer before the bad value arrives at its very end.
            for (std::size_t i = 0; i < wabDeck::kBufferSize; ++i) {
                deck.writeReal(1.0).writeText(",\n");
            }
            deck.writeReal(std::nan("")).writeText("\n");
        }
        deck.writeText("*END\n");
    });
    EXPECT_EQ(text, "*KEEP\n*END\n");
}

TEST(wabDeckFormats, OtherFormatsKeepTheRealRules) {
    const std::string text = WrittenByDeck([](wabDeck& deck) {
        // The blank before a number without a minus and the single blank for the unset value hold
        // for a given format too: " 1.50E+00", then " ", then "-2.5".
        deck.formatReal(1.5, "%.2E");
        deck.formatReal(-777777.0, "%.2E");
        deck.formatReal(-2.5, "%g");
    });
    EXPECT_EQ(text, " 1.50E+00 -2.5");
}

TEST(wabDeckFormats, IntegersTakeTenColumnsOrMore) {
    struct Case {
        int value;
        const char* expected;
    };
    // Shorter numbers are filled with blanks on the left, and longer ones are written whole:
    // -1234567890 takes 11 characters. -777777 has no special meaning as an integer and is written
    // as a number.
    const Case cases[] = {
        {7, "         7"},
        {0, "         0"},
        {10, "        10"},
        {-99, "       -99"},
        {100, "       100"},
        {-777777, "   -777777"},
        {1234567890, "1234567890"},
        {-1234567890, "-1234567890"},
        {-999999999, "-999999999"},
        {2147483647, "2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrittenByDeck([&](wabDeck& deck) { deck.writeInt(c.value); }), c.expected);
    }
}

TEST(wabDeckFormats, TextIsWrittenAsItIsAndOperationsChain) {
    const std::string text = WrittenByDeck([](wabDeck& deck) {
        // The "%s" in the name must arrive unchanged, which it would not if the text were used as
        // a format.
        deck.writeText("*NODE, NSET=").writeString("a%sb").writeText("\n").writeInt(12);
        deck.writeText(",").writeReal(1.0).writeText("\n");
    });
    EXPECT_EQ(text, "*NODE, NSET=a%sb\n        12, 1.\n");
}

// The writer's buffer goes to the file when it fills and at close: writes across its end, and
// a text longer than the buffer, arrive whole and in order; flush hands over what is buffered.
TEST(wabDeckFormats, WritesAcrossTheBufferArriveInOrder) {
    // The process id keeps test runs going on at the same time from writing to the same file.
    const std::string path = ::testing::TempDir() + "orvia_buffer_" + std::to_string(::getpid());
    // Opens the file anew at each call, so it sees only what has reached the file and nothing the
    // deck still holds.
    auto read = [&path] {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // More than twice the buffer, so it cannot fit even into an empty one.
    const std::string longText(wabDeck::kBufferSize * 2 + 17, 'x');
    std::string expected;
    {
        wabDeck deck(nullptr, path.c_str(), 0, 0, kNoSections);
        for (int i = 0; i < 20000; ++i) {
            deck.writeInt(i).writeText(",");
            const std::string digits = std::to_string(i);
            expected += std::string(10 - digits.size(), ' ') + digits + ",";
            // The long text comes in the middle, with numbers before and after it, so a text that
            // overtook the buffered ones would show as a wrong order.
            if (i == 7000) {
                deck.writeString(longText).writeReal(-2.5);
                expected += longText + "-2.5";
            }
        }
        ASSERT_TRUE(deck.flush());
        // The deck's flush hands its bytes to the C stream, which has a buffer of its own. Without
        // this call the separate read below could miss the last of them.
        std::fflush(deck.file);
        // Compares inside EXPECT_TRUE so that a failure prints the two sizes and not both long
        // texts.
        EXPECT_TRUE(read() == expected) << "flushed " << read().size() << " of " << expected.size();
        deck.writeText("\n");
        expected += "\n";
        EXPECT_TRUE(deck.close());
    }
    EXPECT_TRUE(read() == expected) << "wrote " << read().size() << " of " << expected.size();
    std::filesystem::remove(path);
}

TEST(wabDeckFormats, BufferedBytesTheFileRefusesFailTheClose) {
    // The Linux device /dev/full can be opened but refuses what is written to it for lack of
    // space, so the file is not null and the failure comes only with the bytes. One text is short
    // and the other exceeds the buffer; close has to report both.
    for (std::size_t size : {std::size_t(9), wabDeck::kBufferSize * 3}) {
        wabDeck deck(nullptr, "/dev/full", 0, 0, kNoSections);
        ASSERT_NE(deck.file, nullptr);
        deck.writeString(std::string(size, 'x'));
        EXPECT_FALSE(deck.close()) << size;
        EXPECT_TRUE(deck.writeFailed) << size;
    }
}

TEST(wabDeckFormats, NumbersIgnoreACommaDecimalLocale) {
    // Stays in force to the end of the test. A comma separates the fields of a deck line, so
    // 1234,5 would be read as two numbers.
    CommaDecimalLocale comma;
    if (!comma.Active()) {
        GTEST_SKIP() << "no locale with a decimal comma could be installed or compiled";
    }
    const std::string text = WrittenByDeck([](wabDeck& deck) {
        deck.writeReal(1234.5).writeInt(1234567);
        deck.formatReal(1234.5, "%.1f");
    });
    EXPECT_EQ(text, " 1234.5   1234567 1234.5");
}

TEST(wabDeckFormats, ADeckThatCannotBeOpenedTakesNoOutput) {
    wabDeck deck(nullptr, "/nonexistent-folder/deck.inp", 0, 0, kNoSections);
    EXPECT_EQ(deck.file, nullptr);
    // With no file open these calls must do nothing and must not crash; writeDeck then reports the
    // failed opening by its return code.
    deck.writeText("*HEADING\n").writeInt(1).writeReal(2.0).writeString("x");
    EXPECT_EQ(deck.writeDeck(), PelmorOrvia::kDeckNotOpened);
}

TEST(wabDeck, ConstructionCopiesTheSectionFlagsInOrder) {
    const std::string path = ::testing::TempDir() + "orvia_flags_" + std::to_string(::getpid());
    // The flags alternate, so two neighbours taken in the wrong order would show. The 1 and the 6
    // passed below differ for the same reason.
    const char flags[7] = {1, 0, 1, 0, 1, 0, 1};
    wabDeck deck(nullptr, path.c_str(), 1, 6, flags);
    EXPECT_NE(deck.file, nullptr);
    EXPECT_EQ((std::vector<bool>{deck.exportNodes, deck.exportElements, deck.exportMaterials,
                                 deck.exportLoads, deck.exportConstraints, deck.exportSimObjects,
                                 deck.exportSurfaces}),
              (std::vector<bool>{true, false, true, false, true, false, true}));
    EXPECT_EQ(deck.continueOnError, 1);
    EXPECT_EQ(deck.unitSystem, 6);
    EXPECT_TRUE(deck.zeroFilter);
    EXPECT_EQ(deck.zeroThreshold, 1e-15);
    EXPECT_TRUE(deck.writeGroupData);
    deck.close();
    EXPECT_EQ(deck.file, nullptr);
    std::filesystem::remove(path);
}

TEST(wabDeck, AnalysisTypeComesFromTheDefinedActiveSolutionTextWhole) {
    struct Case {
        const char* text;
        bool defined;
        int expected;
    };
    // The text has to match whole, case and trailing blank included: "Thermal " and "thermal" both
    // give 0, the same number as Structural.
    const Case cases[] = {
        {"Structural", true, 0},
        {"Thermal", true, 1},
        {"Axisymmetric Structural", true, 2},
        {"Axisymmetric Thermal", true, 3},
        {"Thermal Structural", true, 4},
        {"Thermal ", true, 0},
        {"thermal", true, 0},
        {"Thermal", false, 0},
    };
    for (const Case& c : cases) {
        PelmorOrvia::FeModel model(nullptr, nullptr, 0, "", "", "", "", "", "", nullptr, -1, false,
                                   0, false, true);
        PelmorOrvia::Solution* solution = model.GetActiveSolution();
        ASSERT_NE(solution, nullptr);
        solution->SetAnalysisType(c.text);
        // In these cases the description is what makes a solution count as defined. Without one,
        // "Thermal" gives 0 and not 1.
        if (c.defined) {
            solution->SetDescription("Solution 1");
        }
        // The analysis type is taken while the deck is built, so the solution must be set up
        // before this line. The path is null because no text is written.
        wabDeck deck(&model, nullptr, 0, 0, kNoSections);
        EXPECT_EQ(deck.analysisType, c.expected) << c.text << (c.defined ? "" : " undefined");
    }
    // Comes after the loop, when the model of the last case has already been destroyed.
    PelmorOrvia::FeModel::ReleaseProcessWideObjects();
}

TEST(wabDeck, MaterialIndexIsTheFirstPositionFromOne) {
    wabDeck deck(nullptr, nullptr, 0, 0, kNoSections);
    // 7 is listed twice and keeps its first position, 1, so 3 is at 2. An id that is not in the
    // list gives -1.
    deck.writtenMaterialIds = {7, 3, 7};
    EXPECT_EQ(deck.materialIndex(7), 1);
    EXPECT_EQ(deck.materialIndex(3), 2);
    EXPECT_EQ(deck.materialIndex(4), -1);
}

TEST(wabDeck, ElementTypeTestsLookAtTheLeadingCharacters) {
    struct Case {
        const char* type;
        bool spring1;
        bool spring2;
        bool standard;
    };
    // A longer name counts by its beginning, so SPRING1A is a SPRING1, but a shorter one does not:
    // SPRING and *KINEMATIC are standard types. Case matters, as gapuni shows, and an empty type
    // is none of the three.
    const Case cases[] = {
        {"C3D8", false, false, true},
        {"", false, false, false},
        {"SPRING1", true, false, false},
        {"SPRING1A", true, false, false},
        {"SPRING2", false, true, false},
        {"SPRING", false, false, true},
        {"*KINEMATIC COUPLING", false, false, false},
        {"*KINEMATIC", false, false, true},
        {"EF Connection 2", false, false, false},
        {"*EQUATION", false, false, false},
        {"GAPUNI", false, false, false},
        {"gapuni", false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wabDeck::isSpring1(c.type), c.spring1) << c.type;
        EXPECT_EQ(wabDeck::isSpring2(c.type), c.spring2) << c.type;
        EXPECT_EQ(wabDeck::isStandardElementType(c.type), c.standard) << c.type;
    }
}

}  // namespace
