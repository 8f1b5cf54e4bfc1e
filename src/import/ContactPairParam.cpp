/*
 * Finds an interaction's parameter object by type and name, translating the manager's negative
 * index into id 0.
 */
#include "import/ContactPairParam.h"

#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace PelmorOrvia {

int FindContactPairParam(const SsmoManager& ssmos, const std::string& name) {
    const int index = ssmos.IndexOfTypeAndName(kContactPairParam, name);
    return index < 0 ? 0 : ssmos.GetEntry(index).id;
}

}  // namespace PelmorOrvia
