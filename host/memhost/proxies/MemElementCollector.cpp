/*
 * Exposes a collector's element block for reading and writing, and hands out proxies for its
 * tables, maps, beam data and constraints. Reading goes element by element through a cursor, which
 * GetFirstElement resets, GetNextElement moves and Fill copies from, or in bulk through
 * GetElements, which leaves the cursor alone. Adding, single or in bulk, ends in Append, which
 * checks the id and trims the node list.
 */
#include "memhost/proxies/MemElementCollector.h"

#include <algorithm>

#include "caeapi/ISectionOffsetValue.h"
#include "caeapi/ISectionOrientationValue.h"
#include "caeapi/ISectionValue.h"
#include "memhost/proxies/MemBeamCollInfo.h"
#include "memhost/proxies/MemConstraintColl.h"
#include "memhost/proxies/MemMaterialOrientationMap.h"
#include "memhost/proxies/MemThicknessMap.h"
#include "memhost/values/ValueCore.h"

namespace Memhost {

namespace {

// The stored record of a value this host handed out; null for none or another host's value.
const ValueRecord* StoredValue(HostDb& db, const Tarvik::Caeapi::IPropertyValue* value) {
    const auto* core = dynamic_cast<const ValueCore*>(value);
    if (core == nullptr) {
        return nullptr;
    }
    const PropertyTableRecord& table = db.Table(core->GetKey());
    const auto at = static_cast<std::size_t>(core->GetIndex());
    // A negative index would turn into a huge size_t and fail this test too.
    return at < table.values.size() ? &table.values[at] : nullptr;
}

}  // namespace

namespace {

// Results of the cursor calls; kDone is also what the adding methods return on success, where 0
// means refused.
constexpr int kDone = 1;
constexpr int kEnd = 2;
constexpr int kTooSmall = 3;

}  // namespace

bool MemElementCollector::IsEnabled() const {
    return Answer("IsEnabled", Record().Flag("enabled", true));
}

int MemElementCollector::GetNumElements() const {
    return Answer("GetNumElements", static_cast<int>(Block().Size()));
}

const char* MemElementCollector::GetDescriptorName() const {
    return Answer("GetDescriptorName", Record().Text("descriptor"));
}

const char* MemElementCollector::GetTopologyName() const {
    return Answer("GetTopologyName", Record().Text("topology"));
}

bool MemElementCollector::GetFlag() const {
    return Answer("GetFlag", Record().Flag("hostFlag", true));
}

int MemElementCollector::GetMaxNodesPerElement() const {
    return Answer("GetMaxNodesPerElement", Record().Int("maxNodes"));
}

const char* MemElementCollector::GetOrientationName() const {
    // The host shows a collector under its own name unless it was given another.
    const std::string& shown = Record().Text("orientationName");
    return Answer("GetOrientationName", shown.empty() ? Record().name : shown);
}

int MemElementCollector::GetFirstElement(Tarvik::Caeapi::HostElementRecord& record) {
    if (auto code = Hook("GetFirstElement")) {
        return *code;
    }
    cursor_ = 0;
    // The owner's active flag is read once here, so a change during the walk shows only after the
    // next GetFirstElement.
    cursorSelected_ = Db().Entity(Record().owner).Flag("active", true);
    return Fill(record);
}

int MemElementCollector::GetNextElement(Tarvik::Caeapi::HostElementRecord& record) {
    if (auto code = Hook("GetNextElement")) {
        return *code;
    }
    // The cursor stops at the block's size, so calls past the end keep answering kEnd. After
    // kTooSmall this call steps over the element; GetCurrentElement with a larger buffer retries
    // it.
    if (cursor_ < Block().Size()) {
        ++cursor_;
    }
    return Fill(record);
}

int MemElementCollector::GetCurrentElement(Tarvik::Caeapi::HostElementRecord& record) {
    if (auto code = Hook("GetCurrentElement")) {
        return *code;
    }
    return Fill(record);
}

int MemElementCollector::GetElements(int first, int count, int* ids, int width, int* nodes) {
    if (auto code = Hook("GetElements")) {
        return *code;
    }
    const ElementBlock& block = Block();
    // The plain arrays have no place for an unselected mark or associated data, so an inactive
    // owner is refused here and an element with data in the loop; the cursor calls can deliver
    // both.
    if (first < 0 || count < 0 || width < 0 ||
        (count > 0 && (ids == nullptr || nodes == nullptr)) ||
        !Db().Entity(Record().owner).Flag("active", true)) {
        return -1;
    }
    // Clamping keeps the range inside the block: with 10 elements, first 8 and count 5 give begin
    // 8, end 10 and a result of 2. A first past the end gives 0.
    const std::size_t begin = std::min(static_cast<std::size_t>(first), block.Size());
    const std::size_t end = std::min(begin + static_cast<std::size_t>(count), block.Size());
    for (std::size_t position = begin; position < end; ++position) {
        const ElementView element = block.At(position);
        // Rows written before this refusal stay in the caller's arrays, so after -1 their contents
        // are not a result.
        if (element.count > width || element.data != nullptr) {
            return -1;
        }
        int* slots = nodes + (position - begin) * static_cast<std::size_t>(width);
        std::fill(std::copy(element.begin(), element.end(), slots), slots + width, 0);
        ids[position - begin] = element.id;
    }
    return static_cast<int>(end - begin);
}

int MemElementCollector::Fill(Tarvik::Caeapi::HostElementRecord& record) const {
    if (cursor_ >= Block().Size()) {
        return kEnd;
    }
    const ElementView element = Block().At(cursor_);
    // Tested before anything is written, so a record that is too small comes back unchanged.
    if (record.nodes == nullptr || record.capacity < element.count) {
        return kTooSmall;
    }
    record.id = element.id;
    std::fill(record.nodes, record.nodes + record.capacity, 0);
    std::copy(element.begin(), element.end(), record.nodes);
    // The elements of a mesh collector that is not active are handed out unselected.
    if (!cursorSelected_) {
        record.selected = 0;
    }
    // An element without data gets a blank record, so the previous element's data does not carry
    // over.
    if (record.associatedData != nullptr) {
        *record.associatedData =
            element.data != nullptr ? *element.data : Tarvik::Caeapi::EADRecord();
    }
    return kDone;
}

int MemElementCollector::AddElement(const Tarvik::Caeapi::HostElementRecord& record,
                                    const Tarvik::Caeapi::EADRecord& data) {
    if (auto code = Hook("AddElement")) {
        return *code;
    }
    // Logged before Append decides, so refused elements are in addCalls as well. The flag is false
    // for single adds and true for AddElements.
    Block().addCalls.push_back({false, 1, record.capacity});
    return Append(record.id, record.nodes, record.capacity, &data, MaxNodes());
}

int MemElementCollector::AddElementPlain(const Tarvik::Caeapi::HostElementRecord& record) {
    if (auto code = Hook("AddElementPlain")) {
        return *code;
    }
    Block().addCalls.push_back({false, 1, record.capacity});
    return Append(record.id, record.nodes, record.capacity, nullptr, MaxNodes());
}

int MemElementCollector::AddElements(int count, const int* ids, int width, const int* nodes) {
    if (auto code = Hook("AddElements")) {
        return *code;
    }
    Block().addCalls.push_back({true, count, width});
    if (count < 0 || width < 0 || (count > 0 && (ids == nullptr || nodes == nullptr))) {
        return 0;
    }
    const int maxNodes = MaxNodes();
    Block().Reserve(static_cast<std::size_t>(count),
                    static_cast<std::size_t>(std::min(width, maxNodes)));
    for (int i = 0; i < count; ++i) {
        // The offset is widened before multiplying, as 300,000,000 rows of width 8 exceed a 32-bit
        // int. Elements appended before a refused one stay in the block.
        if (Append(ids[i], nodes + static_cast<std::ptrdiff_t>(i) * width, width, nullptr,
                   maxNodes) != kDone) {
            return 0;
        }
    }
    return kDone;
}

void MemElementCollector::ReserveElements(int count, int width) {
    if (count > 0 && width >= 0) {
        Block().Reserve(static_cast<std::size_t>(count),
                        static_cast<std::size_t>(std::min(width, MaxNodes())));
    }
}

int MemElementCollector::MaxNodes() const {
    // Kept from going negative, since Append uses it as the upper bound of a node count and the
    // reserving calls cast it to size_t.
    return std::max(Record().Int("maxNodes"), 0);
}

int MemElementCollector::Append(int id, const int* nodes, int count,
                                const Tarvik::Caeapi::EADRecord* data, int maxNodes) {
    if (id <= 0 || count < 0 || (count > 0 && nodes == nullptr) || Block().Holds(id)) {
        return 0;
    }
    // Cuts to maxNodes first, then drops trailing zeros, which Fill and GetElements write as
    // padding: 5 6 7 0 with maxNodes 8 stores three nodes. A zero between nodes is kept, as in 5 0
    // 7.
    int used = std::min(count, maxNodes);
    while (used > 0 && nodes[used - 1] == 0) {
        --used;
    }
    // Data with an empty mask is stored as none, so it does not make GetElements refuse the
    // element.
    Block().Append(id, nodes, used, data != nullptr && data->mask != 0 ? data : nullptr);
    return kDone;
}

Tarvik::Caeapi::IPropertyTable* MemElementCollector::GetMeshPropertyTable() const {
    return TableOf("GetMeshPropertyTable", "mesh");
}

// A collector type whose element table holds no properties (a beam's) keeps what is written
// there in its mesh table, where the host answers it (the section orientation and offsets).
Tarvik::Caeapi::IPropertyTable* MemElementCollector::GetElementPropertyTable() {
    const auto& tables = Record().tables;
    const auto element = tables.find("element");
    const auto mesh = tables.find("mesh");
    const bool inMesh = element != tables.end() && mesh != tables.end() &&
                        Db().Table(element->second).values.empty() &&
                        !Db().Table(mesh->second).values.empty();
    return TableOf("GetElementPropertyTable", inMesh ? "mesh" : "element");
}

Tarvik::Caeapi::IThicknessMap* MemElementCollector::GetThicknessMap(int first, int second) const {
    bool known = Block().thicknessMaps.count({first, second}) != 0;
    // Proceed stands before known, so a request for a map that is not there still passes through
    // it.
    return Proceed("GetThicknessMap") && known ? Make<MemThicknessMap>(GetKey(), first, second)
                                               : nullptr;
}

Tarvik::Caeapi::IMaterialOrientationMap* MemElementCollector::GetMaterialOrientationMap(
    int kind) const {
    bool known = Block().orientationMaps.count(kind) != 0;
    return Proceed("GetMaterialOrientationMap") && known
               ? Make<MemMaterialOrientationMap>(GetKey(), kind)
               : nullptr;
}

Tarvik::Caeapi::IMaterialOrientationMap* MemElementCollector::GetMaterialOrientationMapFor(
    int kind, Tarvik::Caeapi::ICsys* /*object*/) const {
    // The coordinate system is ignored; the answer depends on kind alone.
    bool known = Block().orientationMaps.count(kind) != 0;
    return Proceed("GetMaterialOrientationMapFor") && known
               ? Make<MemMaterialOrientationMap>(GetKey(), kind)
               : nullptr;
}

Tarvik::Caeapi::IBeamCollInfo* MemElementCollector::GetBeamCollInfo(
    Tarvik::Caeapi::ISectionValue* section, Tarvik::Caeapi::ISectionOrientationValue* orientation,
    Tarvik::Caeapi::ISectionOffsetValue* offset) const {
    if (!Proceed("GetBeamCollInfo")) {
        return nullptr;
    }
    if (!Block().beams.empty()) {
        return Make<MemBeamCollInfo>(GetKey());
    }
    // Without beam data of its own the collector's beams take the property's section and the
    // collector's orientation and offsets.
    const ValueRecord* sections = StoredValue(Db(), section);
    if (sections == nullptr || sections->ref == 0) {
        return nullptr;
    }
    // An aft of 0, from a value without a second section, is what IsTapered reads as not tapered.
    // Orientation and offsets are optional and leave BeamEntry's defaults when absent.
    BeamEntry shared;
    shared.fore = sections->ref;
    shared.aft = sections->secondRef;
    // With 0, MemBeamCollInfo uses the shared orientation as it stands; a positive node gives each
    // element its own direction.
    int orientationNode = 0;
    if (const ValueRecord* direction = StoredValue(Db(), orientation)) {
        shared.orientation = direction->first;
        orientationNode = direction->node;
    }
    if (const ValueRecord* offsets = StoredValue(Db(), offset)) {
        shared.foreOffset = offsets->first;
        shared.aftOffset = offsets->second;
    }
    return Make<MemBeamCollInfo>(GetKey(), shared, orientationNode);
}

Tarvik::Caeapi::IConstraintColl* MemElementCollector::GetConstraintColl() const {
    // MemConstraintColl relies on this pointer being set, so a collector without constraints is
    // answered with null here.
    bool any = Record().constraints != nullptr;
    return Proceed("GetConstraintColl") && any ? Make<MemConstraintColl>(GetKey()) : nullptr;
}

}  // namespace Memhost
