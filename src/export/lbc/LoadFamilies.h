#pragma once

#include "export/lbc/LoadWriters.h"

namespace PelmorOrvia {

// The load family writers and bolt hooks of LoadWriters::Standard(), one source each. A family
// writer takes the row writer of the load type's row (LbcTypeTable.h).
LoadCount writeForceLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                         DistributedLbc locations);  // ForceLoads.cpp
LoadCount writePressureLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                            DistributedLbc locations);  // PressureLoads.cpp
LoadCount writeBodyLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                        DistributedLbc locations);  // BodyLoads.cpp
LoadCount writeTemperatureLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                               DistributedLbc locations);  // TemperatureLoads.cpp
LoadCount writeHeatLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                        DistributedLbc locations);  // HeatLoads.cpp
LoadCount writeBoltPreLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                           DistributedLbc locations);  // BoltPreLoads.cpp
void startBoltStep(wabDeck& deck, int stepNumber);     // BoltPreLoads.cpp
void writeInactiveAdjustmentRemovals(wabDeck& deck);   // BoltPreLoads.cpp
void writeInactiveBoltRemovals(wabDeck& deck);         // BoltPreLoads.cpp

}  // namespace PelmorOrvia
