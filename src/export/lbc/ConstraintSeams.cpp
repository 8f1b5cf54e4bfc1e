/*
 * Hands a face number back unchanged, whatever the winding, and reads a region's name straight
 * from the model's region manager.
 */
#include "export/lbc/ConstraintFamilies.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/sets/RegionManager.h"

namespace PelmorOrvia {

int faceNumberAsGiven(int, int faceNumber, bool) {
    return faceNumber;
}

int constraintRegionName(FeModel* model, AttAccessProxy<LbcManager> constraint,
                         const std::string& attribute, std::string& name) {
    // Find's result is used at once, so the attribute has to refer to a region the manager holds.
    name = model->GetRegionManager().Find(constraint.GetRegionUid(attribute))->GetName();
    return 0;
}

}  // namespace PelmorOrvia
