#pragma once

#include <cstdint>
#include <string>

namespace PelmorOrvia {

// One *RIGID BODY block: the reference node, given as a number (kind 1, referenceNode) or as
// a node set (kind 2, referenceNodeSet), and the node set it ties (TIE NSET). Names are
// upper-cased by the action.
struct abrRigidBody {
    static constexpr std::int32_t kNodeNumber = 1;
    static constexpr std::int32_t kNodeSet = 2;

    std::int32_t referenceNode = 0;
    std::int32_t referenceKind = 0;
    std::string tieNodeSet;
    std::string referenceNodeSet;
    int line = 0;  // the keyword line, in the parsed deck
};

}  // namespace PelmorOrvia
