#pragma once

#include <string>
#include <vector>

#include "pelmor_api/properties/PhysPropManager.h"
// DoubleOrUnset and BoolOrFalse, the property reads the section writers share with the queries.
#include "query/QueryReads.h"

namespace PelmorOrvia {

class wabDeck;

// Integration points per ply of a composite section: 3; with "SI" 0 (or absent) and "STP1",
// 2 * STP1 + 1; with "SI" 1 and "STP2", STP2 + 1, at least 2.
int plyIntegrationPoints(const PhysPropManager::Proxy& property);

// The nodal-thickness writer's mode and thickness of a collector; a collector the lists do not
// cover (nodes not exported, an axisymmetric analysis, a writer that stopped early) has none:
// 0 and -10.0.
int collectorNodalThicknessOf(const wabDeck& deck, int collectorIndex);
double collectorMidsurfaceThicknessOf(const wabDeck& deck, int collectorIndex);
// Within 1e-13 of the unset value.
bool IsThicknessUnset(double thickness);

// "*ELSET, ELSET=<name>" and the ids, each followed by ",", eight to a line.
void writeElementSet(wabDeck& deck, const std::string& name, const std::vector<int>& ids);

}  // namespace PelmorOrvia
