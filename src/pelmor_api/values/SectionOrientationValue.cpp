/*
 * Holds a beam's orientation, read from a host value or set locally, and gives it an equality and
 * an order that treat nearly equal vector components as the same. The host is asked only in the
 * constructor; afterwards the fields stand on their own. Set and SetNode change neither the kind
 * flag nor the held host value.
 */
#include "pelmor_api/values/SectionOrientationValue.h"

#include <limits>

#include "caeapi/ISectionOrientationValue.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

SectionOrientationValue::SectionOrientationValue(
    std::shared_ptr<Tarvik::Caeapi::ISectionOrientationValue> hostValue)
    : host(std::move(hostValue)) {
    if (host) {
        isVector = host->IsVector();
        // The zeros keep the vector defined for a component GetVector leaves unwritten.
        double values[3] = {0.0, 0.0, 0.0};
        host->GetVector(values);
        vector.assign(values, values + 3);
        // A node label from 1 up, or none (0 or less); a label no int after it is refused.
        node = HostId::Read(host->GetNode(), "the orientation node of a beam section",
                            std::numeric_limits<int>::min(), kMostHostId)
                   .Get()
                   .value_or(0);
    }
}

void SectionOrientationValue::Set(int newCode, const std::vector<double>& newVector) {
    code = newCode;
    vector = newVector;
    node = 0;
}

bool SectionOrientationValue::Equals(const SectionOrientationValue& other) const {
    // The size check also keeps the index into other.vector in range below.
    if (isVector != other.isVector || node != other.node || vector.size() != other.vector.size()) {
        return false;
    }
    for (std::size_t i = 0; i < vector.size(); ++i) {
        // Only a difference above the tolerance makes the vectors differ.
        if (vector[i] - other.vector[i] > kTolerance || other.vector[i] - vector[i] > kTolerance) {
            return false;
        }
    }
    return true;
}

bool SectionOrientationValue::Less(const SectionOrientationValue& other) const {
    if (isVector != other.isVector) {
        return isVector;
    }
    if (vector.size() != other.vector.size()) {
        return vector.size() < other.vector.size();
    }
    // The first element that differs by at least the tolerance decides. With a tolerance below 1,
    // {0, 0, 5} orders before {0, 1, 0} at the second element, and the 5 is never looked at.
    for (std::size_t i = 0; i < vector.size(); ++i) {
        if (other.vector[i] - vector[i] >= kTolerance) {
            return true;
        }
        if (vector[i] - other.vector[i] >= kTolerance) {
            return false;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
