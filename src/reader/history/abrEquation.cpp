#include "reader/history/abrEquation.h"

namespace PelmorOrvia {

void abrEquation::AddTerm(int node, int dof, double coefficient) {
    if (node > 0 && dof >= kFirstDof && dof <= kLastDof) {
        terms_.push_back(abrEquationTerm{node, dof, coefficient});
    }
}

}  // namespace PelmorOrvia
