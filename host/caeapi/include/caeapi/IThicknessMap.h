#pragma once

namespace Tarvik {
namespace Caeapi {

// Thicknesses per element node. The cursor answers 1 for an entry, 0 on failure, anything else at
// the end; a negative count means failure.
class IThicknessMap {
  public:
    virtual ~IThicknessMap() = default;

    virtual int GetNumThicknesses() const = 0;
    virtual int GetFirstThickness(int& element, int& node, double& thickness) = 0;
    virtual int GetNextThickness(int& element, int& node, double& thickness) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
