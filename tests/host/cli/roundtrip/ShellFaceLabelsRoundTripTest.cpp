#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"
#include "catalog/ElementCatalog.h"

// Every face label a load can give a shell, through the one table the import reads them by (the
// element catalogue's face-label rows): for each shell family and each kind of label, every
// number of the row and the side names, on a deck of one shell. ccx reads a *DLOAD label on a
// shell (P, P1 ... P6) as the pressure on its side whatever the number, a *DSLOAD on a surface
// whose faces are S3 and up as a pressure on the shell's edge (over the edge's face of the
// shell's thickness), a flux, film or radiation label as the face or edge it numbers. Each label
// is given on the element and on its element set (on the load line, or on the surface's line).
// The deck and its re-export compute the same in ccx.
//
// ORVIA_ALL_LABELS=1 runs every case; otherwise the element set, radiation and S4R take the first
// label of each kind, which is what CI runs.
//
// Left to ShellSidesRoundTripTest: a *DSLOAD on a shell's top side (S2, SPOS), which the import
// holds as the element pressure negated, bending the plate as the deck does without the small
// in-plane movement a load on the top face adds.

namespace {

using PelmorOrvia::ElementFamily;
using PelmorOrvia::FaceLabelKind;

struct ShellType {
    const char* name;
    // The nodes of its one element, the nodes held along x = 0 (or, for the triangle, its
    // corners 1 and 3) and how many faces it has (two sides and its edges).
    const char* element;
    const char* held;
    int faces;
    bool heat;
};

// S4R takes the structural keywords only: with heat, ccx's reduced shell gives the deck itself no
// steady solution (its conductivity is singular), so no comparison judges a label there.
const ShellType kShells[] = {
    {"S3", "1, 1, 2, 3", "1, 3", 5, true},
    {"S4", "1, 1, 2, 3, 4", "1, 4", 6, true},
    {"S4R", "1, 1, 2, 3, 4", "1, 4", 6, false},
    {"S8R", "1, 1, 2, 3, 4, 5, 6, 7, 8", "1, 4, 8", 6, true},
};

// A square of side 10 in the xy plane, 2 thick, its held nodes clamped (structural) or its node
// 1 at 0 degrees (heat: every edge's flux or film reaches the other nodes); model is text before
// the step (a surface), loads the step's load lines.
std::string LabelPlate(const ShellType& shell, bool heat, const std::string& model,
                       const std::string& loads) {
    return std::string("*HEADING\none shell, a load on each of its faces\n") +
           "*NODE\n1, 0., 0., 0.\n2, 10., 0., 0.\n3, 10., 10., 0.\n4, 0., 10., 0.\n"
           "5, 5., 0., 0.\n6, 10., 5., 0.\n7, 5., 10., 0.\n8, 0., 5., 0.\n"
           "*ELEMENT, TYPE=" +
           shell.name + ", ELSET=PLATE\n" + shell.element + "\n*NSET, NSET=HELD\n" + shell.held +
           "\n*NSET, NSET=EVERY, GENERATE\n1, 8, 1\n*MATERIAL, NAME=M\n" +
           (heat ? "*CONDUCTIVITY\n50.\n" : "*ELASTIC\n200000., 0.3\n") +
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=M\n2.\n" +
           (heat ? "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n"
                 : "*BOUNDARY\nHELD, 1, 6\n") +
           model + "*STEP\n" +
           (heat ? "*HEAT TRANSFER, STEADY STATE\n*BOUNDARY\n1, 11, 11, 0.\n" : "*STATIC\n") +
           loads + "*NODE PRINT, NSET=EVERY\n" + (heat ? "NT\n" : "U\n") + "*END STEP\n";
}

struct LabelCase {
    std::string name;
    std::string deck;
};

// How a kind of label of the catalogue's rows reaches a deck: the keyword, the label's letter
// and whether it names a surface's face (*DSLOAD) or an element's (the rest).
struct LabelKeyword {
    FaceLabelKind kind;
    const char* keyword;
    const char* letter;
    bool heat;
    const char* values;
};

const LabelKeyword kKeywords[] = {
    {FaceLabelKind::kPressure, "*DLOAD", "P", false, "100."},
    {FaceLabelKind::kSurfacePressure, "*DSLOAD", "S", false, "100."},
    {FaceLabelKind::kSide, "*DFLUX", "S", true, "100."},
    {FaceLabelKind::kSide, "*FILM", "F", true, "100., 5."},
    {FaceLabelKind::kSide, "*RADIATE", "R", true, "400., 0.5"},
};

// target: the element ("1") or its element set ("PLATE"), on the load line or the surface line.
std::string LabelCaseOf(const ShellType& shell, const LabelKeyword& keyword,
                        const std::string& label, const std::string& target) {
    if (keyword.kind == FaceLabelKind::kSurfacePressure) {
        return LabelPlate(shell, keyword.heat,
                          "*SURFACE, NAME=FACES, TYPE=ELEMENT\n" + target + ", " + label + "\n",
                          std::string(keyword.keyword) + "\nFACES, P, " + keyword.values + "\n");
    }
    return LabelPlate(
        shell, keyword.heat, "",
        std::string(keyword.keyword) + "\n" + target + ", " + label + ", " + keyword.values + "\n");
}

// The labels of each kind: every number the catalogue's shell row of the kind holds, up to the
// shell's faces, and the side names; the bare P of a pressure.
std::vector<LabelCase> LabelCases() {
    const bool all = std::getenv("ORVIA_ALL_LABELS") != nullptr;
    std::vector<LabelCase> cases;
    for (const ShellType& shell : kShells) {
        const ElementFamily family = PelmorOrvia::FamilyOfType(shell.name);
        for (const LabelKeyword& keyword : kKeywords) {
            if (keyword.heat && !shell.heat) {
                continue;
            }
            std::vector<std::string> labels;
            for (const PelmorOrvia::FaceLabelRow& row : PelmorOrvia::FaceLabelRows()) {
                if (!row.applies(family) || row.kind != keyword.kind) {
                    continue;
                }
                for (int face = 1; face <= static_cast<int>(row.hostFaces.size()); ++face) {
                    if (face <= shell.faces) {
                        labels.push_back(keyword.letter + std::to_string(face));
                    }
                }
            }
            EXPECT_FALSE(labels.empty()) << shell.name << " " << keyword.keyword;
            if (keyword.kind == FaceLabelKind::kPressure) {
                labels.push_back("P");
            } else {
                labels.push_back(std::string(keyword.letter) + "NEG");
                labels.push_back(std::string(keyword.letter) + "POS");
            }
            for (const std::string& label : labels) {
                // The top side of a surface pressure: see the note at the top.
                if (keyword.kind == FaceLabelKind::kSurfacePressure &&
                    (label == "S2" || label == "SPOS")) {
                    continue;
                }
                for (const std::string target : {"1", "PLATE"}) {
                    // CI: the element set, radiation and S4R with the first label of each
                    // kind only.
                    const bool further = target == "PLATE" || keyword.letter[0] == 'R' ||
                                         std::string(shell.name) == "S4R";
                    if (further && !all && label != labels.front()) {
                        continue;
                    }
                    cases.push_back({std::string(shell.name) + "_" + (keyword.keyword + 1) + "_" +
                                         label + (target == "1" ? "" : "_Set"),
                                     LabelCaseOf(shell, keyword, label, target)});
                }
            }
        }
    }
    return cases;
}

class ShellFaceLabelsRoundTrip : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ShellFaceLabelsRoundTrip, TheReExportLoadsTheFaceTheDeckLoads) {
    const LabelCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    ModelRoundTrip::ExpectSolvedAlike(deck, trip.exportedDeck);
}

INSTANTIATE_TEST_SUITE_P(EveryLabel, ShellFaceLabelsRoundTrip, ::testing::ValuesIn(LabelCases()),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             return info.param.name;
                         });

}  // namespace
