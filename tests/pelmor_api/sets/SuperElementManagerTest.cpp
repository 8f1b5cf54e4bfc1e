/*
 * Checks how super elements are read from a host that the test builds, and what an element without
 * a host object answers. The manager walks the host's elements, leaves out one that can't be read,
 * and gives each element it keeps a serial of its own beside the host's label.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/sets/SuperElement.h"
#include "pelmor_api/sets/SuperElementManager.h"

using PelmorOrvia::SuperElement;
using PelmorOrvia::SuperElementManager;

namespace {

TEST(SuperElementManagerTest, HostSuperElementsGetNewModuleSerialsAndKeepTheHostLabels) {
    Memhost::HostBuilder builder;
    builder.Fem("bracket_fem1.fem")
        .SuperElement("Wing", 12, 2, {30, 10, 20}, {1.0, 0.5, -2.0})
        .SuperElement("Skipped", 13, 0, {}, {0.0, 0.0, 0.0})
        .SuperElement("Tail", 12, 1, {}, {0.0, 0.0, 1.0});
    Memhost::MemMaster master(builder.Db());
    // The second read fails, and that is the one for Skipped. The load still answers 0 and goes on
    // to Tail, which therefore ends up at index 1.
    builder.Db()->Aids().InjectFailure("IFem::GetSuperElement", 2);
    SuperElementManager manager;
    EXPECT_EQ(0, manager.InitializeFromORVIA(
                     std::shared_ptr<const Tarvik::Caeapi::IFem>(master.GetWorkFem())));

    ASSERT_EQ(2, manager.NumSuperElements());
    const SuperElement& wing = manager.GetSuperElement(0);
    const SuperElement& tail = manager.GetSuperElement(1);
    EXPECT_NE(0, wing.GetUid().localId);
    EXPECT_EQ(0, wing.GetUid().hostId);
    // Wing and Tail share the host label 12, so the label can't tell them apart and the uid has
    // to.
    EXPECT_NE(wing.GetUid(), tail.GetUid());
    EXPECT_EQ(12, wing.GetLabel());
    EXPECT_EQ("Wing", wing.GetName());
    EXPECT_EQ(2, wing.GetType());
    EXPECT_EQ((std::vector<int>{30, 10, 20}), wing.GetNodeIds());
    EXPECT_EQ((std::array<double, 3>{1.0, 0.5, -2.0}), wing.GetVector());
    EXPECT_NE(nullptr, wing.GetHost());
    EXPECT_EQ("Tail", tail.GetName());

    // A null model is refused with -1, and the two elements loaded earlier stay in the list.
    EXPECT_EQ(-1, manager.InitializeFromORVIA(nullptr));
    EXPECT_EQ(2, manager.NumSuperElements());
}

TEST(SuperElementManagerTest, ASuperElementWithoutHostObjectIsEmpty) {
    for (const SuperElement& empty : {SuperElement(), SuperElement(nullptr)}) {
        EXPECT_FALSE(empty.GetUid().IsSet());
        EXPECT_EQ(-1, empty.GetLabel());
        EXPECT_EQ("", empty.GetName());
        EXPECT_EQ(0, empty.GetType());
        EXPECT_TRUE(empty.GetNodeIds().empty());
        EXPECT_EQ((std::array<double, 3>{0.0, 0.0, 0.0}), empty.GetVector());
    }
}

}  // namespace
