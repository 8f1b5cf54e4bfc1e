#include "memhost/LbcEvaluation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "caeapi/ITargetSet.h"
#include "caeapi/names/LbcNames.h"
#include "memhost/FieldTableData.h"
#include "memhost/HostDb.h"
#include "memhost/LbcDistribution.h"
#include "memhost/MemVariable.h"
#include "memhost/PropertyTableRecord.h"

namespace Memhost {

namespace {

namespace Names = Tarvik::Caeapi::Names;

// What the host answers for a property without a value at a location.
constexpr double kNoValue = -777777.0;

// Location types: on a node, an element, an element face, an element edge.
enum LocationType { kOnNode = 0, kOnElement = 1, kOnFace = 2, kOnEdge = 3 };
// The location list every evaluated location goes to.
constexpr int kEvaluatedList = 2;

using ComponentNames = std::array<const char*, 3>;

// The component names of the vector fields of an LBC type by "CSYSOption": Cartesian (0, 1),
// cylindrical (2), spherical (3).
struct ComponentRow {
    const char* type;
    std::array<ComponentNames, 3> names;
};
const ComponentRow kComponentRows[] = {
    {Names::LbcTypes::kComponentForceField,
     {{{"Fx", "Fy", "Fz"}, {"Fr", "Ft", "Fz"}, {"Fr", "Ft", "Fp"}}}},
    {Names::LbcTypes::kComponentMomentField,
     {{{"Mx", "My", "Mz"}, {"Mr", "Mt", "Mz"}, {"Mr", "Mt", "Mp"}}}},
    {Names::LbcTypes::kComponentGravityField,
     {{{"Ax", "Ay", "Az"}, {"Ar", "At", "Az"}, {"Ar", "At", "Ap"}}}},
};

const ComponentRow* ComponentsOf(const std::string& type) {
    for (const ComponentRow& row : kComponentRows) {
        if (type == row.type) {
            return &row;
        }
    }
    return nullptr;
}

// One distributed property: its name, its value at every location, its table (0: none); a
// scalar one is scaled per node by the LBC's node-id table when it has one.
struct Distributed {
    std::string name;
    double value = kNoValue;
    Key table = 0;
    bool scalar = false;
};

// The independent variable of a node-id table.
constexpr const char* kNodeIdVariable = "node_id";

// The node-id table of the LBC's "DistributionField" (node id -> its row of factors: one, or
// three components of a vector); empty without one.
std::map<int, std::vector<double>> NodeFactors(const HostDb& db, const PropertyTableRecord& table) {
    std::map<int, std::vector<double>> factors;
    const int at = table.Find(Names::Lbc::kDistributionField);
    if (at < 0) {
        return factors;
    }
    const Key field = table.values[static_cast<size_t>(at)].field;
    if (field == 0 || !db.Has(field) || db.Entity(field).table == nullptr) {
        return factors;
    }
    const FieldTableData& data = *db.Entity(field).table;
    if (data.independents.size() != 1 || data.dependents.empty() ||
        static_cast<const MemVariable*>(data.independents[0])->VariableName() != kNodeIdVariable) {
        return factors;
    }
    const auto width = static_cast<size_t>(data.Width());
    for (size_t row = 0; row + width <= data.values.size(); row += width) {
        factors[static_cast<int>(data.values[row])].assign(
            data.values.begin() + static_cast<std::ptrdiff_t>(row + 1),
            data.values.begin() + static_cast<std::ptrdiff_t>(row + width));
    }
    return factors;
}

}  // namespace

const std::array<const char*, 3>* VectorComponentNames(const std::string& lbcType, int csys) {
    const ComponentRow* row = ComponentsOf(lbcType);
    return row != nullptr && csys >= 0 && csys < 3 ? &row->names[static_cast<size_t>(csys)]
                                                   : nullptr;
}

namespace {

int CsysIndex(const PropertyTableRecord& table) {
    const int at = table.Find(Names::Lbc::kCSYSOption);
    if (at < 0 || table.values[static_cast<size_t>(at)].isNull) {
        return 0;
    }
    const int option = table.values[static_cast<size_t>(at)].integer;
    return option == 2 ? 1 : option == 3 ? 2 : 0;
}

std::array<double, 3> Unit(const std::array<double, 3>& v) {
    // hypot: a vector of 1e-250 or 1e300 has a direction too (the squares would under- or
    // overflow).
    const double length = std::hypot(v[0], v[1], v[2]);
    if (length == 0.0) {
        return v;
    }
    return {v[0] / length, v[1] / length, v[2] / length};
}

// The distributed properties of the LBC's main table and the direction of its locations.
void Properties(const EntityRecord& lbc, const PropertyTableRecord& table,
                std::vector<Distributed>& properties, std::array<double, 3>& direction) {
    const ComponentRow* components = ComponentsOf(lbc.typeName);
    bool directed = false;
    for (const ValueRecord& value : table.values) {
        if (value.isNull && value.field == 0) {
            continue;
        }
        if ((value.name == Names::Lbc::kDirection || value.name == Names::Lbc::kLocalAxis) &&
            (value.kinds.Has(ValueKind::Vector) || value.kinds.Has(ValueKind::Axis))) {
            direction = value.kinds.Has(ValueKind::Axis) ? value.second : value.first;
            directed = true;
        } else if (value.kinds.Has(ValueKind::VectorField)) {
            properties.push_back({value.name, kNoValue, value.field});
            const bool scaled = value.field != 0;
            const std::array<double, 3> parts =
                scaled ? value.scale : std::array<double, 3>(value.first);
            if (components != nullptr) {
                const ComponentNames& names = components->names[CsysIndex(table)];
                for (int c = 0; c < 3; ++c) {
                    properties.push_back({names[c], parts[c], value.field});
                }
            }
            if (!directed) {
                direction = Unit(parts);
            }
        } else if (value.kinds.Has(ValueKind::ScalarField)) {
            properties.push_back(
                {value.name, value.field != 0 ? value.scale[0] : value.real, value.field, true});
        } else if (value.kinds.Has(ValueKind::Double)) {
            properties.push_back({value.name, value.real, 0});
        }
    }
}

void AddLocations(LbcDistribution& distribution, LbcLocationRecord proto, int type,
                  const std::vector<int>& ids, const std::vector<int>* subIds) {
    for (size_t i = 0; i < ids.size(); ++i) {
        proto.type = type;
        proto.entityId = ids[i];
        proto.subEntityId = subIds != nullptr && i < subIds->size() ? (*subIds)[i] : 0;
        distribution.locations.push_back(proto);
    }
}

// Each node location's scalar values times the node's factor of the node-id table. A row of
// three components (a force or moment by node) is the node's vector: its length scales the
// values and its direction is the location's.
void ScaleByNode(LbcDistribution& distribution, const std::vector<Distributed>& properties,
                 const std::map<int, std::vector<double>>& factors) {
    for (LbcLocationRecord& location : distribution.locations) {
        const auto row = factors.find(location.entityId);
        if (location.type != kOnNode || row == factors.end() || row->second.empty()) {
            continue;
        }
        double factor = row->second.front();
        if (row->second.size() == 3) {
            const std::array<double, 3> vector = {row->second[0], row->second[1], row->second[2]};
            factor = std::hypot(vector[0], vector[1], vector[2]);
            location.direction = Unit(vector);
        }
        for (size_t p = 0; p < properties.size(); ++p) {
            if (properties[p].scalar && properties[p].table == 0) {
                location.values[p] *= factor;
            }
        }
    }
}

}  // namespace

std::shared_ptr<LbcDistribution> EvaluateDistribution(const HostDb& db, const EntityRecord& lbc) {
    std::vector<Distributed> properties;
    std::array<double, 3> direction = {0.0, 0.0, 0.0};
    const Key tableKey = lbc.Table("main");
    std::map<int, std::vector<double>> factors;
    if (tableKey != 0) {
        Properties(lbc, db.Table(tableKey), properties, direction);
        factors = NodeFactors(db, db.Table(tableKey));
    }
    auto distribution = std::make_shared<LbcDistribution>();
    LbcLocationRecord proto;
    proto.listKind = kEvaluatedList;
    proto.direction = direction;
    for (const Distributed& property : properties) {
        distribution->propertyNames.push_back(property.name);
        proto.values.push_back(property.value);
        proto.tables.push_back(property.table);
    }
    int number = 0;
    for (Key setKey : lbc.Children("targetSets")) {
        const EntityRecord& set = db.Entity(setKey);
        proto.auxInt1 = ++number;
        switch (set.Int("kind")) {
            case Tarvik::Caeapi::kTargetSetNodes:
                AddLocations(*distribution, proto, kOnNode, set.Ints("nodes"), nullptr);
                break;
            case Tarvik::Caeapi::kTargetSetElements:
                AddLocations(*distribution, proto, kOnElement, set.Ints("elements"), nullptr);
                break;
            case Tarvik::Caeapi::kTargetSetElementFaces:
                AddLocations(*distribution, proto, kOnFace, set.Ints("faceElements"),
                             &set.Ints("faces"));
                break;
            case Tarvik::Caeapi::kTargetSetPart:
                // A load on the whole part (a body load) is one location with the part's values.
                AddLocations(*distribution, proto, kOnElement, {0}, nullptr);
                break;
            case Tarvik::Caeapi::kTargetSetElementEdges:
                AddLocations(*distribution, proto, kOnEdge, set.Ints("edgeElements"),
                             &set.Ints("edges"));
                break;
            default:
                break;
        }
    }
    ScaleByNode(*distribution, properties, factors);
    distribution->evaluated = true;
    return distribution;
}

}  // namespace Memhost
