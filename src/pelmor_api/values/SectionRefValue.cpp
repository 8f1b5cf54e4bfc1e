/*
 * Keeps the section data of a beam's two ends and compares whole references. Orientation setters
 * write both ends alike, so the fore end can answer for the pair, while section ids and offsets
 * are kept per end. Equals and Less both go through the same three-way comparison of ends, in
 * which the first differing member decides. The host value supplies the tapered flag at
 * construction and is otherwise only carried along.
 */
#include "pelmor_api/values/SectionRefValue.h"

#include <cmath>

#include "caeapi/ISectionValue.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"

namespace PelmorOrvia {

namespace {

int Compare(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return CompareWithTolerance(a.data(), b.data(), a.size());
}

// Comparing instead of subtracting avoids overflow for ids far apart.
int Compare(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Orders ends by section id, orientation, second vector, orientation node and offset; the
// orientation-defined flag takes no part.
int Compare(const SectionEnd& a, const SectionEnd& b) {
    // A later member is compared only while the earlier ones tie: section 3 orders before section
    // 7 whatever their orientations and offsets.
    int result = Compare(a.sectionId, b.sectionId);
    if (result == 0) {
        result = Compare(a.orientation, b.orientation);
    }
    if (result == 0) {
        result = Compare(a.secondVector, b.secondVector);
    }
    if (result == 0) {
        result = Compare(a.orientationNode, b.orientationNode);
    }
    if (result == 0) {
        result = Compare(a.offset, b.offset);
    }
    return result;
}

// The size is checked before the elements are read, so a vector of another length fails the
// invariant instead of being read past its end.
std::array<double, 3> ToArray(const std::vector<double>& values) {
    Pelmor::CheckInvariant(values.size() == 3, "orientation vectors of three values");
    return {values[0], values[1], values[2]};
}

}  // namespace

SectionRefValue::SectionRefValue(std::shared_ptr<Tarvik::Caeapi::ISectionValue> hostValue)
    : host(std::move(hostValue)) {
    if (host) {
        tapered = host->IsTapered();
    }
}

// Delegating to the copy constructor first brings over the tapered flag, the section ids and the
// host value; the body then replaces only orientation and offsets.
SectionRefValue::SectionRefValue(const SectionRefValue& ref,
                                 const SectionOrientationValue& orientation,
                                 const SectionOffsetValue& offset)
    : SectionRefValue(ref) {
    const std::array<double, 3> vector = ToArray(orientation.GetVector());
    for (SectionEnd* end : {&fore, &aft}) {
        end->orientation = vector;
        // A second vector that ref held is cleared, since the orientation value supplies only one.
        end->secondVector = {0.0, 0.0, 0.0};
        end->orientationDefined = true;
        end->orientationNode = orientation.GetNode();
    }
    const std::vector<double> endA = offset.GetEndAOffset();
    const std::vector<double> endB = offset.GetEndBOffset();
    if (!endA.empty()) {
        fore.offset = ToArray(endA);
    }
    if (!endB.empty()) {
        aft.offset = ToArray(endB);
    }
}

void SectionRefValue::SetOrientation(const std::vector<double>& a, const std::vector<double>& b) {
    // Both vectors are checked before either end is written, so a wrong length leaves the
    // reference unchanged. The orientation nodes are not touched.
    const std::array<double, 3> first = ToArray(a);
    const std::array<double, 3> second = ToArray(b);
    for (SectionEnd* end : {&fore, &aft}) {
        end->orientation = first;
        end->secondVector = second;
        end->orientationDefined = true;
    }
}

bool SectionRefValue::GetOrientation(std::vector<double>& a, std::vector<double>& b) const {
    // Without a defined orientation a and b keep what the caller had in them, so the answer must
    // be checked before they are used.
    if (fore.orientationDefined) {
        a.assign(fore.orientation.begin(), fore.orientation.end());
        b.assign(fore.secondVector.begin(), fore.secondVector.end());
    }
    return fore.orientationDefined;
}

void SectionRefValue::SetForeOffset(const double offset[3]) {
    // The caller's array must hold three values; its length cannot be checked here.
    fore.offset = {offset[0], offset[1], offset[2]};
}

void SectionRefValue::SetAftOffset(const double offset[3]) {
    aft.offset = {offset[0], offset[1], offset[2]};
}

std::vector<double> SectionRefValue::GetForeOffset() const {
    return std::vector<double>(fore.offset.begin(), fore.offset.end());
}

std::vector<double> SectionRefValue::GetAftOffset() const {
    return std::vector<double>(aft.offset.begin(), aft.offset.end());
}

bool SectionRefValue::Equals(const SectionRefValue& other) const {
    if (tapered != other.tapered || Compare(fore, other.fore) != 0) {
        return false;
    }
    return !AftCounts() || Compare(aft, other.aft) == 0;
}

bool SectionRefValue::Less(const SectionRefValue& other) const {
    if (tapered != other.tapered) {
        return tapered;
    }
    // The three-way result is kept because a tie must go on to the aft ends, which a plain
    // less-than could not tell from "greater".
    const int foreOrder = Compare(fore, other.fore);
    if (foreOrder != 0) {
        return foreOrder < 0;
    }
    if (AftCounts()) {
        return Compare(aft, other.aft) < 0;
    }
    return false;
}

}  // namespace PelmorOrvia
