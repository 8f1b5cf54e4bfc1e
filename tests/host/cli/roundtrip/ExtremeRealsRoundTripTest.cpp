#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"

// The reals of whole models at the extremes of what the writer writes: every real of a round-trip
// model's data lines is replaced by a value of 13 significant digits (the writer's widest form),
// with large and small exponents, its sign kept, or by a whole number near 1e15. The model is
// imported, exported and imported again, and every such value the first host holds comes back in
// the second host with the same bits: a value the writer writes and the reader reads otherwise
// is a fault of one side. The models are the round-trip models and suite decks the other round
// trips take, so every writer they reach is swept.

namespace {

// Magnitudes of 13 significant digits, some below the writer's zero filter (1e-15), which an
// imported model does not use, and whole numbers near 1e15; each differs from the others, so a
// value that comes back as another one shows.
const char* const kExtremes[] = {
    "1.234567890123E+300", "9.876543210987E-12",  "4.567890123457E+14",  "999999999999999.",
    "2.718281828459E+07",  "1.000000000001",      "7.777777777777E+150", "3.333333333333E-07",
    "123456789012345.",    "6.543210987654E+22",  "8.888888888889E-03",  "5.050505050505E+99",
    "4.242424242424E-17",  "1.357913579136E-250",
};

// A field that holds a real (a point or an exponent), not an id, a DOF or a name.
bool IsReal(const std::string& field) {
    static const std::regex kReal(R"(^\s*[-+]?(\d+\.\d*|\.\d+|\d+)([eEdD][-+]?\d+)?\s*$)");
    return std::regex_match(field, kReal) && field.find_first_of(".eEdD") != std::string::npos;
}

// The deck with every non-zero real of its data lines replaced, in turn, by the extremes.
std::string WithExtremeReals(const std::string& deck, std::set<std::string>& used) {
    std::istringstream in(deck);
    std::ostringstream out;
    std::size_t next = 0;
    bool heading = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '*') {
            heading = line.size() >= 8 &&
                      (line.compare(0, 8, "*HEADING") == 0 || line.compare(0, 8, "*Heading") == 0);
            out << line << "\n";
            continue;
        }
        if (heading) {
            out << line << "\n";
            continue;
        }
        std::string rewritten;
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = line.find(',', from);
            std::string field =
                line.substr(from, comma == std::string::npos ? comma : comma - from);
            if (IsReal(field) &&
                std::stod(std::regex_replace(field, std::regex("[dD]"), "E")) != 0.0) {
                const bool negative = field.find('-') < field.find_first_of("0123456789.");
                const std::string extreme = kExtremes[next++ % std::size(kExtremes)];
                used.insert(extreme);
                field = (negative ? "-" : "") + extreme;
            }
            rewritten += field;
            if (comma == std::string::npos) {
                break;
            }
            rewritten += ",";
            from = comma + 1;
        }
        out << rewritten << "\n";
    }
    return out.str();
}

// Every number of a host description, as the host prints it (17 significant digits).
std::multiset<double> NumbersOf(const std::string& content) {
    static const std::regex kNumber(R"([-+]?(\d+\.\d*|\.\d+|\d+)([eE][-+]?\d+)?)");
    std::multiset<double> numbers;
    for (auto it = std::sregex_iterator(content.begin(), content.end(), kNumber);
         it != std::sregex_iterator(); ++it) {
        numbers.insert(std::stod(it->str()));
    }
    return numbers;
}

class ExtremeRealsRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(ExtremeRealsRoundTrip, EveryWrittenRealComesBackWithItsBits) {
    RoundTrip::Scratch scratch;
    const std::filesystem::path source =
        std::filesystem::path(orvia_test::kTestDataDir) / "roundtrip" / GetParam();
    std::set<std::string> used;
    const std::string deck = WithExtremeReals(ModelRoundTrip::ReadText(source), used);
    const RoundTrip::Trip trip = RoundTrip::Run(scratch.Write("extreme.inp", deck));
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::multiset<double> before = NumbersOf(trip.first.content);
    const std::multiset<double> after = NumbersOf(trip.second.content);
    int held = 0;
    for (const std::string& text : used) {
        for (const double value : {std::stod(text), -std::stod(text)}) {
            if (before.count(value) == 0) {
                continue;
            }
            ++held;
            EXPECT_NE(after.count(value), 0u)
                << text << " is held by the first host and not by the second\n"
                << ModelRoundTrip::ReadText(trip.exportedDeck);
        }
    }
    EXPECT_GT(held, 0) << trip.first.content;
}

// A soft brick (E = 1e-10) held at x = 0 and pulled at x = 1 by four forces of 2.5e-17: each value
// lies below the host's zero filter, and the export of the imported model writes it as read. ccx
// computes the same stretch from both decks, 1e-16 / 1e-10 = 1e-6 (a load written as 0 leaves
// the brick where it was).
TEST(ValuesBelowTheZeroFilter, ComeBackAsTheDeckGaveThem) {
    RoundTrip::Scratch scratch;
    const std::string deck =
        "*NODE, NSET=NALL\n"
        "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
        "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
        "*ELEMENT, TYPE=C3D8, ELSET=EALL\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
        "*NSET, NSET=FAR\n2, 3, 6, 7\n"
        "*MATERIAL, NAME=SOFT\n*ELASTIC\n1.E-10, 0.\n"
        "*SOLID SECTION, ELSET=EALL, MATERIAL=SOFT\n"
        "*BOUNDARY\n1, 1, 3\n4, 1, 1\n4, 3, 3\n5, 1, 2\n8, 1, 1\n"
        "*STEP\n*STATIC\n*CLOAD\n2, 1, 2.5E-17\n3, 1, 2.5E-17\n6, 1, 2.5E-17\n7, 1, 2.5E-17\n"
        "*NODE PRINT, NSET=FAR\nU\n*END STEP\n";
    const std::filesystem::path original = scratch.Write("soft.inp", deck);
    const RoundTrip::Trip trip = RoundTrip::Run(original);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string exported = ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_NE(exported.find("2.5E-17"), std::string::npos) << exported;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const std::vector<RoundTrip::DatBlock> expected = RoundTrip::RunCcx(original, failure);
    ASSERT_EQ(failure, "");
    ASSERT_EQ(expected.size(), 1u);
    for (const std::vector<double>& row : expected[0].rows) {
        ASSERT_EQ(row.size(), 4u);
        EXPECT_NEAR(row[1], 1e-6, 1e-12);
    }
    const std::vector<RoundTrip::DatBlock> actual =
        RoundTrip::RunCcx(scratch.Write("soft_back.inp", exported), failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(RoundTrip::ResultDifference(expected, actual), "") << exported;
}

// Every round-trip deck the data holds (the models and the suite decks the other round trips
// take), found on disk so that a deck added there is swept without a change here.
std::vector<std::string> RoundTripDecks() {
    const std::filesystem::path root =
        std::filesystem::path(orvia_test::kTestDataDir) / "roundtrip";
    std::vector<std::string> decks;
    for (const char* folder : {"models", "ccx-suite"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            if (entry.path().extension() == ".inp") {
                decks.push_back(std::string(folder) + "/" + entry.path().filename().string());
            }
        }
    }
    std::sort(decks.begin(), decks.end());
    return decks;
}

INSTANTIATE_TEST_SUITE_P(Models, ExtremeRealsRoundTrip, ::testing::ValuesIn(RoundTripDecks()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             name = name.substr(name.find('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
