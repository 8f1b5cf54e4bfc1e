#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "export/deck/SkippedItems.h"
#include "export/deck/wabDeck.h"
#include "export/lbc/ElementOrder.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcAmplitude.h"
#include "export/lbc/LbcFieldKinds.h"
#include "export/lbc/LbcLocations.h"
#include "export/lbc/LbcWriterStop.h"
#include "export/lbc/LoadComponentLines.h"
#include "export/lbc/LoadFamilies.h"
#include "export/lbc/SubsetExport.h"
#include "export/lbc/wabLoads.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/IntToString.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "query/GlobalPosition.h"

// The thermal loads of a heat-transfer step, by host type:
//
//   surface flux      "*DFLUX" (the card) per element face: "S<face>", on shells SPOS / SNEG
//                     (an edge from S3 on, shellSideLabel);
//                     on axisymmetric elements per face or edge (their faces are the edges)
//                     "S<face>"
//   grid flux         "*CFLUX" on DOF 11 per node of a shell edge: flux x the node's share of
//                     the edge (half the span of its neighbours along the edge) x thickness;
//                     with "distributionType" 0 the values are the nodes' own fluxes, written
//                     as they are
//   volume heat       "*DFLUX" per element with the label BF; on nodes only a warning
//   radiation         "*RADIATE": "R" on nodes, "R<face>" on element faces and edges, on shells
//                     RPOS / RNEG (an edge from R3 on)
//
// Values given by a time table write their scale factor and the table as an amplitude after the
// block; untimed heat values pass through the BTU factor (scale factors never do).

namespace PelmorOrvia {

namespace {

using LbcCursor = AttAccessProxy<LbcManager>;

constexpr const char* kHeatFlux = LbcNames::kHeatFlux;
constexpr const char* kVolumeHeat = LbcNames::kQvol;
constexpr const char* kSinkTemperature = LbcNames::kTempAbsolute;
constexpr const char* kEmissivity = LbcNames::kSurfaceEmissivity;
constexpr int kVolumeHeatQuantity = 39;
constexpr int kNodalFluxValues = 0;

bool IsAxisymmetric(int analysisType) {
    return analysisType == 2 || analysisType == 3;
}

// The load being written: its step, cursor and locations, and one timed property.
struct HeatLoad {
    const LoadStep& step;
    LbcCursor load;
    DistributedLbc locations;
    const char* property;
    int quantity;  // of the BTU factor; 0 for none
    bool timed;
    std::string amplitude;

    HeatLoad(const LoadStep& step, LbcCursor load, DistributedLbc locations, const char* property,
             int quantity)
        : step(step),
          load(load),
          locations(std::move(locations)),
          property(property),
          quantity(quantity),
          timed(isTimeField(load, property)),
          amplitude(timed ? amplitudeTableName(this->locations, property) : std::string()) {}

    wabDeck& Deck() const { return step.deck; }
    void KeywordLine() const {
        if (timed) {
            declareLbcAmplitude(load, amplitude, property, step.deck, 1);
        }
        writeLoadKeywordLine(step, load.GetCard(), amplitude);
    }
    void Amplitude() const {
        if (timed) {
            writeLbcAmplitude(load, amplitude, property, step.deck, 1);
        }
    }
    // The location's value of the property: its scale factor when timed, else its value through
    // the BTU factor (an unset value stays unset).
    double Value(const LbcLocation& location) const {
        if (timed) {
            return location.GetScaleFactor(property);
        }
        return Untimed(location);
    }
    double Untimed(const LbcLocation& location) const {
        const double value = location.GetValue(property, kUnsetValue);
        if (quantity == 0 || IsUnsetValue(value)) {
            return value;
        }
        return UnitsConverter::Instance().ApplyBtuFactor(quantity, value);
    }
    // Whether a location (the first only, or every one) gives the property no value, or, with
    // emissivity, no emissivity.
    bool LacksValue(bool firstOnly, bool withEmissivity) const {
        bool lacks = false;
        int visited = 0;
        forEachLbcLocation(locations, [&](const LbcLocation& location) {
            if (firstOnly && visited++ > 0) {
                return;
            }
            lacks = lacks || IsUnsetValue(Value(location)) ||
                    (withEmissivity && IsUnsetValue(location.GetValue(kEmissivity, kUnsetValue)));
        });
        return lacks;
    }
    bool ElementIn(int id) const { return isInSubsetExport(step.model, kSubsetElement, id); }
    bool NodeIn(int id) const { return isInSubsetExport(step.model, kSubsetNode, id); }
    // The family of the element with that id; kNone when the model lacks it.
    ElementFamily FamilyOf(int elementId) const {
        const GlobalElementIterator element = step.model->GetElemManager().Find(elementId);
        return element.Done() ? ElementFamily::kNone : FamilyOfType(element.GetElementType());
    }
    // The family of the first location's element.
    ElementFamily FirstFamily() const { return FamilyOf(firstLbcLocation(locations).GetId()); }
    // The solver's label of the location's face or edge in the family; kNoFace (logged) when
    // the family has no such face.
    int FaceLabel(const LbcLocation& location, ElementFamily family) const {
        const int face =
            deckFaceLabel(step.deck, location.GetId(), family, location.GetFaceOrEdge() + 1);
        if (face == kNoFace) {
            logNoFace(step.deck, location.GetId(), location.GetFaceOrEdge() + 1);
        }
        return face;
    }
};

// A load a location gives no value is left out and named: a blank field reads as 0.
LoadCount LeftOutWithoutValue(const HeatLoad& heat, const char* reason) {
    heat.Deck().skipItem("load", heat.load.GetName(), reason);
    return kLoadNotCounted;
}

void LogNoFluxFace(const LbcLocation& location) {
    GetAbaqusLogger()->Log(HostServices::Translate("      Element ") +
                           IntToString(location.GetId()) +
                           HostServices::Translate(" has no face of the surface flux ") +
                           IntToString(location.GetFaceOrEdge() + 1) +
                           HostServices::Translate("; the face is skipped."));
}

void WriteLabelledLine(wabDeck& deck, int id, const std::string& label, double value) {
    deck.writeInt(id).writeText(", ").writeString(label).writeText(", ").writeReal(value);
    deck.writeText("\n");
}

// The solver's label of a surface flux on the location's face or edge: "S<n>" on solid faces and
// on the faces (the edges) of axisymmetric elements, SPOS / SNEG on shell sides; empty (logged)
// when the location's element has no such face.
std::string SurfaceFluxLabel(const HeatLoad& heat, const LbcLocation& location) {
    const ElementFamily family = heat.FamilyOf(location.GetId());
    const bool shellSides = !IsAxisymmetric(heat.step.analysisType) && IsShellFamily(family);
    const bool numbered = IsSolidFamily(family) || IsAxisymmetricFamily(family);
    const bool edge = location.GetLocationType() == kOnEdge;
    if ((!shellSides && !numbered) || (edge && !IsAxisymmetricFamily(family))) {
        return std::string();
    }
    const int face = heat.FaceLabel(location, family);
    if (face == kNoFace) {
        return std::string();
    }
    return !shellSides ? "S" + IntToString(face) : shellSideLabel('S', face);
}

// A surface flux on element faces, or on the edges of axisymmetric elements (their faces). A
// location no label fits is left out and logged; a flux of which nothing is left is not written
// (no empty block) and counts as a load the writer could not write.
LoadCount WriteSurfaceFlux(const HeatLoad& heat) {
    const int firstType = firstLbcLocation(heat.locations).GetLocationType();
    if (firstType != kOnElement && firstType != kOnFace && firstType != kOnEdge) {
        throw LbcWriterStop("Distribution for UniElemFlux is neither ON_ELEM nor ON_ELEM_FACE");
    }
    std::vector<std::pair<int, std::string>> faces;
    std::vector<double> values;
    bool lacksValue = false;
    forEachLbcLocation(heat.locations, [&](const LbcLocation& location) {
        if (!heat.ElementIn(location.GetId())) {
            return;
        }
        const std::string label = SurfaceFluxLabel(heat, location);
        if (label.empty()) {
            LogNoFluxFace(location);
            return;
        }
        faces.emplace_back(location.GetId(), label);
        values.push_back(heat.Value(location));
        lacksValue = lacksValue || IsUnsetValue(values.back());
    });
    if (faces.empty() || lacksValue) {
        heat.step.deck.skipItem(
            "load", heat.load.GetName(),
            lacksValue ? "a face has no heat flux value" : "no face of it takes a flux");
        return kLoadNotCounted;
    }
    heat.KeywordLine();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        WriteLabelledLine(heat.Deck(), faces[i].first, faces[i].second, values[i]);
    }
    heat.Amplitude();
    return kLoadCounted;
}

// The thickness a grid-flux node carries, from the first element that uses it.
double EdgeThickness(FeModel* model, const GlobalElementIterator& element, int nodeId) {
    if (element.Done() || !IsShellFamily(FamilyOfType(element.GetElementType()))) {
        return 1.0;
    }
    constexpr const char* kShellProperty = MeshCollectorNames::kShellProperty;
    constexpr const char* kIgnoreMidsurface = MeshCollectorNames::kIgnoreMidsurfaceThickness;
    constexpr const char* kThickness = PhysicalNames::kElementThickness;
    PhysPropManager& properties = model->GetPhysPropManager();
    std::optional<PhysPropManager::Proxy> property;
    if (element.HasProperty(kShellProperty)) {
        PhysPropManager::Proxy found = properties.Find(element.GetPhysProp(kShellProperty));
        if (found.GetIndex() < properties.NumPhysProps()) {
            property = found;
        }
    }
    bool ignoreMidsurface = true;
    if (property && property->Has(kIgnoreMidsurface)) {
        ignoreMidsurface = property->GetBool(kIgnoreMidsurface);
    } else if (element.HasProperty(kIgnoreMidsurface)) {
        ignoreMidsurface = element.GetBool(kIgnoreMidsurface);
    }
    if (ignoreMidsurface) {
        return property && property->Has(kThickness) ? property->GetDouble(kThickness, kUnsetValue)
                                                     : kUnsetValue;
    }
    if (!element.HasThicknesses(0)) {
        return 0.0;
    }
    std::vector<int> nodes;
    std::vector<double> values;
    element.GetThicknesses(0, nodes, values);
    const auto at = std::find(nodes.begin(), nodes.end(), nodeId);
    const auto position = static_cast<std::size_t>(at - nodes.begin());
    return position < values.size() ? values[position] : 0.0;
}

void LogOrphanNode(int nodeId) {
    GetAbaqusLogger()->Log(HostServices::Translate("      WARNING : Node ") + IntToString(nodeId) +
                           HostServices::Translate(" of the grid flux belongs to no element;") +
                           HostServices::Translate(" its flux area is 0."));
}

// The nodes of a grid flux with the elements that use each, and per element the positions of
// the nodes that it uses, so that a node's neighbours come from its own elements only.
class GridNodes {
  public:
    GridNodes(ElemManager& elements, std::vector<int> ids)
        : elements(elements), ids(std::move(ids)) {
        elementsOf.reserve(this->ids.size());
        for (std::size_t j = 0; j < this->ids.size(); ++j) {
            elementsOf.push_back(elements.GetElementsOfNode(this->ids[j]));
            for (int element : elementsOf.back()) {
                std::vector<std::size_t>& users = nodesOf[element];
                if (users.empty() || users.back() != j) {
                    users.push_back(j);
                }
            }
        }
        decidedFor.assign(this->ids.size(), kNone);
    }

    int Id(std::size_t i) const { return ids[i]; }
    std::size_t Count() const { return ids.size(); }
    const std::vector<int>& ElementsOf(std::size_t i) const { return elementsOf[i]; }

    // The positions of the neighbours of node i: every other node whose first element shared
    // with i (in the order of i's elements) is linear, or quadratic with exactly one of the two
    // at one of its midside positions.
    std::vector<std::size_t> Neighbours(std::size_t i) {
        std::vector<std::size_t> found;
        for (int element : elementsOf[i]) {
            const auto users = nodesOf.find(element);
            if (users == nodesOf.end()) {
                continue;
            }
            GlobalElementIterator cursor = elements.Find(element);
            for (std::size_t j : users->second) {
                if (j == i || decidedFor[j] == i) {
                    continue;
                }
                decidedFor[j] = i;
                if (Pairs(cursor, i, j)) {
                    found.push_back(j);
                }
            }
        }
        return found;
    }

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    bool Pairs(const GlobalElementIterator& element, std::size_t i, std::size_t j) const {
        if (element.Done()) {
            return false;
        }
        const int order = elementOrder(element.GetElementType().c_str());
        if (order == 1) {
            return true;
        }
        return isMidsideNode(element, ids[i]) != isMidsideNode(element, ids[j]);
    }

    ElemManager& elements;
    std::vector<int> ids;
    std::vector<std::vector<int>> elementsOf;
    std::unordered_map<int, std::vector<std::size_t>> nodesOf;
    // The node whose neighbours were last decided against each node.
    std::vector<std::size_t> decidedFor;
};

double Distance(NodeManager& nodes, int a, int b) {
    double p[3];
    double q[3];
    globalNodePosition(nodes, a, p);
    globalNodePosition(nodes, b, q);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

// A grid flux of the nodes' own concentrated fluxes ("distributionType" 0): each node's value as
// it is.
bool HoldsNodalValues(const HeatLoad& heat) {
    return heat.load.Has(LbcNames::kDistributionType) &&
           heat.load.GetInteger(LbcNames::kDistributionType) == kNodalFluxValues;
}

void WriteNodalFluxes(const HeatLoad& heat) {
    heat.KeywordLine();
    forEachLbcLocation(heat.locations, [&](const LbcLocation& location) {
        if (heat.NodeIn(location.GetId())) {
            heat.Deck().writeInt(location.GetId()).writeText(", 11, ");
            heat.Deck().writeReal(heat.Value(location)).writeText("\n");
        }
    });
    heat.Amplitude();
}

LoadCount WriteGridFlux(const HeatLoad& heat) {
    if (HoldsNodalValues(heat)) {
        if (heat.LacksValue(false, false)) {
            return LeftOutWithoutValue(heat, "a node has no heat flux value");
        }
        // Nodal values are a node's: a location of an element, a face or an edge is never
        // written at the node whose number is its element's id.
        bool onNodes = true;
        forEachLbcLocation(heat.locations, [&](const LbcLocation& location) {
            onNodes = onNodes && isNodeLocation(location);
        });
        if (!onNodes) {
            return LeftOutWithoutValue(heat,
                                       "its nodal heat flux values are given on a place that is "
                                       "not a node");
        }
        WriteNodalFluxes(heat);
        return kLoadCounted;
    }
    if (heat.locations.NumLocations() == 1) {
        return kLoadNotCounted;
    }
    // The edge's flux is the first location's, shared among the nodes.
    if (heat.LacksValue(true, false)) {
        return LeftOutWithoutValue(heat, "it has no heat flux value");
    }
    FeModel* model = heat.step.model;
    std::vector<int> ids;
    forEachLbcLocation(heat.locations,
                       [&](const LbcLocation& location) { ids.push_back(location.GetId()); });
    ElemManager& elements = model->GetElemManager();
    NodeManager& nodes = model->GetNodeManager();
    GridNodes grid(elements, std::move(ids));
    std::vector<std::pair<int, double>> written;
    for (std::size_t i = 0; i < grid.Count(); ++i) {
        const int id = grid.Id(i);
        if (!heat.NodeIn(id)) {
            continue;
        }
        if (grid.ElementsOf(i).empty()) {
            LogOrphanNode(id);
            written.emplace_back(id, 0.0);
            continue;
        }
        const std::vector<std::size_t> neighbours = grid.Neighbours(i);
        double length = 0.0;
        if (neighbours.size() == 1) {
            length = 0.5 * Distance(nodes, id, grid.Id(neighbours[0]));
        } else if (neighbours.size() == 2) {
            length = 0.5 * Distance(nodes, grid.Id(neighbours[0]), grid.Id(neighbours[1]));
        }
        const double thickness =
            EdgeThickness(model, elements.Find(grid.ElementsOf(i).front()), id);
        written.emplace_back(id, length * thickness);
    }
    heat.KeywordLine();
    const double flux = heat.Value(firstLbcLocation(heat.locations));
    for (const auto& [id, area] : written) {
        heat.Deck().writeInt(id).writeText(", 11, ").writeReal(flux * area).writeText("\n");
    }
    heat.Amplitude();
    return kLoadCounted;
}

// Volume heat on elements: "<id>, BF, <value>" per element. An element without a value leaves
// the whole load out, named in the .diag (a blank would read as no heat).
LoadCount WriteVolumeHeat(const HeatLoad& heat) {
    const int firstType = firstLbcLocation(heat.locations).GetLocationType();
    if (firstType == kOnElement || firstType == kOnFace) {
        std::vector<std::pair<int, double>> sources;
        bool lacksValue = false;
        forEachLbcLocation(heat.locations, [&](const LbcLocation& location) {
            if (heat.ElementIn(location.GetId())) {
                sources.emplace_back(location.GetId(), heat.Value(location));
                lacksValue = lacksValue || IsUnsetValue(sources.back().second);
            }
        });
        if (lacksValue) {
            heat.Deck().skipItem("load", heat.load.GetName(),
                                 "an element has no volume heat value");
            return kLoadNotCounted;
        }
        heat.KeywordLine();
        for (const auto& [id, value] : sources) {
            WriteLabelledLine(heat.Deck(), id, "BF", value);
        }
    } else {
        heat.KeywordLine();
        if (firstType == kOnNode) {
            GetAbaqusLogger()->Log(HostServices::Translate(
                "      WARNING : wrong distribution type for volume heat generation. Skip it."));
            heat.Deck().skipItem("load", heat.load.GetName(), "its volume heat lies on nodes");
        }
    }
    heat.Amplitude();
    return kLoadCounted;
}

// "<id>, <label>, <temperature>,<emissivity>"
void WriteRadiationLine(wabDeck& deck, int id, const std::string& label, double temperature,
                        const LbcLocation& location) {
    deck.writeInt(id).writeText(", ").writeString(label).writeText(", ").writeReal(temperature);
    deck.writeText(",").writeReal(location.GetValue(kEmissivity, kUnsetValue)).writeText("\n");
}

void WriteElementRadiation(const HeatLoad& heat) {
    heat.KeywordLine();
    const int firstType = firstLbcLocation(heat.locations).GetLocationType();
    if (firstType == kOnElement || firstType == kOnFace) {
        const ElementFamily family = heat.FirstFamily();
        if (IsShellFamily(family) || IsSolidFamily(family) || IsAxisymmetricFamily(family)) {
            const bool shellSides =
                !IsAxisymmetric(heat.step.analysisType) && IsShellFamily(family);
            forEachLbcLocation(heat.locations, [&](const LbcLocation& location) {
                if (!heat.ElementIn(location.GetId())) {
                    return;
                }
                const int face = heat.FaceLabel(location, family);
                if (face != kNoFace) {
                    WriteRadiationLine(
                        heat.Deck(), location.GetId(),
                        shellSides ? shellSideLabel('R', face) : "R" + IntToString(face),
                        heat.Value(location), location);
                }
            });
        }
    } else {
        forEachLbcLocation(heat.locations, [&](const LbcLocation& location) {
            if (heat.NodeIn(location.GetId())) {
                WriteRadiationLine(heat.Deck(), location.GetId(), "R", heat.Untimed(location),
                                   location);
            }
        });
    }
    heat.Amplitude();
}

void WriteEdgeRadiation(const HeatLoad& heat) {
    if (firstLbcLocation(heat.locations).GetLocationType() != kOnEdge) {
        throw LbcWriterStop("Distribution for SpaceRadiationNodes is not ON_ELEM_EDGE.");
    }
    heat.KeywordLine();
    const ElementFamily family = heat.FirstFamily();
    forEachLbcLocation(heat.locations, [&](const LbcLocation& location) {
        if (!heat.ElementIn(location.GetId())) {
            return;
        }
        const int face = heat.FaceLabel(location, family);
        if (face != kNoFace) {
            WriteRadiationLine(heat.Deck(), location.GetId(), "R" + IntToString(face),
                               heat.Value(location), location);
        }
    });
    heat.Amplitude();
}

LoadCount SurfaceFlux(const HeatLoad& heat) {
    return WriteSurfaceFlux(heat);
}
LoadCount NodeVolumeHeat(const HeatLoad& heat) {
    GetAbaqusLogger()->Log(HostServices::Translate(
        "      WARNING : *CFLUX does not apply for volume heat generation. Skip it."));
    heat.Deck().skipItem("load", heat.load.GetName(), "its volume heat lies on nodes");
    return kLoadCounted;
}
LoadCount ElementVolumeHeat(const HeatLoad& heat) {
    return WriteVolumeHeat(heat);
}
LoadCount ElementRadiation(const HeatLoad& heat) {
    if (heat.LacksValue(false, true)) {
        return LeftOutWithoutValue(heat, "a location has no sink temperature or emissivity");
    }
    WriteElementRadiation(heat);
    return kLoadCounted;
}
LoadCount EdgeRadiation(const HeatLoad& heat) {
    if (firstLbcLocation(heat.locations).GetLocationType() == kOnEdge &&
        heat.LacksValue(false, true)) {
        return LeftOutWithoutValue(heat, "a location has no sink temperature or emissivity");
    }
    WriteEdgeRadiation(heat);
    return kLoadCounted;
}

// The row writers in the order of LbcRows::Heat.
struct HeatType {
    const char* property;  // the property that may depend on time
    int quantity;          // of its BTU factor; 0 for none
    LoadCount (*write)(const HeatLoad&);
};
constexpr HeatType kHeatTypes[] = {
    {kHeatFlux, kHeatFluxQuantity, SurfaceFlux},
    {kHeatFlux, kHeatFluxQuantity, WriteGridFlux},
    {kVolumeHeat, kVolumeHeatQuantity, NodeVolumeHeat},
    {kVolumeHeat, kVolumeHeatQuantity, ElementVolumeHeat},
    {kSinkTemperature, 0, ElementRadiation},
    {kSinkTemperature, 0, EdgeRadiation},
};
static_assert(sizeof kHeatTypes / sizeof kHeatTypes[0] == LbcRows::kHeatRows, "one writer a row");

}  // namespace

LoadCount writeHeatLoad(const LoadStep& step, int row, AttAccessProxy<LbcManager> load,
                        DistributedLbc locations) {
    if (row < 0 || row >= LbcRows::kHeatRows) {
        return kLoadNotCounted;
    }
    const HeatType& type = kHeatTypes[row];
    const HeatLoad heat(step, load, std::move(locations), type.property, type.quantity);
    return type.write(heat);
}

}  // namespace PelmorOrvia
