#pragma once

#include <string>

namespace PelmorOrvia {

// A name the host accepts for a new object: the name itself when it is available, else the name
// followed by "_1", "_2", ... (the suffix always goes on the name itself), the first candidate
// the host accepts. The search has no upper bound.
//
// isAvailable(const char* candidate) -> bool asks the host; any host manager with
// IsNameAvailable(const char*) can be passed itself:
//
//     MakeUniqueName(hostMaterials, name);
//     MakeUniqueName(name, [&](const char* candidate) {
//         return sim.IsLbcNameAvailable(candidate, neutralName.c_str());
//     });
template <class IsAvailable>
std::string MakeUniqueName(const std::string& name, IsAvailable isAvailable) {
    if (isAvailable(name.c_str())) {
        return name;
    }
    for (long long suffix = 1;; ++suffix) {
        std::string candidate = name + "_" + std::to_string(suffix);
        if (isAvailable(candidate.c_str())) {
            return candidate;
        }
    }
}

template <class HostManager>
std::string MakeUniqueName(const HostManager& hostManager, const std::string& name) {
    return MakeUniqueName(name, [&hostManager](const char* candidate) {
        return hostManager.IsNameAvailable(candidate);
    });
}

}  // namespace PelmorOrvia
