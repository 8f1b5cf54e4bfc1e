#pragma once

#include <string>

#include "pelmor_api/sets/SsmoManager.h"

namespace PelmorOrvia {

class FeModel;

// The simulation object of the model with that id and exactly that type name. Throws Exception
// "Simulation object not found: <type name>" with the id when there is none.
SsmoManager::Proxy FindSsmo(FeModel* model, int ssmoId, const std::string& typeName);

}  // namespace PelmorOrvia
