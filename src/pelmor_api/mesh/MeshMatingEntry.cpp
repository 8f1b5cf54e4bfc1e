/*
 * Pairs a host mating with its name, which is read once at construction, while the constraint
 * collection is fetched anew by each GetMating call.
 */
#include "pelmor_api/mesh/MeshMatingEntry.h"

#include <utility>

#include "caeapi/IConstraintColl.h"
#include "caeapi/IMeshMating.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"

namespace PelmorOrvia {

MeshMatingEntry::MeshMatingEntry(std::shared_ptr<const Tarvik::Caeapi::IMeshMating> hostMating)
    : host(std::move(hostMating)) {
    if (host) {
        name = HostText(host->GetName());
    }
}

MeshMating MeshMatingEntry::GetMating() const {
    if (!host) {
        return MeshMating();
    }
    // The collection is shared with the returned MeshMating, which can therefore outlive this
    // entry.
    std::shared_ptr<const Tarvik::Caeapi::IConstraintColl> collection =
        ReadHostObject(host->GetConstraintColl(), "the constraints of a mesh mating").Take();
    return collection ? MeshMating(std::move(collection)) : MeshMating();
}

}  // namespace PelmorOrvia
