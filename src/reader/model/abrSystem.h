#pragma once

#include <vector>

#include "reader/geometry/abr3DMatrix.h"
#include "reader/geometry/abr3DVector.h"

namespace PelmorOrvia {

class ImportListing;

// One coordinate system from *SYSTEM: the defined flag, the defining values (three per point:
// A, B and optionally C), the origin, the rotation (a frame: rows are the local axes) and the
// coordinate type (1 rectangular, 2 cylindrical, 3 spherical). A new system has flag 0, no
// values, origin (0, 0, 0), the zero rotation and type 1.
//
// Check builds origin and rotation from the values: origin A, rotation
// abr3DMatrix::FromThreePoints (A, B, C). Given two points only, C is derived so that the local
// y axis lies parallel to the global XY plane: C = A + (-u_y, u_x, 0) with u the unit vector
// from A to B. With fewer than two points it builds nothing. Degenerate points give the
// identity rotation and the frame's message on the listing.
class abrSystem {
  public:
    static constexpr int kRectangular = 1;
    static constexpr int kCylindrical = 2;
    static constexpr int kSpherical = 3;

    void AddPoint(const double point[3]);
    bool HasTwoPoints() const { return values_.size() >= 6; }
    void MarkDefined() { defined_ = 1; }
    int DefinedFlag() const { return defined_; }
    // Flag 0, values emptied; origin, rotation and type stay.
    void Clear();
    // Values emptied; everything else stays.
    void ClearValues() { values_.clear(); }
    // Always 0.
    int Check(ImportListing& listing);

    const std::vector<double>& Values() const { return values_; }
    // Point 0 (A), 1 (B) or 2 (C) of the values; (0, 0, 0) for a point the values do not hold.
    abr3DVector Point(int index) const;
    // Point C as given, or, with two points only, the one derived as Check derives it.
    abr3DVector ThirdPoint() const;
    const abr3DVector& Origin() const { return origin_; }
    const abr3DMatrix& Rotation() const { return rotation_; }
    // The origin plus the point as a row vector times the rotation, on three doubles.
    void ToGlobal(const double local[3], double global[3]) const;
    int CoordinateType() const { return coordinateType_; }
    void SetCoordinateType(int type) { coordinateType_ = type; }

  private:
    int defined_ = 0;
    std::vector<double> values_;
    abr3DVector origin_;
    abr3DMatrix rotation_{0.0};
    int coordinateType_ = kRectangular;
};

}  // namespace PelmorOrvia
