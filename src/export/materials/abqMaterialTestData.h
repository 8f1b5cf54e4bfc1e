#pragma once

#include <vector>

namespace PelmorOrvia {

class wabDeck;

// One hyperelastic test-data part of a material record: whether the host gave it, its kind
// (1 biaxial, 2 planar, 3 uniaxial, 4 volumetric) and its values as the host table lists them.
struct abqMaterialTestData {
    // Not present, second flag clear, kind 1, no values.
    abqMaterialTestData() = default;

    // An empty list changes nothing; otherwise the values become the list and the part is
    // present.
    void fill(std::vector<double> newValues);

    // Writes the part as a test-data keyword, its values one pair to a line:
    //
    //   *UNIAXIAL TEST DATA          kind 1 BIAXIAL, 2 PLANAR, 3 UNIAXIAL, 4 VOLUMETRIC
    //    1., 0.05
    //    2.,               an odd count ends with "," and a line break
    //
    // 1 when the part is not present (nothing written), else 0; a part of another kind is
    // counted but writes nothing.
    int wabFormat(wabDeck& deck) const;

    bool present = false;
    // Carried with the part; nothing sets it.
    bool secondFlag = false;
    int kind = 1;
    std::vector<double> values;
};

}  // namespace PelmorOrvia
