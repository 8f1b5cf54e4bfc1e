// Face pressures of a *DLOAD block as spatial fields: every loaded face becomes a sample at the
// centre of its nodes carrying its pressure; the samples become fields over x, y, z
// ("NormalPressure_Spatial", then "NormalPressure_Spatial(k)" for faces whose centres coincide
// with another's), and each field one record "2D3DFaceNormalSpatialPressure" on its element
// faces (card "*DLOAD", load, tag = the block position, named by the manager, the node-id table
// policy: ADDITIVE, duplicates allowed).
//
// Targets: an element the model lacks is skipped; a shell takes the side rule of the plain face
// pressure and keeps any face number; another element is skipped for a negative face number. A
// face's label reads as the plain face pressure reads it: a *DSLOAD surface's S3 and up on a
// shell are its edges, which take the plain face pressure's record (no sample stands on them). An
// AMPLITUDE on the block is not used. Face look-ups that fail (an element type or family the
// face table lacks, a face the element does not have) throw and end the import.

#include <string>
#include <utility>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "import/AbaqusImporter.h"
#include "import/ElementTypeRevision.h"
#include "import/SpatialFieldBuilder.h"
#include "import/loads/DloadTargets.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/TargetSet.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kNeutralName = LbcTypes::k2D3DFaceNormalSpatialPressure;
constexpr const char* kSubtype = "Normal on 2D elements or 3D element faces - spatial";
constexpr int kSpatialDistribution = 19;
constexpr int kFieldCsysOption = 10;
// The host faces of a shell from its first edge on (its sides are faces 0 and 1).
constexpr int kFirstShellEdge = 2;

}  // namespace

int AbaqusImporter::UploadSpatialFacePressure(int n) {
    LbcManager& lbcs = model->GetLbcManager();
    ElemManager& elements = model->GetElemManager();
    NodeManager& nodes = model->GetNodeManager();
    SpatialFieldBuilder builder(model->GetFieldsManager(), elements, nodes);
    nodes.Sort();
    elements.Sort();
    if (n < 1 || n > history.DloadCount()) {
        return 0;
    }
    const DloadTargets targets = ReadDloadTargets(history, n);
    NameShellPositiveSidePressures(*this, n);
    const SampleKey key{n + 1, 1};
    std::vector<int> faceNodes;
    for (std::size_t i = 0; i < targets.elements.size(); ++i) {
        const int element = targets.elements[i];
        if (element < 1 || !elements.HasElement(element)) {
            continue;
        }
        double magnitude = targets.magnitudes[i];
        if (IsShellTypeName(elements.Find(element).GetElementType())) {
            if (NegatedOnShell(targets, i)) {
                magnitude = -magnitude;
            }
        } else if (targets.faces[i] < 0) {
            continue;
        }
        const std::pair<int, int> face{
            element, HostFaceOfLabel(elements.Find(element).GetElementType(), targets.faces[i],
                                     targets.onSurface ? FaceLabelKind::kSurfacePressure
                                                       : FaceLabelKind::kPressure)};
        if (face.second >= kFirstShellEdge &&
            IsShellTypeName(elements.Find(element).GetElementType())) {
            // A shell's edge is no face a spatial field's sample stands on: its pressure is
            // held as the plain face pressure holds it.
            AddFacePressure(lbcs, targets.position, element, face.second, magnitude);
            continue;
        }
        builder.GetFaceNodes(face, faceNodes);
        builder.AddFaceSample(face, faceNodes, key, {magnitude});
    }
    std::vector<TargetSet> targetSets;
    std::vector<SampleKey> keys;
    std::vector<Table*> tables;
    BuildSpatialFields(builder, "NormalPressure_Spatial", {"Pressure_"}, {kPressureQuantity},
                       kSimulationContext, targetSets, keys, tables);
    const LoadRecordType type{kNeutralName, "*DLOAD", kSubtype, eLOAD};
    for (std::size_t j = 0; j < tables.size(); ++j) {
        Attributes attributes;
        attributes.SetInteger(LbcNames::kDistributionType, kSpatialDistribution);
        attributes.SetInteger(LbcNames::kCSYSOption, kFieldCsysOption);
        attributes.SetTable(LbcNames::kTotalPressure, tables[j]);
        SetNodeIdTablePolicy(lbcs, kNeutralName);
        lbcs.AddToTargetSet("", type.neutralName, type.card, type.subtype, targets.position,
                            type.category, attributes, targetSets[j]);
    }
    return 0;
}

}  // namespace PelmorOrvia
