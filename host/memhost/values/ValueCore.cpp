#include "memhost/values/ValueCore.h"

#include <utility>

namespace Memhost {

ValueCore::ValueCore(std::shared_ptr<HostDb> db, Key table, int index, bool staged)
    : Proxy(std::move(db), table, "IPropertyValue"), index_(index), staged_(staged) {}

ValueRecord& ValueCore::Value() const {
    PropertyTableRecord& table = Db().Table(GetKey());
    if (staged_ && table.staged) {
        return table.staged->at(index_);
    }
    return table.values.at(index_);
}

std::optional<int> ValueCore::Enter(const char* interfaceName, const char* operation) const {
    return Db().Aids().Enter(interfaceName, operation);
}

std::optional<double> ValueCore::EnterReal(const char* interfaceName, const char* operation) const {
    return Db().Aids().EnterReal(interfaceName, operation);
}

const char* ValueCore::GetName() const {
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
