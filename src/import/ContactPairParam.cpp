#include "import/ContactPairParam.h"

#include "pelmor_api/sets/Ssmo.h"
#include "pelmor_api/sets/SsmoManager.h"

namespace PelmorOrvia {

int FindContactPairParam(const SsmoManager& ssmos, const std::string& name) {
    for (int index = 0; index < ssmos.NumSsmos(); ++index) {
        const Ssmo& ssmo = ssmos.GetEntry(index);
        if (ssmo.typeName == kContactPairParam && ssmo.name == name) {
            return ssmo.id;
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
