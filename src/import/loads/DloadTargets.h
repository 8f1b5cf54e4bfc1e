#pragma once

#include <cstddef>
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
    // A *DSLOAD on a surface: its faces are the surface's (a shell's 1 its negative side, 2 its
    // positive side).
    bool onSurface = false;
    std::vector<int> elements;
    std::vector<int> faces;
    std::vector<double> magnitudes;
};

DloadTargets ReadDloadTargets(abrHistory& history, int n);

// Whether the host holds target i's magnitude negated on a shell. The host's shell pressure is
// the solver's element pressure (*DLOAD P), which pushes along the shell's positive normal,
// whatever its label (P, P1, P2). A *DSLOAD pushes against its surface's normal: on the shell's
// positive side (SPOS, S2) that is the element pressure negated, on its negative side (SNEG, S1)
// the element pressure as given. No surface elsewhere in the deck turns a *DLOAD line.
bool NegatedOnShell(const DloadTargets& targets, std::size_t i);

// Names each line of *DSLOAD block n that presses a shell's positive side (once, in the step that
// gives the block). The host's shell pressure has no side: its *DLOAD P presses the negative side
// of the brick the solver expands a shell to, which bends the shell alike but moves it in its
// plane the other way.
void NameShellPositiveSidePressures(AbaqusImporter& importer, int n);

}  // namespace PelmorOrvia
