/*
 * Forwards node lookups to the host's result file and turns its answers into 0 for found and -1
 * for anything else.
 */
#include "pelmor_api/solution/ResultAccess.h"

#include <utility>

#include "caeapi/IResultAccess.h"

namespace PelmorOrvia {

namespace {

// What the host answers when it found the node's value.
constexpr int kHostFound = 1;

int Answer(int hostAnswer) {
    return hostAnswer == kHostFound ? 0 : -1;
}

}  // namespace

// The handle is tested through host, which is declared before valid and so already set; file has
// been moved from.
ResultAccess::ResultAccess(std::shared_ptr<const Tarvik::Caeapi::IResultAccess> file)
    : host(std::move(file)), valid(host != nullptr) {}

int ResultAccess::GetNodalScalar(int nodeLabel, double& value) const {
    return valid ? Answer(host->GetNodalScalar(nodeLabel, value)) : -1;
}

int ResultAccess::GetNodalVector(int nodeLabel, double value[3]) const {
    return valid ? Answer(host->GetNodalVector(nodeLabel, value)) : -1;
}

}  // namespace PelmorOrvia
