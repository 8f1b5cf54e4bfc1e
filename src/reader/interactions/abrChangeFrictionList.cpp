/*
 * Fills the current friction change from keyword parameters and from a friction type with its
 * values. Both methods write to the current record alone; the list takes it in when AddCurrent or
 * UpdateStored copies it.
 */
#include "reader/interactions/abrChangeFrictionList.h"

#include <string>

#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

bool abrChangeFrictionList::AddParameter(int id, const abrParameterValue& value) {
    switch (id) {
        case PARAM_AMPLITUDE:
            current_.hasAmplitude = 1;
            current_.amplitudeName = std::string(value.text, value.TextLength());
            return true;
        case PARAM_INTERACTION:
            current_.interactionName = std::string(value.text, value.TextLength());
            return true;
        case PARAM_RESET:
            current_.reset = 1;
            return true;
        default:
            return false;
    }
}

// Where secondValue goes depends on the type: SetFriction(2, 0.3, 0.01) puts 0.01 in value2,
// SetFriction(3, 0.3, 0.01) puts it in value3. Types 1 and 5, like unknown ones, store the type
// alone.
void abrChangeFrictionList::SetFriction(int type, double coefficient, double secondValue) {
    current_.frictionType = type;
    switch (type) {
        case abrChangeFriction::kElasticSlip:
            current_.value1 = coefficient;
            current_.value2 = secondValue;
            break;
        case abrChangeFriction::kSlipTolerance:
            current_.value1 = coefficient;
            current_.value3 = secondValue;
            break;
        case abrChangeFriction::kReserved:
        case abrChangeFriction::kCoefficientOnly:
            current_.value1 = coefficient;
            break;
        default:
            break;
    }
}

}  // namespace PelmorOrvia
