/*
 * Reads and extends the element collectors of a mesh collector. Both creation calls pass through
 * Create, which asks Proceed under the caller's operation name and turns the C strings into text.
 * AddElementCollector then builds the record, and the new key comes back wrapped in a proxy.
 */
#include "memhost/proxies/MemMeshCollector.h"
#include "memhost/Vector3.h"

#include "memhost/ElementBlock.h"
#include "memhost/ElementShapes.h"
#include "memhost/proxies/MemElementCollector.h"

namespace Memhost {

int MemMeshCollector::GetNumElementCollectors() const {
    return CountOf("GetNumElementCollectors", "elementCollectors");
}

Tarvik::Caeapi::IElementCollector* MemMeshCollector::GetElementCollector(int index) const {
    return Make<MemElementCollector>(ChildAt("GetElementCollector", "elementCollectors", index));
}

Tarvik::Caeapi::IElementCollector* MemMeshCollector::CreateElementCollector(
    const char* name, const char* elementType) {
    // The empty table type makes AddElementCollector use the element type for the table as well.
    return Create("CreateElementCollector", name, "", elementType);
}

Tarvik::Caeapi::IElementCollector* MemMeshCollector::CreateElementCollectorWithTable(
    const char* name, const char* tableType, const char* elementType) {
    return Create("CreateElementCollectorWithTable", name, tableType, elementType);
}

bool MemMeshCollector::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "elementCollectors", name);
}

Tarvik::Caeapi::IElementCollector* MemMeshCollector::Create(const char* operation, const char* name,
                                                            const char* tableType,
                                                            const char* elementType) {
    if (!Proceed(operation)) {
        return nullptr;
    }
    return Make<MemElementCollector>(AddElementCollector(Db(), GetKey(), TextArg(name),
                                                         TextArg(tableType), TextArg(elementType)));
}

// Works on the store alone, without a proxy or a Proceed check.
Key MemMeshCollector::AddElementCollector(HostDb& db, Key meshCollector, const std::string& name,
                                          const std::string& tableType,
                                          const std::string& elementType) {
    ElementShape shape = ShapeOf(elementType);
    EntityRecord collector;
    collector.kind = EntityKind::ElementCollector;
    collector.name = name;
    // While AddChild runs, typeName holds the table type; it becomes the element type afterwards.
    // The order matters, as the collector's own table is to be of tableType.
    collector.typeName = tableType.empty() ? elementType : tableType;
    collector.texts["elementType"] = elementType;
    collector.texts["topology"] = shape.topology;
    collector.SetInt("maxNodes", shape.nodes);
    // A new collector gets its own empty block, since the element readers dereference this
    // pointer.
    collector.elements = std::make_shared<ElementBlock>();
    Key key = db.AddChild(meshCollector, "elementCollectors", std::move(collector));
    // The local record was moved into the store, so later changes must go through the stored one,
    // fetched by its key.
    EntityRecord& record = db.Entity(key);
    record.typeName = elementType;
    // These two tables follow the element type even when the caller chose another table type.
    record.tables["mesh"] =
        db.AddSchemaTable(EntityKind::ElementCollector, elementType, "mesh", "Mesh Properties");
    record.tables["element"] = db.AddSchemaTable(EntityKind::ElementCollector, elementType,
                                                 "element", "Element Properties");
    return key;
}

}  // namespace Memhost
