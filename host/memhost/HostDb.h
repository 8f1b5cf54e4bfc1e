#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "memhost/DialogOptions.h"
#include "memhost/EntityRecord.h"
#include "memhost/PropertyTableRecord.h"
#include "memhost/Schema.h"
#include "memhost/ServicesState.h"
#include "memhost/Session.h"
#include "memhost/TestAids.h"

namespace Tarvik {
namespace Caeapi {
class IVariable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace Memhost {

class MeshIndex;

// The in-memory host's one store: every entity, property table and field variable of the host,
// the state of its services and session, and the test aids. Proxies hold a shared handle to it and
// a key; deleting a proxy never deletes data. Records keep their addresses for the store's life.
class HostDb {
  public:
    // A store reading its property schema from schemaDirectory (the memhost schema by default).
    explicit HostDb(std::string schemaDirectory = MEMHOST_SCHEMA_DIR);
    ~HostDb();
    HostDb(const HostDb&) = delete;
    HostDb& operator=(const HostDb&) = delete;

    static std::shared_ptr<HostDb> Create(std::string schemaDirectory = MEMHOST_SCHEMA_DIR);

    // Adds an entity and answers its key; an entity without id gets the next host id.
    Key Add(EntityRecord record);
    // Adds an entity to the child list role of its owner, with its main property table (named
    // after the type, filled from the schema).
    Key AddChild(Key owner, const std::string& role, EntityRecord record);
    bool Has(Key key) const { return Dense(entityAt_, key) != nullptr; }
    // The entity of that key; std::out_of_range for a key that is not an entity.
    EntityRecord& Entity(Key key);
    const EntityRecord& Entity(Key key) const;
    // Every entity, by key.
    const std::map<Key, EntityRecord>& Entities() const { return entities_; }

    Key AddTable(PropertyTableRecord table);
    // A new table of that entity kind, type and role, filled from the schema.
    Key AddSchemaTable(EntityKind kind, const std::string& typeName, const std::string& role,
                       const std::string& tableName);
    PropertyTableRecord& Table(Key key);
    const PropertyTableRecord& Table(Key key) const;

    // A field variable owned by the store.
    Tarvik::Caeapi::IVariable* NewVariable(const std::string& name, const std::string& quantity);

    int NextHostId() { return nextHostId_++; }

    // The highest label among the children of that role of an entity (0 without any). Children
    // are only ever appended and keep the label they were added with, so the answer is kept and
    // only the children added since the last question are looked at: creating the n-th step or
    // material costs the same as the first.
    int HighestChildLabel(Key owner, const std::string& role) const;

    // Counts the entities added, so that indexes over the store know when to look again.
    std::uint64_t Revision() const { return revision_; }
    // The element and node indexes over the mesh of that FEM.
    MeshIndex& MeshIndexOf(Key fem);

    TestAids& Aids() { return aids_; }
    ServicesState& Services() { return services_; }
    DialogOptions& Dialog() { return dialog_; }
    Session& GetSession() { return session_; }
    Schema& GetSchema() { return schema_; }

  private:
    Key NextKey() { return nextKey_++; }
    // The record of that key in a table by key (keys are dense: one counter serves entities and
    // property tables); null for none.
    template <class Record>
    static Record* Dense(const std::vector<Record*>& at, Key key) {
        return key > 0 && static_cast<std::size_t>(key) < at.size()
                   ? at[static_cast<std::size_t>(key)]
                   : nullptr;
    }
    template <class Record>
    static void Enter(std::vector<Record*>& at, Key key, Record* record) {
        if (at.size() <= static_cast<std::size_t>(key)) {
            at.resize(static_cast<std::size_t>(key) + 1, nullptr);
        }
        at[static_cast<std::size_t>(key)] = record;
    }

    Key nextKey_ = 1;
    int nextHostId_ = 1001;
    std::uint64_t revision_ = 0;
    std::map<Key, EntityRecord> entities_;
    std::map<Key, PropertyTableRecord> tables_;
    // The records above by key, so that a look-up by key is an index, not a tree walk (the maps
    // keep the records' addresses).
    std::vector<EntityRecord*> entityAt_;
    std::vector<PropertyTableRecord*> tableAt_;
    std::vector<std::unique_ptr<Tarvik::Caeapi::IVariable>> variables_;
    std::map<Key, std::unique_ptr<MeshIndex>> meshIndexes_;
    // HighestChildLabel's answers: the children looked at, and their highest label.
    struct ChildLabels {
        std::size_t seen = 0;
        int highest = 0;
    };
    mutable std::map<std::pair<Key, std::string>, ChildLabels> childLabels_;
    TestAids aids_;
    ServicesState services_;
    DialogOptions dialog_;
    Session session_;
    Schema schema_;
};

}  // namespace Memhost
