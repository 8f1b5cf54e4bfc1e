#include "memhost/proxies/PhysicalProxies.h"

#include "memhost/proxies/MemLaminatePhysical.h"
#include "memhost/proxies/MemPhysical.h"

namespace Memhost {

bool IsLaminateType(const std::string& typeName) {
    return typeName == "Laminate Property" || typeName == "Laminate";
}

void MakeLaminate(HostDb& db, Key physical) {
    EntityRecord& laminate = db.Entity(physical);
    laminate.flags["laminate"] = true;
    laminate.tables["layup"] =
        db.AddSchemaTable(EntityKind::Physical, laminate.typeName, "layup", "Layup");
    laminate.tables["ply"] =
        db.AddSchemaTable(EntityKind::Physical, laminate.typeName, "ply", "Ply");
}

Tarvik::Caeapi::IPhysical* NewPhysical(const std::shared_ptr<HostDb>& db, Key key) {
    if (key == 0) {
        return nullptr;
    }
    if (db->Entity(key).Flag("laminate")) {
        return new MemLaminatePhysical(db, key);
    }
    return new MemPhysical(db, key);
}

}  // namespace Memhost
