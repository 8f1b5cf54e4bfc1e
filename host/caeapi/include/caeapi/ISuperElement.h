#pragma once

namespace Tarvik {
namespace Caeapi {

// A superelement of a FEM.
class ISuperElement {
  public:
    virtual ~ISuperElement() = default;

    virtual int GetLabel() const = 0;
    virtual const char* GetName() const = 0;
    virtual int GetType() const = 0;
    virtual int GetNumNodes() const = 0;
    virtual int GetNode(int index) const = 0;
    virtual void GetVector(double vector[3]) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
