#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/couplings/CouplingHelpers.h"
#include "export/couplings/abqDCPhysProp.h"
#include "export/couplings/abqEquation.h"
#include "export/couplings/abqKC.h"
#include "export/deck/DeckLog.h"
#include "export/deck/wabDeck.h"
#include "export/elements/abqElementBlock.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

constexpr ElementFamily kNoFamily = ElementFamily::kNone;

// The family of the first element that uses the node; kNoFamily when none does (or the node is
// not in the model).
ElementFamily FirstElementFamily(ElemManager& elements, int node) {
    if (node <= 0) {
        return kNoFamily;
    }
    std::vector<int> users;
    try {
        users = elements.GetElementsOfNode(node);
    } catch (const Exception&) {
        return kNoFamily;
    }
    if (users.empty() || !elements.HasElement(users.front())) {
        return kNoFamily;
    }
    return FamilyOfType(elements.Find(users.front()).GetElementType());
}

// The element's own nodes coupled rigidly to its first node: (node, 1, 6) for every later node up
// to the first 0.
abqKC NodeCoupling(const std::vector<int>& nodes) {
    abqKC coupling;
    coupling.referenceNode = nodes.empty() ? 0 : nodes.front();
    for (std::size_t k = 1; k < nodes.size() && nodes[k] != 0; ++k) {
        coupling.addRow(nodes[k], 1, 6);
    }
    return coupling;
}

void LogSkipped(int id, const std::string& why) {
    logDeckText(
        ("   Edge-face connection " + std::to_string(id) + ": " + why + "; not written.").c_str());
}

}  // namespace

bool wabDeck::isShellToSolid(const int pair[2]) const {
    ElemManager& elements = model->GetElemManager();
    return IsShellFamily(FirstElementFamily(elements, pair[0])) &&
           IsSolidFamily(FirstElementFamily(elements, pair[1]));
}

bool wabDeck::isShellToShell(const int pair[2]) const {
    ElemManager& elements = model->GetElemManager();
    return IsShellFamily(FirstElementFamily(elements, pair[0])) &&
           IsShellFamily(FirstElementFamily(elements, pair[1]));
}

// The elements of the "EF Connection..." collectors, by ascending id under smartDiff. Shell to
// solid: a one-node DCOUP3D block (<collector>_NODE<dependent node>) written at once and a
// distributing coupling over the independent nodes; otherwise a kinematic coupling of the
// element's nodes and one equation per DOF (1-6 between shells, else 1-3) tying the dependent
// node to the independent ones. An element without a constraint gives its kinematic coupling
// alone. Independent nodes -1 add neither rows nor terms. After all elements: every distributing
// coupling, then every kinematic coupling, then every equation. 0.
int wabDeck::writeConnectionMesh() {
    ElemManager& elements = model->GetElemManager();
    std::vector<abqDCPhysProp> distributing;
    std::vector<abqKC> kinematic;
    std::vector<abqEquation> equations;
    for (int id : ElementIdsOfType(*this, "EF Connection")) {
        const GlobalElementIterator element = elements.Find(id);
        const std::vector<int> nodes = element.GetNodeIds();
        const MatingConstraint constraint = element.GetElementConstraint();
        if (!constraint.IsValid()) {
            kinematic.push_back(NodeCoupling(nodes));
            continue;
        }
        const int dependent = constraint.GetDependentNode();
        if (dependent == -1) {
            continue;
        }
        if (constraint.NumEntries() == 0) {
            LogSkipped(id, "its constraint has no independent nodes");
            continue;
        }
        if (nodes.empty() || (nodes.front() == dependent && nodes.size() < 2)) {
            LogSkipped(id, "it has no node besides the dependent one");
            continue;
        }
        const int own = nodes.front() == dependent ? nodes[1] : nodes.front();
        int firstIndependent = 0;
        double ignored = 0.0;
        constraint.GetEntry(0, &firstIndependent, &ignored);
        if (firstIndependent == -1) {
            continue;
        }
        const int pair[2] = {own, firstIndependent};
        const int* lonely = std::find_if(std::begin(pair), std::end(pair), [&](int node) {
            return FirstElementFamily(elements, node) == kNoFamily;
        });
        if (lonely != std::end(pair)) {
            LogSkipped(id, "node " + std::to_string(*lonely) + " belongs to no element");
            continue;
        }
        if (isShellToSolid(pair)) {
            abqElementBlock block("DCOUP3D", 1);
            block.familyCode = FamilyOfType(element.GetElementType());
            block.elsetName =
                collectorSetName(element.GetCollectorName()) + "_NODE" + std::to_string(dependent);
            fixEntityName(block.elsetName);
            block.addElement(id, &own);
            block.wabFormat(*this);
            abqDCPhysProp coupling;
            coupling.setElsetName(block.elsetName);
            for (int k = 0; k < constraint.NumEntries(); ++k) {
                int node = 0;
                double coefficient = 0.0;
                constraint.GetEntry(k, &node, &coefficient);
                if (node != -1) {
                    coupling.addRow(node, "", ConstraintCoefficient(coefficient));
                }
            }
            distributing.push_back(coupling);
            continue;
        }
        kinematic.push_back(NodeCoupling(nodes));
        const int lastDof = isShellToShell(pair) ? 6 : 3;
        for (int dof = 1; dof <= lastDof; ++dof) {
            abqEquation equation;
            equation.addTerm(dependent, dof,
                             ConstraintCoefficient(constraint.GetDependentCoefficient()));
            for (int k = 0; k < constraint.NumEntries(); ++k) {
                int node = 0;
                double coefficient = 0.0;
                constraint.GetEntry(k, &node, &coefficient);
                if (node != -1) {
                    equation.addTerm(node, dof, ConstraintCoefficient(coefficient));
                }
            }
            equations.push_back(equation);
        }
    }
    for (const abqDCPhysProp& coupling : distributing) {
        coupling.wabFormat(*this);
    }
    for (const abqKC& coupling : kinematic) {
        coupling.wabFormat(*this);
    }
    for (const abqEquation& equation : equations) {
        equation.wabFormat(*this);
    }
    return 0;
}

}  // namespace PelmorOrvia
