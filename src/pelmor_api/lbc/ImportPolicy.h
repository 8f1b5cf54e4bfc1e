#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

// How LbcManager::Add treats a new LBC whose attributes match an existing record.
enum ImportAttributeMode : int {
    // Every Add appends a new record.
    eALWAYS_NEW = 0,
    // The targets of the new LBC join the first record that matches it exactly.
    eSAME_ATTRIBUTES = 1,
    // Where matching records overlap the new LBC, the additive properties are summed.
    ADDITIVE = 2,
};

// How LbcManager::Add treats an existing LBC of the same category and tag on an overlapping
// target.
enum ImportDuplicateMode : int {
    eALLOW_DUPLICATES = 1,
    // Such an LBC is an error.
    eREJECT_DUPLICATES = 2,
    // The targets a matching record already covers become an LBC of their own.
    eKEEP_DUPLICATES = 3,
};

// The import policy of one neutral name. A neutral name without one takes the default: same
// attributes, duplicates rejected, nothing summed.
struct ImportPolicy {
    int attributeMode = eSAME_ATTRIBUTES;
    int duplicateMode = eREJECT_DUPLICATES;
    // The properties summed in ADDITIVE mode.
    std::vector<std::string> additiveNames;
};

}  // namespace PelmorOrvia
