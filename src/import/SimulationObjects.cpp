/*
 * Appends simulation-object records to the load manager and offers two exact-text lookups, for
 * regions and for deck words. The lookups report a miss by answering false and leave the output
 * argument as it was.
 */
#include "import/SimulationObjects.h"

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/ImportPolicy.h"
#include "pelmor_api/lbc/LbcCategory.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"

namespace PelmorOrvia {

int AddSimulationObject(LbcManager& lbcs, const SimulationObjectFields& fields,
                        const Attributes& attributes, std::vector<TargetSet>& targetSets) {
    // The policy comes first so that it is in force for the Add below.
    lbcs.SetImportPolicy(fields.neutralName, eALWAYS_NEW, eALLOW_DUPLICATES);
    return lbcs.Add(fields.name, fields.neutralName, fields.card, fields.subtype, fields.tag,
                    eSIMULATION_OBJECT, attributes, targetSets.data(),
                    static_cast<int>(targetSets.size()));
}

bool FirstRegionNamed(RegionManager& regions, const std::string& name, Uid& uid) {
    std::vector<Region*> found;
    // Leaving here on no match keeps front() from being called on an empty list.
    if (regions.FindByName(name, found) == 0) {
        return false;
    }
    uid = found.front()->GetUid();
    return true;
}

bool CodeOfWord(const WordCodes& rows, const std::string& text, int& code) {
    for (const WordCode& row : rows) {
        if (text == row.word) {
            code = row.code;
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
