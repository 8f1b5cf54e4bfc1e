#pragma once

namespace Tarvik {
namespace Caeapi {

// A field variable; its name is a quantity name, or null.
class IVariable {
  public:
    virtual ~IVariable() = default;

    virtual const char* GetName() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
