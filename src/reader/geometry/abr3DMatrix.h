#pragma once

#include "reader/geometry/abr3DVector.h"
#include "reader/geometry/abrMatrix.h"
#include "reader/listing/ImportFates.h"

namespace PelmorOrvia {

class ImportListing;

// A 3 x 3 matrix, and the frames the deck reader builds from points. Angles are in degrees.
//
// Frames: a frame's rows are the unit vectors of a local system's x, y and z axes in global
// components. VectorTimes(local, frame) turns local components into a global direction;
// VectorTimes(global, Transposed(frame)) turns global components into local ones.
//
//   FromTwoPoints (A, B)          x towards B; z = x cross the global axis least aligned with x
//                                 (the earlier axis on a tie); y = z cross x
//   FromThreePoints (A, B, C)     x towards B, the x-y plane through C
//   FromFourPoints (A, B, C, D)   rows towards B, C and D, not made orthogonal
//
// Degenerate points (a difference, or for three points the cross product of the differences,
// of length 1e-6 or less) give the identity and one untranslated line on the import listing,
// the first test that fails only:
//   "     Points A and B are coincident."    "     Points A, B and C are colinear."
//   "     Points A and C are coincident."    "     Points A and D are coincident."
//
// Copying from an abrMatrix copies it as it stands, whatever its size; AssignAny gives the zero
// matrix for anything but a 3 x 3 matrix.
class abr3DMatrix : public abrMatrix {
  public:
    // value on the diagonal: 0.0 the zero matrix, 1.0 the identity.
    explicit abr3DMatrix(double value = 0.0) : abrMatrix(3, 3, value) {}
    explicit abr3DMatrix(const abrMatrix& m) : abrMatrix(m) {}

    void AssignAny(const abrMatrix& m);

    // The rotation by angle about global axis 1 (x), 2 (y) or 3 (z), for row vectors (apply it
    // with VectorTimes); the identity for any other axis.
    static abr3DMatrix Rotation(int axis, double angle);

    // The frames of two, three or four points. Points that give no frame (coincident, colinear)
    // give the identity, with a line on the listing that records the line at place as changed.
    static abr3DMatrix FromTwoPoints(const abrVector& a, const abrVector& b, ImportListing& listing,
                                     const FatePlace& place = {});
    static abr3DMatrix FromThreePoints(const abrVector& a, const abrVector& b, const abrVector& c,
                                       ImportListing& listing, const FatePlace& place = {});
    static abr3DMatrix FromFourPoints(const abrVector& a, const abrVector& b, const abrVector& c,
                                      const abrVector& d, ImportListing& listing,
                                      const FatePlace& place = {});

    // The rows of the matrix from three 3-vectors.
    static abr3DMatrix FromRows(const abrVector& x, const abrVector& y, const abrVector& z);

    // A unit frame derived from its own first two rows (FromThreePoints about the origin) until
    // it stands, a few passes at most: a frame may move by an ulp each time it is derived, and
    // the export writes the first two axes of a system the import made, which the import derives
    // again.
    static abr3DMatrix Settled(const abr3DMatrix& axes, ImportListing& listing,
                               const FatePlace& place = {});

    // The axes of a rectangular *ORIENTATION as the import holds them: the frame of its points a
    // and b about the origin (FromThreePoints), turned by angle about its local axis (Rotation
    // times the frame), Settled. The export turns its own angles back
    // through this one function, so that the angle it writes reads back to the axes it wrote
    // them from.
    static abr3DMatrix OrientationAxes(const abrVector& a, const abrVector& b, int axis,
                                       double angle, ImportListing& listing,
                                       const FatePlace& place = {});
};

}  // namespace PelmorOrvia
