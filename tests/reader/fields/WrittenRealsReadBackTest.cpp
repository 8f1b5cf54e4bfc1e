#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "ParsedDeck.h"
#include "export/deck/DeckNumbers.h"
#include "reader/actions/ScanLayout.h"
#include "reader/fields/DataFields.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/materials/abrMaterial.h"
#include "reader/parser/DeckParser.h"

using namespace PelmorOrvia;

// Every real the deck writer writes (FormatReal, the one form every writer's reals take) is read
// back bit for bit by every way the reader takes a real: a comma field, a value alone on its line
// in real columns, a blank-separated scan, a comma layout scan and a Fortran field. The values
// sweep what a model holds at its extremes: 13 significant digits (the writer's widest form),
// exponents from the smallest to the largest normal double, negatives, whole numbers up to 1e15,
// and the shortest forms of ordinary values.

namespace {

std::vector<double> SweptValues() {
    std::vector<double> values;
    const double mantissas[] = {
        1.0, 1.5, 1.234567890123, 9.999999999999, 7.85432109876543, 3.141592653589793, 2.0 / 3.0};
    for (const double mantissa : mantissas) {
        for (int exponent = -307; exponent <= 307; exponent += 7) {
            const double value = mantissa * std::pow(10.0, exponent);
            values.push_back(value);
            values.push_back(-value);
        }
    }
    for (const double whole : {999999999999999.0, 123456789012345.0, 1e15 - 2.0, 1e15,
                               4503599627370497.0, 2.0, 210000.0, 0.0}) {
        values.push_back(whole);
        values.push_back(-whole);
    }
    values.push_back(std::numeric_limits<double>::max());
    values.push_back(std::numeric_limits<double>::min());
    values.push_back(std::numeric_limits<double>::denorm_min());
    return values;
}

// What the writer puts in a field for the value, without its leading blank.
std::string Written(double value) {
    char buffer[kRealRoom];
    std::string text(buffer, static_cast<std::size_t>(FormatReal(buffer, value) - buffer));
    return text.substr(text.find_first_not_of(' '));
}

bool SameBits(double a, double b) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

TEST(WrittenRealsReadBack, EveryReaderPathGivesTheWrittenDoubleBack) {
    int swept = 0;
    for (const double value : SweptValues()) {
        const std::string text = Written(value);
        SCOPED_TRACE(text);
        ASSERT_LE(text.size(), static_cast<std::size_t>(kRealField));
        // The writer keeps every digit that fits; a value whose shortest form does not fit is
        // written with 13 significant digits, and that is the value every path must give.
        double written = 0.0;
        ASSERT_TRUE(ReadRealField(text, written)) << "the field does not read";
        char shortest[kRealRoom];
        const std::size_t shortestSize = static_cast<std::size_t>(
            std::to_chars(shortest, shortest + kRealRoom, value).ptr - shortest);
        if (shortestSize <= static_cast<std::size_t>(kRealField) ||
            (std::fabs(value) < 1e15 && value == std::trunc(value))) {
            EXPECT_TRUE(SameBits(written, value)) << written;
        }

        DataFields fields;
        const std::string comma = "1," + text + ",2";
        ASSERT_EQ(SplitCommaFields(comma.c_str(), ',', 8, fields), 3);
        double read = 0.0;
        EXPECT_TRUE(ReadRealField(fields[1], read) && SameBits(read, written)) << "comma field";

        const std::string alone = "  " + text;
        ASSERT_EQ(CutDataLine(alone.c_str(), fields), 1);
        read = 0.0;
        EXPECT_TRUE(ReadRealField(fields[0], read) && SameBits(read, written))
            << "alone on its line";

        double layout[2] = {};
        ASSERT_EQ(SplitCommaFields((text + ",1.").c_str(), ',', 8, fields), 2);
        EXPECT_EQ(ReadFieldLayout(fields, "rr", layout), 2);
        EXPECT_TRUE(SameBits(layout[0], written)) << "field layout";

        read = 0.0;
        EXPECT_TRUE(ReadFortranReal(text, read) && SameBits(read, written)) << "Fortran field";
        ++swept;
    }
    EXPECT_GT(swept, 1000);
}

// A value alone on its line, as wide as a field may be, read whole under *DENSITY: never cut
// into columns ("7.85432109" and "876543E-09").
TEST(WrittenRealsReadBack, ADensityAloneOnItsLineReadsWhole) {
    for (const char* line : {"7.85432109876543E-09", "+1.234567890123E+300", "  2.5E-7"}) {
        ParsedDeck deck;
        ASSERT_EQ(deck.Parse(std::string("*MATERIAL, NAME=M\n*DENSITY\n") + line + "\n"),
                  kDeckAccepted)
            << deck.out;
        deck.actions.EndOfDeck();
        double expected = 0.0;
        ASSERT_TRUE(ReadRealField(line, expected));
        EXPECT_TRUE(SameBits(
            deck.materials.Materials().at(0).PropertyValue(MaterialValue::MassDensity), expected))
            << line;
    }
}

}  // namespace
