#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ParsedDeck.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/parser/DeckParser.h"

using namespace PelmorOrvia;

// Every field that a data-line reader declares a number (KeywordActionTable.h), swept from the
// readers' own declarations: a text that is not the number the field needs refuses the line or
// leaves it out, with the deck's file and line, the field's place and its text. A reader that
// declares its fields later is swept without a change here, once its block has a place in a
// deck below.

namespace {

// Where a block's data line stands: the deck before the line (keyword line last), a line the
// reader takes, and the deck after it; and the lines the block's end leaves out as well when
// that line is (a node copy or map whose values do not all read is not made).
struct Placement {
    std::string before;
    std::string good;
    std::string after;
};

const std::string kTruss =
    "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=T3D2, ELSET=E1\n1, 1, 2\n"
    "*NSET, NSET=TOP\n2\n";
const std::string kSolid =
    "*NODE\n1,0.,0.,0.\n2,1.,0.,0.\n3,1.,1.,0.\n4,0.,1.,0.\n5,0.,0.,1.\n6,1.,0.,1.\n"
    "7,1.,1.,1.\n8,0.,1.,1.\n*ELEMENT, TYPE=C3D8, ELSET=E1\n1,1,2,3,4,5,6,7,8\n";
const std::string kStep = "*STEP\n*STATIC\n";
const std::string kHeatStep = "*STEP\n*HEAT TRANSFER\n";
const std::string kEndStep = "*END STEP\n";

Placement InMaterial(const std::string& keyword, const std::string& good) {
    return {kTruss + "*MATERIAL, NAME=M\n" + keyword + "\n", good, ""};
}
Placement InStep(const std::string& step, const std::string& keyword, const std::string& good) {
    return {kTruss + step + keyword + "\n", good, kEndStep};
}

const std::map<DeckBlock, Placement>& Placements() {
    using B = DeckBlock;
    static const std::map<DeckBlock, Placement> placements = {
        {B::Amplitude, {"*AMPLITUDE, NAME=A\n", "0., 0., 1., 1.", ""}},
        {B::Node, {"*NODE\n", "7, 1., 2., 3., 0., 0., 1.", ""}},
        {B::KinematicCoupling, {kTruss + "*KINEMATIC COUPLING, REF NODE=1\n", "2, 1, 3", ""}},
        {B::Kinematic,
         {kSolid + "*SURFACE, NAME=F\nE1, S1\n*COUPLING, REF NODE=1, SURFACE=F, "
                   "CONSTRAINT NAME=C\n*KINEMATIC\n",
          "1, 3", ""}},
        {B::Distributing,
         {kSolid + "*SURFACE, NAME=F\nE1, S1\n*COUPLING, REF NODE=1, SURFACE=F, "
                   "CONSTRAINT NAME=C\n*DISTRIBUTING\n",
          "1, 3", ""}},
        {B::Equation, {kTruss + "*EQUATION\n2\n", "1, 1, 1., 2, 1, -1.", ""}},
        {B::Surface, {kSolid + "*SURFACE, NAME=F\n", "1, S1", ""}},
        {B::Tie, {kSolid + "*TIE, NAME=T\n", "A, B", ""}},
        {B::ContactInterference,
         {kSolid + "*STEP\n*STATIC\n*CONTACT INTERFERENCE\n", "A, B, 0.1", kEndStep}},
        {B::SurfaceBehavior,
         {"*SURFACE INTERACTION, NAME=I\n*SURFACE BEHAVIOR, PRESSURE-OVERCLOSURE=LINEAR\n",
          "1.E6, 0., 0.", ""}},
        {B::Centroid,
         {kTruss + "*BEAM GENERAL SECTION, ELSET=E1, SECTION=GENERAL\n1., 2., 3.\n\n4., 5.\n"
                   "*CENTROID\n",
          "0.1, 0.2", ""}},
        {B::InitialConditions,
         {kTruss + "*INITIAL CONDITIONS, TYPE=TEMPERATURE\n", "TOP, 20., 0., 0.", ""}},
        {B::Boundary, InStep(kStep, "*BOUNDARY", "1, 1, 3, 0.5")},
        {B::Cload, InStep(kStep, "*CLOAD", "2, 1, 10.")},
        {B::Cflux, InStep(kHeatStep, "*CFLUX", "2, 11, 10.")},
        {B::Cfilm, InStep(kHeatStep, "*CFILM", "2, 1., 20., 5.")},
        {B::Film, InStep(kHeatStep, "*FILM", "1, F1, 20., 5.")},
        {B::Sfilm, InStep(kHeatStep, "*SFILM", "1, F, 20., 5.")},
        {B::FilmProperty, {kTruss + "*FILM PROPERTY, NAME=H\n", "5., 20.", ""}},
        {B::Radiate, InStep(kHeatStep, "*RADIATE", "1, R1, 20., 0.5")},
        {B::Dload, InStep(kStep, "*DLOAD", "1, P1, 10.")},
        {B::Temperature, InStep(kStep, "*TEMPERATURE", "TOP, 50., 0., 0.")},
        {B::Dsload, InStep(kStep, "*DSLOAD", "F, P, 10.")},
        {B::Dflux, InStep(kHeatStep, "*DFLUX", "1, S1, 10.")},
        {B::Static, {kTruss + "*STEP\n*STATIC\n", "0.1, 1., 1.E-5, 1.", kEndStep}},
        {B::Buckle, {kTruss + "*STEP\n*BUCKLE\n", "2, 0.01", kEndStep}},
        {B::Frequency, {kTruss + "*STEP\n*FREQUENCY\n", "2, 0., 10.", kEndStep}},
        {B::HeatTransfer, {kTruss + "*STEP\n*HEAT TRANSFER\n", "0.1, 1., 1.E-5, 1.", kEndStep}},
        {B::Element, {kTruss + "*ELEMENT, TYPE=T3D2, ELSET=E2\n", "3, 1, 2", ""}},
        {B::Mpc, {kTruss + "*MPC\n", "BEAM, 2, 1", ""}},
        {B::Nset, {kTruss + "*NSET, NSET=N2\n", "1, 2, TOP", ""}},
        {B::Elset, {kTruss + "*ELSET, ELSET=E2\n", "1, E1", ""}},
        {B::System, {"*SYSTEM\n", "0., 0., 0., 1., 0., 0.", "*NODE\n9, 1., 1., 1.\n"}},
        {B::Transform, {kTruss + "*TRANSFORM, NSET=TOP\n", "1., 0., 0., 0., 1., 0.", ""}},
        {B::NodalThickness, {kTruss + "*NODAL THICKNESS\n", "1, 0.1", ""}},
        {B::Ngen, {"*NODE\n1, 0., 0., 0.\n5, 4., 0., 0.\n*NGEN\n", "1, 5, 1", ""}},
        {B::Nfill,
         {"*NODE\n1,0.,0.,0.\n2,0.,1.,0.\n11,1.,0.,0.\n12,1.,1.,0.\n*NSET, NSET=A\n1, 2\n"
          "*NSET, NSET=B\n11, 12\n*NFILL\n",
          "A, B, 10, 1", ""}},
        {B::Ncopy,
         {kTruss + "*NCOPY, CHANGE NUMBER=100, OLD SET=TOP, SHIFT\n", "1., 0., 0.",
          "0., 0., 0., 0., 0., 1., 0.\n"}},
        {B::Nmap,
         {kTruss + "*NMAP, NSET=TOP, TYPE=RECTANGULAR\n", "0., 0., 0., 1., 0., 0.",
          "0., 1., 0.\n"}},
        {B::Elgen,
         {"*NODE\n1,0.,0.,0.\n2,1.,0.,0.\n3,2.,0.,0.\n*ELEMENT, TYPE=T3D2, ELSET=E1\n1, 1, 2\n"
          "*ELGEN, ELSET=G\n",
          "1, 2, 1, 1, 1, 1, 1, 1, 1, 1", ""}},
        {B::ShearCenter,
         {kTruss + "*BEAM GENERAL SECTION, ELSET=E1, SECTION=GENERAL\n1., 2., 3.\n\n4., 5.\n"
                   "*SHEAR CENTER\n",
          "0.1, 0.2", ""}},
        {B::SectionPoints,
         {kTruss + "*BEAM GENERAL SECTION, ELSET=E1, SECTION=GENERAL\n1., 2., 3.\n\n4., 5.\n"
                   "*SECTION POINTS\n",
          "0.1, 0.2", ""}},
        {B::BeamGeneralSection,
         {kTruss + "*BEAM GENERAL SECTION, ELSET=E1, SECTION=GENERAL\n", "1., 2., 0., 3., 4.", ""}},
        {B::BeamSection,
         {kTruss + "*BEAM SECTION, ELSET=E1, MATERIAL=M, SECTION=RECT\n", "0.1, 0.2", ""}},
        {B::SolidSection, {kTruss + "*SOLID SECTION, ELSET=E1, MATERIAL=M\n", "0.01", ""}},
        {B::ShellSection, {kTruss + "*SHELL SECTION, ELSET=E1, MATERIAL=M\n", "0.1, 5", ""}},
        {B::MembraneSection, {kTruss + "*MEMBRANE SECTION, ELSET=E1, MATERIAL=M\n", "0.1", ""}},
        {B::Mass, {kTruss + "*MASS, ELSET=E1\n", "1.5", ""}},
        {B::RotaryInertia, {kTruss + "*ROTARY INERTIA, ELSET=E1\n", "1., 2., 3., 0., 0., 0.", ""}},
        {B::GasketSection,
         {kTruss + "*GASKET SECTION, ELSET=E1, MATERIAL=M\n", "1., 0., 0., 1.", ""}},
        {B::Spring, {kTruss + "*SPRING, ELSET=E1\n", "1, 3", "10.\n"}},
        {B::Orientation, {"*ORIENTATION, NAME=O\n", "1., 0., 0., 0., 1., 0.", "3, 0.\n"}},
        {B::Friction, {"*SURFACE INTERACTION, NAME=I\n*FRICTION\n", "0.2, 1000.", ""}},
        {B::GapConductance, {"*SURFACE INTERACTION, NAME=I\n*GAP CONDUCTANCE\n", "100., 0.", ""}},
        {B::ContactPair,
         {kSolid + "*SURFACE INTERACTION, NAME=I\n*CONTACT PAIR, INTERACTION=I\n", "A, B", ""}},
        {B::Clearance,
         {kSolid + "*CLEARANCE, MASTER=A, SLAVE=B, TABULAR\n", "0.1, 1., 2., 3., 4., 5., 6., 7.",
          ""}},
        {B::PreTensionSection,
         {kSolid + "*SURFACE, NAME=F\nE1, S1\n*PRE-TENSION SECTION, SURFACE=F, NODE=1\n",
          "1., 0., 0.", ""}},
        {B::ModelChange, InStep(kStep, "*MODEL CHANGE, TYPE=ELEMENT, REMOVE", "1, E1")},
        {B::Controls,
         InStep(kStep, "*CONTROLS, PARAMETERS=FIELD, FIELD=DISPLACEMENT", "0.005, 0.01, , 0.02")},
        {B::NodeOutput, InStep(kStep, "*NODE PRINT, NSET=TOP", "U, RF")},
        {B::ElementOutput, InStep(kStep, "*EL PRINT, ELSET=E1", "S")},
        {B::ContactOutput, InStep(kStep, "*CONTACT PRINT", "CSTR")},
        {B::Elastic, InMaterial("*ELASTIC", "210000., 0.3")},
        {B::Conductivity, InMaterial("*CONDUCTIVITY", "50., 20.")},
        {B::Creep, InMaterial("*CREEP", "1.E-10, 3., 0.")},
        {B::Density, InMaterial("*DENSITY", "7.85E-9, 20.")},
        {B::Expansion, InMaterial("*EXPANSION", "1.2E-5, 20.")},
        {B::FailStrain, InMaterial("*FAIL STRAIN", "0.01, 0.01, 0.01, 0.01, 0.01")},
        {B::FailStress, InMaterial("*FAIL STRESS", "100., 100., 100., 100., 100.")},
        {B::LatentHeat, InMaterial("*LATENT HEAT", "100., 20., 30.")},
        {B::Plastic, InMaterial("*PLASTIC", "250., 0., 20.")},
        {B::SpecificHeat, InMaterial("*SPECIFIC HEAT", "4.6E8, 20.")},
        {B::Viscoelastic, InMaterial("*VISCOELASTIC, TIME=PRONY", "0.1, 0.1, 1.")},
        {B::GasketElasticity, InMaterial("*GASKET ELASTICITY", "100., 0.3, 20., 0.")},
        {B::GasketThicknessBehavior, InMaterial("*GASKET THICKNESS BEHAVIOR", "0., 0.")},
        {B::Hyperelastic, InMaterial("*HYPERELASTIC, NEO HOOKE", "80., 0.001, 20.")},
        {B::Hyperfoam, InMaterial("*HYPERFOAM", "0.16, 8.8, 0., 20.")},
        {B::UniaxialTestData, InMaterial("*UNIAXIAL TEST DATA", "1., 0.1")},
        {B::BiaxialTestData, InMaterial("*BIAXIAL TEST DATA", "1., 0.1")},
        {B::PlanarTestData, InMaterial("*PLANAR TEST DATA", "1., 0.1")},
        {B::VolumetricTestData, InMaterial("*VOLUMETRIC TEST DATA", "1., 0.9")},
        {B::ShearTestData, InMaterial("*SHEAR TEST DATA", "1., 0.1")},
        {B::CombinedTestData, InMaterial("*COMBINED TEST DATA", "1., 0.1, 2.")},
    };
    return placements;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t comma = line.find(',');; comma = line.find(',', from)) {
        std::string field = line.substr(from, comma == std::string::npos ? comma : comma - from);
        field.erase(0, field.find_first_not_of(' '));
        fields.push_back(field);
        if (comma == std::string::npos) {
            return fields;
        }
        from = comma + 1;
    }
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : ", ") + fields[i];
    }
    return line;
}

// The declared letter of field index, as the reader's declaration gives it.
char KindOf(std::string_view declaration, std::size_t index) {
    return FieldDeclared(declaration, index).kind;
}

struct Wrong {
    const char* text;
    const char* why;
};

// Texts a field of the letter refuses, with what the listing says of them.
std::vector<Wrong> WrongTexts(char kind) {
    switch (kind) {
        case 'R':
            return {{"abc", "is not a number"},
                    {"1.2.3", "is not a number"},
                    {"0x1p+-3", "is not a number"},
                    {"1e400", "is not a number"},
                    {"nan", "is not a number"}};
        case 'I':
            return {{"abc", "is not a whole number"}, {"2.5", "is not a whole number"}};
        case 'D':
            return {{"x", "is not a degree of freedom"},
                    {"0", "is not a degree of freedom"},
                    {"1.5", "is not a degree of freedom"}};
        case 'd':
            return {{"x", "is not a degree of freedom"},
                    {"-1", "is not a degree of freedom"},
                    {"1.5", "is not a degree of freedom"}};
        case 'T':
            // Any other text is a set name, as the solver reads it ("7x", "1.5", "1E3").
            return {{"99999999999", "is neither a node or element number nor a set name"},
                    {"-99999999999", "is neither a node or element number nor a set name"}};
        default:
            return {};
    }
}

int LineOf(const std::string& text) {
    int line = 1;
    for (const char ch : text) {
        line += ch == '\n' ? 1 : 0;
    }
    return line;
}

// The sweep below reaches a reader through its declaration: a reader without one would escape
// it, so every block with a data-line action declares its fields (a reader of names and labels
// alone declares '-' fields).
TEST(DataLineFields, EveryDataLineReaderDeclaresItsFields) {
    const KeywordActionTable& table = KeywordActions::Table();
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        if (table.HasDataLineAction(block)) {
            EXPECT_NE(table.DataLineFields(block), nullptr) << DeckBlockName(block);
        }
    }
}

TEST(DataLineFields, EveryDeclaredNumberFieldRefusesWhatIsNoNumber) {
    const KeywordActionTable& table = KeywordActions::Table();
    int swept = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const char* declaration = table.DataLineFields(block);
        if (declaration == nullptr) {
            continue;
        }
        SCOPED_TRACE(DeckBlockName(block));
        const auto placed = Placements().find(block);
        ASSERT_NE(placed, Placements().end()) << "a declared reader needs a place in a deck here";
        const Placement& p = placed->second;
        const bool refuses = declaration[0] == '!';

        // The good line reads without a word.
        ParsedDeck good;
        EXPECT_EQ(good.Parse(p.before + p.good + "\n" + p.after), kDeckAccepted) << good.out;
        EXPECT_EQ(good.Fated(PelmorOrvia::Fate::kRefused) + good.Fated(PelmorOrvia::Fate::kLeftOut),
                  0)
            << good.out;

        const std::vector<std::string> fields = Fields(p.good);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            for (const Wrong& wrong : WrongTexts(KindOf(declaration, i))) {
                std::vector<std::string> bad = fields;
                bad[i] = wrong.text;
                SCOPED_TRACE(Joined(bad));
                ParsedDeck d;
                d.Parse(p.before + Joined(bad) + "\n" + p.after);
                const std::string line =
                    "  ...ERROR : deck.inp, line " + std::to_string(LineOf(p.before)) + ": field " +
                    std::to_string(i + 1) + ", '" + wrong.text + "', " + wrong.why;
                // A reader that takes its line upper-cased names the text so.
                std::string upper = line;
                for (std::size_t at = line.rfind(", '") + 3; at < line.rfind("', "); ++at) {
                    upper[at] =
                        static_cast<char>(std::toupper(static_cast<unsigned char>(upper[at])));
                }
                // The message ends with the line's fate, as its FATE line gives it.
                const Fate fate = refuses ? Fate::kRefused : Fate::kLeftOut;
                EXPECT_EQ(d.Count(ParsedDeck::Said(line, fate)) +
                              (upper != line ? d.Count(ParsedDeck::Said(upper, fate)) : 0),
                          1)
                    << d.out;
                // (A block its lines all leave may be named at the line too.)
                EXPECT_GE(d.FatedAt(LineOf(p.before), fate), 1) << d.out;
                ++swept;
            }
        }
    }
    EXPECT_GT(swept, 150);  // the sweep reached the declarations
}

// Every field declared a target (an id or a set name), swept from the same declarations: a set
// whose name begins with a digit or reads partly like a number is the set, as the solver reads
// it, in any case. The deck defines it as a node set and an element set; the line is never
// refused or left out for its name, and the name never reaches the listing as a number.
TEST(DataLineFields, EveryTargetFieldTakesASetNamedLikeANumber) {
    const char* const names[] = {"1BASE", "9top", "1E3", "2e-1", "1.5", "0X1F", "7x", "1D2", "NaN"};
    const KeywordActionTable& table = KeywordActions::Table();
    int swept = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const char* declaration = table.DataLineFields(block);
        if (declaration == nullptr) {
            continue;
        }
        SCOPED_TRACE(DeckBlockName(block));
        const Placement& p = Placements().at(block);
        const std::vector<std::string> fields = Fields(p.good);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (KindOf(declaration, i) != 'T') {
                continue;
            }
            for (const char* name : names) {
                std::vector<std::string> named = fields;
                named[i] = name;
                SCOPED_TRACE(Joined(named));
                // The sets go right after the mesh, where the deck has one.
                std::string before = p.before;
                const std::string sets =
                    std::string("*NSET, NSET=") + name + "\n1\n*ELSET, ELSET=" + name + "\n1\n";
                for (const std::string& mesh : {kTruss, kSolid}) {
                    if (before.compare(0, mesh.size(), mesh) == 0) {
                        before.insert(mesh.size(), sets);
                        break;
                    }
                }
                ParsedDeck d;
                EXPECT_EQ(d.Parse(before + Joined(named) + "\n" + p.after), kDeckAccepted) << d.out;
                EXPECT_EQ(d.Fated(PelmorOrvia::Fate::kRefused), 0) << d.out;
                EXPECT_EQ(d.out.find("nor a set name"), std::string::npos) << d.out;
                EXPECT_EQ(d.out.find("is out of range or not a number"), std::string::npos)
                    << d.out;
                ++swept;
            }
        }
    }
    EXPECT_GT(swept, 80);  // the sweep reached the target fields
}

}  // namespace

// Every placed block's reader, swept from the same table: a field planted past the fields the
// line above gives is named at its line (a note that the import does not read it, or the line
// refused or left out with the field's text), never dropped without a word. A block whose reader
// takes every field of its line, or whose reader reads its line's text itself (so nothing marks
// what it reads), is listed below with the reason; a block placed later that drops the field
// fails here until its reader names it or it is listed.
namespace {

// Blocks the planted field sweep passes over, with why.
const std::map<DeckBlock, const char*>& PlantedFieldSkips() {
    using B = DeckBlock;
    static const char* const kEvery = "its reader reads every field of a line (rows of values)";
    static const char* const kIds = "its fields are a list of ids, set names or variables";
    static const std::map<DeckBlock, const char*> skips = {
        {B::Amplitude, kEvery},     {B::Equation, kEvery},    {B::Elastic, kEvery},
        {B::Conductivity, kEvery},  {B::Creep, kEvery},       {B::Density, kEvery},
        {B::Expansion, kEvery},     {B::FailStrain, kEvery},  {B::FailStress, kEvery},
        {B::LatentHeat, kEvery},    {B::Plastic, kEvery},     {B::SpecificHeat, kEvery},
        {B::SectionPoints, kEvery}, {B::Nset, kIds},          {B::Elset, kIds},
        {B::ModelChange, kIds},     {B::Mpc, kIds},           {B::NodeOutput, kIds},
        {B::ElementOutput, kIds},   {B::ContactOutput, kIds},
    };
    return skips;
}

TEST(DataLineFields, AFieldPastWhatTheReaderReadsIsNamedAtItsLine) {
    const KeywordActionTable& table = KeywordActions::Table();
    int swept = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const auto placed = Placements().find(block);
        if (!table.HasDataLineAction(block) || placed == Placements().end() ||
            PlantedFieldSkips().count(block) != 0) {
            continue;
        }
        SCOPED_TRACE(DeckBlockName(block));
        const Placement& p = placed->second;
        ParsedDeck d;
        d.Parse(p.before + p.good + ", 77\n" + p.after);
        const std::string place = "deck.inp, line " + std::to_string(LineOf(p.before)) + ":";
        int named = 0;
        std::istringstream lines(d.out);
        for (std::string line; std::getline(lines, line);) {
            named += line.find(place) != std::string::npos && line.find("77") != std::string::npos;
        }
        EXPECT_EQ(named, 1) << "the planted field is dropped without a word: name it, or list the "
                               "block above with the reason\n"
                            << d.out;
        // The field is named apart: the line's own values stay (never joined onto its last).
        EXPECT_EQ(d.Fated(PelmorOrvia::Fate::kRefused) + d.Fated(PelmorOrvia::Fate::kLeftOut), 0)
            << d.out;
        ++swept;
    }
    EXPECT_GT(swept, 15);
}

// Where a block without data lines stands: the deck before its keyword line (that line last)
// and after it.
const std::map<DeckBlock, Placement>& KeywordPlacements() {
    using B = DeckBlock;
    static const std::map<DeckBlock, Placement> placements = {
        {B::Elcopy, {kTruss + "*ELCOPY, ELEMENT SHIFT=10, SHIFT NODES=0, OLD SET=E1\n", "", ""}},
        {B::Material, {kTruss + "*MATERIAL, NAME=M\n", "", "*ELASTIC\n1., 0.3\n"}},
        {B::GasketBehavior,
         {kTruss + "*GASKET BEHAVIOR, NAME=G\n", "", "*GASKET THICKNESS BEHAVIOR\n0., 0.\n"}},
        {B::SurfaceInteraction, {"*SURFACE INTERACTION, NAME=I\n", "", "*FRICTION\n0.2\n"}},
        {B::ChangeFriction,
         {kTruss + "*SURFACE INTERACTION, NAME=I\n*FRICTION\n0.1\n" + kStep +
              "*CHANGE FRICTION, INTERACTION=I\n",
          "", "*FRICTION\n0.2\n" + kEndStep}},
        {B::Coupling,
         {kSolid + "*SURFACE, NAME=F\nE1, S1\n*COUPLING, REF NODE=1, SURFACE=F, "
                   "CONSTRAINT NAME=C\n",
          "", "*KINEMATIC\n1, 3\n"}},
        {B::RigidBody, {kTruss + "*RIGID BODY, REF NODE=1, ELSET=E1\n", "", ""}},
        {B::PhysicalConstants, {"*PHYSICAL CONSTANTS, ABSOLUTE ZERO=-273.15\n", "", ""}},
        {B::Step, {kTruss + "*STEP\n", "", "*STATIC\n" + kEndStep}},
        {B::EndStep, {kTruss + kStep + kEndStep, "", ""}},
        {B::Output, {kTruss + kStep + "*OUTPUT, FIELD\n", "", kEndStep}},
    };
    return placements;
}

// Whether a listing line is at the deck's line and names text there (or refuses the line).
int NamedAt(const std::string& out, int line, const std::string& text) {
    const std::string place = "deck.inp, line " + std::to_string(line) + ":";
    int named = 0;
    std::istringstream lines(out);
    for (std::string listed; std::getline(lines, listed);) {
        named +=
            listed.find(place) != std::string::npos &&
            (listed.find(text) != std::string::npos || listed.find("ERROR") != std::string::npos);
    }
    return named;
}

// Every row of the reader's table (every keyword block) in a small deck of its own, planted
// twice: a parameter no reader knows on its keyword line, and a field past the fields its first
// data line gives. Each plant is named at its line (the parameter or the field with its text, or
// the line refused); a block whose reader reads every field of a line as one more value or
// member (PlantedFieldSkips) takes the field as such, and is counted apart. Nothing is dropped
// without a word: a block added to the table fails here until it has a place in a deck.
TEST(DataLineFields, APlantedParameterAndFieldAreNamedOnEveryRow) {
    const KeywordActionTable& table = KeywordActions::Table();
    int rows = 0;
    int plants = 0;
    int named = 0;
    std::string read;
    int readCount = 0;
    std::vector<std::string> silent;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        SCOPED_TRACE(DeckBlockName(block));
        auto placed = Placements().find(block);
        if (placed == Placements().end()) {
            placed = KeywordPlacements().find(block);
        }
        if (placed == KeywordPlacements().end()) {
            ADD_FAILURE() << "every block of the table needs a place in a deck here";
            continue;
        }
        ++rows;
        const Placement& p = placed->second;
        const bool data = table.HasDataLineAction(block);
        ASSERT_EQ(data, !p.good.empty()) << "a block with a data-line reader is placed with a line";
        const std::string line = data ? p.good + "\n" : "";
        // The keyword line is the last line before the data line.
        const int keywordLine = LineOf(p.before) - 1;
        {
            ++plants;
            const std::string before = p.before.substr(0, p.before.size() - 1) + ", ZZPLANTED=7\n";
            ParsedDeck d;
            d.Parse(before + line + p.after);
            if (NamedAt(d.out, keywordLine, "ZZPLANTED") > 0) {
                ++named;
            } else {
                silent.push_back(std::string(DeckBlockName(block)) + ", ZZPLANTED=7\n" + d.out);
            }
        }
        if (!data) {
            continue;
        }
        ++plants;
        ParsedDeck d;
        d.Parse(p.before + p.good + ", 77\n" + p.after);
        if (NamedAt(d.out, keywordLine + 1, "77") > 0) {
            ++named;
        } else if (PlantedFieldSkips().count(block) != 0) {
            read += std::string(readCount++ == 0 ? "" : ", ") + DeckBlockName(block);
        } else {
            silent.push_back(std::string(DeckBlockName(block)) + " data line, 77\n" + d.out);
        }
    }
    std::cout << "planted on every row: " << rows << " rows, " << plants << " plants, " << named
              << " named, " << readCount << " read as one more value or member (" << read << "), "
              << silent.size() << " silent\n";
    EXPECT_EQ(rows, kDeckBlockCount);
    EXPECT_EQ(silent, std::vector<std::string>{});
}

// The solver cuts a data line at its commas only, its blanks taken out ("1 2 3" is "123"); the
// reader reads a line without a comma at its blanks. Every reader's line given with blanks for its
// commas is named at its line, where the reader took it or left it out: never read as its columns
// without a word. The generation keywords, which the solver does not read, take the columns as
// they are meant.
TEST(DataLineFields, ALineWithoutACommaIsNamedAtItsLine) {
    const KeywordActionTable& table = KeywordActions::Table();
    int swept = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const auto placed = Placements().find(block);
        if (!table.HasDataLineAction(block) || placed == Placements().end()) {
            continue;
        }
        SCOPED_TRACE(DeckBlockName(block));
        const Placement& p = placed->second;
        std::string blanks;
        int words = 0;
        bool inWord = false;
        for (const char c : p.good) {
            const bool parts = c == ',' || c == ' ' || c == '\t';
            words += !parts && !inWord ? 1 : 0;
            inWord = !parts;
            blanks += c == ',' ? ' ' : c;
        }
        if (words < 2) {
            continue;
        }
        ParsedDeck d;
        d.Parse(p.before + "  " + blanks + "\n" + p.after);
        const std::string place = "deck.inp, line " + std::to_string(LineOf(p.before)) + ":";
        const bool generates = block == DeckBlock::Ngen || block == DeckBlock::Nfill ||
                               block == DeckBlock::Ncopy || block == DeckBlock::Nmap ||
                               block == DeckBlock::Elgen;
        if (generates) {
            EXPECT_EQ(d.out.find("no comma"), std::string::npos) << d.out;
        } else {
            EXPECT_NE(d.out.find(place), std::string::npos)
                << "'" << blanks << "' is read without a word\n"
                << d.out;
        }
        ++swept;
    }
    EXPECT_GT(swept, 40);
}

// The note gives the one field the solver reads and how many the import read; a word alone, with
// blanks around it, is the same field to both.
TEST(DataLineFields, ALineWithoutACommaNamesTheFieldTheSolverReads) {
    ParsedDeck d;
    ASSERT_EQ(d.Parse("*NODE\n1, 0., 0., 0.\n2 1. 0.\t0.\n*NSET, NSET=A\n  1\n2\n"), kDeckAccepted);
    EXPECT_EQ(d.Count("  ...WARNING : deck.inp, line 3: *NODE data line has no comma: the "
                      "solver reads it as the one field '21.0.0.', the import as 4 fields "
                      "parted by blanks"),
              1)
        << d.out;
    EXPECT_EQ(d.out.find("line 5"), std::string::npos) << d.out;
    EXPECT_EQ(d.out.find("line 6"), std::string::npos) << d.out;
}

}  // namespace

namespace {

// A line with more fields than its reader takes keeps the ones it takes: the field past them is
// its own, named at the line, never joined onto the last (where it would make that field no
// number or no id, and the line refused).
TEST(DataLineFields, AFieldPastTheReadersLastStaysApart) {
    std::string members;
    for (int id = 1; id <= 17; ++id) {
        members += (id == 1 ? "" : ", ") + std::to_string(id);
    }
    struct Case {
        std::string before;  // after the truss, keyword line last
        std::string line;
        std::string after;
        std::string named;
    };
    const Case cases[] = {
        {"*NSET, NSET=N\n", members, "", "*NSET data line: field 17 ('17')"},
        {kStep + "*BOUNDARY\n", "1, 1, 3, 0.5, 7.", kEndStep,
         "*BOUNDARY data line: field 5 ('7.')"},
        // Load lines: a force, a temperature, a gravity past its direction (a rotation's point
        // and axis are no fields of it) and a rotation past its axis.
        {kStep + "*CLOAD\n", "2, 1, 10., 7.", kEndStep, "*CLOAD data line: field 4 ('7.')"},
        {kStep + "*DLOAD\n", "E1, GRAV, 9.81, 0., 0., -1., 7.", kEndStep,
         "*DLOAD data line: field 7 ('7.')"},
        {kStep + "*DLOAD\n", "E1, CENTRIF, 1., 0., 0., 0., 0., 0., 1., 7.", kEndStep,
         "*DLOAD data line: field 10 ('7.')"},
        {kStep + "*TEMPERATURE\n", "2, 100., 7.", kEndStep,
         "*TEMPERATURE data line: field 3 ('7.')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedDeck d;
        ASSERT_EQ(d.Parse(kTruss + c.before + c.line + "\n" + c.after), kDeckAccepted) << d.out;
        EXPECT_EQ(d.Fated(PelmorOrvia::Fate::kRefused) + d.Fated(PelmorOrvia::Fate::kLeftOut), 0)
            << d.out;
        EXPECT_EQ(
            d.Count("  ...WARNING : deck.inp, line " + std::to_string(LineOf(kTruss + c.before)) +
                    ": " + c.named + " is not read by the import"),
            1)
            << d.out;
    }
}

// A reader that reads its line's text itself checks the line cut at its blanks when it has no
// comma: a field after the first blank is checked as well, never passed over.
TEST(DataLineFields, ALineWithoutCommasIsCheckedAtItsBlanks) {
    struct Case {
        std::string before;
        std::string line;
        std::string message;
        bool refused;
    };
    const Case cases[] = {
        {"*SURFACE INTERACTION, NAME=I\n*FRICTION\n", "0.2   abc",
         "line 3: field 2, 'abc', is not a number", false},
        {kTruss + "*MASS, ELSET=E1\n", "1.5x", "line 9: field 1, '1.5x', is not a number", false},
        {kTruss + "*SHELL SECTION, ELSET=E1, MATERIAL=M\n", "0.1\tfive",
         "line 9: field 2, 'five', is not a whole number", false},
        {kTruss + "*BEAM SECTION, ELSET=E1, MATERIAL=M, SECTION=RECT\n", "0.1 0.2 0.3.",
         "line 9: field 3, '0.3.', is not a number", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ParsedDeck d;
        d.Parse(c.before + c.line + "\n");
        EXPECT_EQ(d.Count("  ...ERROR : deck.inp, " + c.message), 1) << d.out;
        EXPECT_EQ(
            c.refused ? d.Fated(PelmorOrvia::Fate::kRefused) : d.Fated(PelmorOrvia::Fate::kLeftOut),
            1)
            << d.out;
    }
}

// A blank field where the solver reads no value of its own (a beam profile's dimension, a set's
// member, an element surface's face) is named at its line: ccx refuses such a section or
// surface, and stops or hangs on such a set.
TEST(DataLineFields, ABlankFieldTheSolverReadsNothingFromIsNamed) {
    struct Case {
        std::string deck;
        std::string named;  // empty: nothing named
    };
    const Case cases[] = {
        {kTruss + "*BEAM SECTION, ELSET=E1, MATERIAL=M, SECTION=RECT\n, 10.\n",
         "line 9: field 1 is blank or missing: the solver needs the section's 2 dimensions, and "
         "reads no 0 for it"},
        {kTruss + "*BEAM SECTION, ELSET=E1, MATERIAL=M, SECTION=RECT\n20.\n",
         "line 9: field 2 is blank or missing: the solver needs the section's 2 dimensions, and "
         "reads no 0 for it"},
        {kTruss + "*BEAM SECTION, ELSET=E1, MATERIAL=M, SECTION=RECT\n20., 10.\n", ""},
        {kTruss + "*NSET, NSET=S\n1, , 2\n",
         "line 9: field 2 is blank: the solver reads no set member from it and does not read the "
         "line as the import does"},
        {kTruss + "*ELSET, ELSET=S\n, 1\n",
         "line 9: field 1 is blank: the solver reads no set member from it and does not read the "
         "line as the import does"},
        {kTruss + "*NSET, NSET=S\n1, 2,\n", ""},
        // An element surface's line without its face (ccx refuses it); a node surface's line
        // has none.
        {kTruss + "*SURFACE, NAME=S\nE1\n",
         "line 9: field 2 is blank or missing: the solver needs the face of an element surface's "
         "line"},
        {kTruss + "*SURFACE, NAME=S, TYPE=NODE\nTOP\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deck);
        ParsedDeck d;
        EXPECT_EQ(d.Parse(c.deck), kDeckAccepted) << d.out;
        if (c.named.empty()) {
            EXPECT_EQ(d.out.find("WARNING"), std::string::npos) << d.out;
        } else {
            EXPECT_EQ(d.Count("  ...WARNING : deck.inp, " + c.named), 1) << d.out;
        }
    }
}

}  // namespace

// Every field the declarations give a value domain (KeywordActionTable.h), swept from the
// readers' own declarations and the material rows' declarations by TYPE: a value outside the
// domain leaves the line out (or refuses it), naming its field, its text and what it must be;
// a value inside reads without a word.
namespace {

struct Outside {
    const char* text;
    const char* why;
};

std::vector<Outside> OutsideTexts(char mark) {
    switch (mark) {
        case '+':
            return {{"0.", "is not above 0"}, {"-210000.", "is not above 0"}};
        case '0':
            return {{"-7.85E-9", "is below 0"}};
        case '~':
            return {{"210000.", "is not a Poisson's ratio"},
                    {"0.5", "is not a Poisson's ratio"},
                    {"-1.", "is not a Poisson's ratio"}};
        case '^':
            // With the field before it made 6 (below).
            return {{"2", "is below the field before it"}};
        default:
            return {};
    }
}

// A value inside the mark's domain, for a row's generated first line.
const char* InsideText(char mark) {
    return mark == '~' ? "0.3" : mark == '^' ? "9" : "2.5";
}

// The deck text of a TYPE whose first characters a row declaration gives.
std::string TypeWord(const std::string& prefix) {
    static const std::map<std::string, std::string> kWords = {
        {"ORTHO", "ORTHOTROPIC"},
        {"ANISO", "ANISOTROPIC"},
        {"ENGIN", "ENGINEERING CONSTANTS"},
        {"LAMIN", "LAMINA"},
    };
    const auto found = kWords.find(prefix);
    return found != kWords.end() ? found->second : prefix;
}

struct DomainPlace {
    std::string label;
    const char* declaration;
    Placement placement;
};

std::vector<DomainPlace> DomainPlaces() {
    const KeywordActionTable& table = KeywordActions::Table();
    std::vector<DomainPlace> places;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const auto placed = Placements().find(block);
        if (table.DataLineFields(block) != nullptr && placed != Placements().end()) {
            places.push_back({DeckBlockName(block), table.DataLineFields(block), placed->second});
        }
    }
    for (const RowDeclarationRow& row : table.RowDeclarations()) {
        const std::string prefix = row.typePrefix;
        const std::string keyword = std::string(DeckBlockName(row.block)) +
                                    (prefix.empty() ? "" : ", TYPE=" + TypeWord(prefix));
        // A first line of the row inside every domain, its fields those the declaration lists
        // before its repeated letters.
        std::string good;
        std::size_t count = 0;
        for (const char* at = row.fields; *at != '\0' && *at != '|'; ++at) {
            count += IsDomainMark(*at) ? 0 : 1;
        }
        for (std::size_t i = 0; i < std::max<std::size_t>(count, 2); ++i) {
            good +=
                std::string(i == 0 ? "" : ", ") + InsideText(FieldDeclared(row.fields, i).domain);
        }
        places.push_back({keyword, row.fields, InMaterial(keyword, good)});
    }
    return places;
}

TEST(DataLineFields, EveryValueOutsideItsDomainIsNamedAtItsField) {
    int swept = 0;
    for (const DomainPlace& place : DomainPlaces()) {
        SCOPED_TRACE(place.label);
        const Placement& p = place.placement;
        const bool refuses = place.declaration[0] == '!';
        ParsedDeck good;
        EXPECT_EQ(good.Parse(p.before + p.good + "\n" + p.after), kDeckAccepted) << good.out;
        EXPECT_EQ(good.Fated(PelmorOrvia::Fate::kRefused) + good.Fated(PelmorOrvia::Fate::kLeftOut),
                  0)
            << good.out;
        const std::vector<std::string> fields = Fields(p.good);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            for (const Outside& outside :
                 OutsideTexts(FieldDeclared(place.declaration, i).domain)) {
                std::vector<std::string> bad = fields;
                bad[i] = outside.text;
                if (FieldDeclared(place.declaration, i).domain == '^') {
                    bad[i - 1] = "6";
                }
                SCOPED_TRACE(Joined(bad));
                ParsedDeck d;
                d.Parse(p.before + Joined(bad) + "\n" + p.after);
                const std::string line =
                    "  ...ERROR : deck.inp, line " + std::to_string(LineOf(p.before)) + ": field " +
                    std::to_string(i + 1) + ", '" + outside.text + "', " + outside.why;
                const Fate fate = refuses ? Fate::kRefused : Fate::kLeftOut;
                EXPECT_NE(d.out.find(line), std::string::npos) << line << "\n" << d.out;
                EXPECT_GE(d.FatedAt(LineOf(p.before), fate), 1) << d.out;
                ++swept;
            }
        }
    }
    EXPECT_GT(swept, 30);  // the sweep reached the domains
}

}  // namespace

// Every reader whose lines are runs of values (a declaration whose letters repeat reals), swept
// from the declarations: a blank field inside the run is the solver's 0 in its place, so the
// fields after it are read where they stand, never dropped or named as not read, and the line
// is neither left out nor refused. The solver's own exceptions are listed with why.
namespace {

// Fields (0-based) where the solver reads a blank otherwise than as 0, by block.
bool BlankReadOtherwise(DeckBlock block, std::size_t index) {
    // ccx ends an amplitude line at a blank time (a blank value is 0), and refuses a creep row
    // without its A or its n.
    return (block == DeckBlock::Amplitude && index % 2 == 0) ||
           (block == DeckBlock::Creep && index < 2);
}

TEST(DataLineFields, ABlankInARunOfValuesIsTheSolvers0) {
    const KeywordActionTable& table = KeywordActions::Table();
    int swept = 0;
    for (int b = 0; b < kDeckBlockCount; ++b) {
        const auto block = static_cast<DeckBlock>(b);
        const char* declaration = table.DataLineFields(block);
        const auto placed = Placements().find(block);
        if (declaration == nullptr || placed == Placements().end() ||
            std::string_view(declaration).find("|R") == std::string_view::npos) {
            continue;
        }
        SCOPED_TRACE(DeckBlockName(block));
        const Placement& p = placed->second;
        const std::vector<std::string> fields = Fields(p.good);
        for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
            if (BlankReadOtherwise(block, i) || KindOf(declaration, i) != 'R') {
                continue;
            }
            std::vector<std::string> blank = fields;
            blank[i] = "";
            SCOPED_TRACE(Joined(blank));
            ParsedDeck d;
            d.Parse(p.before + Joined(blank) + "\n" + p.after);
            EXPECT_EQ(d.out.find("is not read by the import"), std::string::npos) << d.out;
            const int line = LineOf(p.before);
            EXPECT_EQ(d.FatedAt(line, Fate::kRefused) + d.FatedAt(line, Fate::kLeftOut), 0)
                << d.out;
            ++swept;
        }
    }
    EXPECT_GT(swept, 10);
}

}  // namespace
