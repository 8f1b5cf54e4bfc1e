#pragma once

#include <memory>

namespace Tarvik {
namespace Caeapi {
class IResultAccess;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One result file the host opened for the module, read node by node (pre-load temperatures and
// forces). An empty holder is not valid and finds nothing; copies share the host file.
class ResultAccess {
  public:
    ResultAccess() = default;
    // Valid when the handle is not empty.
    explicit ResultAccess(std::shared_ptr<const Tarvik::Caeapi::IResultAccess> file);

    bool IsValid() const { return valid; }

    // 0 when the file holds a value for the node and it was written to value; -1 otherwise, and
    // always for a holder that is not valid (value untouched).
    int GetNodalScalar(int nodeLabel, double& value) const;
    // The same for a vector of three components.
    int GetNodalVector(int nodeLabel, double value[3]) const;

  private:
    std::shared_ptr<const Tarvik::Caeapi::IResultAccess> host;
    bool valid = false;
};

}  // namespace PelmorOrvia
