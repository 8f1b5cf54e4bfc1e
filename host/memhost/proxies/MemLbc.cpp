/*
 * Answers for a load, constraint or simulation object from its record, and makes sure a
 * distribution is in place before handing one out.
 */
#include "memhost/proxies/MemLbc.h"

#include "memhost/LbcEvaluation.h"
#include "memhost/proxies/MemDistributedLbc.h"
#include "memhost/proxies/MemTargetSet.h"

namespace Memhost {

const char* MemLbc::GetNeutralName() const {
    return Answer("GetNeutralName", Record().Text("neutralName"));
}

const char* MemLbc::GetDescriptorName() const {
    return Answer("GetDescriptorName", Record().Text("descriptor"));
}

Tarvik::Caeapi::ITargetSet* MemLbc::GetTargetSet(int index) const {
    return Make<MemTargetSet>(TargetSetSlot("GetTargetSet", index));
}

bool MemLbc::IsEmpty() const {
    return Answer("IsEmpty", Record().Flag("empty"));
}

bool MemLbc::IsFullyMeshed() const {
    // Falls back to true, so a record counts as fully meshed unless its flag says otherwise.
    return Answer("IsFullyMeshed", Record().Flag("fullyMeshed", true));
}

Tarvik::Caeapi::IDistributedLbc* MemLbc::GetDistribution() const {
    // An LBC sent without a distribution is evaluated over its target sets, as the host does.
    EntityRecord& record = Record();
    // A distribution that was sent is kept, while an evaluated one is worked out afresh on each
    // call. The result is stored in the record before the proxy is made, because the proxy
    // receives just the key.
    if (record.distribution == nullptr || record.distribution->evaluated) {
        record.distribution = EvaluateDistribution(Db(), record);
    }
    return Proceed("GetDistribution") ? Make<MemDistributedLbc>(GetKey()) : nullptr;
}

}  // namespace Memhost
