/*
 * Builds 3x3 frames whose rows are the x, y and z directions of a local axis system, from two,
 * three or four points or from two vectors with an added rotation. The point builders turn
 * differences into unit vectors, test them for zero length and hand the rows to FromRows. Points
 * that fix no frame lead to a listing message and the identity, so a caller gets a usable matrix
 * and no failure flag. OrientationAxes chains the others: a three-point frame, a rotation, then
 * Settled.
 */
#include "reader/geometry/abr3DMatrix.h"

#include <cmath>

#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {
namespace {

// A unit vector that Normalized left at zero: its difference was too short.
bool IsDegenerate(const abrVector& unit) {
    return unit.Norm() < abrVector::kTolerance;
}

// The frame the points do not give: the identity, and the line that gave the points changed.
abr3DMatrix Degenerate(ImportListing& listing, const char* message, const FatePlace& place) {
    WriteFateMessage(listing, Fate::kChanged, place.file, place.line, message);
    return abr3DMatrix(1.0);
}

// The direction runs from the second argument to the first, so (b, a) points from A to B; swapping
// them reverses the axis.
abr3DVector UnitDifference(const abrVector& to, const abrVector& from) {
    return abr3DVector::FromVector(to.Minus(from).Normalized());
}

constexpr const char* kAbCoincident = "     Points A and B are coincident.";

}  // namespace

void abr3DMatrix::AssignAny(const abrMatrix& m) {
    if (m.Rows() == 3 && m.Columns() == 3) {
        abrMatrix::operator=(m);
    } else {
        // Another shape is not copied in part: the result is a 3x3 matrix of zeros.
        abrMatrix::operator=(abr3DMatrix(0.0));
    }
}

abr3DMatrix abr3DMatrix::Rotation(int axis, double angle) {
    // The plane of the rotation, by axis: the two row-column positions (p, q) that turn.
    static constexpr int kPlanes[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    // An axis outside 1 to 3 returns this identity, before it could index kPlanes.
    abr3DMatrix out(1.0);
    if (axis < 1 || axis > 3) {
        return out;
    }
    const double radians = abrDegreesToRadians(angle);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // The pairs are cyclic, which keeps one sign pattern for all three axes. For axis 3 at 90
    // degrees, p = 0 and q = 1, so row 0 becomes (0, 1, 0) and row 1 (-1, 0, 0).
    const int p = kPlanes[axis - 1][0];
    const int q = kPlanes[axis - 1][1];
    out.At(p, p) = c;
    out.At(p, q) = s;
    out.At(q, p) = -s;
    out.At(q, q) = c;
    return out;
}

abr3DMatrix abr3DMatrix::FromRows(const abrVector& x, const abrVector& y, const abrVector& z) {
    abr3DMatrix out;
    const abrVector* rows[3] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out.At(i, j) = rows[i]->At(j);
        }
    }
    return out;
}

abr3DMatrix abr3DMatrix::OrientationAxes(const abrVector& a, const abrVector& b, int axis,
                                         double angle, ImportListing& listing,
                                         const FatePlace& place) {
    // The origin stands in for point A, so a and b act as directions. If they are colinear, the
    // identity comes back here and is still rotated by the angle.
    return Settled(
        abr3DMatrix(
            Rotation(axis, angle).Times(FromThreePoints(abr3DVector(), a, b, listing, place))),
        listing, place);
}

// Rebuilds the frame from its own first two rows until a pass changes no element. The third row is
// not an input; it is recomputed from the other two.
abr3DMatrix abr3DMatrix::Settled(const abr3DMatrix& given, ImportListing& listing,
                                 const FatePlace& place) {
    abr3DMatrix axes = given;
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        const abr3DMatrix again = FromThreePoints(
            abr3DVector(), abr3DVector(axes.At(0, 0), axes.At(0, 1), axes.At(0, 2)),
            abr3DVector(axes.At(1, 0), axes.At(1, 1), axes.At(1, 2)), listing, place);
        bool same = true;
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) {
                // Exact comparison is intended: rounding in the last bit counts as a change and
                // calls for another pass.
                same = same && again.At(r, k) == axes.At(r, k);
            }
        }
        if (same) {
            break;
        }
        // If no pass repeats its input, the fourth result is returned as it is.
        axes = again;
    }
    return axes;
}

abr3DMatrix abr3DMatrix::FromTwoPoints(const abrVector& a, const abrVector& b,
                                       ImportListing& listing, const FatePlace& place) {
    const abr3DVector x = UnitDifference(b, a);
    if (IsDegenerate(x)) {
        return Degenerate(listing, kAbCoincident, place);
    }
    // Picks the axis least aligned with x, which keeps the cross product well away from zero. The
    // strict comparison gives ties to the lower index: x = (1, 0, 0) takes axis 1, giving z = (0,
    // 0, 1) and y = (0, 1, 0).
    double best = 1.0;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(x.At(i)) < best) {
            best = std::fabs(x.At(i));
            axis = i;
        }
    }
    abr3DVector auxiliary;
    if (axis >= 0) {
        auxiliary.At(axis) = 1.0;
    }
    const abrVector z = abr3DVector::Cross(x, auxiliary).Normalized();
    const abrVector y = abr3DVector::Cross(z, x).Normalized();
    return FromRows(x, y, z);
}

abr3DMatrix abr3DMatrix::FromThreePoints(const abrVector& a, const abrVector& b, const abrVector& c,
                                         ImportListing& listing, const FatePlace& place) {
    const abr3DVector x = UnitDifference(b, a);
    if (IsDegenerate(x)) {
        return Degenerate(listing, kAbCoincident, place);
    }
    // Unit vectors first: the cross product of the differences themselves may underflow or
    // overflow where their directions do not.
    const abrVector z = abr3DVector::Cross(x, UnitDifference(c, a)).Normalized();
    // C coinciding with A also ends here, since its zero difference makes the cross product zero.
    if (IsDegenerate(z)) {
        return Degenerate(listing, "     Points A, B and C are colinear.", place);
    }
    // C only fixes the plane and the side y lies on: with A at the origin, B (2, 0, 0) and C (1,
    // 1, 0), y is (0, 1, 0).
    const abrVector y = abr3DVector::Cross(z, x).Normalized();
    return FromRows(x, y, z);
}

abr3DMatrix abr3DMatrix::FromFourPoints(const abrVector& a, const abrVector& b, const abrVector& c,
                                        const abrVector& d, ImportListing& listing,
                                        const FatePlace& place) {
    struct Row {
        const abrVector* to;
        const char* message;
    };
    // Checked in this order, so only the first coincident point is reported.
    const Row rows[3] = {{&b, kAbCoincident},
                         {&c, "     Points A and C are coincident."},
                         {&d, "     Points A and D are coincident."}};
    abr3DVector units[3];
    for (int i = 0; i < 3; ++i) {
        units[i] = UnitDifference(*rows[i].to, a);
        if (IsDegenerate(units[i])) {
            return Degenerate(listing, rows[i].message, place);
        }
    }
    // The directions are used as given, with no step that makes them perpendicular.
    return FromRows(units[0], units[1], units[2]);
}

}  // namespace PelmorOrvia
