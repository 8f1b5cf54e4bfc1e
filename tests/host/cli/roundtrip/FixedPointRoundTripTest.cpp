#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RoundTrip.h"
#include "TestPaths.h"
#include "host/cli/HostProcess.h"

// The round trip's fixed point: a deck the export wrote is read back whole (the import of it
// exits 0), and imported and exported again it is written byte for byte as it was, but for the
// banner's creation date and time, three trips deep; and no keyword line of it gives a parameter
// without its value. Over the copies of the CalculiX suite's decks
// (tests/data/roundtrip/ccx-suite), the project's own round-trip decks, decks in the style a
// meshing pre-processor writes (roundtrip/preprocessor), decks of the other
// folders whose orientation names, formed from a coordinate system's name, once grew on the way,
// whose springs once made the writer's EALL come back as the user's set, or whose frequency step
// once wrote an enforced displacement the import holds at 0, and the host's samples;
// ./dev fixpoint runs the whole suite.

namespace {

namespace fs = std::filesystem;

// The deck's lines without the banner's date and time.
std::vector<std::string> ComparableLines(const fs::path& path) {
    static const std::regex kClock(R"(^\*\*%\s+CREATION (DATE|TIME):.*)");
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_match(line, kClock)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// The first lines where the two decks part, for the message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    std::ostringstream text;
    text << "line " << at + 1 << ":\n";
    for (std::size_t i = at; i < at + 4 && i < a.size(); ++i) {
        text << "  - " << a[i] << "\n";
    }
    for (std::size_t i = at; i < at + 4 && i < b.size(); ++i) {
        text << "  + " << b[i] << "\n";
    }
    return text.str();
}

// Decks whose second trip still differs, and why. Such a deck is held to differ, so the list
// stays true: once it comes back whole, its test fails. (The import reads the names of the
// loads and constraints back from the headers the export writes, and a load or constraint a
// later step restates as the same record: every deck here comes back whole.)
const std::map<std::string, std::string>& KnownToDiffer() {
    static const std::map<std::string, std::string> known = {};
    return known;
}

// A keyword line that gives a parameter without its value ("POISSON=," or "NAME=" at the end).
bool EmptyParameter(const std::string& line) {
    static const std::regex kEmpty(R"(^\*[^*].*=\s*(,|$))");
    return std::regex_search(line, kEmpty);
}

// A deck of tests/data, or "sample:<name>" for the host's built-in sample.
constexpr const char* kSample = "sample:";

std::vector<std::string> Decks() {
    std::vector<std::string> decks;
    for (const char* folder :
         {"roundtrip/ccx-suite", "roundtrip/models", "roundtrip/preprocessor"}) {
        for (const auto& entry :
             fs::directory_iterator(fs::path(orvia_test::kTestDataDir) / folder)) {
            if (entry.path().extension() == ".inp") {
                decks.push_back(std::string(folder) + "/" + entry.path().filename().string());
            }
        }
    }
    for (const char* deck : {"roundtrip/reals/sens_orien1.inp",
                             "roundtrip/reals/structural_loads.inp", "shapes/couplings.inp",
                             "shapes/springs.inp", "sample:cantilever", "sample:shell-plate"}) {
        decks.push_back(deck);
    }
    std::sort(decks.begin(), decks.end());
    return decks;
}

class FixedPoint : public ::testing::TestWithParam<std::string> {};

TEST_P(FixedPoint, EveryTripReadsBackWholeAndWritesTheFirstTripsDeck) {
    RoundTrip::Scratch scratch;
    const bool sample = GetParam().rfind(kSample, 0) == 0;
    const std::string name = sample ? GetParam().substr(std::string(kSample).size()) + ".inp"
                                    : fs::path(GetParam()).filename().string();
    std::string source;
    if (sample) {
        source = "--sample " + name.substr(0, name.size() - 4);
    } else {
        const fs::path deck = scratch.Folder() / name;
        fs::copy_file(fs::path(orvia_test::kTestDataDir) / GetParam(), deck);
        source = "--from-deck " + deck.string();
    }
    std::vector<fs::path> trips;
    for (const char* trip : {"1", "2", "3"}) {
        fs::create_directories(scratch.Folder() / trip);
        trips.push_back(scratch.Folder() / trip / name);
    }
    const Outcome one = RunHost("export " + source + " --deck " + trips[0].string());
    ASSERT_TRUE(one.exitCode == 0 || one.exitCode == 5) << one.out;
    // A deck the export wrote is read back whole: nothing passed over, refused or left out.
    for (std::size_t trip = 1; trip < trips.size(); ++trip) {
        const Outcome again = RunHost("export --from-deck " + trips[trip - 1].string() +
                                      " --deck " + trips[trip].string());
        ASSERT_EQ(again.exitCode, 0) << "trip " << trip + 1 << "\n" << again.out << again.err;
    }
    const std::vector<std::string> first = ComparableLines(trips[0]);
    const std::vector<std::string> second = ComparableLines(trips[1]);
    const std::vector<std::string> third = ComparableLines(trips[2]);
    ASSERT_FALSE(first.empty());
    for (const std::string& line : first) {
        EXPECT_FALSE(EmptyParameter(line)) << line;
    }
    const auto known = KnownToDiffer().find(GetParam());
    if (known == KnownToDiffer().end()) {
        // A sample's deck carries what only the host holds (the banner's file names, names in
        // their case): its fixed point starts at its first read-back.
        EXPECT_TRUE(sample || first == second) << FirstDifference(first, second);
        EXPECT_TRUE(second == third) << FirstDifference(second, third);
        return;
    }
    // A known difference is held to: once the deck comes back whole, the list must change.
    RecordProperty("known difference", known->second);
    EXPECT_FALSE(first == second)
        << "the second trip is the first now: take the deck off KnownToDiffer";
}

std::string DeckTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Decks, FixedPoint, ::testing::ValuesIn(Decks()), DeckTestName);

}  // namespace
