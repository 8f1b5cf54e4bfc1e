#include "HostBuiltModels.h"

namespace HostBuilt {

// Host-built models of the materials' and physical properties' writers.
std::vector<Model> MaterialsModels() {
    return {};
}

}  // namespace HostBuilt
