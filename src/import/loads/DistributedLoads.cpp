// The *DLOAD dispatchers and the pressure converters: pressures on element faces (or, in an
// axisymmetric deck, on element edges), with and without an amplitude, and pressures on beams.
// Gravity, centrifugal and rotary loads and the spatial face pressures have converters of their
// own.
//
// Records (card "*DLOAD", load, tag = the block position, named by the manager, per-entity
// policy): one add per target the model has, so equal magnitudes of one block share a record.
//
//   form                     neutral name              subtype / pressure property / targets
//   face, not axisymmetric   "2D3DFaceNormalPressure"  "Normal pressure on 2D elements or 3D
//                                                      element faces", "TotalPressure",
//                                                      element faces (element, face - 1)
//   face, axisymmetric       "AxiXYNormalPressure"     "PressureAlongEdge", "NormalPressure",
//                                                      element edges (element, face - 1)
//   beam, "Structural" only  "1DPressure"              "On beams", "loadType" = face - 1 (the
//                                                      load's direction) and "P1", elements
//
// Shell faces: a *DLOAD label on a shell (P, P1 ... P6) is the pressure on its side, host face
// 0, as the solver reads it; a *DSLOAD takes its surface's labels, whose S3 to S6 are the
// shell's edges (host faces 2 to 5), loaded over the edge's face of the shell's thickness.
//
// Shell sign: on an element whose collector type is one of ShellElementTypes the magnitude is
// negated when the element lies on the negative side of a surface (the first surface listing
// the element, else the first of its element sets that a surface lists as such). With an
// amplitude the pressure property is the block's amplitude table ("pressure_1" over "time")
// with the magnitude as its scale value; the side rule and the beam form are the same as
// without one.

#include <iterator>
#include <string>
#include <vector>

#include "catalog/ElementCatalog.h"
#include "import/AbaqusImporter.h"
#include "import/ElementTypeRevision.h"
#include "import/loads/DloadTargets.h"
#include "import/loads/LoadImport.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/values/FieldsManager.h"
#include "pelmor_api/values/TargetSet.h"
#include "reader/history/LoadLabel.h"
#include "reader/history/abrLoadBCKind.h"

namespace PelmorOrvia {

namespace {

// One way of turning a *DLOAD target into a record.
struct PressureForm {
    LoadRecordType type;
    int targetKind;
    // The shell side rule applies.
    bool shellSign;
    // The beam form writes the load's direction ("loadType", face - 1) first.
    bool loadType;
    const char* pressure;
};

const PressureForm kFacePressure = {{LbcTypes::k2D3DFaceNormalPressure, "*DLOAD",
                                     "Normal pressure on 2D elements or 3D element faces", eLOAD},
                                    TargetSet::kElementFaces,
                                    true,
                                    false,
                                    LbcNames::kTotalPressure};
const PressureForm kAxisymmetricEdgePressure = {
    {LbcTypes::kAxiXYNormalPressure, "*DLOAD", "PressureAlongEdge", eLOAD},
    TargetSet::kElementEdges,
    true,
    false,
    LbcNames::kNormalPressure};
const PressureForm kBeamPressure = {{LbcTypes::k1DPressure, "*DLOAD", "On beams", eLOAD},
                                    TargetSet::kElements,
                                    false,
                                    true,
                                    LbcNames::kP1};

// The magnitude alone, or as the scale of the amplitude table when there is one.
Attributes PressureProperties(const PressureForm& form, int face, double magnitude,
                              Table* amplitude) {
    Attributes attributes;
    if (form.loadType) {
        attributes.SetInteger(LbcNames::kLoadType, face - 1);
    }
    if (amplitude != nullptr) {
        attributes.SetTableWithValues(form.pressure, amplitude, {magnitude});
    } else {
        attributes.SetDouble(form.pressure, magnitude);
    }
    return attributes;
}

const PressureForm& FacePressureForm(const AbaqusImporter& importer) {
    return IsAxisymmetricStructural(importer.GetAnalysisType()) ? kAxisymmetricEdgePressure
                                                                : kFacePressure;
}

// One add per target the model has. A *DSLOAD on a shell's positive side takes the negated
// magnitude (NegatedOnShell).
void ConvertPressureTargets(AbaqusImporter& importer, int n, const PressureForm& form,
                            Table* amplitude) {
    const DloadTargets targets = ReadDloadTargets(importer.history, n);
    ElemManager& elements = importer.model->GetElemManager();
    LbcManager& lbcs = importer.model->GetLbcManager();
    for (std::size_t i = 0; i < targets.elements.size(); ++i) {
        const int element = targets.elements[i];
        if (element < 1 || !elements.HasElement(element)) {
            continue;
        }
        double magnitude = targets.magnitudes[i];
        if (form.shellSign && IsShellTypeName(elements.Find(element).GetElementType()) &&
            NegatedOnShell(targets, i)) {
            magnitude = -magnitude;
        }
        const Attributes attributes =
            PressureProperties(form, targets.faces[i], magnitude, amplitude);
        TargetSet target =
            form.targetKind == TargetSet::kElements
                ? TargetSet(form.targetKind, std::vector<int>{element})
                : TargetSet(
                      form.targetKind,
                      std::vector<TargetSet::Item>{
                          {element, HostFaceOfLabel(
                                        elements.Find(element).GetElementType(), targets.faces[i],
                                        targets.onSurface ? FaceLabelKind::kSurfacePressure
                                                          : FaceLabelKind::kPressure)}});
        AddPerEntityRecord(lbcs, form.type, targets.position, attributes, target);
    }
}

// The block's amplitude table: "time" -> "pressure_1" (Pressure), one row per amplitude pair.
Table* PressureAmplitudeTable(AbaqusImporter& importer, int n) {
    const std::string name = importer.history.DloadAmplitudeName(n);
    return AddAmplitudeTable(importer.model->GetFieldsManager(), name, importer.history, name,
                             {FieldVariable("pressure_1", kPressureQuantity)},
                             [](double amplitude) { return Table::Row{amplitude}; });
}

// The block's converter for the pressures: face (or edge) pressure, or beam pressure.
using PressureConverter = int (AbaqusImporter::*)(int);

// Dispatch by the kinds of the block's lines: its face (or beam) lines go to the pressure
// converter, its body lines (GRAV, CENTRIF, CENT, ROTA) to the body-load converter; a block
// that mixes them gives both, as the solver reads it. The beam form is chosen by the first
// face line's element.
int DispatchDistributedLoads(AbaqusImporter& importer, PressureConverter facePressure) {
    importer.model->GetElemManager().Sort();
    const int count = importer.history.DloadCount();
    for (int n = 1; n <= count; ++n) {
        const abrLoadBC* block = importer.history.LoadBlock(LOAD_DLOAD, n);
        if (block == nullptr) {
            continue;
        }
        bool bodyLines = false;
        bool faceLines = false;
        for (const abrLoadItem& item : block->Items()) {
            (BodyLoadType(item.Label()) != 0 ? bodyLines : faceLines) = true;
        }
        if (faceLines) {
            (importer.*(importer.history.DloadOnBeam(n) ? &AbaqusImporter::UploadBeamPressure
                                                        : facePressure))(n);
        }
        if (bodyLines) {
            importer.UploadBodyLoads(n);
        }
    }
    return 0;
}

bool IsBlock(AbaqusImporter& importer, int n) {
    return n >= 1 && n <= importer.history.DloadCount();
}

}  // namespace

int AbaqusImporter::UploadDistributedLoads() {
    return DispatchDistributedLoads(*this, &AbaqusImporter::UploadFacePressure);
}

int AbaqusImporter::UploadDistributedLoadsAsFields() {
    return DispatchDistributedLoads(*this, &AbaqusImporter::UploadSpatialFacePressure);
}

int AbaqusImporter::UploadFacePressure(int n) {
    if (history.DloadHasAmplitude(n)) {
        return UploadFacePressureWithAmplitude(n);
    }
    if (IsBlock(*this, n)) {
        ConvertPressureTargets(*this, n, FacePressureForm(*this), nullptr);
    }
    return 0;
}

int AbaqusImporter::UploadFacePressureWithAmplitude(int n) {
    if (IsBlock(*this, n)) {
        // Made before the targets are looked at: a block without a target the model has still
        // leaves its table.
        Table* amplitude = PressureAmplitudeTable(*this, n);
        ConvertPressureTargets(*this, n, FacePressureForm(*this), amplitude);
    }
    return 0;
}

int AbaqusImporter::UploadBeamPressure(int n) {
    if (GetAnalysisType() != kStructuralAnalysis || !IsBlock(*this, n)) {
        return 0;
    }
    Table* amplitude = history.DloadHasAmplitude(n) ? PressureAmplitudeTable(*this, n) : nullptr;
    ConvertPressureTargets(*this, n, kBeamPressure, amplitude);
    return 0;
}

}  // namespace PelmorOrvia
