/*
 * Adds writes to the typed reads of the base class. The base keeps a const pointer to the table,
 * and this class keeps a second, writable pointer to the same table. Each write gets the host's
 * editable value through FetchEditable, checks its kind with a dynamic_cast and only then sets it,
 * so a refused write leaves the value untouched.
 */
#include "pelmor_api/values/PropertyAccessRW.h"

#include "caeapi/IBoolValue.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/IMultiStringValue.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/IStringValue.h"
#include "pelmor_api/base/HostAnswer.h"

namespace PelmorOrvia {

using namespace Tarvik::Caeapi;

// The base constructor runs first and throws for a null table, so the writable pointer is not null
// once construction succeeds.
PropertyAccessRW::PropertyAccessRW(IPropertyTable* table)
    : PropertyAccess(table), editable(table) {}

// Asks for the editable value, where the reads use GetValue, and shares Require with them, so a
// missing name throws UnknownProperty here too.
std::shared_ptr<IPropertyValue> PropertyAccessRW::FetchEditable(const std::string& name) {
    return Require(HostObjectOrNone(editable->GetEditableValue(name.c_str())), name);
}

void PropertyAccessRW::SetBool(const std::string& name, bool value) {
    const std::shared_ptr<IPropertyValue> held = FetchEditable(name);
    auto* boolValue = dynamic_cast<IBoolValue*>(held.get());
    if (boolValue == nullptr) {
        Refuse("Validation property is not bool", name);
    }
    boolValue->SetValue(value);
}

void PropertyAccessRW::SetDouble(const std::string& name, double value) {
    const std::shared_ptr<IPropertyValue> held = FetchEditable(name);
    auto* doubleValue = dynamic_cast<IDoubleValue*>(held.get());
    auto* scalar = dynamic_cast<IScalarFieldValue*>(held.get());
    // Refused only when both casts fail. The two writes below are separate tests because one
    // object may implement both interfaces, and an else would leave its scalar side unwritten.
    if (doubleValue == nullptr && scalar == nullptr) {
        Refuse("Validation property is not double", name);
    }
    if (doubleValue != nullptr) {
        doubleValue->SetValue(value);
    }
    if (scalar != nullptr) {
        scalar->SetValue(value);
    }
}

void PropertyAccessRW::SetString(const std::string& name, const std::string& value) {
    const std::shared_ptr<IPropertyValue> held = FetchEditable(name);
    auto* stringValue = dynamic_cast<IStringValue*>(held.get());
    if (stringValue == nullptr) {
        Refuse("Validation property is not a string", name);
    }
    // Passed as a C string, so a null character inside the text ends it there.
    stringValue->SetValue(value.c_str());
}

void PropertyAccessRW::SetMultiString(const std::string& name,
                                      const std::vector<std::string>& values) {
    const std::shared_ptr<IPropertyValue> held = FetchEditable(name);
    auto* multi = dynamic_cast<IMultiStringValue*>(held.get());
    if (multi == nullptr) {
        Refuse("Validation property is not a multistring", name);
    }
    // An empty list adds nothing, yet the property must still exist and be a multistring. To
    // replace the strings, a caller has to clear the old ones by other means.
    for (const std::string& text : values) {
        multi->AddValue(text.c_str());
    }
}

}  // namespace PelmorOrvia
