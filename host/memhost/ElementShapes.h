#pragma once

#include <string>

namespace Memhost {

// The topology name and node count of a solver element type.
struct ElementShape {
    std::string topology;
    int nodes = 0;
};

// The shape of the element types the host knows; an unknown type has no topology and 8 nodes.
ElementShape ShapeOf(const std::string& elementType);

}  // namespace Memhost
