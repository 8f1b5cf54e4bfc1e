/*
 * Finds a value's record from its table key, index and staged flag, and runs the name and state
 * operations on it. The record is looked up again on each access, never cached. The typed mixins
 * reach the record and the hook through these same overrides.
 */
#include "memhost/values/ValueCore.h"

#include <utility>

namespace Memhost {

ValueCore::ValueCore(std::shared_ptr<HostDb> db, Key table, int index, bool staged)
    : Proxy(std::move(db), table, "IPropertyValue"), index_(index), staged_(staged) {}

const ValueRecord& ValueCore::Value() const {
    const PropertyTableRecord& table = static_cast<const HostDb&>(Db()).Table(GetKey());
    // A proxy made as staged falls back to the table's own values once there is no staged copy.
    if (staged_ && table.staged) {
        return table.staged->at(static_cast<std::size_t>(index_));
    }
    return table.values.at(static_cast<std::size_t>(index_));
}

ValueRecord& ValueCore::Value() {
    PropertyTableRecord& table = Db().Table(GetKey());
    if (staged_ && table.staged) {
        return table.staged->at(static_cast<std::size_t>(index_));
    }
    return table.values.at(static_cast<std::size_t>(index_));
}

std::optional<int> ValueCore::Enter(const char* interfaceName, const char* operation) const {
    return Db().Aids().Enter(interfaceName, operation, Value().name);
}

std::optional<double> ValueCore::EnterReal(const char* interfaceName, const char* operation) const {
    return Db().Aids().EnterReal(interfaceName, operation, Value().name);
}

const char* ValueCore::GetName() const {
    // Qualified because ValueAccess has an Answer too, which would make the bare name ambiguous.
    return Proxy::Answer("GetName", Value().name);
}

const char* ValueCore::GetDisplayName() const {
    return Proxy::Answer("GetDisplayName", Value().displayName);
}

void ValueCore::SetStateFlag(bool state) {
    if (Proxy::Proceed("SetStateFlag")) {
        Value().stateFlag = state;
    }
}

}  // namespace Memhost
