// The heat-flux converters of a thermal deck. Records (load, tag = the block position, named by
// the manager, per-entity policy, so equal values of one block share a record):
//
//   block          neutral name                  card / subtype        property, targets
//   *CFLUX         "GridFlux"                    "*CFLUX" "Nodal"      "HeatFlux" (one value for
//                                                                      the whole block), nodes
//   *DFLUX         "UniformElmFlux"              "*DFLUX" "Elemental"  "HeatFlux", element faces
//   *DFLUX "BF"    "VolumeHeatAdditionElements"  "*DFLUX" "Elemental"  "QVOL", element faces
//
// *CFLUX: the block's values become one flux F for all its nodes. With q_min the smallest value,
// the minimum nodes are the targets within a relative 1e-5 of it (none when q_min is 0). Fewer
// than two: F is the mean value. Otherwise F = sum / (t * h), h the distance of the first two
// minimum nodes A and B, t the "element thickness" of the "Shell Property" of A's first element
// when that is a shell, else 1 (also when A belongs to no element). No BTU factor.
//
// *DFLUX: targets (element, face - 1), element edges in an "Axisymmetric Thermal" deck; a zero
// value or a missing element makes nothing. A plain value takes the BTU factor of a heat flux and
// "distributionType" 5; with an amplitude the property is the block's table ("heat flux" or
// "QVOL" over "time") scaled by the value. The table is asked to apply its BTU factors, which a
// table made by the import (not yet in the host) does not do: amplitude tables carry no factor.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "import/AbaqusImporter.h"
#include "import/loads/BlockTargets.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

const LoadRecordType kGridFlux = {LbcTypes::kGridFlux, "*CFLUX", "Nodal", eLOAD};

// One of the two *DFLUX forms.
struct FluxForm {
    LoadRecordType type;
    const char* property;
    // The dependent variable of the amplitude table and its quantity.
    const char* amplitudeVariable;
    int amplitudeQuantity;
};

const FluxForm kSurfaceFlux = {{LbcTypes::kUniformElmFlux, "*DFLUX", "Elemental", eLOAD},
                               LbcNames::kHeatFlux,
                               "heat flux",
                               kHeatFluxQuantity};
const FluxForm kBodyFlux = {{LbcTypes::kVolumeHeatAdditionElements, "*DFLUX", "Elemental", eLOAD},
                            LbcNames::kQvol,
                            LbcNames::kQvol,
                            kHeatGenerationQuantity};

constexpr double kMinimumTolerance = 1e-5;

bool IsMinimum(double value, double minimum) {
    const double relative = (value - minimum) / minimum;
    return std::isfinite(relative) && relative >= -kMinimumTolerance &&
           relative <= kMinimumTolerance;
}

// The thickness of the node's first element: its shell property's "element thickness" for a
// shell, else 1; 1 as well for a node that no element uses.
double FirstElementThickness(FeModel& model, int nodeId) {
    ElemManager& elements = model.GetElemManager();
    const std::vector<int> ids = elements.GetElementsOfNode(nodeId);
    if (ids.empty()) {
        return 1.0;
    }
    const GlobalElementIterator element = elements.Find(ids.front());
    if (!IsShellFamily(FamilyOfType(element.GetElementType()))) {
        return 1.0;
    }
    const int property = element.GetPhysProp(MeshCollectorNames::kShellProperty);
    return model.GetPhysPropManager().Find(property).GetDouble(PhysicalNames::kElementThickness,
                                                               kUnsetValue);
}

double Distance(NodeManager& nodes, int a, int b) {
    double first[3] = {};
    double second[3] = {};
    nodes.GetCoordinates(a, first);
    nodes.GetCoordinates(b, second);
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) {
        sum += (first[k] - second[k]) * (first[k] - second[k]);
    }
    return std::sqrt(sum);
}

// The one flux of a *CFLUX block (see the file comment). Minimum nodes are looked for among the
// targets the model has: a node it lacks has no coordinates to measure.
double GridFlux(FeModel& model, const BlockTargets& block) {
    NodeManager& nodes = model.GetNodeManager();
    double minimum = block.Value(0);
    double sum = 0.0;
    for (std::size_t k = 0; k < block.Size(); ++k) {
        minimum = std::min(minimum, block.Value(k));
        sum += block.Value(k);
    }
    std::vector<int> minimumNodes;
    for (std::size_t k = 0; k < block.Size() && minimumNodes.size() < 2; ++k) {
        if (IsMinimum(block.Value(k), minimum) && ModelHasNode(nodes, block.ids[k])) {
            minimumNodes.push_back(block.ids[k]);
        }
    }
    if (minimumNodes.size() < 2) {
        return sum / static_cast<double>(block.Size());
    }
    const double length = Distance(nodes, minimumNodes[0], minimumNodes[1]);
    return sum / (FirstElementThickness(model, minimumNodes[0]) * length);
}

// The block's amplitude table of the form, made once per block.
Table* FluxAmplitudeTable(AbaqusImporter& importer, int n, const FluxForm& form) {
    const std::string name = importer.history.DfluxAmplitudeName(n);
    Table* table = AddAmplitudeTable(
        importer.model->GetFieldsManager(), name, importer.history.AmplitudeValues(name.c_str()),
        {FieldVariable(form.amplitudeVariable, form.amplitudeQuantity)},
        [](double amplitude) { return Table::Row{amplitude}; });
    table->ApplyHeatEnergyFactors();
    return table;
}

// *DFLUX block n in the form: one add per target with a non-zero value on an element the model
// has.
void ConvertFluxBlock(AbaqusImporter& importer, int n, const FluxForm& form) {
    Table* amplitude =
        importer.history.DfluxHasAmplitude(n) ? FluxAmplitudeTable(importer, n, form) : nullptr;
    const BlockTargets block = ReadBlockTargets(importer.history, kDfluxQueries, n);
    ElemManager& elements = importer.model->GetElemManager();
    LbcManager& lbcs = importer.model->GetLbcManager();
    const int targetKind = importer.GetAnalysisType() == kAxisymmetricThermalAnalysis
                               ? TargetSet::kElementEdges
                               : TargetSet::kElementFaces;
    const UnitsConverter& converter = UnitsConverter::Instance();
    for (std::size_t k = 0; k < block.Size(); ++k) {
        const int element = block.ids[k];
        const double value = block.Value(k);
        if (value == 0.0 || element < 1 || !elements.HasElement(element)) {
            continue;
        }
        Attributes attributes;
        if (amplitude != nullptr) {
            attributes.SetTableWithValues(form.property, amplitude, {value});
        } else {
            attributes.SetDouble(form.property, converter.ApplyBtuFactor(kHeatFluxQuantity, value));
            attributes.SetInteger(LbcNames::kDistributionType, 5);
        }
        TargetSet target(targetKind, std::vector<TargetSet::Item>{{element, block.faces[k] - 1}});
        AddPerEntityRecord(lbcs, form.type, block.position, attributes, target);
    }
}

}  // namespace

int AbaqusImporter::UploadConcentratedFluxes() {
    NodeManager& nodes = model->GetNodeManager();
    LbcManager& lbcs = model->GetLbcManager();
    const int count = history.CfluxCount();
    for (int n = 1; n <= count; ++n) {
        const BlockTargets block = ReadBlockTargets(history, kCfluxQueries, n);
        if (block.Size() == 0) {
            continue;
        }
        const double flux = GridFlux(*model, block);
        for (const int node : block.ids) {
            if (!ModelHasNode(nodes, node)) {
                continue;
            }
            Attributes attributes;
            attributes.SetDouble(LbcNames::kHeatFlux, flux);
            TargetSet target(TargetSet::kNodes, std::vector<int>{node});
            AddPerEntityRecord(lbcs, kGridFlux, block.position, attributes, target);
        }
    }
    return 0;
}

int AbaqusImporter::UploadDistributedFluxes() {
    model->GetElemManager().Sort();
    const int count = history.DfluxCount();
    for (int n = 1; n <= count; ++n) {
        if (history.DfluxIsBodyFlux(n)) {
            UploadBodyFlux(n);
            continue;
        }
        ConvertFluxBlock(*this, n, kSurfaceFlux);
    }
    return 0;
}

int AbaqusImporter::UploadBodyFlux(int n) {
    if (n >= 1 && n <= history.DfluxCount()) {
        ConvertFluxBlock(*this, n, kBodyFlux);
    }
    return 0;
}

}  // namespace PelmorOrvia
