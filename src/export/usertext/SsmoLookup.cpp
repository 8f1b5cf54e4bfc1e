/*
 * Finds a simulation object by id and type name, throwing on a miss so that the deck writers read
 * its attributes without testing the proxy.
 */
#include "export/usertext/SsmoLookup.h"

#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

SsmoManager::Proxy FindSsmo(FeModel* model, int ssmoId, const std::string& typeName) {
    Need(model, "No model for the simulation objects");
    SsmoManager::Proxy found = model->GetSsmoManager().Find(ssmoId, typeName);
    // A proxy already done here matched nothing.
    if (found.Done()) {
        throw Exception(("Simulation object not found: " + typeName).c_str(), ssmoId);
    }
    return found;
}

}  // namespace PelmorOrvia
