#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "export/deck/KeywordSummary.h"
#include "export/deck/wabDeck.h"
#include "export/materials/abqMaterial.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"

// The *MATERIAL block of one record, by its host type name.
//
//   *MATERIAL, NAME=<fixed name>
//   <the keywords of the type's family>
//   <creep and viscoelastic keywords>
//
// Elastic families, each keyword only when its condition holds, in this order (slots as in
// abqMaterial.h; every keyword's data lines are the table writer over its columns after the
// union of their temperatures):
//
//   isotropic   *ELASTIC, TYPE=ISOTROPIC    E, nu (nu = E / (2 G) - 1 when only G is given)
//               *FAIL STRESS                Xt, Xc, Xt, Xc, S, f*, blank
//               *FAIL STRAIN                17, 20, 17, 20, 23 (any given; blanks for the rest)
//               *EXPANSION, TYPE=ISO / *CONDUCTIVITY, TYPE=ISO / *DENSITY / *SPECIFIC HEAT
//               (each *EXPANSION with ZERO= the reference temperature, when there is one)
//               *PLASTIC                    the curves by temperature, else slot 9
//   orthotropic *ELASTIC, TYPE=ENGINEERING CONSTANTS   E1-E3, nu12-nu23, G12-G23
//               *FAIL STRESS                Xt, Xc, Yt, Yc, S, f*, blank
//               *FAIL STRAIN                17, 20, 18, 21, 23 (any given; blanks for the rest)
//               *EXPANSION, TYPE=ORTHO / *CONDUCTIVITY, TYPE=ORTHO / *DENSITY / *SPECIFIC HEAT
//   anisotropic *ELASTIC, TYPE=ANISOTROPIC  lower triangle of the 6 by 6 matrix
//               *EXPANSION, TYPE=ANISO / *CONDUCTIVITY, TYPE=ANISO (lower triangle) /
//               *DENSITY / *SPECIFIC HEAT
//
// f* = F12 / sqrt(1 / (Xt Xc Yt Yc)) only when Xt, Xc, Yt, Yc, S and F12 are all given, else
// blank. The union of the *FAIL STRESS temperatures includes F12's, though F12 is not written.
//
// Hyperelastic and hyperfoam types: the density block (*DENSITY unless the density is unset or
// 0), the expansion block where the type has one (*EXPANSION, TYPE=ISO unless unset), then the
// keyword line and its data: the coefficients wrapped (8 to a line) or on one line, or test
// tables (all that hold data, or the first that does).

namespace PelmorOrvia {

namespace {

using Slot = abqMaterial::Slot;

abqMatSlot* SlotOf(abqMaterial& record, int slot) {
    return record.slots[static_cast<std::size_t>(slot)].get();
}

void KeywordLine(wabDeck& deck, const char* line, const char* count) {
    deck.writeText(line).writeText("\n");
    deck.keywordSummary().countKeyword(count);
}

// A keyword over the columns, written when they are all given.
void WriteColumns(wabDeck& deck, const char* line, const char* count, abqSlotList columns,
                  bool lowerTriangle) {
    KeywordLine(deck, line, count);
    abqTemperatureSet temperatures;
    abqMaterial::unionTemperatures(columns, temperatures);
    abqMaterial::writeTable(columns, temperatures, deck, lowerTriangle);
}

// A keyword of one slot, written when the slot is given.
struct SlotKeyword {
    const char* line;
    const char* count;
    int slot;
    bool lowerTriangle;
};

void WriteSlotKeywords(abqMaterial& record, wabDeck& deck,
                       std::initializer_list<SlotKeyword> keywords) {
    for (const SlotKeyword& keyword : keywords) {
        if (abqMatSlot* slot = SlotOf(record, keyword.slot)) {
            WriteColumns(deck, keyword.line, keyword.count, {slot}, keyword.lowerTriangle);
        }
    }
}

// *EXPANSION of the slot, with ZERO= the material's reference temperature when it has one: the
// temperature the coefficients are measured from (the solver takes 0 without it, which changes
// the thermal strain of coefficients that vary with temperature).
void WriteExpansion(abqMaterial& record, wabDeck& deck, const char* line) {
    abqMatSlot* slot = SlotOf(record, Slot::kExpansionSlot);
    if (slot == nullptr) {
        return;
    }
    deck.writeText(line);
    const double zero = record.getReferenceTemperature();
    if (zero != kUnsetValue) {
        deck.writeText(", ZERO=").writeReal(zero);
    }
    deck.writeText("\n");
    deck.keywordSummary().countKeyword("EXPANSION");
    abqTemperatureSet temperatures;
    abqMaterial::unionTemperatures({slot}, temperatures);
    abqMaterial::writeTable({slot}, temperatures, deck, false);
}

// E with nu, or with nu derived from G; G itself is written for engineering constants only.
void WriteElastic(abqMaterial& record, wabDeck& deck, const char* line, bool writeShear) {
    abqSlotList columns = {SlotOf(record, Slot::kYoungsModulusSlot),
                           SlotOf(record, Slot::kPoissonsRatioSlot),
                           SlotOf(record, Slot::kShearModulusSlot)};
    if (columns[0] == nullptr || (columns[1] == nullptr && columns[2] == nullptr)) {
        return;
    }
    KeywordLine(deck, line, "ELASTIC");
    abqTemperatureSet temperatures;
    abqMaterial::unionTemperatures(columns, temperatures);
    abqMatSlotPtr derived;
    if (columns[1] == nullptr) {
        derived = abqMaterial::derivePoissonRatio(columns, temperatures);
    }
    if (!writeShear) {
        columns.pop_back();
    }
    abqMaterial::writeTable(columns, temperatures, deck, false);
}

// Xt, Xc, Yt, Yc, S (the slots given), f*, a blank field; F12 joins the temperatures.
void WriteFailStress(abqMaterial& record, wabDeck& deck, const std::array<int, 5>& slots) {
    abqSlotList columns;
    for (int slot : slots) {
        columns.push_back(SlotOf(record, slot));
    }
    columns.push_back(nullptr);
    columns.push_back(SlotOf(record, Slot::kTsaiWuSlot));
    const auto given = [](const abqMatSlot* slot) { return slot != nullptr; };
    if (std::none_of(columns.begin(), columns.end(), given)) {
        return;
    }
    KeywordLine(deck, "*FAIL STRESS", "FAIL STRESS");
    abqTemperatureSet temperatures;
    abqMaterial::unionTemperatures(columns, temperatures);
    abqMatSlotPtr tsaiWu;
    if (std::all_of(columns.begin(), columns.begin() + 5, given) && columns[6] != nullptr) {
        tsaiWu = abqMaterial::deriveTsaiWuCoefficient(columns, temperatures);
    }
    columns[6] = nullptr;
    abqMaterial::writeFailureTable(columns, temperatures, deck, false);
}

// The five strains, each limit the host does not hold a blank field, as *FAIL STRESS writes its
// stresses: with a Tsai-Wu interaction or without one (the limits are the material's whatever
// criterion reads them).
void WriteFailStrain(abqMaterial& record, wabDeck& deck, const std::array<int, 5>& slots) {
    abqSlotList columns;
    for (int slot : slots) {
        columns.push_back(SlotOf(record, slot));
    }
    if (std::none_of(columns.begin(), columns.end(),
                     [](const abqMatSlot* slot) { return slot != nullptr; })) {
        return;
    }
    KeywordLine(deck, "*FAIL STRAIN", "FAIL STRAIN");
    abqTemperatureSet temperatures;
    abqMaterial::unionTemperatures(columns, temperatures);
    abqMaterial::writeFailureTable(columns, temperatures, deck, false);
}

// One line per whole (temperature, plastic strain, stress) triple: stress, strain, temperature.
void WritePlastic(abqMaterial& record, wabDeck& deck) {
    if (record.plasticByTemperature) {
        KeywordLine(deck, "*PLASTIC", "PLASTIC");
        const std::vector<double>& triples = record.plasticTriples;
        for (std::size_t i = 0; i + 3 <= triples.size(); i += 3) {
            deck.writeReal(triples[i + 2]).writeText(", ").writeReal(triples[i + 1]);
            deck.writeText(", ").writeReal(triples[i]).writeText("\n");
        }
    } else if (abqMatSlot* curve = SlotOf(record, Slot::kStressStrainSlot)) {
        WriteColumns(deck, "*PLASTIC", "PLASTIC", {curve}, false);
    }
}

// What one keyword of an elastic family writes.
enum class ElasticPart {
    kElastic,           // E with nu (or nu derived from G)
    kElasticWithShear,  // E, nu and G (engineering constants)
    kFailStress,        // the five stress columns, f* and a blank field
    kFailStrain,        // the five strain columns
    kExpansion,         // the expansion slot, ZERO= the reference temperature
    kSlot,              // one slot's table
    kPlastic,           // the curves by temperature, else slot 9
};

// One keyword of an elastic family, in the family's order: its line, the count it joins, its
// slots (one for kSlot, five columns for the failure keywords) and whether a matrix is written
// as its lower triangle.
struct ElasticKeyword {
    ElasticPart part;
    const char* line;
    const char* count;
    std::array<int, 5> slots;
    bool lowerTriangle;
};

using P = ElasticPart;

// The elastic families, each keyword written when its condition holds.
struct ElasticFamily {
    const char* typeName;
    std::vector<ElasticKeyword> keywords;
};

const std::vector<ElasticFamily>& ElasticFamilies() {
    static const std::vector<ElasticFamily> kFamilies = {
        {MaterialTypes::kIsotropicMaterial,
         {{P::kElastic, "*ELASTIC, TYPE=ISOTROPIC", "ELASTIC", {}, false},
          {P::kFailStress, "*FAIL STRESS", "FAIL STRESS", {10, 13, 10, 13, 16}, false},
          {P::kFailStrain, "*FAIL STRAIN", "FAIL STRAIN", {17, 20, 17, 20, 23}, false},
          {P::kExpansion, "*EXPANSION, TYPE=ISO", "EXPANSION", {}, false},
          {P::kSlot, "*CONDUCTIVITY, TYPE=ISO", "CONDUCTIVITY", {Slot::kConductivitySlot}, false},
          {P::kSlot, "*DENSITY", "DENSITY", {Slot::kDensitySlot}, false},
          {P::kSlot, "*SPECIFIC HEAT", "SPECIFIC HEAT", {Slot::kSpecificHeatSlot}, false},
          {P::kPlastic, "*PLASTIC", "PLASTIC", {}, false}}},
        {MaterialTypes::kOrthotropicMaterial,
         {{P::kElasticWithShear, "*ELASTIC, TYPE=ENGINEERING CONSTANTS", "ELASTIC", {}, false},
          {P::kFailStress, "*FAIL STRESS", "FAIL STRESS", {10, 13, 11, 14, 16}, false},
          {P::kFailStrain, "*FAIL STRAIN", "FAIL STRAIN", {17, 20, 18, 21, 23}, false},
          {P::kExpansion, "*EXPANSION, TYPE=ORTHO", "EXPANSION", {}, false},
          {P::kSlot, "*CONDUCTIVITY, TYPE=ORTHO", "CONDUCTIVITY", {Slot::kConductivitySlot}, false},
          {P::kSlot, "*DENSITY", "DENSITY", {Slot::kDensitySlot}, false},
          {P::kSlot, "*SPECIFIC HEAT", "SPECIFIC HEAT", {Slot::kSpecificHeatSlot}, false}}},
        {MaterialTypes::kAnisotropicMaterial,
         {{P::kSlot, "*ELASTIC, TYPE=ANISOTROPIC", "ELASTIC", {Slot::kStiffnessSlot}, true},
          {P::kExpansion, "*EXPANSION, TYPE=ANISO", "EXPANSION", {}, false},
          {P::kSlot, "*CONDUCTIVITY, TYPE=ANISO", "CONDUCTIVITY", {Slot::kConductivitySlot}, true},
          {P::kSlot, "*DENSITY", "DENSITY", {Slot::kDensitySlot}, false},
          {P::kSlot, "*SPECIFIC HEAT", "SPECIFIC HEAT", {Slot::kSpecificHeatSlot}, false}}},
    };
    return kFamilies;
}

void WriteElasticKeyword(abqMaterial& record, wabDeck& deck, const ElasticKeyword& keyword) {
    switch (keyword.part) {
        case P::kElastic:
        case P::kElasticWithShear:
            WriteElastic(record, deck, keyword.line, keyword.part == P::kElasticWithShear);
            break;
        case P::kFailStress:
            WriteFailStress(record, deck, keyword.slots);
            break;
        case P::kFailStrain:
            WriteFailStrain(record, deck, keyword.slots);
            break;
        case P::kExpansion:
            WriteExpansion(record, deck, keyword.line);
            break;
        case P::kSlot:
            WriteSlotKeywords(
                record, deck,
                {{keyword.line, keyword.count, keyword.slots[0], keyword.lowerTriangle}});
            break;
        case P::kPlastic:
            WritePlastic(record, deck);
            break;
    }
}

// ---- Hyperelastic and hyperfoam types ----

// The value inside a keyword line.
enum class LineValue {
    kNone,
    kOrder,      // hyperOrder by writeInt
    kFoamOrder,  // foamOrder by writeInt
    kPoisson,    // ", POISSON=" and hyperPoisson by writeReal, when the record holds one
};

// What follows the keyword line.
enum class HyperData {
    kWrapped,    // the coefficients, 8 to a line
    kUnwrapped,  // the coefficients on one line
    kAllTests,   // every listed test table that holds data
    kFirstTest,  // the first listed test table that holds data
};

using TestPart = abqMaterialTestData abqMaterial::*;

struct HyperRow {
    const char* typeName;
    // -1 for any; else the row holds for that hyperInputMode only.
    int inputMode;
    bool expansionBlock;
    // head, the value, tail; with lowOrderLine set, that line instead when the order is 1 or less.
    // The model's name comes first, before N= or POISSON=: that is the order every solver that
    // reads the parameters takes them in (ccx reads "N=2,REDUCED POLYNOMIAL" as another law).
    const char* head;
    LineValue value;
    const char* tail;
    const char* lowOrderLine;
    const char* count;
    HyperData data;
    std::vector<TestPart> tests;
};

const std::vector<TestPart> kAllTestParts = {&abqMaterial::biaxialTest, &abqMaterial::planarTest,
                                             &abqMaterial::uniaxialTest,
                                             &abqMaterial::volumetricTest};

const std::vector<HyperRow>& HyperRows() {
    using V = LineValue;
    using D = HyperData;
    const char* h = "HYPERELASTIC";
    static const std::vector<HyperRow> kRows = {
        {MaterialTypes::kArrudaBoyceMaterial,
         -1,
         true,
         "*HYPERELASTIC, ARRUDA-BOYCE",
         V::kNone,
         "",
         nullptr,
         h,
         D::kWrapped,
         {}},
        {MaterialTypes::kArrudaBoyceMaterialTestData,
         -1,
         true,
         "*HYPERELASTIC, ARRUDA-BOYCE, TEST DATA INPUT",
         V::kNone,
         "",
         nullptr,
         h,
         D::kFirstTest,
         {&abqMaterial::biaxialTest, &abqMaterial::uniaxialTest}},
        {MaterialTypes::kMarlowMaterial,
         -1,
         true,
         "*HYPERELASTIC, MARLOW",
         V::kPoisson,
         "",
         nullptr,
         h,
         D::kFirstTest,
         {&abqMaterial::biaxialTest, &abqMaterial::planarTest, &abqMaterial::uniaxialTest}},
        {MaterialTypes::kMooneyRivlinMaterial,
         -1,
         true,
         "*HYPERELASTIC, MOONEY-RIVLIN",
         V::kNone,
         "",
         nullptr,
         h,
         D::kWrapped,
         {}},
        {MaterialTypes::kMooneyRivlinMaterialTestData, -1, true,
         "*HYPERELASTIC, MOONEY-RIVLIN, TEST DATA INPUT", V::kNone, "", nullptr, h, D::kAllTests,
         kAllTestParts},
        {MaterialTypes::kOgdenMaterial,
         -1,
         true,
         "*HYPERELASTIC, OGDEN, N=",
         V::kOrder,
         "",
         "*HYPERELASTIC, OGDEN",
         h,
         D::kWrapped,
         {}},
        {MaterialTypes::kOgdenMaterialTestData, -1, true, "*HYPERELASTIC, OGDEN, N=", V::kOrder,
         ", TEST DATA INPUT", "*HYPERELASTIC, OGDEN, TEST DATA INPUT", h, D::kAllTests,
         kAllTestParts},
        {MaterialTypes::kFoamMaterial,
         -1,
         false,
         "*HYPERFOAM, N=",
         V::kFoamOrder,
         "",
         "*HYPERFOAM",
         "HYPERFOAM",
         D::kWrapped,
         {}},
        {MaterialTypes::kFoamMaterialTestData,
         -1,
         false,
         "*HYPERFOAM, TEST DATA INPUT",
         V::kNone,
         "",
         nullptr,
         "HYPERFOAM",
         D::kFirstTest,
         {&abqMaterial::planarTest, &abqMaterial::uniaxialTest, &abqMaterial::volumetricTest}},
        // Yeoh's law has three terms and no N= (both solvers refuse one).
        {MaterialTypes::kYeohMaterial,
         -1,
         false,
         "*HYPERELASTIC, YEOH",
         V::kNone,
         "",
         nullptr,
         h,
         D::kUnwrapped,
         {}},
        {MaterialTypes::kYeohMaterialTestData, -1, false, "*HYPERELASTIC, YEOH, TEST DATA INPUT",
         V::kNone, "", nullptr, h, D::kAllTests, kAllTestParts},
        {MaterialTypes::kNeoHookeMaterial,
         -1,
         true,
         "*HYPERELASTIC, NEOHOOKE",
         V::kNone,
         "",
         nullptr,
         h,
         D::kWrapped,
         {}},
        {MaterialTypes::kNeoHookeMaterialTestData, -1, true,
         "*HYPERELASTIC, NEOHOOKE, TEST DATA INPUT", V::kNone, "", nullptr, h, D::kAllTests,
         kAllTestParts},
        {MaterialTypes::kPolynomialMaterial,
         -1,
         false,
         "*HYPERELASTIC, POLYNOMIAL, N=",
         V::kOrder,
         "",
         nullptr,
         h,
         D::kWrapped,
         {}},
        {MaterialTypes::kReducedPolynomialMaterial,
         0,
         false,
         "*HYPERELASTIC, REDUCED POLYNOMIAL, N=",
         V::kOrder,
         "",
         nullptr,
         h,
         D::kWrapped,
         {}},
        {MaterialTypes::kReducedPolynomialMaterial, 1, false,
         "*HYPERELASTIC, REDUCED POLYNOMIAL, TEST DATA INPUT", V::kNone, "", nullptr, h,
         D::kAllTests, kAllTestParts},
        {MaterialTypes::kVanDerWaalsMaterial,
         0,
         false,
         "*HYPERELASTIC, VAN DER WAALS",
         V::kNone,
         "",
         nullptr,
         h,
         D::kUnwrapped,
         {}},
        {MaterialTypes::kVanDerWaalsMaterial, 1, false,
         "*HYPERELASTIC, VAN DER WAALS, TEST DATA INPUT", V::kNone, "", nullptr, h, D::kAllTests,
         kAllTestParts},
    };
    return kRows;
}

void WriteHyperKeyword(const abqMaterial& record, wabDeck& deck, const HyperRow& row) {
    const int order = row.value == LineValue::kFoamOrder ? record.foamOrder : record.hyperOrder;
    if (row.lowOrderLine != nullptr && order <= 1) {
        deck.writeText(row.lowOrderLine);
    } else {
        deck.writeText(row.head);
        if (row.value == LineValue::kPoisson) {
            // A parameter is written with its value or not at all: without a held ratio the
            // solver's own default stands (an empty "POISSON=" is a line no reader takes).
            if (!IsUnsetValue(record.hyperPoisson)) {
                deck.writeText(", POISSON=").writeReal(record.hyperPoisson);
            }
        } else if (row.value != LineValue::kNone) {
            deck.writeInt(order);
        }
        deck.writeText(row.tail);
    }
    deck.writeText("\n");
    deck.keywordSummary().countKeyword(row.count);
}

void WriteCoefficients(wabDeck& deck, const std::vector<double>& values, bool wrapped) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        deck.writeReal(values[i]);
        const bool last = i + 1 == values.size();
        deck.writeText(last || (wrapped && (i + 1) % 8 == 0) ? "\n" : ",");
    }
}

void WriteHyperData(const abqMaterial& record, wabDeck& deck, const HyperRow& row) {
    const std::vector<double>& coefficients =
        row.value == LineValue::kFoamOrder ? record.foamCoefficients : record.hyperCoefficients;
    switch (row.data) {
        case HyperData::kWrapped:
        case HyperData::kUnwrapped:
            WriteCoefficients(deck, coefficients, row.data == HyperData::kWrapped);
            break;
        case HyperData::kAllTests:
        case HyperData::kFirstTest:
            for (TestPart part : row.tests) {
                const bool written = (record.*part).wabFormat(deck) == 0;
                if (written && row.data == HyperData::kFirstTest) {
                    break;
                }
            }
            break;
    }
}

// The type's rows: the first gives the blocks, the one of the record's input mode the keyword.
void WriteHyperelastic(abqMaterial& record, wabDeck& deck) {
    const HyperRow* first = nullptr;
    const HyperRow* keyword = nullptr;
    for (const HyperRow& row : HyperRows()) {
        if (record.typeName != row.typeName) {
            continue;
        }
        first = first != nullptr ? first : &row;
        if (keyword == nullptr && (row.inputMode < 0 || row.inputMode == record.hyperInputMode)) {
            keyword = &row;
        }
    }
    if (record.hyperDensity != kUnsetValue && record.hyperDensity != 0.0) {
        KeywordLine(deck, "*DENSITY", "DENSITY");
        deck.writeReal(record.hyperDensity).writeText("\n");
    }
    if (first->expansionBlock && record.hyperExpansion != kUnsetValue) {
        KeywordLine(deck, "*EXPANSION, TYPE=ISO", "EXPANSION");
        deck.writeReal(record.hyperExpansion).writeText("\n");
    }
    if (keyword != nullptr) {
        WriteHyperKeyword(record, deck, *keyword);
        WriteHyperData(record, deck, *keyword);
    }
}

// The elastic family of a type name; null for another type.
const ElasticFamily* ElasticFamilyOf(const std::string& typeName) {
    for (const ElasticFamily& family : ElasticFamilies()) {
        if (typeName == family.typeName) {
            return &family;
        }
    }
    return nullptr;
}

bool IsHyperelasticType(const std::string& typeName) {
    for (const HyperRow& row : HyperRows()) {
        if (typeName == row.typeName) {
            return true;
        }
    }
    return false;
}

// A hyperelastic row's keyword line as a form: '#' where a number stands.
std::vector<std::string> HyperForms(const HyperRow& row) {
    std::vector<std::string> forms;
    if (row.lowOrderLine != nullptr) {
        forms.emplace_back(row.lowOrderLine);
    }
    const std::string head = row.head;
    switch (row.value) {
        case LineValue::kNone:
            forms.push_back(head + row.tail);
            break;
        case LineValue::kPoisson:
            forms.push_back(head + row.tail);
            forms.push_back(head + ", POISSON=#" + row.tail);
            break;
        case LineValue::kOrder:
        case LineValue::kFoamOrder:
            forms.push_back(head + "#" + row.tail);
            break;
    }
    return forms;
}

}  // namespace

bool abqMaterial::isWrittenType(const std::string& typeName) {
    return ElasticFamilyOf(typeName) != nullptr || IsHyperelasticType(typeName);
}

std::vector<abqMaterial::WrittenForm> abqMaterial::writtenForms() {
    std::vector<WrittenForm> forms;
    for (const ElasticFamily& family : ElasticFamilies()) {
        for (const ElasticKeyword& keyword : family.keywords) {
            forms.push_back({family.typeName, keyword.line});
            if (keyword.part == P::kExpansion) {
                forms.push_back({family.typeName, std::string(keyword.line) + ", ZERO=#"});
            }
        }
    }
    for (const HyperRow& row : HyperRows()) {
        for (const std::string& form : HyperForms(row)) {
            forms.push_back({row.typeName, form});
        }
    }
    for (const std::string& form : creepForms()) {
        forms.push_back({"", form});
    }
    return forms;
}

int abqMaterial::wabFormat(wabDeck& deck) {
    const ElasticFamily* family = ElasticFamilyOf(typeName);
    if (family == nullptr && !IsHyperelasticType(typeName)) {
        return 0;
    }
    std::string fixedName = name;
    fixEntityName(fixedName);
    deck.writeText("*MATERIAL, NAME=").writeString(fixedName).writeText("\n");
    deck.keywordSummary().countKeyword("MATERIAL");
    if (family != nullptr) {
        for (const ElasticKeyword& keyword : family->keywords) {
            WriteElasticKeyword(*this, deck, keyword);
        }
    } else {
        WriteHyperelastic(*this, deck);
    }
    writeCreep(deck);
    writeViscoelastic(deck);
    return 0;
}

int abqMaterial::writeBeamSectionData(wabDeck& deck) const {
    if (typeName != MaterialTypes::kIsotropicMaterial) {
        return 0;
    }
    const auto given = [this](int slot) {
        return slots[static_cast<std::size_t>(slot)] != nullptr;
    };
    if (!given(kYoungsModulusSlot) || !given(kExpansionSlot) ||
        (!given(kShearModulusSlot) && !given(kPoissonsRatioSlot))) {
        return 0;
    }
    abqMatSlotPtr youngs = copySlot(slots[kYoungsModulusSlot].get());
    abqMatSlotPtr shear = copySlot(slots[kShearModulusSlot].get());
    abqMatSlotPtr expansion = copySlot(slots[kExpansionSlot].get());
    abqMatSlotPtr poisson;
    abqTemperatureSet temperatures;
    if (shear == nullptr) {
        poisson = copySlot(slots[kPoissonsRatioSlot].get());
        abqSlotList derivation = {youngs.get(), nullptr, poisson.get(), expansion.get()};
        unionTemperatures(derivation, temperatures);
        shear = deriveShearModulus(derivation, temperatures);
    } else {
        unionTemperatures({youngs.get(), shear.get(), expansion.get()}, temperatures);
    }
    writeTable({youngs.get(), shear.get(), expansion.get()}, temperatures, deck, false);
    freeSlot(youngs);
    freeSlot(shear);
    freeSlot(expansion);
    freeSlot(poisson);
    return 0;
}

}  // namespace PelmorOrvia
