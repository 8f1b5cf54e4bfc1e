#pragma once

#include <array>
#include <utility>
#include <vector>

namespace PelmorOrvia {

// The six rigid-link settings in DOF order 1 to 6: a positive value couples the DOF, 0 leaves it
// free, abqKC::kAbsentDof marks the setting as unset.
using RigidLinkSettings = std::array<int, 6>;
extern const char* const kRigidLinkSettingNames[6];

// The DOF ranges (first, last) that couple one node under the settings. Every setting positive
// gives (1, 6). Otherwise, walking l = 1..6 with first starting at 1:
//
//   setting   l < 6                                        l = 6
//   > 0       differs from setting l+1: (first, l),        (first, 6)
//             first = l + 1
//   0         first = first + 1                            nothing (the DOFs from first on
//                                                          are free)
//   < 0       nothing                                      (first, 6)
//
// so 1,1,1,0,0,0 gives (1, 3); 0,0,0,1,1,1 gives (4, 6); 1,0,1,1,0,1 gives (1, 1), (3, 4),
// (6, 6). Settings that couple no DOF at all give (0, 6) alone, a range whose first DOF is 0,
// written with both DOF fields empty. (A free tail never gets that row: the solver reads a row
// with empty DOF fields as every DOF coupled.)
std::vector<std::pair<int, int>> RigidLinkRanges(const RigidLinkSettings& settings);

}  // namespace PelmorOrvia
