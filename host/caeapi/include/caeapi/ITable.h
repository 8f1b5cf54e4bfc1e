#pragma once

#include "caeapi/Dimensions.h"

namespace Tarvik {
namespace Caeapi {

class IVariable;

// A table field: rows of independent and dependent values. The variables it answers belong to the
// host.
class ITable {
  public:
    virtual ~ITable() = default;

    virtual int GetNumRows() const = 0;
    virtual int GetNumIndependentVariables() const = 0;
    virtual int GetNumDependentVariables() const = 0;
    virtual void GetRow(int row, double* independents, double* dependents) const = 0;
    virtual const char* GetName() const = 0;
    virtual IVariable* GetIndependentVariable(int index) const = 0;
    virtual IVariable* GetDependentVariable(int index) const = 0;
    virtual int GetKindCode() const = 0;
    virtual void SetKindCode(int code) = 0;
    virtual void GetIndependentDimensions(Dimensions& dimensions, int index) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
