#pragma once

namespace Tarvik {
namespace Caeapi {

// Nodal results of a result file; the getters answer 1 when the node has a value.
class IResultAccess {
  public:
    virtual ~IResultAccess() = default;

    virtual int GetNodalScalar(int label, double& value) const = 0;
    virtual int GetNodalVector(int label, double value[3]) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
