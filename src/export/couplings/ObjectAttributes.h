#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

// Attributes of a simulation object that may be absent: the value when the object has it (its
// attribute cache, then its host property), else the fallback. A present attribute of another
// type fails as the getters do.
inline int OptionalInteger(const AttAccessProxy<LbcManager>& object, const std::string& name,
                           int fallback) {
    return object.Has(name) ? object.GetInteger(name) : fallback;
}
inline double OptionalDouble(const AttAccessProxy<LbcManager>& object, const std::string& name,
                             double fallback) {
    return object.Has(name) ? object.GetDouble(name, fallback) : fallback;
}
inline bool OptionalBool(const AttAccessProxy<LbcManager>& object, const std::string& name) {
    return object.Has(name) && object.GetBool(name);
}

}  // namespace PelmorOrvia
