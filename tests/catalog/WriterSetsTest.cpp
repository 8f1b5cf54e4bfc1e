#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "catalog/WriterSets.h"

using namespace PelmorOrvia;

namespace {

// Every way of filling the pattern: '#' by each of `digits`, '*' by each of `words`.
void Fill(const std::string& pattern, std::size_t at, const std::string& sofar,
          const std::vector<std::string>& digits, const std::vector<std::string>& words,
          std::vector<std::string>& names) {
    if (at == pattern.size()) {
        names.push_back(sofar);
        return;
    }
    const char c = pattern[at];
    if (c == '#' || c == '*') {
        for (const std::string& piece : c == '#' ? digits : words) {
            Fill(pattern, at + 1, sofar + piece, digits, words, names);
        }
        return;
    }
    Fill(pattern, at + 1, sofar + c, digits, words, names);
}

}  // namespace

// The writer's load and boundary set names, with each number and name part filled in every
// shape (none, digits, letters, line ends, underscores), each literal character left out or
// doubled, and any run of labels after them, read as the regular expression of those names reads
// them; case and blanks aside.
TEST(WriterSets, LoadSetNamesAsTheirRegularExpressionReadsThem) {
    const std::regex reference(
        "(BC_NSET[0-9]+_[0-9]+_S[0-9]+"
        "|BC_.+_STEP[0-9]+"
        "|NSET_WITH_TEMP_[0-9]+_IN_BC_[0-9]+"
        "|NSET_ENFORCED_CONSTRAINT_[0-9]+_DOF[0-9]+_[0-9]+_S[0-9]+"
        "|LBC_.+_[0-9]+)"
        "(_[0-9]+)*");
    const std::vector<std::string> patterns = {"BC_NSET#_#_S#", "BC_*_STEP#",
                                               "NSET_WITH_TEMP_#_IN_BC_#",
                                               "NSET_ENFORCED_CONSTRAINT_#_DOF#_#_S#", "LBC_*_#"};
    const std::vector<std::string> digits = {"", "7", "120", "X", "1_2"};
    const std::vector<std::string> words = {
        "", "A", "B_C", "_1_", "\n", "A\rB", "9", "_", "S1", std::string(1, '\0'), "STEP1"};
    const std::vector<std::string> suffixes = {"", "_1", "_1_23", "_", "_X", "1", "__1", "_1_"};
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        std::vector<std::string> shapes;
        Fill(pattern, 0, "", digits, words, shapes);
        for (std::size_t at = 0; at < pattern.size(); ++at) {
            if (pattern[at] != '#' && pattern[at] != '*') {
                Fill(pattern.substr(0, at) + pattern.substr(at + 1), 0, "", {"3"}, {"N"}, shapes);
                Fill(pattern.substr(0, at + 1) + pattern.substr(at), 0, "", {"3"}, {"N"}, shapes);
            }
        }
        for (const std::string& shape : shapes) {
            for (const std::string& suffix : suffixes) {
                names.push_back(shape + suffix);
            }
        }
    }
    int writers = 0;
    for (const std::string& name : names) {
        const bool expected = std::regex_match(name, reference);
        writers += expected ? 1 : 0;
        EXPECT_EQ(IsWriterSetName(name), expected) << '"' << name << '"';
    }
    EXPECT_GT(writers, 100);
    EXPECT_TRUE(IsWriterSetName("bc_Pin Left_step2_3"));
    EXPECT_TRUE(IsWriterSetName("Lbc_load_1_2"));
    EXPECT_FALSE(IsWriterSetName("LBC_load"));
    EXPECT_TRUE(IsWriterSetName("nall"));
    EXPECT_TRUE(IsWriterSetName("NSET_CSYS-4"));
    EXPECT_FALSE(IsWriterSetName("NSET_CSYS"));
}
