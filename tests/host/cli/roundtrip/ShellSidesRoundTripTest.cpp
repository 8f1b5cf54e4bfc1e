#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModelRoundTrip.h"
#include "RoundTrip.h"

// The sides of a shell as the solver reads them, there and back: a deck that names a shell's side
// by number (S1, S2, F1, R2, P1 ...) or by name (SPOS, SNEG, FPOS ...) is imported, exported and
// run by ccx with the original; both compute the same, and the value a hand calculation gives. To
// ccx a shell's S1 (F1, R1) is its negative side, SNEG, and S2 its positive side, SPOS; the
// export writes the host's sides as SPOS and SNEG (FPOS, RNEG ...), so a label read as the other
// side comes back naming it: a contact on the far side that never closes, a flux that crosses the
// shell instead of leaving where it came in.

namespace {

struct SideCase {
    const char* name;
    std::string deck;
    // The value every printed row's last column takes (a temperature, a displacement), with its
    // tolerance; NaN: no hand value.
    double hand;
    double tolerance;
};

class ShellSidesRoundTrip : public ::testing::TestWithParam<SideCase> {};

// The last column of the displacement and temperature tables.
std::vector<double> LastColumn(const std::vector<RoundTrip::DatBlock>& blocks) {
    std::vector<double> values;
    for (const RoundTrip::DatBlock& block : blocks) {
        if (block.heading.find("displacements") == std::string::npos &&
            block.heading.find("temperatures") == std::string::npos) {
            continue;
        }
        for (const auto& row : block.rows) {
            if (!row.empty()) {
                values.push_back(row.back());
            }
        }
    }
    return values;
}

TEST_P(ShellSidesRoundTrip, TheReExportComputesWhatTheDeckComputes) {
    const SideCase& c = GetParam();
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", c.deck);
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const auto before = RoundTrip::RunCcx(deck, failure);
    ASSERT_EQ(failure, "");
    const auto after = RoundTrip::RunCcx(trip.exportedDeck, failure);
    ASSERT_EQ(failure, "") << ModelRoundTrip::ReadText(trip.exportedDeck);
    EXPECT_EQ(RoundTrip::ResultDifference(before, after), "");
    if (!std::isnan(c.hand)) {
        const std::vector<double> values = LastColumn(before);
        ASSERT_FALSE(values.empty());
        for (double value : values) {
            EXPECT_NEAR(value, c.hand, c.tolerance);
        }
    }
}

// One S8R shell, 1 by 1 in the xy plane (its normal +z), 0.2 thick, k = 1: a flux q = 1 enters
// one side (*DFLUX) and a film (h = 1, sink 0) or radiation to space (emissivity 1, sink 0, the
// physical constants the export writes) takes it out of one side. Out of the side it came in: the
// shell stays at q / h = 1 through its thickness (radiation: T with sigma (T^4 - T0^4) = q in
// kelvin, T0 = 273.15, 0.21613). Out of the other side: the heat crosses the thickness, which adds
// q t / (2 k) = 0.1 at the mid-surface, where ccx reports a shell node's temperature.
std::string HeatPlate(const std::string& flux, const std::string& out) {
    return "*HEADING\none shell, heat through its sides\n"
           "*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15, STEFAN BOLTZMANN=5.669E-08\n"
           "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
           "5, 0.5, 0., 0.\n6, 1., 0.5, 0.\n7, 0.5, 1., 0.\n8, 0., 0.5, 0.\n"
           "*ELEMENT, TYPE=S8R, ELSET=PLATE\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
           "*NSET, NSET=EVERY\n1, 2, 3, 4, 5, 6, 7, 8\n"
           "*MATERIAL, NAME=M\n*CONDUCTIVITY\n1.\n*SPECIFIC HEAT\n1.\n*DENSITY\n1.\n"
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=M\n0.2\n"
           "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nEVERY, 1.\n"
           "*STEP\n*HEAT TRANSFER, STEADY STATE\n*DFLUX\n1, " +
           flux + ", 1.\n" + out + "*NODE PRINT, NSET=EVERY\nNT\n*END STEP\n";
}

std::string Film(const char* label) {
    return std::string("*FILM\n1, ") + label + ", 0., 1.\n";
}

std::string Radiation(const char* label) {
    return std::string("*RADIATE\n1, ") + label + ", 0., 1.\n";
}

// A soft brick (E = 1000, nu = 0) of side 1 standing on a clamped S4 or S8R plate 0.2 thick at
// z = 0, its bottom face (S1) on the plate's top side at z = 0.1, the contact's master; a
// pressure of 1 on the brick's top face. The brick shortens by p L / E = 1e-3, its top nodes move
// by that and the contact's small penetration (linear, slope 1e7). ccx gives up ("too many
// cutbacks") when the master is the plate's bottom side. The contact print is the export's own.
std::string BrickOnPlate(const char* shell, const std::string& side) {
    const bool quadratic = std::string(shell) == "S8R";
    return std::string("*HEADING\na brick on a shell's top side\n*NODE\n") +
           "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n" +
           (quadratic ? "5, 0.5, 0., 0.\n6, 1., 0.5, 0.\n7, 0.5, 1., 0.\n8, 0., 0.5, 0.\n" : "") +
           "11, 0., 0., 0.1\n12, 1., 0., 0.1\n13, 1., 1., 0.1\n14, 0., 1., 0.1\n"
           "15, 0., 0., 1.1\n16, 1., 0., 1.1\n17, 1., 1., 1.1\n18, 0., 1., 1.1\n"
           "*ELEMENT, TYPE=" +
           shell + ", ELSET=PLATE\n" +
           (quadratic ? "1, 1, 2, 3, 4, 5, 6, 7, 8\n" : "1, 1, 2, 3, 4\n") +
           "*ELEMENT, TYPE=C3D8, ELSET=BRICK\n10, 11, 12, 13, 14, 15, 16, 17, 18\n"
           "*NSET, NSET=PLATEN\n1, 2, 3, 4" +
           (quadratic ? ", 5, 6, 7, 8" : "") +
           "\n*NSET, NSET=TOP\n15, 16, 17, 18\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n200000., 0.3\n"
           "*MATERIAL, NAME=SOFT\n*ELASTIC\n1000., 0.\n"
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL\n0.2\n"
           "*SOLID SECTION, ELSET=BRICK, MATERIAL=SOFT\n"
           "*SURFACE, NAME=BRICKBOTTOM\n10, S1\n*SURFACE, NAME=PLATESIDE\n1, " +
           side +
           "\n*CONTACT PAIR, INTERACTION=SI, TYPE=SURFACE TO SURFACE\nBRICKBOTTOM, PLATESIDE\n"
           "*SURFACE INTERACTION, NAME=SI\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n1.E7\n"
           "*BOUNDARY\nPLATEN, 1, 6\n11, 1, 2\n12, 2, 2\n"
           "*STEP\n*STATIC\n*DLOAD\n10, P2, 1.\n*NODE PRINT, NSET=TOP\nU\n"
           "*CONTACT PRINT\nCSTRESS, CDISP\n*END STEP\n";
}

// The same plate, clamped along x = 0 and pressed by p = 1 as the label says; ccx pushes a shell
// the same way whatever the pressure's number, and the export writes it "P".
// A held plate pressed by a *DLOAD line with that label; model text (a surface) before its step.
std::string PressedPlate(const char* label, const char* model = "") {
    return std::string("*HEADING\na pressed shell\n*NODE\n") +
           "1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
           "*ELEMENT, TYPE=S4, ELSET=PLATE\n1, 1, 2, 3, 4\n"
           "*NSET, NSET=HELD\n1, 4\n*NSET, NSET=FREE\n2, 3\n"
           "*MATERIAL, NAME=STEEL\n*ELASTIC\n200000., 0.3\n"
           "*SHELL SECTION, ELSET=PLATE, MATERIAL=STEEL\n0.2\n"
           "*BOUNDARY\nHELD, 1, 6\n" +
           model + "*STEP\n*STATIC\n*DLOAD\n1, " + label +
           ", 1.\n*NODE PRINT, NSET=FREE\nU\n*END STEP\n";
}

// The same plate pressed through a surface on one of its sides (*DSLOAD): the pressure pushes
// against the side's normal, the other way from a *DLOAD P on a SPOS side.
std::string PlatePressedOnItsSide(const char* side) {
    std::string deck = PressedPlate("P", "");
    const std::string dload = "*DLOAD\n1, P, 1.\n";
    deck.replace(deck.find(dload), dload.size(), "*DSLOAD\nSIDE, P, 1.\n");
    const std::string step = "*STEP\n";
    deck.insert(deck.find(step), std::string("*SURFACE, NAME=SIDE\n1, ") + side + "\n");
    return deck;
}

const double kNoHand = std::nan("");

const SideCase kSideCases[] = {
    {"FluxAndFilmOnTheTopSide", HeatPlate("S2", Film("F2")), 1.0, 1e-6},
    {"FluxOnTheBottomFilmOnTheTop", HeatPlate("S1", Film("F2")), 1.1, 1e-6},
    {"FluxAndFilmOnTheBottomSide", HeatPlate("S1", Film("F1")), 1.0, 1e-6},
    {"NamedSidesApart", HeatPlate("SPOS", Film("FNEG")), 1.1, 1e-6},
    {"NamedSidesAlike", HeatPlate("SPOS", Film("FPOS")), 1.0, 1e-6},
    // A name and a number for one side: swapping every number alike would go unseen (the plate
    // is its own mirror image), a name read as the other number would not.
    {"NamedFluxNumberedFilm", HeatPlate("SPOS", Film("F2")), 1.0, 1e-6},
    {"NumberedFluxNamedRadiation", HeatPlate("S1", Radiation("RNEG")), 0.21613, 1e-5},
    {"NamedAndNumberedSidesAlike", HeatPlate("SNEG", Film("F1")), 1.0, 1e-6},
    {"RadiationFromTheSideTheFluxEnters", HeatPlate("S2", Radiation("R2")), 0.21613, 1e-5},
    {"RadiationFromTheOtherSide", HeatPlate("S2", Radiation("R1")), 0.31613, 1e-5},
    {"NamedRadiationSide", HeatPlate("SNEG", Radiation("RPOS")), 0.31613, 1e-5},
    // A shell's edges, S3 on: the flux enters along the edge y = 0.
    {"FluxOnAnEdge", HeatPlate("S3", Film("F2")), kNoHand, 0.0},
    {"FilmOnAnEdge", HeatPlate("S2", Film("F4")), kNoHand, 0.0},
    {"ContactOnTheTopSideByNumber", BrickOnPlate("S4", "S2"), -1.0e-3, 1e-6},
    {"ContactOnTheTopSideByName", BrickOnPlate("S4", "SPOS"), -1.0e-3, 1e-6},
    {"ContactOnAQuadraticShellsTopSide", BrickOnPlate("S8R", "S2"), -1.0e-3, 1e-6},
    {"PressureByNumber", PressedPlate("P2"), kNoHand, 0.0},
    {"PressureOnTheOtherNumber", PressedPlate("P1"), kNoHand, 0.0},
    // A surface that lists the plate's underside (for a contact, say) leaves a *DLOAD line alone.
    {"PressureOnAPlateASurfaceListsUnderneath",
     PressedPlate("P", "*SURFACE, NAME=UNDER\n1, SNEG\n"), kNoHand, 0.0},
    {"SurfacePressureOnTheUnderside", PlatePressedOnItsSide("SNEG"), kNoHand, 0.0},
    {"SurfacePressureOnTheUndersideByNumber", PlatePressedOnItsSide("S1"), kNoHand, 0.0},
};

// A *DSLOAD on a shell's top side comes back as the element pressure negated (*DLOAD P, which
// pushes along the normal): the plate bends as the deck bends it. ccx puts every *DLOAD P on the
// underside of the shell it expands to a brick, so the in-plane movement a load on the top face
// adds (a thousandth of the deflection here) is not kept; the deflection is.
TEST(ShellSidesRoundTripTest, ASurfacePressureOnTheTopSideBendsThePlateAsTheDeckDoes) {
    RoundTrip::Scratch scratch;
    const auto deck = scratch.Write("model.inp", PlatePressedOnItsSide("SPOS"));
    const RoundTrip::Trip trip = RoundTrip::Run(deck);
    ASSERT_TRUE(ModelRoundTrip::WentThrough(trip));
    if (!RoundTrip::HaveCcx()) {
        GTEST_SKIP() << "ccx is not installed";
    }
    std::string failure;
    const std::vector<double> before = LastColumn(RoundTrip::RunCcx(deck, failure));
    ASSERT_EQ(failure, "");
    const std::vector<double> after = LastColumn(RoundTrip::RunCcx(trip.exportedDeck, failure));
    ASSERT_EQ(failure, "") << ModelRoundTrip::ReadText(trip.exportedDeck);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT(before[i], 0.0);  // pushed against the top side's normal, +z
        EXPECT_NEAR(after[i], before[i], 1e-6 * std::fabs(before[i])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, ShellSidesRoundTrip, ::testing::ValuesIn(kSideCases),
                         [](const ::testing::TestParamInfo<SideCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
