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

// The round trip's fixed point: a deck the export wrote, imported and exported again, is written
// byte for byte as it was, but for the banner's creation date and time. Over the copies of the
// CalculiX suite's decks (tests/data/roundtrip/ccx-suite), the project's own round-trip decks,
// and decks of the other folders whose orientation names, formed from a coordinate system's name,
// once grew on the way; ./dev fixpoint runs the whole suite.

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

std::vector<std::string> Decks() {
    std::vector<std::string> decks;
    for (const char* folder : {"roundtrip/ccx-suite", "roundtrip/models"}) {
        for (const auto& entry :
             fs::directory_iterator(fs::path(orvia_test::kTestDataDir) / folder)) {
            if (entry.path().extension() == ".inp") {
                decks.push_back(std::string(folder) + "/" + entry.path().filename().string());
            }
        }
    }
    for (const char* deck : {"roundtrip/reals/sens_orien1.inp", "shapes/couplings.inp"}) {
        decks.push_back(deck);
    }
    std::sort(decks.begin(), decks.end());
    return decks;
}

class FixedPoint : public ::testing::TestWithParam<std::string> {};

TEST_P(FixedPoint, TheSecondTripWritesTheFirstTripsDeck) {
    RoundTrip::Scratch scratch;
    const fs::path source = fs::path(orvia_test::kTestDataDir) / GetParam();
    const std::string name = source.filename().string();
    const fs::path deck = scratch.Folder() / name;
    fs::copy_file(source, deck);
    fs::create_directories(scratch.Folder() / "1");
    fs::create_directories(scratch.Folder() / "2");
    const fs::path first = scratch.Folder() / "1" / name;
    const fs::path second = scratch.Folder() / "2" / name;
    const Outcome one =
        RunHost("export --from-deck " + deck.string() + " --deck " + first.string());
    ASSERT_TRUE(one.exitCode == 0 || one.exitCode == 5) << one.out;
    const Outcome two =
        RunHost("export --from-deck " + first.string() + " --deck " + second.string());
    ASSERT_TRUE(two.exitCode == 0 || two.exitCode == 5) << two.out;
    const std::vector<std::string> before = ComparableLines(first);
    const std::vector<std::string> after = ComparableLines(second);
    ASSERT_FALSE(before.empty());
    const auto known = KnownToDiffer().find(GetParam());
    if (known == KnownToDiffer().end()) {
        EXPECT_TRUE(before == after) << FirstDifference(before, after);
        return;
    }
    // A known difference is held to: once the deck comes back whole, the list must change.
    RecordProperty("known difference", known->second);
    EXPECT_FALSE(before == after)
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
