#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "CommaDecimalLocale.h"
#include "reader/fields/DataFields.h"
#include "reader/fields/FieldNumbers.h"

using namespace PelmorOrvia;

namespace {

constexpr int kUntouched = -4242;
constexpr double kUntouchedReal = -42.42;

struct IntCase {
    const char* text;
    bool reads;
    int value;
};

struct RealCase {
    const char* text;
    bool reads;
    double value;
};

template <typename Read>
void CheckInts(const char* what, Read read, std::initializer_list<IntCase> cases) {
    for (const IntCase& c : cases) {
        int value = kUntouched;
        EXPECT_EQ(read(c.text, value), c.reads) << what << " '" << c.text << "'";
        EXPECT_EQ(value, c.reads ? c.value : kUntouched) << what << " '" << c.text << "'";
    }
}

template <typename Read>
void CheckReals(const char* what, Read read, std::initializer_list<RealCase> cases) {
    for (const RealCase& c : cases) {
        double value = kUntouchedReal;
        EXPECT_EQ(read(c.text, value), c.reads) << what << " '" << c.text << "'";
        EXPECT_EQ(value, c.reads ? c.value : kUntouchedReal) << what << " '" << c.text << "'";
    }
}

}  // namespace

// Integers are read whole: a field that goes on past its digits ("12ABC", "3a", "2.5") does not
// read, where "%d" would take its leading digits.
TEST(FieldNumbers, IntegersReadWholeWithARangeCheck) {
    CheckInts("%d", ReadInt,
              {
                  {"12", true, 12},
                  {"12ABC", false, 0},
                  {"3a", false, 0},
                  {"12 ", true, 12},
                  {"+5", true, 5},
                  {"-7", true, -7},
                  {" \t 42", true, 42},
                  {"2.5", false, 0},
                  {"1e5", false, 0},
                  {"0x10", false, 0},
                  {"007", true, 7},
                  {"999999999", true, 999999999},
                  {"-999999999,", false, 0},
                  {"-999999999", true, -999999999},
                  {"1000000000", true, 1000000000},
                  {"000000000000012", true, 12},
                  {"2147483647", true, 2147483647},
                  {"-2147483648", true, -2147483647 - 1},
                  {"2147483648", false, 0},
                  {"-2147483649", false, 0},
                  {"99999999999", false, 0},
                  {"99999999999999999999999", false, 0},
                  {"+-5", false, 0},
                  {"-+5", false, 0},
                  {"+ 5", false, 0},
                  {"-", false, 0},
                  {"", false, 0},
                  {"SETA", false, 0},
                  {"\xff", false, 0},
              });
}

TEST(FieldNumbers, IntegersInAnyBaseReadLikePercentI) {
    CheckInts("%i", ReadIntAnyBase,
              {
                  {"10", true, 10},
                  {"0x10", true, 16},
                  {"0XfF", true, 255},
                  {"-0x10", true, -16},
                  {"+010", true, 8},
                  {"0", true, 0},
                  {"08", false, 0},
                  {"0x", false, 0},
                  {"0xG", false, 0},
                  {"12AB", false, 0},
                  {"0x7fffffff", true, 2147483647},
                  {"0x80000000", false, 0},
                  {"99999999999", false, 0},
                  {"NODE", false, 0},
              });
}

// Reals read as the solver reads them: the whole field, a Fortran D exponent as E.
TEST(FieldNumbers, RealsReadWholeWithFortranExponents) {
    CheckReals("%lg", ReadReal,
               {
                   {"1.5", true, 1.5},
                   {"-.5", true, -0.5},
                   {"1.", true, 1.0},
                   {"+2.5E+3", true, 2500.0},
                   {"  7", true, 7.0},
                   {"12ABC", false, 0.0},
                   {"1.5D-3", true, 0.0015},
                   {"1,5", false, 0.0},
                   {"1e", false, 0.0},
                   {"2.1D5", true, 210000.0},
                   {"1.d0", true, 1.0},
                   {"-3d-1", true, -0.3},
                   {"1.5D", false, 0.0},
                   {"1D2D3", false, 0.0},
                   {"0x1d", true, 29.0},
                   {"0x1p3", true, 8.0},
                   {"0x.", false, 0.0},
                   {"-0X1.8P1", true, -3.0},
                   {"1e-400", true, 0.0},
                   {"1e400", false, 0.0},
                   {"-1e400", false, 0.0},
                   {".", false, 0.0},
                   {"E5", false, 0.0},
                   {"+-1", false, 0.0},
                   {"", false, 0.0},
                   {"inf", false, 0.0},
                   {"nan", false, 0.0},
                   // A binary exponent is whole or the field is no number.
                   {"0x1p-3", true, 0.125},
                   {"0x1p+-3", false, 0.0},
                   {"0x1p", false, 0.0},
                   {"0x1p+", false, 0.0},
                   {"0x1.8p+1", true, 3.0},
                   {"0x1.8.p1", false, 0.0},
               });
    double tiny = 1.0;
    ASSERT_TRUE(ReadReal("-1e-400", tiny));
    EXPECT_TRUE(std::signbit(tiny));
}

// Numbers the reader cannot hold do not read, and are noted so that their line is refused
// rather than given a substitute; words that only begin like one are names, not refused.
TEST(FieldNumbers, OutOfRangeAndNonFiniteNumbersAreRefused) {
    struct Case {
        const char* text;
        bool refused;
        const char* noted;  // the text noted for the message
    };
    const Case cases[] = {
        {"nan", true, "nan"},
        {"-NaN", true, "-NaN"},
        {"nan(7)", true, "nan(7)"},
        {"inf", true, "inf"},
        {"+Infinity", true, "Infinity"},
        {"1e999", true, "1e999"},
        {"-1.5E+400abc", true, "-1.5E+400"},
        {"0x1p99999", true, "0x1p99999"},
        {"1e-999", false, ""},
        {"INFO", false, ""},
        {"NANCY", false, ""},
        {"0x1p3", false, ""},
        {"1.5", false, ""},
        {"12ABC", true, "12ABC"},
        {"1.2.3 ", true, "1.2.3"},
        {"1.5D", true, "1.5D"},
        {"0x1p+-3", true, "0x1p+-3"},
    };
    for (const Case& c : cases) {
        RefusedNumber::Clear();
        double value = kUntouchedReal;
        const bool read = ReadReal(c.text, value);
        EXPECT_EQ(RefusedNumber::Any(), c.refused) << c.text;
        EXPECT_EQ(RefusedNumber::First(), c.noted) << c.text;
        if (c.refused) {
            EXPECT_FALSE(read) << c.text;
            EXPECT_EQ(value, kUntouchedReal) << c.text;
        }
    }

    const char* const refusedInts[] = {"99999999999", "-2147483649", "2147483648 "};
    for (const char* text : refusedInts) {
        RefusedNumber::Clear();
        int value = kUntouched;
        EXPECT_FALSE(ReadInt(text, value)) << text;
        EXPECT_TRUE(RefusedNumber::Any()) << text;
    }
    RefusedNumber::Clear();
    int id = 0;
    EXPECT_TRUE(ReadInt("-2147483648", id));
    EXPECT_FALSE(ReadInt("NODE", id));
    EXPECT_FALSE(ReadIntAnyBase("0x80000000", id));
    EXPECT_EQ(RefusedNumber::First(), "80000000");

    // The Fortran and scanning forms refuse the same way.
    RefusedNumber::Clear();
    double real = 0.0;
    EXPECT_FALSE(ReadFortranReal("1.5D999", real));
    EXPECT_TRUE(RefusedNumber::Any());
    RefusedNumber::Clear();
    std::string_view rest = "1.0 nan 2.0";
    EXPECT_TRUE(ScanReal(rest, real));
    EXPECT_FALSE(RefusedNumber::Any());
    EXPECT_FALSE(ScanReal(rest, real));
    EXPECT_TRUE(RefusedNumber::Any());
    RefusedNumber::Clear();
}

// The exponent letter D of Fortran: one D or d counts as E, two or more make the field unread.
TEST(FieldNumbers, FortranExponents) {
    CheckReals("D rule", ReadFortranReal,
               {
                   {"1.5D-3", true, 0.0015},
                   {"2.0D3", true, 2000.0},
                   {"2.0d3", true, 2000.0},
                   {"1.5E-3", true, 0.0015},
                   {"7", true, 7.0},
                   {"1D2D3", false, 0.0},
                   {"1d2D", false, 0.0},
                   {"0x1d", true, 29.0},
                   {"-0x1Dp1", true, -58.0},
                   {"D", false, 0.0},
               });
    const std::string longField = "1.5D1" + std::string(300, ' ');
    double value = 0.0;
    ASSERT_TRUE(ReadFortranReal(longField, value));
    EXPECT_EQ(value, 15.0);
}

// The scan forms step over one number at a time, as "%d %lg" would.
TEST(FieldNumbers, ScansStepOverOneNumber) {
    std::string_view rest = " 3  -2.5e1 x";
    int first = 0;
    double second = 0.0;
    ASSERT_TRUE(ScanInt(rest, first));
    ASSERT_TRUE(ScanReal(rest, second));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, -25.0);
    EXPECT_EQ(rest, " x");
    EXPECT_FALSE(ScanReal(rest, second));
    EXPECT_EQ(rest, " x");

    // A Fortran exponent is part of the number it ends.
    std::string_view direction = "1.d0 0.D0 -2.5d-1";
    double v[3] = {};
    for (double& component : v) {
        ASSERT_TRUE(ScanReal(direction, component));
    }
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], -0.25);
}

// A field that must hold a number: blank reads nothing unrefused, anything else but one whole
// number is refused.
TEST(FieldNumbers, NumberFieldsRefuseEverythingElse) {
    struct Case {
        const char* text;
        bool reads;
        bool refused;
        int value;
    };
    const Case cases[] = {
        {"3", true, false, 3},   {" 11 ", true, false, 11},   {"", false, false, 0},
        {"  ", false, false, 0}, {"x", false, true, 0},       {"3a", false, true, 0},
        {"2.5", false, true, 0}, {"ENCASTR", false, true, 0},
    };
    for (const Case& c : cases) {
        RefusedNumber::Clear();
        int value = kUntouched;
        EXPECT_EQ(ReadIntField(c.text, value), c.reads) << c.text;
        EXPECT_EQ(RefusedNumber::Any(), c.refused) << c.text;
        EXPECT_EQ(value, c.reads ? c.value : kUntouched) << c.text;
    }
    RefusedNumber::Clear();
    double real = 0.0;
    ASSERT_TRUE(ReadRealField("2.1D5", real));
    EXPECT_EQ(real, 210000.0);
}

// The one-pass reads of the usual fields (a plain id, a decimal real that fills its field) give
// what the long reads give, and leave every other field to them: a sign, a tenth digit, blanks,
// a Fortran or hexadecimal exponent, a number out of range, an infinity, a word.
TEST(FieldNumbers, TheOnePassReadsAgreeWithTheLongReads) {
    const char* const ints[] = {"7",   " -12 ", "+5", "\t8\t", "123456789", "1234567890", "-0",
                                "12a", "",      "-",  "1 2",   "0x10",      "99999999999"};
    for (const char* text : ints) {
        SCOPED_TRACE(text);
        RefusedNumber::Clear();
        int plain = kUntouched;
        int read = kUntouched;
        const bool readsPlain = ReadPlainInt(text, plain);
        const bool reads = ReadInt(text, read);
        EXPECT_FALSE(readsPlain && RefusedNumber::Any());
        if (readsPlain) {
            EXPECT_TRUE(reads);
            EXPECT_EQ(plain, read);
        } else {
            EXPECT_EQ(plain, kUntouched);
        }
    }
    struct Real {
        const char* text;
        bool reads;
        bool refused;
        double value;
    };
    const Real reals[] = {
        {"1.5", true, false, 1.5},      {" -.25 ", true, false, -0.25},
        {"+2.", true, false, 2.0},      {"1.5D3", true, false, 1500.0},
        {"0x1p3", true, false, 8.0},    {"1e-400", true, false, 0.0},
        {"-1e-400", true, false, -0.0}, {"1e400", false, true, 0.0},
        {"nan", false, true, 0.0},      {"-inf", false, true, 0.0},
        {"12ABC", false, true, 0.0},    {"1.2.3", false, true, 0.0},
        {"", false, false, 0.0},        {"ENCASTRE", false, true, 0.0},
    };
    for (const Real& c : reals) {
        SCOPED_TRACE(c.text);
        RefusedNumber::Clear();
        double value = 42.0;
        EXPECT_EQ(ReadRealField(c.text, value), c.reads);
        EXPECT_EQ(RefusedNumber::Any(), c.refused);
        if (c.reads) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(std::signbit(value), std::signbit(c.value));
        } else {
            EXPECT_EQ(value, 42.0);
        }
    }
    RefusedNumber::Clear();
}

// A host may set a locale whose decimal point is a comma; deck numbers read the same.
TEST(FieldNumbers, ReadTheSameUnderACommaDecimalLocale) {
    CommaDecimalLocale locale;
    if (!locale.Active()) {
        GTEST_SKIP() << "no comma-decimal locale could be installed or built";
    }
    double value = 0.0;
    ASSERT_TRUE(ReadReal("1.5", value));
    EXPECT_EQ(value, 1.5);
    ASSERT_TRUE(ReadFortranReal("2.5D2", value));
    EXPECT_EQ(value, 250.0);
    EXPECT_FALSE(ReadReal("1,5", value));
    RefusedNumber::Clear();

    DataFields fields;
    ASSERT_EQ(SplitCommaFields("7,0.25,-1.5e2", ',', 4, fields), 3);
    int id = 0;
    ASSERT_TRUE(ReadInt(fields[0], id));
    ASSERT_TRUE(ReadReal(fields[1], value));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(value, 0.25);
}

// A plain decimal reads to the double from_chars gives, bit for bit, on both sides of every
// bound of the short way (digits, 2^53, powers of ten up to 22, eight digits at a time) and
// over a seeded sweep of printed doubles.
TEST(ReadRealField, PlainDecimalsReadAsFromChars) {
    std::vector<std::string> texts = {
        "0",
        "-0",
        "-0.0",
        "1.",
        ".5",
        "-.5",
        "0.02702702702702703",
        "0.43243243243243",
        "9007199254740991",
        "9007199254740992",
        "9007199254740993",
        "0.9007199254740993",
        "1234567890123456789",
        "12345678901234567890",
        "1.234567890123456789",
        "0.00000000000000000001",
        "00000000000000000001.5",
        "1e22",
        "1e23",
        "1E-22",
        "1e-23",
        "123456.78e-20",
        "5e+3",
        "12345678",
        "0.12345678",
        "0.123456789",
        "1234567.12345678",
        "99999999.99999999",
        "0.1",
        "0.3",
        "2.2250738585072014e-308",
    };
    std::mt19937_64 random(20261217);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const double value =
            std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 90)) *
            (random() % 2 == 0 ? 1.0 : -1.0);
        const int digits = 1 + static_cast<int>(random() % 18);
        std::snprintf(text, sizeof text,
                      i % 3 == 0   ? "%.*g"
                      : i % 3 == 1 ? "%.*f"
                                   : "%.*E",
                      digits, value);
        texts.push_back(text);
    }
    for (const std::string& field : texts) {
        double expected = 0.0;
        const std::from_chars_result read =
            std::from_chars(field.data(), field.data() + field.size(), expected);
        ASSERT_TRUE(read.ec == std::errc() && read.ptr == field.data() + field.size()) << field;
        double value = 42.0;
        ASSERT_TRUE(ReadRealField(field, value)) << field;
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0)
            << field << ": " << value << " against " << expected;
    }
}
