#pragma once

#include <string>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/LbcCategory.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

// One load, constraint or simulation object of an LbcManager. A host-backed record stands for a
// host LBC (read from the host, or created there when the module's LBCs were sent); the others
// were made by the module. Copies are deep.
struct LbcRecord {
    // From the LbcNameRegistry; ids start at 1, 0 only in an empty record.
    int id = 0;
    LbcCategory category = eLOAD;
    std::string name;
    // The host's type-independent name of the LBC's kind, by which the host creates one.
    std::string neutralName;
    // Module-made: the solver keyword; host-backed: the host's descriptor name.
    std::string card;
    // Module-made: the importer's type text; host-backed: the host's type name.
    std::string subtype;
    // The LBC's values; for host-backed records a cache the typed getters fill.
    Attributes attributes;
    // Where the LBC applies; module-made records only, host-backed ones ask the host.
    std::vector<TargetSet> targetSets;
    // The importer's occurrence number of the keyword that made the LBC; 0 when read from the
    // host.
    int tag = 0;
    bool hostBacked = false;
};

}  // namespace PelmorOrvia
