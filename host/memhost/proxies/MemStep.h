#pragma once

#include <memory>

#include "caeapi/IStep.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A step of a solution. Its type is the entity's type name, which also names its main table.
class MemStep final : public WithPropertyTable<WithName<EntityProxy<Tarvik::Caeapi::IStep>>> {
  public:
    MemStep(std::shared_ptr<HostDb> db, Key key) : WithPropertyTable(std::move(db), key, "IStep") {}

    const char* GetType() const override;
    void SetName(const char* name) override;
    Tarvik::Caeapi::ILbcGroup* GetLbcGroup(int kind) const override;
};

}  // namespace Memhost
