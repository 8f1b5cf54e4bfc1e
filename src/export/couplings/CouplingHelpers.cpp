/*
 * Gathers element ids by solver type and cleans up constraint coefficients for the coupling
 * writers.
 */
#include "export/couplings/CouplingHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "export/deck/wabDeck.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

std::vector<int> ElementIdsOfType(wabDeck& deck, const char* typePrefix) {
    ElemManager& elements = deck.model->GetElemManager();
    const std::size_t length = std::strlen(typePrefix);
    std::vector<int> ids;
    for (int i = 0; i < elements.NumCollectors(); ++i) {
        ElementIteratorColl cursor(&elements, i, 0);
        // The first element's type decides for the whole collector. Done is tested first, so no
        // type is asked of an empty collector.
        if (cursor.Done() || cursor.GetElementType().compare(0, length, typePrefix) != 0) {
            continue;
        }
        for (; !cursor.Done(); cursor.Next()) {
            ids.push_back(cursor.GetId());
        }
    }
    if (deck.smartDiff) {
        std::stable_sort(ids.begin(), ids.end());
    }
    return ids;
}

double ConstraintCoefficient(double coefficient) {
    constexpr double kSmallest = 1e-9;
    // The limit itself is kept: 1e-9 passes unchanged, while -5e-10 becomes 0.0.
    return std::fabs(coefficient) < kSmallest ? 0.0 : coefficient;
}

}  // namespace PelmorOrvia
