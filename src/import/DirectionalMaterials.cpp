#include "import/DirectionalMaterials.h"

#include <cmath>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/MaterialUpload.h"
#include "import/TableBuilders.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/units/Quantity.h"
#include "reader/materials/abrMaterial.h"

namespace PelmorOrvia {

namespace {

constexpr int kStressQuantity = 86;

// A family's row without its independent column (always "Temperature<r>", quantity 3); the
// dependent column carries the host property's name. mirror: the upper-triangle twin, or null.
struct DirectionalRow {
    const char* label;
    const char* property;
    int quantity;
    const char* mirror;
};

const DirectionalRow kOrthotropicRows[] = {
    {"Mass Density", MaterialNames::kMassDensity, 13, nullptr},
    {"Reference Temperature", MaterialNames::kReferenceTemperature, 3, nullptr},
    {"Specific Heat", MaterialNames::kSpecificHeat, 7, nullptr},
    {"Youngs Modulus1", MaterialNames::kYoungsModulus, 86, nullptr},
    {"Youngs Modulus2", MaterialNames::kYoungsModulus2, 86, nullptr},
    {"Youngs Modulus3", MaterialNames::kYoungsModulus3, 86, nullptr},
    {"Poissons Ratio1", MaterialNames::kPoissonsRatio, 0, nullptr},
    {"Poissons Ratio2", MaterialNames::kPoissonsRatio2, 0, nullptr},
    {"Poissons Ratio3", MaterialNames::kPoissonsRatio3, 0, nullptr},
    {"Shear Modulus1", MaterialNames::kShearModulus, 86, nullptr},
    {"Shear Modulus2", MaterialNames::kShearModulus2, 86, nullptr},
    {"Shear Modulus3", MaterialNames::kShearModulus3, 86, nullptr},
    {"Thermal Conductivity1", MaterialNames::kThermalConductivity, 23, nullptr},
    {"Thermal Conductivity2", MaterialNames::kThermalConductivity2, 23, nullptr},
    {"Thermal Conductivity3", MaterialNames::kThermalConductivity3, 23, nullptr},
    {"Thermal Expansion1", MaterialNames::kThermalExpansion, 35, nullptr},
    {"Thermal Expansion2", MaterialNames::kThermalExpansion2, 35, nullptr},
    {"Thermal Expansion3", MaterialNames::kThermalExpansion3, 35, nullptr},
};

const DirectionalRow kAnisotropicRows[] = {
    {"Mass Density", MaterialNames::kMassDensity, 13, nullptr},
    {"Reference Temperature", MaterialNames::kReferenceTemperature, 3, nullptr},
    {"Specific Heat", MaterialNames::kSpecificHeat, 7, nullptr},
    {"G11", MaterialNames::kShearModulus, 86, nullptr},
    {"G21", MaterialNames::kShearModulus2, 86, MaterialNames::kG12},
    {MaterialNames::kG22, MaterialNames::kG22, 86, nullptr},
    {"G31", MaterialNames::kShearModulus3, 86, MaterialNames::kG13},
    {MaterialNames::kG32, MaterialNames::kG32, 86, MaterialNames::kG23},
    {MaterialNames::kG33, MaterialNames::kG33, 86, nullptr},
    {"G41", MaterialNames::kShearModulus4, 86, MaterialNames::kG14},
    {MaterialNames::kG42, MaterialNames::kG42, 86, MaterialNames::kG24},
    {MaterialNames::kG43, MaterialNames::kG43, 86, MaterialNames::kG34},
    {MaterialNames::kG44, MaterialNames::kG44, 86, nullptr},
    {"G51", MaterialNames::kShearModulus5, 86, MaterialNames::kG15},
    {MaterialNames::kG52, MaterialNames::kG52, 86, MaterialNames::kG25},
    {MaterialNames::kG53, MaterialNames::kG53, 86, MaterialNames::kG35},
    {MaterialNames::kG54, MaterialNames::kG54, 86, MaterialNames::kG45},
    {MaterialNames::kG55, MaterialNames::kG55, 86, nullptr},
    {"G61", MaterialNames::kShearModulus6, 86, MaterialNames::kG16},
    {MaterialNames::kG62, MaterialNames::kG62, 86, MaterialNames::kG26},
    {MaterialNames::kG63, MaterialNames::kG63, 86, MaterialNames::kG36},
    {MaterialNames::kG64, MaterialNames::kG64, 86, MaterialNames::kG46},
    {MaterialNames::kG65, MaterialNames::kG65, 86, MaterialNames::kG56},
    {MaterialNames::kG66, MaterialNames::kG66, 86, nullptr},
    {"Thermal Conductivity11", MaterialNames::kThermalConductivity, 23, nullptr},
    {"Thermal Conductivity21", MaterialNames::kThermalConductivity21, 23,
     MaterialNames::kThermalConductivity2},
    {"Thermal Conductivity22", MaterialNames::kThermalConductivity22, 23, nullptr},
    {"Thermal Conductivity31", MaterialNames::kThermalConductivity31, 23,
     MaterialNames::kThermalConductivity3},
    {"Thermal Conductivity32", MaterialNames::kThermalConductivity32, 23,
     MaterialNames::kThermalConductivity23},
    {"Thermal Conductivity33", MaterialNames::kThermalConductivity33, 23, nullptr},
    {"Thermal Expansion1", MaterialNames::kThermalExpansion, 35, nullptr},
    {"Thermal Expansion2", MaterialNames::kThermalExpansion2, 35, nullptr},
    {"Thermal Expansion3", MaterialNames::kThermalExpansion3, 35, nullptr},
    {"Thermal Expansion4", MaterialNames::kThermalExpansion4, 35, nullptr},
    {"Thermal Expansion5", MaterialNames::kThermalExpansion5, 35, nullptr},
    {"Thermal Expansion6", MaterialNames::kThermalExpansion6, 35, nullptr},
};

// The reader names the values of an anisotropic expansion table "Thermal Expansion11" to "16";
// "Thermal Expansion4" to "6" answer only for a single line.
struct TableLabel {
    const char* label;
    const char* tableLabel;
};
const TableLabel kExpansionTableLabels[] = {
    {"Thermal Expansion1", "Thermal Expansion11"}, {"Thermal Expansion2", "Thermal Expansion12"},
    {"Thermal Expansion3", "Thermal Expansion13"}, {"Thermal Expansion4", "Thermal Expansion14"},
    {"Thermal Expansion5", "Thermal Expansion15"}, {"Thermal Expansion6", "Thermal Expansion16"},
};

// The label under which the reader gives the row's values: the table label of a
// temperature-dependent expansion block, else the row's own.
const char* ReadingLabel(const abrMaterial& material, const char* label) {
    if (!material.IsTemperatureDependent(label)) {
        return label;
    }
    for (const TableLabel& row : kExpansionTableLabels) {
        if (std::string(row.label) == label) {
            return row.tableLabel;
        }
    }
    return label;
}

// Row r (1-based) as the shared row conversion takes it.
MaterialPropertyRow PropertyRow(const DirectionalRow& row, const std::string& column) {
    return {row.label,    row.property, column.c_str(), kTemperatureQuantity,
            row.property, row.quantity};
}

std::string TemperatureColumn(int r) {
    return "Temperature" + std::to_string(r);
}

const FailureLimit kOrthotropicStressLimits[] = {
    {MaterialNames::kMaxStressTension, 1},      {MaterialNames::kMaxStressCompression, 2},
    {MaterialNames::kMaxStressTension2, 3},     {MaterialNames::kMaxStressCompress2, 4},
    {MaterialNames::kMaxInPlaneShearStress, 5},
};
const FailureLimit kOrthotropicStrainLimits[] = {
    {MaterialNames::kMaxStrainTension, 1},      {MaterialNames::kMaxStrainCompression, 2},
    {MaterialNames::kMaxStrainTension2, 3},     {MaterialNames::kMaxStrainCompression2, 4},
    {MaterialNames::kMaxInPlaneShearStrain, 5},
};

void OrthotropicFailureLimits(Attributes& attributes, const abrMaterial& material) {
    if (material.HasProperty("Fail Stress")) {
        const std::vector<double> values = material.PropertyValues("Fail Stress");
        SetFailureLimits(attributes, values, kOrthotropicStressLimits);
        if (values.size() >= 6) {
            // A zero limit divides by zero and a negative product has no root: the interaction
            // is written only when it is a number.
            const double interaction = values[5] * std::sqrt((-1.0 / (values[0] * values[1])) *
                                                             (-1.0 / (values[2] * values[3])));
            if (std::isfinite(interaction)) {
                attributes.SetDouble(MaterialNames::kTsaiWuInteraction, interaction);
            }
        }
    }
    if (material.HasProperty("Fail Strain")) {
        SetFailureLimits(attributes, material.PropertyValues("Fail Strain"),
                         kOrthotropicStrainLimits);
    }
}

// The mirror of an anisotropic row: the constant copied; for a stiffness, a table of the same
// rows bound to the mirror; nothing for a conductivity table or a row without data.
void WriteMirror(AbaqusImporter& importer, Attributes& attributes, const abrMaterial& material,
                 const DirectionalRow& row, const MaterialPropertyRow& converted, int r,
                 const std::string& suffix, bool wroteConstant, double constant) {
    if (row.mirror == nullptr || !material.HasProperty(row.label)) {
        return;
    }
    const std::string mirror = row.mirror;
    if (wroteConstant) {
        attributes.SetDouble(mirror, constant);
    } else if (row.quantity == kStressQuantity) {
        BuildTable2(importer, attributes, PropertyRowPairs(material, converted),
                    TemperatureColumn(r) + suffix + "_" + mirror, kTemperatureQuantity,
                    mirror + suffix, kStressQuantity, "Table_" + mirror + "_" + suffix, mirror, 0);
    }
}

}  // namespace

void UploadOrthotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                               const std::string& name, int position) {
    const std::string suffix = MaterialSuffix(position);
    Attributes attributes;
    int r = 0;
    for (const DirectionalRow& row : kOrthotropicRows) {
        const std::string column = TemperatureColumn(++r);
        ConvertPropertyRow(importer, attributes, material, PropertyRow(row, column), suffix,
                           std::string("Table_") + row.label + "_" + suffix);
    }
    ExpansionReferenceTemperature(attributes, material, MaterialNames::kReferenceTemperature);
    OrthotropicFailureLimits(attributes, material);
    AddHostMaterial(importer, attributes, material, MaterialTypes::kOrthotropicMaterial, number,
                    name);
}

void UploadAnisotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                               const std::string& name, int position) {
    const std::string suffix = MaterialSuffix(position);
    Attributes attributes;
    int r = 0;
    for (const DirectionalRow& row : kAnisotropicRows) {
        const std::string column = TemperatureColumn(++r);
        MaterialPropertyRow converted = PropertyRow(row, column);
        converted.label = ReadingLabel(material, row.label);
        double constant = 0.0;
        const bool wroteConstant =
            ConvertPropertyRow(importer, attributes, material, converted, suffix,
                               std::string("Table_") + row.property + "_" + suffix, &constant);
        WriteMirror(importer, attributes, material, row, converted, r, suffix, wroteConstant,
                    constant);
    }
    ExpansionReferenceTemperature(attributes, material, MaterialNames::kReferenceTemperature);
    AddHostMaterial(importer, attributes, material, MaterialTypes::kAnisotropicMaterial, number,
                    name);
}

}  // namespace PelmorOrvia
