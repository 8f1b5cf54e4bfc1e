/*
 * Turns parsed creep and hyperelastic test data into host attributes and tables. The small getters
 * read single material parameters and supply a default when one is absent. For creep, the LAW text
 * selects a row of kCreepLaws, which decides the formulation number and the attribute names that
 * the data line fills. For test data, the stored blocks are first put into strain-stress order,
 * then each block that has values becomes one table through BuildStressStrainTable.
 */
#include "import/CreepAndTestData.h"

#include <cmath>
#include <cstddef>

#include "import/MaterialUpload.h"
#include "import/TableBuilders.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "reader/materials/abrMaterial.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

constexpr double kAbsoluteZeroCelsius = -273.15;

// A true answer is the condition for reading value; the getters below fall back to their defaults
// otherwise.
bool Parameter(const abrMaterial& material, int id, abrParameterValue& value) {
    return material.Parameters().Get(id, value) == 1;
}

// Constants of a creep law: the attribute of each value, in data-line order.
const char* const kPowerLaw[] = {
    MaterialNames::kPowerLawCreepParameterA, MaterialNames::kPowerLawCreepParameterN,
    MaterialNames::kPowerLawCreepParameterM, MaterialNames::kCreepReferenceTemperature};
const char* const kHyperbolicSine[] = {MaterialNames::kKelvinMaxwellCreepParameterE,
                                       MaterialNames::kKelvinMaxwellCreepParameterF,
                                       MaterialNames::kKelvinMaxwellCreepParameterG};

// Pairs names and values by position and stops at the shorter list: a power-law line with two
// numbers sets A and n and leaves m and the reference temperature untouched.
template <std::size_t N>
void SetConstants(Attributes& attributes, const std::vector<double>& values,
                  const char* const (&names)[N]) {
    for (std::size_t at = 0; at < N && at < values.size(); ++at) {
        attributes.SetDouble(names[at], values[at]);
    }
}

struct CreepLaw {
    const char* law;
    int formulation;
    bool hyperbolicSine;
};

// The empty text needs its own row because UploadCreep compares the law exactly.
const CreepLaw kCreepLaws[] = {
    {"", 4, false}, {"STRAIN", 4, false}, {"TIME", 1, false}, {"HYPERB", 2, true}};

struct TestDataBlock {
    int kind;
    const char* table;
    const char* property;
};

const TestDataBlock kTestDataBlocks[] = {
    {MATERIAL_BIAXIAL_TEST_DATA, "Biaxial_TestData", MaterialNames::kEquibiaxialTensionTable},
    {MATERIAL_PLANAR_TEST_DATA, "Planar_TestData", MaterialNames::kPureShearTable},
    {MATERIAL_UNIAXIAL_TEST_DATA, "Uniaxial_TestData",
     MaterialNames::kSimpleTensionCompressionTable},
    {MATERIAL_VOLUMETRIC_TEST_DATA, "Volumetric_TestData",
     MaterialNames::kPureVolumetricCompressionTable},
};

}  // namespace

std::string GetHyperelasticModel(const abrMaterial& material) {
    return ParameterText(material.Parameters(), PARAM_HYPERELASTIC_MODEL);
}

double GetHyperelasticPoisson(const abrMaterial& material) {
    abrParameterValue value;
    return Parameter(material, PARAM_POISSON, value) ? value.doubleValue : -77777.0;
}

int GetHyperelasticOrder(const abrMaterial& material) {
    abrParameterValue value;
    return Parameter(material, PARAM_N, value) ? value.intValue : 1;
}

bool IsHyperelasticTestDataInput(const abrMaterial& material) {
    abrParameterValue value;
    return Parameter(material, PARAM_TESTDATAINPUT, value) && value.intValue == 1;
}

void UploadCreep(AbaqusImporter&, Attributes& attributes, const abrMaterial& material) {
    const std::string law = ParameterText(material.Parameters(), PARAM_LAW);
    const std::vector<double> values = material.PropertyValues(MaterialValue::Creep);
    for (const CreepLaw& known : kCreepLaws) {
        if (law != known.law)
            continue;
        attributes.SetInteger(MaterialNames::kCreepFormulation, known.formulation);
        if (!known.hyperbolicSine) {
            SetConstants(attributes, values, kPowerLaw);
            // A's unit is a stress to the power -n: the host holds it in its own system.
            if (values.size() >= 2) {
                // SetConstants has already stored A as read. This second write replaces it and
                // needs n, so a line that holds A alone keeps the first value.
                attributes.SetDouble(MaterialNames::kPowerLawCreepParameterA,
                                     ConvertPerStressPower(values[0], values[1]));
            }
            return;
        }
        SetConstants(attributes, values, kHyperbolicSine);
        if (values.size() >= 5) {
            UnitsConverter& converter = UnitsConverter::Instance();
            // dH and R stay as the deck gives them, so absolute zero is brought into the deck's
            // system to match.
            const double absoluteZero = converter.ConvertBetween(
                kTemperatureQuantity, kAbsoluteZeroCelsius, 0, converter.GetSourceSystem());
            // A negative absolute zero makes the exponent positive for positive dH and R: with
            // -273.15, dH 2271 and R 8.314 the quotient is about 1 and the result about 2.718.
            attributes.SetDouble(MaterialNames::kCreepTemperatureDependence,
                                 std::exp(values[3] / (-values[4] * absoluteZero)));
        }
        return;
    }
}

void BuildStressStrainTable(AbaqusImporter& importer, Attributes& attributes,
                            const std::string& property, std::vector<double> values,
                            const std::string& tableName) {
    BuildTable2(importer, attributes, std::move(values), "strain", 87, "stress", 86, tableName,
                property, 0);
}

void UploadHyperelasticTestData(AbaqusImporter& importer, Attributes& attributes,
                                abrMaterial& material, int index) {
    std::vector<std::vector<double>> values;
    // An empty block still gets an entry, which keeps the positions in values in step with
    // kTestDataBlocks for the second loop.
    for (const TestDataBlock& block : kTestDataBlocks) {
        values.push_back(material.SwappedPairValues(block.kind));
    }
    const std::string suffix = MaterialSuffix(index + 1);
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (values[at].empty())
            continue;
        // The curve is moved out here, so values[at] must not be read after this call.
        BuildStressStrainTable(importer, attributes, kTestDataBlocks[at].property,
                               std::move(values[at]), kTestDataBlocks[at].table + suffix);
    }
}

}  // namespace PelmorOrvia
