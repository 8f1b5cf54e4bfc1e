#include "import/ContactGaps.h"

#include <cmath>
#include <vector>

#include "import/AbaqusImporter.h"
#include "import/TableBuilders.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/units/Quantity.h"

namespace PelmorOrvia {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kTableContext = 1;
constexpr std::size_t kAxisValueCount = 7;
constexpr std::size_t kBoltGroupSize = 8;

const char* const kClearanceContact = LbcTypes::kManualAbaqusClearanceContact;
const char* const kBoltClearanceContact = LbcTypes::kManualAbaqusClearanceBoltContact;

// A gap conductance over clearance (0) or over contact pressure (1).
struct ConductanceForm {
    const char* independent;
    int independentQuantity;
    const char* table;
    const char* property;
    int behavior;
};
constexpr ConductanceForm kConductanceForms[] = {
    {"x", kLengthQuantity, "clearance_conductance_table_", LbcNames::kClearanceDependencyField, 0},
    {"pressure", kPressureQuantity, "pressure_conductance_table_",
     LbcNames::kPressureDependencyField, 1},
};

std::string Numbered(const char* prefix, int pair) {
    return prefix + std::to_string(pair);
}

void BuildClearanceTable(AbaqusImporter& importer, Attributes& object, std::vector<double> rows,
                         int pair) {
    BuildTable2(importer, object, std::move(rows), "node label", kUnitlessQuantity, "length",
                kLengthQuantity, Numbered("clearance_table_", pair), LbcNames::kValue,
                kTableContext);
}

void SetAxisPoints(Attributes& object, const std::vector<double>& values, std::size_t first) {
    object.SetDoubles(LbcNames::kLocalAxisPointA,
                      {values[first], values[first + 1], values[first + 2]}, ATT_POINT);
    object.SetDoubles(LbcNames::kLocalAxisPointB,
                      {values[first + 3], values[first + 4], values[first + 5]}, ATT_POINT);
}

void AddBoltThread(const std::vector<double>& bolt, Attributes& object) {
    const auto at = [&bolt](std::size_t i) { return i < bolt.size() ? bolt[i] : 0.0; };
    object.SetDouble(LbcNames::kHalfThreadAngle, at(0) * kPi / 180.0);
    object.SetDouble(LbcNames::kPitch, at(1));
    const bool first = !(at(2) == 0.0);  // NaN is not 0
    object.SetInteger(LbcNames::kDiameterOption, first ? 0 : 1);
    object.SetDouble(LbcNames::kDiameterValue, first ? at(2) : at(3));
}

void AddBoltValues(AbaqusImporter& importer, const std::vector<double>& values, int pair,
                   Attributes& object) {
    if (values.size() == 1) {
        // VALUE alone: the thread line was the block's only line.
        object.SetDouble(LbcNames::kValue, values[0]);
        return;
    }
    if (values.size() == kAxisValueCount) {
        object.SetDouble(LbcNames::kValue, values[0]);
        SetAxisPoints(object, values, 1);
        return;
    }
    std::vector<double> rows;
    for (std::size_t group = 0; group + kBoltGroupSize <= values.size(); group += kBoltGroupSize) {
        rows.push_back(values[group]);
        rows.push_back(values[group + 1]);
    }
    BuildClearanceTable(importer, object, std::move(rows), pair);
    if (values.size() >= kBoltGroupSize) {
        SetAxisPoints(object, values, 2);
    }
}

}  // namespace

std::string AddClearance(AbaqusImporter& importer, const std::string& master,
                         const std::string& slave, int pair, Attributes& object) {
    const abrClearance& clearance = importer.clearances.Find(master, slave);
    if (clearance.Valid() == 0) {
        return kSurfaceToSurfaceContact;
    }
    const std::vector<double> values = clearance.Table();
    if (clearance.Bolt() != 0) {
        AddBoltThread(clearance.BoltData(), object);
        AddBoltValues(importer, values, pair, object);
        return kBoltClearanceContact;
    }
    if (values.size() == 1) {
        object.SetDouble(LbcNames::kValue, values[0]);
    } else {
        BuildClearanceTable(importer, object, values, pair);
    }
    return kClearanceContact;
}

void AddGapConductance(AbaqusImporter& importer, const std::string& interaction, int pair,
                       Attributes& object) {
    for (const GapConductanceRecord& record : importer.fields.gapConductances) {
        if (record.name != interaction) {
            continue;
        }
        const bool pressure = record.firstFlag != 0;
        const std::vector<double>& rows = pressure ? record.secondValues : record.firstValues;
        if (rows.empty()) {
            return;
        }
        const ConductanceForm& form = kConductanceForms[pressure ? 1 : 0];
        object.SetInteger(SsmoNames::kContactSurfaceBehavior, form.behavior);
        BuildTable2(importer, object, rows, form.independent, form.independentQuantity,
                    "conductance", kConvectionCoefficientQuantity, Numbered(form.table, pair),
                    form.property, kTableContext);
        return;
    }
}

}  // namespace PelmorOrvia
