/*
 * Converts parsed orthotropic and anisotropic materials into host materials, driven by two tables
 * of property rows. Each upload walks its table in order, turns a row into the form
 * ConvertPropertyRow takes, and gathers the results in one Attributes object that AddHostMaterial
 * receives at the end. The orthotropic path adds failure limits after its rows. The anisotropic
 * path picks a different source value for temperature-dependent expansion and writes the symmetric
 * twin of off-diagonal terms. A row's place in its table is part of the names it produces, so the
 * order of the rows matters.
 */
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

// Must equal the quantity in the stiffness rows: WriteMirror compares against it to decide whether
// a temperature table gets a mirror.
constexpr int kStressQuantity = 86;

// A family's row without its independent column (always "Temperature<r>", quantity 3); the
// dependent column carries the host property's name. mirror: the upper-triangle twin, or null.
// An orthotropic table is named by the row's text, an anisotropic one by its property.
struct DirectionalRow {
    MaterialValue value;
    const char* property;
    // Quantity of the dependent column. It also separates stiffness rows from conductivity rows
    // when mirrors are written.
    int quantity;
    const char* mirror;
    // Null in the anisotropic rows, so only the orthotropic upload may append it to a string;
    // appending a null pointer to a std::string is undefined.
    const char* tableText;
};

// The position sets the column number: YoungsModulus1 is the fourth row and gets "Temperature4".
// Inserting a row in the middle renames the columns of the rows after it.
const DirectionalRow kOrthotropicRows[] = {
    {MaterialValue::MassDensity, MaterialNames::kMassDensity, 13, nullptr, "Mass Density"},
    {MaterialValue::ReferenceTemperature, MaterialNames::kReferenceTemperature, 3, nullptr,
     "Reference Temperature"},
    {MaterialValue::SpecificHeat, MaterialNames::kSpecificHeat, 7, nullptr, "Specific Heat"},
    {MaterialValue::YoungsModulus1, MaterialNames::kYoungsModulus, 86, nullptr, "Youngs Modulus1"},
    {MaterialValue::YoungsModulus2, MaterialNames::kYoungsModulus2, 86, nullptr, "Youngs Modulus2"},
    {MaterialValue::YoungsModulus3, MaterialNames::kYoungsModulus3, 86, nullptr, "Youngs Modulus3"},
    {MaterialValue::PoissonsRatio1, MaterialNames::kPoissonsRatio, 0, nullptr, "Poissons Ratio1"},
    {MaterialValue::PoissonsRatio2, MaterialNames::kPoissonsRatio2, 0, nullptr, "Poissons Ratio2"},
    {MaterialValue::PoissonsRatio3, MaterialNames::kPoissonsRatio3, 0, nullptr, "Poissons Ratio3"},
    {MaterialValue::ShearModulus1, MaterialNames::kShearModulus, 86, nullptr, "Shear Modulus1"},
    {MaterialValue::ShearModulus2, MaterialNames::kShearModulus2, 86, nullptr, "Shear Modulus2"},
    {MaterialValue::ShearModulus3, MaterialNames::kShearModulus3, 86, nullptr, "Shear Modulus3"},
    {MaterialValue::ThermalConductivity1, MaterialNames::kThermalConductivity, 23, nullptr,
     "Thermal Conductivity1"},
    {MaterialValue::ThermalConductivity2, MaterialNames::kThermalConductivity2, 23, nullptr,
     "Thermal Conductivity2"},
    {MaterialValue::ThermalConductivity3, MaterialNames::kThermalConductivity3, 23, nullptr,
     "Thermal Conductivity3"},
    {MaterialValue::ThermalExpansion1, MaterialNames::kThermalExpansion, 35, nullptr,
     "Thermal Expansion1"},
    {MaterialValue::ThermalExpansion2, MaterialNames::kThermalExpansion2, 35, nullptr,
     "Thermal Expansion2"},
    {MaterialValue::ThermalExpansion3, MaterialNames::kThermalExpansion3, 35, nullptr,
     "Thermal Expansion3"},
};

// The stiffnesses stand row by row through the lower triangle, diagonal included. Only
// off-diagonal terms carry a mirror: G21 names kG12, while G22 has none because it is its own
// transpose. The first-column terms use the kShearModulus names, so the property name does not
// follow the G numbering there. The expansion rows have no mirrors.
const DirectionalRow kAnisotropicRows[] = {
    {MaterialValue::MassDensity, MaterialNames::kMassDensity, 13, nullptr, nullptr},
    {MaterialValue::ReferenceTemperature, MaterialNames::kReferenceTemperature, 3, nullptr,
     nullptr},
    {MaterialValue::SpecificHeat, MaterialNames::kSpecificHeat, 7, nullptr, nullptr},
    {MaterialValue::G11, MaterialNames::kShearModulus, 86, nullptr, nullptr},
    {MaterialValue::G21, MaterialNames::kShearModulus2, 86, MaterialNames::kG12, nullptr},
    {MaterialValue::G22, MaterialNames::kG22, 86, nullptr, nullptr},
    {MaterialValue::G31, MaterialNames::kShearModulus3, 86, MaterialNames::kG13, nullptr},
    {MaterialValue::G32, MaterialNames::kG32, 86, MaterialNames::kG23, nullptr},
    {MaterialValue::G33, MaterialNames::kG33, 86, nullptr, nullptr},
    {MaterialValue::G41, MaterialNames::kShearModulus4, 86, MaterialNames::kG14, nullptr},
    {MaterialValue::G42, MaterialNames::kG42, 86, MaterialNames::kG24, nullptr},
    {MaterialValue::G43, MaterialNames::kG43, 86, MaterialNames::kG34, nullptr},
    {MaterialValue::G44, MaterialNames::kG44, 86, nullptr, nullptr},
    {MaterialValue::G51, MaterialNames::kShearModulus5, 86, MaterialNames::kG15, nullptr},
    {MaterialValue::G52, MaterialNames::kG52, 86, MaterialNames::kG25, nullptr},
    {MaterialValue::G53, MaterialNames::kG53, 86, MaterialNames::kG35, nullptr},
    {MaterialValue::G54, MaterialNames::kG54, 86, MaterialNames::kG45, nullptr},
    {MaterialValue::G55, MaterialNames::kG55, 86, nullptr, nullptr},
    {MaterialValue::G61, MaterialNames::kShearModulus6, 86, MaterialNames::kG16, nullptr},
    {MaterialValue::G62, MaterialNames::kG62, 86, MaterialNames::kG26, nullptr},
    {MaterialValue::G63, MaterialNames::kG63, 86, MaterialNames::kG36, nullptr},
    {MaterialValue::G64, MaterialNames::kG64, 86, MaterialNames::kG46, nullptr},
    {MaterialValue::G65, MaterialNames::kG65, 86, MaterialNames::kG56, nullptr},
    {MaterialValue::G66, MaterialNames::kG66, 86, nullptr, nullptr},
    {MaterialValue::ThermalConductivity11, MaterialNames::kThermalConductivity, 23, nullptr,
     nullptr},
    {MaterialValue::ThermalConductivity21, MaterialNames::kThermalConductivity21, 23,
     MaterialNames::kThermalConductivity2, nullptr},
    {MaterialValue::ThermalConductivity22, MaterialNames::kThermalConductivity22, 23, nullptr,
     nullptr},
    {MaterialValue::ThermalConductivity31, MaterialNames::kThermalConductivity31, 23,
     MaterialNames::kThermalConductivity3, nullptr},
    {MaterialValue::ThermalConductivity32, MaterialNames::kThermalConductivity32, 23,
     MaterialNames::kThermalConductivity23, nullptr},
    {MaterialValue::ThermalConductivity33, MaterialNames::kThermalConductivity33, 23, nullptr,
     nullptr},
    {MaterialValue::ThermalExpansion1, MaterialNames::kThermalExpansion, 35, nullptr, nullptr},
    {MaterialValue::ThermalExpansion2, MaterialNames::kThermalExpansion2, 35, nullptr, nullptr},
    {MaterialValue::ThermalExpansion3, MaterialNames::kThermalExpansion3, 35, nullptr, nullptr},
    {MaterialValue::ThermalExpansion4, MaterialNames::kThermalExpansion4, 35, nullptr, nullptr},
    {MaterialValue::ThermalExpansion5, MaterialNames::kThermalExpansion5, 35, nullptr, nullptr},
    {MaterialValue::ThermalExpansion6, MaterialNames::kThermalExpansion6, 35, nullptr, nullptr},
};

// The values of an anisotropic expansion table are ThermalExpansion11 to 16; ThermalExpansion4
// to 6 answer only for a single line.
struct TableValueOf {
    MaterialValue single;
    MaterialValue table;
};
// Each pair links the value a row names with the value that holds the same component in a
// temperature table. Both uses of a component therefore share one row, property and column number.
const TableValueOf kExpansionTableValues[] = {
    {MaterialValue::ThermalExpansion1, MaterialValue::ThermalExpansion11},
    {MaterialValue::ThermalExpansion2, MaterialValue::ThermalExpansion12},
    {MaterialValue::ThermalExpansion3, MaterialValue::ThermalExpansion13},
    {MaterialValue::ThermalExpansion4, MaterialValue::ThermalExpansion14},
    {MaterialValue::ThermalExpansion5, MaterialValue::ThermalExpansion15},
    {MaterialValue::ThermalExpansion6, MaterialValue::ThermalExpansion16},
};

// The value the row reads: the table's of a temperature-dependent expansion block, else the
// row's own.
MaterialValue ReadingValue(const abrMaterial& material, MaterialValue value) {
    // Constant data is read under the row's own value. The lookup below matters only for
    // temperature-dependent data, and a stiffness or conductivity passes through it unchanged.
    if (!material.IsTemperatureDependent(value)) {
        return value;
    }
    for (const TableValueOf& row : kExpansionTableValues) {
        if (row.single == value) {
            return row.table;
        }
    }
    return value;
}

// Row r (1-based) as the shared row conversion takes it.
MaterialPropertyRow PropertyRow(const DirectionalRow& row, const std::string& column) {
    // The property serves twice, as the attribute to write and as the name of the dependent
    // column. The row is handed the characters of column, so the caller keeps that string alive
    // while the row is in use; both uploads hold it in a local for the whole loop step.
    return {row.value,    row.property, column.c_str(), kTemperatureQuantity,
            row.property, row.quantity};
}

std::string TemperatureColumn(int r) {
    return "Temperature" + std::to_string(r);
}

// The numbers are 1-based places among the failure values, whereas the interaction below indexes
// the vector from 0: limit 1 is values[0].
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

// Stress and strain limits are independent, and a material may have either, both or neither. Only
// the stress values carry an interaction term.
void OrthotropicFailureLimits(Attributes& attributes, const abrMaterial& material) {
    if (material.HasProperty(MaterialValue::FailStress)) {
        const std::vector<double> values = material.PropertyValues(MaterialValue::FailStress);
        SetFailureLimits(attributes, values, kOrthotropicStressLimits);
        // The sixth value is the coefficient, and this size test also covers the reads of
        // values[0] to values[3].
        if (values.size() >= 6) {
            // A zero limit divides by zero and a negative product has no root: the interaction
            // is written only when it is a number.
            const double interaction = values[5] * std::sqrt((-1.0 / (values[0] * values[1])) *
                                                             (-1.0 / (values[2] * values[3])));
            // With limits 100, -50, 40 and -20 and a coefficient of 0.5, the two factors are
            // 0.0002 and 0.00125, their product is 2.5e-7 and its root 0.0005, so 0.00025 is
            // written. Compression limits are negative in this example, which makes both factors
            // positive.
            if (std::isfinite(interaction)) {
                attributes.SetDouble(MaterialNames::kTsaiWuInteraction, interaction);
            }
        }
    }
    if (material.HasProperty(MaterialValue::FailStrain)) {
        SetFailureLimits(attributes, material.PropertyValues(MaterialValue::FailStrain),
                         kOrthotropicStrainLimits);
    }
}

// The mirror of an anisotropic row: the constant copied; for a stiffness, a table of the same
// rows bound to the mirror; nothing for a conductivity table or a row without data.
void WriteMirror(AbaqusImporter& importer, Attributes& attributes, const abrMaterial& material,
                 const DirectionalRow& row, const MaterialPropertyRow& converted, int r,
                 const std::string& suffix, bool wroteConstant, double constant) {
    // The data test comes first because a false wroteConstant alone does not tell a temperature
    // table from a row that has no data at all.
    if (row.mirror == nullptr || !material.HasProperty(row.value)) {
        return;
    }
    const std::string mirror = row.mirror;
    if (wroteConstant) {
        // Reuses the number that ConvertPropertyRow handed back, so both triangles hold the same
        // constant without a second conversion.
        attributes.SetDouble(mirror, constant);
    } else if (row.quantity == kStressQuantity) {
        // The pairs are read again from the material through the same converted row, which gives
        // the mirror its own table with equal contents. For G21, the fifth row, and a suffix of
        // "_2", the independent column is "Temperature5_2_" followed by the mirror's name. Adding
        // the mirror to the column name keeps it distinct from the column of the original table.
        BuildTable2(importer, attributes, PropertyRowPairs(material, converted),
                    TemperatureColumn(r) + suffix + "_" + mirror, kTemperatureQuantity,
                    mirror + suffix, kStressQuantity, "Table_" + mirror + "_" + suffix, mirror, 0);
    }
}

}  // namespace

// Runs the rows, the expansion reference temperature and the failure limits against one set of
// attributes, then hands that set over. The position only feeds the suffix in table and column
// names, while number and name go to the host material.
void UploadOrthotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                               const std::string& name, int position) {
    const std::string suffix = MaterialSuffix(position);
    Attributes attributes;
    int r = 0;
    for (const DirectionalRow& row : kOrthotropicRows) {
        // Incremented before use, so the first row is number 1. The count advances for rows
        // without data too, which keeps a property's column number the same in every material.
        const std::string column = TemperatureColumn(++r);
        ConvertPropertyRow(importer, attributes, material, PropertyRow(row, column), suffix,
                           std::string("Table_") + row.tableText + "_" + suffix);
    }
    // Works on the same attribute as the ReferenceTemperature row, so it has to follow the loop;
    // run earlier, it would come before that row's own conversion.
    ExpansionReferenceTemperature(attributes, material, MaterialNames::kReferenceTemperature);
    OrthotropicFailureLimits(attributes, material);
    // Comes last because the attributes must be complete when the material is added.
    AddHostMaterial(importer, attributes, material, MaterialTypes::kOrthotropicMaterial, number,
                    name);
}

// Follows the orthotropic sequence with two additions per row: the source value may be redirected
// for expansion tables, and a mirror may be written from the outcome of the conversion. It adds no
// failure limits.
void UploadAnisotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                               const std::string& name, int position) {
    const std::string suffix = MaterialSuffix(position);
    Attributes attributes;
    int r = 0;
    for (const DirectionalRow& row : kAnisotropicRows) {
        const std::string column = TemperatureColumn(++r);
        MaterialPropertyRow converted = PropertyRow(row, column);
        // Only the value is redirected; property, column and quantity remain those of the row.
        // This must precede the conversion, which reads through converted.
        converted.value = ReadingValue(material, row.value);
        double constant = 0.0;
        // The answer and the constant belong together: WriteMirror uses the constant only when the
        // answer is true, and the initial 0.0 is otherwise never written to a mirror.
        const bool wroteConstant =
            ConvertPropertyRow(importer, attributes, material, converted, suffix,
                               std::string("Table_") + row.property + "_" + suffix, &constant);
        // Takes both forms of the row: the original supplies the mirror and the quantity, the
        // converted one supplies the pairs. For rows with a mirror both name the same value, since
        // only expansion rows are redirected.
        WriteMirror(importer, attributes, material, row, converted, r, suffix, wroteConstant,
                    constant);
    }
    ExpansionReferenceTemperature(attributes, material, MaterialNames::kReferenceTemperature);
    AddHostMaterial(importer, attributes, material, MaterialTypes::kAnisotropicMaterial, number,
                    name);
}

}  // namespace PelmorOrvia
