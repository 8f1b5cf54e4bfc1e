#pragma once

#include "caeapi/Dimensions.h"
#include "caeapi/IPropertyValue.h"

namespace Tarvik {
namespace Caeapi {

// A table of reals by row and column, each cell with its own dimensions. The setters answer 1
// when done.
class IRowColTableValue : public virtual IPropertyValue {
  public:
    ~IRowColTableValue() override = default;

    virtual int GetNumRows() const = 0;
    virtual int GetNumColumns() const = 0;
    virtual double GetValue(int row, int column) const = 0;
    virtual void GetDimensions(Dimensions& dimensions, int row, int column) const = 0;
    virtual int SetSize(int rows, int columns) = 0;
    virtual int SetValue(int row, int column, double value) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
