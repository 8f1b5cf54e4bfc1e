#pragma once

#include <memory>
#include <string>

namespace Tarvik {
namespace Caeapi {
class IFieldsManager;
class IVariable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One named variable of a table, with the physical quantity its values are given in. The host
// variable is created on demand; it belongs to the host and is never deleted here. Copies share
// it.
class FieldVariable {
  public:
    // creationFlag 1 switches the host fields manager's creation mode on while the host variable
    // is created; the variables the module makes pass 0.
    FieldVariable(const std::string& name, int quantityId, int creationFlag = 0);
    FieldVariable(const FieldVariable& other);
    FieldVariable& operator=(const FieldVariable& other);
    virtual ~FieldVariable();

    const std::string& GetName() const { return name_; }
    int GetQuantity() const { return quantityId_; }

    // The host variable, created through the fields manager on first use: kind 0 makes an
    // independent variable, kind 1 a dependent one, other kinds make none. Null when the host
    // made none (or there is no fields manager).
    Tarvik::Caeapi::IVariable* GetHostVariable(
        const std::shared_ptr<Tarvik::Caeapi::IFieldsManager>& fieldsManager, int kind);

  private:
    std::string name_;
    int quantityId_ = 0;
    int creationFlag_ = 0;
    Tarvik::Caeapi::IVariable* hostVariable_ = nullptr;
};

}  // namespace PelmorOrvia
