#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace PelmorOrvia {

class abrHistory;

// The targets of *DLOAD block n (1-based among the *DLOAD blocks): the block position, element
// ids, face numbers and magnitudes (0 where the block gives none); empty lists for a block
// without targets. A face named on several lines of the block is one target with the sum of
// their magnitudes, as the solver adds them.
struct DloadTargets {
    int position = 0;
    // A *DSLOAD on a surface: its faces are the surface's (a shell's 1 its negative side).
    bool onSurface = false;
    std::vector<int> elements;
    std::vector<int> faces;
    std::vector<double> magnitudes;
};

DloadTargets ReadDloadTargets(abrHistory& history, int n);

// Whether target i presses on a shell's negative side: a *DSLOAD on a surface that gives the
// shell's SNEG (or S1) side, which the host holds as the negated pressure on the shell. A *DLOAD
// line on a shell is one pressure whatever its label (P, P1, P2), and no surface elsewhere in the
// deck turns it.
bool OnNegativeShellSide(const DloadTargets& targets, std::size_t i);

}  // namespace PelmorOrvia
