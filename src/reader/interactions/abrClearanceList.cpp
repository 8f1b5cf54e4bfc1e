/*
 * Builds clearances one at a time and finds stored ones by their pair of surface names. Parameters
 * and table numbers go to the current record; AddCurrent stores and indexes it, so Find does not
 * see a clearance before that.
 */
#include "reader/interactions/abrClearanceList.h"

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

// One key per (master, slave): the master's length first, so no two pairs share a key.
std::string PairKey(const std::string& master, const std::string& slave) {
    // Without the length, AB with C and A with BC would both give ABC; with it they give 2:ABC and
    // 1:ABC.
    return std::to_string(master.size()) + ':' + master + slave;
}

}  // namespace

bool abrClearanceList::AddParameter(int id, const abrParameterValue& value) {
    switch (id) {
        case PARAM_BOLT:
            current_.SetBolt(value.intValue == 1 ? 1 : 0);
            return true;
        case PARAM_TABULAR:
            current_.SetTabular(value.intValue == 1 ? 1 : 0);
            return true;
        case PARAM_MASTER:
            current_.SetMaster(std::string(value.text, value.TextLength()));
            return true;
        case PARAM_SLAVE:
            current_.SetSlave(std::string(value.text, value.TextLength()));
            return true;
        case PARAM_VALUE:
            current_.AppendTable(&value.doubleValue, 1);
            return true;
        default:
            return false;
    }
}

void abrClearanceList::SetTable(const double values[], int count) {
    current_.AppendTable(values, count);
    // Set even when the call added no numbers, as with a count of 0.
    current_.SetValid(1);
}

void abrClearanceList::AddCurrent() {
    // Count() is still the new record's 0-based position here, so this comes before the storing.
    // For a repeated pair emplace keeps the earlier position.
    pairIndex_.emplace(PairKey(current_.Master(), current_.Slave()), Count());
    StoreCurrent(abrClearance());
}

const abrClearance& abrClearanceList::Find(const std::string& master,
                                           const std::string& slave) const {
    const auto found = pairIndex_.find(PairKey(master, slave));
    return found != pairIndex_.end() ? stored_[static_cast<std::size_t>(found->second)]
                                     : NotFound();
}

}  // namespace PelmorOrvia
