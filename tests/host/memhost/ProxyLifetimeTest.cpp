/*
 * Checks that a host proxy keeps what it needs to go on working: a child still answers after its
 * parent is deleted, and a manager still creates materials after the master and the caller's
 * pointer to the store are gone. The first test also counts live proxies, to show that those
 * handed out are released again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "caeapi/Caeapi.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/ModelRecords.h"

namespace {

using namespace Tarvik::Caeapi;
using Memhost::HostDb;

TEST(ProxyLifetimeTest, ChildTakenFromADeletedParentStaysUsable) {
    auto db = HostDb::Create();
    Memhost::MemMaster master(db);
    db->GetSession().workFem = Memhost::AddFem(*db, "bracket_fem1.fem", "Structural");
    // Taken before the block opens, so the last check shows whether the proxies made inside it are
    // all gone.
    int baseline = db->Aids().LiveProxies();
    {
        IFem* fem = master.GetWorkFem();
        std::shared_ptr<IGroupManager> groups(fem->GetGroupManager());
        // Deleted before groups is used, so the calls below run without the parent proxy.
        delete fem;

        const int nodes[] = {1, 2, 3};
        const int elements[] = {10};
        std::unique_ptr<IGroup> created(groups->CreateGroup("Fixed End", 7, 3, nodes, 1, elements));
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(groups->GetNumGroups(), 1);
        std::unique_ptr<IGroup> matching(groups->GetMatchingGroup(created.get()));
        ASSERT_NE(matching, nullptr);
        EXPECT_TRUE(matching->IsSame(created.get()));
        EXPECT_EQ(matching->GetNumNodes(), 3);
        EXPECT_EQ(matching->GetNodes()[2], 3);
        EXPECT_GT(db->Aids().LiveProxies(), baseline);
    }
    EXPECT_EQ(db->Aids().LiveProxies(), baseline);
}

TEST(ProxyLifetimeTest, ProxiesKeepTheStoreAliveAfterTheHostLetsGo) {
    // Declared outside the block, so it outlives db, master and fem.
    std::unique_ptr<IMaterialManager> materials;
    {
        auto db = HostDb::Create();
        Memhost::MemMaster master(db);
        db->GetSession().workFem = Memhost::AddFem(*db, "plate_fem1.fem", "Structural");
        std::unique_ptr<IFem> fem(master.GetWorkFem());
        materials.reset(fem->GetMaterialManager());
    }
    std::unique_ptr<IMaterial> steel(materials->CreateMaterial("IsotropicMaterial", "Steel", 1));
    ASSERT_NE(steel, nullptr);
    EXPECT_STREQ(steel->GetName(), "Steel");
    EXPECT_EQ(materials->GetNumMaterials(false), 1);
}

}  // namespace
