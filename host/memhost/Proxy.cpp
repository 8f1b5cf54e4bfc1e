/*
 * Reports each proxy's creation and destruction to the store's Aids(), and routes a hooked
 * operation through them only while they are active.
 */
#include "memhost/Proxy.h"

namespace Memhost {

Proxy::Proxy(std::shared_ptr<HostDb> db, Key key, const char* interfaceName)
    : db_(std::move(db)), key_(key), interfaceName_(interfaceName) {
    db_->Aids().ProxyCreated();
}

Proxy::~Proxy() {
    db_->Aids().ProxyDestroyed();
}

std::optional<int> Proxy::Hook(const char* operation) const {
    if (!db_->Aids().Active()) {
        return std::nullopt;
    }
    return db_->Aids().Enter(interfaceName_, operation);
}

}  // namespace Memhost
