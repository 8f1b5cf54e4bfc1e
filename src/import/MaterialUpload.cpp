/*
 * Turns the materials read from the deck into host materials. UploadMaterials walks them in
 * reading order, picks a converter by the beginning of the class text and records in the ledger
 * whether the material was sent or passed over. A converter fills one Attributes set and hands it
 * to the material manager as its last step, so creep, viscoelastic data and failure limits have to
 * be in the set before that. The isotropic converter here runs a list of property rows, each
 * becoming a constant, an unset value or a table, and carries a constant Young's modulus forward
 * to the plastic curve.
 */
#include "import/MaterialUpload.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/CreepAndTestData.h"
#include "import/DirectionalMaterials.h"
#include "import/GasketMaterials.h"
#include "import/HyperelasticMaterials.h"
#include "import/TableBuilders.h"
#include "import/UploadOperation.h"
#include "import/ViscoelasticUpload.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "reader/listing/ImportListing.h"
#include "reader/materials/abrMaterial.h"
#include "reader/materials/abrMaterialKind.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

// These two must equal the dependent quantities of the conductivity and specific heat rows below,
// since ThermalValue recognises a row by that number alone.
constexpr int kThermalConductivityQuantity = 23;
constexpr int kSpecificHeatQuantity = 7;

// Constants and table values both pass through here, so a property gets the same factor whichever
// form the deck gives it in. Other quantities come back unchanged.
double ThermalValue(int quantity, double value) {
    const bool thermal =
        quantity == kThermalConductivityQuantity || quantity == kSpecificHeatQuantity;
    return thermal ? UnitsConverter::Instance().ApplyBtuFactor(quantity, value) : value;
}

// The isotropic rows, in conversion order, with the text their tables are named by. No block
// gives the reference temperature: "RefTemp" is the expansion's ZERO=
// (ExpansionReferenceTemperature) or unset. The StressStrain row is the plastic curve
// (PlasticCurve).
struct IsotropicRow {
    const char* tableText;
    MaterialPropertyRow row;
};
// Young's modulus has to stay ahead of Stress-Strain: the loop in UploadIsotropicMaterial keeps
// the constant modulus it has met so far, and the plastic curve would be built with a shift of 0
// if it came first.
const IsotropicRow kIsotropicRows[] = {
    {"Youngs Modulus",
     {MaterialValue::YoungsModulus, MaterialNames::kYoungsModulus, "Temperature1", 3,
      MaterialNames::kYoungsModulus, 86}},
    {"Poissons Ratio",
     {MaterialValue::PoissonsRatio, MaterialNames::kPoissonsRatio, "Temperature2", 3,
      MaterialNames::kPoissonsRatio, 0}},
    {"Shear Modulus",
     {MaterialValue::ShearModulus, MaterialNames::kShearModulus, "Temperature3", 3,
      MaterialNames::kShearModulus, 86}},
    {"Mass Density",
     {MaterialValue::MassDensity, MaterialNames::kMassDensity, "Temperature4", 3,
      MaterialNames::kMassDensity, 13}},
    {"Thermal Expansion",
     {MaterialValue::ThermalExpansion, MaterialNames::kThermalExpansion, "Temperature5", 3,
      MaterialNames::kThermalExpansion, 35}},
    {"Reference Temperature",
     {MaterialValue::ReferenceTemperature, MaterialNames::kRefTemp, "Temperature6", 3,
      MaterialNames::kRefTemp, 3}},
    {"Stress-Strain",
     {MaterialValue::StressStrain, MaterialNames::kStressStrainCurve, "Strain", 87, "Stress", 86}},
    {"Thermal Conductivity",
     {MaterialValue::ThermalConductivity, MaterialNames::kThermalConductivity, "Temperature8", 3,
      MaterialNames::kThermalConductivity, 23}},
    {"Specific Heat",
     {MaterialValue::SpecificHeat, MaterialNames::kSpecificHeat, "Temperature9", 3,
      MaterialNames::kSpecificHeat, 7}},
};

// The plastic curve. Without temperatures: total strain against stress from (0, 0), each
// plastic strain shifted by the elastic strain at first yield (s1 / E, 0 without a constant E),
// and "Yield" the first stress. A curve whose first plastic strain is not 0 flows at its first
// stress up to that strain, as the solver reads a table below its first point: the elastic end
// (s1 / E, s1) comes first, so the curve the export cuts at the yield is the deck's again. With
// temperatures: the (stress, strain, temperature) lines as they stand, temperature the first
// independent column.
void PlasticCurve(AbaqusImporter& importer, Attributes& attributes, const abrMaterial& material,
                  const MaterialPropertyRow& row, const std::string& suffix,
                  const std::string& tableName, double youngsModulus) {
    constexpr MaterialValue kStressStrain = MaterialValue::StressStrain;
    // This branch neither sets the yield property nor uses the modulus: the strains go into the
    // table without the elastic shift.
    if (material.IsTemperatureDependent(kStressStrain)) {
        BuildTable3(importer, attributes, material.PropertyValues(kStressStrain),
                    "Temperature_SS_data" + suffix, 3, row.column + suffix, row.columnQuantity,
                    row.dependent + suffix, row.dependentQuantity, tableName, row.property, 0);
        return;
    }
    // A flat list of strain, stress, strain, stress, starting at the origin. The reader's rows
    // hold stress in column 0 and strain in column 1, so the two are swapped on the way in; rows
    // count from 1, columns from 0.
    std::vector<double> pairs = {0.0, 0.0};
    double shift = 0.0;
    for (int k = 1; k <= material.RowCount(kStressStrain); ++k) {
        const double stress = material.TableValue(kStressStrain, k, 0);
        const double strain = material.TableValue(kStressStrain, k, 1);
        if (k == 1) {
            attributes.SetDouble(MaterialNames::kYield, stress);
            // With E = 200000 and rows (400, 0) and (500, 0.1) the shift is 400 / 200000 = 0.002,
            // and the curve is (0, 0), (0.002, 400), (0.102, 500). The modulus is 0 when it is
            // missing or temperature dependent, hence the test before dividing.
            shift = youngsModulus != 0.0 ? stress / youngsModulus : 0.0;
            // With a first row of (400, 0.01) and the same E, this adds (0.002, 400) ahead of
            // (0.012, 400). For a first strain of 0 the added point would repeat the row itself,
            // and for a first stress of 0 it would repeat the origin.
            if (strain != 0.0 && stress != 0.0) {
                pairs.push_back(shift);
                pairs.push_back(stress);
            }
        }
        pairs.push_back(strain + shift);
        pairs.push_back(stress);
    }
    BuildTable2(importer, attributes, std::move(pairs), row.column + suffix, row.columnQuantity,
                row.dependent + suffix, row.dependentQuantity, tableName, row.property, 0);
}

// Positions count from 1 in the list of values read. Entries 3 and 4 have no limit here, and entry
// 6 is used only for the interaction term in FailureLimits.
const FailureLimit kFailStressLimits[] = {{MaterialNames::kMaxStressTension, 1},
                                          {MaterialNames::kMaxStressCompression, 2},
                                          {MaterialNames::kMaxInPlaneShearStress, 5}};
const FailureLimit kFailStrainLimits[] = {{MaterialNames::kMaxStrainTension, 1},
                                          {MaterialNames::kMaxStrainCompression, 2},
                                          {MaterialNames::kMaxInPlaneShearStrain, 5}};

void FailureLimits(Attributes& attributes, const abrMaterial& material) {
    if (material.HasProperty(MaterialValue::FailStress)) {
        const std::vector<double> values = material.PropertyValues(MaterialValue::FailStress);
        SetFailureLimits(attributes, values, kFailStressLimits);
        // The sixth value is scaled by 1 / |tension * compression| and keeps its own sign, because
        // the square and root drop the sign of the product. Limits of 100 and -200 with a sixth
        // value of -0.5 give -0.5 * 0.00005 = -0.000025.
        if (values.size() >= 6) {
            // A zero tension or compression limit would make the interaction infinite: it is
            // left unset then.
            const double interaction =
                values[5] * std::sqrt(std::pow(-1.0 / (values[0] * values[1]), 2));
            // This also catches a sixth value of 0 together with a zero limit, where 0 times
            // infinity is not a number.
            if (std::isfinite(interaction)) {
                attributes.SetDouble(MaterialNames::kTsaiWuInteraction, interaction);
            }
        }
    }
    if (material.HasProperty(MaterialValue::FailStrain)) {
        SetFailureLimits(attributes, material.PropertyValues(MaterialValue::FailStrain),
                         kFailStrainLimits);
    }
}

// A family: the kind texts it takes (their beginning) and its conversion; a family without
// conversion makes nothing (LAMIN).
struct MaterialFamily {
    const char* prefix;
    void (*convert)(AbaqusImporter&, const abrMaterial&, int, const std::string&, int);
};

// No prefix here begins another one, so the order has no effect on the match. A new prefix that
// extends an existing one would have to stand before it, as FamilyOf takes the first that fits.
const MaterialFamily kFamilies[] = {
    {"ISO", UploadIsotropicMaterial},       {"ORTHO", UploadOrthotropicMaterial},
    {"ANISO", UploadAnisotropicMaterial},   {"LAMIN", nullptr},
    {"GASKET", UploadGasketMaterial},       {"HYPERELASTIC", UploadHyperelasticMaterial},
    {"HYPERFOAM", UploadHyperfoamMaterial},
};

// Matches the beginning only, and case counts: "ISOTROPIC" finds "ISO", while an empty text or one
// shorter than the prefix does not match. UploadMaterials treats a null result like a family
// without a converter.
const MaterialFamily* FamilyOf(const std::string& kind) {
    for (const MaterialFamily& family : kFamilies) {
        if (kind.compare(0, std::string(family.prefix).size(), family.prefix) == 0) {
            return &family;
        }
    }
    return nullptr;
}

int MaterialNumber(const abrMaterial& material) {
    abrParameterValue value;
    material.Parameters().Get(PARAM_MATERIAL_NUMBER, value);
    return value.intValue;
}

}  // namespace

// Position 3 gives "_3". Appended to column and table names, it keeps those of different materials
// apart.
std::string MaterialSuffix(int position) {
    return "_" + std::to_string(position);
}

// Gives temperature first and value second, the reverse of the reader's columns: a row (200000,
// 20) becomes 20, 200000. Only the value goes through ThermalValue. No rows give an empty list.
std::vector<double> PropertyRowPairs(const abrMaterial& material, const MaterialPropertyRow& row) {
    std::vector<double> pairs;
    for (int k = 1; k <= material.RowCount(row.value); ++k) {
        pairs.push_back(material.TableValue(row.value, k, 1));
        pairs.push_back(ThermalValue(row.dependentQuantity, material.TableValue(row.value, k, 0)));
    }
    return pairs;
}

// Positions count from 1, so a position must not be 0. A short list sets only the limits it
// reaches and leaves the other properties untouched: four values set positions 1 and 2 but not 5.
void SetFailureLimits(Attributes& attributes, const std::vector<double>& values,
                      const FailureLimit* limits, std::size_t count) {
    for (std::size_t at = 0; at < count; ++at) {
        if (values.size() >= limits[at].position) {
            attributes.SetDouble(limits[at].property, values[limits[at].position - 1]);
        }
    }
}

// Returns true only when the property is one constant number, and writes to constant only then;
// constant may be null. A missing property is marked unset, and a temperature dependent one
// becomes a table, which has no single value to report.
bool ConvertPropertyRow(AbaqusImporter& importer, Attributes& attributes,
                        const abrMaterial& material, const MaterialPropertyRow& row,
                        const std::string& suffix, const std::string& tableName, double* constant) {
    if (!material.HasProperty(row.value)) {
        attributes.SetDouble(row.property, kUnsetValue);
        return false;
    }
    if (!material.IsTemperatureDependent(row.value)) {
        const double read = material.PropertyValue(row.value);
        // A property can be present and still hold the unset marker. It is tested before
        // ThermalValue, because a factor applied to the marker would turn it into an ordinary
        // number.
        if (read == kUnsetValue) {
            attributes.SetDouble(row.property, kUnsetValue);
            return false;
        }
        const double value = ThermalValue(row.dependentQuantity, read);
        attributes.SetDouble(row.property, value);
        if (constant != nullptr)
            *constant = value;
        return true;
    }
    std::vector<double> pairs = PropertyRowPairs(material, row);
    BuildTable2(importer, attributes, std::move(pairs), row.column + suffix, row.columnQuantity,
                row.dependent + suffix, row.dependentQuantity, tableName, row.property, 0);
    return false;
}

void ExpansionReferenceTemperature(Attributes& attributes, const abrMaterial& material,
                                   const char* property) {
    // A negative index means there is no expansion block, and it has to be ruled out before the
    // cast, which would make it a huge subscript. Without the block or its ZERO parameter, the
    // property keeps what it had.
    const int index = material.BlockIndex(MATERIAL_EXPANSION);
    abrParameterValue zero;
    if (index >= 0 &&
        material.Blocks()[static_cast<std::size_t>(index)].Parameters().Get(PARAM_ZERO, zero) > 0) {
        attributes.SetDouble(property, zero.doubleValue);
    }
}

// Creep is written first because the call below ends by adding the material. A converter that must
// not write creep this way calls AddHostMaterialWithoutCreep directly.
void AddHostMaterial(AbaqusImporter& importer, Attributes& attributes, const abrMaterial& material,
                     const char* type, int number, const std::string& name) {
    if (material.HasProperty(MaterialValue::Creep)) {
        UploadCreep(importer, attributes, material);
    }
    AddHostMaterialWithoutCreep(importer, attributes, material, type, number, name);
}

void AddHostMaterialWithoutCreep(AbaqusImporter& importer, Attributes& attributes,
                                 const abrMaterial& material, const std::string& type, int number,
                                 const std::string& name) {
    UploadViscoelastic(importer, attributes, material);
    // The manager is given the attributes as they stand now, so a converter has to set its own
    // properties before calling this function.
    importer.model->GetMaterialManager().Add(type, number, name, attributes, {}, false);
}

void UploadIsotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                             const std::string& name, int position) {
    const std::string suffix = MaterialSuffix(position);
    Attributes attributes;
    double youngsModulus = 0.0;
    for (const IsotropicRow& isotropic : kIsotropicRows) {
        const MaterialPropertyRow& row = isotropic.row;
        // The suffix brings its own underscore, so the second material's density table is named
        // "Table_Mass Density__2".
        const std::string tableName = std::string("Table_") + isotropic.tableText + "_" + suffix;
        const bool plastic = row.value == MaterialValue::StressStrain;
        // Without plastic data the row falls through to ConvertPropertyRow, which marks the curve
        // unset.
        if (plastic && material.HasProperty(row.value)) {
            PlasticCurve(importer, attributes, material, row, suffix, tableName, youngsModulus);
            continue;
        }
        double constant = 0.0;
        // The constant of every other row is dropped. A modulus given as a table returns false, so
        // youngsModulus stays 0.
        if (ConvertPropertyRow(importer, attributes, material, row, suffix, tableName, &constant) &&
            row.value == MaterialValue::YoungsModulus) {
            youngsModulus = constant;
        }
    }
    // Has to follow the loop: the reference temperature row writes the same property, and would
    // otherwise overwrite the ZERO value with unset.
    ExpansionReferenceTemperature(attributes, material, MaterialNames::kRefTemp);
    FailureLimits(attributes, material);
    AddHostMaterial(importer, attributes, material, MaterialTypes::kIsotropicMaterial, number,
                    name);
}

// Each material ends in one of three ways: passed over as defined again, passed over for its
// class, or converted. Its tables are accounted for in all three, with an empty reason when it was
// converted. The result is always 0; what was left out shows in the ledger and the listing.
int UploadMaterials(AbaqusImporter& importer) {
    importer.uploadedMaterials.clear();
    int duplicates = 0;
    const std::vector<abrMaterial>& materials = importer.materials.Materials();
    for (std::size_t index = 0; index < materials.size(); ++index) {
        const abrMaterial& material = materials[index];
        const std::string name = material.GetName();
        const std::string what = "material " + name;
        const int number = MaterialNumber(material);
        // A name defined again is judged by the reader (KeywordActions::DefinedAgain).
        const auto again = importer.definedAgain.find(material.Line());
        if (again != importer.definedAgain.end()) {
            ++duplicates;
            importer.PassOverRecord(ImportLedger::kMaterials, material.Line(), what, again->second);
            importer.AccountMaterialTables(material, std::string(), "its material is left out");
            continue;
        }
        // Entered before the class is checked, so a material whose class is not converted is
        // listed here too. One that is defined again is not.
        importer.uploadedMaterials.emplace(name, number);
        const std::string materialClass =
            ParameterText(material.Parameters(), PARAM_MATERIAL_CLASS);
        const MaterialFamily* family = FamilyOf(materialClass);
        if (family == nullptr || family->convert == nullptr) {
            const std::string why =
                "the import does not convert a material of class '" + materialClass + "'";
            importer.PassOverRecord(ImportLedger::kMaterials, material.Line(), what, why);
            importer.AccountMaterialTables(material, materialClass, "its material is left out");
            continue;
        }
        // The position counts left-out materials as well: if the second of three is passed over,
        // the third still gets suffix "_3".
        family->convert(importer, material, number, name, static_cast<int>(index) + 1);
        importer.ledger.Send(ImportLedger::kMaterials, 1);
        importer.AccountMaterialTables(material, materialClass, std::string());
    }
    // Counts only repeated definitions; materials passed over for their class are not in this
    // total.
    if (duplicates > 0) {
        importer.Listing().WriteText("     Warning: total " + std::to_string(duplicates) +
                                     " materials with duplicated name have been skipped.\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
