/*
 * Keeps a *SYSTEM block's points as a flat list, three values each, and builds a frame from them.
 * AddPoint fills the list; Check turns it into origin and rotation, which ToGlobal then applies.
 * ToGlobal reads only those two, so it needs an earlier Check but not the points.
 */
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
    // The sign test is needed: index -1 wraps first to the largest value minus 2, and first + 3 to
    // 0, which would pass the size test.
    if (index < 0 || first + 3 > values_.size()) {
        return abr3DVector();
    }
    return abr3DVector(values_[first], values_[first + 1], values_[first + 2]);
}

abr3DVector abrSystem::ThirdPoint() const {
    if (values_.size() >= 9) {
        return Point(2);
    }
    if (values_.size() != 6) {
        return abr3DVector();
    }
    // For A = (0, 0, 0) and B = (2, 0, 0), u is (1, 0, 0) and C becomes (0, 1, 0).
    const abr3DVector a = Point(0);
    const abrVector d = Point(1).Minus(a);
    const double length = d.Norm();
    // Coincident points leave u at zero; the frame built from them reports them.
    const abrVector u = length > 0.0 ? d.DividedBy(length) : abrVector(3);
    return abr3DVector::FromVector(a.Plus(abr3DVector(-u.At(1), u.At(0), 0.0)));
}

void abrSystem::ToGlobal(const double local[3], double global[3]) const {
    for (int i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 3; ++j) {
            // Row j is local axis j, so local[j] scales it. The arrays must not overlap: global[0]
            // is written before local[0] is read again.
            sum += local[j] * rotation_.At(j, i);
        }
        global[i] = origin_.At(i) + sum;
    }
}

int abrSystem::Check(ImportListing& listing) {
    if (!HasTwoPoints()) {
        return 0;
    }
    const abr3DVector a = Point(0);
    origin_ = a;
    rotation_ = abr3DMatrix::FromThreePoints(a, Point(1), ThirdPoint(), listing);
    return 0;
}

}  // namespace PelmorOrvia
