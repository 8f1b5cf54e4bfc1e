/*
 * Copies a superelement's label, name, type, nodes and vector out of the host object at
 * construction, so the getters answer without asking the host again.
 */
#include "pelmor_api/sets/SuperElement.h"

#include <utility>

#include "caeapi/ISuperElement.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"

namespace PelmorOrvia {

SuperElement::SuperElement(std::shared_ptr<Tarvik::Caeapi::ISuperElement> hostSuperElement)
    : host(std::move(hostSuperElement)) {
    if (host == nullptr) {
        return;
    }
    uid = Uid::NewLocal();
    label = ReadHostLabel(host->GetLabel(), "the label of a superelement");
    // Read before the node count, whose describing text uses the name.
    name = HostText(host->GetName());
    type = host->GetType();
    const int count = NotedHostValueCount(
        host->GetNumNodes(), [this] { return "the nodes of superelement \"" + name + "\""; },
        kMostHostLabels);
    for (int i = 0; i < count; ++i) {
        nodeIds.push_back(host->GetNode(i));
    }
    // The host writes the components straight into the array's three doubles.
    host->GetVector(vector.data());
}

}  // namespace PelmorOrvia
