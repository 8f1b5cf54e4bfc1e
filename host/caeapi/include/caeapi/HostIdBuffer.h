#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvik {
namespace Caeapi {

// The answer of a host id query (IMeshManager::QueryNode): the record is the caller's, the data
// belong to the host, which points ids (host ids) and labels at its own storage, valid until the
// next query on the same object. The caller clears the record when a series of queries ends.
struct HostIdBuffer {
    const std::int32_t* ids = nullptr;
    const std::int32_t* labels = nullptr;
    std::int32_t count = 0;
    std::int32_t reserved = 0;
};

static_assert(sizeof(HostIdBuffer) == 24, "two pointers and a count");
static_assert(offsetof(HostIdBuffer, count) == 16, "layout");

}  // namespace Caeapi
}  // namespace Tarvik
