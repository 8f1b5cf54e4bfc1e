#pragma once

#include <memory>
#include <string>

#include "caeapi/IResultAccess.h"
#include "memhost/Proxy.h"

namespace Memhost {

// The nodal results of one result file of the session.
class MemResultAccess final : public Tarvik::Caeapi::IResultAccess, public Proxy {
  public:
    MemResultAccess(std::shared_ptr<HostDb> db, std::string path);

    int GetNodalScalar(int label, double& value) const override;
    int GetNodalVector(int label, double value[3]) const override;

  private:
    std::string path_;
};

}  // namespace Memhost
