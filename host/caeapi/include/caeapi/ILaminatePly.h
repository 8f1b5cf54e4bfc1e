#pragma once

namespace Tarvik {
namespace Caeapi {

class IMaterial;

// One ply: material, thickness (a length), angle and label.
class ILaminatePly {
  public:
    virtual ~ILaminatePly() = default;

    virtual IMaterial* GetMaterial() const = 0;
    virtual double GetThickness() const = 0;
    virtual double GetAngle() const = 0;
    virtual int GetLabel() const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
