#include "memhost/HostDb.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "memhost/MemVariable.h"
#include "memhost/MeshIndex.h"

namespace Memhost {

HostDb::HostDb(std::string schemaDirectory) : schema_(std::move(schemaDirectory)) {}

HostDb::~HostDb() = default;

std::shared_ptr<HostDb> HostDb::Create(std::string schemaDirectory) {
    return std::make_shared<HostDb>(std::move(schemaDirectory));
}

Key HostDb::Add(EntityRecord record) {
    record.key = NextKey();
    if (record.id == 0) {
        record.id = NextHostId();
    }
    Key key = record.key;
    EntityRecord& added = entities_.emplace(key, std::move(record)).first->second;
    Enter(entityAt_, key, &added);
    ++revision_;
    return key;
}

MeshIndex& HostDb::MeshIndexOf(Key fem) {
    std::unique_ptr<MeshIndex>& index = meshIndexes_[fem];
    if (!index) {
        index = std::make_unique<MeshIndex>();
    }
    return *index;
}

Key HostDb::AddChild(Key owner, const std::string& role, EntityRecord record) {
    EntityRecord& parent = Entity(owner);
    record.owner = owner;
    EntityKind kind = record.kind;
    std::string typeName = record.typeName;
    Key key = Add(std::move(record));
    parent.children[role].push_back(key);
    Entity(key).tables["main"] = AddSchemaTable(kind, typeName, "main", typeName);
    return key;
}

int HostDb::HighestChildLabel(Key owner, const std::string& role) const {
    const std::vector<Key>& children = Entity(owner).Children(role);
    ChildLabels& labels = childLabels_[{owner, role}];
    if (labels.seen > children.size()) {
        labels = ChildLabels{};  // (never: children are only appended)
    }
    for (; labels.seen < children.size(); ++labels.seen) {
        labels.highest = std::max(labels.highest, Entity(children[labels.seen]).label);
    }
    return labels.highest;
}

EntityRecord& HostDb::Entity(Key key) {
    EntityRecord* record = Dense(entityAt_, key);
    if (record == nullptr) {
        throw std::out_of_range("no entity of key " + std::to_string(key));
    }
    return *record;
}

const EntityRecord& HostDb::Entity(Key key) const {
    return const_cast<HostDb*>(this)->Entity(key);
}

Key HostDb::AddTable(PropertyTableRecord table) {
    Key key = NextKey();
    PropertyTableRecord& added = tables_.emplace(key, std::move(table)).first->second;
    Enter(tableAt_, key, &added);
    return key;
}

Key HostDb::AddSchemaTable(EntityKind kind, const std::string& typeName, const std::string& role,
                           const std::string& tableName) {
    PropertyTableRecord table;
    table.name = tableName;
    table.typeName = typeName;
    table.values = PropertyValues(schema_.Prototypes(kind, typeName, role));
    return AddTable(std::move(table));
}

PropertyTableRecord& HostDb::Table(Key key) {
    PropertyTableRecord* table = Dense(tableAt_, key);
    if (table == nullptr) {
        throw std::out_of_range("no property table of key " + std::to_string(key));
    }
    return *table;
}

const PropertyTableRecord& HostDb::Table(Key key) const {
    return const_cast<HostDb*>(this)->Table(key);
}

Tarvik::Caeapi::IVariable* HostDb::NewVariable(const std::string& name,
                                               const std::string& quantity) {
    variables_.push_back(std::make_unique<MemVariable>(name, quantity));
    return variables_.back().get();
}

}  // namespace Memhost
