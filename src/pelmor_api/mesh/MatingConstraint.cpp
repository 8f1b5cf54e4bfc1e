/*
 * Copies one host constraint into two parallel lists, nodes and coefficients, while it is being
 * constructed. Later reads are served from those lists, so the host object may go away afterwards.
 */
#include "pelmor_api/mesh/MatingConstraint.h"

#include <cstddef>

#include "caeapi/IConstraint.h"
#include "pelmor_api/base/ReadRefusals.h"

namespace PelmorOrvia {

MatingConstraint::MatingConstraint(const Tarvik::Caeapi::IConstraint& host) : valid(true) {
    host.GetDependent(&dependentNode, &dependentCoefficient);
    const int count =
        NotedHostValueCount(host.GetNumEntries(), "the entries of a mating constraint");
    entryNodes.reserve(static_cast<std::size_t>(count));
    entryCoefficients.reserve(static_cast<std::size_t>(count));
    // Each pass adds to both lists, so they stay equally long and GetEntry can check an index
    // against entryNodes alone.
    for (int i = 0; i < count; ++i) {
        int node = 0;
        double coefficient = 0.0;
        host.GetEntry(i, &node, &coefficient);
        entryNodes.push_back(node);
        entryCoefficients.push_back(coefficient);
    }
}

void MatingConstraint::GetDependent(int* node, double* coefficient) const {
    *node = dependentNode;
    *coefficient = dependentCoefficient;
}

void MatingConstraint::GetEntry(int index, int* node, double* coefficient) const {
    // Rejecting a negative index first keeps the casts below from turning it into a huge position.
    if (index < 0 || index >= NumEntries()) {
        return;
    }
    *node = entryNodes[static_cast<std::size_t>(index)];
    *coefficient = entryCoefficients[static_cast<std::size_t>(index)];
}

}  // namespace PelmorOrvia
