#pragma once

namespace Tarvik {
namespace Caeapi {

class ILbc;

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
