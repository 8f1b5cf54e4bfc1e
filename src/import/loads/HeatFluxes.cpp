// The heat-flux converters of a thermal deck. Records (load, tag = the block position, named by
// the manager, per-entity policy, so equal values of one block share a record):
//
//   block          neutral name                  card / subtype        property, targets
//   *CFLUX         "GridFlux"                    "*CFLUX" "Nodal"      "HeatFlux" (the node's
//                                                                      own), "distributionType"
//                                                                      0, nodes
//   *DFLUX         "UniformElmFlux"              "*DFLUX" "Elemental"  "HeatFlux", element faces
//   *DFLUX "BF"    "VolumeHeatAdditionElements"  "*DFLUX" "Elemental"  "QVOL", element faces
//
// A *DFLUX block's lines go by their own labels: a block that mixes body and face fluxes keeps
// both, as the solver reads it.
//
// *CFLUX: every node keeps its own concentrated flux (the values a block gives one node add
// up); "distributionType" 0 tells the export to write each node's value as it is. With an
// amplitude the flux is the block's table ("heat flux" over "time") scaled by the value. A node
// the model lacks makes nothing. No BTU factor.
//
// *DFLUX: targets (element, the host face of the label, HostFaceOfLabel: a shell's S2 and SPOS
// are its face 0, S1 and SNEG its face 1), element edges in an "Axisymmetric Thermal" deck; a zero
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
#include "import/ElementTypeRevision.h"
#include "import/loads/BlockTargets.h"
#include "import/loads/LoadImport.h"
#include "import/loads/NodeIdTotals.h"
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
#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {

namespace {

const LoadRecordType kGridFlux = {LbcTypes::kGridFlux, "*CFLUX", "Nodal", eLOAD};
// A grid flux whose values are the nodes' own concentrated fluxes, written back as they are.
constexpr int kNodalValues = 0;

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

// The block's amplitude table of the form, made once per block.
Table* FluxAmplitudeTable(AbaqusImporter& importer, int n, const FluxForm& form) {
    const std::string name = importer.history.DfluxAmplitudeName(n);
    Table* table =
        AddAmplitudeTable(importer.model->GetFieldsManager(), name, importer.history, name,
                          {FieldVariable(form.amplitudeVariable, form.amplitudeQuantity)},
                          [](double amplitude) { return Table::Row{amplitude}; });
    table->ApplyHeatEnergyFactors();
    return table;
}

// The targets of *DFLUX block n with face 0 where a line is a body flux (BF), so that a body flux
// and a face flux on one element stay apart; the values lines give one target add up.
BlockTargets ReadFluxTargets(abrHistory& history, int n) {
    BlockTargets block;
    block.position = history.DfluxPosition(n);
    const int count = history.DfluxTargetCount(n);
    if (count < 1) {
        return block;
    }
    const auto size = static_cast<std::size_t>(count);
    block.ids.assign(size, 0);
    block.faces.assign(size, 1);
    block.values.assign(size, 0.0);
    std::vector<unsigned char> body(size, 0);
    history.GetDfluxFaces(n, count, block.ids.data(), block.faces.data());
    history.GetDfluxValues(n, block.values.data());
    history.GetDfluxBodyRows(n, body.data());
    for (std::size_t k = 0; k < size; ++k) {
        block.faces[k] = body[k] != 0 ? 0 : block.faces[k];
    }
    AddRepeatedTargets(block.ids, block.faces, block.values, 1);
    return block;
}

// *DFLUX block n: one add per target with a non-zero value on an element the model has, a body
// flux's lines (BF) in the body form, the others in the surface form, so a block that mixes them
// keeps both as the solver does. Only is the one form to convert, or null for both.
void ConvertFluxBlock(AbaqusImporter& importer, int n, const FluxForm* only) {
    const BlockTargets block = ReadFluxTargets(importer.history, n);
    ElemManager& elements = importer.model->GetElemManager();
    LbcManager& lbcs = importer.model->GetLbcManager();
    const int targetKind = importer.GetAnalysisType() == kAxisymmetricThermalAnalysis
                               ? TargetSet::kElementEdges
                               : TargetSet::kElementFaces;
    const UnitsConverter& converter = UnitsConverter::Instance();
    const bool timed = importer.history.DfluxHasAmplitude(n);
    // The table of the first line's form is made before the targets are looked at: a block
    // without a target the model has still leaves it.
    Table* amplitudes[2] = {nullptr, nullptr};
    const bool firstBody = importer.history.DfluxIsBodyFlux(n);
    const FluxForm& first = firstBody ? kBodyFlux : kSurfaceFlux;
    if (timed && (only == nullptr || only == &first)) {
        amplitudes[firstBody ? 1 : 0] = FluxAmplitudeTable(importer, n, first);
    }
    for (std::size_t k = 0; k < block.Size(); ++k) {
        const int element = block.ids[k];
        const double value = block.Value(k);
        const bool bodyFlux = block.faces[k] == 0;
        const FluxForm& form = bodyFlux ? kBodyFlux : kSurfaceFlux;
        if ((only != nullptr && only != &form) || value == 0.0 || element < 1 ||
            !elements.HasElement(element)) {
            continue;
        }
        Table*& amplitude = amplitudes[bodyFlux ? 1 : 0];
        if (timed && amplitude == nullptr) {
            amplitude = FluxAmplitudeTable(importer, n, form);
        }
        Attributes attributes;
        if (amplitude != nullptr) {
            attributes.SetTableWithValues(form.property, amplitude, {value});
        } else {
            attributes.SetDouble(form.property, converter.ApplyBtuFactor(kHeatFluxQuantity, value));
            attributes.SetInteger(LbcNames::kDistributionType, 5);
        }
        // A body flux names no face: its element's first.
        const int face = bodyFlux ? 0
                                  : HostFaceOfLabel(elements.Find(element).GetElementType(),
                                                    block.faces[k], FaceLabelKind::kSide);
        TargetSet target(targetKind, std::vector<TargetSet::Item>{{element, face}});
        AddPerEntityRecord(lbcs, form.type, block.position, attributes, target);
    }
}

}  // namespace

int AbaqusImporter::UploadConcentratedFluxes() {
    NodeManager& nodes = model->GetNodeManager();
    LbcManager& lbcs = model->GetLbcManager();
    const int count = history.CfluxCount();
    for (int n = 1; n <= count; ++n) {
        Table* amplitude = nullptr;
        if (history.HasAmplitude(LOAD_CFLUX, n)) {
            const std::string name = history.AmplitudeName(LOAD_CFLUX, n);
            amplitude = AddAmplitudeTable(model->GetFieldsManager(), name, history, name,
                                          {FieldVariable("heat flux", kHeatFluxQuantity)},
                                          [](double a) { return Table::Row{a}; });
        }
        const BlockTargets block = ReadBlockTargets(history, kCfluxQueries, n);
        NodeIdTotals fluxes(1);
        for (std::size_t k = 0; k < block.Size(); ++k) {
            const double flux = block.Value(k);
            fluxes.Add(block.ids[k], &flux);
        }
        for (const std::size_t entry : EntriesInModel(fluxes, nodes)) {
            Attributes attributes;
            const double flux = fluxes.Sums(entry).front();
            if (amplitude != nullptr) {
                attributes.SetTableWithValues(LbcNames::kHeatFlux, amplitude, {flux});
            } else {
                attributes.SetDouble(LbcNames::kHeatFlux, flux);
            }
            attributes.SetInteger(LbcNames::kDistributionType, kNodalValues);
            TargetSet target(TargetSet::kNodes, std::vector<int>{fluxes.Ids()[entry]});
            AddPerEntityRecord(lbcs, kGridFlux, block.position, attributes, target);
        }
    }
    return 0;
}

int AbaqusImporter::UploadDistributedFluxes() {
    model->GetElemManager().Sort();
    const int count = history.DfluxCount();
    for (int n = 1; n <= count; ++n) {
        ConvertFluxBlock(*this, n, nullptr);
    }
    return 0;
}

int AbaqusImporter::UploadBodyFlux(int n) {
    if (n >= 1 && n <= history.DfluxCount()) {
        ConvertFluxBlock(*this, n, &kBodyFlux);
    }
    return 0;
}

}  // namespace PelmorOrvia
