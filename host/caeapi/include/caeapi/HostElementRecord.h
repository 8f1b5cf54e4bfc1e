#pragma once

#include <cstddef>
#include <cstdint>

#include "caeapi/EADRecord.h"

namespace Tarvik {
namespace Caeapi {

// The record through which the host hands out and takes elements. The caller owns the node buffer
// (capacity slots; the host writes the element's node ids and 0 in unused slots) and the
// associated-data record, which may be absent. The host may clear selected.
struct HostElementRecord {
    std::int32_t id = 0;
    std::int32_t reserved = 0;
    std::int32_t* nodes = nullptr;
    std::int32_t* secondArray = nullptr;
    std::int32_t capacity = 0;
    std::uint8_t selected = 1;
    std::uint8_t reservedByte = 0;
    std::uint16_t padding = 0;
    EADRecord* associatedData = nullptr;
};

static_assert(sizeof(void*) == 8, "the host records are laid out for 64-bit pointers");
static_assert(sizeof(HostElementRecord) == 40, "the host's record is 40 bytes");
static_assert(offsetof(HostElementRecord, reserved) == 4, "layout");
static_assert(offsetof(HostElementRecord, nodes) == 8, "layout");
static_assert(offsetof(HostElementRecord, secondArray) == 16, "layout");
static_assert(offsetof(HostElementRecord, capacity) == 24, "layout");
static_assert(offsetof(HostElementRecord, selected) == 28, "layout");
static_assert(offsetof(HostElementRecord, reservedByte) == 29, "layout");
static_assert(offsetof(HostElementRecord, associatedData) == 32, "layout");

}  // namespace Caeapi
}  // namespace Tarvik
