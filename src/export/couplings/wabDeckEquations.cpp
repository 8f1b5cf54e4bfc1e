#include <algorithm>
#include <vector>

#include "export/couplings/CouplingHelpers.h"
#include "export/couplings/abqEquation.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/MeshMatingManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

constexpr int kEquationTemperatureDof = 11;

// Thermal analyses tie temperatures, the others the three translations.
struct DofRange {
    int first;
    int last;
};
DofRange MatingDofs(int analysisType) {
    const bool thermal = analysisType == 1 || analysisType == 3;
    return thermal ? DofRange{kEquationTemperatureDof, kEquationTemperatureDof} : DofRange{1, 3};
}

}  // namespace

// One "*EQUATION" block per element of the "*EQUATION..." collectors, on the temperature DOF:
// -1 for the first node, 1 for every other node; the element's nodes end at its first unused
// slot (node 0), which would name no node of the deck. 0.
int wabDeck::writeConductors() {
    ElemManager& elements = model->GetElemManager();
    for (int id : ElementIdsOfType(*this, "*EQUATION")) {
        const std::vector<int> nodes = elements.Find(id).GetNodeIds();
        abqEquation equation;
        for (std::size_t k = 0; k < nodes.size() && nodes[k] != 0; ++k) {
            equation.addTerm(nodes[k], kEquationTemperatureDof, k == 0 ? -1.0 : 1.0);
        }
        equation.wabFormat(*this);
    }
    return 0;
}

// One "*EQUATION" block per dependent node and DOF, in ascending dependent node order: the
// dependent term, then the independent terms with the host's weights. Dependent node -1 is
// passed over. 0.
int wabDeck::writeMeshMatings() {
    const DofRange dofs = MatingDofs(analysisType);
    abqEquation equation;
    for (const auto& entry : model->GetMeshMatingManager().GetEquations()) {
        const MatingEquation& mating = entry.second;
        if (mating.dependentNode == -1) {
            continue;
        }
        const std::size_t count =
            std::min(mating.independentNodes.size(), mating.independentCoefficients.size());
        for (int dof = dofs.first; dof <= dofs.last; ++dof) {
            equation.terms.clear();
            equation.addTerm(mating.dependentNode, dof,
                             ConstraintCoefficient(mating.dependentCoefficient));
            for (std::size_t j = 0; j < count; ++j) {
                equation.addTerm(mating.independentNodes[j], dof,
                                 ConstraintCoefficient(mating.independentCoefficients[j]));
            }
            equation.wabFormat(*this);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
