/*
 * Answers nodal scalar and vector lookups from the session's in-memory results, selected by the
 * path given at construction. Both lookups consult Hook first and return its code unchanged if
 * there is one; otherwise they return 1 for a hit and 0 for a miss.
 */
#include "memhost/proxies/MemResultAccess.h"

#include <utility>

namespace Memhost {

MemResultAccess::MemResultAccess(std::shared_ptr<HostDb> db, std::string path)
    : Proxy(std::move(db), 0, "IResultAccess"), path_(std::move(path)) {}

int MemResultAccess::GetNodalScalar(int label, double& value) const {
    if (auto code = Hook("GetNodalScalar")) {
        return *code;
    }
    const ResultData& results = Db().GetSession().results[path_];
    auto it = results.scalars.find(label);
    if (it == results.scalars.end()) {
        // The output argument is left as it was on a miss, so the return code must be checked
        // before value is read.
        return 0;
    }
    value = it->second;
    return 1;
}

int MemResultAccess::GetNodalVector(int label, double value[3]) const {
    if (auto code = Hook("GetNodalVector")) {
        return *code;
    }
    const ResultData& results = Db().GetSession().results[path_];
    auto it = results.vectors.find(label);
    if (it == results.vectors.end()) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        value[i] = it->second[static_cast<size_t>(i)];
    }
    return 1;
}

}  // namespace Memhost
