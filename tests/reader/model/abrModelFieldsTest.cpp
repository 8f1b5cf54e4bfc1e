/*
 * Checks the state a model holds while a deck is read: the debug flag taken from the environment
 * at construction, the title, the tally of unsupported keywords and the gap conductance work
 * record. The flag tests change the process environment, and one also installs host services, so
 * they undo both before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "memhost/HostDb.h"
#include "memhost/MemServices.h"
#include "pelmor_api/services/HostServices.h"
#include "reader/model/abrModelFields.h"

using namespace PelmorOrvia;

TEST(abrModelFields, DebugFlagOnlyForExactlyOne) {
    struct Case {
        const char* value;  // null: unset
        bool debug;
    };
    const Case cases[] = {{nullptr, false}, {"1", true},     {"0", false},
                          {"11", false},    {"true", false}, {"", false}};
    for (const Case& c : cases) {
        if (c.value != nullptr) {
            setenv("ABAQUS_DEBUG", c.value, 1);
        } else {
            unsetenv("ABAQUS_DEBUG");
        }
        // A new model is built for each case because the variable is read by the constructor.
        EXPECT_EQ(abrModelFields().IsDebug(), c.debug) << (c.value ? c.value : "unset");
    }
    unsetenv("ABAQUS_DEBUG");
}

// The host's environment answers first; the process environment only where the host has none.
TEST(abrModelFields, DebugFlagAsksTheHostFirst) {
    auto db = Memhost::HostDb::Create();
    HostServices::Instance().SetServices(std::make_shared<Memhost::MemServices>(db));
    setenv("ABAQUS_DEBUG", "1", 1);
    // The two environments disagree here, so a false flag can come from the host alone.
    db->Services().environment["ABAQUS_DEBUG"] = "0";
    EXPECT_FALSE(abrModelFields().IsDebug());
    db->Services().environment.erase("ABAQUS_DEBUG");
    EXPECT_TRUE(abrModelFields().IsDebug());
    unsetenv("ABAQUS_DEBUG");
    // The services sit in a shared instance and would otherwise still answer in later tests.
    HostServices::Release();
}

TEST(abrModelFields, HeadingReplacesTheTitle) {
    abrModelFields model("beam.inp");
    EXPECT_EQ(model.Title(), "beam.inp");
    model.SetHeading("");
    // Neither an empty nor a null heading may wipe out the title given at construction.
    model.SetHeading(nullptr);
    EXPECT_EQ(model.Title(), "beam.inp");
    model.SetHeading("Cantilever");
    EXPECT_EQ(model.Title(), "Cantilever");
    const std::string longTitle(300, 't');
    model.SetHeading(longTitle.c_str());
    // 300 characters are cut to the first 256.
    EXPECT_EQ(model.Title(), longTitle.substr(0, 256));
}

TEST(abrModelFields, UnsupportedKeywordTally) {
    abrModelFields model;
    model.CountUnsupportedKeyword("*PREPRINT");
    model.CountUnsupportedKeyword("*RESTART");
    model.CountUnsupportedKeyword("*PREPRINT");
    model.CountUnsupportedKeyword("*preprint");  // case matters
    const auto& tally = model.UnsupportedKeywords();
    // Four calls give three entries, kept in order of first appearance.
    ASSERT_EQ(tally.size(), 3u);
    EXPECT_EQ(tally[0].text, "*PREPRINT");
    EXPECT_EQ(tally[0].count, 2);
    EXPECT_EQ(tally[1].text, "*RESTART");
    EXPECT_EQ(tally[1].count, 1);
    EXPECT_EQ(tally[2].text, "*preprint");
}

TEST(abrModelFields, StartingState) {
    abrModelFields model;
    EXPECT_EQ(model.skipInitialConditions, 1);
    EXPECT_TRUE(model.gapConductances.empty());
    EXPECT_TRUE(model.nodalThicknesses.empty());

    GapConductanceRecord& gap = model.currentGapConductance;
    EXPECT_EQ(gap.firstFlag, 0);
    EXPECT_EQ(gap.secondFlag, 1);
    gap.SetName(std::string(300, 'g'));
    EXPECT_EQ(gap.name.size(), GapConductanceRecord::kNameCapacity);
    gap.firstFlag = 1;
    gap.secondFlag = 0;
    gap.firstValues = {1.0, 2.0};
    gap.secondValues = {3.0};
    gap.Reset();
    EXPECT_TRUE(gap.name.empty());
    EXPECT_EQ(gap.firstFlag, 0);
    // Reset brings back the starting values, and for this flag that is 1, not 0.
    EXPECT_EQ(gap.secondFlag, 1);
    EXPECT_TRUE(gap.firstValues.empty());
    EXPECT_TRUE(gap.secondValues.empty());
}
