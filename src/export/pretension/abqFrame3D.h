#pragma once

namespace PelmorOrvia {

// A 3-D frame: rows 0 to 2 are the X, Y and Z axes (one axis to a row, global components), row 3
// the origin. The default frame is the identity (unit axes, zero origin).
//
//   abqFrame3D local;                   // identity
//   local.m[0][0] = 0; local.m[0][1] = 1; ...
//   abqFrame3D out;
//   abqFrame3D().express(local, 2, out);  // out = local
//   out.rotatePoint(v);                  // v := its components along local's axes
//
// Comparisons of frames are exact (no tolerance): express answers "equal" only for frames that
// agree in every value.
class abqFrame3D {
  public:
    abqFrame3D();

    // Relation of this frame A and other frame B by mode, result into out:
    //   0  B expressed in A: rotation B x inverse(A), origin A applied to (B.origin - A.origin)
    //   1  the global frame expressed in A: rotation inverse(A), origin A applied to -A.origin
    //   2  B itself (a copy)
    // Mode 0 compares A with B, mode 1 A with the identity, mode 2 the identity with B. Equal in
    // all four rows: out becomes the identity and the answer is 0. Otherwise 1 when only the
    // origins differ, 2 when only the rotations differ, 3 when both do. In modes 0 and 1 a
    // singular rotation of A answers 1 and leaves out as it was. Any other mode answers -1.
    int express(const abqFrame3D& other, int mode, abqFrame3D& out) const;

    // point := (X . point, Y . point, Z . point).
    void rotatePoint(double point[3]) const;
    void applyRotation(double point[3]) const;

    // The inverse of the 3x3 rotation into out: 0, or 1 (out untouched) when the determinant is
    // below 1e-6 s^3 in size, s the largest absolute entry (also for s = 0).
    int invertRotation(double out[3][3]) const;

    double m[4][3];
};

// inout := left x inout (3x3, rows times columns).
void multiplyRotation(const double left[3][3], double inout[3][3]);

// destination := source / |source| (n components; source and destination may be the same array).
// The components are first scaled by the largest absolute one, so huge or tiny vectors keep
// their direction. A zero vector gives the zero vector and the answer n; otherwise 0.
int normalizeVector(const double* source, int n, double* destination);

// Copies rows x columns values of a frame-shaped matrix (3 columns to a row).
void copyMatrix(const double source[][3], int rows, int columns, double destination[][3]);

// 1 when every value of the block [firstRow..lastRow] x [firstColumn..lastColumn] of a and b is
// equal; 0 at the first difference or when a compared value is not a number.
int matricesEqual(const double a[][3], const double b[][3], int firstRow, int firstColumn,
                  int lastRow, int lastColumn);

}  // namespace PelmorOrvia
