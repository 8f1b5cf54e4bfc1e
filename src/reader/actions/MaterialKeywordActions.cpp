#include "reader/actions/MaterialKeywordActions.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "reader/actions/KeywordActionContext.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/ModelDataLineReaders.h"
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
// TYPE=ELASTIC-PLASTIC; the block's end names any other (DAMAGE, also where TYPE is absent).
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
    {B::GasketThicknessBehavior, PARAM_DIRECTION, F::UpperText, 0, GasketDirection},
    {B::GasketThicknessBehavior, PARAM_TYPE, F::UpperText, 0, GasketThicknessType},
    {B::GasketThicknessBehavior, PARAM_SLOPEDROP, F::Real, 0, ToMaterial},
    {B::GasketThicknessBehavior, PARAM_TENSILESTIFFNESSFACTOR, F::Real, 0, ToMaterial},
    {B::GasketThicknessBehavior, PARAM_YIELDONSET, F::Real, 0, ToMaterial},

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

void EndProperty(Context& c, DeckBlock block) {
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
}

void EndMaterialData(KeywordActionContext& context) {
    ClosePendingMaterial(context);
    context.deck.materials.ResetProperty();
    context.deck.materials.ClearMaterial();
}

}  // namespace PelmorOrvia
