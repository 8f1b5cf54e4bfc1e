#include "import/GasketMaterials.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/MaterialUpload.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/FieldVariable.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/Table.h"
#include "reader/listing/ImportListing.h"
#include "reader/materials/abrMaterial.h"
#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

namespace {

// The host holds "UnloadingCurve1" to "UnloadingCurve10".
constexpr std::size_t kUnloadingCurveProperties = 10;

// The names of a curve's table and columns (each followed by the curve's suffix) and the
// quantities of its columns: closure as strain against pressure.
struct GasketCurve {
    const char* table;
    const char* closure;
    const char* pressure;
};
constexpr int kClosureQuantity = 87;
constexpr int kPressureQuantity = 10;
const GasketCurve kLoadingCurve = {"Curve", "strain1_loading_", "pressure_loading_"};
const GasketCurve kUnloadingCurve = {MaterialNames::kUnloadingCurve, "strain_unloading_",
                                     "pressure_unloading_"};

// The curve's table in context 0: one row (closure, pressure) for each whole (pressure, closure)
// pair whose closure no earlier row has; a trailing value without its partner is left out.
Table* MakeCurve(AbaqusImporter& importer, const GasketCurve& curve, const std::string& suffix,
                 const std::vector<double>& values) {
    Table::Rows closures;
    Table::Rows pressures;
    for (std::size_t at = 0; at + 1 < values.size(); at += 2) {
        const double pressure = values[at];
        const double closure = values[at + 1];
        const auto taken = [closure](const Table::Row& row) { return row[0] == closure; };
        if (std::any_of(closures.begin(), closures.end(), taken))
            continue;
        closures.push_back({closure});
        pressures.push_back({pressure});
    }
    return importer.model->GetFieldsManager().AddField(
        curve.table + suffix, {FieldVariable(curve.closure + suffix, kClosureQuantity)},
        {FieldVariable(curve.pressure + suffix, kPressureQuantity)}, closures, pressures, 0, 0,
        false);
}

// The yield criterion of a slope drop d and a yield onset y: the one given alone picks its
// criterion and is written; both or neither give 0 and write neither.
void SetYieldCriterion(Attributes& attributes, double slopeDrop, double yieldOnset) {
    if (slopeDrop != 0.0 && yieldOnset == 0.0) {
        attributes.SetInteger(MaterialNames::kYieldCriteria, 1);
        attributes.SetDouble(MaterialNames::kSlopeDrop, slopeDrop);
    } else if (slopeDrop == 0.0 && yieldOnset != 0.0) {
        attributes.SetInteger(MaterialNames::kYieldCriteria, 2);
        attributes.SetDouble(MaterialNames::kYieldOnset, yieldOnset);
    } else {
        attributes.SetInteger(MaterialNames::kYieldCriteria, 0);
    }
}

}  // namespace

void UploadGasketMaterial(AbaqusImporter& importer, const abrMaterial& material, int number,
                          const std::string& name, int position) {
    const std::string suffix = MaterialSuffix(position);
    Attributes attributes;
    const std::vector<double> membrane = material.GasketMembraneElasticityValues();
    if (membrane.size() > 1) {
        attributes.SetDouble(MaterialNames::kYoungsModulus, membrane[0]);
        attributes.SetDouble(MaterialNames::kPoissonsRatio, membrane[1]);
    }
    const std::vector<double> shear = material.GasketElasticityValues();
    if (!shear.empty()) {
        attributes.SetDouble(MaterialNames::kTransShearStiffnesss, shear[0]);
    }

    const std::vector<double> loading = material.GasketLoadingValues();
    Table* loadingTable = MakeCurve(importer, kLoadingCurve, suffix, loading);
    if (!loading.empty()) {
        attributes.SetTable(MaterialNames::kLoadingCurve, loadingTable);
    }
    const std::vector<std::vector<double>> unloading = material.GasketUnloadingCurves();
    for (std::size_t at = 0; at < unloading.size(); ++at) {
        const std::string j = std::to_string(at + 1);
        if (at >= kUnloadingCurveProperties) {
            importer.Listing().WriteText("     Warning: unloading curve " + j +
                                         " of gasket behavior " + name +
                                         " is skipped (ten are supported).\n");
            continue;
        }
        Table* table = MakeCurve(importer, kUnloadingCurve, suffix + "_" + j, unloading[at]);
        if (!unloading[at].empty()) {
            attributes.SetTable(MaterialNames::kUnloadingCurve + j, table);
        }
    }

    attributes.SetDouble(MaterialNames::kTensileStiffnessFactor, material.TensileStiffnessFactor());
    SetYieldCriterion(attributes, material.SlopeDrop(), material.YieldOnset());
    // The thickness curves' variable as the first block that gives one gives it; without one they
    // are stresses, as Abaqus reads a *GASKET THICKNESS BEHAVIOR without VARIABLE.
    const std::string variable = ParameterText(material.Parameters(), PARAM_VARIABLE);
    attributes.SetInteger(MaterialNames::kLoadingType, variable == "FORCE" ? 0 : 1);
    // The expansion's first value (a table by temperature or more directions are named by the
    // ledger: the host's gasket behaviour holds one coefficient).
    const double expansion = material.PropertyValue(MaterialValue::ThermalExpansion);
    if (expansion != kUnsetValue) {
        attributes.SetDouble(MaterialNames::kThermalExpansion, expansion);
    }
    AddHostMaterial(importer, attributes, material, MaterialTypes::kGasketBehaviorMaterial, number,
                    name);
}

}  // namespace PelmorOrvia
