/*
 * Checks the element face labels of the load writer by statics: for a brick and a wedge, one host
 * face at a time is loaded and solved with ccx, and the total reaction is compared with a
 * hand-computed force. The host model supplies only the load lines, while the test writes the
 * mesh, material, supports and output request as text from the same catalogue coordinates. The
 * expected force comes from the catalogue's face corners, independently of the label written.
 * CubeReaction then picks the solver's total out of the .dat file.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CcxRun.h"
#include "DistributedLoadFixture.h"
#include "catalog/ElementCatalog.h"
#include "export/lbc/wabLoads.h"

namespace {

using PelmorOrvia::wabDeck;

// CalculiX presses each host face of one C3D8 and one C3D6 in turn: the reaction is the
// pressure times the face area along the face's outward normal, the face being the host's (the
// catalogue's host faces). A label that names another face gives another direction.
class CcxFaceLabelsDeckTest : public DistributedLoadTest {
  protected:
    // Goes into both the host load and the expected reaction, so the two stay in step.
    static constexpr double kPressure = 3.0;
};

// The summed reaction of the first "total force" block of a ccx .dat file.
std::array<double, 3> CubeReaction(const std::string& dat) {
    // Stays zero when the block or a full row of numbers is not found; a pressed face has a
    // nonzero area, so the comparison then fails instead of passing unnoticed.
    std::array<double, 3> total = {0, 0, 0};
    const std::size_t at = dat.find("total force");
    if (at == std::string::npos) {
        return total;
    }
    std::istringstream lines(dat.substr(at));
    std::string line;
    // Drops the rest of the title line, which holds no row of values.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // Only a line that starts with three numbers ends the search; a blank line converts
        // nothing and is passed over.
        if (std::sscanf(line.c_str(), "%lf %lf %lf", &total[0], &total[1], &total[2]) == 3) {
            break;
        }
    }
    return total;
}

TEST_F(CcxFaceLabelsDeckTest, EachHostFaceOfABrickAndAWedgeIsPressedWhereItLies) {
    if (!CcxRun::HaveCcx()) {
        GTEST_SKIP() << "ccx (CalculiX) is not installed";
    }
    struct Shape {
        const char* type;
        PelmorOrvia::ElementShape shape;
    };
    for (const Shape& solid : {Shape{"C3D8", PelmorOrvia::ElementShape::kHexa8},
                               Shape{"C3D6", PelmorOrvia::ElementShape::kWedge6}}) {
        const PelmorOrvia::ShapeGeometry& geometry = PelmorOrvia::GeometryOf(solid.shape);
        const int count = geometry.nodeCount;
        std::vector<int> ids;
        std::array<double, 3> centre = {0, 0, 0};
        for (int n = 1; n <= count; ++n) {
            ids.push_back(n);
            for (std::size_t k = 0; k < 3; ++k) {
                // Node ids count from 1 and the coordinate table from 0, hence n - 1. The mean of
                // the nodes lies inside the solid and later tells outward from inward.
                centre[k] += geometry.coordinates[static_cast<std::size_t>(n - 1)][k] / count;
            }
        }
        for (std::size_t h = 0; h < geometry.hostFaces.size(); ++h) {
            Host();
            for (int n = 1; n <= count; ++n) {
                const std::array<double, 3>& at =
                    geometry.coordinates[static_cast<std::size_t>(n - 1)];
                builder.Node(n, at[0], at[1], at[2]);
            }
            builder.MeshCollector("Solid", "Solid Collector")
                .ElementCollector("Solid", solid.type)
                .Element(1, ids);
            // The host's face index h counts from 0; only the failure message below shows it as h
            // + 1.
            Load(1, "2D3DFaceNormalPressure", {"TotalPressure"},
                 {{2, 1, static_cast<int>(h), {kPressure}}});
            LoadModel();
            // The face's area vector from its corners in order, turned to point away from the
            // element's centre.
            const std::vector<int>& face = geometry.hostFaces[h];
            // Half the sum of the cross products of successive corners, the last one paired with
            // the first. For the corners (0,0,1), (1,0,1), (1,1,1), (0,1,1) the z terms are 0, 1,
            // 1, 0, which gives the area (0,0,1).
            std::array<double, 3> area = {0, 0, 0};
            std::array<double, 3> mean = {0, 0, 0};
            for (std::size_t i = 0; i < face.size(); ++i) {
                const auto& a = geometry.coordinates[static_cast<std::size_t>(face[i] - 1)];
                const auto& b =
                    geometry.coordinates[static_cast<std::size_t>(face[(i + 1) % face.size()] - 1)];
                area[0] += 0.5 * (a[1] * b[2] - a[2] * b[1]);
                area[1] += 0.5 * (a[2] * b[0] - a[0] * b[2]);
                area[2] += 0.5 * (a[0] * b[1] - a[1] * b[0]);
                for (std::size_t k = 0; k < 3; ++k) {
                    mean[k] += a[k] / static_cast<double>(face.size());
                }
            }
            // Negative when the corner order makes the area vector point into the solid; only the
            // sign is used.
            double outward = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                outward += area[k] * (mean[k] - centre[k]);
            }
            std::string mesh = "*NODE, NSET=NALL\n";
            for (int n = 1; n <= count; ++n) {
                const std::array<double, 3>& at =
                    geometry.coordinates[static_cast<std::size_t>(n - 1)];
                mesh += std::to_string(n) + ", " + std::to_string(at[0]) + ", " +
                        std::to_string(at[1]) + ", " + std::to_string(at[2]) + "\n";
            }
            std::string element = std::string("*ELEMENT, TYPE=") + solid.type + ", ELSET=EALL\n1";
            for (int n : ids) {
                element += ", " + std::to_string(n);
            }
            // The nodes off the face are held; each face node hangs on three springs to
            // held ground nodes (a wedge held at two nodes alone could turn about them).
            std::set<int> onFace(face.begin(), face.end());
            // Nodes, springs and held ids grow in separate strings because one loop produces all
            // three, while each card needs its lines in one block.
            std::string held = "*NSET, NSET=HELD\n";
            std::string springs = "\n*ELEMENT, TYPE=SPRINGA, ELSET=SPRINGS\n";
            // Ground nodes start at 101, clear of the solid's own ids. Each spring takes its
            // ground node's number, so it cannot collide with element 1 either.
            int next = 100;
            for (int n = 1; n <= count; ++n) {
                if (onFace.count(n) == 0) {
                    held += std::to_string(n) + "\n";
                    continue;
                }
                const std::array<double, 3>& at =
                    geometry.coordinates[static_cast<std::size_t>(n - 1)];
                for (std::size_t k = 0; k < 3; ++k) {
                    std::array<double, 3> ground = at;
                    // A SPRINGA acts along the line between its nodes, so a ground node one unit
                    // away along axis k gives stiffness in that direction alone.
                    ground[k] += 1.0;
                    ++next;
                    mesh += std::to_string(next) + ", " + std::to_string(ground[0]) + ", " +
                            std::to_string(ground[1]) + ", " + std::to_string(ground[2]) + "\n";
                    // Ground nodes must be in HELD as well: they carry the part of the load that
                    // goes through the springs, and the printed total would miss it.
                    held += std::to_string(next) + "\n";
                    springs += std::to_string(next) + ", " + std::to_string(n) + ", " +
                               std::to_string(next) + "\n";
                }
            }
            // The empty line is the first data line that *SPRING expects for SPRINGA; the
            // stiffness follows it. Its value does not affect the total reaction, which
            // equilibrium alone fixes.
            element += springs + "*SPRING, ELSET=SPRINGS\n\n1.E6\n" + held;
            Fragment(
                [&](wabDeck& deck) {
                    deck.writeText((mesh + element +
                                    "*MATERIAL, NAME=STEEL\n*ELASTIC\n210000., 0.3\n"
                                    "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\n"
                                    "*BOUNDARY\nHELD, 1, 3\n*STEP\n*STATIC\n")
                                       .c_str());
                    EXPECT_EQ(PelmorOrvia::wabLoads(0, model.get(), StepAt(1), deck,
                                                    PelmorOrvia::kHistoryPass, 1, false),
                              1);
                    deck.writeText("*NODE PRINT, NSET=HELD, TOTALS=ONLY\nRF\n*END STEP\n");
                },
                "solid.inp");
            const std::string output = CcxRun::RunCcx(folder, "solid");
            ASSERT_NE(output.find("Job finished"), std::string::npos) << output;
            // The pressure pushes the face inwards, so the held nodes react outwards.
            const std::array<double, 3> reaction = CubeReaction(ReadFile(DeckPath("solid.dat")));
            for (std::size_t k = 0; k < 3; ++k) {
                // With an outward area of (0,0,1) the expected reaction is (0,0,3); a corner order
                // giving (0,0,-1) is flipped first and leads to the same result.
                EXPECT_NEAR(reaction[k], kPressure * (outward < 0 ? -area[k] : area[k]), 1e-3)
                    << solid.type << " host face " << h + 1 << " component " << k << "\n"
                    << Deck("solid.inp");
            }
        }
    }
}

}  // namespace
