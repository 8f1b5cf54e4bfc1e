#pragma once

namespace Tarvik {
namespace Caeapi {

class ITable;
class IVariable;

// Creates field variables and table fields. The variables it answers belong to the host.
class IFieldsManager {
  public:
    virtual ~IFieldsManager() = default;

    virtual void SetCreationMode(bool on) = 0;
    virtual IVariable* CreateIndependentVariable(const char* name, const char* quantityName) = 0;
    virtual IVariable* CreateDependentVariable(const char* name, const char* quantityName) = 0;
    virtual ITable* CreateTableField(const char* name, int independentCount,
                                     IVariable* const* independents, int dependentCount,
                                     IVariable* const* dependents, int valueCount,
                                     const double* values) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
