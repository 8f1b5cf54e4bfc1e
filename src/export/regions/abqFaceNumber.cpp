/*
 * Renumbers an element's face through a small table: the first row that lists the family and
 * applies to the winding decides, and without such a row the number comes back as given.
 */
#include "export/regions/abqFaceNumber.h"

#include <vector>

namespace PelmorOrvia {

namespace {

// A family's face numbers in the order of the host numbers 1, 2, ...
struct FacePermutation {
    std::vector<int> families;
    bool onlyReversed;
    std::vector<int> numbers;
};

const FacePermutation kPermutations[] = {
    {{23}, false, {2, 1, 5, 4, 3}},
    {{4, 5, 8, 9}, true, {3, 2, 1, 4}},
    {{6, 7, 10, 11}, true, {2, 1, 3}},
};

}  // namespace

int abqFaceNumber(int family, int faceNumber, bool reversedWinding) {
    for (const FacePermutation& permutation : kPermutations) {
        bool member = false;
        for (int code : permutation.families) {
            member = member || code == family;
        }
        if (!member || (permutation.onlyReversed && !reversedWinding)) {
            continue;
        }
        const int count = static_cast<int>(permutation.numbers.size());
        // The bounds check guards the index: family 23 turns face 3 into numbers[2], which is 5,
        // while 0 or 6 comes back unchanged.
        return faceNumber >= 1 && faceNumber <= count ? permutation.numbers[faceNumber - 1]
                                                      : faceNumber;
    }
    return faceNumber;
}

}  // namespace PelmorOrvia
