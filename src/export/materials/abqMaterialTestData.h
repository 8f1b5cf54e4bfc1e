#pragma once

#include <vector>

namespace PelmorOrvia {

// One hyperelastic test-data part of a material record: whether the host gave it, its kind
// (1 biaxial, 2 planar, 3 uniaxial, 4 volumetric) and its values as the host table lists them.
struct abqMaterialTestData {
    // Not present, second flag clear, kind 1, no values.
    abqMaterialTestData() = default;

    // An empty list changes nothing; otherwise the values become the list and the part is
    // present.
    void fill(std::vector<double> newValues);

    bool present = false;
    // Carried with the part; nothing sets it.
    bool secondFlag = false;
    int kind = 1;
    std::vector<double> values;
};

}  // namespace PelmorOrvia
