/*
 * Adds Abaqus-specific material rules to the general material checks. For an isotropic material it
 * runs the base check and then warns when a stress-strain table comes without a usable yield
 * strength. Two further queries search the materials in use for hyperelastic or hyperfoam types,
 * by comparing type names with fixed lists.
 */
#include "check/material/AbaqusMaterialChecker.h"

#include <initializer_list>
#include <string>

#include "caeapi/IMaterialPropValue.h"
#include "check/logging/ModelCheckLogger.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"

namespace PelmorOrvia {

namespace {

// Names are matched exactly, so a variant such as the test-data form of a material needs its own
// entry.
constexpr std::initializer_list<const char*> kHyperelasticTypes = {
    MaterialTypes::kArrudaBoyceMaterial,
    MaterialTypes::kMooneyRivlinMaterial,
    MaterialTypes::kOgdenMaterial,
    MaterialTypes::kArrudaBoyceMaterialTestData,
    MaterialTypes::kMooneyRivlinMaterialTestData,
    MaterialTypes::kOgdenMaterialTestData,
    MaterialTypes::kYeohMaterialTestData,
    MaterialTypes::kNeoHookeMaterialTestData,
    MaterialTypes::kYeohMaterial,
    MaterialTypes::kNeoHookeMaterial,
    MaterialTypes::kVanDerWaalsMaterial,
    MaterialTypes::kMarlowMaterial,
    MaterialTypes::kPolynomialMaterial,
    MaterialTypes::kReducedPolynomialMaterial};

constexpr std::initializer_list<const char*> kHyperfoamTypes = {
    MaterialTypes::kFoamMaterial, MaterialTypes::kFoamMaterialTestData};

// Whether a material the host reports as used has one of the type names.
bool HasUsedMaterialOfType(FeModel& model, std::initializer_list<const char*> types) {
    MaterialManager& materials = model.GetMaterialManager();
    for (MaterialIterator material(materials); !material.Done(); ++material) {
        // A material that is defined but not used does not influence the answer.
        if (!material.IsUsed()) {
            continue;
        }
        const std::string type = material.GetType();
        for (const char* name : types) {
            if (type == name) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The base result is handed back unchanged unless this rule finds something; then 1 is returned,
// whatever the base check gave.
int AbaqusMaterialChecker::CheckIsotropicMaterial(MaterialIterator& material, int* warnings,
                                                  int* errors) {
    const int result = MaterialChecker::CheckIsotropicMaterial(material, warnings, errors);
    if (material.GetPropertyKind(MaterialNames::kStressStrainCurve) !=
            Tarvik::Caeapi::kTableMaterialProp ||
        IsYieldStrengthDefined(material)) {
        return result;
    }
    ModelCheckLogger::Instance().Log(
        ModelCheckLogger::kWarning,
        "Yield strength value is not properly defined for material \"%s\".  Stress-strain data "
        "will be ignored for this material during export/solve.",
        material.GetName());
    return 1;
}

bool AbaqusMaterialChecker::IsYieldStrengthDefined(MaterialIterator& material) {
    constexpr const char* kYield = MaterialNames::kYield;
    if (!material.HasProperty(kYield)) {
        return false;
    }
    const int kind = material.GetPropertyKind(kYield);
    // The kind is tested before GetConstant, so that is called only for a constant property.
    return kind != Tarvik::Caeapi::kBlankMaterialProp &&
           (kind != Tarvik::Caeapi::kConstantMaterialProp || material.GetConstant(kYield) > 0.0);
}

bool AbaqusMaterialChecker::HasHyperelasticMaterial() const {
    return HasUsedMaterialOfType(GetFeModel(), kHyperelasticTypes);
}

bool AbaqusMaterialChecker::HasHyperfoamMaterial() const {
    return HasUsedMaterialOfType(GetFeModel(), kHyperfoamTypes);
}

}  // namespace PelmorOrvia
