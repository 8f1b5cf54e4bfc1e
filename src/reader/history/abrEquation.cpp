/*
 * Checks each term's node before its degree of freedom, so a term wrong in both reports the node,
 * and drops a faulty term while the equation's other terms stay stored.
 */
#include "reader/history/abrEquation.h"

#include <string>

namespace PelmorOrvia {

void abrEquation::AddTerm(int node, int dof, double coefficient) {
    if (node <= 0) {
        SetFault("a term names node " + std::to_string(node) + ", which is no node id");
    } else if ((dof < kFirstDof || dof > kLastDof) && dof != kTemperatureDof) {
        SetFault("a term names degree of freedom " + std::to_string(dof) +
                 ", which the host's equations do not hold (1 to 6 and 11)");
    } else {
        terms_.push_back(abrEquationTerm{node, dof, coefficient});
    }
}

}  // namespace PelmorOrvia
