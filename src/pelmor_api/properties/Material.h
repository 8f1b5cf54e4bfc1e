#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"

namespace Tarvik {
namespace Caeapi {
class IMaterial;
class IPropertyTable;
class IPropertyValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One material of the model: read from the host's FEM or SIM, or made by the importer. Besides
// its identity it keeps an attribute cache (which also receives the constants it converts), the
// named property tables it was given or has read from the host, and, once a property is first
// asked for, the host material's property table.
class Material {
  public:
    // (independent value, dependent value) points of one property table.
    using Points = std::vector<std::pair<double, double>>;
    using NamedTable = std::pair<std::string, Points>;
    using Tables = std::vector<NamedTable>;

    // An empty material: id 0, empty texts, cache and tables, batch flag 0, no host material.
    Material() = default;
    // A material read from the host: name and type name from the host material, empty cache and
    // tables.
    Material(std::shared_ptr<Tarvik::Caeapi::IMaterial> hostMaterial, int materialId,
             int batchFlag);
    // A material the module made, with copies of the attributes and tables; no host material.
    Material(const std::string& typeName, int materialId, const std::string& materialName,
             const Attributes& materialAttributes, const Tables& materialTables);

    // Whether the cache, the tables or the host property table hold the property. Never throws.
    bool HasProperty(const std::string& propertyName);
    // 0: the property is blank or the material does not hold it; 1: a constant; 2: a table or
    // field. A cached table, double or integer answers first, then a table of the list, then
    // the host value. Throws only when there is no host to ask (no host material, no property
    // table) or the host holds the name as something that is no material property (a text).
    int GetPropertyKind(const std::string& propertyName);
    // The constant in model units. Constants read from material-property and double values are
    // kept in the cache; those of scalar-field values are read anew every time.
    double GetConstant(const std::string& propertyName);
    // The points of a tabled property, dependent values in model units, independent values as
    // given. Points read from a material-property value are kept in the table list.
    Points GetPropertyTable(const std::string& propertyName);

    // The host label for a loaded material (possibly renumbered when the materials are sorted);
    // the importer's id for a module-made one.
    int id = 0;
    // The host name; materials of the second (SIM) batch carry the prefix "SIM::".
    std::string name;
    // The material type name ("IsotropicMaterial", "OrthotropicMaterial", ...).
    std::string type;
    // The attribute cache (cache number 0).
    Attributes attributes;
    Tables tables;
    // 1 for a material of the second batch, else 0.
    int secondBatch = 0;
    // Empty for a module-made material until it is sent.
    std::shared_ptr<Tarvik::Caeapi::IMaterial> host;
    // The host material's property table, fetched on the first property query and kept.
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> hostTable;

  private:
    const Points* FindTable(const std::string& propertyName) const;
    // Property propertyName of this material, as a noted host answer names it.
    std::string What(const std::string& propertyName) const;
    // The host value of the property for a query the cache and tables could not answer; throws
    // "Null material", "Null material property table" or "Null material property".
    std::unique_ptr<Tarvik::Caeapi::IPropertyValue> RequireHostValue(
        const std::string& propertyName);
    // The host property table, fetched when not held yet; empty when the host has none.
    const std::shared_ptr<Tarvik::Caeapi::IPropertyTable>& HostTable();
};

}  // namespace PelmorOrvia
