/*
 * Checks the reader's vectors and matrices: arithmetic, bounds, copying, coordinate conversions,
 * rotations and local frames. Vec turns a plain list into an abrVector, and Values and Rows turn
 * results back into lists, so expectations are written as plain numbers. Larger groups are tables
 * of labelled cases run by one loop, with ExpectNear comparing the reals. Frame builders also
 * receive an ImportListing, and their cases check the returned matrix together with the text
 * written while it was built.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GeometryValues.h"
#include "ListingLines.h"
#include "pelmor_api/errors/Invariant.h"
#include "reader/geometry/abr3DMatrix.h"
#include "reader/geometry/abr3DVector.h"
#include "reader/geometry/abrMatrix.h"
#include "reader/geometry/abrVector.h"
#include "reader/listing/ImportListing.h"

using namespace PelmorOrvia;

namespace {

// The list's length sets the vector's size, which lets a case make a deliberate mismatch: Vec({4,
// 5}) has two components and Vec({1, 2, 3, 4}) has four.
abrVector Vec(const std::vector<double>& values) {
    abrVector v(static_cast<int>(values.size()));
    for (int i = 0; i < v.Size(); ++i) {
        v.At(i) = values[static_cast<std::size_t>(i)];
    }
    return v;
}

// Listed row by row, as Rows gives it. Besides being the plain frame, it is the result expected
// when a frame cannot be built or a rotation axis is not 1, 2 or 3.
const std::vector<double> kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

TEST(abrVector, SizeMismatchesAndTheNormalizeTolerance) {
    const abrVector three = Vec({1, 2, 3});
    const abrVector two = Vec({4, 5});
    struct Case {
        const char* label;
        abrVector actual;
        std::vector<double> expected;
    };
    // Squaring 3e-200 gives 9e-400, which a double holds as zero, and squaring 3e200 overflows,
    // yet both must still give the 3-4-5 direction (0.6, 0.8). A NaN or infinite component gives
    // the zero vector. Where sizes differ, Plus, Minus and ComponentTimes return zeros in the size
    // of the left operand, so two minus three has two components.
    const Case cases[] = {
        // Directions at any scale, as the solver finds them; none for the zero vector.
        {"normalized, tiny", Vec({1e-7, 0, 0}).Normalized(), {1, 0, 0}},
        {"normalized, squares underflow", Vec({3e-200, 4e-200, 0}).Normalized(), {0.6, 0.8, 0}},
        {"normalized, squares overflow", Vec({0, -3e200, 4e200}).Normalized(), {0, -0.6, 0.8}},
        {"normalized, largest reals",
         Vec({DBL_MAX, DBL_MAX, 0}).Normalized(),
         {1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0}},
        {"normalized, zero", Vec({0, 0, 0}).Normalized(), {0, 0, 0}},
        {"normalized, not a number", Vec({NAN, 1, 0}).Normalized(), {0, 0, 0}},
        {"normalized, infinite", Vec({INFINITY, 1, 0}).Normalized(), {0, 0, 0}},
        {"normalized of a 4-vector", Vec({0, 3, 0, 4}).Normalized(), {0, 0.6, 0, 0.8}},
        {"3-vector plus 2-vector", three.Plus(two), {0, 0, 0}},
        {"2-vector minus 3-vector", two.Minus(three), {0, 0}},
        {"component times, sizes differ", three.ComponentTimes(two), {0, 0, 0}},
        {"plus", three.Plus(three), {2, 4, 6}},
        {"minus", three.Minus(Vec({1, 1, 1})), {0, 1, 2}},
        {"component times", three.ComponentTimes(three), {1, 4, 9}},
        {"times", three.Times(-2.0), {-2, -4, -6}},
        {"divided by", three.DividedBy(2.0), {0.5, 1, 1.5}},
    };
    for (const Case& c : cases) {
        ExpectNear(Values(c.actual), c.expected, c.label);
    }
    // Unequal sizes give 0. Summing over the shared components would give 1*4 + 2*5 = 14 instead.
    EXPECT_EQ(three.Dot(two), 0.0);
    EXPECT_EQ(three.Dot(three), 14.0);
    EXPECT_EQ(Vec({3, 4}).Norm(), 5.0);

    // Unlike Plus, which returns zeros on a size mismatch, AddInPlace leaves its target as it was.
    abrVector sum = three;
    sum.AddInPlace(two);
    EXPECT_EQ(Values(sum), Values(three));
    sum.AddInPlace(three);
    EXPECT_EQ(Values(sum), (std::vector<double>{2, 4, 6}));
}

TEST(abrVector, AtChecksTheIndex) {
    abrVector v(3);
    EXPECT_THROW(v.At(-1), Pelmor::Invariant);
    EXPECT_THROW(v.At(3), Pelmor::Invariant);
    // A default vector has no component 0. The vector of size -4 is built inside the checked
    // expression, so an Invariant from its constructor would satisfy this check as well as one
    // from At.
    EXPECT_THROW(abrVector().At(0), Pelmor::Invariant);
    EXPECT_THROW(abrVector(-4).At(0), Pelmor::Invariant);
    v.At(2) = 7.0;
    EXPECT_EQ(v.At(2), 7.0);
}

// Three components live inside the vector, more on the heap: copies and moves across that line
// keep their own values.
TEST(abrVector, CopiesAndMovesAcrossTheInlineLimit) {
    // Five components are past the inline limit. Writing through the copy must not reach the
    // original, which a shared heap block would allow.
    abrVector longer = Vec({1, 2, 3, 4, 5});
    abrVector copy(longer);
    copy.At(4) = 50;
    EXPECT_EQ(longer.At(4), 5.0);

    abrVector shorter = Vec({7, 8, 9});
    shorter = longer;
    EXPECT_EQ(Values(shorter), (std::vector<double>{1, 2, 3, 4, 5}));
    // Shrinking the source after the assignment shows that shorter holds its own five values and
    // does not depend on the storage longer had.
    longer = Vec({6});
    EXPECT_EQ(Values(longer), (std::vector<double>{6}));
    EXPECT_EQ(Values(shorter), (std::vector<double>{1, 2, 3, 4, 5}));

    abrVector moved(std::move(shorter));
    EXPECT_EQ(Values(moved), (std::vector<double>{1, 2, 3, 4, 5}));
    abrVector target = Vec({1, 1, 1});
    target = std::move(moved);
    EXPECT_EQ(Values(target), (std::vector<double>{1, 2, 3, 4, 5}));
    // The target goes from five components back to three, so it must drop the moved-in values and
    // take the new size.
    target = Vec({4, 5, 6});
    EXPECT_EQ(Values(target), (std::vector<double>{4, 5, 6}));
    // Self-assignment must keep the values; releasing or clearing the target before reading the
    // source would lose them.
    const abrVector& self = target;
    target = self;
    EXPECT_EQ(Values(target), (std::vector<double>{4, 5, 6}));
}

TEST(abr3DVector, ConversionsAndCrossProduct) {
    struct Case {
        const char* label;
        abr3DVector actual;
        std::vector<double> expected;
    };
    // Angles are in degrees. Cylindrical values are radius, angle, z, and negative x gives 180,
    // not -180. The third spherical value is the elevation from the xy plane, so 90 points along
    // z. CircleCentre works in x and y and returns z as 0: (3, 2), (1, 4) and (-1, 2) all lie 2
    // from (1, 2), and their z of 1 is dropped. FromAnyVector pads or cuts to three components,
    // while FromVector can leave an abr3DVector with two.
    const Case cases[] = {
        {"default", abr3DVector(), {0, 0, 0}},
        {"to cylindrical", abr3DVector::ToCylindrical(abr3DVector(0, -1, 5)), {1, -90, 5}},
        {"to cylindrical, negative x",
         abr3DVector::ToCylindrical(abr3DVector(-1, 0, 0)),
         {1, 180, 0}},
        {"from cylindrical", abr3DVector::FromCylindrical(abr3DVector(2, 90, 1)), {0, 2, 1}},
        {"from spherical", abr3DVector::FromSpherical(abr3DVector(2, 0, 90)), {0, 0, 2}},
        {"from spherical, in plane",
         abr3DVector::FromSpherical(abr3DVector(2, 180, 0)),
         {-2, 0, 0}},
        {"circle centre at the origin",
         abr3DVector::CircleCentre(abr3DVector(1, 0, 7), abr3DVector(0, 1, 0),
                                   abr3DVector(-1, 0, 0)),
         {0, 0, 0}},
        {"circle centre off the origin",
         abr3DVector::CircleCentre(abr3DVector(3, 2, 1), abr3DVector(1, 4, 1),
                                   abr3DVector(-1, 2, 1)),
         {1, 2, 0}},
        {"cross x y", abr3DVector::Cross(abr3DVector(1, 0, 0), abr3DVector(0, 1, 0)), {0, 0, 1}},
        {"cross", abr3DVector::Cross(abr3DVector(1, 2, 3), abr3DVector(4, 5, 6)), {-3, 6, -3}},
        {"any vector, short", abr3DVector::FromAnyVector(Vec({4, 5})), {4, 5, 0}},
        {"any vector, long", abr3DVector::FromAnyVector(Vec({1, 2, 3, 4})), {1, 2, 3}},
        {"from vector keeps the size", abr3DVector::FromVector(Vec({1, 2})), {1, 2}},
    };
    for (const Case& c : cases) {
        ExpectNear(Values(c.actual), c.expected, c.label);
    }
    abr3DVector assigned;
    assigned.AssignAny(Vec({9}));
    EXPECT_EQ(Values(assigned), (std::vector<double>{9, 0, 0}));
    // Cross does not pad a short operand with zero as AssignAny does; it throws.
    EXPECT_THROW(abr3DVector::Cross(Vec({1, 2}), abr3DVector()), Pelmor::Invariant);
}

TEST(abrMatrix, ConstructionProductsAndSizeMismatches) {
    // The third argument goes on the diagonal of a square matrix. A 2 by 3 matrix stays all zeros
    // even when given 5.
    EXPECT_EQ(Rows(abrMatrix(2, 3, 5.0)), std::vector<double>(6, 0.0));
    EXPECT_EQ(Rows(abrMatrix(3, 3, 0.0)), std::vector<double>(9, 0.0));
    EXPECT_EQ(Rows(abrMatrix(2, 2, 2.0)), (std::vector<double>{2, 0, 0, 2}));

    abrMatrix a(2, 3);  // 1 2 3 / 4 5 6
    abrMatrix b(3, 2);  // 1 0 / 0 1 / 1 1
    // Fills by rows: i = 4 gives row 1, column 1 and the value 5.
    for (int i = 0; i < 6; ++i) {
        a.At(i / 3, i % 3) = i + 1;
    }
    b.At(0, 0) = b.At(1, 1) = b.At(2, 0) = b.At(2, 1) = 1;
    EXPECT_EQ(Rows(a.Times(b)), (std::vector<double>{4, 5, 10, 11}));
    EXPECT_EQ(Rows(abrMatrix::Transposed(a)), (std::vector<double>{1, 4, 2, 5, 3, 6}));

    // The two columns of b do not match three rows, so the product is an empty 0 by 0 matrix and
    // nothing is thrown. VectorTimes likewise returns an empty vector for three components against
    // two rows.
    const abrMatrix empty = b.Times(abr3DMatrix(1.0));
    EXPECT_EQ(empty.Rows(), 0);
    EXPECT_EQ(empty.Columns(), 0);
    EXPECT_EQ(Values(abrMatrix::VectorTimes(Vec({1, 1}), a)), (std::vector<double>{5, 7, 9}));
    EXPECT_EQ(abrMatrix::VectorTimes(Vec({1, 1, 1}), a).Size(), 0);

    EXPECT_THROW(a.At(2, 0), Pelmor::Invariant);
    EXPECT_THROW(a.At(-1, 0), Pelmor::Invariant);
    // Row and column are each checked against their own limit: column 3 is refused although a flat
    // index of 3 would fall within the six entries.
    EXPECT_THROW(a.At(0, 3), Pelmor::Invariant);
    EXPECT_THROW(empty.At(0, 0), Pelmor::Invariant);

    // Copy construction keeps the 2 by 3 shape, so an abr3DMatrix is not necessarily 3 by 3.
    // AssignAny restores that shape, and a source of another shape leaves it all zeros.
    abr3DMatrix copied(a);
    EXPECT_EQ(copied.Rows(), 2);
    copied.AssignAny(a);
    EXPECT_EQ(Rows(copied), std::vector<double>(9, 0.0));
    copied.AssignAny(abr3DMatrix(1.0));
    EXPECT_EQ(Rows(copied), kIdentity);
}

TEST(abr3DMatrix, RotationsForRowVectors) {
    struct Case {
        int axis;
        double angle;
        std::vector<double> in;
        std::vector<double> out;
    };
    // Vectors multiply from the left, so a positive angle turns x to y about axis 3, y to z about
    // axis 1 and z to x about axis 2. Using the transposed matrix would reverse these turns.
    const Case cases[] = {
        {3, 90, {1, 0, 0}, {0, 1, 0}}, {1, 90, {0, 1, 0}, {0, 0, 1}},
        {2, 90, {0, 0, 1}, {1, 0, 0}}, {3, -90, {1, 0, 0}, {0, -1, 0}},
        {4, 30, {1, 2, 3}, {1, 2, 3}}, {0, 30, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const abrVector turned =
            abrMatrix::VectorTimes(Vec(c.in), abr3DMatrix::Rotation(c.axis, c.angle));
        ExpectNear(Values(turned), c.out, "axis " + std::to_string(c.axis));
    }
    EXPECT_EQ(Rows(abr3DMatrix::Rotation(4, 30)), kIdentity);
}

TEST(abr3DMatrix, FramesAndTheirMessages) {
    using V = abr3DVector;
    const double r2 = 1.0 / std::sqrt(2.0);
    // Length of (-0.1, -0.1, 2), the second axis before scaling in the case where z helps: 0.01 +
    // 0.01 + 4 = 4.02.
    const double n = std::sqrt(4.02);
    struct Case {
        const char* label;
        std::function<abr3DMatrix(ImportListing&)> build;
        std::vector<double> rows;
        std::string listing;
    };
    // The rows are the frame's axes, the first running from A to B. FromTwoPoints takes as helper
    // the global axis along which that direction has its smallest component. For (1, 1, 0.1) this
    // is z: the direction crossed with z gives the third row along (1, -1, 0), and the third
    // crossed with the first gives the second along (-0.1, -0.1, 2).
    const Case cases[] = {
        {"three points, plain",
         [](ImportListing& l) {
             return abr3DMatrix::FromThreePoints(V(0, 0, 0), V(1, 0, 0), V(0, 1, 0), l);
         },
         kIdentity, ""},
        {"three points, turned",
         [](ImportListing& l) {
             return abr3DMatrix::FromThreePoints(V(1, 1, 1), V(1, 3, 1), V(0, 1, 1), l);
         },
         {0, 1, 0, -1, 0, 0, 0, 0, 1},
         ""},
        {"three points, colinear",
         [](ImportListing& l) {
             return abr3DMatrix::FromThreePoints(V(0, 0, 0), V(1, 0, 0), V(2, 0, 0), l);
         },
         kIdentity, "     Points A, B and C are colinear.\n"},
        {"three points, A on B",
         [](ImportListing& l) {
             return abr3DMatrix::FromThreePoints(V(1, 1, 1), V(1, 1, 1), V(2, 0, 0), l);
         },
         kIdentity, "     Points A and B are coincident.\n"},
        {"two points along z: the x axis helps (earlier axis on a tie)",
         [](ImportListing& l) { return abr3DMatrix::FromTwoPoints(V(0, 0, 0), V(0, 0, 1), l); },
         {0, 0, 1, 1, 0, 0, 0, 1, 0},
         ""},
        {"two points, the z axis helps",
         [](ImportListing& l) { return abr3DMatrix::FromTwoPoints(V(0, 0, 0), V(1, 1, 0.1), l); },
         {1 / std::sqrt(2.01), 1 / std::sqrt(2.01), 0.1 / std::sqrt(2.01), -0.1 / n, -0.1 / n,
          2 / n, r2, -r2, 0},
         ""},
        {"two points, coincident",
         [](ImportListing& l) { return abr3DMatrix::FromTwoPoints(V(3, 3, 3), V(3, 3, 3), l); },
         kIdentity, "     Points A and B are coincident.\n"},
        {"two points a ten-millionth apart: a frame, as the solver reads them",
         [](ImportListing& l) { return abr3DMatrix::FromTwoPoints(V(0, 0, 0), V(0, 0, 1e-7), l); },
         {0, 0, 1, 1, 0, 0, 0, 1, 0},
         ""},
        {"three points a ten-millionth apart: a frame",
         [](ImportListing& l) {
             return abr3DMatrix::FromThreePoints(V(0, 0, 0), V(0, 1e-7, 0), V(-1e-7, 0, 0), l);
         },
         {0, 1, 0, -1, 0, 0, 0, 0, 1},
         ""},
        {"four points, not orthogonal",
         [](ImportListing& l) {
             // Each axis comes from its own point and is scaled to length one but not squared up,
             // so the second row stays at 45 degrees to the first.
             return abr3DMatrix::FromFourPoints(V(0, 0, 0), V(2, 0, 0), V(1, 1, 0), V(0, 0, 5), l);
         },
         {1, 0, 0, r2, r2, 0, 0, 0, 1},
         ""},
        {"four points, A on D",
         [](ImportListing& l) {
             return abr3DMatrix::FromFourPoints(V(0, 0, 0), V(2, 0, 0), V(0, 3, 0), V(0, 0, 0), l);
         },
         kIdentity, "     Points A and D are coincident.\n"},
        {"four points, A on C and D: the first failure only",
         [](ImportListing& l) {
             // C is tested before D and the first failure ends the build, so one message is
             // expected although D also lies on A.
             return abr3DMatrix::FromFourPoints(V(0, 0, 0), V(2, 0, 0), V(0, 0, 0), V(0, 0, 0), l);
         },
         kIdentity, "     Points A and C are coincident.\n"},
    };
    for (const Case& c : cases) {
        ImportListing listing;
        abr3DMatrix frame;
        // The builder runs inside the capture with a new listing for each case, so text from one
        // case cannot reach the next. An empty expected text also proves that a successful build
        // writes nothing.
        const std::string written = ListingLines(listing, [&] { frame = c.build(listing); });
        ExpectNear(Rows(frame), c.rows, c.label);
        EXPECT_EQ(written, c.listing) << c.label;
    }
}
