#pragma once

#include <string>
#include <vector>

namespace Memhost {

class HostDb;

// The target sets that name a node or an element the store holds in no collector: one line per
// target set, "<owner kind> <owner name>: N nodes|elements|element faces|element edges it does
// not hold (first id I)". A module should never leave one; a real host would hold a reference to
// nothing, and a later export stops on it.
std::vector<std::string> UnheldTargets(const HostDb& db);

}  // namespace Memhost
