/*
 * Creates the host's variable for a name and a quantity the first time it is asked for, then
 * answers the remembered pointer. The quantity is kept as an id and turned into the host's
 * quantity name just before the creation.
 */
#include "pelmor_api/values/FieldVariable.h"

#include "caeapi/IFieldsManager.h"
#include "caeapi/IVariable.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/units/Quantity.h"

namespace PelmorOrvia {

FieldVariable::FieldVariable(const std::string& name, int quantityId, int creationFlag)
    : name_(name), quantityId_(quantityId), creationFlag_(creationFlag) {}

FieldVariable::FieldVariable(const FieldVariable& other) = default;
FieldVariable& FieldVariable::operator=(const FieldVariable& other) = default;
FieldVariable::~FieldVariable() = default;

Tarvik::Caeapi::IVariable* FieldVariable::GetHostVariable(
    const std::shared_ptr<Tarvik::Caeapi::IFieldsManager>& fieldsManager, int kind) {
    // A remembered variable wins over the arguments: a later call with another kind or another
    // manager still answers the first one.
    if (hostVariable_ != nullptr || !fieldsManager) {
        return hostVariable_;
    }
    const std::string quantityName = GetQuantityName(quantityId_);
    if (creationFlag_ == 1) {
        fieldsManager->SetCreationMode(true);
    }
    // The host keeps the variables it makes.
    auto what = [this] { return "variable \"" + name_ + "\""; };
    Tarvik::Caeapi::IVariable* created = nullptr;
    if (kind == 0) {
        created =
            SentHostObject(
                fieldsManager->CreateIndependentVariable(name_.c_str(), quantityName.c_str()), what)
                .Borrow();
    } else if (kind == 1) {
        created =
            SentHostObject(
                fieldsManager->CreateDependentVariable(name_.c_str(), quantityName.c_str()), what)
                .Borrow();
    }
    if (creationFlag_ == 1) {
        fieldsManager->SetCreationMode(false);
    }
    // For a kind other than 0 and 1 this stores null, so a later call with kind 0 or 1 can still
    // create the variable.
    hostVariable_ = created;
    return hostVariable_;
}

}  // namespace PelmorOrvia
