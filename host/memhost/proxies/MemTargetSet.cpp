/*
 * Stores a target set as integer lists in its record, under names such as "nodes" and "faces",
 * plus a kind that says which list counts as the set's items. The Add methods go through Append,
 * and the simple reads through Size and CopyOut. Faces and edges are kept as two parallel lists,
 * one for the elements and one for the face or edge numbers, so the same position in both
 * describes one item.
 */
#include "memhost/proxies/MemTargetSet.h"

#include <algorithm>

namespace Memhost {

namespace {

using Tarvik::Caeapi::kTargetSetElementEdges;
using Tarvik::Caeapi::kTargetSetElementFaces;
using Tarvik::Caeapi::kTargetSetElements;
using Tarvik::Caeapi::kTargetSetNodes;
using Tarvik::Caeapi::kTargetSetPart;

}  // namespace

int MemTargetSet::GetKind() const {
    return Answer("GetKind", Record().Int("kind"));
}

int MemTargetSet::GetNumNodes() const {
    return Size("GetNumNodes", "nodes");
}

int MemTargetSet::GetNumElements() const {
    return Size("GetNumElements", "elements");
}

int MemTargetSet::GetNumElementFaces() const {
    return Size("GetNumElementFaces", "faces");
}

int MemTargetSet::GetNumElementEdges() const {
    return Size("GetNumElementEdges", "edges");
}

int MemTargetSet::GetNumItems() const {
    const EntityRecord& set = Record();
    int items = 0;
    // The kind alone selects the list, so entries in other lists are not counted here; a part
    // counts as one item, and kinds without a case use "items".
    switch (set.Int("kind")) {
        case kTargetSetNodes:
            items = static_cast<int>(set.Ints("nodes").size());
            break;
        case kTargetSetElements:
            items = static_cast<int>(set.Ints("elements").size());
            break;
        case kTargetSetElementFaces:
            items = static_cast<int>(set.Ints("faces").size());
            break;
        case kTargetSetElementEdges:
            items = static_cast<int>(set.Ints("edges").size());
            break;
        case kTargetSetPart:
            items = 1;
            break;
        default:
            items = static_cast<int>(set.Ints("items").size());
    }
    return Answer("GetNumItems", items);
}

void MemTargetSet::GetNodes(int* nodes) const {
    CopyOut("GetNodes", "nodes", nodes);
}

void MemTargetSet::GetElements(int* elements) const {
    CopyOut("GetElements", "elements", elements);
}

void MemTargetSet::GetElementFaces(int* elements, int* faces) const {
    if (Proceed("GetElementFaces")) {
        const auto& owners = Record().Ints("faceElements");
        const auto& numbers = Record().Ints("faces");
        // Both arrays must hold at least GetNumElementFaces entries; the element and face at one
        // index belong together.
        std::copy(owners.begin(), owners.end(), elements);
        std::copy(numbers.begin(), numbers.end(), faces);
    }
}

int MemTargetSet::AddNodes(int count, const int* nodes) {
    return Append("AddNodes", kTargetSetNodes, count, nodes, "nodes");
}

int MemTargetSet::AddElements(int count, const int* elements) {
    return Append("AddElements", kTargetSetElements, count, elements, "elements");
}

int MemTargetSet::AddElementFaces(int count, const int* elements, const int* faces) {
    return Append("AddElementFaces", kTargetSetElementFaces, count, elements, "faceElements", faces,
                  "faces");
}

int MemTargetSet::AddElementEdges(int count, const int* elements, const int* edges) {
    return Append("AddElementEdges", kTargetSetElementEdges, count, elements, "edgeElements", edges,
                  "edges");
}

int MemTargetSet::AssignPart() {
    if (auto code = Hook("AssignPart")) {
        return *code;
    }
    // Unlike Append, this replaces a kind already set; lists filled earlier stay, but GetNumItems
    // then counts 1.
    Record().SetInt("kind", kTargetSetPart);
    Record().flags["part"] = true;
    return 1;
}

int MemTargetSet::Size(const char* operation, const char* slot) const {
    return Answer(operation, static_cast<int>(Record().Ints(slot).size()));
}

void MemTargetSet::CopyOut(const char* operation, const char* slot, int* to) const {
    if (Proceed(operation)) {
        const auto& values = Record().Ints(slot);
        // No length is passed, so the caller must size the array with the matching count method
        // first.
        std::copy(values.begin(), values.end(), to);
    }
}

int MemTargetSet::Append(const char* operation, int kind, int count, const int* first,
                         const char* firstSlot, const int* second, const char* secondSlot) {
    if (auto code = Hook(operation)) {
        return *code;
    }
    // Null arrays are allowed only when count is 0, which adds no entries but can still set the
    // kind and returns 1. Checking before the record is touched means a rejected call changes
    // nothing.
    if (count < 0 ||
        (count > 0 && (first == nullptr || (secondSlot != nullptr && second == nullptr)))) {
        return 0;
    }
    EntityRecord& set = Record();
    // An append sets the kind only while it is 0; a nonzero kind is kept even if another sort of
    // item is added later.
    if (set.Int("kind") == 0) {
        set.SetInt("kind", kind);
    }
    set.ints[firstSlot].insert(set.ints[firstSlot].end(), first, first + count);
    // Both lists grow by the same count to stay parallel: elements 10 and 11 with faces 1 and 3
    // add two entries to each.
    if (secondSlot != nullptr) {
        set.ints[secondSlot].insert(set.ints[secondSlot].end(), second, second + count);
    }
    return 1;
}

}  // namespace Memhost
