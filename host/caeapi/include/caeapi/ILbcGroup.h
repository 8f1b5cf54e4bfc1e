#pragma once

namespace Tarvik {
namespace Caeapi {

class ILbc;

// The groups a solution or step holds, by the kind its GetLbcGroup takes.
enum LbcGroupKind : int {
    kLoadGroup = 1,
    kConstraintGroup = 2,
    kSimulationObjectGroup = 3,
};

// The loads, constraints or simulation objects of a solution or step. AddLbc borrows its argument.
class ILbcGroup {
  public:
    virtual ~ILbcGroup() = default;

    virtual int GetNumLbcs() const = 0;
    virtual ILbc* GetLbc(int index) const = 0;
    virtual void AddLbc(ILbc* lbc) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
