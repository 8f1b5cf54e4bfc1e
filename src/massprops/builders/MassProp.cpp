#include "massprops/builders/MassProp.h"

#include <algorithm>
#include <cmath>

#include "massprops/builders/MassElementTypes.h"
#include "massprops/elements/ShapeFunctionSet.h"
#include "massprops/log/MassPropMessages.h"
#include "massprops/matrix/FemPropException.h"
#include "pelmor_api/base/HostNames.h"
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

constexpr const char* kMassDensity = MaterialNames::kMassDensity;
constexpr const char* kIgnoreMidsurface = MeshCollectorNames::kIgnoreMidsurfaceThickness;

// The line through (p, f) and (q, g) at x. Two rows at one temperature give no slope: the row
// `end` (the table's row nearest to x) stands.
double OnLine(const std::pair<double, double>& a, const std::pair<double, double>& b, double x,
              const std::pair<double, double>& end) {
    if (b.first == a.first) {
        return end.second;
    }
    return a.second + (b.second - a.second) / (b.first - a.first) * (x - a.first);
}

// 0 with *density set to value when a mass can be computed from it; a negative or non-finite
// density gives none: the material is named, its elements weigh nothing, and 1 is answered.
int WeighableDensity(const MaterialIterator& material, double value, double* density) {
    if (std::isfinite(value) && value >= 0.0) {
        *density = value;
        return 0;
    }
    MassPropMessages::Instance().WarnOnce(
        "Material %s has a density of %g, which gives no mass: its elements add no mass",
        material.GetName().c_str(), value);
    return 1;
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
        return OnLine(table[table.size() - 2], table.back(), x, table.back());
    }
    if (at->first == x) {
        return at->second;
    }
    if (at == table.begin()) {
        return OnLine(table[0], table[1], x, table.front());
    }
    return OnLine(*(at - 1), *at, x, *at);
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
    // Plies of no thickness in all have no mean density: the element cannot be computed.
    Pelmor::FemPropException::Check(total != 0.0, "Plies of zero total thickness");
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
    const MassElementType* type = FindMassElementType(element.GetElementType());
    if (type == nullptr || type->shape == nullptr) {
        for (int id : ids) {
            if (id <= 0) {
                break;
            }
            nodeIds.push_back(id);
            coordinates.push_back(CoordinatesOf(id));
        }
        return;
    }
    // The type gives the shape. Corners are taken as they are (an absent one makes an element
    // the library refuses); mid-side slots are kept only when one of them holds a node, and an
    // absent one then stands at the middle of its straight edge.
    const Pelmor::ShapeFunctionSet& shape = *type->shape;
    const int corners = shape.CornerCount();
    typeCorners = corners;
    const int slots = std::min(type->slots, shape.SlotCount());
    const auto idAt = [&ids](int slot) {
        return slot < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(slot)] : 0;
    };
    bool anyMidSide = false;
    for (int slot = corners; slot < slots; ++slot) {
        anyMidSide = anyMidSide || idAt(slot) > 0;
    }
    const int kept = anyMidSide ? slots : corners;
    nodeIds.reserve(static_cast<std::size_t>(std::max(kept, 0)));
    coordinates.reserve(static_cast<std::size_t>(std::max(kept, 0)));
    for (int slot = 0; slot < kept; ++slot) {
        const int id = idAt(slot);
        nodeIds.push_back(id > 0 ? id : 0);
        if (id > 0) {
            coordinates.push_back(CoordinatesOf(id));
        } else if (slot < corners) {
            coordinates.push_back({0.0, 0.0, 0.0});
        } else {
            const Pelmor::ShapeFunctionSet::Edge& edge = shape.MidSideEdge(slot + 1);
            const Pelmor::Point3& a = coordinates[static_cast<std::size_t>(edge[0] - 1)];
            const Pelmor::Point3& b = coordinates[static_cast<std::size_t>(edge[1] - 1)];
            coordinates.push_back({(a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0, (a[2] + b[2]) / 2.0});
        }
    }
}

Pelmor::Point3 MassProp::CoordinatesOf(int nodeId) {
    double xyz[3] = {0.0, 0.0, 0.0};
    nodes.GetCoordinates(nodeId, xyz);
    return {xyz[0], xyz[1], xyz[2]};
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
    // A material whose density cannot be had weighs nothing: the user is told which, once.
    if (material.Done()) {
        return 1;
    }
    // Kind 0: the density is blank, as good as none.
    const int kind =
        material.HasProperty(kMassDensity) ? material.GetPropertyKind(kMassDensity) : 0;
    if (kind == 0) {
        MassPropMessages::Instance().WarnOnce(
            "Material %s has no density: its elements add no mass", material.GetName().c_str());
        return 1;
    }
    if (kind == 1) {
        return WeighableDensity(material, material.GetConstant(kMassDensity), density);
    }
    if (kind != 2) {
        MassPropMessages::Instance().WarnOnce(
            "Material %s has a density that is neither a value nor a table: its elements add no "
            "mass",
            material.GetName().c_str());
        return 1;
    }
    const DensityTable table = material.GetPropertyTable(kMassDensity);
    double at = 0.0;
    if (temperatureSet) {
        at = temperature;
    } else if (material.HasProperty(MaterialNames::kReferenceTemperature) &&
               material.GetPropertyKind(MaterialNames::kReferenceTemperature) == 1) {
        at = material.GetConstant(MaterialNames::kReferenceTemperature);
    } else {
        Solution* solution = model.GetActiveSolution();
        if (solution == nullptr || !solution->IsDefined() ||
            !solution->Has(SolutionNames::kDefaultTemperature)) {
            MassPropMessages::Instance().WarnOnce(
                "Material %s has a temperature-dependent density and no temperature to read it "
                "at: its elements add no mass",
                material.GetName().c_str());
            return 1;
        }
        at = solution->GetDouble(SolutionNames::kDefaultTemperature, kUnsetValue);
        if (IsUnsetValue(at) && !table.empty()) {
            // A blank temperature is no temperature to extrapolate to: the nearest row, the
            // table's first, stands.
            MassPropMessages::Instance().WarnOnce(
                "The active solution's default temperature is blank: the density of material %s "
                "is taken from its table at %g",
                material.GetName().c_str(), table.front().first);
            at = table.front().first;
        }
    }
    return WeighableDensity(material, Extrapolate(at, table), density);
}

std::vector<double> MassProp::GetNodalThicknesses(int corners) {
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kShellProperty);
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
    // The host may list the nodes in any order: each corner takes its own node's value, so the
    // thicknesses stay in step with the nodes and their coordinates.
    std::vector<double> atCorners;
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(corners, 0)), nodeIds.size());
    for (std::size_t slot = 0; slot < count; ++slot) {
        const auto listed = std::find(ids.begin(), ids.end(), nodeIds[slot]);
        const bool found = nodeIds[slot] > 0 && listed != ids.end() &&
                           static_cast<std::size_t>(listed - ids.begin()) < values.size();
        Pelmor::FemPropException::Check(found, "A corner node has no nodal thickness");
        atCorners.push_back(values[static_cast<std::size_t>(listed - ids.begin())]);
    }
    return atCorners;
}

}  // namespace PelmorOrvia
