#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/deck/KeywordSummary.h"
#include "export/history/HistoryHostTest.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace {

using PelmorOrvia::Attributes;
using PelmorOrvia::wabDeck;

constexpr const char* kStructural = "abaqus structural output requests";
constexpr const char* kThermal = "abaqus thermal output requests";

class ReferenceSetsTest : public HistoryHostTest {
  protected:
    // Steps whose "output request in step" values are given (-2: no attribute).
    void Load(const std::vector<int>& requestIds, const std::string& analysisType = "Structural") {
        NewHost();
        HostWithSolution(analysisType);
        for (int id : requestIds) {
            builder.Step("Step " + std::to_string(id), "General Analysis Step");
            if (id != -2) {
                builder.Set("output request in step", id);
            }
        }
        LoadModel();
    }

    std::vector<int> Collected(int analysisType = 0) {
        std::vector<int> groups;
        Written([&](wabDeck& deck) {
            deck.analysisType = analysisType;
            deck.collectOutputRequestGroups();
            groups = deck.outputRequestGroups;
        });
        return groups;
    }

    std::string Sets(bool writeGroupData, const std::vector<int>& named = {}) {
        return Written([&](wabDeck& deck) {
            deck.writeGroupData = writeGroupData;
            deck.outputRequestGroups = named;
            EXPECT_EQ(deck.writeReferenceSets(), 0);
        });
    }
};

// Which switches name a group: the four set switches when not 0, "contact entity" only at 2;
// the thermal object's "thermal entity" 1 and 2. Repeats stay, nothing is sorted.
TEST_F(ReferenceSetsTest, GroupsNamedByTheOutputRequests) {
    Load({5, -2, -1, 6});
    Attributes first;
    first.SetInteger("stress elset", 1);
    first.SetGroup("stress element set", 4);
    first.SetInteger("strain elset", 0);
    first.SetGroup("strain element set", 8);
    first.SetInteger("uva nset", 2);
    first.SetGroup("uva node set", 4);
    first.SetInteger("forces nset", -1);
    first.SetGroup("forces node set", 2);
    first.SetInteger("contact entity", 1);
    first.SetGroup("contact nset", 9);
    model->GetSsmoManager().Add(5, "first", kStructural, first);
    Attributes second;
    second.SetInteger("contact entity", 2);
    second.SetGroup("contact nset", 9);
    second.SetInteger("energy entity", 1);
    second.SetGroup("energy group", 11);
    model->GetSsmoManager().Add(6, "second", kStructural, second);
    EXPECT_EQ(Collected(), (std::vector<int>{4, 4, 2, 9}));
    EXPECT_EQ(Collected(2), (std::vector<int>{4, 4, 2, 9}));

    // No object of the structural type under that id: nothing (the step reader reports it).
    EXPECT_EQ(Collected(1), std::vector<int>{});
}

// The thermal object for every analysis type but the structural ones (thermal structural too).
TEST_F(ReferenceSetsTest, ThermalGroups) {
    const struct {
        int entity;
        std::vector<int> expected;
    } cases[] = {{0, {}}, {1, {3}}, {2, {7}}, {3, {}}};
    for (const auto& c : cases) {
        for (int analysisType : {1, 3, 4}) {
            Load({5}, "Thermal");
            Attributes thermal;
            thermal.SetInteger("thermal entity", c.entity);
            thermal.SetGroup("thermal node set", 3);
            thermal.SetGroup("thermal elem set", 7);
            model->GetSsmoManager().Add(5, "thermal", kThermal, thermal);
            EXPECT_EQ(Collected(analysisType), c.expected) << c.entity << " " << analysisType;
        }
    }
}

// With group data every group with ids; "*NSET,NSET=" and "*ELSET,ELSET=" without a blank, every
// id followed by ',' eight to a line; the name fixed (and logged) once per block.
TEST_F(ReferenceSetsTest, WritesEveryGroupWithGroupData) {
    Load({});
    PelmorOrvia::GroupManager& groups = model->GetGroupManager();
    groups.Add(3, std::string("3.a"), {1, 2, 3, 4, 5, 6, 7, 8, 9}, {12});
    groups.Add(4, std::string("Empty"), {}, {});
    groups.Add(5, std::string("Shells"), {}, {21, 22});
    const std::string expected =
        "*NSET,NSET=ORVIA_3_a\n"
        "         1,         2,         3,         4,         5,         6,         7,         8,\n"
        "         9,\n"
        "*ELSET,ELSET=ORVIA_3_a\n        12,\n"
        "*ELSET,ELSET=Shells\n        21,        22,\n";
    EXPECT_EQ(Sets(true), expected);
    const std::string change = "      ORVIA entity name 3.a  has been changed to ORVIA_3_a.\n";
    EXPECT_EQ(logged.str(), change + change);
    logged.str("");
    summary.print();
    const std::string table = logged.str();
    EXPECT_NE(table.find("| ELSET |  -   |      2 |\n| NSET  |  -   |      1 |\n"),
              std::string::npos)
        << table;
}

// An unnamed group's blocks carry generated names, ORVIA_NSET_<n> and ORVIA_ELSET_<n> with n its
// position among the groups; "_<k>" on a name another group has, in any case.
TEST_F(ReferenceSetsTest, UnnamedGroupsGetGeneratedNames) {
    Load({});
    PelmorOrvia::GroupManager& groups = model->GetGroupManager();
    groups.Add(3, std::string(), {1, 2}, {12});
    groups.Add(4, std::string(), {5}, {9});
    groups.Add(7, std::string("orvia_elset_2"), {}, {4});
    EXPECT_EQ(Sets(true),
              "*NSET,NSET=ORVIA_NSET_1\n         1,         2,\n"
              "*ELSET,ELSET=ORVIA_ELSET_1\n        12,\n"
              "*NSET,NSET=ORVIA_NSET_2\n         5,\n"
              "*ELSET,ELSET=ORVIA_ELSET_2_1\n         9,\n"
              "*ELSET,ELSET=orvia_elset_2\n         4,\n");
}

// Without group data only the groups the output requests name; none named: nothing.
TEST_F(ReferenceSetsTest, WithoutGroupDataOnlyNamedGroups) {
    Load({});
    PelmorOrvia::GroupManager& groups = model->GetGroupManager();
    groups.Add(3, std::string("Bottom"), {1, 2}, {});
    groups.Add(4, std::string("Top"), {5}, {9});
    EXPECT_EQ(Sets(false, {4, 8, 4}),
              "*NSET,NSET=Top\n         5,\n*ELSET,ELSET=Top\n         9,\n");
    EXPECT_EQ(Sets(false), "");
}

// A group named like an element block's set (in another case, or before its name is fixed)
// lists only the elements the block did not: the solvers append the blocks of one set, so an
// element listed twice is counted, and printed, twice. All in the block: no *ELSET at all.
TEST_F(ReferenceSetsTest, AGroupNamedLikeAnElementBlockAddsOnlyTheOtherElements) {
    Load({});
    PelmorOrvia::GroupManager& groups = model->GetGroupManager();
    groups.Add(3, std::string("bar"), {1}, {1, 2});
    groups.Add(4, std::string("Web.1"), {}, {5, 6, 7});
    EXPECT_EQ(Written([](wabDeck& deck) {
                  deck.writeGroupData = true;
                  deck.blockSetElements["BAR"].Add(1);
                  deck.blockSetElements["BAR"].Add(2);
                  deck.blockSetElements["WEB_1"].Add(6);
                  EXPECT_EQ(deck.writeReferenceSets(), 0);
              }),
              "*NSET,NSET=bar\n         1,\n*ELSET,ELSET=Web_1\n         5,         7,\n");
}

}  // namespace
