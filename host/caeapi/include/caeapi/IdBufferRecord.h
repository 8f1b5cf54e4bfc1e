#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvik {
namespace Caeapi {

// A caller-owned id buffer that the host fills (IMeshManager::GetNodeElements): the host writes at
// most length ids; unused entries stay 0.
struct IdBufferRecord {
    std::int32_t* data = nullptr;
    std::int32_t length = 0;
};

static_assert(sizeof(IdBufferRecord) == 16, "a pointer and an int32 length");
static_assert(offsetof(IdBufferRecord, length) == 8, "layout");

}  // namespace Caeapi
}  // namespace Tarvik
