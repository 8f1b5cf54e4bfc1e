/*
 * Checks matrices, vectors, packed symmetric matrices and inertia tensor operations against
 * hand-worked numbers and exact exception texts. Small helpers turn nested lists into library
 * objects through their 1-based element access and turn results back into lists, so one comparison
 * covers shape and values together. The tests start with how copies share storage, because later
 * checks that operands stay unchanged depend on it. They then go on to arithmetic, determinants,
 * packed storage, tensor transforms and exceptions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ThrownText.h"
#include "massprops/matrix/FemPropException.h"
#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/SymmetricMatrix.h"
#include "massprops/matrix/TensorTransforms.h"
#include "massprops/matrix/VecMatException.h"
#include "massprops/matrix/Vector.h"

using Pelmor::GetCol;
using Pelmor::Matrix;
using Pelmor::ShiftInertiaTensor;
using Pelmor::SubMatrix;
using Pelmor::SymmetricMatrix;
using Pelmor::TransformTensor;
using Pelmor::VecMatException;
using Pelmor::Vector;

namespace {

std::string VecMatText(const std::function<void()>& call) {
    return ThrownText<VecMatException>(call);
}

// The first row fixes the column count, so the list needs at least one row and no later row may be
// shorter. Indices shift by one on the way: m(2, 3) takes rows[1][2].
Matrix Rows(const std::vector<std::vector<double>>& rows) {
    Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int i = 1; i <= m.Rows(); ++i) {
        for (int j = 1; j <= m.Columns(); ++j) {
            m(i, j) = rows[i - 1][j - 1];
        }
    }
    return m;
}

Vector Values(const std::vector<double>& values) {
    Vector v(static_cast<int>(values.size()));
    for (int i = 1; i <= v.Size(); ++i) {
        v(i) = values[i - 1];
    }
    return v;
}

// Copies the numbers out through the data pointer, so the list stays as it was when the vector or
// another holder of its block is written later.
std::vector<double> AsList(const Vector& v) {
    return {v.Data(), v.Data() + v.Size()};
}

std::vector<std::vector<double>> AsRows(const Matrix& m) {
    std::vector<std::vector<double>> rows(m.Rows());
    for (int i = 1; i <= m.Rows(); ++i) {
        for (int j = 1; j <= m.Columns(); ++j) {
            rows[i - 1].push_back(m(i, j));
        }
    }
    return rows;
}

// Packed order: (1,1), (1,2), (2,2), (1,3), (2,3), (3,3).
SymmetricMatrix Packed(const std::vector<double>& packed) {
    // The order is fixed at 3, so the caller must pass at least six numbers.
    SymmetricMatrix s(3);
    const int at[6][2] = {{1, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}};
    for (int k = 0; k < 6; ++k) {
        // Writing by row and column keeps this helper independent of the storage layout, which the
        // packed position test checks separately.
        s(at[k][0], at[k][1]) = packed[k];
    }
    return s;
}

// Reads the entries with row not above column, in the order Packed takes them, so the two helpers
// are inverses for order 3. The matrix must have that order.
std::vector<double> AsPacked(const SymmetricMatrix& s) {
    return {s(1, 1), s(1, 2), s(2, 2), s(1, 3), s(2, 3), s(3, 3)};
}

}  // namespace

TEST(SharedStorage, CopiesAndAssignmentsShareTheNumbers) {
    Vector original = Values({1, 2, 3});
    Vector copy = original;
    copy(2) = 20;
    EXPECT_EQ(original(2), 20);

    // Starting with size 5 shows that assignment takes over the size of the source as well as its
    // numbers, instead of copying into the old block.
    Vector assigned(5);
    assigned = original;
    EXPECT_EQ(assigned.Size(), 3);
    original(3) = 30;
    EXPECT_EQ(assigned(3), 30);

    Matrix m(2, 2);
    Matrix alias = m;
    alias(1, 2) = 7;
    EXPECT_EQ(m(1, 2), 7);

    SymmetricMatrix s(3);
    SymmetricMatrix sAlias = s;
    // Writes below the diagonal and reads above it through the other holder, so this covers
    // sharing and mirrored access at once.
    sAlias(3, 1) = 4;
    EXPECT_EQ(s(1, 3), 4);
}

TEST(SharedStorage, DestroyingOneHolderLeavesTheOthersValid) {
    Vector survivor;
    {
        Vector first = Values({1, 2});
        survivor = first;
        // At the closing brace second is destroyed first, then first. Two of the three holders are
        // gone, and survivor must still be able to read and write the block.
        Vector second = first;
    }
    survivor(1) = 5;
    EXPECT_EQ(AsList(survivor), (std::vector<double>{5, 2}));

    Matrix kept(1, 1);
    {
        Matrix temporary(1, 1);
        temporary(1, 1) = 9;
        kept = temporary;
        const Matrix& same = kept;
        kept = same;  // self-assignment keeps the block
    }
    // By now kept is the last holder. Had the self-assignment or the end of temporary released the
    // block once too often, this would read freed memory.
    EXPECT_EQ(kept(1, 1), 9);
}

TEST(SharedStorage, NewObjectsAreZeroAndSizesBelowOneAreEmpty) {
    EXPECT_EQ(AsList(Vector(3)), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(AsRows(Matrix(2, 1)), (std::vector<std::vector<double>>{{0}, {0}}));
    EXPECT_EQ(AsPacked(SymmetricMatrix(3)), (std::vector<double>(6, 0.0)));
    EXPECT_EQ(Vector(-2).Size(), 0);
    EXPECT_EQ(Matrix(-1, -1).Rows(), 0);
    // One size below one empties both dimensions: a 3 by 0 matrix reports 0 rows, not 3.
    EXPECT_EQ(Matrix(3, 0).Rows(), 0);
    EXPECT_EQ(Matrix(3, 0).Columns(), 0);
    EXPECT_EQ(SymmetricMatrix(0).Size(), 0);
}

TEST(VectorArithmetic, SumsDifferencesAndScaling) {
    const Vector a = Values({1, 2, 3});
    const Vector b = Values({10, 20, 30});
    EXPECT_EQ(AsList(a + b), (std::vector<double>{11, 22, 33}));
    EXPECT_EQ(AsList(b - a), (std::vector<double>{9, 18, 27}));
    EXPECT_EQ(AsList(2.0 * a), (std::vector<double>{2, 4, 6}));
    // Results are new vectors: the operands keep their numbers.
    Vector sum = a + b;
    // Since copies share storage, an operator that began by copying an operand and added in place
    // would change a here. The result needs a block of its own.
    sum(1) = 0;
    EXPECT_EQ(a(1), 1);
}

TEST(VectorArithmetic, SizeMismatchesShareOneText) {
    const Vector two(2);
    const Vector three(3);
    EXPECT_EQ(VecMatText([&] { two + three; }), "Cannot add vectors");
    // Subtraction reports the same text as addition, so a caller cannot tell the two apart by
    // message.
    EXPECT_EQ(VecMatText([&] { two - three; }), "Cannot add vectors");
}

TEST(MatrixProducts, MatrixTimesVectorAndMatrix) {
    const Matrix a = Rows({{1, 2, 3}, {4, 5, 6}});
    // Row 1 gives 1*1 + 2*0 + 3*(-1) = -2, and row 2 gives 4 - 6 = -2.
    EXPECT_EQ(AsList(a * Values({1, 0, -1})), (std::vector<double>{-2, -2}));

    const Matrix b = Rows({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(AsRows(a * b), (std::vector<std::vector<double>>{{22, 28}, {49, 64}}));
    EXPECT_EQ(AsRows(b * a),
              (std::vector<std::vector<double>>{{9, 12, 15}, {19, 26, 33}, {29, 40, 51}}));
}

TEST(MatrixProducts, ShapeMismatchesThrowBeforeAnyResult) {
    const Matrix a(2, 3);
    EXPECT_EQ(VecMatText([&] { a* a; }), "Cannot multiply matrices");
    EXPECT_EQ(VecMatText([&] { a* Vector(2); }), "Cannot multiply matrix by vector");
}

TEST(MatrixConstruction, IdentityFromSymmetricRowAndTranspose) {
    EXPECT_EQ(AsRows(Matrix::Identity(3)),
              (std::vector<std::vector<double>>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    // The fourth packed number belongs to (1,3), so the 4 appears both there and at (3,1).
    EXPECT_EQ(AsRows(Matrix::FromSymmetric(Packed({1, 2, 3, 4, 5, 6}))),
              (std::vector<std::vector<double>>{{1, 2, 4}, {2, 3, 5}, {4, 5, 6}}));
    EXPECT_EQ(AsRows(Matrix::RowOf(Values({7, 8}))), (std::vector<std::vector<double>>{{7, 8}}));
    EXPECT_EQ(AsRows(Matrix::Transpose(Rows({{1, 2, 3}, {4, 5, 6}}))),
              (std::vector<std::vector<double>>{{1, 4}, {2, 5}, {3, 6}}));
}

TEST(MatrixParts, GetColAndItsRefusals) {
    const Matrix m = Rows({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(AsList(GetCol(m, 2)), (std::vector<double>{2, 4, 6}));
    // Valid columns are 1 and 2 here, so the cases sit on both sides of the range: 0 and -1 below
    // it, 3 just past it.
    for (int c : {0, -1, 3}) {
        EXPECT_EQ(VecMatText([&] { GetCol(m, c); }), "Invalid column for GetCol") << c;
    }
}

TEST(MatrixParts, SubMatrixDropsOneRowAndOneColumn) {
    const Matrix m = Rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_EQ(AsRows(SubMatrix(m, 2, 3)), (std::vector<std::vector<double>>{{1, 2}, {7, 8}}));
    EXPECT_EQ(AsRows(SubMatrix(m, 1, 1)), (std::vector<std::vector<double>>{{5, 6}, {8, 9}}));
}

// A 1 by 3 matrix with index (2, 1) breaks both rules and must report the index. With index (1, 2)
// only the shape is at fault, so the dimension text appears. Swapping the two checks would change
// the first message.
TEST(MatrixParts, SubMatrixChecksTheIndexBeforeTheShape) {
    struct Case {
        const char* label;
        Matrix m;
        int r, c;
        const char* text;
    } cases[] = {
        {"row past the end", Matrix(3, 3), 4, 1, "Invalid row/column for SubMatrix"},
        {"column past the end", Matrix(3, 3), 1, 4, "Invalid row/column for SubMatrix"},
        {"row 0", Matrix(3, 3), 0, 1, "Invalid row/column for SubMatrix"},
        {"column 0", Matrix(3, 3), 1, 0, "Invalid row/column for SubMatrix"},
        {"one row, index outside", Matrix(1, 3), 2, 1, "Invalid row/column for SubMatrix"},
        {"one row", Matrix(1, 3), 1, 2, "Invalid dimensions for SubMatrix"},
        {"one column", Matrix(3, 1), 2, 1, "Invalid dimensions for SubMatrix"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VecMatText([&] { SubMatrix(c.m, c.r, c.c); }), c.text) << c.label;
    }
}

// Exact comparison works because small whole numbers multiply and add without rounding. For the
// order 3 case the first row gives 2*4 + 3*11 + 1*8 = 49. An empty matrix is defined here to have
// determinant 0, not the 1 of the usual convention.
TEST(Determinant, ClosedForms) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        Matrix m;
        double expected;
    } cases[] = {
        {"order 2", Rows({{1, 2}, {3, 4}}), -2},
        {"identity 3", Matrix::Identity(3), 1},
        {"order 3", Rows({{2, -3, 1}, {2, 0, -1}, {1, 4, 5}}), 49},
        {"zeros in the first row skipped", Rows({{0, 0, 3}, {1, 2, 0}, {4, 5, 0}}), -9},
        // A minor of a NaN row would give NaN: a zero first row forms none.
        {"zero first row", Rows({{0, 0, 0}, {nan, nan, nan}, {nan, nan, nan}}), 0},
        {"order 4", Rows({{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}}), 30},
        {"order 1", Rows({{-7}}), -7},
        {"order 0", Matrix(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Matrix::Determinant(c.m), c.expected) << c.label;
    }
}

// The first-row expansion over SubMatrix minors, written out: order 3 must give the same
// numbers to the last bit however its minors are formed.
TEST(Determinant, OrderThreeIsTheFirstRowExpansionBitForBit) {
    // Decimals such as 0.1 have no exact binary form, so a different order of operations could
    // show up in the last bits.
    const Matrix m = Rows({{0.1, -2.7, 3.3}, {1.9, 0.7, -0.4}, {2.2, 5.1, 0.3}});
    double expected = 0.0;
    for (int c = 1; c <= 3; ++c) {
        const double sign = c % 2 == 1 ? 1.0 : -1.0;
        // Terms are added from left to right, starting at 0.0, because floating-point addition is
        // not associative. For c = 2 the signed factor is -1 * -2.7 = 2.7.
        expected += Matrix::Determinant(SubMatrix(m, 1, c)) * (sign * m(1, c));
    }
    EXPECT_EQ(Matrix::Determinant(m), expected);
}

TEST(Determinant, NaNInTheFirstRowIsNotSkipped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The minor of the NaN entry is 1 and the other first-row entries are zero, so skipping NaN as
    // if it were zero would return 0 and hide the bad input.
    EXPECT_TRUE(std::isnan(Matrix::Determinant(Rows({{nan, 0, 0}, {0, 1, 0}, {0, 0, 1}}))));
}

TEST(Determinant, RefusesAMatrixThatIsNotSquare) {
    EXPECT_EQ(VecMatText([] { Matrix::Determinant(Matrix(2, 3)); }),
              "Matrix not square, cannot find determinant");
}

TEST(SymmetricMatrixStorage, PackedPositionsAndMirroredEntries) {
    // For row i not above column j the position is j*(j-1)/2 + i: (2,3) gives 3 + 2 = 5, and (3,2)
    // gives the same.
    const int expected[3][3] = {{1, 2, 4}, {2, 3, 5}, {4, 5, 6}};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(SymmetricMatrix::PackedPosition(i, j), expected[i - 1][j - 1]) << i << j;
        }
    }
    EXPECT_EQ(SymmetricMatrix::PackedPosition(4, 4), 10);
    // Size counts the stored numbers, not the order: order 4 stores 10, which is also the position
    // of its last entry.
    EXPECT_EQ(SymmetricMatrix(4).Size(), 10);
}

TEST(SymmetricMatrixStorage, AddingWritesIntoTheSharedNumbers) {
    SymmetricMatrix s = Packed({1, 2, 3, 4, 5, 6});
    const SymmetricMatrix alias = s;
    s += Packed({10, 10, 10, 10, 10, 10});
    EXPECT_EQ(AsPacked(alias), (std::vector<double>{11, 12, 13, 14, 15, 16}));

    EXPECT_EQ(VecMatText([&] { s += SymmetricMatrix(2); }), "Cannot add triangular matrices");
    // The refused addition must leave the numbers as they were, which means sizes are compared
    // before anything is written.
    EXPECT_EQ(AsPacked(s), (std::vector<double>{11, 12, 13, 14, 15, 16}));
}

TEST(InertiaTensors, IdentityTransformAndNullShiftGiveTheTensorBack) {
    const SymmetricMatrix s = Packed({4, -1, 5, -2, -3, 6});
    EXPECT_EQ(AsPacked(TransformTensor(Matrix::Identity(3), s)), AsPacked(s));
    // With equal points the two point-mass terms cancel, whatever the mass is.
    EXPECT_EQ(AsPacked(ShiftInertiaTensor({1, 2, 3}, {1, 2, 3}, 7.0, s)), AsPacked(s));
}

TEST(InertiaTensors, TransformTurnsElementAxesIntoGlobalAxes) {
    // Element x along global y, element y along global −x.
    const Matrix r = Rows({{0, -1, 0}, {1, 0, 0}, {0, 0, 1}});
    const SymmetricMatrix s = Packed({4, -1, 5, -2, -3, 6});
    EXPECT_EQ(AsPacked(TransformTensor(r, s)), (std::vector<double>{5, 1, 4, -3, 2, 6}));
    // The argument is left alone.
    EXPECT_EQ(AsPacked(s), (std::vector<double>{4, -1, 5, -2, -3, 6}));
}

TEST(InertiaTensors, ShiftAddsThePointMassTensorDifference) {
    // From the centre at the origin to the centre at (1, 2, 3), mass 2.
    const SymmetricMatrix shifted =
        ShiftInertiaTensor({0, 0, 0}, {1, 2, 3}, 2.0, Packed({1, 0, 1, 0, 0, 1}));
    // The (1,1) entry grows by 2*(2*2 + 3*3) = 26 to 27, and (1,2) falls by 2*1*2 = 4 to -4. The
    // change is a signed difference between the two points, so swapping them subtracts it again.
    EXPECT_EQ(AsPacked(shifted), (std::vector<double>{27, -4, 21, -6, -12, 11}));
    // And back again.
    EXPECT_EQ(AsPacked(ShiftInertiaTensor({1, 2, 3}, {0, 0, 0}, 2.0, shifted)),
              (std::vector<double>{1, 0, 1, 0, 0, 1}));
}

// The expected texts are those of the addition, product and column operations, so changing which
// of these a tensor function uses, or their order, can change the message callers see.
TEST(InertiaTensors, ShapesThatDoNotFitThrow) {
    EXPECT_EQ(VecMatText([] {
                  ShiftInertiaTensor({0, 0, 0}, {1, 1, 1}, 1.0, SymmetricMatrix(2));
              }),
              "Cannot add triangular matrices");
    EXPECT_EQ(VecMatText([] { TransformTensor(Matrix::Identity(3), SymmetricMatrix(2)); }),
              "Cannot multiply matrices");
    EXPECT_EQ(VecMatText([] { TransformTensor(Matrix(3, 2), SymmetricMatrix(3)); }),
              "Invalid column for GetCol");
}

TEST(LibraryExceptions, CarryTheirTextAsStandardExceptions) {
    try {
        throw Pelmor::FemPropException("Invalid Jacobian");
    } catch (const std::exception& e) {
        // Catching by the standard base class proves the inheritance, and what() must return the
        // text with nothing added.
        EXPECT_EQ(std::string(e.what()), "Invalid Jacobian");
    }
    EXPECT_EQ(VecMatText([] { VecMatException::Check(false, "Cannot add vectors"); }),
              "Cannot add vectors");
    EXPECT_NO_THROW(Pelmor::FemPropException::Check(true, "unused"));
}
