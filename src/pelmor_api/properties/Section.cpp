/*
 * Builds a beam section's type and name from a host section, or takes them ready-made, and then
 * answers property queries by name. The typed getters look in the attribute cache first and turn
 * to the host's property table only when no entry of the wanted type is there. What they read from
 * the host goes into the cache, so they change the section, while the existence check leaves it as
 * it was.
 */
#include "pelmor_api/properties/Section.h"

#include <any>
#include <cstdio>

#include "caeapi/IDoubleValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISection.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

using Tarvik::Caeapi::IPropertyValue;
using Tarvik::Caeapi::ISection;

namespace {

// The name of an end of an interpolated section; "0" when there is none.
std::string EndName(const ISection* end) {
    return end != nullptr ? HostText(end->GetName()) : std::string("0");
}

// Keeps six significant digits: 0.25 gives "25" and 1.0 / 3 gives "33.3333", so fractions that
// differ only beyond that give the same text.
std::string Percent(double fraction) {
    // "%g" of a double needs at most 13 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", fraction * 100.0);
    return buffer;
}

}  // namespace

Section::Section(std::shared_ptr<ISection> hostSection, int sectionId)
    : id(sectionId), host(std::move(hostSection)) {
    // An empty handle leaves type and name empty; only the id is kept.
    if (host == nullptr) {
        return;
    }
    type = NotedHostText(host->GetTypeName(),
                         [this] { return "the type name of section " + std::to_string(id); });
    ISection* start = nullptr;
    ISection* end = nullptr;
    double fraction = 0.0;
    const bool interpolated = host->GetInterpolation(&start, &end, &fraction);
    // The start and end sections handed out are ours to delete, whatever the answer.
    std::unique_ptr<ISection> ownedStart(start);
    std::unique_ptr<ISection> ownedEnd(end);
    if (interpolated) {
        // With ends "A" and "B" and fraction 0.25 the name is "A:B:25"; without an end section it
        // is "A:0:25".
        name = EndName(ownedStart.get()) + ":" + EndName(ownedEnd.get()) + ":" + Percent(fraction);
    } else {
        name = HostText(host->GetName());
    }
}

// With no host behind it, such a section can answer only from these attributes; a getter asked for
// another name throws "Null Section".
Section::Section(const std::string& typeName, int sectionId, const std::string& sectionName,
                 const Attributes& sectionAttributes)
    : type(typeName), id(sectionId), name(sectionName), attributes(sectionAttributes) {}

std::unique_ptr<IPropertyValue> Section::RequireHostValue(const std::string& propertyName) const {
    Need(host, "Null Section");
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table =
        Need(std::unique_ptr<Tarvik::Caeapi::IPropertyTable>(host->GetPropertyTable()),
             "Null section property table");
    return Need(std::unique_ptr<IPropertyValue>(table->GetValue(propertyName.c_str())),
                "Null section property", propertyName);
}

int Section::GetInteger(const std::string& propertyName) {
    const int at = attributes.IndexOf(propertyName);
    // An entry cached under this name with another type doesn't count, and the host is asked
    // instead.
    if (at >= 0 && attributes[at].type == ATT_INTEGER) {
        return attributes[at].intValue;
    }
    std::unique_ptr<IPropertyValue> value = RequireHostValue(propertyName);
    auto* integer = Need(dynamic_cast<Tarvik::Caeapi::IIntegerValue*>(value.get()),
                         "section property is not integer", propertyName);
    // The blank marker is cached like a real value, so later calls return it without asking the
    // host again.
    const int result = integer->IsNull() ? kUnsetInteger : integer->GetValue();
    attributes.SetInteger(propertyName, result);
    return result;
}

double Section::GetDouble(const std::string& propertyName, double defaultValue) {
    const int at = attributes.IndexOf(propertyName);
    if (at >= 0 && attributes[at].type == ATT_DOUBLE) {
        return attributes[at].doubleValue;
    }
    std::unique_ptr<IPropertyValue> value = RequireHostValue(propertyName);
    auto* real = Need(dynamic_cast<Tarvik::Caeapi::IDoubleValue*>(value.get()),
                      "section property is not double", propertyName);
    if (real->IsNull()) {
        // The default belongs to this call alone: if it were cached, a later caller passing
        // another default would get this one.
        return defaultValue;
    }
    // Conversion comes before caching, so cached doubles are already in model units and are
    // returned as they are.
    const double result = ConvertForDimensions(real->GetDimensions(), real->GetValue());
    attributes.SetDouble(propertyName, result);
    return result;
}

bool Section::HasProperty(const std::string& propertyName) const {
    // A cached entry of any type counts here, whereas the getters also check its type.
    if (attributes.Has(propertyName)) {
        return true;
    }
    if (host == nullptr) {
        return false;
    }
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table =
        ReadHostObject(host->GetPropertyTable(), [this] {
            return "the property table of section \"" + name + "\"";
        }).Take();
    if (table == nullptr) {
        return false;
    }
    // A section holds the properties of its kind only.
    return HostObjectOrNone(table->GetValue(propertyName.c_str())).Held();
}

}  // namespace PelmorOrvia
