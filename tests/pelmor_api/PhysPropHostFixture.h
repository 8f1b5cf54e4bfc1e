#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/Proxy.h"
#include "memhost/proxies/MemMaterialManager.h"
#include "memhost/proxies/MemPhysicalManager.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/AttOrviaAgent.h"
#include "pelmor_api/Exception.h"
#include "pelmor_api/MaterialManager.h"
#include "pelmor_api/PhysPropManager.h"
#include "pelmor_api/UnitsConverter.h"

// A FEM with the materials "Carbon" (label 3) and "Glass" (label 4) and a physical-property
// manager bound to a shared agent and a material manager. Lengths are converted from SI to
// millimetres (times 1000). The tests add the physical properties.
class PhysPropHostTest : public ::testing::Test {
  protected:
    using EntityKind = Memhost::EntityKind;
    using Proxy = PelmorOrvia::PhysPropManager::Proxy;

    // The title, the argument as text, and whether there is one, of a PelmorOrvia::Exception.
    struct Thrown {
        std::string title;
        std::string message;
        bool hasArgument = false;
        std::string argument;
    };

    static Thrown Failure(const std::function<void()>& call) {
        const CaughtException caught = CatchException(call);
        return {caught.title, caught.what, caught.hasArgument, caught.argument};
    }

    PhysPropHostTest() {
        builder.Fem(kFem)
            .Material("Carbon", "OrthotropicMaterial", 3)
            .Material("Glass", "IsotropicMaterial", 4);
        agent->SetMaterialManager(&materials);
        agent->SetPhysPropManager(&manager);
        materials.SetAgent(agent);
        manager.SetAgent(agent);
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(0);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(4);
    }
    ~PhysPropHostTest() override { PelmorOrvia::UnitsConverter::Destroy(); }

    Memhost::Key Fem() const { return builder.Find(EntityKind::Fem, kFem); }
    Memhost::Key Entity(EntityKind kind, const std::string& name) const {
        return builder.Find(kind, name);
    }
    Memhost::EntityRecord& Record(EntityKind kind, const std::string& name) {
        return db->Entity(Entity(kind, name));
    }
    std::shared_ptr<Tarvik::Caeapi::IPhysicalManager> HostPhysicals() const {
        return std::make_shared<Memhost::MemPhysicalManager>(db, Fem());
    }
    std::shared_ptr<Tarvik::Caeapi::IMaterialManager> HostMaterials() const {
        return std::make_shared<Memhost::MemMaterialManager>(db, Fem());
    }
    void LoadMaterials() { ASSERT_EQ(0, materials.InitializeFromORVIA(HostMaterials())); }
    int Load(bool skipZones = false, int mode = 0) {
        return manager.InitializeFromORVIA(HostPhysicals(), skipZones, mode);
    }

    // The entries' ids in order.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (Proxy p(&manager); p.GetIndex() < manager.NumPhysProps(); ++p) {
            ids.push_back(p.GetId());
        }
        return ids;
    }
    // The entry of that id; fails the test when there is none.
    Proxy At(int id) {
        Proxy found = manager.Find(id);
        EXPECT_LT(found.GetIndex(), manager.NumPhysProps()) << "no entry " << id;
        return found;
    }
    // A host property table's value as the host hands it out.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> HostValue(Memhost::Key table,
                                                              const std::string& name) const {
        Memhost::MemPropertyTable hostTable(db, table);
        return std::shared_ptr<Tarvik::Caeapi::IPropertyValue>(hostTable.GetValue(name.c_str()));
    }
    // The host physical property of that key, as the host hands it out.
    std::shared_ptr<Tarvik::Caeapi::IPhysical> HostPhysical(Memhost::Key key) const {
        for (int i = 0; i < HostPhysicals()->GetNumPhysicals(); ++i) {
            std::shared_ptr<Tarvik::Caeapi::IPhysical> physical(HostPhysicals()->GetPhysical(i));
            if (Memhost::Proxy::KeyOf(physical.get()) == key) {
                return physical;
            }
        }
        ADD_FAILURE() << "no host physical of key " << key;
        return nullptr;
    }

    void Journal() { db->Aids().SetJournal(true); }
    int Calls(const std::string& operation) const { return db->Aids().CountInJournal(operation); }

    static constexpr const char* kFem = "plate_fem1.fem";

    Memhost::HostBuilder builder;
    std::shared_ptr<Memhost::HostDb> db = builder.Db();
    std::shared_ptr<PelmorOrvia::AttOrviaAgent> agent =
        std::make_shared<PelmorOrvia::AttOrviaAgent>();
    PelmorOrvia::MaterialManager materials;
    PelmorOrvia::PhysPropManager manager;
};
