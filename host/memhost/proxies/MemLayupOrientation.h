#pragma once

#include <memory>

#include "caeapi/ILayupOrientation.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemCsys.h"

namespace Memhost {

// The layup coordinate systems of a FEM's elements (the key is the FEM's): parallel lists
// "layupElements" and "layupCsys".
class MemLayupOrientation final : public EntityProxy<Tarvik::Caeapi::ILayupOrientation> {
  public:
    MemLayupOrientation(std::shared_ptr<HostDb> db, Key fem)
        : EntityProxy(std::move(db), fem, "ILayupOrientation") {}

    int Prepare() override { return Answer("Prepare", 1); }
    Tarvik::Caeapi::ICsys* GetElementCsys(int elementId) const override {
        if (!Proceed("GetElementCsys")) {
            return nullptr;
        }
        const auto& elements = Record().Ints("layupElements");
        const auto& systems = Record().Ints("layupCsys");
        for (size_t i = 0; i < elements.size() && i < systems.size(); ++i) {
            if (elements[i] == elementId) {
                return Make<MemCsys>(systems[i]);
            }
        }
        return nullptr;
    }
};

}  // namespace Memhost
