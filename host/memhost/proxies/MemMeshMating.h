/*
 * Gives access to a mating condition's name and its constraints. The constraint proxy is built on
 * the mating's own key, because the constraints sit in the same record.
 */
#pragma once

#include <memory>

#include "caeapi/IMeshMating.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemConstraintColl.h"

namespace Memhost {

// A mesh mating condition of a FEM.
class MemMeshMating final : public WithName<EntityProxy<Tarvik::Caeapi::IMeshMating>> {
  public:
    MemMeshMating(std::shared_ptr<HostDb> db, Key key)
        : WithName(std::move(db), key, "IMeshMating") {}

    Tarvik::Caeapi::IConstraintColl* GetConstraintColl() const override {
        // A mating without constraints answers nullptr rather than an empty collection.
        bool any = Record().constraints != nullptr;
        return Proceed("GetConstraintColl") && any ? Make<MemConstraintColl>(GetKey()) : nullptr;
    }
};

}  // namespace Memhost
