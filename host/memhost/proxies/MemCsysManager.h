/*
 * Declares the proxy through which a FEM's coordinate systems are counted, fetched by index,
 * checked for free names and created, working on the FEM's own key.
 */
#pragma once

#include <memory>

#include "caeapi/ICsysManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The coordinate systems of a FEM.
class MemCsysManager final : public EntityProxy<Tarvik::Caeapi::ICsysManager> {
  public:
    MemCsysManager(std::shared_ptr<HostDb> db, Key fem)
        : EntityProxy(std::move(db), fem, "ICsysManager") {}

    int GetNumCsys() const override;
    Tarvik::Caeapi::ICsys* GetCsys(int index) const override;
    bool IsNameAvailable(const char* name) const override;
    // Origin and axes are relative to parent; z is derived from the two axes when read.
    Tarvik::Caeapi::ICsys* CreateCsys(Tarvik::Caeapi::ICsys* parent, int label, const char* name,
                                      int type, const double origin[3], const double xAxis[3],
                                      const double yAxis[3]) override;
};

}  // namespace Memhost
