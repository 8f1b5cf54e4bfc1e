/*
 * Decides whether the node or element behind a load or constraint location belongs to the export.
 * Look answers for one id from the model's node or element manager and never logs.
 * isInSubsetExport adds the log messages to a refusal, while subsetLeavesOutEveryLocation combines
 * the answers over a whole condition silently.
 */
#include "export/lbc/SubsetExport.h"

#include <string>
#include <utility>

#include "export/lbc/LbcLocations.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

// Whether the location is in the export, and the word its left-out message begins with.
struct SubsetAnswer {
    bool in;
    const char* word;
};

SubsetAnswer Look(FeModel* model, int kind, int id) {
    // A location whose entity the host did not give reads 0 (noted where it was read).
    if ((kind == kSubsetNode || kind == kSubsetElement) && id <= 0) {
        // Comes before the IsSubset tests, so id 0 is out even when the whole model is exported.
        return {false, kind == kSubsetNode ? "      Node " : "      Element "};
    }
    if (kind == kSubsetNode) {
        const NodeManager& nodes = model->GetNodeManager();
        return {!nodes.IsSubset() || nodes.HasNode(id), "      Node "};
    }
    if (kind == kSubsetElement) {
        const ElemManager& elements = model->GetElemManager();
        return {!elements.IsSubset() || elements.HasElement(id), "      Element "};
    }
    return {true, ""};
}

}  // namespace

bool subsetLeavesOutEveryLocation(FeModel* model, DistributedLbc locations) {
    // Look refuses id 0 in a whole model too, so without this return a condition whose locations
    // all read 0 would count as left out by a subset.
    if (!model->GetNodeManager().IsSubset() && !model->GetElemManager().IsSubset()) {
        return false;
    }
    bool any = false;
    bool in = false;
    forEachLbcLocation(std::move(locations), [&](const LbcLocation& location) {
        any = true;
        const int kind = location.GetLocationType() == 0 ? kSubsetNode : kSubsetElement;
        in = in || Look(model, kind, location.GetId()).in;
    });
    // With locations on nodes 4 and 7 and only 7 in the subset, in turns true at 7 and the result
    // is false.
    return any && !in;
}

bool isInSubsetExport(FeModel* model, int kind, int id) {
    const SubsetAnswer answer = Look(model, kind, id);
    if (answer.in) {
        return true;
    }
    Pelmor::Logger* logger = GetAbaqusLogger();
    logger->Log(HostServices::Translate(answer.word) + IntToString(id));
    logger->Log(HostServices::Translate(" is not in the subset export.\n"));
    logger->Log(
        HostServices::Translate("      Skip the load and constraint data on this location.\n"));
    return false;
}

}  // namespace PelmorOrvia
