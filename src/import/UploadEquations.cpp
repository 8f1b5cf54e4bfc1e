// Every *EQUATION as a multi-point constraint ("Multi_Point_Constraints_<n>", n the equation's
// position): its first term is the dependent one, the others are independent. The two Nodes
// target sets hold the dependent node and then the independent nodes, each once.
//
// Independent terms that all share one DOF and one coefficient (compared term to term; a NaN
// equals nothing) are given once ("Unique DOF Values" false); otherwise the "Edit per Node"
// table holds one row per independent term: the node, then the columns of DOF 1 to 6, unset
// but in the term's own DOF, which holds its coefficient. An equation of a single term keeps its
// dependent term only: no independent data, an empty second target set. A term on the
// temperature (DOF 11) widens the table to the column of DOF 11.
//
// An equation the reader gave a fault (a term on a node set the deck does not define, on no
// node, on a degree of freedom the host does not hold) or with a term on a node the deck does
// not define is sent in no part: it is named at its line and passed over. Each equation sent is
// counted sent in the ledger here, one by one.

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/ImportLedger.h"
#include "import/SimulationObjects.h"
#include "import/UploadOperation.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/RowColTable.h"
#include "reader/history/abrEquation.h"

namespace PelmorOrvia {

namespace {

const char* const kConstraint = LbcTypes::kMultiPointConstraint;
const char* const kAxisymmetricConstraint = LbcTypes::kAxisymmetricMultiPointConstraint;
const char* const kEquationCard = "*EQUATION";
const char* const kEditPerNode = LbcNames::kEditPerNode;

struct Terms {
    std::vector<int> nodes;
    std::vector<int> dofs;
    std::vector<double> coefficients;
    std::size_t Count() const { return nodes.size(); }
};

// Independent terms (from the second on) of one DOF and one coefficient.
bool SharedIndependentTerm(const Terms& terms) {
    for (std::size_t k = 2; k < terms.Count(); ++k) {
        if (terms.dofs[k] != terms.dofs[k - 1] ||
            !(terms.coefficients[k] == terms.coefficients[k - 1])) {
            return false;
        }
    }
    return true;
}

RowColTable EditPerNode(const Terms& terms) {
    // The temperature's column (11) only when a term names it.
    std::size_t columns = kNodeDofCount + 1;
    for (std::size_t k = 1; k < terms.Count(); ++k) {
        columns = std::max(columns, static_cast<std::size_t>(terms.dofs[k]) + 1);
    }
    RowColTable::Rows rows;
    for (std::size_t k = 1; k < terms.Count(); ++k) {
        RowColTable::Row row(columns, kUnsetValue);
        row[0] = terms.nodes[k];
        row[static_cast<std::size_t>(terms.dofs[k])] = terms.coefficients[k];
        rows.push_back(row);
    }
    return RowColTable(kEditPerNode, rows);
}

Attributes EquationProperties(const Terms& terms) {
    Attributes out;
    out.SetInteger(LbcNames::kDependentComponentNumber, terms.dofs[0]);
    out.SetDouble(LbcNames::kDependentCoefficient, terms.coefficients[0]);
    if (terms.Count() < 2) {
        return out;
    }
    const bool shared = SharedIndependentTerm(terms);
    out.SetBool(LbcNames::kUniqueDofValues, !shared);
    if (shared) {
        out.SetInteger(LbcNames::kIndependentComponentNumber, terms.dofs[1]);
        out.SetDouble(LbcNames::kIndependentCoefficient, terms.coefficients[1]);
    } else {
        out.SetRowColTable(kEditPerNode, EditPerNode(terms));
    }
    return out;
}

// The dependent node, then the independent nodes in term order, each once.
std::vector<TargetSet> EquationTargets(const Terms& terms) {
    std::vector<int> independent;
    std::unordered_set<int> seen;
    for (std::size_t k = 1; k < terms.Count(); ++k) {
        if (seen.insert(terms.nodes[k]).second) {
            independent.push_back(terms.nodes[k]);
        }
    }
    return {TargetSet(TargetSet::kNodes, std::vector<int>{terms.nodes[0]}),
            TargetSet(TargetSet::kNodes, independent)};
}

}  // namespace

int UploadEquations(AbaqusImporter& importer) {
    const char* const type = importer.GetAnalysisType() == SolutionTypes::kAxisymmetricStructural
                                 ? kAxisymmetricConstraint
                                 : kConstraint;
    LbcManager& lbcs = importer.model->GetLbcManager();
    for (int j = 1; j <= importer.history.EquationCount(); ++j) {
        const abrEquation& equation = importer.history.Equations()[static_cast<std::size_t>(j - 1)];
        Terms terms;
        if (importer.history.GetEquationTerms(j, terms.nodes, terms.dofs, terms.coefficients) !=
            0) {
            return -1;
        }
        std::string fault = equation.Fault();
        for (std::size_t k = 0; k < terms.Count() && fault.empty(); ++k) {
            if (!importer.nodes.FindNode(terms.nodes[k])) {
                fault = "a term names node " + std::to_string(terms.nodes[k]) +
                        ", which the deck does not define";
            }
        }
        if (!fault.empty()) {
            importer.PassOverRecord(ImportLedger::kEquations, equation.Line(), "*EQUATION", fault);
            continue;
        }
        if (terms.Count() == 0) {
            importer.PassOverRecord(ImportLedger::kEquations, equation.Line(), "*EQUATION",
                                    "it holds no term");
            continue;
        }
        std::vector<TargetSet> targetSets = EquationTargets(terms);
        AddSimulationObject(
            lbcs,
            {"Multi_Point_Constraints_" + std::to_string(j), type, kEquationCard, kEquationCard, j},
            EquationProperties(terms), targetSets);
        importer.ledger.Send(ImportLedger::kEquations, 1);
    }
    return 0;
}

}  // namespace PelmorOrvia
