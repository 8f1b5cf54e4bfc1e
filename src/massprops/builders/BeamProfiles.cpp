/*
 * Computes the area and the centroidal second moments of a beam section from its profile type and
 * dimensions. MeasureBeamProfile finds the row of the type, fetches the row's dimensions through
 * the caller's callback and hands them to the row's shape function. The shape adds and subtracts
 * polygons and discs in one Integrals, about whatever origin suits it, and only the last step
 * moves the result to the centroid. On failure the result is false, why holds the reason and
 * measure is left untouched.
 */
#include "massprops/builders/BeamProfiles.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

namespace {

constexpr double kPi = 3.141592653589793;

// The integrals of a plane region in the section's (y, z): ∫1, ∫y, ∫z, ∫y², ∫z².
struct Integrals {
    double a = 0.0;
    double y = 0.0;
    double z = 0.0;
    double yy = 0.0;
    double zz = 0.0;
};

using Corner = std::array<double, 2>;

// Adds (sign +1) or takes away (sign -1) the polygon of these corners, in either turning sense.
void AddPolygon(Integrals& in, const std::vector<Corner>& corners, double sign) {
    // The polygon is summed on its own first, because the sign of its area tells the turning
    // sense. Each edge adds the triangle it forms with the origin: for the unit square at the
    // origin the sums are a = 1, y = z = 1/2 and yy = zz = 1/3.
    Integrals p;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& c0 = corners[i];
        const Corner& c1 = corners[(i + 1) % corners.size()];
        const double cross = c0[0] * c1[1] - c1[0] * c0[1];
        p.a += cross / 2.0;
        p.y += (c0[0] + c1[0]) * cross / 6.0;
        p.z += (c0[1] + c1[1]) * cross / 6.0;
        p.yy += (c0[0] * c0[0] + c0[0] * c1[0] + c1[0] * c1[0]) * cross / 12.0;
        p.zz += (c0[1] * c0[1] + c0[1] * c1[1] + c1[1] * c1[1]) * cross / 12.0;
    }
    // Corners in clockwise order make all five sums negative, so one flip corrects them together.
    // A polygon without area, such as an empty flange, adds nothing.
    const double s = p.a < 0.0 ? -sign : sign;
    in.a += s * p.a;
    in.y += s * p.y;
    in.z += s * p.z;
    in.yy += s * p.yy;
    in.zz += s * p.zz;
}

void AddRectangle(Integrals& in, double y0, double y1, double z0, double z1, double sign) {
    AddPolygon(in, {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}, sign);
}

void AddDisc(Integrals& in, double r, double sign) {
    // The disc is centred on the origin, so its first moments are zero and are not touched.
    const double r2 = r * r;
    in.a += sign * kPi * r2;
    in.yy += sign * kPi * r2 * r2 / 4.0;
    in.zz += sign * kPi * r2 * r2 / 4.0;
}

// The regular hexagon of corner radius r about the origin.
std::vector<Corner> Hexagon(double r) {
    std::vector<Corner> corners;
    for (int k = 0; k < 6; ++k) {
        // The first corner lies on the y axis, so two of the flats run parallel to y.
        corners.push_back({r * std::cos(k * kPi / 3.0), r * std::sin(k * kPi / 3.0)});
    }
    return corners;
}

// The dimensions of one row, in its order; fills the region or gives the reason it makes none.
using Shape = bool (*)(const double* d, Integrals& in, std::string& why);

bool Fits(bool fits, const char* what, std::string& why) {
    if (!fits) {
        why = what;
    }
    return fits;
}

bool Bar(const double* d, Integrals& in, std::string&) {
    AddRectangle(in, 0.0, d[0], 0.0, d[1], 1.0);
    return true;
}

bool Rod(const double* d, Integrals& in, std::string&) {
    AddDisc(in, d[0], 1.0);
    return true;
}

bool Pipe(const double* d, Integrals& in, std::string& why) {
    const double r = d[0];
    const double t = d[1];
    // A wall equal to the radius is allowed: the inner disc has radius 0 and the pipe is a solid
    // rod. With r = 5 and t = 1 the area is π(25 - 16), about 28.3.
    if (!Fits(t <= r, "its wall is thicker than its radius", why)) {
        return false;
    }
    AddDisc(in, r, 1.0);
    AddDisc(in, r - t, -1.0);
    return true;
}

bool Box(const double* d, Integrals& in, std::string& why) {
    const double a = d[0];
    const double b = d[1];
    const double t1 = d[2];
    const double t2 = d[3];
    const double t3 = d[4];
    const double t4 = d[5];
    // Opposite walls may just meet, which leaves an empty hole and a solid box. A box 10 by 6 with
    // walls of 1 has the area 60 - 8 · 4 = 28.
    if (!Fits(t1 + t3 <= a && t2 + t4 <= b, "its walls are thicker than the box", why)) {
        return false;
    }
    AddRectangle(in, 0.0, a, 0.0, b, 1.0);
    AddRectangle(in, t3, a - t1, t4, b - t2, -1.0);
    return true;
}

// An I of flanges b1 x t1 (bottom) and b2 x t2 (top) on a web t3 wide, h high overall; either
// flange may be empty.
bool Flanged(double h, double b1, double b2, double t1, double t2, double t3, Integrals& in,
             std::string& why) {
    if (!Fits(t1 + t2 <= h, "its flanges are thicker than its height", why)) {
        return false;
    }
    AddRectangle(in, -b1 / 2.0, b1 / 2.0, 0.0, t1, 1.0);
    AddRectangle(in, -b2 / 2.0, b2 / 2.0, h - t2, h, 1.0);
    // The web fills only the height between the flanges, so no part is counted twice. With h = 10,
    // a top flange 4 x 1, no bottom flange and a web 1 wide, the area is 4 + 9 = 13.
    AddRectangle(in, -t3 / 2.0, t3 / 2.0, t1, h - t2, 1.0);
    return true;
}

// h, b1, b2, t1, t2, t3 (the offset l moves the section, not its measure).
bool IBeam(const double* d, Integrals& in, std::string& why) {
    return Flanged(d[0], d[1], d[2], d[3], d[4], d[5], in, why);
}

// h, w, tf, tw: the flange on top.
bool TopFlanged(const double* d, Integrals& in, std::string& why) {
    return Flanged(d[0], 0.0, d[1], 0.0, d[2], d[3], in, why);
}

// h, w, tf, tw: the flange at the bottom.
bool BottomFlanged(const double* d, Integrals& in, std::string& why) {
    return Flanged(d[0], d[1], 0.0, d[2], 0.0, d[3], in, why);
}

bool Angle(const double* d, Integrals& in, std::string& why) {
    const double a = d[0];
    const double b = d[1];
    const double t1 = d[2];
    const double t2 = d[3];
    if (!Fits(t1 <= b && t2 <= a, "its legs are thicker than they are long", why)) {
        return false;
    }
    AddRectangle(in, 0.0, a, 0.0, t1, 1.0);
    // The upright leg starts above the flat one, so the shared corner is counted once: legs 5 and
    // 4 long, both 1 thick, give 5 + 3 = 8.
    AddRectangle(in, 0.0, t2, t1, b, 1.0);
    return true;
}

bool Hexagonal(const double* d, Integrals& in, std::string& why) {
    const double r = d[0];
    const double t = d[1];
    // The wall runs across the flats: the inner corner radius is r - t / cos 30°.
    const double inner = r - t * 2.0 / std::sqrt(3.0);
    // An inner radius of 0 is allowed and gives a solid hexagon.
    if (!Fits(inner >= 0.0, "its wall is thicker than the hexagon", why)) {
        return false;
    }
    AddPolygon(in, Hexagon(r), 1.0);
    AddPolygon(in, Hexagon(inner), -1.0);
    return true;
}

bool Trapezoid(const double* d, Integrals& in, std::string&) {
    const double a = d[0];
    const double b = d[1];
    const double c = d[2];
    const double shift = d[3];
    // The shift slides the upper edge sideways without changing the area: a = 6, c = 4 and b = 3
    // give 15 for any shift.
    AddPolygon(in, {{0.0, 0.0}, {a, 0.0}, {shift + c, b}, {shift, b}}, 1.0);
    return true;
}

// The order of dimensions is a contract with the shape, which reads them by position and has no
// count to check. A change to one needs the same change in the other.
struct ProfileRow {
    const char* type;
    std::vector<const char*> dimensions;
    Shape shape;
};

const std::vector<ProfileRow>& ProfileRows() {
    // The table is built on the first call and lives until the program ends, so a pointer to one
    // of its rows stays valid.
    static const std::vector<ProfileRow> rows = {
        {SectionTypes::kBar, {SectionNames::kW, SectionNames::kH}, Bar},
        {SectionTypes::kRod, {SectionNames::kR}, Rod},
        {SectionTypes::kPipe, {SectionNames::kRo, SectionNames::kT}, Pipe},
        {SectionTypes::kBox1,
         {SectionNames::kW, SectionNames::kH, SectionNames::kTr, SectionNames::kTb,
          SectionNames::kTl, SectionNames::kTt},
         Box},
        {SectionTypes::kI,
         {SectionNames::kH, SectionNames::kWbf, SectionNames::kWtf, SectionNames::kTbf,
          SectionNames::kTtf, SectionNames::kTw},
         IBeam},
        {SectionTypes::kT,
         {SectionNames::kH, SectionNames::kW, SectionNames::kTf, SectionNames::kTw},
         TopFlanged},
        {SectionTypes::kT2,
         {SectionNames::kH, SectionNames::kW, SectionNames::kTf, SectionNames::kTw},
         BottomFlanged},
        {SectionTypes::kL,
         {SectionNames::kLv, SectionNames::kLh, SectionNames::kTh, SectionNames::kTv},
         Angle},
        {SectionTypes::kHexagonal, {SectionNames::kRo, SectionNames::kT}, Hexagonal},
        {SectionTypes::kTrapezoidal,
         {SectionNames::kWb, SectionNames::kH, SectionNames::kWt, SectionNames::kO},
         Trapezoid},
    };
    return rows;
}

}  // namespace

bool MeasureBeamProfile(const std::string& type, const ProfileDimension& dimension,
                        ProfileMeasure& measure, std::string& why) {
    const ProfileRow* row = nullptr;
    for (const ProfileRow& candidate : ProfileRows()) {
        if (type == candidate.type) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) {
        why = "its profile (" + type + ") has no formula for its area";
        return false;
    }
    std::vector<double> values;
    for (const char* name : row->dimensions) {
        double value = 0.0;
        if (!dimension(name, value)) {
            why = std::string("it holds no dimension ") + name;
            return false;
        }
        // Zero is let through, because a flange or wall may be empty; dimensions that leave no
        // area at all are caught after the shape has run.
        if (!std::isfinite(value) || value < 0.0) {
            why = std::string("its dimension ") + name + " is negative or not a number";
            return false;
        }
        values.push_back(value);
    }
    Integrals in;
    if (!row->shape(values.data(), in, why)) {
        return false;
    }
    // Written as a negated comparison so that a NaN area fails too. Very large finite dimensions
    // can still overflow to infinity, and the divisions below need a finite area above zero.
    if (!(in.a > 0.0) || !std::isfinite(in.a)) {
        why = "its dimensions give it no area";
        return false;
    }
    measure.area = in.a;
    // The parallel axis theorem moves the moments to the centroid. For a bar 2 wide and 6 high, a
    // = 12, y = 12 and yy = 16, so izz = 16 - 144 / 12 = 4; likewise iyy = 144 - 1296 / 12 = 36.
    measure.izz = in.yy - in.y * in.y / in.a;
    measure.iyy = in.zz - in.z * in.z / in.a;
    return true;
}

}  // namespace PelmorOrvia
