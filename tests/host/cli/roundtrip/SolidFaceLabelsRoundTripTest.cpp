#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// Every face label of every solid family ccx reads, for every face-load keyword, on the element
// and on an element set: a pressure (*DLOAD Pn), a surface pressure (*DSLOAD on a *SURFACE of
// the face, made of the element and of its set), a face flux (*DFLUX Sn), a film (*FILM Fn) and
// radiation (*RADIATE Rn), on a deck of one element. The deck and its re-export compute the same
// in ccx: the re-export loads the face the deck loads.
//
// ORVIA_ALL_LABELS=1 runs every face of every family on the element and on its set; otherwise
// each family and keyword runs one face, taken in turn, on the element or on its set in turn,
// which is what CI runs.

namespace {

struct Point {
    double x, y, z;
};

struct SolidFamily {
    const char* type;
    const char* heatType;
    // The corner nodes, then the mid-side nodes as pairs of corners (1-based) they stand between.
    std::vector<Point> corners;
    std::vector<std::pair<int, int>> midSides;
    int faces;
    // The nodes of face 1, held (structural).
    const char* held;
};

const std::vector<Point> kTetCorners = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
const std::vector<Point> kWedgeCorners = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0},
                                          {0, 0, 2}, {2, 0, 2}, {0, 2, 2}};
const std::vector<Point> kBrickCorners = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                          {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
const std::vector<std::pair<int, int>> kTetMids = {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}};
const std::vector<std::pair<int, int>> kWedgeMids = {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6},
                                                     {6, 4}, {1, 4}, {2, 5}, {3, 6}};
const std::vector<std::pair<int, int>> kBrickMids = {
    {1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};

const SolidFamily kFamilies[] = {
    {"C3D4", "DC3D4", kTetCorners, {}, 4, "1, 2, 3"},
    {"C3D10", "DC3D10", kTetCorners, kTetMids, 4, "1, 2, 3, 5, 6, 7"},
    {"C3D6", "DC3D6", kWedgeCorners, {}, 5, "1, 2, 3"},
    {"C3D15", "DC3D15", kWedgeCorners, kWedgeMids, 5, "1, 2, 3, 7, 8, 9"},
    {"C3D8", "DC3D8", kBrickCorners, {}, 6, "1, 2, 3, 4"},
    {"C3D8R", "DC3D8", kBrickCorners, {}, 6, "1, 2, 3, 4"},
    {"C3D8I", "DC3D8", kBrickCorners, {}, 6, "1, 2, 3, 4"},
    {"C3D20", "DC3D20", kBrickCorners, kBrickMids, 6, "1, 2, 3, 4, 9, 10, 11, 12"},
    {"C3D20R", "DC3D20", kBrickCorners, kBrickMids, 6, "1, 2, 3, 4, 9, 10, 11, 12"},
};

// One element of the family, its face 1 held (structural) or its node 1 at 0 degrees (heat);
// model is text before the step (a surface), loads the step's load lines.
std::string SolidLabelDeck(const SolidFamily& family, bool heat, const std::string& model,
                           const std::string& loads) {
    std::vector<Point> nodes = family.corners;
    for (const auto& [a, b] : family.midSides) {
        const Point& p = family.corners[static_cast<std::size_t>(a - 1)];
        const Point& q = family.corners[static_cast<std::size_t>(b - 1)];
        nodes.push_back({(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2});
    }
    std::string deck = "*HEADING\none solid, a load on one of its faces\n*NODE\n";
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        deck += std::to_string(k + 1) + ", " + std::to_string(nodes[k].x) + ", " +
                std::to_string(nodes[k].y) + ", " + std::to_string(nodes[k].z) + "\n";
    }
    // ccx reads at most 16 entries a line: the element continues on a second line.
    deck +=
        std::string("*ELEMENT, TYPE=") + (heat ? family.heatType : family.type) + ", ELSET=EL\n1";
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        deck += (k == 14 ? ",\n" : ", ") + std::to_string(k + 1);
    }
    deck += "\n*NSET, NSET=HELD\n" + std::string(family.held) +
            "\n*NSET, NSET=EVERY, GENERATE\n1, " + std::to_string(nodes.size()) +
            ", 1\n*MATERIAL, NAME=M\n" +
            (heat ? "*CONDUCTIVITY\n50.\n" : "*ELASTIC\n200000., 0.3\n") +
            "*SOLID SECTION, ELSET=EL, MATERIAL=M\n" +
            (heat ? "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n"
                  : "*BOUNDARY\nHELD, 1, 3\n") +
            model + "*STEP\n" +
            (heat ? "*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 0.\n" : "*STATIC\n") +
            loads + "*NODE PRINT, NSET=EVERY\n" + (heat ? "NT, RFL\n" : "U, RF\n") + "*END STEP\n";
    return deck;
}

// A face-load keyword: its label's letter, whether it is a heat load, the values after the
// label; a surface pressure names its face through a *SURFACE.
struct FaceKeyword {
    const char* keyword;
    const char* letter;
    bool heat;
    bool surface;
    const char* values;
};

const FaceKeyword kFaceKeywords[] = {
    {"*DLOAD", "P", false, false, "100."},       {"*DSLOAD", "S", false, true, "100."},
    {"*DFLUX", "S", true, false, "100."},        {"*FILM", "F", true, false, "100., 5."},
    {"*RADIATE", "R", true, false, "400., 0.5"},
};

struct SolidLabelCase {
    std::string name;
    std::string deck;
};

void PrintTo(const SolidLabelCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<SolidLabelCase> SolidLabelCases() {
    const bool all = std::getenv("ORVIA_ALL_LABELS") != nullptr;
    std::vector<SolidLabelCase> cases;
    int turn = 0;
    for (const SolidFamily& family : kFamilies) {
        for (const FaceKeyword& keyword : kFaceKeywords) {
            const int only = 1 + turn % family.faces;
            const std::string onlyTarget = turn++ % 2 == 0 ? "1" : "EL";
            for (int face = 1; face <= family.faces; ++face) {
                if (!all && face != only) {
                    continue;
                }
                for (const std::string target : {"1", "EL"}) {
                    if (!all && target != onlyTarget) {
                        continue;
                    }
                    const std::string label = keyword.letter + std::to_string(face);
                    const std::string model =
                        keyword.surface
                            ? "*SURFACE, NAME=FACE, TYPE=ELEMENT\n" + target + ", " + label + "\n"
                            : "";
                    const std::string lines =
                        std::string(keyword.keyword) + "\n" +
                        (keyword.surface ? std::string("FACE, P") : target + ", " + label) + ", " +
                        keyword.values + "\n";
                    cases.push_back({std::string(family.type) + "_" + (keyword.keyword + 1) + "_" +
                                         label + (target == "EL" ? "_Set" : "_Element"),
                                     SolidLabelDeck(family, keyword.heat, model, lines)});
                }
            }
        }
    }
    return cases;
}

class SolidFaceLabelsRoundTrip : public ::testing::TestWithParam<SolidLabelCase> {};

TEST_P(SolidFaceLabelsRoundTrip, TheReExportLoadsTheFaceTheDeckLoads) {
    const SolidLabelCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, SolidFaceLabelsRoundTrip,
                         ::testing::ValuesIn(SolidLabelCases()),
                         [](const ::testing::TestParamInfo<SolidLabelCase>& info) {
                             return info.param.name;
                         });

}  // namespace
