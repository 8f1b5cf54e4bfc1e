// The creep and viscoelastic parts of a material record: read from the host material, written
// at the end of the material's block.

#include <cmath>
#include <string>
#include <vector>

#include "caeapi/IMaterialPropValue.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/materials/MaterialWarnings.h"
#include "export/materials/abqMaterial.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

constexpr int kSiSystem = 0;
constexpr double kGasConstantSi = 8.31434;
constexpr double kAbsoluteZeroSi = -273.15;

constexpr const char* kPowerLawNames[] = {
    MaterialNames::kPowerLawCreepParameterA, MaterialNames::kPowerLawCreepParameterN,
    MaterialNames::kPowerLawCreepParameterM, MaterialNames::kCreepReferenceTemperature};
constexpr const char* kKelvinMaxwellUnused[] = {
    "KelvinMaxwellCreepParameter_a", "KelvinMaxwellCreepParameter_b",
    "KelvinMaxwellCreepParameter_c", "KelvinMaxwellCreepParameter_d"};
constexpr const char* kKelvinMaxwellUsed[] = {
    MaterialNames::kKelvinMaxwellCreepParameterE, MaterialNames::kKelvinMaxwellCreepParameterF,
    MaterialNames::kKelvinMaxwellCreepParameterG, MaterialNames::kCreepTemperatureDependence};

// The keyword and the data-line length of each creep law (1 to 3).
struct CreepLaw {
    const char* keyword;
    std::size_t valueCount;
};
constexpr CreepLaw kCreepLaws[] = {
    {"*CREEP\n", 4}, {"*CREEP, LAW=TIME\n", 4}, {"*CREEP, LAW=HYPERB\n", 5}};

// The material has the property with a value (kind not 0).
bool Given(MaterialIterator& material, const std::string& name) {
    return material.HasProperty(name) && material.GetPropertyKind(name) != 0;
}

// Kelvin-Maxwell creep maps onto the hyperbolic-sine law only without a, b, c, d and with e, f,
// g and the temperature dependence.
bool MapsToHyperbolicSine(MaterialIterator& material) {
    for (const char* name : kKelvinMaxwellUnused) {
        if (Given(material, name)) {
            return false;
        }
    }
    for (const char* name : kKelvinMaxwellUsed) {
        if (!Given(material, name)) {
            return false;
        }
    }
    return true;
}

// A long-term value: the constant when the material gives it, else unset.
double LongTerm(MaterialIterator& material, const std::string& name) {
    return material.HasProperty(name) && Given(material, name.c_str()) ? material.GetConstant(name)
                                                                       : kUnsetValue;
}

enum class TestData { kShear, kVolumetric, kCombined };

// Creep (2) or relaxation (3) test data of a domain ("Time" or "Freq", the format property's
// "Time" or "Frequency"), by its format 0 shear, 1 volumetric, 2 combined. The host's names
// follow one pattern:
//   <P>DomainLongTermShear<K>, <P>DomainLongTermBulk<K>       the long-term values
//   <P>NormalizedShear<K>, <P>NormalizedBulk<K>, <P>ShearBulk<K>Data   the tables
// with K "Compliance" (creep) or "Relaxation". False for another format.
bool ReadTestData(abqMaterial& record, MaterialIterator& material, const std::string& prefix,
                  const std::string& formatDomain, int definition) {
    abqViscoelasticPart& part = record.viscoelastic;
    const bool creep = definition == 2;
    const std::string kind = creep ? "Compliance" : "Relaxation";
    const int format = material.GetInteger(MaterialNames::kViscoelastic + formatDomain + "Defn" +
                                           (creep ? "Creep" : "Relax") + "TestDataFormat");
    const std::string shearLongTerm = prefix + "DomainLongTermShear" + kind;
    switch (static_cast<TestData>(format)) {
        case TestData::kShear:
            part.hasShearTestData = true;
            part.shearLongTerm = LongTerm(material, shearLongTerm);
            abqMaterial::readTableValues(material, prefix + "NormalizedShear" + kind,
                                         part.shearValues);
            return true;
        case TestData::kVolumetric:
            part.hasVolumetricTestData = true;
            abqMaterial::readTableValues(material, prefix + "NormalizedBulk" + kind,
                                         part.volumetricValues);
            return true;
        case TestData::kCombined:
            part.hasCombinedTestData = true;
            part.shearLongTerm = LongTerm(material, shearLongTerm);
            part.bulkLongTerm = LongTerm(material, prefix + "DomainLongTermBulk" + kind);
            abqMaterial::readTableValues(material, prefix + "ShearBulk" + kind + "Data",
                                         part.combinedValues);
            return true;
    }
    return false;
}

void ReadTimeDomain(abqMaterial& record, MaterialIterator& material) {
    abqViscoelasticPart& part = record.viscoelastic;
    part.domain = Tarvik::Caeapi::kViscoelasticTimeDomain;
    if (Given(material, MaterialNames::kTimeErrorTolerance)) {
        part.errorTolerance = material.GetConstant(MaterialNames::kTimeErrorTolerance);
    }
    if (Given(material, MaterialNames::kTimeNMax)) {
        part.maxTerms = material.GetInteger(MaterialNames::kTimeNMax);
    }
    part.timeDefinition = material.GetInteger(MaterialNames::kViscoelasticTimeDefn);
    switch (part.timeDefinition) {
        case 0:
            abqMaterial::readTableValues(material, MaterialNames::kViscoelasticTimeFreqTabularData,
                                         part.mainValues);
            break;
        case 1:
            abqMaterial::readTableValues(material, MaterialNames::kViscoelasticPronyTimeParms,
                                         part.mainValues);
            break;
        case 2:
        case 3:
            ReadTestData(record, material, "Time", "Time", part.timeDefinition);
            break;
        default:
            break;
    }
}

// Up to two values of the array (a shorter array gives fewer).
void AppendPair(std::vector<double>& out, const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size() && i < 2; ++i) {
        out.push_back(values[i]);
    }
}

constexpr const char* kTabularTables[] = {MaterialNames::kViscoelasticFreqTabularData,
                                          MaterialNames::kViscoelasticUniaxialData,
                                          MaterialNames::kViscoelasticBulkData};

void ReadFrequencyDomain(abqMaterial& record, MaterialIterator& material) {
    abqViscoelasticPart& part = record.viscoelastic;
    part.domain = Tarvik::Caeapi::kViscoelasticFrequencyDomain;
    if (Given(material, MaterialNames::kFreqErrorTolerance)) {
        part.errorTolerance = material.GetConstant(MaterialNames::kFreqErrorTolerance);
    }
    if (material.HasProperty(MaterialNames::kFreqNMax)) {
        part.maxTerms = material.GetInteger(MaterialNames::kFreqNMax);
    }
    part.frequencyDefinition = material.GetInteger(MaterialNames::kViscoelasticFrequencyDefn);
    switch (part.frequencyDefinition) {
        case 0:
            AppendPair(part.mainValues, material.GetDoubleArray(MaterialNames::kFreqFormulaG1));
            part.mainValues.push_back(material.GetConstant(MaterialNames::kFreqFormulaAlpha));
            AppendPair(part.mainValues, material.GetDoubleArray(MaterialNames::kFreqFormulaK1));
            part.mainValues.push_back(material.GetConstant(MaterialNames::kFreqFormulaBeta));
            break;
        case 1:
            abqMaterial::readTableValues(material, MaterialNames::kViscoelasticPronyFreqParms,
                                         part.mainValues);
            break;
        case 2:
        case 3:
            ReadTestData(record, material, "Freq", "Frequency", part.frequencyDefinition);
            break;
        case 4:
            part.preload = material.GetInteger(MaterialNames::kViscoelasticPreload);
            if (part.preload >= 0 && part.preload <= 2) {
                abqMaterial::readTableValues(material, kTabularTables[part.preload],
                                             part.mainValues);
            }
            break;
        default:
            break;
    }
}

// The domain option and the length of a main row (0: no main rows) of each definition.
struct ViscoelasticForm {
    int domain;
    int definition;
    int preload;  // -1: any
    const char* option;
    bool testDataOptions;
    std::size_t rowLength;
    std::size_t maxRows;  // 0: as many as the values fill
};
constexpr int kViscoFrequency = Tarvik::Caeapi::kViscoelasticFrequencyDomain;
constexpr int kViscoTime = Tarvik::Caeapi::kViscoelasticTimeDomain;
constexpr ViscoelasticForm kViscoelasticForms[] = {
    {kViscoFrequency, 0, -1, ", FREQUENCY=FORMULA", false, 6, 1},
    {kViscoFrequency, 1, -1, ", FREQUENCY=PRONY", false, 3, 0},
    {kViscoFrequency, 2, -1, ", FREQUENCY=CREEP TEST DATA", true, 0, 0},
    {kViscoFrequency, 3, -1, ", FREQUENCY=RELAXATION TEST DATA", true, 0, 0},
    {kViscoFrequency, 4, 1, ", FREQUENCY=TABULAR, PRELOAD=UNIAXIAL", false, 4, 0},
    {kViscoFrequency, 4, 2, ", FREQUENCY=TABULAR, PRELOAD=VOLUMETRIC", false, 4, 0},
    {kViscoFrequency, 4, 0, ", FREQUENCY=TABULAR", false, 5, 0},
    {kViscoTime, 0, -1, ", TIME=FREQUENCY DATA", false, 5, 0},
    {kViscoTime, 1, -1, ", TIME=PRONY", false, 3, 0},
    {kViscoTime, 2, -1, ", TIME=CREEP TEST DATA", true, 0, 0},
    {kViscoTime, 3, -1, ", TIME=RELAXATION TEST DATA", true, 0, 0},
};

const ViscoelasticForm* FormOf(const abqViscoelasticPart& part) {
    const int definition = part.domain == Tarvik::Caeapi::kViscoelasticFrequencyDomain
                               ? part.frequencyDefinition
                               : part.timeDefinition;
    for (const ViscoelasticForm& form : kViscoelasticForms) {
        if (form.domain == part.domain && form.definition == definition &&
            (form.preload < 0 || form.preload == part.preload)) {
            return &form;
        }
    }
    return nullptr;
}

constexpr const char* kViscoelasticTypes[] = {", TYPE=ISOTROPIC", ", TYPE=TRACTION"};

// Whole rows of n values, ", " between values; a shorter tail is dropped. maxRows 0: no limit.
void WriteCreepRows(wabDeck& deck, const std::vector<double>& values, std::size_t n,
                    std::size_t maxRows = 0) {
    if (n == 0) {
        return;
    }
    std::size_t rows = values.size() / n;
    if (maxRows != 0 && rows > maxRows) {
        rows = maxRows;
    }
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t k = 0; k < n; ++k) {
            deck.writeReal(values[row * n + k]).writeText(k + 1 < n ? ", " : "\n");
        }
    }
}

}  // namespace

int abqMaterial::readCreep(MaterialIterator& material) {
    creep = abqCreepPart();
    if (!material.HasProperty(MaterialNames::kCreepFormulation)) {
        return 0;
    }
    int formulation = material.GetInteger(MaterialNames::kCreepFormulation);
    if (formulation == 0) {
        return 0;
    }
    creep.absent = false;
    if (formulation == 2 && !MapsToHyperbolicSine(material)) {
        formulation = 3;
    }
    switch (formulation) {
        case 1:
        case 4:
            // By position: a constant the host does not give stays unset.
            for (const char* name : kPowerLawNames) {
                creep.values.push_back(Given(material, name) ? material.GetConstant(name)
                                                             : kUnsetValue);
            }
            // A's unit is a stress to the power -n: written in the deck's system.
            creep.values[0] = ConvertPerStressPower(creep.values[0], creep.values[1]);
            creep.law = formulation == 1 ? 2 : 1;
            break;
        case 2: {
            creep.law = 3;
            for (const char* name : kKelvinMaxwellUsed) {
                creep.values.push_back(material.GetConstant(name));
            }
            // The last value read is the temperature dependence b; dH and R take its place.
            const double b = creep.values.back();
            creep.values.pop_back();
            // R in the deck's units: an unconverted export (units "none", -1) is in the model's
            // own units, as its physical constants are. b holds dH / R over the model's own
            // absolute zero; dH / R, a temperature interval, is written in the deck's degrees.
            UnitsConverter& units = UnitsConverter::Instance();
            const int system = unitSystem == -1 ? units.GetSourceSystem() : unitSystem;
            const double r =
                units.ConvertBetween(kGasConstantQuantity, kGasConstantSi, kSiSystem, system);
            const double zero = units.ConvertBetween(kTemperatureQuantity, kAbsoluteZeroSi,
                                                     kSiSystem, units.GetSourceSystem());
            const double degree = units.Convert(kTemperatureDifferenceQuantity, 1.0);
            creep.values.push_back(-(zero * std::log(b) * degree * r));
            creep.values.push_back(r);
            break;
        }
        case 3:
            creep.absent = true;
            logMaterialWarnings(
                {{"       Warning: ORVIA Creep material property does not map to Abaqus *Creep. ",
                  nullptr}});
            break;
        default:
            break;
    }
    return 0;
}

// A power law's temperature may be left out (the data line then ends after m); a law that lacks
// another constant writes nothing and is counted as a skipped item of the material.
int abqMaterial::writeCreep(wabDeck& deck) const {
    if (creep.absent || creep.law < 1 || creep.law > 3) {
        return 0;
    }
    const CreepLaw& law = kCreepLaws[creep.law - 1];
    std::size_t count = law.valueCount;
    if (creep.law != 3 && creep.values.size() == count && creep.values.back() == kUnsetValue) {
        --count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= creep.values.size() || creep.values[i] == kUnsetValue) {
            deck.skipItem("material", name, "its creep law lacks a constant; *CREEP is left out");
            return 0;
        }
    }
    deck.writeText(law.keyword);
    for (std::size_t i = 0; i < count; ++i) {
        deck.writeReal(creep.values[i]).writeText(i + 1 < count ? "," : "\n");
    }
    return 0;
}

std::vector<std::string> abqMaterial::creepForms() {
    std::vector<std::string> forms;
    for (const CreepLaw& law : kCreepLaws) {
        const std::string keyword = law.keyword;
        forms.push_back(keyword.substr(0, keyword.find('\n')));
    }
    for (const ViscoelasticForm& form : kViscoelasticForms) {
        forms.push_back(std::string("*VISCOELASTIC") + form.option);
    }
    for (const char* testData :
         {"*SHEAR TEST DATA", "*VOLUMETRIC TEST DATA", "*COMBINED TEST DATA"}) {
        forms.emplace_back(testData);
    }
    return forms;
}

int abqMaterial::readViscoelastic(MaterialIterator& material) {
    viscoelastic = abqViscoelasticPart();
    if (!material.HasProperty(MaterialNames::kViscoelasticDomain)) {
        return 0;
    }
    const int domain = material.GetInteger(MaterialNames::kViscoelasticDomain);
    if (domain == Tarvik::Caeapi::kNoViscoelasticDomain) {
        return 0;
    }
    viscoelastic.absent = false;
    viscoelastic.type = material.GetInteger(MaterialNames::kViscoelasticType);
    // The time domain by its code; any other code is read as the frequency domain.
    if (domain == Tarvik::Caeapi::kViscoelasticTimeDomain) {
        ReadTimeDomain(*this, material);
    } else {
        ReadFrequencyDomain(*this, material);
    }
    return 0;
}

int abqMaterial::writeViscoelastic(wabDeck& deck) const {
    const abqViscoelasticPart& part = viscoelastic;
    if (part.absent) {
        return 0;
    }
    const ViscoelasticForm* form = FormOf(part);
    if (form == nullptr) {
        // A domain or definition code none of the forms has: no *VISCOELASTIC says what it is.
        deck.skipItem("material", name,
                      "its viscoelastic domain or definition is none the deck knows; "
                      "*VISCOELASTIC is left out");
        return 0;
    }
    deck.writeText("*VISCOELASTIC").writeText(form->option);
    if (form->testDataOptions && part.errorTolerance != kUnsetValue) {
        deck.writeText(", ERRTOL=").writeReal(part.errorTolerance);
    }
    if (form->testDataOptions && part.maxTerms != kUnsetInteger) {
        deck.writeText(", NMAX=").writeInt(part.maxTerms);
    }
    if (part.type == 0 || part.type == 1) {
        deck.writeText(kViscoelasticTypes[part.type]);
    }
    deck.writeText("\n");
    WriteCreepRows(deck, part.mainValues, form->rowLength, form->maxRows);
    if (part.hasShearTestData) {
        deck.writeText("*SHEAR TEST DATA");
        if (part.shearLongTerm != kUnsetValue) {
            deck.writeText(", SHRINF=").writeReal(part.shearLongTerm);
        }
        deck.writeText("\n");
        WriteCreepRows(deck, part.shearValues, 2);
    }
    if (part.hasVolumetricTestData) {
        deck.writeText("*VOLUMETRIC TEST DATA\n");
        WriteCreepRows(deck, part.volumetricValues, 2);
    }
    if (part.hasCombinedTestData) {
        deck.writeText("*COMBINED TEST DATA");
        if (part.shearLongTerm != kUnsetValue) {
            deck.writeText(",SHRINF=").writeReal(part.shearLongTerm);
        }
        if (part.bulkLongTerm != kUnsetValue) {
            deck.writeText(",VOLINF=").writeReal(part.bulkLongTerm);
        }
        deck.writeText("\n");
        WriteCreepRows(deck, part.combinedValues, 3);
    }
    return 0;
}

}  // namespace PelmorOrvia
