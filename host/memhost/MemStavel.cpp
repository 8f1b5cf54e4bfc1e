/*
 * Answers from the session's managedNames map whether a text is a managed reference and what it
 * resolves to.
 */
#include "memhost/MemStavel.h"

#include <string>
#include <utility>

namespace Memhost {

MemStavel::MemStavel(std::shared_ptr<HostDb> db) : Proxy(std::move(db), 0, "IStavel") {}

bool MemStavel::IsManagedName(const char* text) const {
    if (auto code = Hook("IsManagedName")) {
        return *code != 0;
    }
    return text != nullptr && Db().GetSession().managedNames.count(text) != 0;
}

const char* MemStavel::ResolveName(const char* text, const char* /*context*/) const {
    // Hook comes first so that a call with a null text still reaches it; a null text then resolves
    // to nothing.
    if (Hook("ResolveName") || text == nullptr) {
        return nullptr;
    }
    const auto& names = Db().GetSession().managedNames;
    auto it = names.find(text);
    return it == names.end() ? nullptr : it->second.c_str();
}

}  // namespace Memhost
