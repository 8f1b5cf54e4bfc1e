/*
 * Checks how ids are given out for a name, card and subtype, and how generated names are built
 * from those ids. The fixture supplies a fresh registry, and the tests then register entries and
 * compare the returned ids, the lookups and the entry count. The expected numbers depend on call
 * order, since ids count up from 1, so inserting a registration in a test shifts the ids after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pelmor_api/lbc/LbcNameRegistry.h"

using PelmorOrvia::eCONSTRAINT;
using PelmorOrvia::eLOAD;
using PelmorOrvia::eSIMULATION_OBJECT;
using PelmorOrvia::LbcNameRegistry;

namespace {

// The registry is process-wide: every test starts and ends with a fresh one.
class LbcNameRegistryTest : public ::testing::Test {
  protected:
    ~LbcNameRegistryTest() override { LbcNameRegistry::Destroy(); }

    // Destroying first makes Instance() return a registry whose ids begin at 1. Fetch the
    // reference again after a Destroy() instead of keeping an older one.
    static LbcNameRegistry& Fresh() {
        LbcNameRegistry::Destroy();
        return LbcNameRegistry::Instance();
    }

    LbcNameRegistry& registry = Fresh();
};

TEST_F(LbcNameRegistryTest, LoadsAndSimulationObjectsShareIdsConstraintsNever) {
    EXPECT_EQ(registry.IdFor("A", "D", "T", eLOAD), 1);
    EXPECT_EQ(registry.IdFor("A", "D", "T", eLOAD), 1);
    EXPECT_EQ(registry.IdFor("Pair", "D", "T", eSIMULATION_OBJECT), 2);
    EXPECT_EQ(registry.IdFor("Pair", "D", "T", eSIMULATION_OBJECT), 2);
    EXPECT_EQ(registry.IdFor("Fix", "D", "T", eCONSTRAINT), 3);
    EXPECT_EQ(registry.IdFor("Fix", "D", "T", eCONSTRAINT), 4);
    // A load finds an entry a constraint registered, the first of its name, card and subtype.
    EXPECT_EQ(registry.IdFor("Fix", "D", "T", eLOAD), 3);
    // Seven calls left four entries: A, Pair and two named Fix, because the second constraint call
    // did not reuse the first.
    EXPECT_EQ(registry.NumEntries(), 4);
}

TEST_F(LbcNameRegistryTest, NameCardAndSubtypeAllDecideAndCaseMatters) {
    registry.IdFor("A", "D", "T", eLOAD);
    EXPECT_TRUE(registry.Contains("A", "D", "T"));
    EXPECT_FALSE(registry.Contains("A", "D2", "T"));
    EXPECT_FALSE(registry.Contains("A", "D", "T2"));
    EXPECT_FALSE(registry.Contains("a", "D", "T"));
    EXPECT_FALSE(registry.Contains("B", "D", "T"));

    EXPECT_EQ(registry.IdFor("A", "D2", "T", eLOAD), 2);
    EXPECT_EQ(registry.IdFor("A", "D", "T2", eLOAD), 3);
    EXPECT_EQ(registry.IdFor("a", "D", "T", eLOAD), 4);
    // Several entries under one name: the one with the matching card and subtype answers.
    EXPECT_EQ(registry.IdFor("A", "D", "T2", eSIMULATION_OBJECT), 3);
    EXPECT_TRUE(registry.Contains("A", "D2", "T"));
}

TEST_F(LbcNameRegistryTest, GeneratedNamesCarryTheNextIdAndGrowUnderscores) {
    // Four entries bring the next id to 5, which the generated name must carry.
    for (int i = 0; i < 4; ++i) {
        registry.IdFor("L" + std::to_string(i), "*CLOAD", "Force", eLOAD);
    }
    std::string name;
    EXPECT_EQ(registry.NewGeneratedName("*TEMPERATURE", "Temperature", eLOAD, name), 5);
    EXPECT_EQ(name, "Temperature_5");
    EXPECT_TRUE(registry.Contains("Temperature_5", "*TEMPERATURE", "Temperature"));
}

// Any entry of a candidate's name blocks it, whatever its card, subtype and category.
TEST_F(LbcNameRegistryTest, TakenCandidatesGetOneMoreUnderscore) {
    struct Case {
        std::vector<std::string> taken;
        std::string expected;
    };
    // Each row takes four names, so the id is 5 throughout and only the underscores vary. In the
    // last row the two-underscore name is taken, but the one-underscore candidate is tried first
    // and is free.
    const Case cases[] = {
        {{"Temperature_5", "a", "b", "c"}, "Temperature__5"},
        {{"Temperature_5", "Temperature__5", "a", "b"}, "Temperature___5"},
        {{"Temperature__5", "a", "b", "c"}, "Temperature_5"},
    };
    for (const Case& c : cases) {
        LbcNameRegistry& fresh = Fresh();
        for (const std::string& taken : c.taken) {
            fresh.IdFor(taken, "*BOUNDARY", "Fixed", eCONSTRAINT);
        }
        std::string name;
        EXPECT_EQ(fresh.NewGeneratedName("*TEMPERATURE", "Temperature", eLOAD, name), 5);
        EXPECT_EQ(name, c.expected);
    }
}

TEST_F(LbcNameRegistryTest, DestroyStartsIdsAgainAtOne) {
    registry.IdFor("A", "D", "T", eLOAD);
    registry.IdFor("B", "D", "T", eLOAD);
    LbcNameRegistry::Destroy();
    LbcNameRegistry& fresh = LbcNameRegistry::Instance();
    EXPECT_EQ(fresh.NumEntries(), 0);
    EXPECT_FALSE(fresh.Contains("A", "D", "T"));
    // B had id 2 before the Destroy(), so 1 shows that its old entry is gone.
    EXPECT_EQ(fresh.IdFor("B", "D", "T", eLOAD), 1);
}

}  // namespace
