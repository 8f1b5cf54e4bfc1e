// The film converters of a thermal deck: convection constraints (constraint, card "*FILM",
// subtype "Free", tag = the block position, named by the manager, per-entity policy) with
// "Temperature" (the sink as read; with the block's amplitude, that table scaled by the sink),
// "ConvCoeff" (the film coefficient times the BTU factor of a convection coefficient) and
// "distributionType" 5, or 19 for a film on faces of other elements (solids): the export then
// writes it face by face, as *FILM, not as *SFILM on a set of its own.
//
//   *SFILM target on                 neutral name        targets
//   any element, "Axisymmetric       "FreeConvection"    element edges (element, face - 1)
//   Thermal" deck
//   a "DC1D2" element                "FreeConvection"    the element
//   an element type beginning "DS"   "FreeConvection2d"  the element; "FilmType" = the host
//                                                        face of the label: 0 the positive
//                                                        side (F2, FPOS), 1 the negative (F1,
//                                                        FNEG), as the export reads it back
//   any other element                "FreeConvection"    element faces (element, the host face
//                                                        of the label, HostFaceOfLabel: a
//                                                        shell's F2 and FPOS are its face 0)
//   *CFILM                           "FreeConvection"    element edges (element, edge - 1) that
//                                                        the block's nodes outline on elements
//                                                        with edges (not solids)
//   *CFILM on a node no taken edge   "FreeConvection"    the node, with its own sink and
//   joins (a solid's node, a lone                        coefficient (a node film)
//   node of a shell)
//
// *SFILM targets on elements the model lacks make nothing. Every edge of a *CFILM block takes
// the sink and coefficient of the block's first target on a taken edge, the coefficient per
// area: a *CFILM line's coefficient is the node's, the coefficient per area times the area the
// node stands for, and the export writes an edge film so. The import divides by the same areas
// the export multiplies by (EdgeFilmAreas, query/EdgeFilmAreas.h), so a written coefficient
// comes back as the one written. An edge two shells share is taken once,
// from the first of them: the export gives an edge node the area of every edge held at it, so the
// same edge held twice would double the node's film.
//
// Element edges, by the element's node count alone (corners first, then mid-side nodes):
//
//   nodes  corners  edge k (1..n) joins       mid-side node of edge k
//   3      3        corner k, corner k % 3 + 1   -
//   4      4        corner k, corner k % 4 + 1   -
//   6      3        corner k, corner k % 3 + 1   node 3 + k
//   8      4        corner k, corner k % 4 + 1   node 4 + k
//
// Other node counts, and solid elements, have no edges.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "import/AbaqusImporter.h"
#include "import/ElementTypeRevision.h"
#include "import/loads/BlockTargets.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "query/EdgeFilmAreas.h"
#include "reader/history/abrLoadBC.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kFilmCard = "*FILM";
constexpr const char* kFilmSubtype = "Free";

const LoadRecordType kFreeConvection = {LbcTypes::kFreeConvection, kFilmCard, kFilmSubtype,
                                        eCONSTRAINT};
const LoadRecordType kFreeConvection2d = {LbcTypes::kFreeConvection2d, kFilmCard, kFilmSubtype,
                                          eCONSTRAINT};

// The edge layout of an element with that many nodes.
struct EdgeLayout {
    std::size_t nodes;
    std::size_t corners;
};

constexpr EdgeLayout kEdgeLayouts[] = {{3, 3}, {4, 4}, {6, 3}, {8, 4}};

// The layout of the node count; null for a count without edges.
const EdgeLayout* LayoutOf(std::size_t nodes) {
    for (const EdgeLayout& layout : kEdgeLayouts) {
        if (layout.nodes == nodes) {
            return &layout;
        }
    }
    return nullptr;
}

// The edge layout of the element: none for a solid, else the layout of its node count.
const EdgeLayout* EdgeLayoutOf(ElemManager& elements, int elementId) {
    const GlobalElementIterator element = elements.Find(elementId);
    if (IsSolidFamily(FamilyOfType(element.GetElementType()))) {
        return nullptr;
    }
    return LayoutOf(element.GetNodeIds().size());
}

// A film on solid element faces is written back face by face as *FILM, as the deck gave it;
// the other films take the constant distribution.
constexpr int kConstantFilm = 5;
constexpr int kFaceByFaceFilm = 19;

// The sink scales the block's amplitude table when it names one (the amplitude of a *FILM and
// *CFILM applies to the sink temperature). A film property's table stands for the coefficient.
Attributes FilmProperties(double sink, double coefficient, Table* amplitude,
                          int distribution = kConstantFilm, Table* filmProperty = nullptr) {
    Attributes attributes;
    SetValueOrScaledTable(attributes, LbcNames::kTemperature, sink, amplitude);
    if (filmProperty != nullptr) {
        // Taken as it stands: the table's coefficients with the factor 1.
        attributes.SetTableWithValues(LbcNames::kConvCoeff, filmProperty, {1.0});
    } else {
        attributes.SetDouble(
            LbcNames::kConvCoeff,
            UnitsConverter::Instance().ApplyBtuFactor(kConvectionCoefficientQuantity, coefficient));
    }
    attributes.SetInteger(LbcNames::kDistributionType, distribution);
    return attributes;
}

// The coefficient per area h of a node's coefficient c on the area a: the export writes h * a, so
// h is the division's result or a neighbour of it whose product with a is c to the bit, when one
// is; else the division's result. A written coefficient so comes back as the same h and is
// written again as the same c.
double PerAreaCoefficient(double c, double a) {
    const double h = c / a;
    for (const double candidate : {h, std::nextafter(h, HUGE_VAL), std::nextafter(h, -HUGE_VAL)}) {
        if (candidate * a == c) {
            return candidate;
        }
    }
    return h;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

int AbaqusImporter::UploadSurfaceFilms() {
    ElemManager& elements = model->GetElemManager();
    elements.Sort();
    LbcManager& lbcs = model->GetLbcManager();
    const bool axisymmetric = GetAnalysisType() == kAxisymmetricThermalAnalysis;
    const int count = history.SfilmCount();
    for (int n = 1; n <= count; ++n) {
        const BlockTargets block = ReadBlockTargets(history, kSfilmQueries, n);
        Table* amplitude = block.Size() > 0
                               ? BlockAmplitudeTable(*this, LOAD_SFILM, n, LbcNames::kTemperature,
                                                     kTemperatureQuantity)
                               : nullptr;
        Table* filmProperty = block.Size() > 0 ? FilmPropertyTable(LOAD_SFILM, n) : nullptr;
        for (std::size_t k = 0; k < block.Size(); ++k) {
            const int element = block.ids[k];
            if (element < 1 || !elements.HasElement(element)) {
                continue;
            }
            const std::string type = elements.Find(element).GetElementType();
            // An axisymmetric element's faces are its edges, numbered as the deck numbers them.
            const int hostFace = axisymmetric
                                     ? block.faces[k] - 1
                                     : HostFaceOfLabel(type, block.faces[k], FaceLabelKind::kSide);
            const std::vector<TargetSet::Item> face = {{element, hostFace}};
            const bool solidFace = !axisymmetric && type != "DC1D2" && !StartsWith(type, "DS");
            Attributes attributes =
                FilmProperties(block.Value(k, 0), block.Value(k, 1), amplitude,
                               solidFace ? kFaceByFaceFilm : kConstantFilm, filmProperty);
            if (axisymmetric) {
                TargetSet target(TargetSet::kElementEdges, face);
                AddPerEntityRecord(lbcs, kFreeConvection, block.position, attributes, target);
                continue;
            }
            TargetSet own(TargetSet::kElements, std::vector<int>{element});
            if (type == "DC1D2") {
                AddPerEntityRecord(lbcs, kFreeConvection, block.position, attributes, own);
            } else if (StartsWith(type, "DS")) {
                attributes.SetInteger(LbcNames::kFilmType, hostFace);
                AddPerEntityRecord(lbcs, kFreeConvection2d, block.position, attributes, own);
            } else {
                TargetSet target(TargetSet::kElementFaces, face);
                AddPerEntityRecord(lbcs, kFreeConvection, block.position, attributes, target);
            }
        }
    }
    return 0;
}

// What a *CFILM block's edges leave out, named at the block's line: the values of the lines of
// the nodes the taken edges join that are not the first such line's (every edge takes its sink
// and coefficient per area). A coefficient per area restates the first when the two agree to
// the last of the 13 significant digits the export writes at the least (each is a written
// nodal coefficient over its area: the roundings of the products and of the written numbers
// differ in the last digits).
void AbaqusImporter::NameFilmEdgeLosses(int n, const BlockTargets& block,
                                        const std::vector<double>& perArea,
                                        const std::unordered_set<int>& outlined,
                                        std::size_t first) {
    constexpr double kWrittenDigits = 1e-12;
    const abrLoadBC* read = history.LoadBlock(LOAD_CFILM, n);
    const int line = read != nullptr && read->ItemCount() > 0 ? read->ItemAt(0).Line() : 0;
    bool otherValues = false;
    for (std::size_t k = 0; k < block.Size(); ++k) {
        const double scale = std::max(std::fabs(perArea[k]), std::fabs(perArea[first]));
        otherValues =
            otherValues || (outlined.count(block.ids[k]) != 0 &&
                            (block.Value(k, 0) != block.Value(first, 0) ||
                             std::fabs(perArea[k] - perArea[first]) > kWrittenDigits * scale));
    }
    if (otherValues) {
        NameAt(Fate::kChanged, line,
               TranslatedMessage(
                   "  ...WARNING : %s, line %s: every edge of the *CFILM "
                   "block takes the sink and coefficient of its first line; "
                   "the other values of the block are left out",
                   {fields.lineMap.File(line), std::to_string(fields.lineMap.Line(line))}));
    }
}

int AbaqusImporter::UploadConcentratedFilms() {
    LbcManager& lbcs = model->GetLbcManager();
    ElemManager& elements = model->GetElemManager();
    const int count = history.CfilmCount();
    for (int n = 1; n <= count; ++n) {
        const BlockTargets block = ReadBlockTargets(history, kCfilmQueries, n);
        if (block.Size() == 0) {
            continue;
        }
        Table* amplitude =
            BlockAmplitudeTable(*this, LOAD_CFILM, n, LbcNames::kTemperature, kTemperatureQuantity);
        Table* filmProperty = FilmPropertyTable(LOAD_CFILM, n);
        std::vector<int> elementIds;
        std::vector<int> edges;
        EdgesFromNodes(elementIds, edges, block.ids);
        std::unordered_set<int> outlined;
        std::vector<int> edgeNodes;
        EdgeFilmAreas areas(model);
        for (std::size_t k = 0; k < elementIds.size(); ++k) {
            edgeNodes.clear();
            EdgeNodes(edgeNodes, edges[k], elementIds[k]);
            outlined.insert(edgeNodes.begin(), edgeNodes.end());
            areas.AddEdge(elements.Find(elementIds[k]), edges[k]);
        }
        // A line's coefficient is the node's: the coefficient per area times the area the
        // export gives the node on the taken edges. Without an area (a shell without thickness,
        // whose film the export does not write) it is taken as it stands.
        std::vector<double> perArea(block.Size());
        std::size_t first = block.Size();
        for (std::size_t k = 0; k < block.Size(); ++k) {
            const double area = areas.AreaOf(block.ids[k]);
            perArea[k] =
                area > 0.0 ? PerAreaCoefficient(block.Value(k, 1), area) : block.Value(k, 1);
            first = first == block.Size() && outlined.count(block.ids[k]) != 0 ? k : first;
        }
        if (first < block.Size()) {
            const Attributes attributes = FilmProperties(block.Value(first, 0), perArea[first],
                                                         amplitude, kConstantFilm, filmProperty);
            for (std::size_t k = 0; k < elementIds.size(); ++k) {
                TargetSet target(TargetSet::kElementEdges,
                                 std::vector<TargetSet::Item>{{elementIds[k], edges[k] - 1}});
                AddPerEntityRecord(lbcs, kFreeConvection, block.position, attributes, target);
            }
            NameFilmEdgeLosses(n, block, perArea, outlined, first);
        }
        // A node no taken edge joins (a solid's node, or a shell's node no other node of the
        // block shares an edge with) is a node film of its own line's sink and coefficient, as
        // the export writes one.
        for (std::size_t k = 0; k < block.Size(); ++k) {
            if (!ModelHasNode(model->GetNodeManager(), block.ids[k]) ||
                outlined.count(block.ids[k]) != 0) {
                continue;
            }
            const Attributes own = FilmProperties(block.Value(k, 0), block.Value(k, 1), amplitude,
                                                  kConstantFilm, filmProperty);
            TargetSet target(TargetSet::kNodes, std::vector<int>{block.ids[k]});
            AddPerEntityRecord(lbcs, kFreeConvection, block.position, own, target);
        }
    }
    NameFilmPropertiesNotTaken();
    return 0;
}

Table* AbaqusImporter::FilmPropertyTable(int kind, int n) {
    const abrLoadBC* read = history.LoadBlock(kind, n);
    if (read == nullptr || read->ItemCount() == 0) {
        return nullptr;
    }
    const abrLoadItem& first = read->ItemAt(0);
    const std::string& name = first.FilmProperty();
    // One block holds one coefficient form: a line whose coefficient is another table than the
    // first line's, or a table beside its number (or a number beside its table), is held
    // without its own.
    for (const abrLoadItem& item : read->Items()) {
        if (item.FilmProperty() != name) {
            const std::string own = item.FilmProperty().empty() ? "a number" : item.FilmProperty();
            const std::string firsts = name.empty() ? "a number" : "*FILM PROPERTY " + name;
            WarnAtLine(item.Line(), "the film line's coefficient (" + own +
                                        ") is not of the kind of its block's first line (" +
                                        firsts + "): the line is held without it");
        }
    }
    if (name.empty()) {
        return nullptr;
    }
    const auto made = filmPropertyTables.find(name);
    if (made != filmPropertyTables.end()) {
        return made->second;
    }
    const abrHistory::FilmProperty* property = history.FindFilmProperty(name);
    if (property == nullptr || property->rows.empty()) {
        ChangeAtLine(first.Line(), "0",
                     "the film line names the *FILM PROPERTY " + name +
                         (property == nullptr ? ", which the deck does not define"
                                              : ", which gives no row") +
                         ": its film coefficient is held as 0");
        return nullptr;
    }
    const UnitsConverter& converter = UnitsConverter::Instance();
    Table::Rows temperatures;
    Table::Rows coefficients;
    for (const auto& [coefficient, temperature] : property->rows) {
        temperatures.push_back({temperature});
        coefficients.push_back(
            {converter.ApplyBtuFactor(kConvectionCoefficientQuantity, coefficient)});
    }
    Table* table = model->GetFieldsManager().AddField(
        property->name, {FieldVariable(LbcNames::kTemperature, kTemperatureQuantity)},
        {FieldVariable(LbcNames::kConvCoeff, kConvectionCoefficientQuantity)}, temperatures,
        coefficients, kSimulationContext, 0, false);
    filmPropertyTables.emplace(name, table);
    return table;
}

void AbaqusImporter::NameFilmPropertiesNotTaken() {
    for (const abrHistory::FilmProperty& property : history.FilmProperties()) {
        if (filmPropertyTables.count(property.name) == 0) {
            WarnAtLine(property.line, "*FILM PROPERTY " + property.name +
                                          " is named by no film line the import holds: it is "
                                          "left out");
        }
    }
}

void AbaqusImporter::EdgesFromNodes(std::vector<int>& elementIds, std::vector<int>& edges,
                                    const std::vector<int>& nodeIds) {
    const std::unordered_set<int> listed(nodeIds.begin(), nodeIds.end());
    std::unordered_set<int> taken;
    // The edges taken, by their two corners (the lower id first).
    std::set<std::pair<int, int>> takenEdges;
    ElemManager& elements = model->GetElemManager();
    std::vector<int> nodeEdges;
    std::vector<int> edgeNodes;
    for (const int node : nodeIds) {
        for (const int element : elements.GetElementsOfNode(node)) {
            nodeEdges.clear();
            EdgesAtNode(nodeEdges, node, element);
            for (const int edge : nodeEdges) {
                edgeNodes.clear();
                EdgeNodes(edgeNodes, edge, element);
                if (edgeNodes.size() < 2 || taken.count(element) != 0) {
                    continue;
                }
                const std::pair<int, int> corners = std::minmax(edgeNodes[0], edgeNodes[1]);
                const bool joins = std::any_of(edgeNodes.begin(), edgeNodes.end(), [&](int other) {
                    return other != node && listed.count(other) != 0;
                });
                if (joins && takenEdges.insert(corners).second) {
                    taken.insert(element);
                    elementIds.push_back(element);
                    edges.push_back(edge);
                }
            }
        }
    }
}

void AbaqusImporter::EdgesAtNode(std::vector<int>& edges, int nodeId, int elementId) {
    const std::vector<int> nodes = model->GetElemManager().Find(elementId).GetNodeIds();
    const EdgeLayout* layout = EdgeLayoutOf(model->GetElemManager(), elementId);
    if (layout == nullptr) {
        return;
    }
    std::size_t place = 0;
    while (place < nodes.size() && nodes[place] != nodeId) {
        ++place;
    }
    if (place == nodes.size()) {
        place = 0;
    }
    const int corners = static_cast<int>(layout->corners);
    const int b = static_cast<int>(place);
    if (b < corners) {
        edges.push_back(b + 1);
        edges.push_back(b == 0 ? corners : b);
    } else {
        edges.push_back(b - corners + 1);
    }
}

void AbaqusImporter::EdgeNodes(std::vector<int>& nodeIds, int edge, int elementId) {
    const std::vector<int> nodes = model->GetElemManager().Find(elementId).GetNodeIds();
    const EdgeLayout* layout = EdgeLayoutOf(model->GetElemManager(), elementId);
    if (layout == nullptr || edge < 1 || edge > static_cast<int>(layout->corners)) {
        return;
    }
    const auto k = static_cast<std::size_t>(edge);
    nodeIds.push_back(nodes[k - 1]);
    nodeIds.push_back(nodes[k == layout->corners ? 0 : k]);
    if (layout->nodes > layout->corners) {
        nodeIds.push_back(nodes[k + layout->corners - 1]);
    }
}

}  // namespace PelmorOrvia
