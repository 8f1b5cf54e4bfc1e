#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RecordedParse.h"
#include "reader/parser/DeckBlock.h"
#include "reader/parser/DeckParser.h"

using namespace PelmorOrvia;

namespace {

using Calls = std::vector<std::string>;

// The data-line forms, as the actions see them.
enum class Lines {
    Flag,                // lines with the no-comma flag
    Text,                // lines (or lines and line ends), text only
    CommaLines,          // comma lines, text only
    OneCommaLine,        // exactly one comma line
    AtMostOneCommaLine,  // one comma line or none (the block's end names a missing one)
    Counted,             // counted lines with the block line counter
    Ignored,             // lines accepted, no action
    None,                // no data line
};

// One keyword line carrying every parameter its keyword lists (ignored ones included, and
// unknown names where the keyword's action reads them), the parameter calls expected as "id text"
// pieces separated by '|' ("-" for no text), and the data-line form.
struct KeywordRow {
    const char* line;
    DeckBlock block;
    const char* parameters;
    Lines lines;
    bool hasEnd = true;
    std::optional<DeckBlock> lineBlock = std::nullopt;  // where the data lines go, if elsewhere
};

// A body of data lines, whether the form accepts it, and the data-line calls it gives.
struct Body {
    std::string text;
    bool accepted;
    Calls lines;  // "<text> <argument>"
};

std::vector<Body> BodiesOf(Lines form) {
    const std::string mixed = "1, 2\n3\n";
    switch (form) {
        case Lines::Flag:
            return {{mixed, true, {"1,2 0", "3 1"}}, {"", true, {}}};
        case Lines::Text:
            return {{mixed, true, {"1,2 0", "3 0"}}, {"", true, {}}};
        case Lines::CommaLines:
            return {{"1, 2\n3, 4\n", true, {"1,2 0", "3,4 0"}}, {mixed, false, {"1,2 0"}}};
        case Lines::OneCommaLine:
            return {
                {"1, 2\n", true, {"1,2 0"}}, {"1, 2\n3, 4\n", false, {"1,2 0"}}, {"", false, {}}};
        case Lines::AtMostOneCommaLine:
            return {
                {"1, 2\n", true, {"1,2 0"}}, {"1, 2\n3, 4\n", false, {"1,2 0"}}, {"", true, {}}};
        case Lines::Counted:
            return {{mixed, true, {"1,2 1", "3 2"}}};
        case Lines::Ignored:
            return {{mixed, true, {}}};
        case Lines::None:
            return {{"", true, {}}, {mixed, false, {}}};
    }
    return {};
}

// Every keyword the reader knows, in the groups of its actions.
const KeywordRow kRows[] = {
    // Mesh, sets, generation and amplitudes.
    {"*AMPLITUDE, NAME=A1, DEFINITION=TABULAR, INPUT=amp.txt, TIME=STEP TIME, VALUE=RELATIVE, "
     "FIXED INTERVAL=0.1, BEGIN=0., SMOOTH=0.25",
     DeckBlock::Amplitude,
     "57 A1|18 TABULAR|43 amp.txt|127 STEPTIME|137 RELATIVE|33 0.1|7 0.|109 0.25", Lines::Flag},
    {"*AMPLITUDE, NAME=1", DeckBlock::Amplitude, "57 1", Lines::Flag},
    {"*NODE, INPUT=n.inp, NSET=NALL, SYSTEM=C", DeckBlock::Node, "43 n.inp|68 NALL|117 C",
     Lines::Flag},
    {"*SYSTEM", DeckBlock::System, "", Lines::CommaLines},
    {"*TRANSFORM, NSET=N1, TYPE=C", DeckBlock::Transform, "68 N1|132 C", Lines::AtMostOneCommaLine},
    {"*NODAL THICKNESS", DeckBlock::NodalThickness, "", Lines::Flag},
    {"*ELEMENT, TYPE=C3D8, ELSET=E1, INPUT=e.inp, OFFSET=100, FILE=f", DeckBlock::Element,
     "132 C3D8|24 E1|43 e.inp|70 100|31 f", Lines::Flag},
    {"*ELSET, ELSET=E1, GENERATE, INSTANCE=P1", DeckBlock::Elset, "24 E1|37 -|234 P1", Lines::Flag},
    {"*NSET, NSET=N1, ELSET=E1, GENERATE, UNSORTED, INSTANCE=P1", DeckBlock::Nset,
     "68 N1|24 E1|37 -|134 -|234 P1", Lines::Flag},
    {"*MPC, INPUT=m.inp, MODE=DOF, USER", DeckBlock::Mpc, "43 m.inp|53 DOF|136 -", Lines::Flag},
    {"*KINEMATIC COUPLING, REF NODE=7, ORIENTATION=OR1", DeckBlock::KinematicCoupling,
     "94 7|82 OR1", Lines::Flag},
    {"*EQUATION, INPUT=eq.inp", DeckBlock::Equation, "43 eq.inp", Lines::Flag},
    {"*NGEN, LINE=C, NSET=N1, SYSTEM=R", DeckBlock::Ngen, "47 C|68 N1|117 R", Lines::Flag},
    {"*NFILL, BIAS=0.5, NSET=N1, SINGULAR=1, TWO STEP", DeckBlock::Nfill, "9 0.5|68 N1|103 1|133 -",
     Lines::Flag},
    {"*NCOPY, CHANGE NUMBER=100, OLD SET=A, POLE, REFLECT=MIRROR, SHIFT, MULTIPLE=2, NEW SET=B",
     DeckBlock::Ncopy, "13 100|80 A|89 -|93 MIRROR|101 -|55 2|58 B", Lines::Flag},
    {"*NMAP, NSET=N1, TYPE=CYLINDRICAL", DeckBlock::Nmap, "68 N1|132 CYLINDRICAL", Lines::Flag},
    {"*ELGEN, ELSET=E2, ALL NODES=YES", DeckBlock::Elgen, "24 E2|1 -", Lines::Flag},
    {"*ELCOPY, ELEMENT SHIFT=100, OLD SET=A, SHIFT NODES=50, NEW SET=B, REFLECT=LINE",
     DeckBlock::Elcopy, "26 100|80 A|102 50|58 B|93 LINE", Lines::None},

    // Sections and orientations (*CENTROID and *SHEAR CENTER: DeckParserTest).
    {"*BEAM GENERAL SECTION, ELSET=B1, DENSITY=7.8, POISSON=0.3, SECTION=RECT, ZERO=0.",
     DeckBlock::BeamGeneralSection, "24 B1|19 7.8|87 0.3|99 RECT|143 0.", Lines::Counted},
    {"*BEAM SECTION, ELSET=B1, MATERIAL=STEEL, SECTION=CIRC, POISSON=0.3, TEMPERATURE=GRADIENTS",
     DeckBlock::BeamSection, "24 B1|50 STEEL|99 CIRC|87 0.3|121 GRADIENTS", Lines::Counted},
    {"*SHELL SECTION, ELSET=S1, COMPOSITE, MATERIAL=STEEL, NODAL THICKNESS, OFFSET=0.5, "
     "ORIENTATION=OR1, POISSON=ELASTIC, SECTION INTEGRATION=SIMPSON, TEMPERATURE=5, "
     "STACK DIRECTION=3, DENSITY=1.5, THICKNESS MODULUS=2., CONTROLS=SC",
     DeckBlock::ShellSection,
     "24 S1|14 -|50 STEEL|61 -|69 0.5|82 OR1|87 ELASTIC|100 SIMPSON|120 5|112 3|19 1.5|123 2.",
     Lines::Text},
    {"*SHELL SECTION, OFFSET=SPOS", DeckBlock::ShellSection, "71 SPOS", Lines::Text},
    {"*SOLID SECTION, ELSET=E1, COMPOSITE, MATERIAL=STEEL, ORIENTATION=OR1, STACK DIRECTION=3, "
     "REF NODE=10",
     DeckBlock::SolidSection, "24 E1|14 -|50 STEEL|82 OR1|112 3|94 10", Lines::Text},
    {"*MEMBRANE SECTION, ELSET=M1, MATERIAL=STEEL, NODAL THICKNESS, ORIENTATION=OR1, POISSON=0.5",
     DeckBlock::MembraneSection, "24 M1|50 STEEL|61 -|82 OR1|87 0.5", Lines::Text},
    {"*GASKET SECTION, ELSET=G1, MATERIAL=GM, BEHAVIOR=GB, ORIENTATION=OR1, "
     "STABILIZATION STIFFNESS=1.e-3",
     DeckBlock::GasketSection, "24 G1|50 GM|8 GB|82 OR1|114 1.e-3", Lines::Text},
    {"*MASS, ELSET=M1, ALPHA=0.1, COMPOSITE=0.5", DeckBlock::Mass, "24 M1|2 0.1|14 0.5",
     Lines::Text},
    {"*ROTARY INERTIA, ELSET=R1, ALPHA=0.1, COMPOSITE=0.5, ORIENTATION=OR1",
     DeckBlock::RotaryInertia, "24 R1|2 0.1|14 0.5|82 OR1", Lines::Text},
    {"*SPRING, ELSET=SP1, DEPENDENCIES=1, ORIENTATION=OR1", DeckBlock::Spring, "24 SP1|20 1|82 OR1",
     Lines::Text},
    {"*ORIENTATION, NAME=OR1, DEFINITION=NODES, SYSTEM=RECTANGULAR", DeckBlock::Orientation,
     "57 OR1|18 NODES|117 RECTANGULAR", Lines::Counted},
    {"*SECTION POINTS", DeckBlock::SectionPoints, "", Lines::Flag},

    // Materials.
    {"*MATERIAL, NAME=STEEL", DeckBlock::Material, "57 STEEL", Lines::Ignored, false},
    {"*ELASTIC, DEPENDENCIES=1, TYPE=ISOTROPIC", DeckBlock::Elastic, "20 1|129 ISOTROPIC",
     Lines::Flag},
    {"*DENSITY, DEPENDENCIES=2", DeckBlock::Density, "20 2", Lines::Flag},
    {"*CONDUCTIVITY, DEPENDENCIES=1, TYPE=ISO", DeckBlock::Conductivity, "20 1|130 ISO",
     Lines::Flag},
    {"*EXPANSION, DEPENDENCIES=1, PORE FLUID, TYPE=ORTHO, USER, ZERO=20.", DeckBlock::Expansion,
     "20 1|90 -|131 ORTHO|136 -|143 20.", Lines::Flag},
    {"*SPECIFIC HEAT, DEPENDENCIES=1", DeckBlock::SpecificHeat, "20 1", Lines::Flag},
    {"*LATENT HEAT", DeckBlock::LatentHeat, "", Lines::Flag},
    {"*PLASTIC, DEPENDENCIES=1, HARDENING=ISOTROPIC", DeckBlock::Plastic, "20 1", Lines::Flag},
    {"*CREEP, LAW=TIME, DEPENDENCIES=1", DeckBlock::Creep, "46 TIME|20 1", Lines::Flag},
    {"*FAIL STRAIN, DEPENDENCIES=1", DeckBlock::FailStrain, "20 1", Lines::Flag},
    {"*FAIL STRESS, DEPENDENCIES=1", DeckBlock::FailStress, "20 1", Lines::Flag},
    {"*HYPERELASTIC, ARRUDA-BOYCE, OGDEN, MOONEY-RIVLIN, MARLOW, NEO HOOKE, POLYNOMIAL, "
     "REDUCED POLYNOMIAL, VAN DER WAALS, YEOH, N=2, TEST DATA INPUT, POISSON=0.49, FOO=1, BAR",
     DeckBlock::Hyperelastic,
     "6 -|72 -|54 -|73 -|74 -|75 -|76 -|78 -|79 -|56 2|122 -|87 0.49|227 -|227 -", Lines::Text},
    {"*HYPERFOAM, N=3, FOO=1", DeckBlock::Hyperfoam, "56 3|227 -", Lines::Text},
    {"*VISCOELASTIC, TIME=PRONY, FREQUENCY=TABULAR, ERRTOL=0.01, NMAX=13, TYPE=ISOTROPIC, "
     "PRELOAD=NONE",
     DeckBlock::Viscoelastic, "127 PRONY|35 TABULAR|28 0.01|60 13|132 ISOTROPIC|84 NONE",
     Lines::Flag},
    {"*BIAXIAL TEST DATA", DeckBlock::BiaxialTestData, "", Lines::Text},
    {"*PLANAR TEST DATA", DeckBlock::PlanarTestData, "", Lines::Text},
    {"*UNIAXIAL TEST DATA", DeckBlock::UniaxialTestData, "", Lines::Text},
    {"*VOLUMETRIC TEST DATA", DeckBlock::VolumetricTestData, "", Lines::Text},
    {"*SHEAR TEST DATA, SHRINF=0.5", DeckBlock::ShearTestData, "104 0.5", Lines::Text},
    {"*COMBINED TEST DATA, SHRINF=0.5, VOLINF=0.2", DeckBlock::CombinedTestData, "104 0.5|140 0.2",
     Lines::Text},
    {"*GASKET BEHAVIOR, NAME=GB", DeckBlock::GasketBehavior, "57 GB", Lines::None},
    {"*GASKET ELASTICITY, COMPONENT=MEMBRANE, VARIABLE=PRESSURE", DeckBlock::GasketElasticity,
     "15 MEMBRANE|138 PRESSURE", Lines::Text},
    {"*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING, TYPE=DAMAGE, VARIABLE=PRESSURE, "
     "TENSILE STIFFNESS FACTOR=0.1, SLOPE DROP=0.2, YIELD ONSET=0.3",
     DeckBlock::GasketThicknessBehavior,
     "21 LOADING|132 DAMAGE|138 PRESSURE|119 0.1|108 0.2|142 0.3", Lines::Text},

    // Interactions and constraints.
    {"*SURFACE, TYPE=ELEMENT, NAME=S1, TRIM=YES", DeckBlock::Surface, "132 ELEMENT|57 S1|128 YES",
     Lines::Flag},
    {"*CONTACT PAIR, INTERACTION=I1, SMALL SLIDING, TIED, SYMMETRIC, SMOOTH=0.2, , "
     "EXTENSION ZONE=0.1, ADJUST=0.0, HCRIT=1., TYPE=SURFACE TO SURFACE, NO THICKNESS, FOO=1, BAR",
     DeckBlock::ContactPair,
     "44 I1|111 -|124 -|116 -|109 0.2|30 0.1|3 0.0|39 1.|132 SURFACETOSURFACE|65 YES", Lines::Text},
    {"*SURFACE INTERACTION, NAME=SI1", DeckBlock::SurfaceInteraction, "57 SI1", Lines::Ignored,
     false},
    {"*SURFACE BEHAVIOR, NO SEPARATION, PRESSURE-OVERCLOSURE=HARD, NAME=X",
     DeckBlock::SurfaceBehavior, "64 -|85 HARD|57 X", Lines::Flag},
    {"*FRICTION, ROUGH, ELASTIC SLIP=0.005, SLIP TOLERANCE=0.01", DeckBlock::Friction,
     "97 -|23 0.005|107 0.01", Lines::Flag},
    {"*CHANGE FRICTION, AMPLITUDE=A1, INTERACTION=I1, OP=MOD, RESET", DeckBlock::ChangeFriction,
     "4 A1|44 I1|81 MOD|77 true", Lines::Ignored},
    {"*CLEARANCE, VALUE=0.1, MASTER=M, SLAVE=S, BOLT, TABULAR", DeckBlock::Clearance,
     "137 0.1|49 M|106 S|11 -|118 -", Lines::Text},
    {"*TIE, NAME=T1, CONSTRAINT RATIO=0.5, TIED NSET=N1, ADJUST=YES, NO ROTATION, NO THICKNESS, "
     "TYPE=SURFACE TO SURFACE, POSITION TOLERANCE=0.1",
     DeckBlock::Tie, "57 T1|17 0.5|126 N1|3 YES|67 YES|65 YES|132 SURFACETOSURFACE|92 0.1",
     Lines::CommaLines},
    {"*COUPLING, CONSTRAINT NAME=C1, REF NODE=5, SURFACE=S1, ORIENTATION=OR1, "
     "INFLUENCE RADIUS=2.",
     DeckBlock::Coupling, "57 C1|94 5|115 S1|82 OR1|42 2.", Lines::Ignored, false},
    {"*KINEMATIC", DeckBlock::Kinematic, "", Lines::Flag},
    {"*DISTRIBUTING, COUPLING=CONTINUUM, WEIGHTING METHOD=UNIFORM", DeckBlock::Distributing,
     "16 CONTINUUM|141 UNIFORM", Lines::Flag},
    {"*GAP CONDUCTANCE", DeckBlock::GapConductance, "", Lines::Text},
    {"*CONTACT INTERFERENCE, AMPLITUDE=A1, SHRINK, TYPE=CONTACT PAIR",
     DeckBlock::ContactInterference, "4 A1|105 YES|132 CONTACTPAIR", Lines::Text},
    {"*RIGID BODY, REF NODE=1, TIE NSET=N1, ELSET=E1", DeckBlock::RigidBody, "94 1|125 N1|24 E1",
     Lines::None},
    {"*PRE-TENSION SECTION, NODE=10, ELEMENT=5, SURFACE=S1", DeckBlock::PreTensionSection,
     "62 10|25 5|115 S1", Lines::Flag},

    // History.
    {"*STEP, AMPLITUDE=RAMP, INC=100, MONOTONIC=YES, NLGEOM, PERTURBATION, UNSYMM=YES, NAME=S1",
     DeckBlock::Step, "4 RAMP|41 100|52 YES|59 YES|83 -|135 YES|57 S1", Lines::Ignored},
    {"*STEP, NLGEOM=NO", DeckBlock::Step, "59 NO", Lines::Ignored},
    {"*STATIC, STABILIZE=0.0002", DeckBlock::Static, "113 0.0002", Lines::Flag},
    {"*STATIC, STABILIZE", DeckBlock::Static, "113 2.E-4", Lines::Flag},
    {"*BUCKLE, EIGENSOLVER=LANCZOS", DeckBlock::Buckle, "27 LANCZOS", Lines::Flag},
    {"*FREQUENCY, EIGENSOLVER=LANCZOS, NORMALIZATION=MASS, BIAS=1.", DeckBlock::Frequency,
     "27 LANCZOS|66 MASS|9 1.", Lines::Flag},
    {"*HEAT TRANSFER, STEADY STATE, DELTMX=5.", DeckBlock::HeatTransfer, "161 -|162 5.",
     Lines::Flag},
    {"*BOUNDARY, AMPLITUDE=A1, LOAD CASE=1, OP=NEW, FIXED, TYPE=DISPLACEMENT, USER",
     DeckBlock::Boundary, "4 A1|48 1|81 NEW|32 -|132 DISPLACEMENT|136 -", Lines::Flag},
    {"*CLOAD, AMPLITUDE=A1, FOLLOWER=YES, LOAD CASE=1, OP=NEW", DeckBlock::Cload,
     "4 A1|34 YES|48 1|81 NEW", Lines::Flag},
    {"*DLOAD, AMPLITUDE=A1, LOAD CASE=1, OP=NEW, FOLLOWER=YES", DeckBlock::Dload,
     "4 A1|48 1|81 NEW|34 YES", Lines::Flag},
    {"*DSLOAD, AMPLITUDE=A1, LOAD CASE=1, OP=NEW, FOLLOWER=YES", DeckBlock::Dsload,
     "4 A1|48 1|81 NEW|34 YES", Lines::Flag},
    {"*CFLUX, AMPLITUDE=A1, OP=NEW", DeckBlock::Cflux, "4 A1|81 NEW", Lines::Flag},
    {"*DFLUX, AMPLITUDE=A1, OP=NEW", DeckBlock::Dflux, "4 A1|81 NEW", Lines::Flag},
    {"*CFILM, AMPLITUDE=A1, OP=NEW", DeckBlock::Cfilm, "4 A1|81 NEW", Lines::Flag},
    {"*FILM, AMPLITUDE=A1, LOAD CASE=2, OP=MOD", DeckBlock::Film, "4 A1|48 2|81 MOD", Lines::Flag},
    {"*SFILM, AMPLITUDE=A1, LOAD CASE=2, OP=NEW", DeckBlock::Sfilm, "4 A1|48 2|81 NEW",
     Lines::Flag},
    {"*RADIATE, ZERO=0., AMPLITUDE=A1, LOAD CASE=2, OP=MOD", DeckBlock::Radiate,
     "143 0.|4 A1|48 2|81 MOD", Lines::Flag},
    {"*TEMPERATURE, AMPLITUDE=A1, INPUT=t.inp, OP=NEW, FILE=res, BSTEP=1, BINC=2, ESTEP=3, EINC=4, "
     "MIDSIDE=1, USER",
     DeckBlock::Temperature, "4 A1|43 t.inp|81 NEW|31 res|12 1|10 2|29 3|22 4|51 1|136 -",
     Lines::Flag},
    {"*INITIAL CONDITIONS, TYPE=TEMPERATURE, INC=ALL, DEFINITION=X, INPUT=ic.inp, USER, "
     "VARIABLE=1",
     DeckBlock::InitialConditions, "132 TEMPERATURE|41 ALL|18 X|43 ic.inp|136 -|138 1",
     Lines::Text},
    {"*MODEL CHANGE, TYPE=ELEMENT, ADD, REMOVE", DeckBlock::ModelChange,
     "132 ELEMENT|0 STRAIN FREE|95 YES", Lines::Flag},
    {"*MODEL CHANGE, ADD=WITH STRAIN", DeckBlock::ModelChange, "0 WITHSTRAIN", Lines::Flag},
    {"*NODE FILE, FREQUENCY=1, VARIABLE=PRESELECT, NSET=N1", DeckBlock::NodeOutput,
     "222 2|35 1|138 PRESELECT|68 N1", Lines::Text},
    {"*NODE PRINT, FREQUENCY=1, NSET=N1", DeckBlock::NodeOutput, "222 1|35 1|68 N1", Lines::Text},
    {"*NODE OUTPUT, NSET=N1", DeckBlock::NodeOutput, "222 4|68 N1", Lines::Text},
    {"*EL FILE, FREQUENCY=1, POSITION=CENTROIDAL, ELSET=E1, DIRECTION=YES, "
     "VARIABLE=PRESELECT",
     DeckBlock::ElementOutput, "222 2|35 1|91 CENTROIDAL|24 E1|21 YES|138 PRESELECT", Lines::Text},
    {"*EL PRINT, ELSET=E1", DeckBlock::ElementOutput, "222 1|24 E1", Lines::Text},
    {"*ELEMENT OUTPUT, POSITION=NODES", DeckBlock::ElementOutput, "222 4|91 NODES", Lines::Text},
    {"*CONTACT FILE, VARIABLE=PRESELECT, NSET=N1, MASTER=M, SLAVE=S, FREQUENCY=1",
     DeckBlock::ContactOutput, "222 2|138 PRESELECT|68 N1|49 M|106 S|35 1", Lines::Text},
    {"*CONTACT PRINT, SLAVE=S", DeckBlock::ContactOutput, "222 1|106 S", Lines::Text},
    {"*CONTACT OUTPUT, MASTER=M", DeckBlock::ContactOutput, "222 4|49 M", Lines::Text},
};

// The calls one block gives: "S", its parameters, its data lines, its end and "Z" when the
// deck is accepted.
Calls ExpectedCalls(const KeywordRow& row, const Body& body) {
    const std::string block = DeckBlockName(row.block);
    Calls calls = {"S"};
    // The names the reader does not know on the keywords whose rule takes any (the rows spell
    // them FOO and BAR) are named before the block's first call.
    std::istringstream pieces(row.line);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        std::string name = piece.substr(0, piece.find('='));
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        if (name == "FOO" || name == "BAR") {
            calls.push_back("O " + block + " " + name + " 1");
        }
    }
    std::istringstream parameters(row.parameters);
    for (std::string piece; std::getline(parameters, piece, '|');) {
        calls.push_back("P " + block + " " + piece);
    }
    const std::string lineBlock = DeckBlockName(row.lineBlock.value_or(row.block));
    for (const std::string& line : body.lines) {
        calls.push_back("L " + lineBlock + " " + line);
    }
    if (body.accepted) {
        if (row.hasEnd) {
            calls.push_back("E " + block);
        }
        calls.push_back("Z");
    }
    return calls;
}

}  // namespace

// Each keyword line is accepted with all of its parameters, each parameter action receiving its
// id and text; the keyword's data lines come in their form and reach the right action with the
// right second argument; the block ends (or not) as its keyword says.
TEST(DeckKeywordBlocks, EveryKeywordWithItsParametersAndLines) {
    for (const KeywordRow& row : kRows) {
        for (const Body& body : BodiesOf(row.lines)) {
            const RecordedParse parsed = ParseRecorded(std::string(row.line) + "\n" + body.text);
            const std::string label = std::string(row.line) + " / " + body.text;
            EXPECT_EQ(parsed.result, body.accepted ? kDeckAccepted : kDeckSyntaxError)
                << label << parsed.out;
            EXPECT_EQ(parsed.calls, ExpectedCalls(row, body)) << label;
        }
    }
}

// A parameter the keyword has no place for, known to other keywords or to none, makes the
// block skipped: the actions hear of it once, with the keyword line's number, and its data
// lines reach no action; the deck reads on. Parameters the keyword defines without their
// changing what is built are left out and the block is read. A parameter the keyword lists but
// in a form it never takes, a line without a name, and the keywords that carry the deck's
// structure (*HEADING, *MATERIAL, *STEP, *END STEP) stay syntax errors.
TEST(DeckKeywordBlocks, ParametersAKeywordDoesNotList) {
    const struct {
        const char* line;
        const char* skipped;  // "<keyword> <parameter>"
    } skippedCases[] = {
        {"*NODE, TYPE=C3D8", "*NODE TYPE"},
        {"*ELEMENT, NSET=N1", "*ELEMENT NSET"},
        {"*BOUNDARY, FOO=1", "*BOUNDARY FOO"},
        {"*BOUNDARY, SUBMODEL", "*BOUNDARY SUBMODEL"},
        {"*SYSTEM, TYPE=R", "*SYSTEM TYPE"},
        {"*ELSET, ELSET=E, NSET=N", "*ELSET NSET"},
        {"*RIGID BODY, FOO", "*RIGID BODY FOO"},
        {"*HEAT TRANSFER, FOO=1", "*HEAT TRANSFER FOO"},
        {"*CLOAD, OP=NEW, TIME DELAY=0.5", "*CLOAD TIMEDELAY"},
        // Keywords whose rule takes any unknown name: one that would change the block skips it.
        {"*ELASTIC, MODULI=LONG TERM", "*ELASTIC MODULI"},
        {"*PLASTIC, HARDENING=KINEMATIC", "*PLASTIC HARDENING"},
        {"*STATIC, RIKS", "*STATIC RIKS"},
        // A tie of another kind (the solver's cyclic symmetry) is no tie.
        {"*TIE, NAME=T1, CYCLIC SYMMETRY, POSITION TOLERANCE=0.1", "*TIE CYCLICSYMMETRY"},
        // A nonlinear spring's lines are force and elongation pairs, never a stiffness.
        {"*SPRING, ELSET=SP1, NONLINEAR", "*SPRING NONLINEAR"},
        {"*RIGID BODY, REF NODE=1, PIN NSET=P", "*RIGID BODY PINNSET"},
        {"*SURFACE, NAME=S, COMBINE=UNION", "*SURFACE COMBINE"},
        {"*NSET, NSET=N, FOO", "*NSET FOO"},
        {"*HEAT TRANSFER, FOO=BAR", "*HEAT TRANSFER FOO"},
        {"*EL PRINT, FOO, ELSET=E", "*EL PRINT FOO"},
    };
    for (const auto& c : skippedCases) {
        const RecordedParse parsed =
            ParseRecorded("** first\n" + std::string(c.line) + "\n1, 2\n*NODE\n7, 0., 0., 0.\n");
        EXPECT_EQ(parsed.result, kDeckAccepted) << c.line << parsed.out;
        const Calls expected = {"S", "K " + std::string(c.skipped) + " 2", "L *NODE 7,0.,0.,0. 0",
                                "E *NODE", "Z"};
        EXPECT_EQ(parsed.calls, expected) << c.line;
    }

    const struct {
        const char* line;
        Calls calls;
    } ignoredCases[] = {
        {"*STATIC, ALLSDTOL=0.05", {"S", "E *STATIC", "Z"}},
        // DIRECT fixes the increments: read.
        {"*STATIC, DIRECT", {"S", "P *STATIC 163 -", "E *STATIC", "Z"}},
        {"*HEAT TRANSFER, MXDEM=0.1, STEADY STATE",
         {"S", "P *HEAT TRANSFER 161 -", "E *HEAT TRANSFER", "Z"}},
        {"*SHELL SECTION, CONTROLS=EC, ELSET=S, MATERIAL=M",
         {"S", "P *SHELL SECTION 24 S", "P *SHELL SECTION 50 M", "E *SHELL SECTION", "Z"}},
        {"*CONTACT PRINT, TOTALS=YES, FREQUENCY=2",
         {"S", "P *CONTACT FILE/PRINT/OUTPUT 222 1", "P *CONTACT FILE/PRINT/OUTPUT 35 2",
          "E *CONTACT FILE/PRINT/OUTPUT", "Z"}},
        {"*PLASTIC, HARDENING=ISOTROPIC", {"S", "E *PLASTIC", "Z"}},
        {"*ELSET, ELSET=E, INTERNAL, UNSORTED", {"S", "P *ELSET 24 E", "E *ELSET", "Z"}},
        {"*FREQUENCY, EIGENSOLVER=LANCZOS, SIM",
         {"S", "P *FREQUENCY 27 LANCZOS", "E *FREQUENCY", "Z"}},
        // A step is never skipped: it is read without the name, which the actions hear of.
        {"*STEP, NLGEOM, EXTRAPOLATION=PARABOLIC, SOLVER=ITERATIVE",
         {"S", "P *STEP 59 YES", "E *STEP", "Z"}},
        {"*STEP, FOO=1, NAME=S1", {"S", "O *STEP FOO 1", "P *STEP 57 S1", "E *STEP", "Z"}},
        // An unknown keyword's line may hold an empty name.
        {"*PREPRINT, , ECHO=NO", {"S", "U *PREPRINT", "U NO", "Z"}},
    };
    for (const auto& c : ignoredCases) {
        const RecordedParse parsed = ParseRecorded(std::string(c.line) + "\n");
        EXPECT_EQ(parsed.result, kDeckAccepted) << c.line << parsed.out;
        EXPECT_EQ(parsed.calls, c.calls) << c.line;
    }

    const char* const refused[] = {
        "*MATERIAL, TYPE=X",
        "*HEADING, NAME=X",
        "*EXPANSION, DEPENDENCIES=A",
        "*STEP, , NLGEOM",
        "*END STEP, FOO",
        "*NODE, NSET",
        "*ELEMENT, TYPE=C3D8, ,ELSET=A",
        "*ELGEN, ALL NODES",
    };
    for (const char* line : refused) {
        EXPECT_EQ(ParseRecorded(std::string(line) + "\n").result, kDeckSyntaxError) << line;
    }
}

// *HEADING: only first, alone or with SPARSE; each title line reaches the title action.
TEST(DeckKeywordBlocks, Heading) {
    const RecordedParse parsed = ParseRecorded("*HEADING, SPARSE\nMy model, v2\nLoad case 1\n");
    EXPECT_EQ(parsed.result, kDeckAccepted);
    EXPECT_EQ(parsed.calls, (Calls{"S", "T Mymodel,v2", "T Load case 1", "Z"}));
}

// *SPRING's keyword line may end with a blank line; *ORIENTATION counts blank lines but takes
// no run of three of them.
TEST(DeckKeywordBlocks, BlankLinesWhereAKeywordAllowsThem) {
    const RecordedParse spring = ParseRecorded("*SPRING, ELSET=SP\n\n1, 2\n1000.\n");
    EXPECT_EQ(spring.result, kDeckAccepted) << spring.out;
    EXPECT_EQ(spring.calls, (Calls{"S", "P *SPRING 24 SP", "L *SPRING 1,2 0", "L *SPRING 1000. 0",
                                   "E *SPRING", "Z"}));

    const RecordedParse orientation =
        ParseRecorded("*ORIENTATION, NAME=O\n1., 0., 0., 0., 1., 0.\n\n3, 30.\n");
    EXPECT_EQ(orientation.calls,
              (Calls{"S", "P *ORIENTATION 57 O", "L *ORIENTATION 1.,0.,0.,0.,1.,0. 1",
                     "L *ORIENTATION 3,30. 3", "E *ORIENTATION", "Z"}));
    EXPECT_EQ(ParseRecorded("*ORIENTATION, NAME=O\n1., 0., 0.\n\n\n3, 30.\n").result,
              kDeckSyntaxError);

    const RecordedParse beam = ParseRecorded("*BEAM SECTION, SECTION=RECT\n1., 2.\n\n\n0., 1.\n");
    EXPECT_EQ(beam.calls, (Calls{"S", "P *BEAM SECTION 99 RECT", "L *BEAM SECTION 1.,2. 1",
                                 "L *BEAM SECTION 0.,1. 4", "E *BEAM SECTION", "Z"}));
}
