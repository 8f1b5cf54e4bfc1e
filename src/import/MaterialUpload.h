#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/materials/MaterialValue.h"

namespace PelmorOrvia {

class AbaqusImporter;
class Attributes;
class abrMaterial;

// What every material family of UploadMaterials shares.
//
// A property row names the material value it reads (MaterialValue.h), the host property it
// fills, and the independent and dependent columns (name and quantity id) of its table.
// ConvertPropertyRow fills the property from the material: -777777.0 without a block for the value,
// the block's value when it is not temperature-dependent, else a table of (temperature, value) rows
// built by BuildTable2 in context 0 whose column names carry the material suffix. Conductivity (23)
// and specific-heat (7) values, never temperatures, pass through the BTU factor.
struct MaterialPropertyRow {
    MaterialValue value;
    const char* property;
    const char* column;
    int columnQuantity;
    const char* dependent;
    int dependentQuantity;
};

// The (temperature, value) pairs of a temperature-dependent block, in row order, conductivity
// and specific-heat values through the BTU factor: what ConvertPropertyRow binds as a table.
std::vector<double> PropertyRowPairs(const abrMaterial& material, const MaterialPropertyRow& row);

// A failure-limit property and the 1-based position of its value in the *FAIL STRESS or
// *FAIL STRAIN block; SetFailureLimits writes each limit the block has a value for.
struct FailureLimit {
    const char* property;
    std::size_t position;
};
void SetFailureLimits(Attributes& attributes, const std::vector<double>& values,
                      const FailureLimit* limits, std::size_t count);
template <std::size_t N>
void SetFailureLimits(Attributes& attributes, const std::vector<double>& values,
                      const FailureLimit (&limits)[N]) {
    SetFailureLimits(attributes, values, limits, N);
}

// "_" + the material's 1-based position in the deck's material list.
std::string MaterialSuffix(int position);

// Writes the row's property into the attributes; tableName names the table of a
// temperature-dependent block. Answers true, with the value, when it wrote a constant.
bool ConvertPropertyRow(AbaqusImporter& importer, Attributes& attributes,
                        const abrMaterial& material, const MaterialPropertyRow& row,
                        const std::string& suffix, const std::string& tableName,
                        double* constant = nullptr);

// The temperature an *EXPANSION's coefficients are measured from (its ZERO=), when given, as
// the material's reference temperature property.
void ExpansionReferenceTemperature(Attributes& attributes, const abrMaterial& material,
                                   const char* property);

// A family's last steps: creep (when the material has a "Creep" block) and viscoelastic data
// join the attributes, then the host material of that type is added (no duplicate check).
void AddHostMaterial(AbaqusImporter& importer, Attributes& attributes, const abrMaterial& material,
                     const char* type, int number, const std::string& name);
// The same without creep, for the families that read no creep data.
void AddHostMaterialWithoutCreep(AbaqusImporter& importer, Attributes& attributes,
                                 const abrMaterial& material, const std::string& type, int number,
                                 const std::string& name);

// The isotropic family: the host material "IsotropicMaterial" of the material at position n.
void UploadIsotropicMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                             const std::string& name, int position);

}  // namespace PelmorOrvia
