/*
 * Finds the ordered value names of one *ELASTIC row from the block's TYPE text, by the first
 * matching prefix and with the isotropic layout as fallback. The result refers to a constant
 * table.
 */
#include "reader/materials/ElasticLayout.h"

#include "reader/base/DeckText.h"

namespace PelmorOrvia {
namespace {

const ElasticLayout kIsotropic{"", {"E", "nu", "temperature"}};

// Callers take the length of a list as the row width, temperature included: 10, 10, 7 and 22.
const ElasticLayout kLayouts[] = {
    {"ORTHO", {"E1", "E2", "E3", "nu12", "nu13", "nu23", "G12", "G13", "G23", "temperature"}},
    {"ENGIN", {"E1", "E2", "E3", "nu12", "nu13", "nu23", "G12", "G13", "G23", "temperature"}},
    {"LAMIN", {"E1", "E2", "nu12", "G12", "G13", "G23", "temperature"}},
    {"ANISO", {"D1111", "D1122", "D2222", "D1133", "D2233", "D3333",      "D1112", "D2212",
               "D3312", "D1212", "D1113", "D2213", "D3313", "D1213",      "D1313", "D1123",
               "D2223", "D3323", "D1223", "D1323", "D2323", "temperature"}},
};

}  // namespace

const ElasticLayout& ElasticLayoutOf(const std::string& type) {
    for (const ElasticLayout& layout : kLayouts) {
        if (BeginsWithUpper(type, layout.typePrefix)) {
            return layout;
        }
    }
    return kIsotropic;
}

}  // namespace PelmorOrvia
