// The *RADIATE converter of a thermal deck: one add per target face, "SpaceRadiationElements"
// (load, card "*RADIATE", subtype "Space", tag = the block position, named by the manager,
// per-entity policy) with "TempAbsolute" (the sink; with the block's amplitude, that table scaled
// by the sink), "SurfaceEmissivity" and "distributionType" 5 as read (no unit or BTU factor) on the
// element face (element, the host face of the label by HostFaceOfLabel: a shell's R2 and RPOS are
// its face 0, R1 and RNEG its face 1). Targets on elements the model lacks make nothing; an
// "Axisymmetric Thermal" deck makes nothing at all, each block named at its lines.

#include <vector>

#include "import/AbaqusImporter.h"
#include "import/ElementTypeRevision.h"
#include "import/loads/BlockTargets.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {

namespace {

const LoadRecordType kSpaceRadiation = {LbcTypes::kSpaceRadiationElements, "*RADIATE", "Space",
                                        eLOAD};

}  // namespace

int AbaqusImporter::UploadRadiation() {
    if (GetAnalysisType() == kAxisymmetricThermalAnalysis) {
        // No host form: every block is named at its lines, never counted as sent.
        for (int n = 1; n <= history.RadiateCount(); ++n) {
            RefuseLoadBlock(LOAD_RADIATE, n,
                            "the host holds no radiation on the faces of an axisymmetric model");
        }
        return 0;
    }
    ElemManager& elements = model->GetElemManager();
    elements.Sort();
    LbcManager& lbcs = model->GetLbcManager();
    const int count = history.RadiateCount();
    for (int n = 1; n <= count; ++n) {
        const BlockTargets block = ReadBlockTargets(history, kRadiateQueries, n);
        // The amplitude of a *RADIATE applies to the sink temperature.
        Table* amplitude = block.Size() > 0
                               ? BlockAmplitudeTable(*this, LOAD_RADIATE, n,
                                                     LbcNames::kTempAbsolute, kTemperatureQuantity)
                               : nullptr;
        for (std::size_t k = 0; k < block.Size(); ++k) {
            const int element = block.ids[k];
            if (element < 1 || !elements.HasElement(element)) {
                continue;
            }
            Attributes attributes;
            SetValueOrScaledTable(attributes, LbcNames::kTempAbsolute, block.Value(k, 0),
                                  amplitude);
            attributes.SetDouble(LbcNames::kSurfaceEmissivity, block.Value(k, 1));
            attributes.SetInteger(LbcNames::kDistributionType, 5);
            TargetSet target(TargetSet::kElementFaces,
                             std::vector<TargetSet::Item>{
                                 {element, HostFaceOfLabel(elements.Find(element).GetElementType(),
                                                           block.faces[k], FaceLabelKind::kSide)}});
            AddPerEntityRecord(lbcs, kSpaceRadiation, block.position, attributes, target);
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
