#pragma once

namespace Tarvik {
namespace Caeapi {

// The name and label shared by materials, physical properties and regions.
class INamedItem {
  public:
    virtual ~INamedItem() = default;

    virtual const char* GetName() const = 0;
    virtual int GetLabel() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
