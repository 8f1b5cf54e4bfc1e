#pragma once

#include <memory>
#include <string>

#include "pelmor_api/attributes/Attributes.h"

namespace PelmorOrvia {

class LbcManager;

// One step of a solution: an entry of the StepManager.
//
// A step is built with an empty attribute cache, inactive, and a new, empty LbcManager of its own
// for the loads, constraints and simulation objects that belong to it; that handle is never
// empty. Copying a step copies its fields and shares the LbcManager: a copy and its source see the
// same loads.
struct Step {
    Step(int stepIndex, const std::string& stepName, const std::string& stepType);

    // The step's position in its manager; for a step read from the host, the index under which
    // the host solution hands it out.
    int index;
    // The step type text, as the host names the procedure of the step.
    std::string type;
    std::string name;
    // Whether the step bears the name of the host solution's active step.
    bool active = false;
    // The step's attribute cache (cache number 0).
    Attributes attributes;
    std::shared_ptr<LbcManager> lbcs;
};

}  // namespace PelmorOrvia
