#include "export/couplings/wabConstraintEquation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/couplings/abqEquation.h"
#include "export/deck/DeckLog.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcLocation.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/RowColTable.h"

namespace PelmorOrvia {

namespace {

constexpr int kDofCount = 6;
const char* const kDofNames[kDofCount] = {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"};

// What the writer needs of one location.
struct NodeLocation {
    int node = 0;
    bool hasDof[kDofCount] = {};
    double dofValue[kDofCount] = {};

    bool HasAnyDof() const {
        for (bool has : hasDof) {
            if (has) {
                return true;
            }
        }
        return false;
    }
};

struct Sides {
    std::vector<NodeLocation> dependent;
    std::vector<NodeLocation> independent;
};

// The object's locations by target set, in order; throws before anything is written.
Sides SplitLocations(const AttAccessProxy<LbcManager>& object) {
    Sides sides;
    DistributedLbc distribution = object.GetDistributedLbc();
    if (!distribution.IsSet()) {
        return sides;
    }
    const int count = distribution.NumLocations();
    distribution.Rewind();
    for (int i = 0; i < count; ++i) {
        const LbcLocation location = distribution.GetNextLocation();
        const int set = location.GetTargetSetNumber();
        if (set != 1 && set != 2) {
            throw Exception("Invalid target set id for rotational coupling", set);
        }
        NodeLocation node;
        node.node = location.GetId();
        for (int l = 0; l < kDofCount; ++l) {
            node.hasDof[l] = location.HasProperty(kDofNames[l]);
            node.dofValue[l] = node.hasDof[l] ? location.GetValue(kDofNames[l], kUnsetValue) : 0;
        }
        if (set == 1 && !sides.dependent.empty() && sides.dependent.front().node != node.node) {
            throw Exception("Manual Coupled DOF has more than one dependent node");
        }
        (set == 1 ? sides.dependent : sides.independent).push_back(node);
    }
    return sides;
}

bool AddsTerm(double value) {
    return value != 0.0 && value != kUnsetValue;
}

// The terms of the "Edit per Node" table: columns 1..6 of each row.
void AddTableTerms(const AttAccessProxy<LbcManager>& object, abqEquation& equation) {
    const RowColTable table = object.GetRowColTable("Edit per Node");
    const int lastColumn = std::min(table.NumColumns() - 1, kDofCount);
    for (int row = 0; row < table.NumRows(); ++row) {
        const double nodeCell = table.GetValue(row, 0, kUnsetValue);
        if (nodeCell == kUnsetValue || !(std::fabs(nodeCell) < 2147483648.0)) {
            logDeckText(("   Constraint equation \"" + object.GetName() +
                         "\": a row of \"Edit per Node\" has no node id; row skipped.")
                            .c_str());
            continue;
        }
        const int node = static_cast<int>(nodeCell);
        for (int m = 1; m <= lastColumn; ++m) {
            const double value = table.GetValue(row, m, kUnsetValue);
            if (AddsTerm(value)) {
                equation.addTerm(node, m, value);
            }
        }
    }
}

}  // namespace

int wabConstraintEquation(const AttAccessProxy<LbcManager>& object, wabDeck& deck) {
    const Sides sides = SplitLocations(object);
    if (sides.dependent.empty() || sides.independent.empty()) {
        return 0;
    }
    abqEquation equation;
    equation.addTerm(sides.dependent.front().node, object.GetInteger("Dependent Component Number"),
                     object.GetDouble("Dependent Coefficient", kUnsetValue));
    if (object.GetBool("Unique DOF Values")) {
        for (const NodeLocation& location : sides.independent) {
            if (!location.HasAnyDof()) {
                AddTableTerms(object, equation);
                break;
            }
            for (int l = 0; l < kDofCount; ++l) {
                if (location.hasDof[l] && AddsTerm(location.dofValue[l])) {
                    equation.addTerm(location.node, l + 1, location.dofValue[l]);
                }
            }
        }
    } else {
        const int dof = object.GetInteger("Independent Component Number");
        const double coefficient = object.GetDouble("Independent Coefficient", kUnsetValue);
        for (const NodeLocation& location : sides.independent) {
            equation.addTerm(location.node, dof, coefficient);
        }
    }
    equation.wabFormat(deck);
    KeywordSummary().countKeyword("Constraint");
    KeywordSummary().countKeywordType("Constraint", "Equation");
    return 0;
}

}  // namespace PelmorOrvia
