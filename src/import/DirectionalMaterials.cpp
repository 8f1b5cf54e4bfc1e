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
    {"Youngs Modulus2", "YoungsModulus2", 86, nullptr},
    {"Youngs Modulus3", "YoungsModulus3", 86, nullptr},
    {"Poissons Ratio1", MaterialNames::kPoissonsRatio, 0, nullptr},
    {"Poissons Ratio2", "PoissonsRatio2", 0, nullptr},
    {"Poissons Ratio3", "PoissonsRatio3", 0, nullptr},
    {"Shear Modulus1", MaterialNames::kShearModulus, 86, nullptr},
    {"Shear Modulus2", "ShearModulus2", 86, nullptr},
    {"Shear Modulus3", "ShearModulus3", 86, nullptr},
    {"Thermal Conductivity1", MaterialNames::kThermalConductivity, 23, nullptr},
    {"Thermal Conductivity2", "ThermalConductivity2", 23, nullptr},
    {"Thermal Conductivity3", "ThermalConductivity3", 23, nullptr},
    {"Thermal Expansion1", MaterialNames::kThermalExpansion, 35, nullptr},
    {"Thermal Expansion2", "ThermalExpansion2", 35, nullptr},
    {"Thermal Expansion3", "ThermalExpansion3", 35, nullptr},
};

const DirectionalRow kAnisotropicRows[] = {
    {"Mass Density", MaterialNames::kMassDensity, 13, nullptr},
    {"Reference Temperature", MaterialNames::kReferenceTemperature, 3, nullptr},
    {"Specific Heat", MaterialNames::kSpecificHeat, 7, nullptr},
    {"G11", MaterialNames::kShearModulus, 86, nullptr},
    {"G21", "ShearModulus2", 86, "G12"},
    {"G22", "G22", 86, nullptr},
    {"G31", "ShearModulus3", 86, "G13"},
    {"G32", "G32", 86, "G23"},
    {"G33", "G33", 86, nullptr},
    {"G41", "ShearModulus4", 86, "G14"},
    {"G42", "G42", 86, "G24"},
    {"G43", "G43", 86, "G34"},
    {"G44", "G44", 86, nullptr},
    {"G51", "ShearModulus5", 86, "G15"},
    {"G52", "G52", 86, "G25"},
    {"G53", "G53", 86, "G35"},
    {"G54", "G54", 86, "G45"},
    {"G55", "G55", 86, nullptr},
    {"G61", "ShearModulus6", 86, "G16"},
    {"G62", "G62", 86, "G26"},
    {"G63", "G63", 86, "G36"},
    {"G64", "G64", 86, "G46"},
    {"G65", "G65", 86, "G56"},
    {"G66", "G66", 86, nullptr},
    {"Thermal Conductivity11", MaterialNames::kThermalConductivity, 23, nullptr},
    {"Thermal Conductivity21", "ThermalConductivity21", 23, "ThermalConductivity2"},
    {"Thermal Conductivity22", "ThermalConductivity22", 23, nullptr},
    {"Thermal Conductivity31", "ThermalConductivity31", 23, "ThermalConductivity3"},
    {"Thermal Conductivity32", "ThermalConductivity32", 23, "ThermalConductivity23"},
    {"Thermal Conductivity33", "ThermalConductivity33", 23, nullptr},
    {"Thermal Expansion1", MaterialNames::kThermalExpansion, 35, nullptr},
    {"Thermal Expansion2", "ThermalExpansion2", 35, nullptr},
    {"Thermal Expansion3", "ThermalExpansion3", 35, nullptr},
    {"Thermal Expansion4", "ThermalExpansion4", 35, nullptr},
    {"Thermal Expansion5", "ThermalExpansion5", 35, nullptr},
    {"Thermal Expansion6", "ThermalExpansion6", 35, nullptr},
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
    {MaterialNames::kMaxStressTension, 1},
    {MaterialNames::kMaxStressCompression, 2},
    {"MaxStressTension2", 3},
    {"MaxStressCompress2", 4},
    {MaterialNames::kMaxInPlaneShearStress, 5},
};
const FailureLimit kOrthotropicStrainLimits[] = {
    {MaterialNames::kMaxStrainTension, 1},
    {MaterialNames::kMaxStrainCompression, 2},
    {"MaxStrainTension2", 3},
    {"MaxStrainCompression2", 4},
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
