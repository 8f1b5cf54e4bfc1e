/*
 * Checks how PropListReader turns a dialog's answers into values and when it falls back to the
 * default. Tests fill the in-memory options through Options() and read them through list, which
 * works on the same database. Outputs start with something other than the expected value, so a
 * read that leaves them alone is noticed. The reads here return 1 even when the default was used,
 * so the return value does not tell the two cases apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "memhost/HostDb.h"
#include "memhost/MemPropList.h"
#include "pelmor_api/services/PropListReader.h"

using PelmorOrvia::PropListReader;

namespace {

class PropListReaderTest : public ::testing::Test {
  protected:
    Memhost::DialogOptions& Options() { return db->Dialog(); }

    // Must stay above list, which is constructed from it.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::MemPropList list{db};
};

TEST_F(PropListReaderTest, UnitsMenuIndexGivesTheUnitSystem) {
    const struct {
        int index;
        int units;  // with the default 4
    } cases[] = {
        {0, 0},
        {3, 3},
        {6, 6},
        {8, 8},
        // "none", and anything outside the menu, keep the default.
        {9, 4},
        {12, 4},
        {-1, 4},
    };
    for (const auto& c : cases) {
        Options().optionIndexes["units"] = c.index;
        int units = -5;
        EXPECT_EQ(1, PropListReader::ReadUnits(list, "units", units, 4)) << c.index;
        EXPECT_EQ(c.units, units) << c.index;
    }
}

TEST_F(PropListReaderTest, IntegersAndFlagsTakeTheHostsAnswer) {
    Options().integers["steps"] = 12;
    Options().bools["nlgeom"] = true;
    int steps = 0;
    bool nlgeom = false;
    EXPECT_EQ(1, PropListReader::ReadInteger(list, "steps", steps, 3));
    EXPECT_EQ(12, steps);
    // steps still holds 12 from the read before, so 3 proves that a missing name overwrites the
    // output with the default.
    EXPECT_EQ(1, PropListReader::ReadInteger(list, "missing", steps, 3));
    EXPECT_EQ(3, steps);
    EXPECT_EQ(1, PropListReader::ReadBool(list, "nlgeom", nlgeom, false));
    EXPECT_TRUE(nlgeom);
    EXPECT_EQ(1, PropListReader::ReadBool(list, "missing", nlgeom, false));
    EXPECT_FALSE(nlgeom);
}

TEST_F(PropListReaderTest, TextsKeepTheDefaultForNothingOrEmpty) {
    Options().strings["title"] = "Bracket";
    Options().strings["empty"] = "";
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"title", "Bracket"}, {"empty", "fallback"}, {"missing", "fallback"}};
    for (const auto& c : cases) {
        std::string text = "before";
        EXPECT_EQ(1, PropListReader::ReadString(list, c.name, text, "fallback")) << c.name;
        EXPECT_EQ(c.text, text) << c.name;
    }
}

TEST_F(PropListReaderTest, IntegerArraysAreAlwaysReplaced) {
    Options().integerArrays["groups"] = {4, 2, 9};
    // Present but empty counts as no answer: with the default {7} the read gives {7}, just as for
    // a missing name.
    Options().integerArrays["none"] = {};
    const std::vector<int> fallback = {7};
    const struct {
        const char* name;
        // Null means there is no default; the result is then empty, not the former contents.
        const std::vector<int>* defaultValues;
        std::vector<int> read;
    } cases[] = {
        {"groups", &fallback, {4, 2, 9}}, {"none", &fallback, {7}},
        {"missing", &fallback, {7}},      {"none", nullptr, {}},
        {"missing", nullptr, {}},
    };
    for (const auto& c : cases) {
        // Longer than the longest expected result, so leftovers from appending or partial
        // overwriting would show.
        std::vector<int> read = {1, 1, 1, 1};
        EXPECT_EQ(1, PropListReader::ReadIntegerArray(list, c.name, read, c.defaultValues))
            << c.name;
        EXPECT_EQ(c.read, read) << c.name << (c.defaultValues == nullptr ? " no default" : "");
    }
}

}  // namespace
