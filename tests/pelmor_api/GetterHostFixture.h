#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AgentHostFixture.h"
#include "CaughtException.h"
#include "caeapi/IPropertyValue.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/AttAccessOrvia.h"
#include "pelmor_api/Attributes.h"
#include "pelmor_api/CsysManager.h"
#include "pelmor_api/Exception.h"
#include "pelmor_api/GroupManager.h"
#include "pelmor_api/MaterialManager.h"
#include "pelmor_api/PhysPropManager.h"
#include "pelmor_api/SsmoManager.h"

// A single-entity owner of the getters: a number of caches and, when it has a host object, the
// values of one host property table. It counts its host lookups.
class TableOwner {
  public:
    TableOwner(int numCaches, std::shared_ptr<Memhost::HostDb> hostDb, Memhost::Key hostTable)
        : caches(static_cast<std::size_t>(numCaches)), db(std::move(hostDb)), table(hostTable) {}

    int NumCaches() const { return static_cast<int>(caches.size()); }
    PelmorOrvia::Attributes& cache(int cacheNum) {
        if (cacheNum < 0 || cacheNum >= NumCaches()) {
            throw PelmorOrvia::Exception("Invalid num in TableOwner::cache", std::any(cacheNum));
        }
        return caches[static_cast<std::size_t>(cacheNum)];
    }
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name) {
        ++lookups;
        if (table == 0) {
            return nullptr;
        }
        Memhost::MemPropertyTable hostTable(db, table);
        return std::shared_ptr<Tarvik::Caeapi::IPropertyValue>(hostTable.GetValue(name.c_str()));
    }

    std::vector<PelmorOrvia::Attributes> caches;
    std::shared_ptr<Memhost::HostDb> db;
    // 0: the entity has no host object.
    Memhost::Key table = 0;
    int lookups = 0;
};

// The agent's host with a shared agent bound to a coordinate-system, material, physical-property,
// SSMO and group manager, and helpers to look at what a getter throws.
class GetterHostTest : public AgentHostTest {
  protected:
    // The full message of what a call throws, and whether it has an argument.
    struct Message {
        std::string text;
        bool hasArgument = false;
    };

    static Message Thrown(const std::function<void()>& call) {
        const CaughtException caught = CatchException(call);
        return {caught.what, caught.hasArgument};
    }

    GetterHostTest() {
        shared->SetCsysManager(&systems);
        shared->SetMaterialManager(&materials);
        shared->SetPhysPropManager(&physicals);
        shared->SetSsmoManager(&ssmos);
        shared->SetGroupManager(&groups);
    }

    std::shared_ptr<PelmorOrvia::AttOrviaAgent> shared =
        std::make_shared<PelmorOrvia::AttOrviaAgent>();
    PelmorOrvia::CsysManager systems;
    PelmorOrvia::MaterialManager materials;
    PelmorOrvia::PhysPropManager physicals;
    PelmorOrvia::SsmoManager ssmos;
    PelmorOrvia::GroupManager groups;
};
