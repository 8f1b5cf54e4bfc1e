#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "WrittenByDeck.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "reader/fixtures/CommaDecimalLocale.h"

using PelmorOrvia::wabDeck;

namespace {

constexpr char kNoSections[7] = {};

std::string Real(double value, bool filter = true, double threshold = 1e-15) {
    return WrittenByDeck([&](wabDeck& deck) {
        deck.zeroFilter = filter;
        deck.zeroThreshold = threshold;
        deck.writeReal(value);
    });
}

TEST(wabDeckFormats, RealsTakeThirteenCharactersWithTheUnsetValueBlank) {
    struct Case {
        const char* what;
        double value;
        bool filter;
        double threshold;
        const char* expected;
    };
    const Case cases[] = {
        {"positive", 1234.5, true, 1e-15, " 1.234500E+03"},
        {"negative", -0.001, true, 1e-15, "-1.000000E-03"},
        {"zero", 0.0, true, 1e-15, " 0.000000E+00"},
        {"absolute zero", -273.15, true, 1e-15, "-2.731500E+02"},
        {"an exact half rounds to even, up", 12345675000.0, true, 1e-15, " 1.234568E+10"},
        {"an exact half rounds to even, down", 12345665000.0, true, 1e-15, " 1.234566E+10"},
        {"a binary value above the half", 2.0000005, true, 1e-15, " 2.000001E+00"},
        {"rounding up", 9.9999996, true, 1e-15, " 1.000000E+01"},
        {"the unset value", -777777.0, true, 1e-15, " "},
        {"next to the unset value", -777777.5, true, 1e-15, "-7.777775E+05"},
        {"the unset value without filter", -777777.0, false, 1e-15, " "},
        {"filter bound, positive", 1e-15, true, 1e-15, " 0.000000E+00"},
        {"filter bound, negative", -1e-15, true, 1e-15, " 0.000000E+00"},
        {"just outside the filter", 1.1e-15, true, 1e-15, " 1.100000E-15"},
        {"tiny negative zeroed, with its blank", -5e-16, true, 1e-15, " 0.000000E+00"},
        {"negative zero, filter on", -0.0, true, 1e-15, " 0.000000E+00"},
        {"negative zero, filter off", -0.0, false, 1e-15, " -0.000000E+00"},
        {"tiny value, filter off", 1e-16, false, 1e-15, " 1.000000E-16"},
        {"empty threshold zeroes nothing", 1e-20, true, -777777.0, " 1.000000E-20"},
        {"negative threshold zeroes nothing", 0.5, true, -1.0, " 5.000000E-01"},
        {"wider filter", 0.5, true, 1.0, " 0.000000E+00"},
        {"three-digit exponent", 1e100, true, 1e-15, " 1.000000E+100"},
        {"three-digit negative exponent", 1e-100, false, 1e-15, " 1.000000E-100"},
        {"largest", -1.7976931348623157e308, true, 1e-15, "-1.797693E+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Real(c.value, c.filter, c.threshold), c.expected) << c.what;
    }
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
        {"a creep constant", 1e-20, 1e-15, " 1.000000E-20"},
        {"a negative one", -3e-25, 1e-15, "-3.000000E-25"},
        {"a density under a wide threshold", 7.85e-9, 1e-6, " 7.850000E-09"},
        {"negative zero", -0.0, 1e-15, " 0.000000E+00"},
        {"negative zero, empty threshold", -0.0, -777777.0, " -0.000000E+00"},
    };
    for (const Case& c : cases) {
        const std::string written = WrittenByDeck([&](wabDeck& deck) {
            deck.zeroThreshold = c.threshold;
            {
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

TEST(wabDeckFormats, InfinitiesAndNanAreTheCLibraryTextAfterTheBlankRule) {
    EXPECT_EQ(Real(INFINITY), "        INF");
    EXPECT_EQ(Real(-INFINITY), "      -INF");
    EXPECT_EQ(Real(std::nan("")), "        NAN");
}

TEST(wabDeckFormats, OtherFormatsKeepTheRealRules) {
    const std::string text = WrittenByDeck([](wabDeck& deck) {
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
        deck.writeText("*NODE, NSET=").writeString("a%sb").writeText("\n").writeInt(12);
        deck.writeText(",").writeReal(1.0).writeText("\n");
    });
    EXPECT_EQ(text, "*NODE, NSET=a%sb\n        12, 1.000000E+00\n");
}

// The writer's buffer goes to the file when it fills and at close: writes across its end, and
// a text longer than the buffer, arrive whole and in order; flush hands over what is buffered.
TEST(wabDeckFormats, WritesAcrossTheBufferArriveInOrder) {
    const std::string path = ::testing::TempDir() + "orvia_buffer_" + std::to_string(::getpid());
    auto read = [&path] {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string longText(wabDeck::kBufferSize * 2 + 17, 'x');
    std::string expected;
    {
        wabDeck deck(nullptr, path.c_str(), 0, 0, kNoSections);
        for (int i = 0; i < 20000; ++i) {
            deck.writeInt(i).writeText(",");
            const std::string digits = std::to_string(i);
            expected += std::string(10 - digits.size(), ' ') + digits + ",";
            if (i == 7000) {
                deck.writeString(longText).writeReal(-2.5);
                expected += longText + "-2.500000E+00";
            }
        }
        ASSERT_TRUE(deck.flush());
        std::fflush(deck.file);
        EXPECT_TRUE(read() == expected) << "flushed " << read().size() << " of " << expected.size();
        deck.writeText("\n");
        expected += "\n";
        EXPECT_TRUE(deck.close());
    }
    EXPECT_TRUE(read() == expected) << "wrote " << read().size() << " of " << expected.size();
    std::filesystem::remove(path);
}

TEST(wabDeckFormats, BufferedBytesTheFileRefusesFailTheClose) {
    for (std::size_t size : {std::size_t(9), wabDeck::kBufferSize * 3}) {
        wabDeck deck(nullptr, "/dev/full", 0, 0, kNoSections);
        ASSERT_NE(deck.file, nullptr);
        deck.writeString(std::string(size, 'x'));
        EXPECT_FALSE(deck.close()) << size;
        EXPECT_TRUE(deck.writeFailed) << size;
    }
}

TEST(wabDeckFormats, NumbersIgnoreACommaDecimalLocale) {
    CommaDecimalLocale comma;
    if (!comma.Active()) {
        GTEST_SKIP() << "no locale with a decimal comma could be installed or compiled";
    }
    const std::string text = WrittenByDeck([](wabDeck& deck) {
        deck.writeReal(1234.5).writeInt(1234567);
        deck.formatReal(1234.5, "%.1f");
    });
    EXPECT_EQ(text, " 1.234500E+03   1234567 1234.5");
}

TEST(wabDeckFormats, ADeckThatCannotBeOpenedTakesNoOutput) {
    wabDeck deck(nullptr, "/nonexistent-folder/deck.inp", 0, 0, kNoSections);
    EXPECT_EQ(deck.file, nullptr);
    deck.writeText("*HEADING\n").writeInt(1).writeReal(2.0).writeString("x");
    EXPECT_EQ(deck.writeDeck(), PelmorOrvia::kDeckNotOpened);
}

TEST(wabDeck, ConstructionCopiesTheSectionFlagsInOrder) {
    const std::string path = ::testing::TempDir() + "orvia_flags_" + std::to_string(::getpid());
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
        if (c.defined) {
            solution->SetDescription("Solution 1");
        }
        wabDeck deck(&model, nullptr, 0, 0, kNoSections);
        EXPECT_EQ(deck.analysisType, c.expected) << c.text << (c.defined ? "" : " undefined");
    }
    PelmorOrvia::FeModel::ReleaseProcessWideObjects();
}

TEST(wabDeck, MaterialIndexIsTheFirstPositionFromOne) {
    wabDeck deck(nullptr, nullptr, 0, 0, kNoSections);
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
