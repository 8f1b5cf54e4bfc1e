/*
 * Builds a beam's consistent mass matrix and derives its mass, volume, first moments and inertia
 * from it. MassMatrix() is the gate: when the matrix is missing it runs ComputeMassMatrix(), which
 * integrates products of shape functions into sums, combines them with the end offsets through a
 * table of small functions, and stores the masses and volume alongside. ComputeMoments() condenses
 * the matrix to rigid motion about node 1, turns the result into global axes and moves it to the
 * origin. Results stay cached until ResetCaches().
 */
#include "massprops/elements/NastranBeamElement.h"

#include <cmath>

#include "massprops/matrix/FemPropException.h"

namespace Pelmor {

namespace {

// A small square of sums indexed from 1.
template <int N>
struct Sums {
    double v[N][N] = {};
    double operator()(int i, int j) const { return v[i - 1][j - 1]; }
    void Add(int i, int j, double x) { v[i - 1][j - 1] += x; }
};

// What the entries of the mass matrix are made of: the integrated sums and the offsets of both
// ends (1 fore, 2 aft).
struct BeamTerms {
    // Products of the linear functions, index 1 fore and 2 aft: a is weighted by structural mass
    // per length, c by nonstructural mass, t by density times J, q by area alone; p holds the
    // nonstructural rotary inertia.
    Sums<2> a, c, t, q, p;
    // Products of the cubic functions, h with structural and g with nonstructural mass: index 1 is
    // the fore deflection, 2 the fore slope, 3 the aft deflection, 4 the aft slope.
    Sums<4> h, g;
    double ey1, ez1, my1, mz1;
    double ey2, ez2, my2, mz2;
};

using Term = double (*)(const BeamTerms&);

// One entry (i <= j) of the upper triangle of the mass matrix.
struct MassEntry {
    int i;
    int j;
    Term value;
};

// Every entry of the upper triangle that is not 0; the lower triangle mirrors it.
const MassEntry kMassEntries[] = {
    {1, 1, [](const BeamTerms& s) { return s.a(1, 1) + s.c(1, 1); }},
    {2, 2, [](const BeamTerms& s) { return s.h(1, 1) + s.g(1, 1); }},
    {3, 3, [](const BeamTerms& s) { return s.h(1, 1) + s.g(1, 1); }},
    {2, 4, [](const BeamTerms& s) { return -s.ez1 * s.h(1, 1) - s.mz1 * s.g(1, 1); }},
    {3, 4, [](const BeamTerms& s) { return s.ey1 * s.h(1, 1) + s.my1 * s.g(1, 1); }},
    {4, 4,
     [](const BeamTerms& s) {
         // Twist swings the offset mass sideways, so its squared distance from the axis joins the
         // section's own inertia: offsets of 3 and 4 add 25·h(1,1).
         return s.t(1, 1) + s.p(1, 1) + (s.ey1 * s.ey1 + s.ez1 * s.ez1) * s.h(1, 1) +
                (s.my1 * s.my1 + s.mz1 * s.mz1) * s.g(1, 1);
     }},
    {1, 5, [](const BeamTerms& s) { return s.ez1 * s.a(1, 1) + s.mz1 * s.c(1, 1); }},
    {3, 5, [](const BeamTerms& s) { return -s.h(1, 2) - s.g(1, 2); }},
    {4, 5, [](const BeamTerms& s) { return -s.ey1 * s.h(1, 2) - s.my1 * s.g(1, 2); }},
    {5, 5,
     [](const BeamTerms& s) {
         // A rotation about y enters the bending functions with a minus sign, which cancels in the
         // square; the z offset adds axial motion, hence the linear sums.
         return s.h(2, 2) + s.g(2, 2) + s.ez1 * s.ez1 * s.a(1, 1) + s.mz1 * s.mz1 * s.c(1, 1);
     }},
    {1, 6, [](const BeamTerms& s) { return -s.ey1 * s.a(1, 1) - s.my1 * s.c(1, 1); }},
    {2, 6, [](const BeamTerms& s) { return s.h(1, 2) + s.g(1, 2); }},
    {4, 6, [](const BeamTerms& s) { return -s.ez1 * s.h(1, 2) - s.mz1 * s.g(1, 2); }},
    {5, 6,
     [](const BeamTerms& s) { return -s.ez1 * s.ey1 * s.a(1, 1) - s.mz1 * s.my1 * s.c(1, 1); }},
    {6, 6,
     [](const BeamTerms& s) {
         return s.h(2, 2) + s.g(2, 2) + s.ey1 * s.ey1 * s.a(1, 1) + s.my1 * s.my1 * s.c(1, 1);
     }},
    {1, 7, [](const BeamTerms& s) { return s.a(1, 2) + s.c(1, 2); }},
    {5, 7, [](const BeamTerms& s) { return s.ez1 * s.a(1, 2) + s.mz1 * s.c(1, 2); }},
    {6, 7, [](const BeamTerms& s) { return -s.ey1 * s.a(1, 2) - s.my1 * s.c(1, 2); }},
    {7, 7, [](const BeamTerms& s) { return s.a(2, 2) + s.c(2, 2); }},
    {2, 8, [](const BeamTerms& s) { return s.h(1, 3) + s.g(1, 3); }},
    {3, 9, [](const BeamTerms& s) { return s.h(1, 3) + s.g(1, 3); }},
    {4, 8, [](const BeamTerms& s) { return -s.ez1 * s.h(1, 3) - s.mz1 * s.g(1, 3); }},
    {6, 8, [](const BeamTerms& s) { return s.h(2, 3) + s.g(2, 3); }},
    {8, 8, [](const BeamTerms& s) { return s.h(3, 3) + s.g(3, 3); }},
    {9, 9, [](const BeamTerms& s) { return s.h(3, 3) + s.g(3, 3); }},
    {4, 9, [](const BeamTerms& s) { return s.ey1 * s.h(1, 3) + s.my1 * s.g(1, 3); }},
    {5, 9, [](const BeamTerms& s) { return -s.h(2, 3) - s.g(2, 3); }},
    {2, 10, [](const BeamTerms& s) { return -s.ez2 * s.h(1, 3) - s.mz2 * s.g(1, 3); }},
    {3, 10, [](const BeamTerms& s) { return s.ey2 * s.h(1, 3) + s.my2 * s.g(1, 3); }},
    {4, 10,
     [](const BeamTerms& s) {
         return s.t(1, 2) + s.p(1, 2) + (s.ey1 * s.ey2 + s.ez1 * s.ez2) * s.h(1, 3) +
                (s.my1 * s.my2 + s.mz1 * s.mz2) * s.g(1, 3);
     }},
    {5, 10, [](const BeamTerms& s) { return -s.ey2 * s.h(2, 3) - s.my2 * s.g(2, 3); }},
    {6, 10, [](const BeamTerms& s) { return -s.ez2 * s.h(2, 3) - s.mz2 * s.g(2, 3); }},
    {8, 10, [](const BeamTerms& s) { return -s.ez2 * s.h(3, 3) - s.mz2 * s.g(3, 3); }},
    {9, 10, [](const BeamTerms& s) { return s.ey2 * s.h(3, 3) + s.my2 * s.g(3, 3); }},
    {10, 10,
     [](const BeamTerms& s) {
         return s.t(2, 2) + s.p(2, 2) + (s.ey2 * s.ey2 + s.ez2 * s.ez2) * s.h(3, 3) +
                (s.my2 * s.my2 + s.mz2 * s.mz2) * s.g(3, 3);
     }},
    {1, 11, [](const BeamTerms& s) { return s.ez2 * s.a(1, 2) + s.mz2 * s.c(1, 2); }},
    {3, 11, [](const BeamTerms& s) { return -s.h(1, 4) - s.g(1, 4); }},
    {4, 11, [](const BeamTerms& s) { return -s.ey1 * s.h(1, 4) - s.my1 * s.g(1, 4); }},
    {5, 11,
     [](const BeamTerms& s) {
         return s.h(2, 4) + s.g(2, 4) + s.ez1 * s.ez2 * s.a(1, 2) + s.mz1 * s.mz2 * s.c(1, 2);
     }},
    {6, 11,
     [](const BeamTerms& s) { return -s.ey1 * s.ez2 * s.a(1, 2) - s.my1 * s.mz2 * s.c(1, 2); }},
    {7, 11, [](const BeamTerms& s) { return s.ez2 * s.a(2, 2) + s.mz2 * s.c(2, 2); }},
    {9, 11, [](const BeamTerms& s) { return -s.h(3, 4) - s.g(3, 4); }},
    {10, 11, [](const BeamTerms& s) { return -s.ey2 * s.h(3, 4) - s.my2 * s.g(3, 4); }},
    {11, 11,
     [](const BeamTerms& s) {
         return s.h(4, 4) + s.g(4, 4) + s.ez2 * s.ez2 * s.a(2, 2) + s.mz2 * s.mz2 * s.c(2, 2);
     }},
    {1, 12, [](const BeamTerms& s) { return -s.ey2 * s.a(1, 2) - s.my2 * s.c(1, 2); }},
    {2, 12, [](const BeamTerms& s) { return s.h(1, 4) + s.g(1, 4); }},
    {4, 12, [](const BeamTerms& s) { return -s.ez1 * s.h(1, 4) - s.mz1 * s.g(1, 4); }},
    {5, 12,
     [](const BeamTerms& s) { return -s.ez1 * s.ey2 * s.a(1, 2) - s.mz1 * s.my2 * s.c(1, 2); }},
    {6, 12,
     [](const BeamTerms& s) {
         return s.h(2, 4) + s.g(2, 4) + s.ey1 * s.ey2 * s.a(1, 2) + s.my1 * s.my2 * s.c(1, 2);
     }},
    {7, 12, [](const BeamTerms& s) { return -s.ey2 * s.a(2, 2) - s.my2 * s.c(2, 2); }},
    {8, 12, [](const BeamTerms& s) { return s.h(3, 4) + s.g(3, 4); }},
    {10, 12, [](const BeamTerms& s) { return -s.ez2 * s.h(3, 4) - s.mz2 * s.g(3, 4); }},
    {11, 12,
     [](const BeamTerms& s) { return -s.ey2 * s.ez2 * s.a(2, 2) - s.my2 * s.mz2 * s.c(2, 2); }},
    {12, 12,
     [](const BeamTerms& s) {
         return s.h(4, 4) + s.g(4, 4) + s.ey2 * s.ey2 * s.a(2, 2) + s.my2 * s.my2 * s.c(2, 2);
     }},
};

// Symmetric 2 x 2 and 4 x 4 sums of f·u_i·u_j·dx.
template <int N>
void AddProducts(Sums<N>& sums, double f, const double (&u)[N], double dx) {
    for (int i = 1; i <= N; ++i) {
        for (int j = 1; j <= N; ++j) {
            sums.Add(i, j, f * u[i - 1] * u[j - 1] * dx);
        }
    }
}

// The rigid-body modes: Φ(k, k) = Φ(k + 6, k) = 1, Φ(8, 6) = L, Φ(9, 5) = −L.
Matrix RigidBodyModes(double length) {
    // A rotation θ about node 1 moves node 2 by θ × (L, 0, 0) = (0, L·θz, −L·θy), which gives the
    // two length entries and their opposite signs.
    Matrix phi(12, 6);
    for (int k = 1; k <= 6; ++k) {
        phi(k, k) = 1.0;
        phi(k + 6, k) = 1.0;
    }
    phi(8, 6) = length;
    phi(9, 5) = -length;
    return phi;
}

}  // namespace

NastranBeamElement::NastranBeamElement(const std::vector<int>& nodeIds,
                                       const std::vector<Point3>& coordinates, double density,
                                       const BeamSectionRecord& fore, const BeamSectionRecord& aft,
                                       const Matrix& orientation)
    : FiniteElement(nodeIds, density), fore(fore), aft(aft), orientation(orientation) {
    FemPropException::Check(nodeIds.size() == 2 && NumNodes() == 2 && coordinates.size() == 2,
                            "Invalid node ids");
    FemPropException::Check(orientation.Rows() == 3 && orientation.Columns() == 3,
                            "Invalid orientation");
    SetNodeCoordinates(coordinates);
    nodes = {coordinates[0], coordinates[1]};
    NastranBeamElement::SetDefaultIntegrationOrder();
}

// The bending integrands are of degree 7 along the beam, two cubics times a linearly varying
// section, so a rule exact only to a lower degree would change h and g.
void NastranBeamElement::SetDefaultIntegrationOrder() {
    SetIntegrationOrder(5);
}

// A negative length marks the value as missing; 0, for coinciding nodes, is a real result and
// stays cached.
double NastranBeamElement::Length() {
    if (length < 0.0) {
        const double dx = nodes[1][0] - nodes[0][0];
        const double dy = nodes[1][1] - nodes[0][1];
        const double dz = nodes[1][2] - nodes[0][2];
        length = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return length;
}

double NastranBeamElement::StructuralMass() {
    MassMatrix();
    return structuralMass[0];
}

double NastranBeamElement::NonstructuralMass() {
    MassMatrix();
    return nonstructuralMass[0];
}

double NastranBeamElement::Volume() {
    MassMatrix();
    return volume;
}

// The empty matrix's order 0 and the cleared flag trigger the rebuild; firstMoments and inertia
// keep old numbers, which are not read until ComputeMoments() has overwritten them.
void NastranBeamElement::ResetCaches() {
    length = -1.0;
    volume = -1.0;
    massMatrix = SymmetricMatrix();
    structuralMass.clear();
    nonstructuralMass.clear();
    momentsComputed = false;
}

const SymmetricMatrix& NastranBeamElement::MassMatrix() {
    if (massMatrix.Order() == 0) {
        ComputeMassMatrix();
    }
    return massMatrix;
}

void NastranBeamElement::ComputeMassMatrix() {
    const double L = Length();
    const double rho = Density();
    BeamTerms s;
    for (const IntegrationPoint& point : IntegrationPoints()) {
        // Maps ξ from −1 .. 1 to the fraction sp, 0 at the fore end and 1 at the aft end; dx is
        // halved for the same reason.
        const double sp = (point.xi + 1.0) / 2.0;
        const double r = 1.0 - sp;
        const double dx = point.weight * L / 2.0;
        const double area = r * fore.area + sp * aft.area;
        const double mu = r * fore.nonstructuralMass + sp * aft.nonstructuralMass;
        // Izz and Iyy enter only through this sum, in the twist terms; the bending entries take no
        // rotary inertia from the section.
        const double j = r * (fore.izz + fore.iyy) + sp * (aft.izz + aft.iyy);
        const double n[2] = {r, sp};
        const double s2 = sp * sp;
        const double s3 = s2 * sp;
        // Deflection and slope functions of both ends. The slope functions carry L because slopes
        // are per unit of x, not of sp; at sp = 0.5 the four values are 0.5, 0.125·L, 0.5 and
        // −0.125·L.
        const double hermite[4] = {1.0 - 3.0 * s2 + 2.0 * s3, (sp - 2.0 * s2 + s3) * L,
                                   3.0 * s2 - 2.0 * s3, (s3 - s2) * L};
        AddProducts(s.a, rho * area, n, dx);
        AddProducts(s.c, mu, n, dx);
        AddProducts(s.t, rho * j, n, dx);
        AddProducts(s.q, area, n, dx);
        AddProducts(s.h, rho * area, hermite, dx);
        AddProducts(s.g, mu, hermite, dx);
    }
    const double i01 = fore.nonstructuralInertia;
    const double i02 = aft.nonstructuralInertia;
    // Exact integral of the linearly varying inertia times two linear functions, independent of
    // the integration level. With 6 at both ends and L = 2 the entries are 4, 2, 2 and 4, together
    // 12 = 6·2.
    s.p.v[0][0] = (3.0 * i01 + i02) * L / 12.0;
    s.p.v[0][1] = s.p.v[1][0] = (i01 + i02) * L / 12.0;
    s.p.v[1][1] = (3.0 * i02 + i01) * L / 12.0;
    s.ey1 = fore.eccentricityY;
    s.ez1 = fore.eccentricityZ;
    s.my1 = fore.massY;
    s.mz1 = fore.massZ;
    s.ey2 = aft.eccentricityY;
    s.ez2 = aft.eccentricityZ;
    s.my2 = aft.massY;
    s.mz2 = aft.massZ;

    SymmetricMatrix m(12);
    for (const MassEntry& entry : kMassEntries) {
        m(entry.i, entry.j) = entry.value(s);
    }
    // Functions 1 and 3 add up to 1, so this sum is the structural mass again, now for motion in y
    // or z.
    const double along = s.h(1, 1) + 2.0 * s.h(1, 3) + s.h(3, 3);
    const double alongNs = s.g(1, 1) + 2.0 * s.g(1, 3) + s.g(3, 3);
    // The linear functions also add up to 1. For ρ = 1, L = 3 and areas 2 and 4, the sums are 2.5,
    // 1.5 and 3.5, giving 2.5 + 3 + 3.5 = 9, the mean area 3 times L.
    structuralMass = {s.a(1, 1) + 2.0 * s.a(1, 2) + s.a(2, 2), along, along};
    nonstructuralMass = {s.c(1, 1) + 2.0 * s.c(1, 2) + s.c(2, 2), alongNs, alongNs};
    volume = s.q(1, 1) + 2.0 * s.q(1, 2) + s.q(2, 2);
    // Stored last: once the matrix has an order, MassMatrix() takes the masses and volume as
    // filled too.
    massMatrix = m;
}

Matrix NastranBeamElement::RigidBodyMass() {
    const Matrix phi = RigidBodyModes(Length());
    return Matrix::Transpose(phi) * Matrix::FromSymmetric(MassMatrix()) * phi;
}

void NastranBeamElement::ComputeMoments() {
    if (momentsComputed) {
        return;
    }
    const Matrix mr = RigidBodyMass();
    const double m = TotalMass();
    const Point3& p = nodes[0];
    const Matrix& R = orientation;

    // First moments about node 1 in element axes, then global about the origin.
    const double local[3] = {mr(2, 6), mr(3, 4), mr(1, 5)};
    // Indexing R as (k, i) applies the transpose. For a beam along global y, whose first row is
    // (0, 1, 0), a local (6, 0, 0) becomes (0, 6, 0).
    for (int i = 1; i <= 3; ++i) {
        double turned = 0.0;
        for (int k = 1; k <= 3; ++k) {
            turned += R(k, i) * local[k - 1];
        }
        firstMoments[i - 1] = m * p[i - 1] + turned;
    }

    // Inertia about node 1 in element axes (tensor form, off-diagonals −∫xy), then global.
    Matrix own(3, 3);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            own(i, j) = mr(i + 3, j + 3);
        }
    }
    const Matrix global = Matrix::Transpose(R) * own * R;

    Point3 g{};
    Point3 d{};
    for (int i = 0; i < 3; ++i) {
        // Without mass there is no centre; 0 avoids the division, and the shift below vanishes
        // because it is multiplied by m.
        g[i] = m == 0.0 ? 0.0 : firstMoments[i] / m;
        d[i] = g[i] - p[i];
    }
    // Move to the origin; the products then change sign to ∫ x_i·x_j dm.
    SymmetricMatrix about(3);
    // i counts from 1 but g and d from 0, so b and c pick the two other coordinates: i = 1 gives 1
    // and 2.
    for (int i = 1; i <= 3; ++i) {
        const int b = i % 3;
        const int c = (i + 1) % 3;
        // Takes off the shift from the centre to node 1 and adds the one from the centre to the
        // origin: with m = 4, node 1 at 3 and the centre at 5 along one coordinate, 4·(25 − 4) =
        // 84.
        about(i, i) = global(i, i) + m * (g[b] * g[b] + g[c] * g[c] - d[b] * d[b] - d[c] * d[c]);
        for (int j = i + 1; j <= 3; ++j) {
            const double moved = global(j, i) + m * (d[i - 1] * d[j - 1] - g[i - 1] * g[j - 1]);
            about(i, j) = -moved;
        }
    }
    inertia = about;
    momentsComputed = true;
}

double NastranBeamElement::ComputeFirstMoment(int coordinate) {
    ComputeMoments();
    return firstMoments[coordinate - 1];
}

double NastranBeamElement::ComputeSecondMoment(int axis) {
    ComputeMoments();
    return inertia(axis, axis);
}

// Meant for two different coordinates; with i equal to j it returns the moment about that axis
// instead.
double NastranBeamElement::ComputeProductOfInertia(int i, int j) {
    ComputeMoments();
    return inertia(i, j);
}

}  // namespace Pelmor
