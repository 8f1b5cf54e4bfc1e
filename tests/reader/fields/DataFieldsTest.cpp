#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "reader/fields/DataFields.h"
#include "reader/fields/FieldNumbers.h"

using namespace PelmorOrvia;

namespace {

using Fields = std::vector<std::string>;

// The counted fields, then every position up to the most asked for must be empty past them.
Fields Counted(const DataFields& fields, std::size_t most) {
    Fields counted;
    for (int i = 0; i < fields.Count(); ++i) {
        counted.emplace_back(fields[static_cast<std::size_t>(i)]);
        EXPECT_EQ(std::string(fields.Text(static_cast<std::size_t>(i))), counted.back());
    }
    for (std::size_t i = static_cast<std::size_t>(fields.Count()); i < most; ++i) {
        EXPECT_TRUE(fields.IsEmpty(i)) << "field " << i << " past the count";
    }
    return counted;
}

}  // namespace

TEST(SplitCommaFields, CutsFromTheLeftCountsAndStripsBlanks) {
    struct Case {
        const char* label;
        std::string line;
        char separator;
        int most;
        Fields expected;
    };
    const std::string x250(250, 'x');
    const Case cases[] = {
        {"the last field takes the remainder", "1,2,3,4,5", ',', 4, {"1", "2", "3", "4,5"}},
        {"a single field takes the line", "1,2", ',', 1, {"1,2"}},
        {"the remainder is stripped too", "1, 2 ,3 ", ',', 2, {"1", "2,3"}},
        {"a trailing comma adds no field", "1,2,", ',', 8, {"1", "2"}},
        // A trailing empty field is legal wherever the line ends, the remainder's too.
        {"a trailing comma after the last field",
         "TOP, 3, 3, 0.01,",
         ',',
         4,
         {"TOP", "3", "3", "0.01"}},
        {"trailing commas after the last field", "7,1,10.,,,", ',', 3, {"7", "1", "10."}},
        {"an empty last field and its comma", "7321, 1, ,", ',', 3, {"7321", "1"}},
        {"the remainder keeps its inner commas", "1,2,3,4,5,", ',', 4, {"1", "2", "3", "4,5"}},
        {"a blank last field is not counted", "1,2, \t ", ',', 8, {"1", "2"}},
        {"empty fields in front count", ",,5", ',', 8, {"", "", "5"}},
        {"an empty field in the middle counts", "1,,3", ',', 8, {"1", "", "3"}},
        {"an empty line counts nothing", "", ',', 8, {}},
        {"blanks inside a field go", "A B,\t1 0\t0 ", ',', 8, {"AB", "100"}},
        {"a line without the separator is one field", "  12  13 ", ',', 8, {"1213"}},
        {"another separator", "a;b,c;d", ';', 8, {"a", "b,c", "d"}},
        {"the tail past 256 characters is lost", x250 + ",123456789", ',', 8, {x250, "12345"}},
        {"no field asked for", "1,2", ',', 0, {}},
        // A line is looked at sixteen characters at a time where the processor allows.
        {"separators on either side of the sixteenth character",
         "aaaaaaaaaaaaaaa,,bbbbbbbbbbbbbb,c",
         ',',
         8,
         {"aaaaaaaaaaaaaaa", "", "bbbbbbbbbbbbbb", "c"}},
        {"a blank past the first sixteen characters",
         "1,2,3,4,5,6,7,8,9 ,10",
         ',',
         12,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"the last field takes the rest of a later chunk, its blanks stripped",
         "1,22222222222222222222,333333333333,4 4",
         ',',
         2,
         {"1", "22222222222222222222,333333333333,44"}},
        {"a separator as the thirty-second character",
         "0123456789abcdefghijklmnopqrstu,v",
         ',',
         8,
         {"0123456789abcdefghijklmnopqrstu", "v"}},
    };
    DataFields fields;
    for (const Case& c : cases) {
        const int count = SplitCommaFields(c.line.c_str(), c.separator, c.most, fields);
        EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.label;
        EXPECT_EQ(Counted(fields, 8), c.expected) << c.label;
    }
    EXPECT_EQ(SplitCommaFields(nullptr, ',', 8, fields), 0);
}

// A line of commas alone makes the most fields there can be, and the fields stay apart.
TEST(SplitCommaFields, ALineOfCommasFillsEveryField) {
    DataFields fields;
    const std::string commas(300, ',');
    EXPECT_EQ(SplitCommaFields(commas.c_str(), ',', 1000, fields), 256);
    EXPECT_TRUE(fields.IsEmpty(0));
    EXPECT_TRUE(fields.IsEmpty(256));

    // Only the last empty field is left uncounted.
    const std::string tail = "1,22,333," + std::string(247, ',');
    EXPECT_EQ(SplitCommaFields(tail.c_str(), ',', 1000, fields), 250);
    EXPECT_EQ(fields[1], "22");
    EXPECT_STREQ(fields.Text(2), "333");
    EXPECT_TRUE(fields.IsEmpty(3));
}

// A line with a comma is cut at its commas, every field apart; one without at its blanks, so a
// field is never joined onto another and a real written with all its digits stays whole.
TEST(CutDataLine, CommasElseBlanks) {
    struct Case {
        const char* label;
        std::string line;
        Fields expected;
    };
    const Case cases[] = {
        {"commas", "1,2,,4", {"1", "2", "", "4"}},
        {"blanks inside a comma field go", "1, 2 0,3", {"1", "20", "3"}},
        {"a last empty field is not counted", "1,2,,,", {"1", "2", "", ""}},
        {"no field is joined onto the last",
         "1,2,3,4,5,6,7,8,9,10,11",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {"blanks and tabs without a comma", "    5\t   7  ", {"5", "7"}},
        {"a name alone", "   NALL", {"NALL"}},
        {"a real of 24 characters alone",
         "   -1.234567890123456E+300",
         {"-1.234567890123456E+300"}},
        {"a line of blanks", "        ", {}},
        {"an empty line", "", {}},
    };
    DataFields fields;
    for (const Case& c : cases) {
        EXPECT_EQ(CutDataLine(c.line.c_str(), fields), static_cast<int>(c.expected.size()))
            << c.label;
        EXPECT_EQ(Counted(fields, 16), c.expected) << c.label;
    }
}

// The cut looks at the first 256 characters only.
TEST(CutDataLine, StopsAtTheLineLimit) {
    DataFields fields;
    std::string line;
    for (int i = 1; i <= 60; ++i) {
        const std::string number = std::to_string(i);
        line += number + std::string(5 - number.size(), ' ');
    }
    EXPECT_EQ(CutDataLine(line.c_str(), fields), 52);
    EXPECT_EQ(fields[50], "51");
    EXPECT_EQ(fields[51], "5");  // column 256 holds the first digit of 52
}

// The in-place count and first field answer what the cut makes, for every form the cut reads:
// commas (blank, tab and CR fields, a blank field inside), words, lines past the limit, a NUL.
TEST(CountDataLineFields, AnswersWhatTheCutMakes) {
    std::string longLine;
    for (int i = 1; i <= 60; ++i) {
        longLine += std::to_string(i) + ",   ";
    }
    std::string longWords;
    for (int i = 1; i <= 60; ++i) {
        longWords += std::to_string(i) + "    ";
    }
    const std::string lines[] = {
        "1,2,,4",
        " 12 , 0., 1., 2.",
        "1, 2 0,3",
        " 1 2, 3",
        "1,2,,,",
        "1,2, \t",
        "1,2,\r",
        "1,2,3,\r\n",
        ",",
        ", 5",
        "  \t, 5",
        "    5\t   7  ",
        "5\r",
        "\r\n",
        "   NALL",
        "        ",
        "",
        std::string(300, ','),
        longLine,
        longWords,
        std::string("7, 8\0, 9", 8),
        std::string("\0 7, 8", 6),
        "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,",
    };
    DataFields fields;
    for (const std::string& line : lines) {
        const int cut = CutDataLine(std::string(line).c_str(), fields);
        EXPECT_EQ(CountDataLineFields(line), cut) << '"' << line << '"';
        const DataLineField first = FirstDataLineField(line);
        EXPECT_EQ(first.given, cut > 0) << '"' << line << '"';
        if (first.whole && cut > 0) {
            EXPECT_EQ(std::string(first.text), fields[0]) << '"' << line << '"';
        }
        // Only a first comma field with a blank inside is left to the cut.
        EXPECT_EQ(first.whole, line != " 1 2, 3") << '"' << line << '"';
        for (int most : {1, 3, 16}) {
            std::string_view inPlace[16];
            const int taken = DataLineFieldsInPlace(line, inPlace, most);
            if (line == " 1 2, 3" || (line == "1, 2 0,3" && most > 1)) {
                EXPECT_EQ(taken, -1) << '"' << line << '"';
                continue;
            }
            ASSERT_EQ(taken, std::min(cut, most)) << '"' << line << '"';
            for (int i = 0; i < taken; ++i) {
                EXPECT_EQ(std::string(inPlace[i]), fields[static_cast<std::size_t>(i)])
                    << '"' << line << "\" field " << i;
            }
        }
    }
}

// The numbers of a line of whole numbers are the ones ReadPlainInt reads from each field, for
// fields of one to ten characters (eight and fewer are read eight characters at a time), with
// signs, blanks and other characters, and for fields at the end of the longest line.
TEST(PlainIntFields, ReadsEachFieldAsReadPlainInt) {
    const std::vector<std::string> lines = {
        "1,12,123,1234,12345,123456,1234567,12345678",
        "123456789,99999999,00000001,0,7",
        "1,-2,+3, 4 ,5\t",
        "1,2,3a,4",
        "1,2,:3,4",
        "1,2,/,4",
        "12345678,1234567/",
        "1,,3",
        "5    7",
        std::string(247, ' ') + "1,12345678",
        std::string(250, ',') + "1234567",
    };
    DataFields fields;
    for (const std::string& line : lines) {
        const int count = CutDataLine(line.c_str(), fields);
        std::vector<int> values(static_cast<std::size_t>(count) + 1, -1);
        bool plain = true;
        std::vector<int> expected(static_cast<std::size_t>(count) + 1, 0);
        for (int i = 0; i < count && plain; ++i) {
            const std::string_view field = fields.Peek(static_cast<std::size_t>(i));
            plain = field.empty() || ReadPlainInt(field, expected[static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(PlainIntFields(fields, count, values.data()), plain) << '"' << line << '"';
        for (int i = 0; plain && i < count; ++i) {
            EXPECT_EQ(values[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)])
                << '"' << line << "\" field " << i;
        }
    }
}

// A NUL ends the counted text wherever it stands: in a chunk of sixteen characters, at its
// first or last place, or in the characters after the last whole chunk.
TEST(CountDataLineFields, EndsAtANulInAnyPlace) {
    const std::string base = "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13";
    DataFields fields;
    for (std::size_t at = 0; at <= base.size(); ++at) {
        std::string line = base;
        line.insert(at, 1, '\0');
        EXPECT_EQ(CountDataLineFields(line), CutDataLine(line.c_str(), fields)) << "NUL at " << at;
    }
}
