#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

class AbaqusImporter;
class abrHistory;

// The targets of *DLOAD block n (1-based among the *DLOAD blocks): the block position, element
// ids, face numbers and magnitudes (0 where the block gives none); empty lists for a block
// without targets. A face named on several lines of the block is one target with the sum of
// their magnitudes, as the solver adds them.
struct DloadTargets {
    int position = 0;
    std::vector<int> elements;
    std::vector<int> faces;
    std::vector<double> magnitudes;
};

DloadTargets ReadDloadTargets(abrHistory& history, int n);

// Whether the element lies on the negative side of a surface: the first surface that lists the
// element decides, else the first of the element's sets that a surface lists on that side.
bool OnNegativeSide(const AbaqusImporter& importer, int element);

}  // namespace PelmorOrvia
