/*
 * Reads the host's matings into a list of entries and folds their constraints into one equation
 * per dependent node. InitializeFromORVIA walks the matings and, inside each, its constraints,
 * handing every valid one to Merge together with the codes of its mating. Merge alone changes the
 * equations. Host order matters, because the first constraint on a node settles the types and the
 * leading terms.
 */
#include "pelmor_api/mesh/MeshMatingManager.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "caeapi/IMeshManager.h"
#include "caeapi/IMeshMating.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

int MeshMatingManager::InitializeFromORVIA(
    const std::shared_ptr<const Tarvik::Caeapi::IMeshManager>& hostMesh) {
    if (!hostMesh) {
        return -1;
    }
    const int count = NoteRefusedCount(hostMesh->GetNumMeshMatings(), "mesh matings");
    // The walk is told of each item held and is asked at a null whether the list ends there; if
    // not, the null is skipped. Constraints get a walk of their own per mating.
    HostListWalk walk;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<const Tarvik::Caeapi::IMeshMating> host =
            ReadHostObject(hostMesh->GetMeshMating(i), [i] {
                return HostItemName("mesh matings", i);
            }).Take();
        if (!host) {
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        // The entry is kept even if its mating yields no constraints, so there can be entries that
        // add nothing to the equations.
        entries.emplace_back(std::move(host));
        const MeshMating mating = entries.back().GetMating();
        MatingCodes codes;
        codes.matingType = mating.GetMatingType();
        codes.sourceEntityType = mating.GetSourceEntityType();
        codes.targetEntityType = mating.GetTargetEntityType();
        codes.sourceDofCount = mating.GetSourceDofCount();
        codes.targetDofCount = mating.GetTargetDofCount();
        const int constraints =
            NoteRefusedCount(mating.NumConstraintElements(), "constraints of a mesh mating");
        HostListWalk constraintWalk;
        for (int h = 0; h < constraints; ++h) {
            const MatingConstraint constraint = mating.GetConstraint(h);
            if (!constraint.IsValid()) {
                NoteRefusedItem("constraints of a mesh mating", h);
                if (constraintWalk.EndsAtNull()) {
                    break;
                }
                continue;
            }
            constraintWalk.Held();
            Merge(constraint, codes);
        }
    }
    return 0;
}

void MeshMatingManager::Merge(const MatingConstraint& constraint, const MatingCodes& codes) {
    // try_emplace creates an empty equation only for a node not seen before, and fresh tells the
    // two cases apart for the rest of the method.
    const auto [at, fresh] = equations.try_emplace(constraint.GetDependentNode());
    MatingEquation& equation = at->second;
    if (fresh) {
        equation.dependentNode = constraint.GetDependentNode();
        equation.matingType = codes.matingType;
        equation.sourceEntityType = codes.sourceEntityType;
        equation.targetEntityType = codes.targetEntityType;
    }
    // A new equation starts at 0, so the same addition serves the first constraint and later ones.
    equation.dependentCoefficient += constraint.GetDependentCoefficient();
    equation.sourceDofCount = std::max(equation.sourceDofCount, codes.sourceDofCount);
    equation.targetDofCount = std::max(equation.targetDofCount, codes.targetDofCount);

    std::vector<int>& nodes = equation.independentNodes;
    std::vector<double>& coefficients = equation.independentCoefficients;
    for (int e = 0; e < constraint.NumEntries(); ++e) {
        int node = 0;
        double coefficient = 0.0;
        constraint.GetEntry(e, &node, &coefficient);
        // The first constraint's terms stand as read; later ones join the term of their node.
        const auto term = fresh ? nodes.end() : std::find(nodes.begin(), nodes.end(), node);
        // Say the first constraint lists node 10 twice with 0.5: both terms stay. A later one with
        // (10, 0.25) and (11, 0.75) raises the first of them to 0.75 and appends node 11.
        if (term != nodes.end()) {
            coefficients[static_cast<std::size_t>(term - nodes.begin())] += coefficient;
        } else {
            nodes.push_back(node);
            coefficients.push_back(coefficient);
        }
    }
}

const MeshMatingEntry& MeshMatingManager::GetMeshMating(int index) const {
    Pelmor::CheckInvariant(index >= 0 && index < NumMeshMatings(),
                           "mesh mating index inside the manager");
    return entries[static_cast<std::size_t>(index)];
}

}  // namespace PelmorOrvia
