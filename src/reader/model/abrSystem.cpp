#include "reader/model/abrSystem.h"

#include <cmath>

namespace PelmorOrvia {

void abrSystem::AddPoint(const double point[3]) {
    values_.insert(values_.end(), point, point + 3);
}

void abrSystem::Clear() {
    defined_ = 0;
    values_.clear();
}

abr3DVector abrSystem::Point(int index) const {
    const std::size_t first = static_cast<std::size_t>(index) * 3;
    return abr3DVector(values_[first], values_[first + 1], values_[first + 2]);
}

int abrSystem::Check(ImportListing& listing) {
    if (!HasTwoPoints()) {
        return 0;
    }
    const abr3DVector a = Point(0);
    const abr3DVector b = Point(1);
    abr3DVector c;
    if (values_.size() >= 9) {
        c = Point(2);
    } else if (values_.size() == 6) {
        const abrVector d = b.Minus(a);
        const double length = d.Norm();
        // Coincident points leave u at zero; the frame below reports them.
        const abrVector u = length > 0.0 ? d.DividedBy(length) : abrVector(3);
        c = abr3DVector::FromVector(a.Plus(abr3DVector(-u.At(1), u.At(0), 0.0)));
    }
    origin_ = a;
    rotation_ = abr3DMatrix::FromThreePoints(a, b, c, listing);
    return 0;
}

}  // namespace PelmorOrvia
