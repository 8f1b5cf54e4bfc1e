#include "massprops/builders/MassProp.h"

#include <algorithm>

#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kMassDensity = "MassDensity";
constexpr const char* kIgnoreMidsurface = "ignore midsurface thickness";

// The line through (p, f) and (q, g) at x.
double OnLine(const std::pair<double, double>& a, const std::pair<double, double>& b, double x) {
    return a.second + (b.second - a.second) / (b.first - a.first) * (x - a.first);
}

}  // namespace

double Extrapolate(double x, const DensityTable& table) {
    if (table.empty()) {
        throw Exception("Invalid input to Extrapolate");
    }
    if (table.size() == 1) {
        return table.front().second;
    }
    const auto at = std::lower_bound(table.begin(), table.end(), std::make_pair(x, 0.0));
    if (at == table.end()) {
        return OnLine(table[table.size() - 2], table.back(), x);
    }
    if (at->first == x) {
        return at->second;
    }
    if (at == table.begin()) {
        return OnLine(table[0], table[1], x);
    }
    return OnLine(*(at - 1), *at, x);
}

double GetAverageDensity(const std::vector<double>& densities,
                         const std::vector<double>& thicknesses) {
    if (densities.size() != thicknesses.size()) {
        throw Exception("Invalid arguments to GetAverageDensity");
    }
    double weighted = 0.0;
    double total = 0.0;
    for (std::size_t i = 0; i < densities.size(); ++i) {
        weighted += thicknesses[i] * densities[i];
        total += thicknesses[i];
    }
    return weighted / total;
}

MassProp::MassProp(FeModel& model, ElementIteratorColl& element)
    : model(model),
      physProps(model.GetPhysPropManager()),
      materials(model.GetMaterialManager()),
      nodes(model.GetNodeManager()),
      element(element) {
    if (!element.Done()) {
        LoadNodes();
    }
    nodes.Sort();
}

MassProp::~MassProp() = default;

void MassProp::SetTemperature(double value) {
    temperature = value;
    temperatureSet = true;
}

void MassProp::LoadNodes() {
    const std::vector<int> ids = element.GetNodeIds();
    for (int id : ids) {
        if (id <= 0) {
            break;
        }
        double xyz[3] = {0.0, 0.0, 0.0};
        nodes.GetCoordinates(id, xyz);
        nodeIds.push_back(id);
        coordinates.push_back({xyz[0], xyz[1], xyz[2]});
    }
}

std::optional<MassProp::Proxy> MassProp::FindPhysProp(const std::string& attribute) {
    if (!element.HasProperty(attribute)) {
        return std::nullopt;
    }
    Proxy found = physProps.Find(element.GetInteger(attribute));
    if (found.GetIndex() >= physProps.NumPhysProps()) {
        return std::nullopt;
    }
    return found;
}

int MassProp::MaterialOf(Proxy& property, const std::string& attribute) {
    if (!property.Has(attribute)) {
        return -1;
    }
    return property.GetMaterial(attribute, element.GetId());
}

double MassProp::DoubleOr(Proxy& property, const std::string& name, double defaultValue) {
    return property.Has(name) ? property.GetDouble(name, defaultValue) : defaultValue;
}

double MassProp::DensityOr0(int materialId) {
    double density = 0.0;
    if (materialId >= 0) {
        GetDensity(materialId, &density);
    }
    return density;
}

int MassProp::GetDensity(int materialId, double* density) {
    MaterialIterator material = materials.Find(materialId);
    // Ask whether the property exists before its kind: a material without a density must not
    // end the whole run.
    if (material.Done() || !material.HasProperty(kMassDensity)) {
        return 1;
    }
    const int kind = material.GetPropertyKind(kMassDensity);
    if (kind == 1) {
        *density = material.GetConstant(kMassDensity);
        return 0;
    }
    if (kind != 2) {
        return 1;
    }
    const DensityTable table = material.GetPropertyTable(kMassDensity);
    double at = 0.0;
    if (temperatureSet) {
        at = temperature;
    } else if (material.HasProperty("ReferenceTemperature") &&
               material.GetPropertyKind("ReferenceTemperature") == 1) {
        at = material.GetConstant("ReferenceTemperature");
    } else {
        Solution* solution = model.GetActiveSolution();
        if (solution == nullptr || !solution->IsDefined() ||
            !solution->Has("Default Temperature")) {
            return 1;
        }
        at = solution->GetDouble("Default Temperature", kUnsetValue);
    }
    *density = Extrapolate(at, table);
    return 0;
}

std::vector<double> MassProp::GetNodalThicknesses() {
    std::optional<Proxy> property = FindPhysProp("Shell Property");
    if (!property) {
        return {};
    }
    if (element.HasProperty(kIgnoreMidsurface) && element.GetBool(kIgnoreMidsurface)) {
        return {};
    }
    if (property->Has(kIgnoreMidsurface) && property->GetBool(kIgnoreMidsurface)) {
        return {};
    }
    if (!element.HasThicknesses(0)) {
        return {};
    }
    std::vector<int> ids;
    std::vector<double> values;
    element.GetThicknesses(0, ids, values);
    // The ids come back for every slot of the element, while the coordinates stop at the first
    // absent node: keep the two in step, so no slot points past the coordinates.
    if (ids.size() >= coordinates.size()) {
        ids.resize(coordinates.size());
        nodeIds = ids;
    }
    return values;
}

}  // namespace PelmorOrvia
