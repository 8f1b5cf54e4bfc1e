#pragma once

#include "pelmor_api/lbc/DistributedLbc.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The two passes of the load and constraint writers.
enum LbcPass {
    // The model data: counts, skip messages and description comments, no keyword blocks.
    kModelDataPass = 0,
    // Inside a step: the keyword blocks.
    kHistoryPass = 1,
};

// The arguments of one wabLoads call, handed on to the family writers.
struct LoadStep {
    int analysisType;
    FeModel* model;
    AttAccessProxy<StepManager> step;
    wabDeck& deck;
    int mode;
    int stepNumber;
    bool reversedWinding;
};

// A family writer's answer: whether the load counts in the step's "Number of Loads".
enum LoadCount {
    kLoadNotCounted = 0,
    kLoadCounted = 1,
};

// The writers wabLoads dispatches to in the history pass, one entry per load family, and the
// bolt pre-load bookkeeping hooks. Standard() holds the real writers; a test passes a copy with
// an entry replaced. A family writer gets the row writer of the load type's row (the family's
// LbcRows enum) and the load (its cursor and its locations, at least one) after the load's
// comment lines, writes the load's keyword block (writeLoadKeywordLine for its keyword line) and
// answers whether the load counts. It may raise LbcWriterStop.
struct LoadWriters {
    using Family = LoadCount (*)(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                                 DistributedLbc locations);

    Family forces;        // forces and moments, "*CLOAD"
    Family pressures;     // "*DLOAD"
    Family bodyLoads;     // accelerations and gravity, "*DLOAD"
    Family temperatures;  // "*TEMPERATURE"
    Family heatLoads;     // heat fluxes, volume heat and radiation
    Family boltPreLoads;  // "*CLOAD" or "*BOUNDARY" on pre-tension reference nodes
    // First thing of every wabLoads call: empties the bolt lists of one step and, for step
    // number 1, the bookkeeping of the export (the deck's books).
    void (*startBoltStep)(wabDeck& deck, int stepNumber);
    // After the walk over a step's loads: the removal lines of adjustments not active in it.
    void (*writeInactiveAdjustmentRemovals)(wabDeck& deck);
    // In every later step, after the step's count: the removal lines of the bolt nodes adjusted
    // last that the step neither loads nor adjusts (and did not remove already).
    void (*writeInactiveBoltRemovals)(wabDeck& deck);

    static const LoadWriters& Standard();
};

}  // namespace PelmorOrvia
