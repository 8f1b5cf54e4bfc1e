#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace PelmorOrvia {

// The row of a family writer's type table whose hostType names the load's host type (compared
// whole, case matters); null when no row does. Row has a member `const char* hostType`.
template <class Row, std::size_t N>
const Row* FindHostType(const Row (&rows)[N], const std::string& hostType) {
    const Row* end = rows + N;
    const Row* found = std::find_if(rows, end, [&](const Row& row) {
        return std::strcmp(row.hostType, hostType.c_str()) == 0;
    });
    return found == end ? nullptr : found;
}

}  // namespace PelmorOrvia
