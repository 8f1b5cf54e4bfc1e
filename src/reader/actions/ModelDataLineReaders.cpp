#include "reader/actions/ModelDataLineReaders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "pelmor_api/base/RealText.h"
#include "pelmor_api/base/Tolerance.h"
#include "reader/actions/DataLineText.h"
#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/actions/ScanLayout.h"
#include "reader/actions/SectionKeywordActions.h"
#include "reader/base/DeckText.h"
#include "reader/elements/abrElementList.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/interactions/abrInteractionList.h"
#include "reader/interactions/abrInterferenceList.h"
#include "reader/interactions/abrSurfaceList.h"
#include "reader/interactions/abrTieList.h"
#include "reader/listing/ListingMessage.h"
#include "reader/materials/ElasticLayout.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/model/abrModelFields.h"
#include "reader/model/abrNodePart.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"
#include "reader/sections/BeamProfileShape.h"
#include "reader/sections/abrSectionList.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;

std::string_view TextOf(const char* text) {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

// ---- Surfaces and constraints --------------------------------------------------------------

void SurfaceLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.Cut(text, 9);
    if (count == 0 || !c.FieldsRead(count)) {
        return;
    }
    // A node surface's line is one node or node set: a field after it is not read (named at
    // the line; the solver refuses such a line).
    const bool elementBased = c.deck.surfaces.Current().IsElementBased();
    const bool faceGiven = elementBased && count >= 2 && !c.fields.IsEmpty(1);
    // The solver reads no element surface line without its face.
    if (!faceGiven && elementBased) {
        c.NoteLine(c.dataLine,
                   "field 2 is blank or missing: the solver needs the face of an element "
                   "surface's line");
    }
    const std::string face = faceGiven ? LabelField(c.fields, 1) : "S-1";
    int element = 0;
    if (ReadTargetId(c.fields[0], element)) {
        if (element < 1) {
            c.LeaveOutLine("the element id '%s' is not 1 or more", {std::string(c.fields[0])});
            return;
        }
        c.deck.surfaces.AddElementFace(element, face);
    } else {
        // A line naming a set stands for each of its members: the upload makes a face or a
        // node of the surface for each.
        const std::string name = UpperCaseCopy(std::string(c.fields[0]));
        const abrSet* set = c.deck.elements.ElementSetByName(name);
        if (set == nullptr) {
            set = c.deck.nodes.NodeSetByName(name);
        }
        if (set != nullptr && !c.WithinTargetBound(set->Count())) {
            return;
        }
        c.deck.surfaces.AddElementSetFace(name, face);
    }
}

// Splits the upper-cased line at every comma; the count of its first most fields (a field past
// them stays apart, unread, and is named at its line).
int SplitUpper(Context& c, const char* text, int most) {
    const std::string line = UpperCaseCopy(std::string(TextOf(text)));
    return c.Cut(line.c_str(), most);
}

// The slave surface and the master surface; a field past them is named as not read.
void TieLine(Context& c, DeckBlock, const char* text, int) {
    const std::string line = UpperCaseCopy(std::string(TextOf(text)));
    if (c.CutFields(line.c_str()) < 0) {
        return;
    }
    if (!c.fields.IsEmpty(0) && !c.fields.IsEmpty(1)) {
        c.deck.ties.Current().SetSlave(std::string(c.fields[0]));
        c.deck.ties.Current().SetMaster(std::string(c.fields[1]));
    }
}

void ContactInterferenceLine(Context& c, DeckBlock, const char* text, int) {
    const int count = SplitUpper(c, text, 3);
    // The interference is a load: a word is never read as 0.
    if (!c.FieldsRead(count)) {
        return;
    }
    abrContactInterference& interference = c.deck.interferences.Current();
    if (!interference.firstSurface.empty()) {
        c.LeaveOutLine(
            "the import holds the first line of a *CONTACT INTERFERENCE block: this "
            "pair is left out");
        return;
    }
    if (!c.fields.IsEmpty(0) && !c.fields.IsEmpty(1)) {
        interference.firstSurface = std::string(c.fields[1]);
        interference.secondSurface = std::string(c.fields[0]);
        interference.value = RealOr(c.fields, 2, 0.0);
    }
}

// The values of a pressure-overclosure law's data line, by position (LINEAR and TIED: the
// slope, the tension at large clearances, the clearance at which contact starts; EXPONENTIAL:
// the clearance at which the pressure starts and the pressure at contact). A field past the
// law's is named as not read.
const char* const kSurfaceBehaviorValues[] = {"OPENSTIF", "CLOSESTIF", "CLEARANCE0"};

void SurfaceBehaviorLine(Context& c, DeckBlock, const char* text, int) {
    const std::string& law = c.state.interactions.overclosureLaw;
    const bool exponential = law == "EXPONENTIAL";
    const bool linear = law == "LINEAR" || law == "TIED";
    const int count = c.Cut(text, exponential ? 2 : 3);
    if (!c.FieldsRead(count)) {
        return;
    }
    // The first value must be above 0: the solver refuses an exponential law's clearance of 0
    // or less, and takes a slope of its own for a linear law's (from the stiffness of the
    // deck's first material), which the host does not hold.
    double first = 0.0;
    if ((linear || exponential) &&
        (count < 1 || c.fields.IsEmpty(0) || !ReadReal(c.fields.Peek(0), first) || first <= 0.0)) {
        c.LeaveOutLine(exponential
                           ? "field 1 is blank, missing or not above 0: the solver needs the "
                             "clearance at which the exponential pressure starts, above 0"
                           : "field 1 is blank, missing or not above 0: the solver then takes a "
                             "slope of its own, from the deck's first material, which the host "
                             "does not hold");
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::size_t field = static_cast<std::size_t>(i);
        // A blank pressure of the exponential law is the solver's 0; a linear law's blank
        // tension or clearance is the solver's own default, which a blank field written back
        // gives again.
        if (!c.fields.IsEmpty(field) || (exponential && i == 1)) {
            c.deck.interactions.AddInteractionReal(kSurfaceBehaviorValues[i],
                                                   RealOr(c.fields, field, 0.0));
        }
    }
    if (exponential && count < 2) {
        c.deck.interactions.AddInteractionReal(kSurfaceBehaviorValues[1], 0.0);
    }
}

void CentroidLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.Cut(text, 2);
    if (count > 0 && c.FieldsRead(count)) {
        c.deck.sections.SetCentroid(RealOr(c.fields, 0, 0.0), RealOr(c.fields, 1, 0.0));
    }
}

// ---- Beam sections -------------------------------------------------------------------------

// Every reader below takes the fields of its line as KeywordActionContext::CutFields cut them,
// each by its place; a field it does not take is named at its line as not read.

// An arbitrary section's first line holds its segment count first.
constexpr char kArbitraryStartFields[] = "IRRRRR";
// The integration points' line of a beam section.
constexpr char kIntegrationFields[] = "|I";

// "count, x1, y1, x2, y2, thickness" of an arbitrary section's first line; values not read 0.
void StartArbitrary(Context& c) {
    double v[6] = {};
    ReadFieldLayout(c.fields, "irrrrr", v);
    c.deck.sections.StartArbitrarySection(static_cast<int>(v[0]), v[1], v[2], v[3], v[4], v[5]);
}

// "x, y, thickness": a segment from the end of the last; nothing when no number reads.
void ArbitrarySegment(Context& c) {
    double v[3] = {};
    if (ReadFieldLayout(c.fields, "rrr", v) > 0) {
        c.deck.sections.AddSegmentFromLast(v[0], v[1], v[2]);
    }
}

// The beam direction, when the line gives all three components (a direction given in part is
// not held: its fields stay unread).
void Direction(Context& c) {
    double v[3] = {};
    if (c.fields.Count() >= 3 && !c.fields.IsEmpty(2) && ReadFieldLayout(c.fields, "rrr", v) == 3) {
        c.deck.sections.SetDirection(v[0], v[1], v[2]);
    }
}

// The first most fields' reals, a blank field 0; their count (the fields the line gives, up to
// most).
int LeadingReals(Context& c, double values[], int most) {
    const int count = std::min(c.fields.Count(), most);
    for (int i = 0; i < count; ++i) {
        values[i] = RealOr(c.fields, static_cast<std::size_t>(i), 0.0);
    }
    return std::max(count, 0);
}

// A line after a general section's direction line: its own E, G, expansion and temperature,
// the first four fields, kept for the upload to hold against the material the host's property
// takes (a field after them is named as not read).
void GeneralMaterialLine(Context& c) {
    abrSection::MaterialLine held;
    held.line = c.dataLine;
    int count = std::min(c.fields.Count(), 4);
    while (count > 0 && c.fields.IsEmpty(static_cast<std::size_t>(count - 1))) {
        --count;  // a line ending in a comma: no field after it
    }
    for (int i = 0; i < count; ++i) {
        held.values.push_back(RealOr(c.fields, static_cast<std::size_t>(i), 0.0));
    }
    c.deck.sections.AddMaterialLine(std::move(held));
}

void BeamGeneralSectionLine(Context& c, DeckBlock, const char* text, int line) {
    abrSectionList& sections = c.deck.sections;
    const bool arbitraryStart = line == 1 && sections.IsArbitrary();
    if (c.CutFields(text, arbitraryStart ? kArbitraryStartFields : nullptr) < 0) {
        return;
    }
    if (line == 1) {
        sections.SetDefaultDirection();
    }
    if (sections.IsArbitrary()) {
        const int segments = sections.SegmentCount();
        if (line == 1) {
            StartArbitrary(c);
        } else if (line <= segments) {
            ArbitrarySegment(c);
        } else if (line == segments + 1) {
            Direction(c);
        } else {
            GeneralMaterialLine(c);
        }
        return;
    }
    if (sections.IsNonlinearGeneralSection()) {
        return;
    }
    if (line == 1) {
        double read[7] = {};
        if (sections.IsGeneralSection()) {
            // Five values and the seventh, each by its position (the sixth is not kept, so it
            // is named as not read).
            ReadFieldLayout(c.fields, "rrrrr", read);
            double values[7] = {
                read[0], read[1], read[2], read[3], read[4], 0.0, RealOr(c.fields, 6, 0.0)};
            sections.AddValues(values, 7);
        } else {
            sections.AddValues(read, ReadFieldLayout(c.fields, "rrrrrrr", read));
        }
    } else if (line == 2) {
        Direction(c);
    } else {
        GeneralMaterialLine(c);
    }
}

// How many values of a beam section's first line its profile takes (BeamProfileShape.h).
int ProfileLineValues(const abrSectionList& sections) {
    abrParameterValue profile;
    const bool given = sections.GetParameter(PARAM_SECTION, profile) != 0;
    return BeamProfileShapeOf(given ? std::string(profile.text, profile.TextLength()) : "")
        .lineValues;
}

void BeamSectionLine(Context& c, DeckBlock, const char* text, int line) {
    abrSectionList& sections = c.deck.sections;
    const bool arbitrary = sections.IsArbitrary();
    const char* declaration = arbitrary && line == 1    ? kArbitraryStartFields
                              : !arbitrary && line == 3 ? kIntegrationFields
                                                        : nullptr;
    if (c.CutFields(text, declaration) < 0) {
        return;
    }
    if (line == 1) {
        sections.SetBeamDefaults();
    }
    if (arbitrary) {
        if (line == 1) {
            StartArbitrary(c);
        } else if (sections.SegmentCount() < line) {
            Direction(c);
        } else {
            ArbitrarySegment(c);
        }
        return;
    }
    double values[7] = {};
    // The solver needs every dimension of the profile: a blank one is no size of 0 it could take.
    const int dimensions = line == 1 ? ProfileLineValues(sections) : 0;
    for (int i = 0; i < dimensions; ++i) {
        if (i >= c.fields.Count() || c.fields.IsEmpty(static_cast<std::size_t>(i))) {
            c.WarnLine(c.dataLine,
                       "field %s is blank or missing: the solver needs the section's %s "
                       "dimensions, and reads no 0 for it",
                       {std::to_string(i + 1), std::to_string(dimensions)});
            break;
        }
    }
    if (line == 3) {
        double integers[3] = {};
        ReadFieldLayout(c.fields, "iii", integers);
        sections.SetIntegerData(static_cast<int>(integers[0]), static_cast<int>(integers[1]),
                                static_cast<int>(integers[2]));
    } else if (line > 3) {
        return;
    } else if (sections.IsPipeOrElbow() != 0) {
        sections.AddValues(values, LeadingReals(c, values, 3));
    } else if (line == 1) {
        sections.AddValues(values, LeadingReals(c, values, ProfileLineValues(sections)));
    } else if (c.fields.Count() >= 3) {
        LeadingReals(c, values, 3);
        sections.SetDirection(values[0], values[1], values[2]);
    }
}

// ---- *SOLID SECTION ------------------------------------------------------------------------

void SolidSectionLine(Context& c, DeckBlock, const char* text, int) {
    abrSectionList& sections = c.deck.sections;
    if (!sections.IsComposite()) {
        // The thickness (or a truss's area): the one value the solvers read from a plain
        // section's line, so a field after it is named as not read.
        if (c.CutFields(text) < 0) {
            return;
        }
        double thickness = 0.0;
        sections.AddValues(&thickness, LeadingReals(c, &thickness, 1));
        return;
    }
    ReadCompositeLayer(c, text, false);
}

// ---- Materials -----------------------------------------------------------------------------

// Splits a material line into its first most fields (a field past them is not read, never taken
// into the last); one trailing empty field more than the splitter drops is dropped.
int SplitMaterialLine(Context& c, const char* text, int most) {
    int count = c.Cut(text, most);
    if (count > 0 && c.fields.IsEmpty(static_cast<std::size_t>(count - 1))) {
        --count;
    }
    return count;
}

void AddFieldValues(Context& c, int first, int count) {
    for (int i = first; i < count; ++i) {
        double value = 0.0;
        const bool read = ReadReal(c.fields[static_cast<std::size_t>(i)], value);
        c.deck.materials.AddPropertyValue(read ? value : 0.0, read ? 1 : 0);
    }
}

// ---- Material tables -----------------------------------------------------------------------

// The blocks whose rows have a declared width: the values up to and including the temperature
// (abrMaterialList::ValuesPerRow, by the block's kind and TYPE), then DEPENDENCIES field
// variables. A row longer than eight values goes on over the next lines, eight a line.
struct TableBlock {
    DeckBlock block;
    int kind;
};
constexpr TableBlock kTableBlocks[] = {
    {B::Elastic, MATERIAL_ELASTIC},
    {B::Density, MATERIAL_DENSITY},
    {B::Expansion, MATERIAL_EXPANSION},
    {B::Conductivity, MATERIAL_CONDUCTIVITY},
    {B::SpecificHeat, MATERIAL_SPECIFIC_HEAT},
    {B::Plastic, MATERIAL_PLASTIC},
    {B::LatentHeat, MATERIAL_LATENT_HEAT},
    {B::FailStress, MATERIAL_FAIL_STRESS},
    {B::FailStrain, MATERIAL_FAIL_STRAIN},
};
constexpr int kValuesPerLine = 8;

// The blocks whose row is the field declaration they are read with, one real a letter, and has
// no temperature: the test data (a stress and a strain, or a modulus or compliance and the
// time; the combined data's shear and bulk value and the time) and the gasket's elasticity.
struct DeclaredRow {
    DeckBlock block;
    const char* fields;
};
constexpr DeclaredRow kDeclaredRows[] = {
    {B::UniaxialTestData, "RR"},   {B::BiaxialTestData, "RR"}, {B::PlanarTestData, "RR"},
    {B::VolumetricTestData, "RR"}, {B::ShearTestData, "RR"},   {B::CombinedTestData, "RRR"},
    {B::GasketElasticity, "RRRR"},
};

// A viscoelastic row by its definition (its values, the frequency or time last): the Prony
// terms g, k and tau; the frequency data's four real and imaginary parts and the frequency (a
// TABULAR definition with PRELOAD the loss and storage moduli, the frequency and the strain);
// the FORMULA's six constants. 0 for a definition whose values come in test data blocks.
int ViscoelasticRowLength(const Context& c) {
    const abrParameterList& parameters = c.deck.materials.CurrentMaterial().Parameters();
    const std::string time = ParameterText(parameters, PARAM_TIME);
    const std::string frequency = ParameterText(parameters, PARAM_FREQUENCY);
    if (time == "PRONY" || (time.empty() && frequency == "PRONY")) {
        return 3;
    }
    if (time == "FREQUENCYDATA") {
        return 5;
    }
    if (!time.empty()) {
        return 0;
    }
    if (frequency == "TABULAR") {
        const std::string preload = ParameterText(parameters, PARAM_PRELOAD);
        return preload == "UNIAXIAL" || preload == "VOLUMETRIC" ? 4 : 5;
    }
    return frequency == "FORMULA" ? 6 : 0;
}

// Whether the block's rows are keyed by no temperature: the repeated-temperature rule does not
// apply.
bool RowsWithoutTemperature(DeckBlock block) {
    return block == B::Viscoelastic ||
           std::any_of(std::begin(kDeclaredRows), std::end(kDeclaredRows),
                       [block](const DeclaredRow& row) { return row.block == block; });
}

// A creep row: the law's constants, then the temperature (A, n, m and T of the power laws; A,
// B, n, the activation energy, R and T of the hyperbolic-sine law). 0 for a law the import
// does not hold, read line by line.
int CreepRowLength(const Context& c) {
    const std::string law =
        ParameterText(c.deck.materials.CurrentMaterial().Parameters(), PARAM_LAW);
    return law.empty() || law == "STRAIN" || law == "TIME" ? 4 : law == "HYPERB" ? 6 : 0;
}

// The values of one row of the block's table; 0 for a block read line by line as it stands.
int RowLength(const Context& c, DeckBlock block) {
    if (block == B::Creep) {
        return CreepRowLength(c);
    }
    if (block == B::Hyperelastic || block == B::Hyperfoam) {
        const HyperRowShape shape = HyperRowShapeOf(c, block);
        return shape.coefficients > 0 && !shape.fromTestData ? shape.coefficients + 1 : 0;
    }
    if (block == B::Viscoelastic) {
        return ViscoelasticRowLength(c);
    }
    for (const DeclaredRow& row : kDeclaredRows) {
        if (row.block == block) {
            return static_cast<int>(std::string_view(row.fields).size());
        }
    }
    for (const TableBlock& table : kTableBlocks) {
        if (table.block == block) {
            const abrMaterialData& data = c.deck.materials.CurrentProperty();
            return abrMaterialList::ValuesPerRow(table.kind, data) +
                   std::max(data.Dependencies(), 0);
        }
    }
    return 0;
}

// What the first line of a row must hold where the TYPE sets what its values are (the
// solver's domain of each: a modulus and a conductivity above 0, a Poisson's ratio above -1 and
// below 0.5, a density, a specific heat, a yield stress and a plastic strain not below 0). An
// orthotropic or anisotropic stiffness's terms and a row's second line are numbers alone; an
// expansion may be below 0.
// clang-format off
constexpr RowDeclarationRow kRowDeclarations[] = {
    // D1111 .. D1313, and D1111 .. D1123 (a stiffness's terms may be below 0)
    {B::Elastic, PARAM_TYPE_ELASTIC, "ORTHO", "|R"},
    {B::Elastic, PARAM_TYPE_ELASTIC, "ANISO", "|R"},
    // E1, E2, E3, nu12, nu13, nu23, G12, G13
    {B::Elastic, PARAM_TYPE_ELASTIC, "ENGIN", "R+R+R+RRRR+R+|R"},
    // E1, E2, nu12, G12, G13, G23
    {B::Elastic, PARAM_TYPE_ELASTIC, "LAMIN", "R+R+RR+R+R+|R"},
    // E, nu
    {B::Elastic, PARAM_TYPE_ELASTIC, "", "R+R~|R"},
    // k11, k22, k33 (and k12, k13, k23, which may be below 0)
    {B::Conductivity, PARAM_TYPE_CONDUCTIVITY, "ORTHO", "R+R+R+|R"},
    {B::Conductivity, PARAM_TYPE_CONDUCTIVITY, "ANISO", "R+R+R+|R"},
    {B::Conductivity, PARAM_TYPE_CONDUCTIVITY, "", "R+|R"},
    // ccx computes with a specific heat of 0 (none stored) and diverges on one below 0.
    {B::SpecificHeat, kNoParameter, "", "R0|R"},
    {B::Density, kNoParameter, "", "R0|R"},
    // The yield stress and its plastic strain: ccx computes with neither below 0.
    {B::Plastic, kNoParameter, "", "R0R0|R"},
};
// clang-format on

// The declaration of the first line of a row of the block as its TYPE sets it (the table's
// row declarations); null for a block that declares none.
const char* RowFieldsOf(const Context& c, DeckBlock block) {
    const KeywordActionTable& table = KeywordActions::Table();
    for (const RowDeclarationRow& row : table.RowDeclarations()) {
        if (row.block == block) {
            return table.RowFields(
                block, row.typeParameter == kNoParameter
                           ? std::string()
                           : ParameterText(c.deck.materials.CurrentProperty().Parameters(),
                                           row.typeParameter));
        }
    }
    return nullptr;
}

// The values a material line holds, each with its given flag, before the reader stores them.
struct LineValues {
    std::vector<double> values;
    std::vector<int> given;

    void Add(double value, int isGiven) {
        values.push_back(value);
        given.push_back(isGiven);
    }
};

// Reads a line of a block's table by the row's declared width: the line covers the next
// positions of the row (eight at most), and a field past them is not read (it is named at its
// line and never moves the values of the next row). A blank or missing field takes the
// solver's default, 0; the blank fields that end a row are held back until another row follows,
// so a table of one row keeps the values its line gives. A line that breaks the declaration is
// left out (named) and takes no place in the table. False when the line was left out.
// required: the fields a row's first line must give, its first not blank (the solver refuses
// such a row: "210000." alone, or ", 0.3"); a line without them is left out, named.
// A row's first line is checked against the row's declaration where the block declares rows
// (the values' domains), every other line against the block's.
bool ReadTableLine(Context& c, DeckBlock block, const char* text, int rowLength, LineValues& line,
                   int required = 0, bool requiredNotBlank = false) {
    MaterialActionState::TableRow& row = c.state.materials.materialRow;
    const int span = std::min(kValuesPerLine, rowLength - row.rowAt);
    const int count = c.Cut(text, span);
    const char* rowFields = row.rowAt == 0 ? RowFieldsOf(c, block) : nullptr;
    if (!c.FieldsRead(count, rowFields != nullptr ? rowFields : c.lineFields)) {
        return false;
    }
    // Every required field is given, the first not blank.
    for (int i = 0; row.rowAt == 0 && i < std::min(required, span); ++i) {
        if (i >= count ||
            ((i == 0 || requiredNotBlank) && c.fields.IsEmpty(static_cast<std::size_t>(i)))) {
            if (required == 1) {
                c.LeaveOutLine(
                    "field 1 is blank or missing: the solver needs the row's first value");
            } else {
                c.LeaveOutLine(
                    "field %s is blank or missing: the solver needs the first %s values of the row",
                    {std::to_string(i + 1), std::to_string(required)});
            }
            return false;
        }
    }
    for (int blank = 0; blank < row.blanksEndingRow; ++blank) {
        line.Add(0.0, 0);
    }
    row.blanksEndingRow = 0;
    if (row.rowAt == 0) {
        ++row.rowsBegun;
        row.rowLines.push_back(c.dataLine);
    }
    int given = 0;
    for (int i = 0; i < std::min(count, span); ++i) {
        given = c.fields.IsEmpty(static_cast<std::size_t>(i)) ? given : i + 1;
    }
    const bool rowEnds = row.rowAt + span == rowLength;
    for (int i = 0; i < (rowEnds ? given : span); ++i) {
        double value = 0.0;
        const bool read = !c.fields.IsEmpty(static_cast<std::size_t>(i)) &&
                          ReadReal(c.fields[static_cast<std::size_t>(i)], value);
        line.Add(read ? value : 0.0, read ? 1 : 0);
    }
    row.blanksEndingRow = rowEnds ? span - given : 0;
    row.rowAt = rowEnds ? 0 : row.rowAt + span;
    return true;
}

void AddLineValues(Context& c, const LineValues& line, std::size_t from = 0) {
    for (std::size_t i = from; i < line.values.size(); ++i) {
        c.deck.materials.AddPropertyValue(line.values[i], line.given[i]);
    }
}

// A line of a block without a declared width: each field a value (given flag 0 for one that
// does not read), up to eight.
void LegacyMaterialLine(Context& c, const char* text) {
    const int count = SplitMaterialLine(c, text, kValuesPerLine);
    if (c.FieldsRead(count)) {
        AddFieldValues(c, 0, count);
    }
}

void MaterialDataLine(Context& c, DeckBlock block, const char* text, int) {
    const int rowLength = RowLength(c, block);
    if (rowLength <= 0) {
        LegacyMaterialLine(c, text);
        return;
    }
    const int rowAt = c.state.materials.materialRow.rowAt;
    LineValues line;
    // The solver refuses a creep row without its A or its n, and a conductivity row without its
    // conductivity (a conductivity of 0 leaves the heat equation without a solution).
    const bool creep = block == B::Creep;
    const int required = creep ? 2 : block == B::Conductivity ? 1 : 0;
    if (!ReadTableLine(c, block, text, rowLength, line, required, creep)) {
        return;
    }
    // A *PLASTIC row is a stress, its plastic strain and the temperature; a block none of whose
    // lines gives the temperature is held as stress-strain pairs (FinishMaterialTable).
    MaterialActionState::TableRow& row = c.state.materials.materialRow;
    if (block == B::Plastic && rowAt <= 2 && rowAt + c.fields.Count() > 2 &&
        !c.fields.IsEmpty(static_cast<std::size_t>(2 - rowAt))) {
        row.plasticTemperatureGiven = true;
        row.temperatureGiven.resize(static_cast<std::size_t>(row.rowsBegun), false);
        row.temperatureGiven.back() = true;
    }
    AddLineValues(c, line);
}

// Stiffness terms D1111, D1122, D2222, D1133, D2233, D3333 as engineering constants E1, E2,
// E3, nu12, nu13, nu23. A value that comes out infinite or not a number (a singular matrix)
// is stored as not given and marks the block singular: it ends laid out as ANISO.
void AddEngineeringConstants(Context& c, const double d[6]) {
    const double a = d[0], dd = d[1], b = d[2], e = d[3], f = d[4], cc = d[5];
    const double det = 2 * f * dd * e + a * b * cc - a * f * f - b * e * e - cc * dd * dd;
    const double h = b * cc - f * f;
    const double l = a * cc - e * e;
    const double constants[6] = {det / h,
                                 det / l,
                                 det / (a * b - dd * dd),
                                 (cc * dd - e * f) / h,
                                 (b * e - dd * f) / h,
                                 (a * f - dd * e) / l};
    for (const double value : constants) {
        const bool finite = std::isfinite(value);
        if (!finite && c.state.materials.orthoSingularLine == 0) {
            c.state.materials.orthoSingularLine = c.dataLine;
        }
        c.deck.materials.AddPropertyValue(finite ? value : 0.0, finite ? 1 : 0);
    }
}

// The numbers of an ORTHO line as the deck gives them, kept until the block ends.
void KeepOrthoNumbers(Context& c, const LineValues& line) {
    MaterialActionState& state = c.state.materials;
    state.orthoStiffness.insert(state.orthoStiffness.end(), line.values.begin(), line.values.end());
    state.orthoStiffnessGiven.insert(state.orthoStiffnessGiven.end(), line.given.begin(),
                                     line.given.end());
}

// An *ELASTIC line, read as every table is (ReadTableLine). The first line of every row of a
// TYPE=ORTHO block holds the stiffness terms D1111 .. D1313 (its row goes on with D2323, the
// temperature and the field variables): it is stored as engineering constants, its two shear
// terms after them.
void ElasticLine(Context& c, DeckBlock block, const char* text, int) {
    MaterialActionState& state = c.state.materials;
    const int rowLength = RowLength(c, block);
    const bool rowStart = state.materialRow.rowAt == 0;
    // An isotropic row needs its modulus and its Poisson's ratio.
    const bool isotropic = ElasticLayoutOf(state.lastElasticType).values.size() == 3;
    LineValues line;
    if (!ReadTableLine(c, block, text, rowLength, line, isotropic ? 2 : 0)) {
        return;
    }
    // A row's first line that stops short of its constants: the values it does not reach read
    // as 0 (CalculiX stops on such a row).
    const int constants =
        static_cast<int>(ElasticLayoutOf(state.lastElasticType).values.size()) - 1;
    const int firstLine = std::min(constants, static_cast<int>(kValuesPerLine));
    if (!isotropic && rowStart && c.fields.Count() < firstLine) {
        // Held with zeros, as Abaqus reads a line's missing fields, and so written back.
        c.RemarkLine(
            c.dataLine,
            "*ELASTIC, TYPE=%s: the row's first line gives %s of the %s constants it holds; the "
            "others read as 0 (CalculiX stops on such a row)",
            {state.lastElasticType, std::to_string(c.fields.Count()), std::to_string(firstLine)});
    }
    const bool ortho = BeginsWithUpper(state.lastElasticType, "ORTHO");
    if (!ortho) {
        AddLineValues(c, line);
        return;
    }
    KeepOrthoNumbers(c, line);
    // The blanks that ended the row before come first; the stiffness terms follow them.
    const std::size_t first = line.values.size() >= kValuesPerLine
                                  ? line.values.size() - kValuesPerLine
                                  : line.values.size();
    if (!rowStart || line.values.size() - first != kValuesPerLine) {
        AddLineValues(c, line);
        return;
    }
    for (std::size_t i = 0; i < first; ++i) {
        c.deck.materials.AddPropertyValue(line.values[i], line.given[i]);
    }
    AddEngineeringConstants(c, line.values.data() + first);
    for (std::size_t i = first + 6; i < line.values.size(); ++i) {
        c.deck.materials.AddPropertyValue(line.values[i], line.given[i]);
    }
}

// A line of a table whose row has a width (a hyperelastic or hyperfoam model's, a declared
// row's): read as every table is (ReadTableLine). A hyperelastic model whose list has no width
// is taken as it stands, eight values a line.
void RowTableLine(Context& c, DeckBlock block, const char* text, int) {
    const int rowLength = RowLength(c, block);
    if (rowLength <= 0) {
        LegacyMaterialLine(c, text);
        return;
    }
    LineValues line;
    if (ReadTableLine(c, block, text, rowLength, line)) {
        AddLineValues(c, line);
    }
}

constexpr DeckBlock kMaterialDataBlocks[] = {
    B::Conductivity, B::Creep,      B::Density, B::Expansion,    B::FailStrain,
    B::FailStress,   B::LatentHeat, B::Plastic, B::SpecificHeat, B::Viscoelastic,
};

// A property block left out for want of its data line, or whose every line was left out, is
// dropped: the material goes on without it.
void EndPropertyOfKind(Context& c, int kind) {
    // Every line of the block left out (each named at itself): nothing is made of it either.
    if (c.state.blockLeftOut || c.deck.materials.CurrentProperty().Values().empty()) {
        c.deck.materials.ResetProperty();
        return;
    }
    c.deck.materials.SetPropertyKind(kind);
    c.deck.materials.AddProperty();
}

void EndCreep(Context& c, DeckBlock block) {
    // A power law's row of one line short of its constants: the solver takes 0 for each (an m
    // left out is 0), and so does the import, which holds the constants of the first row. (The
    // hyperbolic-sine law's R divides: it is not made 0.)
    const int constants = CreepRowLength(c) == 4 ? 3 : 0;
    const bool oneRow = c.state.materials.materialRow.rowsBegun == 1;
    FinishMaterialTable(c, block);
    const int given = static_cast<int>(c.deck.materials.CurrentProperty().Values().size());
    for (int i = given; oneRow && given > 0 && i < constants; ++i) {
        c.deck.materials.AddPropertyValue(0.0, 0);
    }
    MaterialActionState& state = c.state.materials;
    if (!state.creepLawGiven) {
        c.deck.materials.AddPropertyParameter(PARAM_LAW, abrParameterValue::OfText("STRAIN"));
    }
    state.creepLawGiven = false;
    EndPropertyOfKind(c, MATERIAL_CREEP);
}

void EndGasketElasticity(Context& c, DeckBlock block) {
    FinishMaterialTable(c, block);
    MaterialActionState& state = c.state.materials;
    EndPropertyOfKind(
        c, state.membraneGasket ? MATERIAL_GASKET_MEMBRANE_ELASTICITY : MATERIAL_GASKET_ELASTICITY);
    state.membraneGasket = false;
}

// Ends the unloading curve read so far as the next unloading kind (the first ten of the
// material), else leaves it out with a warning.
void EndUnloadingCurve(Context& c) {
    const int unloading = c.state.materials.unloadingCount;
    const int kind = MATERIAL_GASKET_LOADING + unloading;
    if (unloading >= 1 && kind <= MATERIAL_GASKET_UNLOADING_LAST) {
        EndPropertyOfKind(c, kind);
        return;
    }
    c.deck.materials.ResetProperty();
    WriteFateMessage(
        c.deck.listing, Fate::kLeftOut, c.deck.fields.lineMap.File(c.dataLine),
        c.deck.fields.lineMap.Line(c.dataLine),
        TranslatedMessage("  ...WARNING : *GASKET THICKNESS BEHAVIOR unloading block %s of the "
                          "material is skipped (ten are supported)",
                          std::to_string(unloading)));
}

void EndGasketThickness(Context& c, DeckBlock) {
    MaterialActionState& state = c.state.materials;
    // The host's gasket behaviour holds no TYPE: the export writes TYPE=ELASTIC-PLASTIC, which is
    // also what Abaqus reads in a block without TYPE. Any other is named.
    const bool elasticPlastic = state.gasketType.empty() || state.gasketElasticPlastic;
    if (!elasticPlastic && !c.state.blockLeftOut) {
        c.ChangeLine(c.blockLine, "TYPE=ELASTIC-PLASTIC",
                     "*GASKET THICKNESS BEHAVIOR, TYPE=%s: the host's gasket behaviour holds no "
                     "TYPE, and the block comes back TYPE=ELASTIC-PLASTIC",
                     {state.gasketType});
    }
    state.gasketType.clear();
    state.gasketElasticPlastic = false;
    if (state.loadingDirection) {
        EndPropertyOfKind(c, MATERIAL_GASKET_LOADING);
    } else {
        EndUnloadingCurve(c);
    }
    // The next block without DIRECTION is a loading block again.
    state.loadingDirection = true;
    state.unloadingPairs = 0;
}

constexpr char kGasketUnloadingFields[] = "RRR";

// The line's first two fields (count of them given) as a pair of values, a blank or missing one
// 0 and not given.
void AddPair(Context& c, int count) {
    for (int i = 0; i < 2; ++i) {
        double value = 0.0;
        const bool read = i < count && !c.fields.IsEmpty(static_cast<std::size_t>(i)) &&
                          ReadReal(c.fields[static_cast<std::size_t>(i)], value);
        c.deck.materials.AddPropertyValue(read ? value : 0.0, read ? 1 : 0);
    }
}

// A line of *GASKET THICKNESS BEHAVIOR: pressure and closure, and in an unloading block the
// closure at which its curve's unloading begins. One unloading block holds several curves, each
// its lines of one such closure: a line whose closure of unloading differs from the line
// before it begins the next curve. Lines that leave it out begin the next curve where the
// closure drops below the line before's (a curve's closures rise). The host holds no closure of
// unloading: the export writes a curve's first closure for it.
void GasketThicknessLine(Context& c, DeckBlock, const char* text, int) {
    MaterialActionState& state = c.state.materials;
    // A pressure and a closure, and in an unloading block the closure of unloading: a field
    // past them is named as not read, a blank or missing one is the solver's 0.
    const char* const declaration = state.loadingDirection ? "RR" : kGasketUnloadingFields;
    int count = c.CutFields(text, declaration);
    if (count < 0) {
        return;
    }
    count = std::min(count, static_cast<int>(std::string_view(declaration).size()));
    if (state.loadingDirection) {
        AddPair(c, count);
        return;
    }
    // A blank or missing closure is the solver's 0, as one written 0; a closure of unloading
    // counts as given where the line has its field (blank: 0).
    double closure = 0.0;
    const bool closureGiven =
        count < 2 || c.fields.IsEmpty(1) || ReadReal(c.fields.Peek(1), closure);
    double start = 0.0;
    const bool startGiven =
        count >= 3 && (c.fields.IsEmpty(2) || ReadReal(c.fields.Peek(2), start));
    if (state.unloadingPairs > 0) {
        const bool nextCurve = startGiven && state.unloadingStartGiven
                                   ? start != state.unloadingStart
                                   : closureGiven && closure < state.unloadingClosure;
        if (nextCurve) {
            EndUnloadingCurve(c);
            ++state.unloadingCount;
            state.unloadingPairs = 0;
        }
    }
    if (state.unloadingPairs == 0) {
        state.unloadingFirstClosure = closure;
    }
    // The host keeps the curve alone, whose first closure the export writes as the closure of
    // unloading: another value is named at its line as one the import does not read.
    if (startGiven && closureGiven && start == state.unloadingFirstClosure) {
        ReadReal(c.fields[2], start);
    }
    AddPair(c, count);
    state.unloadingPairs += 1;
    state.unloadingClosure = closure;
    state.unloadingStart = start;
    state.unloadingStartGiven = startGiven;
}

// ---- *INITIAL CONDITIONS -------------------------------------------------------------------

// The host holds one initial temperature, for every node. The lines are read here and judged at
// the deck's end (EndInitialTemperatures): the last one's temperature is kept meanwhile.
// A line of initial temperatures: node or node set, temperature, gradients. A blank or missing
// temperature is 0, as the solver reads it ("NALL" alone starts every node of NALL at 0); a line
// whose first field is blank names no node, and the solver stops on it: left out and named.
void InitialConditionsLine(Context& c, DeckBlock, const char* text, int) {
    const int count = c.Cut(text, 4);
    if (count >= 1 && c.deck.fields.skipInitialConditions != 0) {
        // A block of another TYPE, or of none before any TYPE=TEMPERATURE block.
        c.LeaveOutLine(
            "*INITIAL CONDITIONS data line: the import reads initial conditions of "
            "TYPE=TEMPERATURE only");
        return;
    }
    if (count < 1 || !c.FieldsRead(count)) {
        return;
    }
    if (c.fields.IsEmpty(0)) {
        c.LeaveOutLine("field 1 is blank: it names no node or set");
        return;
    }
    // The host holds a node's temperature alone: a gradient through a shell or beam stays unread
    // and is named with the line; gradients of 0 lose nothing, and are read as the 0 it holds.
    bool graded = false;
    for (std::size_t gradient = 2; gradient < static_cast<std::size_t>(count); ++gradient) {
        double value = 0.0;
        graded = graded || (ReadReal(c.fields.Peek(gradient), value) && value != 0.0);
    }
    for (std::size_t gradient = 2; !graded && gradient < static_cast<std::size_t>(count);
         ++gradient) {
        double zero = 0.0;
        ReadReal(c.fields[gradient], zero);
    }
    double& kept = c.deck.fields.initialTemperature;
    kept = 0.0;
    ReadReal(c.fields[1], kept);
    std::string target;
    for (const char ch : c.fields[0]) {
        if (ch != ' ' && ch != '\t') {
            target += ch;
        }
    }
    c.state.readers.initialTemperatureLines.push_back(
        {c.dataLine, UpperCaseCopy(std::move(target)), kept, std::string(c.fields.Peek(1))});
}

// The line (an index into lines) whose temperature each node starts at, by node id ascending:
// a later line replaces an earlier one for the nodes they share, within a block and across
// blocks, as the solver takes them. The lines are taken from the last, and each node keeps the
// first line so found (its last writer): what is held is a line per node, never a pair per
// member and line, and a target (a set or a node) an earlier line names again gives none of its
// nodes a start, so it is not walked again (lines on one large set cost its members once, not
// once a line; the members of distinct sets are walked once each, as many as the set ids the
// deck's bound allows).
std::vector<std::pair<int, std::size_t>> StartingLines(
    const Context& c, const std::vector<InitialTemperatureLine>& lines) {
    std::unordered_map<int, std::size_t> lastWriter;
    std::unordered_set<std::string> targetsTaken;
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (!targetsTaken.insert(lines[i].target).second) {
            continue;
        }
        int id = 0;
        if (const abrNodeSet* set = c.deck.nodes.NodeSetByName(lines[i].target)) {
            for (const int node : set->Ids()) {
                lastWriter.emplace(node, i);
            }
        } else if (ReadTargetId(lines[i].target, id)) {
            lastWriter.emplace(id, i);
        }
    }
    std::vector<std::pair<int, std::size_t>> starts(lastWriter.begin(), lastWriter.end());
    std::sort(starts.begin(), starts.end());
    return starts;
}

// Whether every node the deck defines has a start (starts by node id ascending).
bool CoverEveryNode(const Context& c, const std::vector<std::pair<int, std::size_t>>& starts) {
    for (int b = 0; b < c.deck.nodes.NodeBlockCount(); ++b) {
        for (const std::int32_t id : c.deck.nodes.NodeBlockAt(b).NodeIds()) {
            if (!std::binary_search(
                    starts.begin(), starts.end(), std::make_pair(static_cast<int>(id), 0),
                    [](const auto& a, const auto& b) { return a.first < b.first; })) {
                return false;
            }
        }
    }
    return true;
}

// Material values: a line with a field that is no number is left out whole (named), so the
// rows after it stay rows.
constexpr char kMaterialFields[] = "|R";

}  // namespace

namespace {

// Keeps the values (and whether each was given) for which keep(i) answers true, the property's
// parameters, kind and line as they are.
template <typename Keep>
void KeepValues(abrMaterialData& data, Keep keep) {
    std::vector<double> kept;
    std::vector<int> given;
    for (std::size_t i = 0; i < data.Values().size(); ++i) {
        if (keep(i)) {
            kept.push_back(data.Values()[i]);
            given.push_back(data.IsGiven(static_cast<int>(i)));
        }
    }
    const abrParameterList parameters = data.Parameters();
    const int kind = data.GetKind();
    const int line = data.Line();
    data.Reset();
    data.Parameters() = parameters;
    data.SetKind(kind);
    data.SetLine(line);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        data.AddValue(kept[i], given[i]);
    }
}

// The rows of a table (width values each) whose fields offset .. offset + length - 1 are all
// numbers, ordered by those fields and, among equal ones, by row: the rows of one key stand
// together, the first of them first. (A row with a NaN there equals no row, not even itself.)
std::vector<std::size_t> RowsByKey(const std::vector<double>& values, std::size_t width,
                                   std::size_t rows, std::size_t offset, std::size_t length) {
    const auto key = [&](std::size_t row) { return values.data() + row * width + offset; };
    std::vector<std::size_t> order;
    order.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        if (std::none_of(key(row), key(row) + length, [](double v) { return std::isnan(v); })) {
            order.push_back(row);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(key(a), key(a) + length, key(b), key(b) + length);
    });
    return order;
}

// The rows of a table that give a temperature (and field variables) an earlier row gave: the
// solver takes the first of such rows below that temperature and the last at and above it, so
// no one row holds what it computes. Each such row is named at its line and left out: the
// host holds the first.
void LeaveOutRepeatedTemperatures(KeywordActionContext& c, const std::vector<int>& rowLines,
                                  int rowLength, int dependencies) {
    abrMaterialData& data = c.deck.materials.CurrentProperty();
    const std::vector<double>& values = data.Values();
    const std::size_t width = static_cast<std::size_t>(rowLength);
    const std::size_t rows = rowLines.size();
    const std::size_t keyLength = static_cast<std::size_t>(dependencies) + 1;
    if (rows < 2 || width < keyLength || values.size() != rows * width) {
        return;
    }
    const std::size_t offset = width - keyLength;
    const auto key = [&](std::size_t row) { return values.data() + row * width + offset; };
    // Each row that repeats an earlier one's key, with the first row of that key.
    constexpr std::size_t kFirst = static_cast<std::size_t>(-1);
    std::vector<std::size_t> firstOfKey(rows, kFirst);
    bool any = false;
    const std::vector<std::size_t> order = RowsByKey(values, width, rows, offset, keyLength);
    for (std::size_t k = 1, first = 0; k < order.size(); ++k) {
        if (!std::equal(key(order[first]), key(order[first]) + keyLength, key(order[k]))) {
            first = k;
            continue;
        }
        firstOfKey[order[k]] = order[first];
        any = true;
    }
    if (!any) {
        return;
    }
    for (std::size_t row = 1; row < rows; ++row) {
        if (firstOfKey[row] == kFirst) {
            continue;
        }
        c.WarnLine(rowLines[row],
                   "the row repeats the temperature %s of the row of line %s: the "
                   "solver takes the first of such rows below it and the last at and "
                   "above it, the host holds one row for a temperature; this row is "
                   "left out",
                   {ShortestRealText(key(row)[0]),
                    std::to_string(c.deck.fields.lineMap.Line(rowLines[firstOfKey[row]]))});
    }
    KeepValues(data,
               [&firstOfKey, width](std::size_t i) { return firstOfKey[i / width] == kFirst; });
}

// The rows of a table whose temperature falls below the row before it at the same field
// variables: the solver takes the rows in their order (the first row for any temperature below
// the second's), the host holds them sorted by temperature, so it computes with other values
// between the two. Each such row is named at its line; the host keeps it.
void NameRowsOutOfOrder(KeywordActionContext& c, const std::vector<int>& rowLines, int rowLength,
                        int dependencies) {
    const std::vector<double>& values = c.deck.materials.CurrentProperty().Values();
    const std::size_t width = static_cast<std::size_t>(rowLength);
    const std::size_t rows = rowLines.size();
    const std::size_t keyLength = static_cast<std::size_t>(dependencies) + 1;
    if (rows < 2 || width < keyLength || values.size() != rows * width) {
        return;
    }
    const std::size_t offset = width - keyLength;
    const auto key = [&](std::size_t row) { return values.data() + row * width + offset; };
    // The row before each row at the same field variables (the rows of one set of field
    // variables stand together in row order in the index).
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> before(rows, kNone);
    const std::vector<std::size_t> order =
        RowsByKey(values, width, rows, offset + 1, keyLength - 1);
    for (std::size_t k = 1; k < order.size(); ++k) {
        if (std::equal(key(order[k]) + 1, key(order[k]) + keyLength, key(order[k - 1]) + 1)) {
            before[order[k]] = order[k - 1];
        }
    }
    for (std::size_t row = 1; row < rows; ++row) {
        if (before[row] == kNone || key(row)[0] >= key(before[row])[0]) {
            continue;
        }
        c.WarnLine(rowLines[row],
                   "the row's temperature %s is below the temperature %s of the row of line %s: "
                   "the solver takes the rows in their order (the first row for any temperature "
                   "below the second's), the host holds them sorted by temperature",
                   {ShortestRealText(key(row)[0]), ShortestRealText(key(before[row])[0]),
                    std::to_string(c.deck.fields.lineMap.Line(rowLines[before[row]]))});
    }
}

// The rows of a shear relaxation test (the modulus ratio, then its time) whose time falls below
// the row before it: the deck gives the curve in its order, the host holds it sorted by time.
// Each such row is named at its line; the host keeps it.
void NameTestRowsOutOfTime(KeywordActionContext& c, const std::vector<int>& rowLines,
                           int rowLength) {
    const std::vector<double>& values = c.deck.materials.CurrentProperty().Values();
    const std::size_t width = static_cast<std::size_t>(rowLength);
    const std::size_t rows = rowLines.size();
    if (width < 2 || values.size() != rows * width) {
        return;
    }
    for (std::size_t r = 1; r < rows; ++r) {
        const double before = values[(r - 1) * width + 1];
        const double here = values[r * width + 1];
        if (here >= before) {
            continue;
        }
        // The row is held, in another place: changed.
        c.ChangeLine(rowLines[r], std::string(),
                     "the row's time %s is below the time %s of the row of line %s: the deck gives "
                     "the test's rows in their order, the host holds them sorted by time",
                     {ShortestRealText(here), ShortestRealText(before),
                      std::to_string(c.deck.fields.lineMap.Line(rowLines[r - 1]))});
    }
}

// A plastic table the host holds otherwise than the solver reads it, named at its rows:
//   - a table that gives the temperature on some rows only (the solver reads a blank one as 0,
//     which makes a curve of its own at 0): the rows unlike the first are named;
//   - a curve whose plastic strain falls from one row to the next at one temperature (the
//     solver reads the rows in their order, the host holds the curve sorted by its strains).
void NamePlasticRowsTheHostHoldsOtherwise(KeywordActionContext& c,
                                          const MaterialActionState::TableRow& row, int rowLength) {
    const std::vector<double>& values = c.deck.materials.CurrentProperty().Values();
    const std::size_t width = static_cast<std::size_t>(rowLength);
    const std::size_t rows = row.rowLines.size();
    if (width < 3 || values.size() != rows * width) {
        return;
    }
    std::vector<bool> given = row.temperatureGiven;
    given.resize(rows, false);
    for (std::size_t r = 1; row.plasticTemperatureGiven && r < rows; ++r) {
        if (given[r] != given[0]) {
            c.WarnLine(row.rowLines[r],
                       given[r] ? "the row gives a temperature where the table's first row gives "
                                  "none: the solver reads a blank one as 0, and the curve splits"
                                : "the row gives no temperature where the table's first row gives "
                                  "one: the solver reads it as 0, and the curve splits");
        }
    }
    for (std::size_t r = 1; r < rows; ++r) {
        const double* before = values.data() + (r - 1) * width;
        const double* here = values.data() + r * width;
        const bool sameTemperature = std::equal(before + 2, before + width, here + 2);
        if (!sameTemperature || here[1] >= before[1]) {
            continue;
        }
        // Either row may be the one out of place: both are named.
        const std::vector<std::string> strains = {
            ShortestRealText(before[1]),
            std::to_string(c.deck.fields.lineMap.Line(row.rowLines[r - 1])),
            ShortestRealText(here[1]), std::to_string(c.deck.fields.lineMap.Line(row.rowLines[r]))};
        for (const std::size_t at : {r - 1, r}) {
            c.ChangeLine(row.rowLines[at], std::string(),
                         "the plastic strain falls from %s (line %s) to %s (line %s): the solver "
                         "reads the curve in its order, the host holds it sorted by its strains",
                         strains);
        }
    }
}

}  // namespace

HyperRowShape HyperRowShapeOf(const KeywordActionContext& c, DeckBlock block) {
    const abrParameterList& parameters = c.deck.materials.CurrentMaterial().Parameters();
    HyperRowShape shape;
    abrParameterValue order;
    const int n = parameters.Get(PARAM_N, order) != 0 && order.intValue > 0 ? order.intValue : 1;
    abrParameterValue flag;
    if (block == B::Hyperfoam) {
        shape.coefficients = 3 * n;
        shape.stiffness = 2 * n;
        shape.pairs = true;
        shape.fromTestData = parameters.Get(PARAM_TESTDATAINPUT, flag) != 0;
        return shape;
    }
    const std::string model = ParameterText(parameters, PARAM_HYPERELASTIC_MODEL);
    shape.fromTestData = parameters.Get(PARAM_TESTDATAINPUT, flag) != 0 || model == "MARLOW";
    struct Width {
        const char* model;
        int fixed;      // the coefficients of a model whose count N does not change
        int perOrder;   // else: the coefficients of one order
        int stiffness;  // the stiffness terms of a fixed model, else of one order
        bool pairs;     // the stiffness terms are (mu, alpha) pairs
        int divisor;    // the stiffness term of a fixed model that divides; -1 none
    };
    static const Width kWidths[] = {
        {"ARRUDA", 3, 0, 2, false, 1},    {"MOONEY", 3, 0, 2, false, -1},
        {"NEOHOOKE", 2, 0, 1, false, -1}, {"YEOH", 6, 0, 3, false, -1},
        {"OGDEN", 0, 3, 2, true, -1},     {"REDUCEDPOLYNOMIAL", 0, 2, 1, false, -1},
    };
    // A full polynomial: C10 C01, C20 C11 C02, ... (N (N + 3) / 2 C's), then N D's; an order
    // past the six the host's tables hold is read as it stands.
    constexpr int kHostPolynomialOrders = 6;
    if (model == "POLYNOMIAL" && n <= kHostPolynomialOrders) {
        shape.stiffness = n * (n + 3) / 2;
        shape.coefficients = shape.stiffness + n;
        return shape;
    }
    for (const Width& width : kWidths) {
        if (model == width.model) {
            shape.coefficients = width.fixed + width.perOrder * n;
            shape.stiffness = width.perOrder == 0 ? width.stiffness : width.stiffness * n;
            shape.pairs = width.pairs;
            shape.divisor = width.divisor;
        }
    }
    return shape;
}

void FinishMaterialTable(KeywordActionContext& c, DeckBlock block) {
    MaterialActionState& state = c.state.materials;
    const MaterialActionState::TableRow row = state.materialRow;
    state.materialRow = MaterialActionState::TableRow();
    const int rowLength = RowLength(c, block);
    if (rowLength <= 0) {
        return;
    }
    abrMaterialData& data = c.deck.materials.CurrentProperty();
    // A table of rows: its last row takes the solver's default in the fields it leaves blank
    // or does not reach, as every row before it did, so that it is a row of the table. A plastic
    // curve is pairs however many rows it has: "250." alone is a yield stress at plastic strain
    // 0 (perfectly plastic), as Abaqus and ccx read it.
    if (row.rowsBegun > 1 || block == B::Plastic) {
        const int missing = row.blanksEndingRow + (row.rowAt > 0 ? rowLength - row.rowAt : 0);
        const bool ortho = block == B::Elastic && BeginsWithUpper(state.lastElasticType, "ORTHO");
        for (int i = 0; i < missing; ++i) {
            data.AddValue(0.0, 0);
            if (ortho) {
                state.orthoStiffness.push_back(0.0);
                state.orthoStiffnessGiven.push_back(0);
            }
        }
    }
    // Rows by temperature run up (a plastic table's curves too, each its rows at one
    // temperature).
    if (block != B::Hyperelastic && block != B::Hyperfoam && !RowsWithoutTemperature(block)) {
        NameRowsOutOfOrder(c, row.rowLines, rowLength, std::max(data.Dependencies(), 0));
    }
    if (block == B::ShearTestData) {
        NameTestRowsOutOfTime(c, row.rowLines, rowLength);
    }
    // A plastic curve's rows share their temperature. (An orthotropic table keeps its stiffness
    // terms beside its rows until it ends: its rows stay as given.)
    // (A hyperelastic table keeps its first row alone: EndHyper names the others.)
    if (block != B::Plastic && block != B::Hyperelastic && block != B::Hyperfoam &&
        !RowsWithoutTemperature(block) &&
        !(block == B::Elastic && BeginsWithUpper(state.lastElasticType, "ORTHO"))) {
        LeaveOutRepeatedTemperatures(c, row.rowLines, rowLength, std::max(data.Dependencies(), 0));
    }
    if (block != B::Plastic || data.Values().empty()) {
        return;
    }
    NamePlasticRowsTheHostHoldsOtherwise(c, row, rowLength);
    // A curve none of whose lines gives a temperature is held as stress-strain pairs.
    const bool byTemperature = row.plasticTemperatureGiven || data.Dependencies() > 0;
    if (!byTemperature) {
        KeepValues(data, [](std::size_t i) { return i % 3 != 2; });
    }
    c.deck.materials.AddMaterialParameter(PARAM_BLOCK_TEMPERATURE_FLAG,
                                          abrParameterValue::OfInt(byTemperature ? 1 : 0));
}

void EndInitialTemperatures(KeywordActionContext& c) {
    std::vector<InitialTemperatureLine>& lines = c.state.readers.initialTemperatureLines;
    // A line whose target is no node set the deck defines and no node number starts nothing
    // (the solver stops on it): named and left out.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&c](const InitialTemperatureLine& line) {
                                   int id = 0;
                                   if (c.deck.nodes.NodeSetByName(line.target) != nullptr ||
                                       ReadTargetId(line.target, id)) {
                                       return false;
                                   }
                                   c.WarnLine(line.line,
                                              "*INITIAL CONDITIONS data line on %s, which the "
                                              "deck does not define: the line is left out",
                                              {line.target});
                                   return true;
                               }),
                lines.end());
    if (lines.empty()) {
        c.deck.fields.initialTemperature = kUnsetValue;  // none
        return;
    }
    // One temperature is judged on what the nodes start at: a line a later one replaces for
    // every node of it starts none.
    const std::vector<std::pair<int, std::size_t>> starts = StartingLines(c, lines);
    std::vector<bool> starting(lines.size(), false);
    for (const auto& start : starts) {
        starting[start.second] = true;
    }
    bool even = true;
    const InitialTemperatureLine* first = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (starting[i]) {
            first = first != nullptr ? first : &lines[i];
            even = even && lines[i].temperature == first->temperature;
        }
    }
    if (even && first != nullptr && CoverEveryNode(c, starts)) {
        c.deck.fields.initialTemperature = first->temperature;
        return;
    }
    // Whatever one temperature the host kept, the model would start other than the deck does.
    // It keeps 0, the start of a node no line gives in Abaqus, and each line's temperature other
    // than 0 is named: what is lost is the deck's per-node start. (CalculiX starts a node no line
    // gives at its own mark for "undefined", not at 0, so there the deck with the named fields
    // taken out starts elsewhere still.)
    c.deck.fields.initialTemperature = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const InitialTemperatureLine& line = lines[i];
        if (line.temperature == 0.0 || !starting[i]) {
            continue;
        }
        // The line stays (its node starts at 0, as a blank field 2 starts it): field 2 goes.
        c.LeaveOutFieldsAt(
            line.line, {2},
            "*INITIAL CONDITIONS data line: field 2 ('%s') is not read by the import: the "
            "host holds one initial temperature for every node, and the deck's lines %s: "
            "the model comes back starting at 0",
            {line.temperatureText,
             even ? "leave nodes at the solver's 0" : "give nodes different ones"});
    }
    lines.clear();
}

void EndNodalThicknesses(KeywordActionContext& c) {
    auto& targets = c.state.readers.nodalThicknessTargets;
    std::vector<IdValue>& thicknesses = c.deck.fields.nodalThicknesses;
    // A line on no node and no node set the deck defines gives no thickness (the solver stops
    // on it): named, and its value is none of the section's.
    std::vector<std::size_t> undefined;
    for (const auto& target : targets) {
        int id = 0;
        const bool node = ReadTargetId(target.target, id);
        if ((node && c.deck.nodes.DefinesNode(id)) ||
            (!node && c.deck.nodes.NodeSetByName(UpperCaseCopy(target.target)) != nullptr)) {
            continue;
        }
        c.WarnLine(target.line,
                   "*NODAL THICKNESS line on %s, which the deck does not define: the line is "
                   "left out",
                   {target.target});
        undefined.push_back(target.index);
    }
    // Taken off from the last, so the places of the others hold.
    for (auto index = undefined.rbegin(); index != undefined.rend(); ++index) {
        if (*index < thicknesses.size()) {
            thicknesses.erase(thicknesses.begin() + static_cast<std::ptrdiff_t>(*index));
        }
    }
    targets.clear();
}

void AddModelDataLineReaders(KeywordActionTable& table) {
    table.SetDataLineAction(B::Surface, SurfaceLine, "T-");
    table.SetDataLineAction(B::Tie, TieLine, "--");
    table.SetDataLineAction(B::ContactInterference, ContactInterferenceLine, "--R");
    table.SetDataLineAction(B::SurfaceBehavior, SurfaceBehaviorLine, "|R");
    table.SetDataLineAction(B::Centroid, CentroidLine, "RR");
    // ccx does not read *CENTROID: each form against the same centroid given whole.
    static constexpr DocumentedForm kCentroidForms[] = {
        {B::Centroid, "*CENTROID", "1., 2.", "1.0, 2.0,"},
        {B::Centroid, "*CENTROID", "1.", "1., 0."},
        {B::Centroid, "*CENTROID", ", 2.", "0., 2."},
    };
    table.DocumentForms(kCentroidForms);
    // Every line of a beam section holds numbers: dimensions, direction, integration points,
    // an arbitrary profile's points, the material lines of a general section.
    table.SetDataLineAction(B::BeamGeneralSection, BeamGeneralSectionLine, "|R");
    table.SetDataLineAction(B::BeamSection, BeamSectionLine, "|R");
    // Each profile ccx reads with its dimensions, with and without the direction line.
    static constexpr DocumentedForm kBeamForms[] = {
        {B::BeamSection, "*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=RECT",
         "20., 10.\n0., 0., 1.", nullptr},
        {B::BeamSection, "*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=RECT", "20., 10.",
         nullptr},
        {B::BeamSection, "*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=CIRC",
         "10.\n0., 0., 1.", nullptr},
        {B::BeamSection, "*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=PIPE",
         "10., 2.\n0., 0., 1.", nullptr},
        {B::BeamSection, "*BEAM SECTION, ELSET=EALL, MATERIAL=STEEL, SECTION=BOX",
         "20., 10., 1., 1., 1., 1.\n0., 0., 1.", nullptr},
        {B::BeamGeneralSection, "*BEAM GENERAL SECTION, ELSET=EALL, SECTION=RECT",
         "20., 10.\n0., 0., 1.\n210000., 80769.", nullptr},
        {B::BeamGeneralSection, "*BEAM GENERAL SECTION, ELSET=EALL, SECTION=CIRC",
         "10.\n0., 0., 1.\n210000., 80769.", nullptr},
    };
    table.DocumentForms(kBeamForms);
    // A plain section's thickness (or area); a composite's layers declare their own fields.
    table.SetDataLineAction(B::SolidSection, SolidSectionLine, "|R");
    // A solid's section without a data line, or with the line a solid leaves unread; the
    // parameters in another order; an orientation.
    static constexpr DocumentedForm kSolidForms[] = {
        {B::SolidSection, "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL", "", nullptr},
        {B::SolidSection, "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL", "1.", nullptr},
        {B::SolidSection, "*SOLID SECTION, MATERIAL=STEEL, ELSET=EALL", "", nullptr},
        {B::SolidSection, "*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL, ORIENTATION=OR", "",
         nullptr},
    };
    table.DocumentForms(kSolidForms);
    table.SetDataLineAction(B::Elastic, ElasticLine, kMaterialFields);
    for (const DeckBlock block : kMaterialDataBlocks) {
        table.SetDataLineAction(block, MaterialDataLine, kMaterialFields);
    }
    table.SetDataLineAction(B::Hyperelastic, RowTableLine, kMaterialFields);
    table.SetDataLineAction(B::Hyperfoam, RowTableLine, kMaterialFields);
    // Every law at every order ccx reads, its whole row (the coefficients, then every D; a
    // hyperfoam's nu's), and the same without the D's (incompressible, as the documentation
    // reads a D left off). An Ogden or polynomial row of more than eight values goes on over a
    // second line.
    static constexpr DocumentedForm kHyperForms[] = {
        {B::Hyperelastic, "*HYPERELASTIC, ARRUDA-BOYCE", "0.5, 7., 0.02", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, ARRUDA-BOYCE", "0.5, 7.", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, MOONEY-RIVLIN", "0.4, 0.1, 0.02", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, MOONEY-RIVLIN", "0.4, 0.1", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, NEO HOOKE", "0.5, 0.02", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, NEO HOOKE", "0.5", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, OGDEN", "1., 2., 0.02", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, OGDEN, N=1", "1., 2.", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, OGDEN, N=2", "0.8, 2.5, -0.2, -1.5, 0.04, 0.01", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, OGDEN, N=2", "0.8, 2.5, -0.2, -1.5", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, OGDEN, N=3",
         "0.63, 1.3, 0.0012, 5., -0.01, -2., 0.2, 0.001\n0.0005", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, OGDEN, N=3", "0.63, 1.3, 0.0012, 5., -0.01, -2.",
         nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, POLYNOMIAL", "0.4, 0.1, 0.02", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, POLYNOMIAL, N=1", "0.4, 0.1", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, POLYNOMIAL, N=2",
         "0.4, 0.1, 0.01, 0.005, 0.002, 0.02, 0.01", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, POLYNOMIAL, N=2", "0.4, 0.1, 0.01, 0.005, 0.002",
         nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, POLYNOMIAL, N=3",
         "0.4, 0.1, 0.01, 0.005, 0.002, 0.001, 0.0005, 0.0002\n0.0001, 0.02, 0.01, 0.005", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, POLYNOMIAL, N=3",
         "0.4, 0.1, 0.01, 0.005, 0.002, 0.001, 0.0005, 0.0002\n0.0001", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, REDUCED POLYNOMIAL", "0.5, 0.02", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, REDUCED POLYNOMIAL, N=1", "0.5", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, REDUCED POLYNOMIAL, N=2", "0.5, 0.05, 0.02, 0.01",
         nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, REDUCED POLYNOMIAL, N=2", "0.5, 0.05", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, REDUCED POLYNOMIAL, N=3",
         "0.5, 0.05, 0.01, 0.02, 0.01, 0.005", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, REDUCED POLYNOMIAL, N=3", "0.5, 0.05, 0.01", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, YEOH", "0.5, -0.01, 0.002, 0.02, 0.01, 0.005", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, YEOH", "0.5, -0.01, 0.002", nullptr},
        {B::Hyperelastic, "*HYPERELASTIC, VAN DER WAALS", "0.5, 7., 0.1, 0.02", nullptr},
        {B::Hyperfoam, "*HYPERFOAM", "0.5, 4., 0.1", nullptr},
        {B::Hyperfoam, "*HYPERFOAM, N=1", "0.5, 4.", nullptr},
        {B::Hyperfoam, "*HYPERFOAM, N=2", "0.3, 4., 0.2, -2., 0.1, 0.2", nullptr},
        {B::Hyperfoam, "*HYPERFOAM, N=2", "0.3, 4., 0.2, -2.", nullptr},
        {B::Hyperfoam, "*HYPERFOAM, N=3", "0.3, 4., 0.2, -2., 0.05, 2., 0.1, 0.2\n0.3", nullptr},
        {B::Hyperfoam, "*HYPERFOAM, N=3", "0.3, 4., 0.2, -2., 0.05, 2.", nullptr},
    };
    table.DocumentForms(kHyperForms);
    for (const DeclaredRow& row : kDeclaredRows) {
        table.SetDataLineAction(row.block, RowTableLine, row.fields);
    }
    table.SetEndAction(B::Creep, EndCreep);
    table.SetEndAction(B::GasketElasticity, EndGasketElasticity);
    table.SetDataLineAction(B::GasketThicknessBehavior, GasketThicknessLine,
                            kGasketUnloadingFields);
    table.SetEndAction(B::GasketThicknessBehavior, EndGasketThickness);
    table.SetDataLineAction(B::InitialConditions, InitialConditionsLine, "TRRR");
    table.DeclareRows(kRowDeclarations);
    // The solver reads no material property without its table.
    static constexpr DeckBlock kPropertiesWithTables[] = {
        B::Elastic,      B::Density, B::Expansion,        B::Conductivity,
        B::SpecificHeat, B::Plastic, B::LatentHeat,       B::FailStress,
        B::FailStrain,   B::Creep,   B::GasketElasticity, B::GasketThicknessBehavior,
    };
    table.NeedDataLines(kPropertiesWithTables);
    // A viscoelastic block whose definition takes rows (Prony terms, frequency data, a tabular
    // or formula definition) says nothing without them; one whose values come in test data
    // blocks has no lines of its own.
    static constexpr DeckBlock kViscoelastic[] = {B::Viscoelastic};
    table.NeedDataLines(kViscoelastic);
    table.WaiveDataLine(B::Viscoelastic,
                        [](const Context& c) { return ViscoelasticRowLength(c) == 0; });
}

}  // namespace PelmorOrvia
