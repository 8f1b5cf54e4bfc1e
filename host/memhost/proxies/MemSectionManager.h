/*
 * Exposes the sections of one FEM record through the manager interface; the proxy adds no fields
 * of its own, so the data stays in the record behind the key.
 */
#pragma once

#include <memory>

#include "caeapi/ISectionManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The beam sections of a FEM.
class MemSectionManager final : public EntityProxy<Tarvik::Caeapi::ISectionManager> {
  public:
    MemSectionManager(std::shared_ptr<HostDb> db, Key fem)
        : EntityProxy(std::move(db), fem, "ISectionManager") {}

    int GetNumSections() const override;
    Tarvik::Caeapi::ISection* GetSection(int index) const override;
    bool IsNameAvailable(const char* name) const override;
    Tarvik::Caeapi::ISection* CreateSection(const char* type, const char* name) override;
};

}  // namespace Memhost
