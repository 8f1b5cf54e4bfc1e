#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "caeapi/Dimensions.h"
#include "memhost/EntityKind.h"
#include "memhost/PropertyValues.h"
#include "memhost/ValueRecord.h"

namespace Memhost {

// The host's property schema, read from the data files of a directory: for every entity kind the
// properties each type's tables hold (file "<kind>.schema", spaces in the kind written as "_"),
// and the host's quantities with their dimensions ("quantities.schema").
//
// A property line reads "name | kinds | quantity | default" inside a section "[Type name]" (the
// entity's main table) or "[Type name : role]" (another of its tables). Kinds are separated by
// commas; quantity and default may be empty; a row-column table may give a quantity for each
// column, separated by blanks (its last one for every further column). A quantity line reads "name
// | time length mass temperature absolute angle charge". Lines starting with "#" are comments.
class Schema {
  public:
    explicit Schema(std::string directory);

    // The prototypes of the properties of a table; empty when the schema does not know the type.
    // Throws std::runtime_error for a malformed file.
    const std::vector<ValueRecord>& Properties(EntityKind kind, const std::string& typeName,
                                               const std::string& role = "main");
    // The same prototypes, shared by every table of that type; null when the schema does not
    // know the type.
    std::shared_ptr<const PropertyPrototypes> Prototypes(EntityKind kind,
                                                         const std::string& typeName,
                                                         const std::string& role = "main");

    // The dimensions of a quantity name; false when the host does not know the quantity.
    bool FindQuantity(const std::string& name, Tarvik::Caeapi::Dimensions& dimensions);

  private:
    using TableKey = std::pair<std::string, std::string>;

    void LoadKind(EntityKind kind);
    void LoadQuantities();
    ValueRecord ParseProperty(const std::string& line, const std::string& file, int lineNumber);

    std::string directory_;
    std::map<EntityKind, std::map<TableKey, std::shared_ptr<const PropertyPrototypes>>> tables_;
    bool quantitiesLoaded_ = false;
    std::map<std::string, Tarvik::Caeapi::Dimensions> quantities_;
};

}  // namespace Memhost
