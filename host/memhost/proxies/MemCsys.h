#pragma once

#include <memory>

#include "caeapi/ICsys.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A coordinate system of the store: origin and axes relative to its parent, absolute values
// composed through the parents.
class MemCsys final : public WithLabel<WithName<WithId<EntityProxy<Tarvik::Caeapi::ICsys>>>> {
  public:
    MemCsys(std::shared_ptr<HostDb> db, Key key) : WithLabel(std::move(db), key, "ICsys") {}

    bool IsAbsolute() const override;
    Tarvik::Caeapi::ICsys* GetParent() const override;
    void GetOrigin(double origin[3]) const override;
    void GetAbsoluteOrigin(double origin[3]) const override;
    void GetXAxis(double axis[3]) const override;
    void GetAbsoluteXAxis(double axis[3]) const override;
    void GetYAxis(double axis[3]) const override;
    void GetAbsoluteYAxis(double axis[3]) const override;
    void GetZAxis(double axis[3]) const override;
    void GetAbsoluteZAxis(double axis[3]) const override;
    int GetType() const override;
};

}  // namespace Memhost
