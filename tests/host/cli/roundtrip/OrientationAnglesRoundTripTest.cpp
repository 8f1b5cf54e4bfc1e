#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "TestPaths.h"
#include "ThreeTrips.h"
#include "host/cli/HostProcess.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"

// An *ORIENTATION's angle and directions there and back: a host model whose material directions
// come from a coordinate system is exported (W), and W is read back and written again three trips
// deep (D1 from W, D2 from D1, D3 from D2). Every trip exits 0, D2 is D1 and D3 is D2 byte for byte
// but for the banner's lines of the run, and W's angle is the host's direction's angle. The angle
// a shell's orientation gives about its normal is measured from the element's first edge, so each
// case puts the system at an angle to the edge: along it and against it, across it, small, close
// to a right angle, on a plane turned out of every global axis, and a system whose x axis leaves
// the element's plane (the angle of its projection). Cylindrical and spherical systems whose
// origin is off the global origin and whose axis is skewed give a solid's orientation by its two
// points, the origin and the origin plus the axis. A deck's angles come back with their bits, and
// a skewed rectangular *TRANSFORM's axes.

namespace orientation_angles {

namespace fs = std::filesystem;
using Memhost::EntityKind;
using Memhost::HostBuilder;
using Vector = std::array<double, 3>;

Vector Unit(const Vector& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// cos(angle) u + sin(angle) v, the angle in degrees.
Vector Turned(const Vector& u, const Vector& v, double degrees) {
    const double radians = degrees * std::acos(-1.0) / 180.0;
    return {std::cos(radians) * u[0] + std::sin(radians) * v[0],
            std::cos(radians) * u[1] + std::sin(radians) * v[1],
            std::cos(radians) * u[2] + std::sin(radians) * v[2]};
}

// The deck's text without the banner's lines of its run (the creation date and time, the file).
// The angle of the deck's first rotation line ("3, <angle>"), NaN without one.
double WrittenAngle(const std::string& deck) {
    const std::size_t keyword = deck.find("*ORIENTATION");
    if (keyword == std::string::npos) {
        return std::nan("");
    }
    std::istringstream lines(deck.substr(keyword));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    std::getline(lines, line);
    const std::size_t comma = line.find(',');
    return comma == std::string::npos ? std::nan("")
                                      : std::strtod(line.c_str() + comma + 1, nullptr);
}

// A steel property of the type given whose material directions are those of the system CS.
void OrientedSteel(HostBuilder& b, const char* type, int csysType, const Vector& origin,
                   const Vector& x, const Vector& y) {
    b.Fem("model_fem1.fem")
        .Csys(7, "CS", csysType, origin, x, y)
        .Material("Steel", "IsotropicMaterial", 1)
        .Set("YoungsModulus", 2.1e5)
        .Set("PoissonsRatio", 0.3);
    b.Physical("Oriented", type, 1)
        .SetRef("material", EntityKind::Material, "Steel")
        .Set("material orientation toggle", true)
        .Set("mov method menu", 0)
        .SetRef("material orientation", EntityKind::Csys, "CS");
}

void StaticStep(HostBuilder& b) {
    b.Sim("model_sim1.sim")
        .Solution("Solution 1", "Solution 1")
        .Step("Step 1", "General Analysis Step");
}

// A triangular shell whose first edge runs along e1 and whose plane holds e1 and t, the system's
// x axis at the angle given to e1 in that plane, turned out of it by the tilt (degrees).
void Shell(HostBuilder& b, const Vector& e1, const Vector& t, double angle, double tilt) {
    const Vector normal = Cross(e1, t);
    const Vector inPlane = Turned(e1, t, angle);
    const Vector x = Unit(Turned(inPlane, normal, tilt));
    const Vector y = Unit(Cross(normal, x));
    OrientedSteel(b, "Shell Property", 0, {0.0, 0.0, 0.0}, x, y);
    b.Set("element thickness", 2.0);
    const Vector origin = {1.25, -0.5, 2.0};
    b.NodeCollector("Nodes")
        .Node(1, origin[0], origin[1], origin[2])
        .Node(2, origin[0] + e1[0], origin[1] + e1[1], origin[2] + e1[2])
        .Node(3, origin[0] + t[0], origin[1] + t[1], origin[2] + t[2]);
    b.MeshCollector("Skin mesh", "Collector")
        .SetRef("Shell Property", EntityKind::Physical, "Oriented")
        .ElementCollector("Skin", "S3")
        .Element(1, {1, 2, 3});
    StaticStep(b);
}

// A brick whose material directions are those of a cylindrical or spherical system.
void Brick(HostBuilder& b, int csysType, const Vector& origin, const Vector& x, const Vector& y) {
    OrientedSteel(b, "Solid Property", csysType, origin, x, y);
    b.NodeCollector("Nodes");
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int id = 1; id <= 8; ++id) {
        b.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2]);
    }
    b.MeshCollector("Block mesh", "Collector")
        .SetRef("Solid Property", EntityKind::Physical, "Oriented")
        .ElementCollector("Block", "C3D8")
        .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    StaticStep(b);
}

// The host's model exported to W and judged: its fault, empty when W is at the fixed point.
std::string Judge(HostBuilder& b, const RoundTrip::Scratch& scratch, int index,
                  std::string* writtenText = nullptr) {
    const fs::path folder = scratch.Folder() / std::to_string(index);
    fs::create_directories(folder);
    const fs::path written = folder / "orient.inp";
    const RoundTrip::Trip built = RoundTrip::RunBuilt(b.Db(), written);
    if (!built.exported) {
        return "the host's model is not written whole";
    }
    if (writtenText != nullptr) {
        *writtenText = ModelRoundTrip::ReadText(written);
    }
    return ThreeTrips::Fault(written);
}

TEST(OrientationAnglesRoundTrip, AShellsAngleIsTheHostsAndComesBackByteForByte) {
    const Vector alongX = {1.0, 0.0, 0.0};
    const Vector alongY = {0.0, 1.0, 0.0};
    // A plane turned out of every global axis: e1 and t square to each other.
    const Vector skewE1 = Unit({0.6, 0.3, -0.2});
    const Vector skewT = Unit(Cross(Cross(skewE1, {0.1, 0.2, 0.9}), skewE1));
    struct Plane {
        const char* name;
        Vector e1;
        Vector t;
    };
    const Plane planes[] = {{"the global x-y plane", alongX, alongY},
                            {"a skewed plane", skewE1, skewT}};
    const double angles[] = {0.0,   30.0,   -30.0, 45.0, 89.999,  90.0,   -90.0,
                             180.0, -179.9, 0.001, 1e-9, 123.456, -60.25, 150.0};
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const Plane& plane : planes) {
        for (double tilt : {0.0, 35.0}) {
            for (double angle : angles) {
                SCOPED_TRACE(std::string(plane.name) + ", angle " + std::to_string(angle) +
                             ", tilt " + std::to_string(tilt));
                HostBuilder b;
                Shell(b, plane.e1, plane.t, angle, tilt);
                std::string written;
                EXPECT_EQ(Judge(b, scratch, index++, &written), "");
                // W's angle is the host's (an angle of +-180 is one direction).
                double difference = std::fmod(WrittenAngle(written) - angle, 360.0);
                difference =
                    std::fabs(difference) > 180.0 ? std::fabs(difference) - 360.0 : difference;
                EXPECT_NEAR(difference, 0.0, 1e-9) << written;
            }
        }
    }
}

TEST(OrientationAnglesRoundTrip, ACylindricalOrSphericalSystemOffTheOriginComesBackByteForByte) {
    const Vector origin = {1.5, -2.25, 3.1};
    const Vector x = Unit({0.3, 0.9, -0.4});
    const Vector y = Unit(Cross(Cross(x, {0.7, -0.1, 0.2}), x));
    RoundTrip::Scratch scratch;
    int index = 0;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type == 1 ? "cylindrical" : "spherical");
        HostBuilder b;
        Brick(b, type, origin, x, y);
        EXPECT_EQ(Judge(b, scratch, index++), "");
    }
    // A rectangular one on the solid: its axes.
    HostBuilder b;
    Brick(b, 0, origin, x, y);
    EXPECT_EQ(Judge(b, scratch, index++), "");
}

// The strip of two S8R shells of an orthotropic steel, oriented by the *ORIENTATION lines given,
// pulled along x at its free end.
std::string OrientedStrip(const std::string& orientation) {
    return std::string("*HEADING\noriented strip\n") + ModelRoundTrip::kTwoShellStrip +
           "*MATERIAL, NAME=STEEL\n*ELASTIC, TYPE=ENGINEERING CONSTANTS\n"
           "200000., 50000., 50000., 0.3, 0.3, 0.3, 20000., 20000.\n20000.\n"
           "*ORIENTATION, NAME=OR\n" +
           orientation +
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL, ORIENTATION=OR\n1.\n"
           "*BOUNDARY\nFIX, 1, 6\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 100.\n"
           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

// A deck's angle about the normal of shells whose first edge is its point a: the export writes
// the angle the deck gives, byte for byte, three trips deep; and ccx computes the deck as the
// deck whose points are the turned directions themselves, and the re-export alike.
TEST(OrientationAnglesRoundTrip, ADecksShellAngleComesBackWithItsBits) {
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const char* angle : {"30.", "-30.", "123.456", "-89.999", "0.001", "45.", "180."}) {
        SCOPED_TRACE(angle);
        const fs::path folder = scratch.Folder() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path deck = folder / "strip.inp";
        std::ofstream(deck) << OrientedStrip(std::string(" 1., 0., 0., 0., 1., 0.\n3, ") + angle +
                                             "\n");
        EXPECT_EQ(ThreeTrips::Fault(deck), "");
        const std::string first = ModelRoundTrip::ReadText(folder / "1" / "strip.inp");
        // (A negative number takes the blank of its sign.)
        const std::string line =
            std::string("\n         3,") + (angle[0] == '-' ? "" : " ") + angle + "\n";
        EXPECT_NE(first.find(line), std::string::npos) << first;
        if (!RoundTrip::HaveCcx()) {
            continue;
        }
        const double radians = std::strtod(angle, nullptr) * std::acos(-1.0) / 180.0;
        // (Fixed digits: ccx takes a first field with an exponent for a distribution's name.)
        std::ostringstream turned;
        turned << std::fixed;
        turned.precision(20);
        turned << std::cos(radians) << ", " << std::sin(radians) << ", 0., " << -std::sin(radians)
               << ", " << std::cos(radians) << ", 0.\n";
        const fs::path explicitDeck = folder / "explicit.inp";
        std::ofstream(explicitDeck) << OrientedStrip(turned.str());
        std::string failure;
        const auto given = RoundTrip::RunCcx(deck, failure);
        ASSERT_EQ(failure, "");
        const auto spelled = RoundTrip::RunCcx(explicitDeck, failure);
        ASSERT_EQ(failure, "");
        ASSERT_FALSE(given.empty());
        EXPECT_EQ(RoundTrip::ResultDifference(spelled, given, 1e-6), "");
        EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, folder / "1" / "strip.inp"), "");
    }
}

// A rectangular *TRANSFORM whose points lie out of every global axis (and are no unit
// vectors): the export writes the system's first two axes, and the deck it writes reads back to
// them, three trips deep. The bar's free end, pulled along its transformed x, moves as before.
TEST(OrientationAnglesRoundTrip, ASkewedTransformComesBackByteForByte) {
    RoundTrip::Scratch scratch;
    const fs::path deck = scratch.Folder() / "bar.inp";
    std::ofstream(deck) << "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
                               "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                               "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
                               "*TRANSFORM, NSET=TIP\n0.3, 0.9, -0.4, 0.7, -0.1, 0.2\n"
                               "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n*CLOAD\nTIP, 1, 10.\n"
                               "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
    EXPECT_EQ(ThreeTrips::Fault(deck), "");
    if (RoundTrip::HaveCcx()) {
        EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, scratch.Folder() / "1" / "bar.inp"), "");
    }
}

// The angles of the sweeps of degrees below, as a deck gives them.
const char* const kDeckAngles[] = {"0.",   "30.",    "-30.",  "45.",  "89.999",  "90.",    "-90.",
                                   "180.", "-179.9", "0.001", "1e-9", "123.456", "-60.25", "150."};

// The number after the first occurrence of the marker in the text, NaN without one.
double NumberAfter(const std::string& text, const std::string& marker) {
    const std::size_t at = text.find(marker);
    return at == std::string::npos ? std::nan("")
                                   : std::strtod(text.c_str() + at + marker.size(), nullptr);
}

// The strip of two S8R shells of a composite section of two plies at the angle given (the
// deck's text), held at one end and pushed up at the other.
std::string CompositeStrip(const std::string& angle) {
    return std::string("*HEADING\ncomposite strip\n") + ModelRoundTrip::kTwoShellStrip +
           "*MATERIAL, NAME=SKIN\n*ELASTIC\n70000., 0.3\n"
           "*MATERIAL, NAME=CORE\n*ELASTIC\n7000., 0.3\n"
           "*SHELL SECTION, ELSET=PLATE, COMPOSITE\n0.25, 3, SKIN, " +
           angle + "\n0.5, 3, CORE, " + angle +
           "\n*BOUNDARY\nFIX, 1, 6\n*STEP\n*STATIC\n*CLOAD\nTIP, 3, 1.\n"
           "*NODE PRINT, NSET=TIP\nU\n*END STEP\n";
}

// A composite ply's angle, which the host holds in radians: a deck's angle comes back with its
// bits (a deck's 30. as 30.), and the deck is written again byte for byte, three trips deep. (ccx
// reads a ply's fourth field as an orientation's name only: the angle is judged by the import.)
TEST(OrientationAnglesRoundTrip, ACompositePlysAngleComesBackWithItsBits) {
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const char* angle : kDeckAngles) {
        SCOPED_TRACE(angle);
        const fs::path folder = scratch.Folder() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path deck = folder / "strip.inp";
        std::ofstream(deck) << CompositeStrip(angle);
        EXPECT_EQ(ThreeTrips::Fault(deck), "");
        const std::string first = ModelRoundTrip::ReadText(folder / "1" / "strip.inp");
        const double given = std::strtod(angle, nullptr);
        if (given == 0.0) {
            // (A ply at angle 0 leaves the field out.)
            EXPECT_NE(first.find(",SKIN\n"), std::string::npos) << first;
        } else {
            EXPECT_EQ(NumberAfter(first, ",SKIN,"), given) << first;
            EXPECT_EQ(NumberAfter(first, ",CORE,"), given) << first;
        }
    }
}

// A ply angle the host computed in radians of its own arithmetic (degrees times pi over 180,
// which need not be radians the import makes of any deck number): the export writes the host's
// angle, and its deck is written again byte for byte, three trips deep.
TEST(OrientationAnglesRoundTrip, ACompositePlysAngleFromTheHostComesBackByteForByte) {
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const char* text : kDeckAngles) {
        const double degrees = std::strtod(text, nullptr);
        SCOPED_TRACE(text);
        HostBuilder b;
        b.Fem("model_fem1.fem")
            .Material("Skin", "IsotropicMaterial", 1)
            .Set("YoungsModulus", 7.0e4)
            .Set("PoissonsRatio", 0.3);
        b.Physical("Plies", "Laminate Property", 1)
            .SetRef("material1", EntityKind::Material, "Skin")
            .Set("THETA1", degrees * std::acos(-1.0) / 180.0)
            .Set("T1", 0.25)
            .SetRef("material2", EntityKind::Material, "Skin")
            .Set("THETA2", -degrees * std::acos(-1.0) / 180.0)
            .Set("T2", 0.5);
        b.NodeCollector("Nodes")
            .Node(1, 0.0, 0.0, 0.0)
            .Node(2, 1.0, 0.0, 0.0)
            .Node(3, 1.0, 1.0, 0.0)
            .Node(4, 0.0, 1.0, 0.0);
        b.MeshCollector("Skin mesh", "ThinShell")
            .SetRef("Shell Property", EntityKind::Physical, "Plies")
            .ElementCollector("Skin", "S4")
            .Element(1, {1, 2, 3, 4});
        StaticStep(b);
        const fs::path folder = scratch.Folder() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path written = folder / "plies.inp";
        ASSERT_TRUE(RoundTrip::RunBuilt(b.Db(), written).exported);
        EXPECT_EQ(ThreeTrips::Fault(written), "");
        const std::string deck = ModelRoundTrip::ReadText(written);
        if (degrees != 0.0) {
            EXPECT_NEAR(NumberAfter(deck, ",Skin,"), degrees, 1e-12 * std::fabs(degrees)) << deck;
        }
    }
}

// A bolt clearance's half thread angle, which the host holds in radians: a deck's angle comes
// back with its bits, and the deck is written again byte for byte, three trips deep; one bolt
// of clearances by node, one of one clearance. (ccx reads no bolt clearance: the import judges.)
TEST(OrientationAnglesRoundTrip, ABoltsHalfThreadAngleComesBackWithItsBits) {
    const std::string bolts = ModelRoundTrip::ReadText(fs::path(orvia_test::kTestDataDir) /
                                                       "roundtrip" / "models" / "bolts.inp");
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const char* angle : kDeckAngles) {
        SCOPED_TRACE(angle);
        std::string text = bolts;
        for (const char* block : {"BOLT, TABULAR\n30.,", "BOLT, TABULAR\n30.,"}) {
            const std::size_t at = text.find(block);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::strlen(block), std::string("BOLT, TABULAR\n") + angle + ",");
        }
        const fs::path folder = scratch.Folder() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path deck = folder / "bolts.inp";
        std::ofstream(deck) << text;
        EXPECT_EQ(ThreeTrips::Fault(deck), "");
        const std::string first = ModelRoundTrip::ReadText(folder / "1" / "bolts.inp");
        const double given = std::strtod(angle, nullptr);
        std::size_t at = 0;
        int bolts = 0;
        while ((at = first.find("BOLT", at)) != std::string::npos) {
            at = first.find('\n', at);
            EXPECT_EQ(std::strtod(first.c_str() + at + 1, nullptr), given) << first;
            ++bolts;
        }
        EXPECT_EQ(bolts, 2) << first;
    }
}

// A node set's cylindrical or spherical *TRANSFORM about an axis off the origin: the axis at
// each angle of the sweep to the global z axis in a skewed plane, and forty drawn ones of other
// origins and lengths. The export writes the origin and the origin plus the host's unit axis, and
// the deck it writes reads back to a system whose axis it writes again byte for byte, three
// trips deep. Where ccx reads it, the reaction of the tip moved along its transformed axis is the
// deck's.
TEST(OrientationAnglesRoundTrip, ACylindricalOrSphericalTransformComesBackByteForByte) {
    struct Case {
        const char* type;
        Vector origin;
        Vector axis;
    };
    std::vector<Case> cases;
    const Vector across = Unit({0.6, -0.3, 0.2});
    for (const char* type : {"C", "S"}) {
        for (const char* text : kDeckAngles) {
            cases.push_back({type,
                             {1.5, -2.25, 3.1},
                             Turned({0.0, 0.0, 1.0}, across, std::strtod(text, nullptr))});
        }
    }
    // A fixed linear congruential draw: origins within 100 of the global one, lengths to 50.
    std::uint64_t state = 153;
    const auto draw = [&state](double low, double high) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + (high - low) * static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 40; ++i) {
        const Vector origin = {draw(-100.0, 100.0), draw(-100.0, 100.0), draw(-100.0, 100.0)};
        const Vector direction = Unit({draw(-1.0, 1.0), draw(-1.0, 1.0), draw(-1.0, 1.0)});
        const double length = i % 3 == 0 ? 1.0 : draw(0.1, 50.0);
        cases.push_back({i % 2 == 0 ? "C" : "S",
                         origin,
                         {length * direction[0], length * direction[1], length * direction[2]}});
    }
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const Case& c : cases) {
        std::ostringstream points;
        points.precision(17);
        points << c.origin[0] << ", " << c.origin[1] << ", " << c.origin[2] << ", "
               << c.origin[0] + c.axis[0] << ", " << c.origin[1] + c.axis[1] << ", "
               << c.origin[2] + c.axis[2] << "\n";
        SCOPED_TRACE(std::string(c.type) + ": " + points.str());
        const fs::path folder = scratch.Folder() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path deck = folder / "bar.inp";
        std::ofstream(deck) << "*HEADING\nbar\n" + ModelRoundTrip::kTwoBrickBar +
                                   "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                                   "*SOLID SECTION, ELSET=BAR, MATERIAL=STEEL\n"
                                   "*TRANSFORM, NSET=TIP, TYPE=" +
                                   c.type + "\n" + points.str() +
                                   "*BOUNDARY\nFIX, 1, 3\n*STEP\n*STATIC\n"
                                   "*BOUNDARY\nTIP, 3, 3, 0.01\n"
                                   "*NODE PRINT, NSET=TIP\nRF\n*END STEP\n";
        EXPECT_EQ(ThreeTrips::Fault(deck), "");
        if (RoundTrip::HaveCcx() && index % 8 == 1) {
            EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, folder / "1" / "bar.inp"), "");
        }
    }
}

// The same from the host: a cylindrical or spherical system off the origin whose x and y axes
// the host was given (its z axis its own product of them) turns a bar's tip nodes.
TEST(OrientationAnglesRoundTrip, ACylindricalOrSphericalSystemOfTheHostTurnsNodesByteForByte) {
    const Vector origin = {1.5, -2.25, 3.1};
    const Vector across = Unit({0.6, -0.3, 0.2});
    RoundTrip::Scratch scratch;
    int index = 0;
    for (int type : {1, 2}) {
        for (const char* text : kDeckAngles) {
            SCOPED_TRACE(std::to_string(type) + " at " + text);
            const Vector x = Unit(Turned({1.0, 0.0, 0.0}, across, std::strtod(text, nullptr)));
            const Vector y = Unit(Cross(Unit({0.1, 0.3, 1.0}), x));
            HostBuilder b;
            b.Fem("model_fem1.fem")
                .Csys(7, "CS", type, origin, x, y)
                .Material("Steel", "IsotropicMaterial", 1)
                .Set("YoungsModulus", 2.1e5)
                .Set("PoissonsRatio", 0.3);
            b.Physical("Solid", "Solid Property", 1)
                .SetRef("material", EntityKind::Material, "Steel");
            b.NodeCollector("Nodes");
            const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                          {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
            for (int id = 1; id <= 8; ++id) {
                b.Node(id, corners[id - 1][0], corners[id - 1][1], corners[id - 1][2], -1,
                       id > 4 ? 7 : -1);
            }
            b.MeshCollector("Block mesh", "Collector")
                .SetRef("Solid Property", EntityKind::Physical, "Solid")
                .ElementCollector("Block", "C3D8")
                .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
            StaticStep(b);
            const fs::path folder = scratch.Folder() / std::to_string(index++);
            fs::create_directories(folder);
            const fs::path written = folder / "block.inp";
            ASSERT_TRUE(RoundTrip::RunBuilt(b.Db(), written).exported);
            EXPECT_NE(ModelRoundTrip::ReadText(written).find("*TRANSFORM"), std::string::npos);
            EXPECT_EQ(ThreeTrips::Fault(written), "");
        }
    }
}

}  // namespace orientation_angles
