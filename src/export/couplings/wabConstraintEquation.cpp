/*
 * Turns one constraint object into a single *EQUATION block. The locations are split into
 * dependent and independent nodes, the component numbers are checked, and the terms are gathered
 * in an abqEquation that is written and counted only at the end. Independent terms come from one
 * shared DOF and coefficient, from each node's own DOF values, or from the object's table.
 */
#include "export/couplings/wabConstraintEquation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/couplings/CouplingLocations.h"
#include "export/couplings/abqEquation.h"
#include "export/deck/DeckLog.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/RowColTable.h"

namespace PelmorOrvia {

namespace {

// A zero coefficient adds nothing to the sum and the unset marker is no number. The shared mode
// does not use this test and adds its terms as they are.
bool AddsTerm(double value) {
    return value != 0.0 && value != kUnsetValue;
}

// The temperature's degree of freedom: the table's column 11 when it has one.
constexpr int kTemperatureDof = 11;

bool IsEquationDof(int dof) {
    return (dof >= 1 && dof <= CouplingNode::kDofCount) || dof == kTemperatureDof;
}

// The terms of the "Edit per Node" table: columns 1..6 of each row, and 11.
void AddTableTerms(const AttAccessProxy<LbcManager>& object, abqEquation& equation) {
    const RowColTable table = object.GetRowColTable(LbcNames::kEditPerNode);
    // Column 0 holds the node id, so seven columns reach DOF 6 and twelve or more reach 11. A
    // table without columns gives -1 and the column loop never runs.
    const int lastColumn = std::min(table.NumColumns() - 1, kTemperatureDof);
    for (int row = 0; row < table.NumRows(); ++row) {
        const double nodeCell = table.GetValue(row, 0, kUnsetValue);
        // Written as a negated comparison so that NaN is turned away too. The bound keeps the cast
        // to int defined; a cell of 12.7 becomes node 12.
        if (nodeCell == kUnsetValue || !(std::fabs(nodeCell) < 2147483648.0)) {
            logDeckText(("   Constraint equation \"" + object.GetName() +
                         "\": a row of \"Edit per Node\" has no node id; row skipped.")
                            .c_str());
            continue;
        }
        const int node = static_cast<int>(nodeCell);
        for (int m = 1; m <= lastColumn; ++m) {
            // Columns 7 to 10 stand for no DOF an equation may use.
            if (m > CouplingNode::kDofCount && m != kTemperatureDof) {
                continue;
            }
            const double value = table.GetValue(row, m, kUnsetValue);
            if (AddsTerm(value)) {
                equation.addTerm(node, m, value);
            }
        }
    }
}

}  // namespace

int wabConstraintEquation(const AttAccessProxy<LbcManager>& object, wabDeck& deck) {
    const CouplingSides sides =
        SplitCouplingLocations(object, "Manual Coupled DOF has more than one dependent node");
    const std::vector<CouplingNode>& dependent = sides.first;
    const std::vector<CouplingNode>& independent = sides.second;
    if (dependent.empty() || independent.empty()) {
        return 0;
    }
    // The component numbers are the host's integers: one that is no degree of freedom of the
    // solvers (1 to 6, 11 the temperature) would make another equation, so it is named instead.
    const int dependentDof = object.GetInteger(LbcNames::kDependentComponentNumber);
    const bool uniqueDofValues = object.GetBool(LbcNames::kUniqueDofValues);
    // In unique mode the attribute is not read; the 1 merely passes the check below and reaches no
    // term.
    const int independentDof =
        uniqueDofValues ? 1 : object.GetInteger(LbcNames::kIndependentComponentNumber);
    if (!IsEquationDof(dependentDof) || !IsEquationDof(independentDof)) {
        deck.skipItem("constraint", object.GetName(),
                      "a component number is no degree of freedom; *EQUATION is left out");
        return 0;
    }
    // Abaqus eliminates the DOF of an equation's first term, so the dependent term must be added
    // before the others.
    abqEquation equation;
    equation.addTerm(dependent.front().node, dependentDof,
                     object.GetDouble(LbcNames::kDependentCoefficient, kUnsetValue));
    if (uniqueDofValues) {
        for (const CouplingNode& location : independent) {
            if (!location.HasAnyDof()) {
                AddTableTerms(object, equation);
                // The table brings its own node ids, so it is added once and the remaining
                // locations are not visited.
                break;
            }
            for (int l = 0; l < CouplingNode::kDofCount; ++l) {
                if (location.hasDof[l] && AddsTerm(location.dofValue[l])) {
                    // The arrays count from 0 and the deck from 1: index 2 is DOF 3.
                    equation.addTerm(location.node, l + 1, location.dofValue[l]);
                }
            }
        }
    } else {
        const int dof = independentDof;
        const double coefficient = object.GetDouble(LbcNames::kIndependentCoefficient, kUnsetValue);
        for (const CouplingNode& location : independent) {
            equation.addTerm(location.node, dof, coefficient);
        }
    }
    equation.wabFormat(deck);
    deck.keywordSummary().countKeyword("Constraint");
    deck.keywordSummary().countKeywordType("Constraint", "Equation");
    return 0;
}

}  // namespace PelmorOrvia
