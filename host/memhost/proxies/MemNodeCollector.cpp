/*
 * Reads and adds the nodes of one collector. Reading runs through GetFirstNode and GetNextNode,
 * which move the cursor and leave the record to Fill; Fill compares each node's systems with those
 * of the node before. A walk must begin with GetFirstNode, since GetNextNode steps on before it
 * reads. Creation appends to the shared node block and resolves the node's systems at that moment,
 * so changing a default later affects only nodes created afterwards.
 */
#include "memhost/proxies/MemNodeCollector.h"

#include <algorithm>
#include <string>

#include "memhost/CsysMath.h"
#include "memhost/MeshQueries.h"
#include "memhost/proxies/MemCsys.h"

namespace Memhost {

int MemNodeCollector::GetNumNodes() const {
    return Answer("GetNumNodes", static_cast<int>(Record().nodes->Size()));
}

int MemNodeCollector::GetFirstNode(Tarvik::Caeapi::NodeRecord& record) {
    if (auto code = Hook("GetFirstNode")) {
        return *code;
    }
    cursor_ = 0;
    // Forgetting the last systems makes a new walk hand out the first node's systems again.
    lastDisplacement_ = 0;
    lastReference_ = 0;
    return Fill(record);
}

int MemNodeCollector::GetNextNode(Tarvik::Caeapi::NodeRecord& record) {
    if (auto code = Hook("GetNextNode")) {
        return *code;
    }
    // The cursor halts at the size, so calls past the end keep answering 0.
    if (cursor_ < Record().nodes->Size()) {
        ++cursor_;
    }
    return Fill(record);
}

int MemNodeCollector::Fill(Tarvik::Caeapi::NodeRecord& record) {
    const NodeBlock& nodes = *Record().nodes;
    if (cursor_ >= nodes.Size()) {
        return 0;
    }
    const NodeEntry node = nodes.At(cursor_);
    // Both systems are worked out for each node, as the comparison below needs their keys even
    // when no handle is given.
    Key displacement = NodeCsys(Db(), GetKey(), node, false);
    Key reference = NodeCsys(Db(), GetKey(), node, true);
    Vector3 coordinates =
        refCsOption_ == 0 ? node.coordinates : ToLocal(Db(), reference, node.coordinates);
    record.label = node.label;
    std::copy(coordinates.begin(), coordinates.end(), record.coordinates);
    // A missing handle keeps the previous record's system, so a change back to none hands out the
    // absolute system.
    record.displacementCsys = displacement != lastDisplacement_
                                  ? Make<MemCsys>(displacement != 0 ? displacement : Absolute())
                                  : nullptr;
    record.referenceCsys = reference != lastReference_
                               ? Make<MemCsys>(reference != 0 ? reference : Absolute())
                               : nullptr;
    // Stored only after both comparisons; set any earlier, no change would be seen.
    lastDisplacement_ = displacement;
    lastReference_ = reference;
    return 1;
}

// Takes the first system flagged absolute among the owner's "csys" children.
Key MemNodeCollector::Absolute() const {
    const EntityRecord& fem = Db().Entity(Record().owner);
    const auto systems = fem.children.find("csys");
    if (systems != fem.children.end()) {
        for (Key system : systems->second) {
            if (Db().Entity(system).Flag("absolute")) {
                return system;
            }
        }
    }
    return 0;
}

void MemNodeCollector::SetDisplacementCsys(Tarvik::Caeapi::ICsys* csys) {
    if (Proceed("SetDisplacementCsys")) {
        // Sets the default for nodes created from now on without a displacement system of their
        // own.
        Record().refs["displacementCsys"] = KeyOf(csys);
    }
}

void MemNodeCollector::SetReferenceCsys(Tarvik::Caeapi::ICsys* csys) {
    if (Proceed("SetReferenceCsys")) {
        Record().refs["referenceCsys"] = KeyOf(csys);
    }
}

void MemNodeCollector::ReserveNodes(int count) {
    // Zero and negative counts are ignored; a negative one would turn into a huge size in the
    // cast.
    if (count > 0) {
        Record().nodes->Reserve(static_cast<std::size_t>(count));
    }
}

int MemNodeCollector::CreateNode(int label, double x, double y, double z,
                                 Tarvik::Caeapi::ICsys* displacementCsys,
                                 Tarvik::Caeapi::ICsys* referenceCsys) {
    if (auto code = Hook("CreateNode")) {
        return *code;
    }
    // Static, so that the two slot names are not built again for each node of a large mesh.
    static const std::string kDisplacementSlot = "displacementCsys";
    static const std::string kReferenceSlot = "referenceCsys";
    EntityRecord& record = Record();
    // The label must be positive and unused in the whole owning model, not just in this collector.
    if (label <= 0 || HasNode(Db(), record.owner, label)) {
        return 0;
    }
    NodeEntry node;
    node.label = label;
    node.coordinates = {x, y, z};
    // A node created without a system keeps the collector's default of the moment.
    node.displacementCsys =
        displacementCsys != nullptr ? KeyOf(displacementCsys) : record.Ref(kDisplacementSlot);
    node.referenceCsys =
        referenceCsys != nullptr ? KeyOf(referenceCsys) : record.Ref(kReferenceSlot);
    record.nodes->Append(node);
    return 1;
}

}  // namespace Memhost
