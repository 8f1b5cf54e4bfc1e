#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvik {
namespace Caeapi {

class ICsys;

// One node as the host hands it out: its label, three coordinates and, when present, its
// displacement and reference coordinate systems. A system handed out in the record belongs to the
// caller; a null handle means "missing".
struct NodeRecord {
    std::int32_t label = 0;
    std::int32_t reserved = 0;
    double coordinates[3] = {0.0, 0.0, 0.0};
    ICsys* displacementCsys = nullptr;
    ICsys* referenceCsys = nullptr;
};

static_assert(sizeof(NodeRecord) == 48, "label, three coordinates and two handles");
static_assert(offsetof(NodeRecord, coordinates) == 8, "layout");
static_assert(offsetof(NodeRecord, displacementCsys) == 32, "layout");
static_assert(offsetof(NodeRecord, referenceCsys) == 40, "layout");

}  // namespace Caeapi
}  // namespace Tarvik
