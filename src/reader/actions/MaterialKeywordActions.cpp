#include "reader/actions/MaterialKeywordActions.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/ModelDataLineReaders.h"
#include "reader/base/DeckText.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {
namespace {

using Context = KeywordActionContext;
using B = DeckBlock;
using F = ValueForm;

// ---- Starting and ending materials ---------------------------------------------------------

// Stores the pending material, or drops it when it is to be skipped; the next material counts
// its unloading blocks from zero.
void ClosePendingMaterial(Context& c) {
    abrMaterialList& materials = c.deck.materials;
    MaterialActionState& state = c.state.materials;
    if (state.skipMaterial) {
        state.skipMaterial = false;
        materials.ResetProperty();
        materials.ClearMaterial();
    } else if (materials.MaterialParameterCount() != 0) {
        materials.AddMaterial();
    }
    state.unloadingCount = 0;
}

// The material's first parameters are given; it is defined and counted. *MATERIAL and *GASKET
// BEHAVIOR share one done line.
void DefineMaterial(Context& c, const char* doneLine) {
    c.deck.materials.SetDefined();
    c.WriteDoneOnce(B::Material, doneLine);
    ++c.state.counters.materials;
}

bool StartMaterial(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_NAME) {
        return false;
    }
    ClosePendingMaterial(c);
    c.state.materials.lastElasticType.clear();
    c.deck.materials.AddMaterialParameter(id, v);
    DefineMaterial(c, "  ...Done parsing *MATERIAL Line");
    return true;
}

void EndGasketBehavior(Context& c, DeckBlock) {
    ClosePendingMaterial(c);
    // A behaviour whose name is defined again is dropped with the blocks that go on in it.
    if (c.state.blockLeftOut) {
        c.state.materials.skipMaterial = true;
        return;
    }
    abrMaterialList& materials = c.deck.materials;
    materials.AddMaterialParameter(
        PARAM_NAME, abrParameterValue::OfText(c.state.materials.pendingGasketName.c_str()));
    materials.AddMaterialParameter(PARAM_MATERIAL_CLASS, abrParameterValue::OfText("GASKET"));
    DefineMaterial(c, "  ...Done parsing *GASKET BEHAVIOR Line");
}

// ---- Parameter sinks -----------------------------------------------------------------------

// The sinks that keep a value in a parameter list answer true: the trace follows whether the
// upload reads it from there.
bool ToProperty(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.materials.AddPropertyParameter(id, v);
    return true;
}
bool ToMaterial(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    c.deck.materials.AddMaterialParameter(id, v);
    return true;
}

bool GasketName(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_NAME) {
        return false;
    }
    c.state.materials.pendingGasketName = TextOf(v);
    return true;
}

bool ElasticType(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_TYPE_ELASTIC) {
        return false;
    }
    c.state.materials.lastElasticType = TextOf(v);
    // A lamina gives the plane-stress constants only; the host's engineering constants take
    // the out-of-plane ones from them (MaterialValuePick.cpp, kLaminaOffsets).
    if (BeginsWithUpper(TextOf(v), "LAMIN")) {
        c.NoteLine(c.dataLine,
                   "TYPE=LAMINA is held as engineering constants with E3 = E2 and nu13 = nu23 = "
                   "nu12, which a shell's plane-stress response does not use and a solid's does");
    }
    return ToProperty(c, block, id, v);
}

bool ElasticDependencies(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_DEPENDENCIES) {
        return false;
    }
    c.state.materials.elasticDependencies = v.intValue;
    return ToProperty(c, block, id, v);
}

bool CreepLaw(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_LAW) {
        return false;
    }
    c.state.materials.creepLawGiven = true;
    return ToMaterial(c, block, id, v);
}

// COMPONENT and DIRECTION pick the kind of the block's values: read here, kept nowhere else.
bool GasketComponent(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_COMPONENT) {
        return false;
    }
    c.state.materials.membraneGasket = TextOf(v) == "MEMBRANE";
    return true;
}

bool GasketDirection(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_DIRECTION) {
        return false;
    }
    MaterialActionState& state = c.state.materials;
    state.loadingDirection = TextOf(v) == "LOADING";
    if (!state.loadingDirection) {
        ++state.unloadingCount;
    }
    return true;
}

// TYPE of *GASKET THICKNESS BEHAVIOR: the host's gasket behaviour holds none and comes back
// TYPE=ELASTIC-PLASTIC (Abaqus's default); the block's end names any other (DAMAGE).
bool GasketThicknessType(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_TYPE) {
        return false;
    }
    std::string type;
    for (const char ch : TextOf(v)) {
        if (ch != ' ' && ch != '-') {
            type += ch;
        }
    }
    c.state.materials.gasketElasticPlastic = type == "ELASTICPLASTIC";
    c.state.materials.gasketType = TextOf(v);
    return true;
}

// VARIABLE of *GASKET THICKNESS BEHAVIOR: the host's gasket behaviour takes all its thickness
// curves as stresses (Abaqus's default) or all as forces ("LoadingType"), kept with the
// material; a later block of the material that gives the other variable is named as a repeat
// (the first one is kept). A variable other than these two is named.
bool GasketThicknessVariable(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_VARIABLE) {
        return false;
    }
    if (TextOf(v) == "STRESS" || TextOf(v) == "FORCE") {
        return ToMaterial(c, block, id, v);
    }
    c.LeaveOutParameter(c.dataLine, "VARIABLE",
                        "*GASKET THICKNESS BEHAVIOR parameter VARIABLE=%s left out: the host's "
                        "gasket behaviour takes its thickness curves as stresses (VARIABLE=STRESS) "
                        "or as forces (VARIABLE=FORCE)",
                        {TextOf(v)});
    return true;
}

// VARIABLE=STRESS (the default, and what the export writes for the transverse shear) is how the
// host's gasket behaviour holds its elasticity: read, nothing to hold; another variable is named.
bool GasketElasticityVariable(Context& c, DeckBlock, int id, const abrParameterValue& v) {
    if (id != PARAM_VARIABLE) {
        return false;
    }
    if (TextOf(v) != "STRESS") {
        c.LeaveOutParameter(c.dataLine, "VARIABLE",
                            "*GASKET ELASTICITY parameter VARIABLE=%s left out: the host's gasket "
                            "behaviour holds its elasticity as stresses (VARIABLE=STRESS)",
                            {TextOf(v)});
    }
    return true;
}

bool ViscoelasticDomain(Context& c, DeckBlock block, int id, const abrParameterValue& v) {
    if (id != PARAM_TIME && id != PARAM_FREQUENCY) {
        return false;
    }
    ToMaterial(c, block, id, v);
    const int domain = id == PARAM_TIME ? 1 : 2;
    c.deck.materials.AddMaterialParameter(PARAM_VISCOELASTIC_DOMAIN,
                                          abrParameterValue::OfInt(domain));
    return true;
}

// The hyperelastic model parameters name the model (key 40).
struct HyperelasticModel {
    int id;
    const char* name;
};
const HyperelasticModel kHyperelasticModels[] = {
    {PARAM_ARRUDA_BOYCE, "ARRUDA"},
    {PARAM_MOONEY_RIVLIN, "MOONEY"},
    {PARAM_OGDEN, "OGDEN"},
    {PARAM_MARLOW, "MARLOW"},
    {PARAM_NEOHOOKE, "NEOHOOKE"},
    {PARAM_POLYNOMIAL, "POLYNOMIAL"},
    {PARAM_REDUCEDPOLYNOMIAL, "REDUCEDPOLYNOMIAL"},
    {PARAM_VANDERWAALS, "VANDERWAALS"},
    {PARAM_YEOH, "YEOH"},
};

bool HyperelasticModelName(Context& c, DeckBlock, int id, const abrParameterValue&) {
    for (const HyperelasticModel& model : kHyperelasticModels) {
        if (model.id == id) {
            c.deck.materials.AddMaterialParameter(PARAM_HYPERELASTIC_MODEL,
                                                  abrParameterValue::OfText(model.name));
            return true;
        }
    }
    return false;
}

// A *HYPERELASTIC or *HYPERFOAM parameter the reader does not know drops the material, which is
// named at the keyword's line (once, however many such parameters the line has).
bool UnsupportedHyperParameter(Context& c, DeckBlock block, int id, const char*) {
    if (id != PARAM_UNKNOWN) {
        return false;
    }
    if (c.state.materials.skipMaterial) {
        return true;
    }
    c.state.materials.skipMaterial = true;
    c.WarnLine(c.dataLine,
               "material %s left out: its %s line has a parameter the import does not read",
               {c.deck.materials.CurrentMaterial().GetName(),
                block == DeckBlock::Hyperfoam ? "*HYPERFOAM" : "*HYPERELASTIC"});
    return true;
}

const ParameterRow kMaterialParameterRows[] = {
    {B::Material, PARAM_NAME, F::Text, 0, StartMaterial},
    {B::GasketBehavior, PARAM_NAME, F::UpperText, 0, GasketName},

    {B::Density, PARAM_DEPENDENCIES, F::Integer, -1, ToProperty},
    {B::Elastic, PARAM_DEPENDENCIES, F::Integer, -1, ElasticDependencies},
    {B::Elastic, PARAM_TYPE_ELASTIC, F::UpperText, 0, ElasticType},
    {B::Conductivity, PARAM_DEPENDENCIES, F::Integer, -1, ToProperty},
    {B::Conductivity, PARAM_TYPE_CONDUCTIVITY, F::UpperText, 0, ToProperty},
    {B::Expansion, PARAM_DEPENDENCIES, F::Integer, -1, ToProperty},
    {B::Expansion, PARAM_POREFLUID, F::Flag, 0, ToProperty},
    {B::Expansion, PARAM_USER, F::Flag, 0, ToProperty},
    {B::Expansion, PARAM_TYPE_EXPANSION, F::UpperText, 0, ToProperty},
    {B::Expansion, PARAM_ZERO, F::Real, 0, ToProperty},

    {B::Creep, PARAM_LAW, F::UpperText, 0, CreepLaw},
    {B::GasketElasticity, PARAM_COMPONENT, F::UpperText, 0, GasketComponent},
    {B::GasketElasticity, PARAM_VARIABLE, F::UpperText, 0, GasketElasticityVariable},
    {B::GasketThicknessBehavior, PARAM_DIRECTION, F::UpperText, 0, GasketDirection},
    {B::GasketThicknessBehavior, PARAM_TYPE, F::UpperText, 0, GasketThicknessType},
    {B::GasketThicknessBehavior, PARAM_SLOPEDROP, F::Real, 0, ToMaterial},
    {B::GasketThicknessBehavior, PARAM_TENSILESTIFFNESSFACTOR, F::Real, 0, ToMaterial},
    {B::GasketThicknessBehavior, PARAM_YIELDONSET, F::Real, 0, ToMaterial},
    {B::GasketThicknessBehavior, PARAM_VARIABLE, F::UpperText, 0, GasketThicknessVariable},

    {B::Hyperelastic, PARAM_ARRUDA_BOYCE, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_MOONEY_RIVLIN, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_OGDEN, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_MARLOW, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_NEOHOOKE, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_POLYNOMIAL, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_REDUCEDPOLYNOMIAL, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_VANDERWAALS, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_YEOH, F::Bare, 0, HyperelasticModelName},
    {B::Hyperelastic, PARAM_N, F::Integer, 0, ToMaterial},
    {B::Hyperelastic, PARAM_POISSON, F::Real, 0, ToMaterial},
    {B::Hyperelastic, PARAM_TESTDATAINPUT, F::Flag, 0, ToMaterial},
    {B::Hyperfoam, PARAM_N, F::Integer, 0, ToMaterial},
    // A foam given by its test data, as the export writes one ("*HYPERFOAM, TEST DATA INPUT").
    {B::Hyperfoam, PARAM_TESTDATAINPUT, F::Flag, 0, ToMaterial},

    {B::ShearTestData, PARAM_SHRINF, F::Real, 0, ToProperty},
    {B::CombinedTestData, PARAM_SHRINF, F::Real, 0, ToProperty},
    {B::CombinedTestData, PARAM_VOLINF, F::Real, 0, ToProperty},

    {B::Viscoelastic, PARAM_ERRTOL, F::Real, 0.01, ToMaterial},
    {B::Viscoelastic, PARAM_NMAX, F::Integer, 13, ToMaterial},
    {B::Viscoelastic, PARAM_TIME, F::UpperText, 0, ViscoelasticDomain},
    {B::Viscoelastic, PARAM_FREQUENCY, F::UpperText, 0, ViscoelasticDomain},
    {B::Viscoelastic, PARAM_PRELOAD, F::UpperText, 0, ToMaterial},
    {B::Viscoelastic, PARAM_TYPE, F::UpperText, 0, ToMaterial},
};

// ---- Property ends -------------------------------------------------------------------------

struct PropertyEnd {
    DeckBlock block;
    int kind;
};
const PropertyEnd kPropertyEnds[] = {
    {B::Elastic, MATERIAL_ELASTIC},
    {B::Density, MATERIAL_DENSITY},
    {B::Expansion, MATERIAL_EXPANSION},
    {B::FailStress, MATERIAL_FAIL_STRESS},
    {B::FailStrain, MATERIAL_FAIL_STRAIN},
    {B::Plastic, MATERIAL_PLASTIC},
    {B::Conductivity, MATERIAL_CONDUCTIVITY},
    {B::SpecificHeat, MATERIAL_SPECIFIC_HEAT},
    {B::LatentHeat, MATERIAL_LATENT_HEAT},
    {B::BiaxialTestData, MATERIAL_BIAXIAL_TEST_DATA},
    {B::PlanarTestData, MATERIAL_PLANAR_TEST_DATA},
    {B::UniaxialTestData, MATERIAL_UNIAXIAL_TEST_DATA},
    {B::VolumetricTestData, MATERIAL_VOLUMETRIC_TEST_DATA},
    {B::ShearTestData, MATERIAL_SHEAR_TEST_DATA},
    {B::CombinedTestData, MATERIAL_COMBINED_TEST_DATA},
    {B::Viscoelastic, MATERIAL_VISCOELASTIC},
};

// An ORTHO block with a row whose stiffness has no engineering constants keeps the deck's
// stiffness as it is: laid out as ANISO, the terms an orthotropic matrix does not have 0. Each
// row's temperature and field variables follow its D2323 as they do in the deck.
void LayOrthoAsAnisotropic(Context& c) {
    MaterialActionState& state = c.state.materials;
    // Where D1111, D1122, D2222, D1133, D2233, D3333, D1212, D1313, D2323 stand in an ANISO row.
    constexpr std::size_t kAnisoAt[] = {0, 1, 2, 3, 4, 5, 9, 14, 20};
    constexpr std::size_t kOrthoTerms = std::size(kAnisoAt);
    constexpr std::size_t kAnisoTerms = 21;
    const std::size_t width = kOrthoTerms + 1 + std::max(state.elasticDependencies, 0);
    abrMaterialData& data = c.deck.materials.CurrentProperty();
    const abrParameterList parameters = data.Parameters();
    const int kind = data.GetKind();
    const int line = data.Line();
    data.Reset();
    data.Parameters() = parameters;
    data.Parameters().Set(PARAM_TYPE_ELASTIC, abrParameterValue::OfText("ANISO"));
    data.SetKind(kind);
    data.SetLine(line);
    const std::vector<double>& numbers = state.orthoStiffness;
    const std::vector<int>& given = state.orthoStiffnessGiven;
    // A short last row stays as short, up to its last number, as the material pass reads it.
    for (std::size_t row = 0; row < numbers.size(); row += width) {
        const std::size_t count = std::min(width, numbers.size() - row);
        std::size_t term = 0;
        for (std::size_t at = 0; at < kAnisoTerms && term < count; ++at) {
            const bool held = term < kOrthoTerms && kAnisoAt[term] == at;
            data.AddValue(held ? numbers[row + term] : 0.0, held ? given[row + term] : 1);
            term += held ? 1 : 0;
        }
        for (std::size_t rest = kOrthoTerms; rest < count; ++rest) {
            data.AddValue(numbers[row + rest], given[row + rest]);
        }
    }
    // The same stiffness in the anisotropic form: nothing is lost, so a remark, no warning.
    c.RemarkLine(state.orthoSingularLine,
                 "the orthotropic stiffness has no engineering constants (a singular matrix): "
                 "the *ELASTIC block is imported as anisotropic, the same stiffness");
}

// What an *ELASTIC block keeps while its lines are read, cleared when the block ends.
void ClearElasticState(MaterialActionState& state) {
    state.orthoStiffness.clear();
    state.orthoStiffnessGiven.clear();
    state.orthoSingularLine = 0;
    state.lastElasticType.clear();
    state.elasticDependencies = 0;
}

// The data lines of a property block of a material that is left out go with it, each with a fate
// of its own under the message at the block's keyword line: the one that names the material, or,
// for a later block of the material, one that says the block goes with it.
void TakeLinesWithMaterial(Context& c, DeckBlock block) {
    if (!c.state.materials.skipMaterial) {
        return;
    }
    if (c.LostWhole(c.blockLine)) {
        c.TakeLinesWithBlock(c.blockLine, Fate::kLeftOut);
        return;
    }
    c.LeaveOutBlock(c.blockLine, "%s belongs to a material that is left out: it goes with it",
                    {DeckBlockName(block)});
}

// The host holds no field variables: a table of rows at field variables (DEPENDENCIES) keeps,
// at each temperature, its first row (abrMaterialList::Update), and a plastic table its rows
// without their field-variable columns. A table of one row loses nothing the solver computes
// with where no field variable is given; of more rows, the ones the host leaves are named at
// the block's line.
void NameFieldVariableRows(Context& c, DeckBlock block, std::size_t rows) {
    if (rows < 2 || c.deck.materials.CurrentProperty().Dependencies() <= 0) {
        return;
    }
    c.WarnLine(
        c.blockLine,
        block == B::Plastic
            ? "%s, DEPENDENCIES=%s: the host holds no field variables; the rows are kept "
              "without them, as one curve of every field variable's rows"
            : "%s, DEPENDENCIES=%s: the host holds no field variables; of the rows at "
              "each temperature the first is kept, the others are left out",
        {DeckBlockName(block), std::to_string(c.deck.materials.CurrentProperty().Dependencies())});
}

void EndProperty(Context& c, DeckBlock block) {
    const std::size_t rows = c.state.materials.materialRow.rowLines.size();
    FinishMaterialTable(c, block);
    TakeLinesWithMaterial(c, block);
    abrMaterialList& materials = c.deck.materials;
    if (!c.state.blockLeftOut && !c.state.materials.skipMaterial &&
        c.state.blockLinesLeftOut.test(static_cast<std::size_t>(block)) &&
        materials.CurrentProperty().Values().empty()) {
        // Every line was left out (a value outside its domain: a Poisson's ratio of 0.6): the
        // block holds nothing, and goes whole, named at its keyword line with what that means.
        c.WarnLine(c.blockLine,
                   "%s keeps none of its data lines (each is named at its line): the whole "
                   "block is left out, and material %s is imported without it",
                   {DeckBlockName(block), materials.CurrentMaterial().GetName()});
        c.LeaveOutBlockParameters(c.blockLine);
        c.state.blockLeftOut = true;
    }
    if (c.state.blockLeftOut) {
        // A property without its table is none: the material goes on without it.
        ClearElasticState(c.state.materials);
        materials.ResetProperty();
        return;
    }
    NameFieldVariableRows(c, block, rows);
    for (const PropertyEnd& end : kPropertyEnds) {
        if (end.block == block) {
            materials.SetPropertyKind(end.kind);
        }
    }
    MaterialActionState& state = c.state.materials;
    if (block == B::Elastic) {
        if (state.orthoSingularLine != 0) {
            LayOrthoAsAnisotropic(c);
        }
        ClearElasticState(state);
    }
    materials.AddProperty();
}

struct HyperEnd {
    DeckBlock block;
    int kind;
    const char* materialClass;
    const char* doneLine;
};
const HyperEnd kHyperEnds[] = {
    {B::Hyperelastic, MATERIAL_HYPERELASTIC, "HYPERELASTIC",
     "  ...Done parsing *HYPERELASTIC Line"},
    {B::Hyperfoam, MATERIAL_HYPERFOAM, "HYPERFOAM", "  ...Done parsing *HYPERFOAM Line"},
};

// The rows after the first of a hyperelastic or hyperfoam table: the host holds one row of
// coefficients, without a temperature, so each later row is named at its line and left out.
void KeepFirstHyperRow(Context& c, DeckBlock block, const HyperRowShape& shape,
                       const std::vector<int>& rowLines) {
    abrMaterialData& data = c.deck.materials.CurrentProperty();
    const std::size_t width = static_cast<std::size_t>(shape.coefficients + 1);
    if (rowLines.size() < 2 || data.Values().size() <= width) {
        return;
    }
    for (std::size_t row = 1; row < rowLines.size(); ++row) {
        c.WarnLine(rowLines[row],
                   "the host holds one row of %s coefficients, without a temperature: this row is "
                   "left out, the table's first row is kept",
                   {block == B::Hyperfoam ? "*HYPERFOAM" : "*HYPERELASTIC"});
    }
    std::vector<double> values(data.Values().begin(),
                               data.Values().begin() + static_cast<std::ptrdiff_t>(width));
    std::vector<int> given;
    for (std::size_t i = 0; i < width; ++i) {
        given.push_back(data.IsGiven(static_cast<int>(i)));
    }
    const abrParameterList parameters = data.Parameters();
    const int line = data.Line();
    data.Reset();
    data.Parameters() = parameters;
    data.SetLine(line);
    for (std::size_t i = 0; i < width; ++i) {
        data.AddValue(values[i], given[i]);
    }
}

void EndHyper(Context& c, DeckBlock block) {
    const std::vector<int> rowLines = c.state.materials.materialRow.rowLines;
    const HyperRowShape shape = HyperRowShapeOf(c, block);
    FinishMaterialTable(c, block);
    TakeLinesWithMaterial(c, block);
    for (const HyperEnd& end : kHyperEnds) {
        if (end.block != block) {
            continue;
        }
        c.WriteLine(end.doneLine);
        abrMaterialList& materials = c.deck.materials;
        // Without its coefficients (no line given, or every one left out) it is none.
        if (c.state.blockLeftOut) {
            materials.ResetProperty();
            return;
        }
        // Without a model parameter the solver reads no law (CalculiX stops), and the host
        // holds none: the material is left out.
        if (block == B::Hyperelastic &&
            ParameterText(materials.CurrentMaterial().Parameters(), PARAM_HYPERELASTIC_MODEL)
                .empty()) {
            c.WarnLine(c.blockLine,
                       "*HYPERELASTIC names no model (OGDEN, NEO HOOKE, POLYNOMIAL ...), which "
                       "the solver needs: material %s is left out",
                       {materials.CurrentMaterial().GetName()});
            c.LeaveOutBlockParameters(c.blockLine);
            materials.ResetProperty();
            c.state.materials.skipMaterial = true;
            TakeLinesWithMaterial(c, block);
            return;
        }
        if (shape.coefficients > 0) {
            KeepFirstHyperRow(c, block, shape, rowLines);
            // A row short of its coefficients (blank or left out at its end) takes the solver's
            // 0 for each: "3.488, 2.163," is an Ogden term with D1 = 0.
            const int given = static_cast<int>(materials.CurrentProperty().Values().size());
            for (int i = given; given > 0 && i < shape.coefficients; ++i) {
                materials.AddPropertyValue(0.0, 0);
            }
            // A row of more than eight values goes on over a second line; given on one line
            // short of its values, it is held as Abaqus reads it (the values left off 0), where
            // ccx 2.20 reads on past the line and stops (measured: a segmentation fault on
            // *HYPERFOAM, N=3 and *HYPERELASTIC, OGDEN, N=3 rows of six values).
            constexpr int kValuesOfOneLine = 8;
            int lastGiven = 0;
            for (int i = 0; i < shape.coefficients; ++i) {
                lastGiven = materials.CurrentProperty().IsGiven(i) ? i + 1 : lastGiven;
            }
            if (given > 0 && lastGiven < shape.coefficients &&
                shape.coefficients > kValuesOfOneLine && rowLines.size() == 1) {
                c.RemarkLine(rowLines.front(),
                             "the row gives %s of the %s values of its law on one line: the "
                             "others are held as 0, as Abaqus reads values left off; ccx 2.20 "
                             "reads on for its second line and stops",
                             {std::to_string(lastGiven), std::to_string(shape.coefficients)});
            }
            // A blank stiffness term is the solver's 0 too, which leaves its term out of the
            // strain energy (C30 of a Yeoh law: the law of lower order), or divides it (an
            // exponent alpha): said at the row's line.
            for (int i = 0; !rowLines.empty() && i < shape.stiffness; ++i) {
                if (materials.CurrentProperty().IsGiven(i)) {
                    continue;
                }
                // Held as 0, as both solvers read it and as the export writes it.
                c.RemarkLine(rowLines.front(),
                             shape.IsDivisor(i)
                                 ? "field %s is blank or missing: the solver reads the coefficient "
                                   "as 0, by which the strain energy divides"
                                 : "field %s is blank or missing: the solver reads the coefficient "
                                   "as 0, which leaves its term out of the strain energy",
                             {std::to_string(i + 1)});
            }
        }
        materials.SetPropertyKind(end.kind);
        materials.AddProperty();
        materials.AddMaterialParameter(PARAM_MATERIAL_CLASS,
                                       abrParameterValue::OfText(end.materialClass));
    }
}

}  // namespace

void AddMaterialKeywordActions(KeywordActionTable& table) {
    static constexpr KnownValuesRow kKnownValues[] = {
        {B::Elastic, PARAM_TYPE_ELASTIC, "ISO*|ORTHO*|ENGINEERING CONSTANTS|ANISO*|LAMINA"},
        {B::Expansion, PARAM_TYPE_EXPANSION, "ISO*|ORTHO*|ANISO*"},
        {B::Conductivity, PARAM_TYPE_CONDUCTIVITY, "ISO*|ORTHO*|ANISO*"},
        {B::GasketElasticity, PARAM_COMPONENT, "MEMBRANE|TRANSVERSE SHEAR"},
        {B::GasketThicknessBehavior, PARAM_DIRECTION, "LOADING|UNLOADING"},
    };
    table.KnowValues(kKnownValues);
    table.AddParameterRows(kMaterialParameterRows);
    table.SetParameterAction(B::Hyperelastic, UnsupportedHyperParameter);
    table.SetParameterAction(B::Hyperfoam, UnsupportedHyperParameter);
    for (const PropertyEnd& end : kPropertyEnds) {
        table.SetEndAction(end.block, EndProperty);
    }
    for (const HyperEnd& end : kHyperEnds) {
        table.SetEndAction(end.block, EndHyper);
    }
    // The solver reads no hyperelastic or hyperfoam material without its coefficients, unless
    // test data stand for them.
    static constexpr DeckBlock kHyperBlocks[] = {B::Hyperelastic, B::Hyperfoam};
    table.NeedDataLines(kHyperBlocks);
    table.WaiveDataLine(B::Hyperelastic, [](const KeywordActionContext& c) {
        return HyperRowShapeOf(c, B::Hyperelastic).fromTestData;
    });
    table.WaiveDataLine(B::Hyperfoam, [](const KeywordActionContext& c) {
        return HyperRowShapeOf(c, B::Hyperfoam).fromTestData;
    });
    table.SetEndAction(B::GasketBehavior, EndGasketBehavior);
    // A material without its name: the one before it is stored, and its property blocks are
    // dropped with it (never given to the material before it).
    static constexpr NeededParameterRow kNeeded[] = {
        {B::Material, PARAM_NAME, kNoParameter, NeededHow::LeaveOut},
        // A gasket behaviour is a material of its own, which the export names again.
        {B::GasketBehavior, PARAM_NAME, kNoParameter, NeededHow::Note},
    };
    table.NeedParameters(kNeeded);
    table.SetEndAction(B::Material, [](Context& c, DeckBlock) {
        if (c.state.blockLeftOut) {
            ClosePendingMaterial(c);
            c.state.materials.skipMaterial = true;
        }
    });
    // The documented forms of the material blocks ccx computes with (tests/data/forms; the decks
    // at 100 degrees where a row has a temperature): each TYPE and law with its whole row, the
    // optional trailing fields left off, rows at two temperatures, DEPENDENCIES.
    static constexpr DocumentedForm kMaterialForms[] = {
        {B::Material, "*MATERIAL, NAME=STEEL", "", nullptr},
        {B::Material, "*MATERIAL,NAME=steel", "", nullptr},
        {B::Material, "*material, name=Steel", "", nullptr},
        {B::Elastic, "*ELASTIC", "210000., 0.3", nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ISO", "210000., 0.3", nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ISOTROPIC", "210000., 0.3, 0.\n190000., 0.28, 200.", nullptr},
        {B::Elastic, "*ELASTIC", "210000., 0.3, 20.", nullptr},
        {B::Elastic, "*ELASTIC", "210000.", nullptr},
        {B::Elastic, "*ELASTIC", "210000., 0.3,", nullptr},
        {B::Elastic, "*ELASTIC, DEPENDENCIES=1", "210000., 0.3, 20., 0.", nullptr},
        {B::Elastic, "*ELASTIC, DEPENDENCIES=1", "210000., 0.3, 0., 0.\n190000., 0.28, 0., 1.",
         nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ENGINEERING CONSTANTS",
         "210000., 150000., 100000., 0.3, 0.25, 0.2, 80000., 70000.\n60000.", nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ENGINEERING CONSTANTS",
         "210000., 150000., 100000., 0.3, 0.25, 0.2, 80000., 70000.\n60000., 0.\n"
         "190000., 140000., 90000., 0.3, 0.25, 0.2, 75000., 65000.\n55000., 200.",
         nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ORTHOTROPIC",
         "250000., 100000., 200000., 90000., 80000., 150000., 80000., 70000.\n60000.", nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ORTHO",
         "250000., 100000., 200000., 90000., 80000., 150000., 80000., 70000.\n60000., 0.\n"
         "230000., 90000., 180000., 80000., 70000., 140000., 75000., 65000.\n55000., 200.",
         nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ANISOTROPIC",
         "250000., 100000., 200000., 90000., 80000., 150000., 5000., 0.\n"
         "0., 80000., 0., 0., 0., 0., 70000., 0.\n0., 0., 0., 0., 60000.",
         nullptr},
        {B::Elastic, "*ELASTIC, TYPE=ANISO",
         "250000., 100000., 200000., 90000., 80000., 150000., 5000., 0.\n"
         "0., 80000., 0., 0., 0., 0., 70000., 0.\n0., 0., 0., 0., 60000., 0.\n"
         "230000., 90000., 180000., 80000., 70000., 140000., 5000., 0.\n"
         "0., 75000., 0., 0., 0., 0., 65000., 0.\n0., 0., 0., 0., 55000., 200.",
         nullptr},
        {B::Elastic, "*ELASTIC, TYPE=LAMINA", "210000., 150000., 0.3, 80000., 70000., 60000.",
         nullptr},
        {B::Density, "*DENSITY", "7.85E-9", nullptr},
        {B::Density, "*DENSITY", "7.85E-9, 0.\n7.6E-9, 200.", nullptr},
        {B::Density, "*DENSITY", "7.85E-9, 20.", nullptr},
        {B::Density, "*DENSITY, DEPENDENCIES=1", "7.85E-9, 0., 0.\n7.6E-9, 0., 1.", nullptr},
        {B::Expansion, "*EXPANSION", "1.2E-5", nullptr},
        {B::Expansion, "*EXPANSION, TYPE=ISO", "1.2E-5, 0.\n1.4E-5, 200.", nullptr},
        {B::Expansion, "*EXPANSION, ZERO=20.", "1.2E-5, 0.\n1.4E-5, 200.", nullptr},
        {B::Expansion, "*EXPANSION, TYPE=ORTHO", "1.2E-5, 0.8E-5, 0.5E-5", nullptr},
        {B::Expansion, "*EXPANSION, TYPE=ORTHO",
         "1.2E-5, 0.8E-5, 0.5E-5, 0.\n1.4E-5, 1.E-5, 0.6E-5, 200.", nullptr},
        {B::Expansion, "*EXPANSION, TYPE=ANISO", "1.2E-5, 0.8E-5, 0.5E-5, 0.1E-5, 0., 0.", nullptr},
        {B::Conductivity, "*CONDUCTIVITY", "50.", nullptr},
        {B::Conductivity, "*CONDUCTIVITY", "50., 0.\n30., 200.", nullptr},
        {B::Conductivity, "*CONDUCTIVITY, TYPE=ISO", "50.", nullptr},
        {B::Conductivity, "*CONDUCTIVITY, TYPE=ORTHO", "50., 30., 20.", nullptr},
        {B::Conductivity, "*CONDUCTIVITY, TYPE=ORTHO", "50., 30., 20., 0.\n40., 25., 15., 200.",
         nullptr},
        {B::Conductivity, "*CONDUCTIVITY, TYPE=ANISO", "50., 30., 20., 5., 0., 0.", nullptr},
        {B::SpecificHeat, "*SPECIFIC HEAT", "4.5E8", nullptr},
        {B::SpecificHeat, "*SPECIFIC HEAT", "4.5E8, 0.\n6.E8, 300.", nullptr},
        {B::SpecificHeat, "*SPECIFIC HEAT", "4.5E8, 20.", nullptr},
        {B::Plastic, "*PLASTIC", "250., 0.\n350., 0.05", nullptr},
        {B::Plastic, "*PLASTIC", "250.", nullptr},
        {B::Plastic, "*PLASTIC, HARDENING=ISOTROPIC", "250., 0.\n350., 0.05", nullptr},
        {B::Plastic, "*PLASTIC, HARDENING=KINEMATIC", "250., 0.\n350., 0.05", nullptr},
        {B::Plastic, "*PLASTIC, HARDENING=COMBINED", "250., 0.\n350., 0.05", nullptr},
        {B::Plastic, "*PLASTIC", "250., 0., 0.\n350., 0.05, 0.\n200., 0., 200.\n300., 0.05, 200.",
         nullptr},
    };
    table.DocumentForms(kMaterialForms);
    // The material blocks ccx does not read (it passes over their lines, *CREEP without a *VISCO
    // step, which the import does not read): each form against an explicit one the host must
    // hold alike, the fields left off given, the numbers otherwise spelled.
    static constexpr DocumentedForm kHeldForms[] = {
        {B::Creep, "*CREEP", "1.E-11, 5., 0.", "1.0E-11, 5.0, 0.0"},
        {B::Creep, "*CREEP", "1.E-11, 5.", "1.E-11, 5., 0."},
        {B::Creep, "*CREEP, LAW=STRAIN", "1.E-11, 5., -0.5", "1.0E-11, 5.0, -0.50"},
        {B::Creep, "*CREEP, LAW=TIME", "1.E-11, 5., -0.5", "1.0E-11, 5.0, -0.50"},
        {B::Creep, "*CREEP, LAW=TIME", "1.E-11, 5., 0., 0.\n2.E-11, 5., 0., 200.",
         "1.0E-11, 5.0, 0.0, 0.0\n2.0E-11, 5.0, 0.0, 2.E2"},
        {B::Creep, "*CREEP, LAW=HYPERB", "1.E-4, 0.01, 3., 0., 8.314",
         "1.0E-4, 0.010, 3.0, 0.0, 8.3140"},
        {B::LatentHeat, "*LATENT HEAT", "2.7E11, 1400., 1450.", "2.7E+11, 1.4E3, 1.45E3"},
        {B::LatentHeat, "*LATENT HEAT", "2.7E11, 1400., 1450.\n1.E11, 900., 950.",
         "2.7E+11, 1.4E3, 1.45E3\n1.0E+11, 9.E2, 9.5E2"},
        {B::FailStress, "*FAIL STRESS", "1000., 800., 50., 150., 70.",
         "1000., 800., 50., 150., 70., 0., 0."},
        {B::FailStress, "*FAIL STRESS", "1000., 800., 50., 150., 70., -0.5, 200.",
         "1.E3, 8.E2, 5.E1, 1.5E2, 7.E1, -0.50, 2.E2"},
        {B::FailStress, "*FAIL STRESS",
         "1000., 800., 50., 150., 70., -0.5, 200., 0.\n900., 700., 40., 140., 60., -0.5, 180., "
         "200.",
         "1.E3, 8.E2, 5.E1, 1.5E2, 7.E1, -0.50, 2.E2, 0.\n9.E2, 7.E2, 4.E1, 1.4E2, 6.E1, -0.50, "
         "1.8E2, 2.E2"},
        {B::FailStrain, "*FAIL STRAIN", "0.01, 0.008, 0.005, 0.015, 0.007",
         "1.E-2, 8.E-3, 5.E-3, 1.5E-2, 7.E-3"},
        {B::FailStrain, "*FAIL STRAIN",
         "0.01, 0.008, 0.005, 0.015, 0.007, 0.\n0.012, 0.009, 0.006, 0.016, 0.008, 200.",
         "1.E-2, 8.E-3, 5.E-3, 1.5E-2, 7.E-3, 0.\n1.2E-2, 9.E-3, 6.E-3, 1.6E-2, 8.E-3, 2.E2"},
        {B::Viscoelastic, "*VISCOELASTIC, TIME=PRONY", "0.2, 0.1, 0.5", "2.E-1, 1.E-1, 5.E-1"},
        {B::Viscoelastic, "*VISCOELASTIC, TIME=PRONY", "0.2, 0.1, 0.5\n0.1, 0.05, 5.",
         "2.E-1, 1.E-1, 5.E-1\n1.E-1, 5.E-2, 5.E0"},
        {B::Viscoelastic, "*VISCOELASTIC, FREQUENCY=PRONY", "0.2, 0.1, 0.5", "2.E-1, 1.E-1, 5.E-1"},
        {B::Viscoelastic, "*VISCOELASTIC, FREQUENCY=TABULAR", "0.1, 0.05, 0.2, 0.1, 1.",
         "1.E-1, 5.E-2, 2.E-1, 1.E-1, 1.E0"},
        {B::Viscoelastic, "*VISCOELASTIC, FREQUENCY=FORMULA", "0.1, 0.2, 0.3, 0.05, 0.1, 0.2",
         "1.E-1, 2.E-1, 3.E-1, 5.E-2, 1.E-1, 2.E-1"},
        {B::Viscoelastic, "*VISCOELASTIC, TIME=FREQUENCY DATA", "0.1, 0.05, 0.2, 0.1, 1.",
         "1.E-1, 5.E-2, 2.E-1, 1.E-1, 1.E0"},
        {B::UniaxialTestData, "*UNIAXIAL TEST DATA", "0.5, 0.2\n1., 0.5\n1.5, 1.",
         "5.E-1, 2.E-1\n1.E0, 5.E-1\n1.5E0, 1.E0"},
        {B::UniaxialTestData, "*UNIAXIAL TEST DATA", "0.5, 0.2, 0.\n1., 0.5, 0.\n0.4, 0.2, 200.",
         "5.E-1, 2.E-1, 0.\n1.E0, 5.E-1, 0.\n4.E-1, 2.E-1, 2.E2"},
        {B::BiaxialTestData, "*BIAXIAL TEST DATA", "0.5, 0.1\n1., 0.25",
         "5.E-1, 1.E-1\n1.E0, 2.5E-1"},
        {B::PlanarTestData, "*PLANAR TEST DATA", "0.5, 0.15\n1., 0.35",
         "5.E-1, 1.5E-1\n1.E0, 3.5E-1"},
        {B::VolumetricTestData, "*VOLUMETRIC TEST DATA", "-10., 0.99\n-20., 0.98",
         "-1.E1, 9.9E-1\n-2.E1, 9.8E-1"},
        {B::ShearTestData, "*SHEAR TEST DATA", "0.9, 0.1\n0.8, 1.\n0.75, 10.",
         "9.E-1, 1.E-1\n8.E-1, 1.E0\n7.5E-1, 1.E1"},
        {B::ShearTestData, "*SHEAR TEST DATA, SHRINF=0.7", "0.9, 0.1\n0.8, 1.\n0.75, 10.",
         "9.E-1, 1.E-1\n8.E-1, 1.E0\n7.5E-1, 1.E1"},
        {B::CombinedTestData, "*COMBINED TEST DATA", "0.9, 0.95, 0.1\n0.8, 0.9, 1.",
         "9.E-1, 9.5E-1, 1.E-1\n8.E-1, 9.E-1, 1.E0"},
        {B::CombinedTestData, "*COMBINED TEST DATA, SHRINF=0.7, VOLINF=0.8",
         "0.9, 0.95, 0.1\n0.8, 0.9, 1.", "9.E-1, 9.5E-1, 1.E-1\n8.E-1, 9.E-1, 1.E0"},
        {B::GasketBehavior, "*GASKET BEHAVIOR, NAME=G", "", nullptr},
        {B::GasketBehavior, "*GASKET BEHAVIOR,NAME=g", "", nullptr},
        {B::GasketThicknessBehavior, "*GASKET THICKNESS BEHAVIOR", "10., 0.01\n100., 0.1",
         "1.E1, 1.E-2\n1.E2, 1.E-1"},
        {B::GasketThicknessBehavior, "*GASKET THICKNESS BEHAVIOR, DIRECTION=LOADING",
         "10., 0.01\n100., 0.1", "1.E1, 1.E-2\n1.E2, 1.E-1"},
        {B::GasketThicknessBehavior, "*GASKET THICKNESS BEHAVIOR, TYPE=ELASTIC-PLASTIC",
         "10., 0.01\n100., 0.1", "1.E1, 1.E-2\n1.E2, 1.E-1"},
        {B::GasketElasticity, "*GASKET ELASTICITY, COMPONENT=MEMBRANE", "1000., 0.3",
         "1.E3, 3.E-1"},
        {B::GasketElasticity, "*GASKET ELASTICITY, COMPONENT=TRANSVERSE SHEAR", "50.", "5.E1"},
    };
    table.DocumentForms(kHeldForms);
}

void EndMaterialData(KeywordActionContext& context) {
    ClosePendingMaterial(context);
    context.deck.materials.ResetProperty();
    context.deck.materials.ClearMaterial();
}

}  // namespace PelmorOrvia
