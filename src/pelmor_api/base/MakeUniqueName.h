#pragma once

#include <string>

namespace PelmorOrvia {

// A name the host manager accepts for a new object: the name itself when it is available, else
// the name followed by "_1", "_2", ... (the suffix always goes on the name itself), the first
// candidate the host accepts. The search has no upper bound. Any host manager with
// IsNameAvailable(const char*) serves.
template <class HostManager>
std::string MakeUniqueName(const HostManager& hostManager, const std::string& name) {
    if (hostManager.IsNameAvailable(name.c_str())) {
        return name;
    }
    for (long long suffix = 1;; ++suffix) {
        std::string candidate = name + "_" + std::to_string(suffix);
        if (hostManager.IsNameAvailable(candidate.c_str())) {
            return candidate;
        }
    }
}

}  // namespace PelmorOrvia
