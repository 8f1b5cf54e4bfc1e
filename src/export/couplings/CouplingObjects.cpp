/*
 * Picks the coupling and equation objects out of the active solution and writes each through the
 * function its neutral name selects. Automatic couplings and coupled DOFs are handled here: both
 * first split their locations into two sides, check them, and only then write blocks and count
 * keywords. In both, target set 1 supplies the DOF values that decide what is tied.
 */
#include "export/couplings/CouplingObjects.h"

#include <algorithm>
#include <string>

#include "export/couplings/CouplingLocations.h"
#include "export/couplings/abqEquation.h"
#include "export/couplings/abqKC.h"
#include "export/couplings/wabConstraintEquation.h"
#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

using ObjectWriter = int (*)(const AttAccessProxy<LbcManager>& object, wabDeck& deck);

// All writers share one signature, so supporting another object kind takes one more row in the
// table below.
struct CouplingObjectRow {
    const char* neutralName;
    ObjectWriter writer;
};

const CouplingObjectRow kCouplingObjectRows[] = {
    {"Automatic Coupling", wabAutomaticCoupling},
    {"Coupled DOF", wabCoupledDof},
    {"Constraint Equation", wabConstraintEquation},
    {LbcTypes::kMultiPointConstraint, wabConstraintEquation},
    {LbcTypes::kAxisymmetricMultiPointConstraint, wabConstraintEquation},
};

ObjectWriter WriterOf(const std::string& neutralName) {
    for (const CouplingObjectRow& row : kCouplingObjectRows) {
        // The match is exact, including case and blanks; any other name gives null, which the
        // caller takes as an object to pass over.
        if (neutralName == row.neutralName) {
            return row.writer;
        }
    }
    return nullptr;
}

// Call this once per block written, so that the total and the count by type stay in step.
void CountConstraint(wabDeck& deck, const char* type) {
    deck.keywordSummary().countKeyword("Constraint");
    deck.keywordSummary().countKeywordType("Constraint", type);
}

}  // namespace

int wabCouplingObjects(FeModel* model, wabDeck& deck) {
    Solution* solution = model->GetActiveSolution();
    if (solution == nullptr) {
        return 0;
    }
    LbcManager& objects = solution->GetLbcManager();
    for (int i = 0; i < objects.NumLbcs(); ++i) {
        const AttAccessProxy<LbcManager> object(&objects, i);
        // The writer's return value is not looked at; a failure reaches the caller only as an
        // exception, which also ends the loop.
        if (ObjectWriter writer = WriterOf(object.GetNeutralName())) {
            writer(object, deck);
        }
    }
    return 0;
}

std::vector<std::pair<int, int>> AutomaticCouplingRanges(const CouplingDofValues& values) {
    // Without a 0 the values are not compared with each other: 1,2,1,1,1,1 still gives the single
    // range (1, 6).
    if (std::none_of(values.begin(), values.end(), [](double u) { return u == 0.0; })) {
        return {{1, 6}};
    }
    std::vector<std::pair<int, int>> ranges;
    int first = 1;
    for (int l = 1; l <= 6; ++l) {
        const double u = values[static_cast<std::size_t>(l - 1)];
        // A range ends where the value changes, not only where it turns 0: 1,2,0,0,0,0 gives (1,
        // 1) and (2, 2). Testing l == 6 first keeps the look at the next value inside the array.
        if (u > 0.0 && (l == 6 || u != values[static_cast<std::size_t>(l)])) {
            ranges.emplace_back(first, l);
            first = l + 1;
        } else if (u == 0.0 && l < 6) {
            // Moves the start of the next range past a free DOF. For 0,0,1,1,0,0 first goes 1, 2,
            // 3, and the change after DOF 4 then gives (3, 4).
            ++first;
        }
    }
    return ranges;
}

int wabAutomaticCoupling(const AttAccessProxy<LbcManager>& object, wabDeck& deck) {
    const CouplingSides sides = SplitCouplingLocations(object, nullptr);
    // The loop below uses one index for both sides, so equal sizes are what keeps sides.second[k]
    // in range. Two empty sides pass and write nothing.
    if (sides.first.size() != sides.second.size()) {
        throw Exception("Target sets for rotational couping have different sizes");
    }
    for (std::size_t k = 0; k < sides.first.size(); ++k) {
        const CouplingNode& reference = sides.first[k];
        CouplingDofValues values;
        std::copy(std::begin(reference.dofValue), std::end(reference.dofValue), values.begin());
        // Needed before the ranges are asked for: six unset values contain no 0, and
        // AutomaticCouplingRanges would answer (1, 6) and couple every DOF.
        if (std::all_of(values.begin(), values.end(), [](double u) { return u == kUnsetValue; })) {
            continue;
        }
        abqKC coupling;
        coupling.referenceNode = reference.node;
        for (const auto& range : AutomaticCouplingRanges(values)) {
            coupling.addRow(sides.second[k].node, range.first, range.second);
        }
        coupling.wabFormat(deck);
        CountConstraint(deck, "Kinematic Coupling");
    }
    return 0;
}

int wabCoupledDof(const AttAccessProxy<LbcManager>& object, wabDeck& deck) {
    const CouplingSides sides =
        SplitCouplingLocations(object, "Manual Coupled DOF has more than one independent node");
    // Only an object with no location on either side is logged; one with a single empty side
    // returns silently below.
    if (sides.first.empty() && sides.second.empty()) {
        LogTimeStamp();
        GetAbaqusLogger()->Log(
            HostServices::Translate("      Manual Coupling - Coupled DOF is missing reference "
                                    "Node (Independent Object): ") +
            " " + object.GetName() + HostServices::Translate(", Manual Coupling is ignored..."));
        return 0;
    }
    if (sides.first.empty() || sides.second.empty()) {
        return 0;
    }
    // Set 1 may repeat its node, but the DOF values come from the first of these locations alone.
    const CouplingNode& independent = sides.first.front();
    for (int i = 1; i <= CouplingNode::kDofCount; ++i) {
        const double value = independent.dofValue[i - 1];
        // The value only switches the DOF on: 1.0 and 5.0 lead to the same equations, with
        // coefficients 1.0 and -1.0.
        if (value == 0.0 || value == kUnsetValue) {
            continue;
        }
        bool headed = false;
        for (const CouplingNode& dependent : sides.second) {
            abqEquation equation;
            equation.addTerm(dependent.node, i, 1.0);
            equation.addTerm(independent.node, i, -1.0);
            // The first dependent writes the keyword line with its terms, the later ones their
            // terms only, so all equations of one DOF stand under one *EQUATION.
            headed ? equation.wabFormatTerms(deck) : equation.wabFormat(deck);
            headed = true;
        }
        // Counts keyword lines, not equations: two active DOFs with three dependents write six
        // equations and count 2.
        CountConstraint(deck, "Equation");
    }
    return 0;
}

}  // namespace PelmorOrvia
