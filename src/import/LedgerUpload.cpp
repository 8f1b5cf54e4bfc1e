// The import's ledger at work: the census after the parse, the load and boundary lines checked
// before the load operations run, the dispositions of the operations, and the balance.

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <unordered_set>

#include "import/AbaqusImporter.h"
#include "import/AmplitudeHold.h"
#include "import/AnalysisType.h"
#include "import/CreepAndTestData.h"
#include "import/ImportLedger.h"
#include "import/ViscoelasticUpload.h"
#include "pelmor_api/base/RealText.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "reader/base/DeckLineMap.h"
#include "reader/base/DeckText.h"
#include "reader/history/LoadKindTable.h"
#include "reader/history/abrEquation.h"
#include "reader/history/abrLoadBCKind.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/materials/abrMaterialList.h"
#include "reader/records/ParameterText.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

std::string LinesOf(int kind) {
    return ImportLedger::Lines(LoadKeyword(kind));
}

// The ledger kind of each recorded block and the text that names one in the listing.
struct BlockKindRow {
    DeckBlock block;
    const char* kind;
    const char* keyword;
};
constexpr BlockKindRow kBlockKinds[] = {
    {DeckBlock::Amplitude, ImportLedger::kAmplitudes, "*AMPLITUDE"},
    {DeckBlock::Orientation, ImportLedger::kOrientations, "*ORIENTATION"},
    {DeckBlock::NodeOutput, ImportLedger::kOutputRequests, "node output request"},
    {DeckBlock::ElementOutput, ImportLedger::kOutputRequests, "element output request"},
    {DeckBlock::ContactOutput, ImportLedger::kOutputRequests, "contact output request"},
    {DeckBlock::SurfaceInteraction, ImportLedger::kInteractions, "*SURFACE INTERACTION"},
    {DeckBlock::SurfaceBehavior, ImportLedger::kInteractions, "*SURFACE BEHAVIOR"},
    {DeckBlock::Friction, ImportLedger::kInteractions, "*FRICTION"},
    {DeckBlock::GapConductance, ImportLedger::kInteractions, "*GAP CONDUCTANCE"},
    {DeckBlock::InitialConditions, ImportLedger::kInitialConditions, "*INITIAL CONDITIONS"},
};

const BlockKindRow* BlockKindOf(DeckBlock block) {
    for (const BlockKindRow& row : kBlockKinds) {
        if (row.block == block) {
            return &row;
        }
    }
    return nullptr;
}

// The keyword of a material property block kind.
constexpr struct {
    int kind;
    const char* keyword;
} kMaterialBlockKeywords[] = {
    {MATERIAL_ELASTIC, "*ELASTIC"},
    {MATERIAL_DENSITY, "*DENSITY"},
    {MATERIAL_EXPANSION, "*EXPANSION"},
    {MATERIAL_FAIL_STRESS, "*FAIL STRESS"},
    {MATERIAL_FAIL_STRAIN, "*FAIL STRAIN"},
    {MATERIAL_PLASTIC, "*PLASTIC"},
    {MATERIAL_CONDUCTIVITY, "*CONDUCTIVITY"},
    {MATERIAL_SPECIFIC_HEAT, "*SPECIFIC HEAT"},
    {MATERIAL_LATENT_HEAT, "*LATENT HEAT"},
    {MATERIAL_CREEP, "*CREEP"},
    {MATERIAL_VISCOELASTIC, "*VISCOELASTIC"},
    {MATERIAL_HYPERELASTIC, "*HYPERELASTIC"},
    {MATERIAL_HYPERFOAM, "*HYPERFOAM"},
    {MATERIAL_BIAXIAL_TEST_DATA, "*BIAXIAL TEST DATA"},
    {MATERIAL_PLANAR_TEST_DATA, "*PLANAR TEST DATA"},
    {MATERIAL_UNIAXIAL_TEST_DATA, "*UNIAXIAL TEST DATA"},
    {MATERIAL_VOLUMETRIC_TEST_DATA, "*VOLUMETRIC TEST DATA"},
    {MATERIAL_SHEAR_TEST_DATA, "*SHEAR TEST DATA"},
    {MATERIAL_COMBINED_TEST_DATA, "*COMBINED TEST DATA"},
    {MATERIAL_GASKET_ELASTICITY, "*GASKET ELASTICITY"},
    {MATERIAL_GASKET_MEMBRANE_ELASTICITY, "*GASKET ELASTICITY, COMPONENT=MEMBRANE"},
    {MATERIAL_GASKET_LOADING, "*GASKET THICKNESS BEHAVIOR"},
};

std::string MaterialBlockKeyword(int kind) {
    if (kind >= MATERIAL_GASKET_UNLOADING_FIRST && kind <= MATERIAL_GASKET_UNLOADING_LAST) {
        return "*GASKET THICKNESS BEHAVIOR (unloading)";
    }
    for (const auto& row : kMaterialBlockKeywords) {
        if (row.kind == kind) {
            return row.keyword;
        }
    }
    return "material block of kind " + std::to_string(kind);
}

// The property blocks each material family converts (by the family's class text, its
// beginning), in one list per family. The test data are read with the viscoelastic data (and
// by the hyperelastic families for their own fits); gasket unloading blocks are the range of
// kinds after the loading one.
constexpr int kIsotropicReads[] = {
    MATERIAL_ELASTIC,      MATERIAL_DENSITY,       MATERIAL_EXPANSION,   MATERIAL_PLASTIC,
    MATERIAL_CONDUCTIVITY, MATERIAL_SPECIFIC_HEAT, MATERIAL_FAIL_STRESS, MATERIAL_FAIL_STRAIN,
    MATERIAL_CREEP,        MATERIAL_VISCOELASTIC,
};
constexpr int kOrthotropicReads[] = {
    MATERIAL_ELASTIC,      MATERIAL_DENSITY,       MATERIAL_EXPANSION,
    MATERIAL_CONDUCTIVITY, MATERIAL_SPECIFIC_HEAT, MATERIAL_FAIL_STRESS,
    MATERIAL_FAIL_STRAIN,  MATERIAL_CREEP,         MATERIAL_VISCOELASTIC,
};
// The anisotropic family writes no failure limits.
constexpr int kAnisotropicReads[] = {
    MATERIAL_ELASTIC,       MATERIAL_DENSITY, MATERIAL_EXPANSION,    MATERIAL_CONDUCTIVITY,
    MATERIAL_SPECIFIC_HEAT, MATERIAL_CREEP,   MATERIAL_VISCOELASTIC,
};
constexpr int kGasketReads[] = {
    MATERIAL_GASKET_ELASTICITY,
    MATERIAL_GASKET_MEMBRANE_ELASTICITY,
    MATERIAL_GASKET_LOADING,
    MATERIAL_EXPANSION,
    MATERIAL_CREEP,
    MATERIAL_VISCOELASTIC,
};
constexpr int kHyperelasticReads[] = {
    MATERIAL_HYPERELASTIC,       MATERIAL_DENSITY,
    MATERIAL_EXPANSION,          MATERIAL_VISCOELASTIC,
    MATERIAL_BIAXIAL_TEST_DATA,  MATERIAL_PLANAR_TEST_DATA,
    MATERIAL_UNIAXIAL_TEST_DATA, MATERIAL_VOLUMETRIC_TEST_DATA,
    MATERIAL_SHEAR_TEST_DATA,    MATERIAL_COMBINED_TEST_DATA,
};
// The foam takes no expansion.
constexpr int kHyperfoamReads[] = {
    MATERIAL_HYPERFOAM,
    MATERIAL_DENSITY,
    MATERIAL_VISCOELASTIC,
    MATERIAL_BIAXIAL_TEST_DATA,
    MATERIAL_PLANAR_TEST_DATA,
    MATERIAL_UNIAXIAL_TEST_DATA,
    MATERIAL_VOLUMETRIC_TEST_DATA,
    MATERIAL_SHEAR_TEST_DATA,
    MATERIAL_COMBINED_TEST_DATA,
};
constexpr int kViscoelasticTestData[] = {MATERIAL_SHEAR_TEST_DATA, MATERIAL_COMBINED_TEST_DATA,
                                         MATERIAL_VOLUMETRIC_TEST_DATA};

struct FamilyReadsRow {
    const char* prefix;
    const int* kinds;
    std::size_t count;
    bool gasketUnloading;
};
const FamilyReadsRow kFamilyReads[] = {
    {kMaterialClassIsotropic, kIsotropicReads, std::size(kIsotropicReads), false},
    {kMaterialClassOrthotropic, kOrthotropicReads, std::size(kOrthotropicReads), false},
    {kMaterialClassAnisotropic, kAnisotropicReads, std::size(kAnisotropicReads), false},
    {kMaterialClassGasket, kGasketReads, std::size(kGasketReads), true},
    {kMaterialClassHyperelastic, kHyperelasticReads, std::size(kHyperelasticReads), false},
    {kMaterialClassHyperfoam, kHyperfoamReads, std::size(kHyperfoamReads), false},
};

// How many terms of a directional *EXPANSION or *CONDUCTIVITY each family holds (the first of
// the block's row, or its diagonal), and whether it holds a temperature table of *DENSITY and
// *EXPANSION or their first row's value only.
struct FamilyHolds {
    const char* prefix;
    int directionalTerms;
    bool tables;
};
const FamilyHolds kFamilyHolds[] = {
    {kMaterialClassIsotropic, 1, true},   {kMaterialClassOrthotropic, 3, true},
    {kMaterialClassAnisotropic, 6, true}, {kMaterialClassHyperelastic, 1, false},
    {kMaterialClassHyperfoam, 1, false},  {kMaterialClassGasket, 1, false},
};

// "ORTHOTROPIC" -> "orthotropic".
std::string FamilyWord(const std::string& family) {
    std::string word;
    for (const char c : family) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return word;
}

const FamilyHolds* HoldsOf(const std::string& family) {
    for (const FamilyHolds& row : kFamilyHolds) {
        if (family.compare(0, std::string(row.prefix).size(), row.prefix) == 0) {
            return &row;
        }
    }
    return nullptr;
}

// What of a sent block its family does not hold, each part a listing message of its own (a
// message is cut at its length limit), none when it holds the whole block: the terms of a
// directional block beyond those the family holds, the rows of a temperature table beyond the
// first. What of a *FAIL STRESS or *FAIL STRAIN block the host's material does not hold: an
// isotropic one keeps one tension and one compression limit (the X ones; Y limits given
// otherwise are named), no family keeps the biaxial stress limit nor a row's temperature, and
// the first row's values are kept.
std::vector<std::string> FailureLimitsHeld(const std::string& family,
                                           const abrMaterialData& block) {
    const bool stress = block.GetKind() == MATERIAL_FAIL_STRESS;
    const std::vector<double>& v = block.Values();
    const std::size_t width = stress ? 8 : 6;
    std::vector<std::string> lost;
    const auto add = [&lost](const std::string& what) { lost.push_back(what); };
    const auto givenOtherThan = [&](std::size_t at, std::size_t like) {
        return v.size() > at && block.IsGiven(static_cast<int>(at)) != 0 && v[at] != v[like];
    };
    const auto text = [&v](std::size_t at) {
        return v.size() > at ? ShortestRealText(v[at]) : std::string("0");
    };
    if (family.compare(0, std::string(kMaterialClassIsotropic).size(), kMaterialClassIsotropic) ==
            0 &&
        (givenOtherThan(2, 0) || givenOtherThan(3, 1))) {
        add("its Y limits (fields 3 and 4: " + text(2) + ", " + text(3) +
            ") differ from its X limits (" + text(0) + ", " + text(1) +
            "): the host's isotropic material holds the X limits alone");
    }
    // The host's limits are the material's at every temperature (the temperature of a row of
    // several goes with the rows the host does not hold, named below).
    const std::size_t temperature = width - 1;
    if (v.size() > temperature && v.size() <= width &&
        block.IsGiven(static_cast<int>(temperature)) != 0) {
        add("its temperature (field " + std::to_string(temperature + 1) + ": " + text(temperature) +
            ") is not held: the limits hold at every temperature");
    }
    if (stress && v.size() > 6 && block.IsGiven(6) != 0 && v[6] != 0.0) {
        add("its biaxial stress limit (field 7) is not held");
    }
    if (v.size() > width) {
        add("the host holds one row of limits: the rows after the first are left out");
    }
    return lost;
}

// What of a *GASKET ELASTICITY block the host's gasket behaviour does not hold: it keeps the
// first row's modulus and Poisson's ratio (COMPONENT=MEMBRANE) or its shear stiffness
// (TRANSVERSE SHEAR), at every temperature. The rows are four fields wide: the values, the
// temperature, field variables.
std::vector<std::string> GasketElasticityHeld(const abrMaterialData& block) {
    const std::vector<double>& v = block.Values();
    const std::size_t width = 4;
    const std::size_t held = block.GetKind() == MATERIAL_GASKET_MEMBRANE_ELASTICITY ? 2 : 1;
    std::vector<std::string> lost;
    for (std::size_t at = held; at < width && at < v.size(); ++at) {
        if (block.IsGiven(static_cast<int>(at)) != 0) {
            lost.push_back("its field " + std::to_string(at + 1) + " (" + ShortestRealText(v[at]) +
                           ", " + (at == held ? "the temperature" : "a field variable") +
                           ") is not held: the host holds the elasticity at every temperature");
            break;
        }
    }
    if (v.size() > width) {
        lost.push_back("the host holds one row of it: the rows after the first are left out");
    }
    return lost;
}

std::vector<std::string> PartHeld(const std::string& family, const abrMaterialData& block) {
    const FamilyHolds* holds = HoldsOf(family);
    const int kind = block.GetKind();
    if (kind == MATERIAL_FAIL_STRESS || kind == MATERIAL_FAIL_STRAIN) {
        return FailureLimitsHeld(family, block);
    }
    if (kind == MATERIAL_GASKET_ELASTICITY || kind == MATERIAL_GASKET_MEMBRANE_ELASTICITY) {
        return GasketElasticityHeld(block);
    }
    if (holds == nullptr ||
        (kind != MATERIAL_EXPANSION && kind != MATERIAL_CONDUCTIVITY && kind != MATERIAL_DENSITY)) {
        return {};
    }
    const int typeId = kind == MATERIAL_EXPANSION      ? PARAM_TYPE_EXPANSION
                       : kind == MATERIAL_CONDUCTIVITY ? PARAM_TYPE_CONDUCTIVITY
                                                       : -1;
    const std::string type = typeId >= 0 ? ParameterText(block.Parameters(), typeId) : "";
    const int terms = abrMaterialList::ValuesPerRow(kind, block) - 1;
    if (terms > holds->directionalTerms) {
        return {"its " + std::to_string(terms) + " terms (TYPE=" + type + ") are more than the " +
                "host's " + FamilyWord(family) + " material holds: only " +
                (holds->directionalTerms == 1 ? "the first is" : "the diagonal terms are") +
                " kept"};
    }
    abrParameterValue flag;
    if (!holds->tables && block.Parameters().Get(PARAM_BLOCK_TEMPERATURE_FLAG, flag) == 1 &&
        flag.intValue == 1) {
        return {"the host's " + FamilyWord(family) +
                " material holds one value, not a temperature table: only the first row's is "
                "kept"};
    }
    return {};
}

// The blocks that give a material its stress-strain law.
constexpr int kMaterialLawKinds[] = {
    MATERIAL_ELASTIC,           MATERIAL_HYPERELASTIC,   MATERIAL_HYPERFOAM,
    MATERIAL_GASKET_ELASTICITY, MATERIAL_GASKET_LOADING, MATERIAL_GASKET_MEMBRANE_ELASTICITY,
};

// Whether the family converts blocks of the kind (a material with viscoelastic data reads the
// viscoelastic test data too).
bool FamilyReads(const std::string& family, int kind, bool viscoelastic) {
    for (const FamilyReadsRow& row : kFamilyReads) {
        if (family.compare(0, std::string(row.prefix).size(), row.prefix) != 0) {
            continue;
        }
        if (row.gasketUnloading && kind >= MATERIAL_GASKET_UNLOADING_FIRST &&
            kind <= MATERIAL_GASKET_UNLOADING_LAST) {
            return true;
        }
        if (std::find(row.kinds, row.kinds + row.count, kind) != row.kinds + row.count) {
            return true;
        }
        return viscoelastic &&
               std::find(std::begin(kViscoelasticTestData), std::end(kViscoelasticTestData),
                         kind) != std::end(kViscoelasticTestData);
    }
    return false;
}

// The viscoelastic upload takes one test-data block of a material (ViscoelasticTestDataKind):
// for another *SHEAR or *COMBINED TEST DATA block, and for a *VOLUMETRIC one that no
// hyperelastic test data take, the keyword and line of the one taken; empty otherwise.
std::string OtherTestDataTaken(const abrMaterial& material, const abrMaterialData& block,
                               const DeckLineMap& lines) {
    const int kind = block.GetKind();
    const int taken = ViscoelasticTestDataKind(material);
    if (taken == 0 || kind == taken ||
        std::find(std::begin(kViscoelasticTestData), std::end(kViscoelasticTestData), kind) ==
            std::end(kViscoelasticTestData) ||
        (kind == MATERIAL_VOLUMETRIC_TEST_DATA && IsHyperelasticTestDataInput(material))) {
        return "";
    }
    const abrMaterialData& held =
        material.Blocks()[static_cast<std::size_t>(material.BlockIndex(taken))];
    return MaterialBlockKeyword(taken) + " (line " + std::to_string(lines.Line(held.Line())) + ")";
}

}  // namespace

void AbaqusImporter::TakeLedgerCensus() {
    TakeCensus(*this, ledger);
    blockRecords_.clear();
    for (const KeywordActionState::BlockRecord& record : actionState.blockRecords) {
        if (const BlockKindRow* row = BlockKindOf(record.block)) {
            ledger.Hold(row->kind, 1);
            blockRecords_.push_back(record);
        }
    }
    for (const abrMaterial& material : materials.Materials()) {
        ledger.Hold(ImportLedger::kMaterialTables,
                    material.BlockCount() + static_cast<int>(material.SkippedBlocks().size()));
    }
    const KeywordActionState::FieldTally& fieldTally = actionState.fieldTally;
    ledger.Hold(ImportLedger::kDataFields, fieldTally.read + fieldTally.unread);
    ledger.Send(ImportLedger::kDataFields, fieldTally.read);
    ledger.PassOver(ImportLedger::kDataFields, fieldTally.unread);
    const KeywordActionState::LoadLineTally& tally = actionState.loadLines;
    for (const auto& [kind, count] : tally.read) {
        ledger.Hold(LinesOf(kind), count);
    }
    for (const auto& [kind, count] : tally.named) {
        ledger.PassOver(LinesOf(kind), count);
    }
    // The lines handed to the pre-tension loads wait for the bolt records
    // (SettlePretensionLoads).
    takenPretensionLoads.clear();
    for (const auto& [kind, count] : tally.settled) {
        // Their work is in the steps' state the host gets (a zero load removes an earlier one).
        ledger.Send(LinesOf(kind), count);
    }
    // Each *PRE-TENSION SECTION block is one record (it has no data lines of its own).
    for (const abrStep& step : history.Steps()) {
        for (const abrLoadBC& block : step.Loads()) {
            if (block.GetKind() == LOAD_PRETENSION) {
                ledger.Hold(LinesOf(LOAD_PRETENSION), 1);
            }
        }
    }
    // The lines of blocks after the last *END STEP reach no step: named here.
    for (const abrLoadBC& block : history.CurrentStep().Loads()) {
        if (block.GetKind() == LOAD_PRETENSION) {
            ledger.Hold(LinesOf(LOAD_PRETENSION), 1);
        }
        std::vector<int> lines = RecordLines(block.GetKind(), block);
        if (block.GetKind() != LOAD_PRETENSION && block.ItemCount() == 0) {
            lines.clear();
        }
        PassOverLoadLines(block.GetKind(), lines,
                          history.StepCount() == 0 && block.InStep() == abrLoadBC::kInModelData
                              ? "the deck has no *STEP to place this model data in (the solver "
                                "computes nothing for a deck without steps)"
                              : "the block lies outside every step (after the last *END STEP, "
                                "or in a deck without one)",
                          LoadKeyword(block.GetKind(), block));
    }
}

std::vector<AbaqusImporter::SetParameterPlace> AbaqusImporter::OutputRequestSetPlaces(
    int s, const std::string& set) const {
    std::vector<SetParameterPlace> places;
    const std::string wanted = UpperCaseCopy(set);
    for (const KeywordActionState::BlockRecord& record : blockRecords_) {
        const BlockKindRow* row = BlockKindOf(record.block);
        if (row == nullptr || row->kind != ImportLedger::kOutputRequests || record.step != s ||
            record.name != wanted) {
            continue;
        }
        // The keyword as the deck spells it and the set parameter on its line, from the trace.
        std::string parameter = std::string(row->keyword) + " set";
        std::string named;
        for (const ParameterTrace::Entry& entry : parameterTrace.Entries()) {
            const std::string name = abrParameterName(entry.id);
            if (entry.line == record.line && (name == "NSET" || name == "ELSET")) {
                parameter = entry.keyword + " parameter " + name;
                named = name;
                break;
            }
        }
        places.push_back({record.line, std::move(parameter), std::move(named)});
    }
    return places;
}

void AbaqusImporter::NameUnreadParameters() {
    const std::vector<ParameterTrace::Entry>& entries = parameterTrace.Entries();
    ledger.Hold(ImportLedger::kKeywordParameters, static_cast<std::int64_t>(entries.size()));
    for (const ParameterTrace::Entry& entry : entries) {
        if (!ParameterTrace::Unread(entry)) {
            ledger.Send(ImportLedger::kKeywordParameters, 1);
            continue;
        }
        // A parameter of a block left out whole goes with it: its keyword line names it.
        if ((entry.marks & ParameterTrace::kLeftOut) != 0) {
            ledger.PassOver(ImportLedger::kKeywordParameters, 1);
            continue;
        }
        const std::string what =
            std::string(entry.keyword) + " parameter " + abrParameterName(entry.id);
        PassOverRecord(ImportLedger::kKeywordParameters, entry.line, what,
                       (entry.marks & ParameterTrace::kRepeated) != 0
                           ? "its record holds another value of it, given first, which is kept"
                       : (entry.marks & ParameterTrace::kUnheard) != 0
                           ? "the keyword's reader does not take it"
                           : "the import does not read it",
                       abrParameterName(entry.id));
    }
}

void AbaqusImporter::NameAt(Fate fate, int line, const std::string& text, const std::string& detail,
                            const std::string& part) {
    WriteFateMessage(Listing(), fate, line > 0 ? fields.lineMap.File(line) : std::string(),
                     line > 0 ? fields.lineMap.Line(line) : 0, text, detail, part);
}

void AbaqusImporter::NameAtOfKind(Fate fate, int line, const char* kind, const std::string& text,
                                  const std::string& detail, const std::string& part) {
    if (line <= 0) {
        NameAt(fate, line, text, detail, part);
        return;
    }
    const DeckLineMap& lines = fields.lineMap;
    const int block = lines.KeywordLineAtOrBefore(line);
    WriteFateMessageOfKind(Listing(), fate, lines.File(line), lines.Line(line), text, kind, block,
                           lines.Place(block), detail, part);
}

FatePlace AbaqusImporter::FatePlaceOf(int line) const {
    return line > 0 ? FatePlace{fields.lineMap.File(line), fields.lineMap.Line(line)} : FatePlace{};
}

std::string AbaqusImporter::PlaceOf(int line) const {
    return line > 0 ? fields.lineMap.File(line) + ", line " +
                          std::to_string(fields.lineMap.Line(line)) + ": "
                    : std::string();
}

void AbaqusImporter::WarnAtLine(int line, const std::string& what) {
    NameAt(Fate::kLeftOut, line, TranslatedMessage("  ...WARNING : %s%s", {PlaceOf(line), what}));
}

void AbaqusImporter::WarnHeldAtLine(int line, const std::string& what) {
    NameAt(Fate::kNoted, line, TranslatedMessage("  ...WARNING : %s%s", {PlaceOf(line), what}));
}

void AbaqusImporter::ChangeAtLine(int line, const std::string& became, const std::string& what) {
    NameAt(Fate::kChanged, line, TranslatedMessage("  ...WARNING : %s%s", {PlaceOf(line), what}),
           became);
}

void AbaqusImporter::LeaveOutFieldsAtLine(int line, const std::vector<int>& numbers,
                                          const std::string& what) {
    NameAt(Fate::kLeftOut, line, TranslatedMessage("  ...WARNING : %s%s", {PlaceOf(line), what}),
           {}, FieldsPart(numbers));
}

void AbaqusImporter::LeaveOutMembersAtLine(int line, const std::vector<int>& ids,
                                           const std::string& what) {
    NameAt(Fate::kLeftOut, line, TranslatedMessage("  ...WARNING : %s%s", {PlaceOf(line), what}),
           {}, MembersPart(ids));
}

void AbaqusImporter::LeaveOutParameterAtLine(int line, const std::string& parameter,
                                             const std::string& what) {
    NameAt(Fate::kLeftOut, line, TranslatedMessage("  ...WARNING : %s%s", {PlaceOf(line), what}),
           {}, ParameterPart(parameter));
}

void AbaqusImporter::NoteAtLine(int line, const std::string& what) {
    NameAt(Fate::kNoted, line, TranslatedMessage("     Note: %s%s", {PlaceOf(line), what}));
}

void AbaqusImporter::PassOverRecord(const char* kind, int line, const std::string& what,
                                    const std::string& why, const char* parameter) {
    ledger.PassOver(kind, 1);
    // A record left out at its keyword line takes that line's parameters with it: they are not
    // named again.
    if (ParameterTrace* trace = ParameterTrace::Active(); trace != nullptr && line > 0) {
        trace->MarkLeftOut(line);
    }
    // A keyword parameter is a part of its line; any other record is the line's whole block.
    const std::string part = std::string(kind) == ImportLedger::kKeywordParameters && parameter
                                 ? ParameterPart(parameter)
                                 : std::string();
    NameAt(Fate::kLeftOut, line,
           TranslatedMessage("  ...WARNING : %s%s left out: %s", {PlaceOf(line), what, why}), {},
           part);
    // A record that is its keyword's whole block takes its data lines with it, each with a fate
    // of its own, as a block the reader leaves out does. An equation or a contact pair shares its
    // block with others, and a parameter is a part of its line: they are named alone.
    const std::string kindText = kind;
    if (part.empty() && kindText != ImportLedger::kEquations &&
        kindText != ImportLedger::kContactPairs && kindText != ImportLedger::kKeywordParameters) {
        TakeLinesOfRecord(line);
    }
}

void AbaqusImporter::TakeLinesOfRecord(int keywordLine) {
    const DeckLineMap& lines = fields.lineMap;
    if (keywordLine <= 0 || lines.KeywordLineAtOrBefore(keywordLine) != keywordLine) {
        return;
    }
    const int count = lines.DataLinesFrom(keywordLine + 1);
    for (int n = keywordLine + 1; n <= keywordLine + count; ++n) {
        WriteFateNamedWith(Listing(), Fate::kLeftOut, lines, n, keywordLine);
    }
}

void AbaqusImporter::AccountMaterialTables(const abrMaterial& material, const std::string& family,
                                           const std::string& whyNot) {
    const bool viscoelastic = material.BlockIndex(MATERIAL_VISCOELASTIC) >= 0;
    const std::string of = " of material " + material.GetName();
    std::set<int> seen;
    for (const abrMaterialData& block : material.Blocks()) {
        const int kind = block.GetKind();
        const std::string what = MaterialBlockKeyword(kind) + of;
        const bool first = seen.insert(kind).second;
        const auto passOver = [&](const std::string& why) {
            PassOverRecord(ImportLedger::kMaterialTables, block.Line(), what, why);
        };
        if (!whyNot.empty()) {
            passOver(whyNot);
        } else if (!FamilyReads(family, kind, viscoelastic)) {
            passOver("the import does not read it for a material of class " + family);
        } else if (!first) {
            passOver("only the first block of its kind in a material is read");
        } else if (const std::string other = OtherTestDataTaken(material, block, fields.lineMap);
                   !other.empty()) {
            passOver(
                "the host holds one block of a material's viscoelastic test data, and "
                "takes its " +
                other);
        } else {
            ledger.Send(ImportLedger::kMaterialTables, 1);
            for (const std::string& part : PartHeld(family, block)) {
                // The block is held in part: the part says what of it the host holds.
                NameAt(Fate::kChanged, block.Line(),
                       TranslatedMessage("  ...WARNING : %s%s: %s",
                                         {PlaceOf(block.Line()), what, part}),
                       part);
            }
        }
    }
    for (const abrMaterial::SkippedBlock& skipped : material.SkippedBlocks()) {
        PassOverRecord(ImportLedger::kMaterialTables, skipped.line,
                       std::string(skipped.keyword->keyword) + of, skipped.keyword->why);
    }
    if (whyNot.empty()) {
        NameMaterialWithoutItsLaw(material);
    }
}

// A material whose stress-strain law is a keyword the import does not read, and which has no
// elastic block of its own, reaches the host without elastic constants: a stress analysis of
// the export stops until it is given them. Said at the material's line, with the law's.
void AbaqusImporter::NameMaterialWithoutItsLaw(const abrMaterial& material) {
    for (const int kind : kMaterialLawKinds) {
        if (material.BlockIndex(kind) >= 0) {
            return;
        }
    }
    for (const abrMaterial::SkippedBlock& skipped : material.SkippedBlocks()) {
        if (!skipped.keyword->lawOfItsOwn) {
            continue;
        }
        const std::string law = std::string(skipped.keyword->keyword) + ", " +
                                fields.lineMap.File(skipped.line) + " line " +
                                std::to_string(fields.lineMap.Line(skipped.line));
        // The place is its own values (the file's path, the line), so that a message too long
        // for the listing gives way in the path, never in its meaning.
        const std::string text =
            material.Line() > 0 ? TranslatedMessage(
                                      "  ...WARNING : %s, line %s: material %s reaches the host "
                                      "without elastic constants: its law (%s) is left out; a "
                                      "stress analysis of the exported deck stops until the "
                                      "material is given one",
                                      {fields.lineMap.File(material.Line()),
                                       std::to_string(fields.lineMap.Line(material.Line())),
                                       material.GetName(), law})
                                : TranslatedMessage(
                                      "  ...WARNING : material %s reaches the host without "
                                      "elastic constants: its law (%s) is left out; a stress "
                                      "analysis of the exported deck stops until the material "
                                      "is given one",
                                      {material.GetName(), law});
        // The law's block is passed over at its own line; the material is held without it.
        WriteFollowUpMessage(Listing(), text);
        return;
    }
}

void AbaqusImporter::SettleBlockRecords() {
    // The orientations made, by the upper-case names the records carry.
    std::unordered_set<std::string> sentOrientations;
    for (const auto& [name, label] : orientationLabels) {
        sentOrientations.insert(UpperCaseCopy(name));
    }
    for (const KeywordActionState::BlockRecord& record : blockRecords_) {
        const BlockKindRow* row = BlockKindOf(record.block);
        std::string what = row->keyword;
        what += record.name.empty() ? std::string() : " " + record.name;
        const std::size_t step = static_cast<std::size_t>(record.step - 1);
        const bool stepImported = step < importedSteps.size() && importedSteps[step];
        std::string why;
        switch (record.block) {
            case DeckBlock::Amplitude: {
                const AmplitudeHold hold = HoldOfAmplitude(history, record.name);
                why = !hold.held ? hold.why + "; the loads naming it are left out"
                      : history.AmplitudeUsed(record.name)
                          ? ""
                          : "no load, boundary or friction change the host got uses it";
                break;
            }
            case DeckBlock::Orientation:
                why = sentOrientations.count(record.name) != 0
                          ? ""
                          : "its coordinate system was not made";
                break;
            case DeckBlock::NodeOutput:
            case DeckBlock::ElementOutput:
            case DeckBlock::ContactOutput:
                why = stepImported ? ""
                      : importedSteps.empty()
                          ? "the deck has no step it could belong to"
                          : "its step " + std::to_string(record.step) + " is not imported";
                break;
            case DeckBlock::GapConductance:
                why = usedInteractions.count(record.name) == 0
                          ? "no contact pair the host got uses surface interaction " + record.name
                      : thermalContact
                          ? ""
                          : "gap conductance is imported for heat-transfer contact only";
                break;
            case DeckBlock::SurfaceInteraction:
            case DeckBlock::SurfaceBehavior:
            case DeckBlock::Friction:
                why = usedInteractions.count(record.name) != 0
                          ? ""
                          : "no contact pair the host got uses surface interaction " + record.name;
                break;
            case DeckBlock::InitialConditions:
                why = record.type != "TEMPERATURE"
                          ? "TYPE=" + record.type + " is not imported (only TYPE=TEMPERATURE)"
                      : initialTemperatureSent ? ""
                                               : "the host's solution did not take it";
                break;
            default:
                break;
        }
        if (why.empty()) {
            ledger.Send(row->kind, 1);
        } else {
            PassOverRecord(row->kind, record.line, what, why);
        }
    }
}

void AbaqusImporter::RefuseLoadBlock(int kind, int n, const char* why) {
    const abrLoadBC* block = history.LoadBlock(kind, n);
    if (block != nullptr && !block->Carried()) {
        PassOverBlockLines(kind, *block, why);
    }
}

void AbaqusImporter::PassOverBlockLines(int kind, const abrLoadBC& block, const char* why) {
    std::vector<int> lines;
    for (const int line : RecordLines(kind, block)) {
        if (settledLoadLines.insert({kind, line}).second) {
            lines.push_back(line);
        }
    }
    PassOverLoadLines(kind, lines, why, LoadKeyword(kind, block));
}

void AbaqusImporter::TakePretensionLoad(int index) {
    if (index >= 0) {
        takenPretensionLoads.insert(index);
    }
}

void AbaqusImporter::SettlePretensionLoads() {
    const std::vector<abrPretensionLoad>& loads = history.PretensionLoads();
    std::set<int> boltNodes;
    for (const int index : takenPretensionLoads) {
        boltNodes.insert(loads[static_cast<std::size_t>(index)].node);
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const abrPretensionLoad& load = loads[i];
        const int kind =
            load.sourceKind == abrPretensionLoad::kFromCload ? LOAD_CLOAD : LOAD_BOUNDARY;
        if (takenPretensionLoads.count(static_cast<int>(i)) != 0) {
            if (!load.shared) {
                ledger.Send(LinesOf(kind), 1);
            }
            if (load.step > 1) {
                // The host's bolt pre-load belongs to no step: it acts from the first step on.
                ChangeAtLine(load.line, "",
                             "the bolt of the pre-tension section of node " +
                                 std::to_string(load.node) + " holds this load of step " +
                                 std::to_string(load.step) + " from the first step on");
            }
            continue;
        }
        const std::string node = std::to_string(load.node);
        const std::string why =
            boltNodes.count(load.node) != 0
                ? "the bolt of the pre-tension section of node " + node +
                      " holds the first load on the node only"
                : "the pre-tension section of its node " + node + " was not imported";
        if (load.shared) {
            // The line's other DOFs are held as the node's own; DOF 1 alone is lost.
            ChangeAtLine(load.line, "", "DOF 1 of this line is left out: " + why);
            continue;
        }
        PassOverLoadLines(kind, {load.line}, why.c_str());
    }
    takenPretensionLoads.clear();
}

void AbaqusImporter::PassOverLoadLines(int kind, const std::vector<int>& lines, const char* why,
                                       const char* keyword) {
    if (lines.empty()) {
        return;
    }
    const int line = lines.front();
    ledger.PassOver(LinesOf(kind), static_cast<std::int64_t>(lines.size()));
    NameAt(Fate::kLeftOut, line,
           TranslatedMessage("  ...WARNING : %s%s %s lines left out: %s",
                             {PlaceOf(line), std::to_string(lines.size()),
                              keyword != nullptr ? keyword : LoadKeyword(kind), why}));
    // The message names them all; each is a line of its own to the counts and the judge (a
    // line of another block than the first is named on its own).
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i] > 0 &&
            !WriteFateNamedWith(Listing(), Fate::kLeftOut, fields.lineMap, lines[i], line)) {
            NameAt(Fate::kLeftOut, lines[i],
                   TranslatedMessage(
                       "  ...WARNING : %s%s line left out: %s",
                       {PlaceOf(lines[i]), keyword != nullptr ? keyword : LoadKeyword(kind), why}));
        }
    }
}

void AbaqusImporter::PassOverConvertedLine(int kind, const abrLoadBC& block,
                                           const abrLoadItem& item, const std::string& why) {
    if (block.Carried() || !settledLoadLines.insert({kind, item.Line()}).second) {
        return;
    }
    ledger.PassOver(LinesOf(kind), 1);
    NameAt(Fate::kLeftOut, item.Line(),
           TranslatedMessage("  ...WARNING : %s%s line left out: %s",
                             {PlaceOf(item.Line()), LoadKeyword(kind, item), why}));
}

const char* AbaqusImporter::LoadTargetMissing(int kind, const abrLoadItem& item) const {
    const LoadKindRow* row = LoadKindRowOf(kind);
    if (row == nullptr || kind == LOAD_PRETENSION) {
        return nullptr;
    }
    static constexpr const char* kUndefined = "which the deck does not define";
    static constexpr const char* kNotKept = "whose elements the import leaves out";
    static constexpr const char* kElementNotKept =
        "an element the import leaves out (a type it does not read, or on nodes the deck does "
        "not define)";
    const std::string& name = item.Name();
    const bool onNodes = row->actsOn == ActsOn::Nodes;
    if (name.empty()) {
        if (item.Id() <= 0) {
            return nullptr;  // a body load on the whole model
        }
        if (onNodes) {
            return nodes.FindNode(item.Id()) ? nullptr : kUndefined;
        }
        if (!elements.FindElement(item.Id())) {
            return kUndefined;
        }
        return ElementHeld(item.Id()) ? nullptr : kElementNotKept;
    }
    if (onNodes) {
        const abrNodeSet* set = nodes.NodeSetByName(name);
        if (set == nullptr) {
            return kUndefined;
        }
        const std::vector<int>& ids = set->Ids();
        return ids.empty() ? "a node set that holds no node"
               : std::any_of(ids.begin(), ids.end(),
                             [this](int id) { return nodes.DefinesNode(id); })
                   ? nullptr
                   : "a node set none of whose nodes the deck defines";
    }
    const abrElementSet* set = elements.ElementSetByName(name);
    if (set == nullptr) {
        if (surfaces.Find(name).Type() == abrSurface::kNotFound) {
            return kUndefined;
        }
        // A surface on element sets the deck does not define makes no face: nothing to load.
        return history.ItemTargetCount(kind, item) > 0
                   ? nullptr
                   : "a surface that makes no face (its element sets or elements are not "
                     "defined)";
    }
    const std::vector<int>& ids = set->Ids();
    if (ids.empty()) {
        return "an element set that holds no element";
    }
    return std::any_of(ids.begin(), ids.end(), [this](int id) { return ElementHeld(id); })
               ? nullptr
               : kNotKept;
}

bool AbaqusImporter::LoadTargetDefined(int kind, const abrLoadItem& item) const {
    return LoadTargetMissing(kind, item) == nullptr;
}

bool AbaqusImporter::ElementHeld(int id) const {
    // Before the element upload the host holds nothing yet: the deck's own elements stand for it.
    const ElemManager& held = model->GetElemManager();
    return held.NumElements() == 0 ? static_cast<bool>(elements.FindElement(id))
                                   : held.HasElement(id);
}

void AbaqusImporter::CheckLoadTargets() {
    const bool structural = IsStructuralAnalysis(GetAnalysisType());
    for (const abrStep& step : history.Steps()) {
        for (const abrLoadBC& block : step.Loads()) {
            const int kind = block.GetKind();
            if (block.Carried() || kind == LOAD_PRETENSION) {
                continue;  // a copy is accounted in the step that gave it
            }
            const LoadKindRow* row = LoadKindRowOf(kind);
            const bool heat = row != nullptr && row->thermal;
            const bool structuralOnly = row != nullptr && row->structural;
            if (!AmplitudeOfBlockHeld(block)) {
                const std::string why =
                    "its amplitude is not held: " +
                    HoldOfAmplitude(history, ParameterText(block.Parameters(), PARAM_AMPLITUDE))
                        .why;
                PassOverBlockLines(kind, block, why.c_str());
                continue;
            }
            if (structural && heat) {
                PassOverBlockLines(kind, block,
                                   "heat loads are not imported into a structural model");
                continue;
            }
            if (!structural && structuralOnly) {
                PassOverBlockLines(kind, block,
                                   "the load is not imported into a heat-transfer model");
                continue;
            }
            for (const abrLoadItem& item : block.Items()) {
                // A force or moment on a degree of freedom the host's loads do not hold reaches
                // no record.
                const bool dofHeld = kind != LOAD_CLOAD || (item.Dof() >= 1 && item.Dof() <= 6);
                const std::string dof = "degree of freedom " + std::to_string(item.Dof()) +
                                        ", which the host's forces and moments do not hold (1 to "
                                        "6)";
                const char* missing = dofHeld ? LoadTargetMissing(kind, item) : dof.c_str();
                if (missing == nullptr || !settledLoadLines.insert({kind, item.Line()}).second) {
                    continue;
                }
                ledger.PassOver(LinesOf(kind), 1);
                const std::string target =
                    item.Name().empty() ? "id " + std::to_string(item.Id()) : item.Name();
                NameAt(Fate::kLeftOut, item.Line(),
                       TranslatedMessage(
                           "  ...WARNING : %s%s line on %s, %s: the line "
                           "is left out",
                           {PlaceOf(item.Line()), LoadKeyword(kind, item), target, missing}));
            }
        }
    }
    // Blocks whose amplitude the host does not hold never reach a converter: sent without it
    // they would be other physics. Their copies carried into later steps go with them.
    history.RemoveLoadBCs([this](const abrLoadBC& block) { return !AmplitudeOfBlockHeld(block); });
}

bool AbaqusImporter::AmplitudeOfBlockHeld(const abrLoadBC& block) const {
    // An amplitude the deck does not define is named by the reader; the load comes back
    // without it.
    const std::string amplitude = ParameterText(block.Parameters(), PARAM_AMPLITUDE);
    return amplitude.empty() || history.FindAmplitude(amplitude) == nullptr ||
           HoldOfAmplitude(history, amplitude).held;
}

std::vector<int> AbaqusImporter::RecordLines(int kind, const abrLoadBC& block) {
    // A pre-tension section is one record, named at its keyword line.
    if (kind == LOAD_PRETENSION) {
        return {block.Line()};
    }
    std::vector<int> lines;
    lines.reserve(block.Items().size());
    for (const abrLoadItem& item : block.Items()) {
        lines.push_back(item.Line());
    }
    return lines;
}

void AbaqusImporter::SettleLoadLines(const std::vector<bool>& stepImported) {
    importedSteps = stepImported;
    int s = 0;
    for (const abrStep& step : history.Steps()) {
        ++s;
        const auto index = static_cast<std::size_t>(s - 1);
        const bool imported = index < stepImported.size() && stepImported[index];
        const std::string notImported = "their step " + std::to_string(s) + " is not imported";
        for (const abrLoadBC& block : step.Loads()) {
            const int kind = block.GetKind();
            if (block.Carried()) {
                continue;
            }
            std::vector<int> leftOut;
            const auto settle = [&](int line, bool taken) {
                if (!settledLoadLines.insert({kind, line}).second) {
                    return;
                }
                if (!taken) {
                    // A line no converter took and nothing passed over: a fault of the import,
                    // left unbalanced in the ledger and named here at its line.
                    NameAt(Fate::kLeftOut, line,
                           TranslatedMessage("  ...ERROR : %s%s line neither imported "
                                             "nor named: no converter took it (a fault of the "
                                             "import)",
                                             {PlaceOf(line), LoadKeyword(kind, block)}));
                } else if (imported) {
                    ledger.Send(LinesOf(kind), 1);
                } else {
                    leftOut.push_back(line);
                }
            };
            if (kind == LOAD_PRETENSION) {
                settle(block.Line(), block.Taken());
            } else {
                for (const abrLoadItem& item : block.Items()) {
                    settle(item.Line(), item.Taken());
                }
            }
            PassOverLoadLines(kind, leftOut, notImported.c_str(), LoadKeyword(kind, block));
        }
    }
}

void AbaqusImporter::PassOverPendingLoadLines(const char* why, int onlyKind) {
    for (const abrStep& step : history.Steps()) {
        for (const abrLoadBC& block : step.Loads()) {
            if (!block.Carried() && (onlyKind == 0 || block.GetKind() == onlyKind)) {
                PassOverBlockLines(block.GetKind(), block, why);
            }
        }
    }
}

void AbaqusImporter::AccountOperation(UploadOperation operation) {
    static constexpr struct {
        UploadOperation operation;
        int kind;
    } kLoadOperations[] = {
        {UploadOperation::kConcentratedFluxes, LOAD_CFLUX},
        {UploadOperation::kDistributedFluxes, LOAD_DFLUX},
        {UploadOperation::kSurfaceFilms, LOAD_SFILM},
        {UploadOperation::kConcentratedFilms, LOAD_CFILM},
        {UploadOperation::kBoundaries, LOAD_BOUNDARY},
        {UploadOperation::kRadiation, LOAD_RADIATE},
        {UploadOperation::kConcentratedLoads, LOAD_CLOAD},
        {UploadOperation::kConcentratedLoadTables, LOAD_CLOAD},
        {UploadOperation::kDistributedLoads, LOAD_DLOAD},
        {UploadOperation::kDistributedLoadsAsFields, LOAD_DLOAD},
        {UploadOperation::kTemperatures, LOAD_TEMPERATURE},
        {UploadOperation::kTemperatureTables, LOAD_TEMPERATURE},
        {UploadOperation::kBoltPreLoads, LOAD_PRETENSION},
    };
    if (!ledger.Taken()) {
        return;
    }
    if (operation == UploadOperation::kNodes) {
        ledger.Send(ImportLedger::kNodes, nodeCount);
    }
    for (const auto& row : kLoadOperations) {
        if (row.operation == operation) {
            operatedLoadKinds.insert(row.kind);
        }
    }
}

void AbaqusImporter::PassOverSimulationObjects(const char* why) {
    for (int i = 1; i <= interactions.PairCount(); ++i) {
        PassOverRecord(ImportLedger::kContactPairs, interactions.PairAt(i).Line(),
                       "contact pair " + std::to_string(i), why);
    }
    for (const abrEquation& equation : history.Equations()) {
        PassOverRecord(ImportLedger::kEquations, equation.Line(), "*EQUATION", why);
    }
    for (int i = 1; i <= ties.Count(); ++i) {
        PassOverRecord(ImportLedger::kTies, ties.At(i).Line(), "*TIE " + ties.At(i).Name(), why);
    }
    for (int i = 1; i <= couplings.Count(); ++i) {
        PassOverRecord(ImportLedger::kCouplings, couplings.At(i).Line(),
                       "*COUPLING " + couplings.At(i).Name(), why);
    }
}

}  // namespace PelmorOrvia
