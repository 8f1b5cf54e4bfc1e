/*
 * Checks how a free name is found by asking a host manager about one candidate after another: the
 * wanted name first, then the name with _1, _2 and so on. Records and reserved names are put into
 * the in-memory host through the builder, and the managers asked are reached through the master on
 * the same database.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/base/MakeUniqueName.h"

namespace {

using Memhost::HostBuilder;
using PelmorOrvia::MakeUniqueName;
using namespace Tarvik::Caeapi;

class MakeUniqueNameTest : public ::testing::Test {
  protected:
    void SetUp() override { builder.Fem("bracket_fem1.fem").Sim("bracket_sim1.sim"); }

    HostBuilder builder;
    // Declared after the builder because it is constructed from the builder's database.
    Memhost::MemMaster master{builder.Db()};
};

TEST_F(MakeUniqueNameTest, SuffixGoesOnTheNameItselfUntilTheHostAccepts) {
    builder.Region("N", "Region", 1).Region("N_1", "Region", 2).Region("M_1", "Region", 3);
    std::unique_ptr<ISim> sim(master.GetWorkSim());
    std::unique_ptr<IRegionManager> regions(sim->GetRegionManager());

    EXPECT_EQ(MakeUniqueName(*regions, "N"), "N_2");
    EXPECT_EQ(MakeUniqueName(*regions, "M"), "M");
    // The suffix is added to the whole name, not counted up within it: the taken N_1 gives N_1_1,
    // not N_2.
    EXPECT_EQ(MakeUniqueName(*regions, "N_1"), "N_1_1");
    // Names are compared exactly.
    EXPECT_EQ(MakeUniqueName(*regions, "n"), "n");
}

TEST_F(MakeUniqueNameTest, KeepsAskingPastManyRefusals) {
    for (int i = 1; i <= 40; ++i) {
        builder.Db()->Aids().ReserveName("Bolts_" + std::to_string(i));
    }
    builder.Group("Bolts", 1, {1}, {});
    std::unique_ptr<IFem> fem(master.GetWorkFem());
    std::unique_ptr<IGroupManager> groups(fem->GetGroupManager());
    builder.Db()->Aids().SetJournal(true);

    EXPECT_EQ(MakeUniqueName(*groups, "Bolts"), "Bolts_41");
    // One question for the bare name and one each for Bolts_1 to Bolts_41 make 42.
    EXPECT_EQ(builder.Db()->Aids().CountInJournal("IGroupManager::IsNameAvailable"), 42);
}

TEST_F(MakeUniqueNameTest, AsksThePhysicalAndSectionManagersToo) {
    builder.Physical("Shell", "Shell Property", 1);
    builder.Section("Tube", "TUBE", 1);
    std::unique_ptr<IFem> fem(master.GetWorkFem());
    std::unique_ptr<IPhysicalManager> physicals(fem->GetPhysicalManager());
    std::unique_ptr<ISectionManager> sections(fem->GetSectionManager());

    EXPECT_EQ(MakeUniqueName(*physicals, "Shell"), "Shell_1");
    EXPECT_EQ(MakeUniqueName(*sections, "Tube"), "Tube_1");
    // The physical named Shell does not block a section of that name.
    EXPECT_EQ(MakeUniqueName(*sections, "Shell"), "Shell");
}

}  // namespace
