#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "catalog/ElementCatalog.h"

// Every edge label of every family whose faces include edges (the shells' S3 and up, the
// axisymmetric elements' S1 and up), through every way a deck loads or uses an edge: a *DSLOAD,
// a *DFLUX, *FILM and *RADIATE on the edge's surface, a distributing *COUPLING on it, and the
// label given on the element by *DLOAD, *DFLUX, *FILM and *RADIATE; the surface made of the
// element and of its element set. A case is right when the re-export computes in ccx what the
// deck computes, or when the import names the line that uses the edge (where the host has no
// form for it: a coupling or a radiation of an axisymmetric model, a film or radiation on a
// surface, which ccx refuses too).
//
// Each shell family's edges also tie it to another shell (*TIE), its edge turned to meet the
// other's.
//
// ORVIA_ALL_EDGES=1 runs every case (./dev loads); otherwise a *DFLUX on a surface's edge of S4
// and of CAX4 and one tie, which is what CI runs.

namespace surface_edges {
namespace {

struct EdgeFamily {
    const char* type;
    bool axisymmetric;
    bool triangle;
    const char* nodes;
    // ccx gives this family no heat solution of its own (a reduced element).
    bool heat;
};

// Square of side 10 (nodes 1 to 4 its corners, 5 to 8 the mid-sides) or a right triangle (1 to 3,
// 4 to 6), at r = 10 and up for the axisymmetric ones.
const EdgeFamily kFamilies[] = {
    {"S3", false, true, "1, 2, 3", true},
    {"S4", false, false, "1, 2, 3, 4", true},
    {"S4R", false, false, "1, 2, 3, 4", false},
    {"S8R", false, false, "1, 2, 3, 4, 5, 6, 7, 8", true},
    {"CAX3", true, true, "1, 2, 3", true},
    {"CAX4", true, false, "1, 2, 3, 4", true},
    {"CAX4R", true, false, "1, 2, 3, 4", false},
    {"CAX6", true, true, "1, 2, 3, 4, 5, 6", true},
    {"CAX8", true, false, "1, 2, 3, 4, 5, 6, 7, 8", true},
    {"CAX8R", true, false, "1, 2, 3, 4, 5, 6, 7, 8", true},
};

std::string EdgeModel(const EdgeFamily& family, bool heat, const std::string& model,
                      const std::string& loads) {
    const double r = family.axisymmetric ? 10. : 0.;
    const auto node = [r](int n, double x, double y) {
        return std::to_string(n) + ", " + std::to_string(x + r) + ", " + std::to_string(y) +
               ", 0.\n";
    };
    std::string nodes = "*NODE\n";
    if (family.triangle) {
        nodes += node(1, 0, 0) + node(2, 10, 0) + node(3, 0, 10) + node(4, 5, 0) + node(5, 5, 5) +
                 node(6, 0, 5);
    } else {
        nodes += node(1, 0, 0) + node(2, 10, 0) + node(3, 10, 10) + node(4, 0, 10) + node(5, 5, 0) +
                 node(6, 10, 5) + node(7, 5, 10) + node(8, 0, 5);
    }
    const std::string every = family.triangle ? "1, 2, 3, 4, 5, 6" : "1, 2, 3, 4, 5, 6, 7, 8";
    std::string deck = "*HEADING\nan edge of one element loaded\n" + nodes +
                       "*ELEMENT, TYPE=" + family.type + ", ELSET=PLATE\n1, " + family.nodes +
                       "\n*NSET, NSET=EVERY\n" + every + "\n*NSET, NSET=HELD\n1, " +
                       (family.triangle ? "3" : "4") + "\n*MATERIAL, NAME=M\n" +
                       (heat ? "*CONDUCTIVITY\n50.\n" : "*ELASTIC\n200000., 0.3\n");
    deck += family.axisymmetric ? "*SOLID SECTION, ELSET=PLATE, MATERIAL=M\n"
                                : "*SHELL SECTION, ELSET=PLATE, MATERIAL=M\n2.\n";
    if (heat) {
        deck += "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n";
    } else {
        deck +=
            family.axisymmetric ? "*BOUNDARY\nHELD, 1, 2\n2, 2, 2\n" : "*BOUNDARY\nHELD, 1, 6\n";
    }
    deck += model + "*STEP\n" +
            (heat ? "*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 0.\n" : "*STATIC\n") +
            loads + "*NODE PRINT, NSET=EVERY\n" + (heat ? "NT\n" : "U, RF\n") + "*END STEP\n";
    return deck;
}

// How a use names the edge: on the surface's line (Sn) or on the load line (a letter and n).
struct EdgeUse {
    const char* name;
    bool heat;
    bool onSurface;
    // The load lines; "@" stands for the target (the surface's name, or the element or its set)
    // and "#" for the label's number.
    const char* loads;
    // Model text after the surface (a coupling's reference node and the coupling).
    const char* model;
    // Where the import may name the line instead: never, in an axisymmetric model (the host
    // holds no coupling or radiation there), or always (ccx refuses the line too).
    enum { kNever, kAxisymmetric, kAlways } named;
};

const EdgeUse kUses[] = {
    {"Dsload", false, true, "*DSLOAD\n@, P, 100.\n", "", EdgeUse::kNever},
    {"Coupling", false, true, "*CLOAD\n100, 1, 100.\n",
     "*NODE\n100, 5., 5., 5.\n*COUPLING, REF NODE=100, SURFACE=@, CONSTRAINT NAME=C1\n"
     "*DISTRIBUTING\n1, 3\n",
     EdgeUse::kAxisymmetric},
    {"DfluxSurface", true, true, "*DFLUX\n@, S, 100.\n", "", EdgeUse::kNever},
    {"FilmSurface", true, true, "*FILM\n@, F, 100., 5.\n", "", EdgeUse::kAlways},
    {"RadiateSurface", true, true, "*RADIATE\n@, R, 400., 0.5\n", "", EdgeUse::kAlways},
    {"Dload", false, false, "*DLOAD\n@, P#, 100.\n", "", EdgeUse::kNever},
    {"Dflux", true, false, "*DFLUX\n@, S#, 100.\n", "", EdgeUse::kNever},
    {"Film", true, false, "*FILM\n@, F#, 100., 5.\n", "", EdgeUse::kNever},
    {"Radiate", true, false, "*RADIATE\n@, R#, 400., 0.5\n", "", EdgeUse::kAxisymmetric},
};

struct EdgeCase {
    std::string name;
    std::string deck;
    // The line (its first text) that uses the edge, and whether the import may name it instead
    // of the two computing alike (where it does not, it names no line of the deck).
    std::string usingLine;
    bool mayBeNamed;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Replaced(std::string text, char mark, const std::string& by) {
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + by.size())) {
        text.replace(at, 1, by);
    }
    return text;
}

std::vector<EdgeCase> EdgeCases() {
    const bool all = std::getenv("ORVIA_ALL_EDGES") != nullptr;
    std::vector<EdgeCase> cases;
    for (const EdgeFamily& family : kFamilies) {
        const PelmorOrvia::ElementFamily held = PelmorOrvia::FamilyOfType(family.type);
        const bool shell = PelmorOrvia::IsShellFamily(held);
        // The catalogue reads the type as a shell or an axisymmetric element, as the table here
        // takes it.
        EXPECT_TRUE(shell != family.axisymmetric &&
                    (shell || PelmorOrvia::IsAxisymmetricFamily(held)))
            << family.type;
        const int edges = family.triangle ? 3 : 4;
        for (int edge = 1; edge <= edges; ++edge) {
            // A shell's edges are its faces 3 and up, an axisymmetric element's its faces.
            const int label = family.axisymmetric ? edge : edge + 2;
            for (const EdgeUse& use : kUses) {
                if (use.heat && !family.heat) {
                    continue;
                }
                for (const std::string target : {"1", "PLATE"}) {
                    const bool ci =
                        std::string(use.name) == "DfluxSurface" && edge == 1 && target == "1" &&
                        (std::string(family.type) == "S4" || std::string(family.type) == "CAX4");
                    if (!all && !ci) {
                        continue;
                    }
                    const std::string number = std::to_string(label);
                    std::string model;
                    std::string loads;
                    if (use.onSurface) {
                        model = "*SURFACE, NAME=EDGE, TYPE=ELEMENT\n" + target + ", S" + number +
                                "\n" + Replaced(use.model, '@', "EDGE");
                        loads = Replaced(use.loads, '@', "EDGE");
                    } else {
                        loads = Replaced(Replaced(use.loads, '@', target), '#', number);
                    }
                    const std::string usingLine = std::string(use.model).empty()
                                                      ? loads.substr(loads.find('\n') + 1, 4)
                                                      : "*COUPLING";
                    cases.push_back(
                        {std::string(family.type) + "_" + use.name + "_S" + number +
                             (target == "1" ? "" : "_Set"),
                         EdgeModel(family, use.heat, model, loads), usingLine,
                         use.named == EdgeUse::kAlways ||
                             (use.named == EdgeUse::kAxisymmetric && family.axisymmetric)});
                }
            }
        }
    }
    return cases;
}

// A shell's edge tied to another shell's: plate A (an S4 at 0 <= x <= 10, its edge x = 0 held)
// is the master by its edge x = 10 (S4); plate B of the family, beside it at 10 <= x <= 20 on
// nodes of its own, is the slave by the edge its label numbers, its nodes turned so that this
// edge lies on x = 10. A load across B's far edge bends both through the tie.
std::string TiedPlates(const EdgeFamily& family, int edge, const std::string& target) {
    const int corners = family.triangle ? 3 : 4;
    // B's corners and mid-sides before turning; its edge "corners" (from its last corner to its
    // first) lies on x = 10.
    const std::vector<int> baseCorners =
        family.triangle ? std::vector<int>{11, 12, 13} : std::vector<int>{11, 12, 13, 14};
    const std::vector<int> baseMids =
        family.triangle ? std::vector<int>{15, 16, 17} : std::vector<int>{15, 16, 17, 18};
    const int turn = (corners - edge) % corners;
    std::string nodes;
    for (int i = 0; i < corners; ++i) {
        nodes += (i == 0 ? "" : ", ") + std::to_string(baseCorners[(i + turn) % corners]);
    }
    if (std::string(family.type) == "S8R") {
        for (int i = 0; i < corners; ++i) {
            nodes += ", " + std::to_string(baseMids[(i + turn) % corners]);
        }
    }
    const std::string far = family.triangle ? "12" : "12, 13";
    return std::string("*HEADING\nan edge of a shell tied\n*NODE\n") +
           "1, 0., 0., 0.\n2, 10., 0., 0.\n3, 10., 10., 0.\n4, 0., 10., 0.\n" +
           (family.triangle ? "11, 10., 0., 0.\n12, 20., 0., 0.\n13, 10., 10., 0.\n"
                              "15, 15., 0., 0.\n16, 15., 5., 0.\n17, 10., 5., 0.\n"
                            : "11, 10., 0., 0.\n12, 20., 0., 0.\n13, 20., 10., 0.\n"
                              "14, 10., 10., 0.\n15, 15., 0., 0.\n16, 20., 5., 0.\n"
                              "17, 15., 10., 0.\n18, 10., 5., 0.\n") +
           "*ELEMENT, TYPE=S4, ELSET=A\n1, 1, 2, 3, 4\n*ELEMENT, TYPE=" + family.type +
           ", ELSET=B\n2, " + nodes + "\n*NSET, NSET=EVERY\n1, 2, 3, 4, " + far +
           "\n*NSET, NSET=HELD\n1, 4\n*MATERIAL, NAME=M\n*ELASTIC\n200000., 0.3\n"
           "*SHELL SECTION, ELSET=A, MATERIAL=M\n2.\n*SHELL SECTION, ELSET=B, MATERIAL=M\n2.\n"
           "*SURFACE, NAME=SLAVE, TYPE=ELEMENT\n" +
           (target == "1" ? std::string("2") : std::string("B")) + ", S" +
           std::to_string(edge + 2) +
           "\n*SURFACE, NAME=MASTER, TYPE=ELEMENT\n1, S4\n"
           "*TIE, NAME=T1, POSITION TOLERANCE=0.1\nSLAVE, MASTER\n*BOUNDARY\nHELD, 1, 6\n"
           "*STEP\n*STATIC\n*CLOAD\n12, 3, 10.\n" +
           (family.triangle ? "" : "13, 3, 10.\n") + "*NODE PRINT, NSET=EVERY\nU, RF\n*END STEP\n";
}

std::vector<EdgeCase> TieCases() {
    const bool all = std::getenv("ORVIA_ALL_EDGES") != nullptr;
    std::vector<EdgeCase> cases;
    for (const EdgeFamily& family : kFamilies) {
        if (family.axisymmetric) {
            continue;
        }
        const int edges = family.triangle ? 3 : 4;
        for (int edge = 1; edge <= edges; ++edge) {
            for (const std::string target : {"1", "B"}) {
                if (!all && (edge != 1 || target != "1" || std::string(family.type) != "S4")) {
                    continue;
                }
                cases.push_back({std::string(family.type) + "_Tie_S" + std::to_string(edge + 2) +
                                     (target == "1" ? "" : "_Set"),
                                 TiedPlates(family, edge, target), "*TIE", false});
            }
        }
    }
    return cases;
}

class SurfaceEdgesRoundTrip : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SurfaceEdgesRoundTrip, TheReExportLoadsTheEdgeOrTheLineIsNamed) {
    const EdgeCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    const std::string listing = ModelRoundTrip::ReadText(scratch.Folder() / "model.lis");
    const int line = ModelRoundTrip::LineBeginningWith(c.deck, c.usingLine);
    ASSERT_NE(line, 0) << c.usingLine;
    const bool named = listing.find(", line " + std::to_string(line) + ":") != std::string::npos;
    if (c.mayBeNamed && named) {
        return;
    }
    EXPECT_FALSE(named) << listing;
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    EXPECT_EQ(ModelRoundTrip::SolverDifference(deck, trip.exportedDeck), "")
        << "line " << line << " is not named:\n"
        << listing;
}

INSTANTIATE_TEST_SUITE_P(EveryEdge, SurfaceEdgesRoundTrip, ::testing::ValuesIn(EdgeCases()),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return info.param.name;
                         });

INSTANTIATE_TEST_SUITE_P(EveryTiedEdge, SurfaceEdgesRoundTrip, ::testing::ValuesIn(TieCases()),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace surface_edges
