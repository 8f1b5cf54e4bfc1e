#pragma once

namespace PelmorOrvia {

// One (id, value) pair, such as a node and its nodal thickness.
struct IdValue {
    int id = 0;
    double value = 0.0;
};

}  // namespace PelmorOrvia
