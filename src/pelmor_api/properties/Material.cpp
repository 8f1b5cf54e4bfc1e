/*
 * Answers property queries on one material from its own stores first and from the host's property
 * table after that. When neither the attribute cache nor the named tables settle a query,
 * HostTable fetches the host table on demand, and the value found there is told apart by
 * dynamic_cast on its interface. Host constants and dependent table values are converted to model
 * units by the dimensions they declare, and some are then kept locally so that the next query ends
 * before the host. Because queries fill these stores, they are not const.
 */
#include "pelmor_api/properties/Material.h"

#include <any>

#include "caeapi/IDoubleValue.h"
#include "caeapi/IFieldValue.h"
#include "caeapi/IIntegerValue.h"
#include "caeapi/IMaterial.h"
#include "caeapi/IMaterialPropValue.h"
#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/IScalarFieldValue.h"
#include "caeapi/ITable.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

using Tarvik::Caeapi::IDoubleValue;
using Tarvik::Caeapi::IFieldValue;
using Tarvik::Caeapi::IIntegerValue;
using Tarvik::Caeapi::IMaterialPropValue;
using Tarvik::Caeapi::IPropertyValue;
using Tarvik::Caeapi::IScalarFieldValue;

using Tarvik::Caeapi::kConstantMaterialProp;
using Tarvik::Caeapi::kTableMaterialProp;

namespace {

[[noreturn]] void Refuse(const char* text, const std::string& propertyName) {
    throw Exception(text, std::any(propertyName));
}

}  // namespace

std::string Material::What(const std::string& propertyName) const {
    return "property " + propertyName + " of material \"" + name + "\"";
}

Material::Material(std::shared_ptr<Tarvik::Caeapi::IMaterial> hostMaterial, int materialId,
                   int batchFlag)
    : id(materialId), secondBatch(batchFlag), host(std::move(hostMaterial)) {
    // The name is read before the type because the notice for the type quotes it; the notice for
    // the name can only go by the id, already set in the initializer list.
    if (host != nullptr) {
        name = NotedHostText(host->GetName(), "the name of material " + std::to_string(id));
        type = NotedHostText(host->GetTypeName(), "the type name of material \"" + name + "\"");
    }
}

Material::Material(const std::string& typeName, int materialId, const std::string& materialName,
                   const Attributes& materialAttributes, const Tables& materialTables)
    : id(materialId),
      name(materialName),
      type(typeName),
      attributes(materialAttributes),
      tables(materialTables) {}

// Linear search in which the first entry of that name wins. The pointer goes into the tables
// vector, so it holds only until that vector changes, as when GetPropertyTable appends.
const Material::Points* Material::FindTable(const std::string& propertyName) const {
    for (const NamedTable& table : tables) {
        if (table.first == propertyName) {
            return &table.second;
        }
    }
    return nullptr;
}

const std::shared_ptr<Tarvik::Caeapi::IPropertyTable>& Material::HostTable() {
    // Only a table actually obtained is remembered: while hostTable is null, each call on a
    // material with a host asks again.
    if (hostTable == nullptr && host != nullptr) {
        hostTable = ReadHostObject(host->GetPropertyTable(), [this] {
                        return "the property table of material \"" + name + "\"";
                    }).Take();
    }
    return hostTable;
}

std::unique_ptr<IPropertyValue> Material::RequireHostValue(const std::string& propertyName) {
    Need(host, "Null material");
    // Checked after the material, so a null here means that the table itself is missing. The call
    // also fills hostTable, which the next statement dereferences directly.
    Need(HostTable(), "Null material property table");
    std::unique_ptr<IPropertyValue> value =
        HostObjectOrNone(hostTable->GetValue(propertyName.c_str())).Take();
    if (value == nullptr) {
        Refuse("Null material property", propertyName);
    }
    return value;
}

// Presence is not the same as having a value: a blank host value counts as held here, while
// GetPropertyKind gives 0 for it. A missing host or table is a plain false, not an exception.
bool Material::HasProperty(const std::string& propertyName) {
    if (attributes.Has(propertyName) || FindTable(propertyName) != nullptr) {
        return true;
    }
    if (host == nullptr || HostTable() == nullptr) {
        return false;
    }
    // A material holds the properties of its kind only.
    return HostObjectOrNone(hostTable->GetValue(propertyName.c_str())).Held();
}

int Material::GetPropertyKind(const std::string& propertyName) {
    const int at = attributes.IndexOf(propertyName);
    if (at >= 0) {
        const Attribute& attribute = attributes[at];
        // A cached entry of these types decides alone, even when it is unset: an ATT_INTEGER equal
        // to kUnsetInteger gives 0 without a look at the tables or the host. Other types fall out
        // of the switch and leave the answer to those.
        switch (attribute.type) {
            case ATT_TABLE:
                return kTableMaterialProp;
            case ATT_DOUBLE:
                return IsUnsetValue(attribute.doubleValue) ? 0 : kConstantMaterialProp;
            case ATT_INTEGER:
                return attribute.intValue == kUnsetInteger ? 0 : kConstantMaterialProp;
            default:
                break;
        }
    }
    if (FindTable(propertyName) != nullptr) {
        return kTableMaterialProp;
    }

    // A property the host's table does not hold is absent, as a blank one is: asked, never
    // thrown on (a hyperelastic material holds no Poisson's ratio, a Yeoh one no bulk modulus).
    Need(host, "Null material");
    Need(HostTable(), "Null material property table");
    std::unique_ptr<IPropertyValue> value =
        HostObjectOrNone(hostTable->GetValue(propertyName.c_str())).Take();
    if (value == nullptr) {
        return 0;
    }
    if (auto* property = dynamic_cast<IMaterialPropValue*>(value.get())) {
        const int kind = NotedHostCode(property->GetKind(), Tarvik::Caeapi::kBlankMaterialProp,
                                       kTableMaterialProp, [&] { return What(propertyName); });
        return kind == kConstantMaterialProp || kind == kTableMaterialProp ? kind : 0;
    }
    if (auto* integer = dynamic_cast<IIntegerValue*>(value.get())) {
        return integer->IsNull() ? 0 : kConstantMaterialProp;
    }
    if (auto* real = dynamic_cast<IDoubleValue*>(value.get())) {
        return real->IsNull() ? 0 : kConstantMaterialProp;
    }
    if (auto* scalar = dynamic_cast<IScalarFieldValue*>(value.get())) {
        // Null is tested first, because an empty scalar that is not a field would otherwise be
        // reported as a constant.
        if (scalar->IsNull()) {
            return 0;
        }
        return scalar->IsField() ? kTableMaterialProp : kConstantMaterialProp;
    }
    // A table field (a stress-strain curve, say): a table when it holds one.
    if (auto* field = dynamic_cast<IFieldValue*>(value.get())) {
        return field->HasField() ? kTableMaterialProp : 0;
    }
    Refuse("Null material property", propertyName);
}

double Material::GetConstant(const std::string& propertyName) {
    const int at = attributes.IndexOf(propertyName);
    // Only a cached double ends the query; an entry of another type passes on to the host.
    if (at >= 0 && attributes[at].type == ATT_DOUBLE) {
        return attributes[at].doubleValue;
    }

    std::unique_ptr<IPropertyValue> value = RequireHostValue(propertyName);
    double constant = 0.0;
    if (auto* property = dynamic_cast<IMaterialPropValue*>(value.get())) {
        if (property->GetKind() != kConstantMaterialProp) {
            Refuse("Material property is not constant", propertyName);
        }
        constant = ConvertForDimensions(
            property->GetDimensions(),
            NotedHostValue(property->GetValue(), [&] { return What(propertyName); }));
    } else if (auto* scalar = dynamic_cast<IScalarFieldValue*>(value.get())) {
        if (scalar->IsNull() || scalar->IsField()) {
            Refuse("Material property is not constant", propertyName);
        }
        // A scalar field's constant is read anew on every query.
        return ConvertForDimensions(
            scalar->GetDimensions(),
            NotedHostValue(scalar->GetValue(), [&] { return What(propertyName); }));
    } else if (auto* real = dynamic_cast<IDoubleValue*>(value.get())) {
        if (real->IsNull()) {
            Refuse("Material property is not constant", propertyName);
        }
        constant = ConvertForDimensions(
            real->GetDimensions(),
            NotedHostValue(real->GetValue(), [&] { return What(propertyName); }));
    } else {
        Refuse("Null material property", propertyName);
    }
    // Reached from the material-property and double branches alone, since the scalar branch
    // returns earlier. The number stored is already converted, so the lookup at the top of this
    // method hands it out as it is.
    attributes.SetDouble(propertyName, constant);
    return constant;
}

Material::Points Material::GetPropertyTable(const std::string& propertyName) {
    // Named tables are tried before the cache, the reverse of the order in GetPropertyKind. The
    // points are returned by copy, so a caller's edits do not reach the store.
    if (const Points* points = FindTable(propertyName)) {
        return *points;
    }
    const int at = attributes.IndexOf(propertyName);
    if (at >= 0 && attributes[at].type == ATT_TABLE && attributes[at].table != nullptr) {
        return attributes[at].table->GetColumnPairs(0, 0);
    }

    std::unique_ptr<IPropertyValue> value = RequireHostValue(propertyName);
    if (auto* property = dynamic_cast<IMaterialPropValue*>(value.get())) {
        if (property->GetKind() != kTableMaterialProp) {
            Refuse("Material property is not a table", propertyName);
        }
        // One lookup of the quantity serves the whole table. With two points, the loop converts
        // GetPointValue(0) and GetPointValue(1) but stores GetArgument(0) and GetArgument(1)
        // unconverted.
        const int quantity = FindQuantityByDimensions(property->GetDimensions());
        const UnitsConverter& converter = UnitsConverter::Instance();
        Points points;
        auto what = [&] { return What(propertyName); };
        const int count = NotedHostValueCount(property->GetNumPoints(), [&] {
            return "the number of points of " + What(propertyName);
        });
        for (int i = 0; i < count; ++i) {
            const double dependent =
                converter.Convert(quantity, NotedHostValue(property->GetPointValue(i), what));
            points.emplace_back(NotedHostValue(property->GetArgument(i), what), dependent);
        }
        // Appended only once complete, so an exception in the loop leaves no partial table behind.
        // The name cannot be there twice, because FindTable found nothing under it at the start.
        // An empty result is kept as well: after a count of 0, later queries get no points without
        // returning to the host.
        tables.emplace_back(propertyName, points);
        return points;
    }
    if (auto* scalar = dynamic_cast<IScalarFieldValue*>(value.get())) {
        if (!scalar->IsField()) {
            Refuse("Material property is not a table", propertyName);
        }
        // Ownership of the host's table passes through Release into the shared_ptr the Table is
        // built on. Units must be converted before the pairs are taken. The result is not added to
        // tables, so each query reads the field again.
        Table field(std::shared_ptr<Tarvik::Caeapi::ITable>(ReadHostObject(scalar->GetField(), [&] {
                                                                return "the table of " +
                                                                       What(propertyName);
                                                            }).Release()));
        field.ConvertUnits();
        return field.GetColumnPairs(0, 0);
    }
    Refuse("Material property is not a table", propertyName);
}

}  // namespace PelmorOrvia
