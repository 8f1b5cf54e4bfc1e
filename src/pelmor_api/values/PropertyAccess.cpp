/*
 * Reads typed values out of a host property table by name. Each typed read fetches the value
 * afresh through Fetch and Require, which throw for a missing property, then finds its kind with a
 * dynamic_cast. A kind the read can't use goes to Refuse, except in GetVectorFlag, which answers
 * false. Blank values become the caller's default where the read takes one.
 */
#include "pelmor_api/values/PropertyAccess.h"

#include <any>

#include "caeapi/IBoolValue.h"
#include "caeapi/IDoubleValue.h"
#include "caeapi/IIntegerArrayValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/IMaterial.h"
#include "caeapi/IMaterialValue.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/IStringValue.h"
#include "caeapi/IVectorValue.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/errors/UnknownProperty.h"

namespace PelmorOrvia {

using namespace Tarvik::Caeapi;

// Keeps the bare pointer, so the table must outlive this object and its copies.
PropertyAccess::PropertyAccess(const IPropertyTable* table) : table(table) {
    Need(table, "Null property table");
}

// Turns a missing value into an exception, so callers can use the result without a null test. The
// shared pointer holds the value while the caller reads or writes it.
std::shared_ptr<IPropertyValue> PropertyAccess::Require(HostObject<IPropertyValue> value,
                                                        const std::string& name) {
    std::shared_ptr<IPropertyValue> held = value.Take();
    if (!held) {
        throw UnknownProperty(name.c_str());
    }
    return held;
}

// The name travels as a std::any holding a std::string, so a handler must cast it to std::string,
// not to const char*.
void PropertyAccess::Refuse(const char* message, const std::string& name) {
    throw Exception(message, std::any(name));
}

std::shared_ptr<IPropertyValue> PropertyAccess::Fetch(const std::string& name) const {
    return Require(HostObjectOrNone(table->GetValue(name.c_str())), name);
}

bool PropertyAccess::GetBool(const std::string& name) const {
    const std::shared_ptr<IPropertyValue> value = Fetch(name);
    if (const auto* boolValue = dynamic_cast<const IBoolValue*>(value.get())) {
        return boolValue->GetValue();
    }
    // For a double the answer is whether it is set, not whether it is nonzero: a set 0.0 answers
    // true.
    if (const auto* doubleValue = dynamic_cast<const IDoubleValue*>(value.get())) {
        return !doubleValue->IsNull();
    }
    Refuse("Validation property is not bool", name);
}

double PropertyAccess::GetDouble(const std::string& name, double defaultValue) const {
    const std::shared_ptr<IPropertyValue> value = Fetch(name);
    if (const auto* doubleValue = dynamic_cast<const IDoubleValue*>(value.get())) {
        return doubleValue->IsNull() ? defaultValue : doubleValue->GetValue();
    }
    if (const auto* scalar = dynamic_cast<const IScalarFieldValue*>(value.get())) {
        // IsField is tested first, so a scalar defined by a field answers the default without
        // being asked for one constant value.
        return scalar->IsField() || scalar->IsNull() ? defaultValue : scalar->GetValue();
    }
    Refuse("Validation property is not double", name);
}

int PropertyAccess::GetInteger(const std::string& name, int defaultValue) const {
    const std::shared_ptr<IPropertyValue> value = Fetch(name);
    if (const auto* integer = dynamic_cast<const IIntegerValue*>(value.get())) {
        return integer->IsNull() ? defaultValue : integer->GetValue();
    }
    Refuse("Validation property is not an integer", name);
}

bool PropertyAccess::GetVectorFlag(const std::string& name) const {
    const std::shared_ptr<IPropertyValue> value = Fetch(name);
    const auto* vector = dynamic_cast<const IVectorValue*>(value.get());
    // Another kind of value answers false here, but a missing property has already thrown in
    // Fetch.
    return vector != nullptr && vector->IsDefined();
}

bool PropertyAccess::Has(const std::string& name) const {
    // Bypasses Require, so a missing property is an answer and not an exception. True says nothing
    // about the kind: a typed read of the same name can still refuse it.
    return HostObjectOrNone(table->GetValue(name.c_str())).Take() != nullptr;
}

// Three cases stay apart: a missing property throws UnknownProperty, a value of another kind is
// refused, and a material property without a material answers an empty string.
std::string PropertyAccess::GetMaterialName(const std::string& name) const {
    const std::shared_ptr<IPropertyValue> value = Fetch(name);
    const auto* materialValue = dynamic_cast<const IMaterialValue*>(value.get());
    if (materialValue == nullptr) {
        Refuse("Validation property is not a material", name);
    }
    // A property that names no material holds none.
    const std::shared_ptr<IMaterial> material =
        HostObjectOrNone(materialValue->GetMaterial()).Take();
    if (!material) {
        return std::string();
    }
    return HostText(material->GetName());
}

std::string PropertyAccess::GetString(const std::string& name) const {
    const std::shared_ptr<IPropertyValue> value = Fetch(name);
    const auto* stringValue = dynamic_cast<const IStringValue*>(value.get());
    if (stringValue == nullptr) {
        Refuse("Validation property is not a string", name);
    }
    return HostText(stringValue->GetValue());
}

std::vector<int> PropertyAccess::GetIntegerArray(const std::string& name) const {
    const std::shared_ptr<IPropertyValue> value = Fetch(name);
    const auto* array = dynamic_cast<const IIntegerArrayValue*>(value.get());
    if (array == nullptr) {
        Refuse("Validation property is not an integer array", name);
    }
    const int size =
        HostCount::Read(array->GetSize(), "the size of property \"" + name + "\"").Value();
    // Leaves before the cast below, which would turn a negative size into a huge unsigned length.
    if (size <= 0) {
        return {};
    }
    // GetValues receives a pointer and no length, so the vector must already have the full size
    // the host answered; reserving the space would not be enough.
    std::vector<int> values(static_cast<std::size_t>(size), 0);
    array->GetValues(values.data());
    return values;
}

}  // namespace PelmorOrvia
