/*
 * Builds a step around a newly made LbcManager, so separately built steps do not share loads.
 */
#include "pelmor_api/solution/Step.h"

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

Step::Step(int stepIndex, const std::string& stepName, const std::string& stepType)
    : index(stepIndex), type(stepType), name(stepName), lbcs(MakeLbcManager()) {}

}  // namespace PelmorOrvia
