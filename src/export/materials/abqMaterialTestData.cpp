#include "export/materials/abqMaterialTestData.h"

#include <utility>

namespace PelmorOrvia {

void abqMaterialTestData::fill(std::vector<double> newValues) {
    if (newValues.empty()) {
        return;
    }
    values = std::move(newValues);
    present = true;
}

}  // namespace PelmorOrvia
