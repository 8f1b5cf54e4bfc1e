#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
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

// Nodes given in a local *SYSTEM there and back: a deck whose nodes are given in rectangular,
// cylindrical (r, theta, z) and spherical (r, theta, phi: theta about the local z axis from the
// local x axis, phi up from the local x-y plane) coordinates of a system whose origin is off the
// global one and whose axes are tilted is read and written again three trips deep (D1 from the
// deck, D2 from D1, D3 from D2): every trip exits 0, D2 is D1 and D3 is D2 byte for byte but for
// the banner's lines of the run, and D1's nodes are the deck's (an angle to within a turn). A
// host's nodes held in a local system are written as the coordinates of their global place in
// that system. (ccx reads neither *SYSTEM nor a *NODE's SYSTEM: it takes the numbers as global
// coordinates, so the solver cannot judge these decks.)

namespace node_systems {

namespace fs = std::filesystem;
using Vector = std::array<double, 3>;

constexpr double kPi = 3.141592653589793;

Vector Unit(const Vector& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The node lines "id, a, b, c" of the deck's first *NODE block with the SYSTEM given ("" for
// none), by id.
std::vector<std::array<double, 4>> NodeLines(const std::string& deck, const std::string& system) {
    std::istringstream lines(deck);
    std::vector<std::array<double, 4>> nodes;
    bool inBlock = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("*", 0) == 0) {
            if (inBlock) {
                break;
            }
            inBlock = line.rfind("*NODE,", 0) == 0 && line.find("PRINT") == std::string::npos &&
                      (system.empty() ? line.find("SYSTEM") == std::string::npos
                                      : line.find("SYSTEM=" + system) != std::string::npos);
            continue;
        }
        if (inBlock) {
            std::array<double, 4> node{};
            char* at = line.data();
            for (double& value : node) {
                value = std::strtod(at, &at);
                at += *at == ',' ? 1 : 0;
            }
            nodes.push_back(node);
        }
    }
    return nodes;
}

struct Frame {
    const char* name;
    Vector a;
    Vector b;
    Vector c;
};

// Origins off zero: axes tilted out of every global plane, and axes turned about z only.
const Frame kFrames[] = {
    {"a tilted system", {1.5, -2.25, 3.1}, {2.5, -2.0, 3.3}, {0.7, 0.1, 4.0}},
    {"a system turned about z", {-4.0, 7.5, 0.25}, {-3.0, 8.5, 0.25}, {-5.0, 8.5, 0.25}},
};

const double kAngles[] = {0.0,   30.0,   -30.0, 45.0, 89.999,  90.0,   -90.0,
                          180.0, -179.9, 0.001, 1e-9, 123.456, -60.25, 150.0};

// A deck of one node block given in the system ("R", "C" or "S") of the frame, the angles of
// the sweep on radii and heights off zero, tied by beams.
std::string Deck(const Frame& frame, const std::string& system, std::vector<Vector>& given) {
    std::ostringstream deck;
    deck.precision(17);
    deck << "*HEADING\nnodes in a system\n*SYSTEM\n";
    deck << frame.a[0] << ", " << frame.a[1] << ", " << frame.a[2] << ", " << frame.b[0] << ", "
         << frame.b[1] << ", " << frame.b[2] << "\n"
         << frame.c[0] << ", " << frame.c[1] << ", " << frame.c[2] << "\n";
    deck << "*NODE, NSET=ALL, SYSTEM=" << system << "\n";
    const double radii[] = {10.0, 1.0, 2.5};
    int id = 0;
    for (double angle : kAngles) {
        const double r = radii[id % 3];
        Vector node;
        if (system == "R") {
            node = {r, angle, -3.0 + 1.5 * (id % 4)};
        } else if (system == "C") {
            node = {r, angle, -3.0 + 1.5 * (id % 4)};
        } else {
            // phi within -90..90, off the x-y plane
            node = {r, angle, angle / 3.0};
        }
        given.push_back(node);
        deck << ++id << ", " << node[0] << ", " << node[1] << ", " << node[2] << "\n";
    }
    deck << "*SYSTEM\n*ELEMENT, TYPE=B31, ELSET=E\n";
    for (int e = 1; e < id; ++e) {
        deck << e << ", " << e << ", " << e + 1 << "\n";
    }
    deck << "*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n"
            "*BEAM SECTION, ELSET=E, MATERIAL=M, SECTION=RECT\n1., 2.\n0., 0., -1.\n"
            "*STEP\n*STATIC\n*END STEP\n";
    return deck.str();
}

// The difference of two angles in degrees, within a turn.
double AngleDifference(double a, double b) {
    double difference = std::fmod(a - b, 360.0);
    if (difference > 180.0) {
        difference -= 360.0;
    } else if (difference < -180.0) {
        difference += 360.0;
    }
    return difference;
}

TEST(NodeSystemsRoundTrip, NodesOfADecksSystemStayAndComeBackByteForByte) {
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const Frame& frame : kFrames) {
        for (const char* system : {"R", "C", "S"}) {
            SCOPED_TRACE(std::string(frame.name) + ", SYSTEM=" + system);
            const fs::path folder = scratch.Folder() / std::to_string(index++);
            fs::create_directories(folder);
            const fs::path deck = folder / "nodes.inp";
            std::vector<Vector> given;
            std::ofstream(deck) << Deck(frame, system, given);
            ASSERT_EQ(ThreeTrips::Fault(deck), "");
            const std::string first = ModelRoundTrip::ReadText(folder / "1" / "nodes.inp");
            const auto nodes = NodeLines(first, std::string(system) == "R" ? "" : system);
            ASSERT_EQ(nodes.size(), given.size()) << first;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                SCOPED_TRACE("node " + std::to_string(i + 1));
                const Vector& want = given[i];
                EXPECT_NEAR(nodes[i][1], want[0], 1e-12 * 10.0) << first;
                if (std::string(system) == "R") {
                    EXPECT_NEAR(nodes[i][2], want[1], 1e-12 * 200.0) << first;
                    EXPECT_NEAR(nodes[i][3], want[2], 1e-12 * 10.0) << first;
                } else {
                    EXPECT_NEAR(AngleDifference(nodes[i][2], want[1]), 0.0, 1e-9) << first;
                    if (std::string(system) == "C") {
                        EXPECT_NEAR(nodes[i][3], want[2], 1e-12 * 10.0) << first;
                    } else {
                        EXPECT_NEAR(nodes[i][3], want[2], 1e-9) << first;
                    }
                }
            }
        }
    }
}

// A deck's plain numbers in a system come back as the deck gives them.
TEST(NodeSystemsRoundTrip, ADecksRoundNumbersComeBackAsGiven) {
    RoundTrip::Scratch scratch;
    int index = 0;
    for (const char* system : {"C", "S"}) {
        SCOPED_TRACE(system);
        const fs::path folder = scratch.Folder() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path deck = folder / "nodes.inp";
        std::vector<Vector> given;
        std::ofstream(deck) << Deck(kFrames[0], system, given);
        ASSERT_EQ(ThreeTrips::Fault(deck), "");
        const std::string first = ModelRoundTrip::ReadText(folder / "1" / "nodes.inp");
        // Node 2: r 1, theta 30 (z -1.5 or phi 10).
        const std::string line = std::string("\n         2, 1., 30.,") +
                                 (std::string(system) == "C" ? "-1.5\n" : " 10.\n");
        EXPECT_NE(first.find(line), std::string::npos) << first;
    }
}

// The host's nodes held in a cylindrical or spherical system: the deck gives each the
// coordinates of its global place in that system, as the hand turns them.
TEST(NodeSystemsRoundTrip, AHostsNodesAreWrittenAsTheirPlaceInTheirSystem) {
    const Vector origin = {1.5, -2.25, 3.1};
    const Vector x = Unit({0.3, 0.9, -0.4});
    const Vector y = Unit(Cross(Cross(x, {0.7, -0.1, 0.2}), x));
    const Vector z = Cross(x, y);
    // (r, theta, third): the third is z (cylindrical) or phi (spherical).
    const Vector locals[] = {{10.0, 30.0, 20.0}, {2.5, -150.0, -45.0}, {1.0, 89.999, 0.001}};
    RoundTrip::Scratch scratch;
    int index = 0;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type == 1 ? "cylindrical" : "spherical");
        Memhost::HostBuilder b;
        b.Fem("model_fem1.fem").Csys(7, "CS", type, origin, x, y);
        b.NodeCollector("Nodes");
        int id = 0;
        for (const Vector& local : locals) {
            const double theta = local[1] * kPi / 180.0;
            Vector p;
            if (type == 1) {
                p = {local[0] * std::cos(theta), local[0] * std::sin(theta), local[2]};
            } else {
                const double phi = local[2] * kPi / 180.0;
                p = {local[0] * std::cos(theta) * std::cos(phi),
                     local[0] * std::sin(theta) * std::cos(phi), local[0] * std::sin(phi)};
            }
            Vector g;
            for (int i = 0; i < 3; ++i) {
                g[i] = origin[i] + p[0] * x[i] + p[1] * y[i] + p[2] * z[i];
            }
            b.Node(++id, g[0], g[1], g[2], 7);
        }
        b.Material("Steel", "IsotropicMaterial", 1)
            .Set("YoungsModulus", 2.1e5)
            .Set("PoissonsRatio", 0.3);
        b.Physical("Skin", "Shell Property", 1)
            .SetRef("material", Memhost::EntityKind::Material, "Steel")
            .Set("element thickness", 2.0);
        b.MeshCollector("Skin mesh", "Collector")
            .SetRef("Shell Property", Memhost::EntityKind::Physical, "Skin")
            .ElementCollector("Skin", "S3")
            .Element(1, {1, 2, 3});
        b.Sim("model_sim1.sim")
            .Solution("Solution 1", "Solution 1")
            .Step("Step 1", "General Analysis Step");
        const fs::path folder = scratch.Folder() / std::to_string(index++);
        fs::create_directories(folder);
        const fs::path written = folder / "nodes.inp";
        const RoundTrip::Trip built = RoundTrip::RunBuilt(b.Db(), written);
        ASSERT_TRUE(built.exported) << ::testing::PrintToString(built.exportStatus);
        const std::string text = ModelRoundTrip::ReadText(written);
        const auto nodes = NodeLines(text, type == 1 ? "C" : "S");
        ASSERT_EQ(nodes.size(), std::size(locals)) << text;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_NEAR(nodes[i][1], locals[i][0], 1e-12) << text;
            EXPECT_NEAR(AngleDifference(nodes[i][2], locals[i][1]), 0.0, 1e-9) << text;
            EXPECT_NEAR(nodes[i][3], locals[i][2], 1e-9) << text;
        }
        EXPECT_EQ(ThreeTrips::Fault(written), "");
    }
}

}  // namespace node_systems
