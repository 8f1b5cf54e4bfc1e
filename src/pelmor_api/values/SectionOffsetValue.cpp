/*
 * Copies a beam's offset settings out of a host value and gives them an equality and an order.
 * Construction reads and converts everything once; the comparisons use these copies and never the
 * host value, so equal offsets from different host objects compare equal.
 */
#include "pelmor_api/values/SectionOffsetValue.h"

#include "caeapi/ISectionOffsetValue.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

std::vector<double> ReadEnd(const Tarvik::Caeapi::ISectionOffsetValue& value, bool endA) {
    double values[3] = {0.0, 0.0, 0.0};
    if (endA) {
        value.GetOffsetA(values);
    } else {
        value.GetOffsetB(values);
    }
    // Converted in place with the unit systems set at this moment; a later change of system does
    // not reach the stored values.
    UnitsConverter::Instance().ConvertArray(kLengthQuantity, 3, values, values);
    return std::vector<double>(values, values + 3);
}

}  // namespace

SectionOffsetValue::SectionOffsetValue(
    std::shared_ptr<Tarvik::Caeapi::ISectionOffsetValue> hostValue)
    : host(std::move(hostValue)) {
    // A null host value leaves the defaults: option and flag true, both ends empty.
    if (host) {
        option = host->GetOption();
        flag = host->GetFlag();
        endA = ReadEnd(*host, true);
        endB = ReadEnd(*host, false);
    }
}

bool SectionOffsetValue::Equals(const SectionOffsetValue& other) const {
    return option == other.option && flag == other.flag &&
           CompareWithTolerance(endA, other.endA) == 0 &&
           CompareWithTolerance(endB, other.endB) == 0;
}

bool SectionOffsetValue::Less(const SectionOffsetValue& other) const {
    if (option != other.option) {
        // The two options differ here, so exactly one is true, and answering this one's puts true
        // first.
        return option;
    }
    if (flag != other.flag) {
        return flag;
    }
    const int endAOrder = CompareWithTolerance(endA, other.endA);
    if (endAOrder != 0) {
        return endAOrder < 0;
    }
    return CompareWithTolerance(endB, other.endB) < 0;
}

}  // namespace PelmorOrvia
