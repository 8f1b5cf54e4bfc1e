/*
 * Implements a SIM as a thin view of one record: texts are read and written in place, managers are
 * created on request through Sub, and new LBCs become child records. Two constant tables drive LBC
 * creation, adding the solver card and the number of target sets that match the neutral name. Each
 * call hands its operation name to Hook, Proceed or a helper, and a code from Hook or a refusal
 * from Proceed replaces the normal result. Result files are not child records; they are looked up
 * in the session by path.
 */
#include "memhost/proxies/MemSim.h"

#include <string>

#include "caeapi/names/LbcNames.h"

#include "memhost/proxies/MemDofSetManager.h"
#include "memhost/proxies/MemFieldsManager.h"
#include "memhost/proxies/MemLbc.h"
#include "memhost/proxies/MemMaterialManager.h"
#include "memhost/proxies/MemPhysicalManager.h"
#include "memhost/proxies/MemRegionManager.h"
#include "memhost/proxies/MemResultAccess.h"
#include "memhost/proxies/MemSolutionManager.h"
#include "memhost/proxies/MemSsmoManager.h"

namespace Memhost {

namespace {

namespace LbcTypes = Tarvik::Caeapi::Names::LbcTypes;

// LBC types that hold more than one target set, with their number of sets; every other type
// holds one.
struct TargetSetSlots {
    const char* neutralName;
    int slots;
};
// Types left out get no targetSetSlots value from CreateLbc, so a new type with several sets needs
// a row here.
constexpr TargetSetSlots kTargetSetSlots[] = {
    {LbcTypes::kAbaqusSurfaceTie, 3},
    {LbcTypes::kAbaqusCoupling, 2},
    {LbcTypes::kMultiPointConstraint, 2},
    {LbcTypes::kAxisymmetricMultiPointConstraint, 2},
    // A bolt: the beam element or the section's faces, then the reference node.
    {LbcTypes::kAbaqus1DBoltPreLoadForce, 2},
    {LbcTypes::kAbaqus1DBoltPreLoadAdjustment, 2},
    {LbcTypes::kAbaqus3DBoltPreLoadForce, 2},
    // A bolt clearance contact: its own target set, then its slave side's faces.
    {LbcTypes::kManualAbaqusClearanceBoltContact, 2},
    {LbcTypes::kAutoAbaqusClearanceBoltContact, 2},
};

// The solver card (descriptor) of each LBC type the host knows for the Abaqus solver; a type not
// listed has none.
struct LbcDescriptor {
    const char* neutralName;
    const char* descriptor;
};
// Several types may share a card, but a type should have one row: the scan in CreateLbc does not
// stop at a match, so a later duplicate would overwrite the earlier text.
constexpr LbcDescriptor kLbcDescriptors[] = {
    {LbcTypes::kComponentForceField, "*CLOAD"},
    {LbcTypes::kComponentMomentField, "*CLOAD"},
    {LbcTypes::kAxiXYComponentForce, "*CLOAD"},
    {LbcTypes::kNodeIDTableForce, "*CLOAD"},
    {LbcTypes::kNodeIDTableMoment, "*CLOAD"},
    {LbcTypes::kMagnitudeDirectionForce, "*CLOAD"},
    {LbcTypes::k2D3DFaceNormalPressure, "*DLOAD"},
    {LbcTypes::k2D3DFaceNormalSpatialPressure, "*DLOAD"},
    {LbcTypes::kAxiXYNormalPressure, "*DLOAD"},
    {LbcTypes::k1DPressure, "*DLOAD"},
    {LbcTypes::kComponentAcceleration, "*DLOAD"},
    {LbcTypes::kComponentGravityField, "*DLOAD"},
    {LbcTypes::kAxiXYComponentAcceleration, "*DLOAD"},
    {LbcTypes::kAngularAcceleration, "*DLOAD"},
    {LbcTypes::kTempLoad, "*TEMPERATURE"},
    {LbcTypes::kNodeIDTableTempLoad, "*TEMPERATURE"},
    {LbcTypes::kGridFlux, "*CFLUX"},
    {LbcTypes::kUniformElmFlux, "*DFLUX"},
    {LbcTypes::kVolumeHeatAdditionElements, "*DFLUX"},
    {LbcTypes::kSpaceRadiationElements, "*RADIATE"},
    {LbcTypes::kFixedTemperature, "*BOUNDARY"},
    {LbcTypes::kNodeIDTableFixedTemperature, "*BOUNDARY"},
    {LbcTypes::kFixedConstraint, "*BOUNDARY"},
    {LbcTypes::kFixedTranslationConstraint, "*BOUNDARY"},
    {LbcTypes::kFixedRotationConstraint, "*BOUNDARY"},
    {LbcTypes::kUserDefinedDisplacementConstraint, "*BOUNDARY"},
    {LbcTypes::kAxiXYUserDefinedDisplacementConstraint, "*BOUNDARY"},
    {LbcTypes::kMagDirEnforcedDisplacementConstraint, "*BOUNDARY"},
    {LbcTypes::kFreeConvection, "*FILM"},
    {LbcTypes::kFreeConvection2d, "*FILM"},
    {LbcTypes::kAbaqus1DBoltPreLoadForce, "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION"},
    {LbcTypes::kAbaqus1DBoltPreLoadAdjustment, "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION"},
    {LbcTypes::kAbaqus3DBoltPreLoadForce, "*CLOAD/*BOUNDARY/*PRE-TENSION SECTION"},
    {LbcTypes::kManualAbaqusContactInterference, "*CONTACT INTERFERENCE"},
    {LbcTypes::kMultiPointConstraint, "*EQUATION"},
    {LbcTypes::kAxisymmetricMultiPointConstraint, "*EQUATION"},
};

}  // namespace

const char* MemSim::GetFileName() const {
    return Answer("GetFileName", Record().Text("fileName"));
}

const char* MemSim::GetAnalysisType() const {
    return Answer("GetAnalysisType", Record().Text("analysisType"));
}

bool MemSim::SetSolverAndAnalysisType(const char* solverName, const char* analysisType) {
    if (auto code = Hook("SetSolverAndAnalysisType")) {
        // A code from Hook is reduced to a bool: 0 means failure, other values success, and
        // neither text is changed.
        return *code != 0;
    }
    // Null is stored as empty text, so the old value is cleared rather than kept.
    Record().texts["solverName"] = solverName == nullptr ? "" : solverName;
    Record().texts["analysisType"] = analysisType == nullptr ? "" : analysisType;
    return true;
}

void MemSim::Update() {
    if (Proceed("Update")) {
        // Only a call count is kept; nothing else in the record changes.
        Record().SetInt("updates", Record().Int("updates") + 1);
    }
}

Tarvik::Caeapi::ISolutionManager* MemSim::GetSolutionManager() const {
    return Sub<MemSolutionManager>("GetSolutionManager");
}

Tarvik::Caeapi::IMaterialManager* MemSim::GetMaterialManager() const {
    return Sub<MemMaterialManager>("GetMaterialManager");
}

Tarvik::Caeapi::IRegionManager* MemSim::GetRegionManager() const {
    return Sub<MemRegionManager>("GetRegionManager");
}

Tarvik::Caeapi::ISsmoManager* MemSim::GetSsmoManager() const {
    return Sub<MemSsmoManager>("GetSsmoManager");
}

Tarvik::Caeapi::IPhysicalManager* MemSim::GetPhysicalManager() const {
    // The physical manager works on the FEM record that this SIM refers to, so that key is passed
    // explicitly.
    return Sub<MemPhysicalManager>("GetPhysicalManager", Record().Ref("fem"));
}

Tarvik::Caeapi::IDOFSetManager* MemSim::GetDOFSetManager() const {
    return Sub<MemDofSetManager>("GetDOFSetManager");
}

Tarvik::Caeapi::IFieldsManager* MemSim::GetFieldsManager() const {
    return Sub<MemFieldsManager>("GetFieldsManager");
}

Tarvik::Caeapi::IResultAccess* MemSim::OpenResultFile(int kind, const char* path,
                                                      int& error) const {
    // Failure is the default, so the early return leaves error at 1; it becomes 0 only once the
    // checks have passed.
    error = 1;
    // Kinds 0 to 4 are accepted and have no further effect on the proxy. The null test must come
    // before count, which would otherwise build a string from a null path.
    if (!Proceed("OpenResultFile") || kind < 0 || kind > 4 || path == nullptr ||
        Db().GetSession().results.count(path) == 0) {
        return nullptr;
    }
    error = 0;
    // Results are found by path and not by entity key, so the proxy is allocated directly instead
    // of through Make, and each successful call yields a new one.
    return new MemResultAccess(DbHandle(), path);
}

Tarvik::Caeapi::ILbc* MemSim::CreateLbc(const char* name, const char* neutralName, int /*flags*/) {
    // The neutral name doubles as the type name, and LBCs are created with label 0 rather than a
    // running number.
    Key key = CreateChild("CreateLbc", "lbcs", EntityKind::Lbc, neutralName, name, 0);
    // A zero key means there is no new record to fill in.
    if (key != 0) {
        Db().Entity(key).texts["neutralName"] = neutralName == nullptr ? "" : neutralName;
        for (const LbcDescriptor& row : kLbcDescriptors) {
            if (neutralName != nullptr && std::string(neutralName) == row.neutralName) {
                Db().Entity(key).texts["descriptor"] = row.descriptor;
            }
        }
        // As an example, kMultiPointConstraint matches in both tables and gets "*EQUATION" and 2
        // slots, while kAbaqusSurfaceTie matches only in this one and gets 3 slots.
        for (const TargetSetSlots& row : kTargetSetSlots) {
            if (neutralName != nullptr && std::string(neutralName) == row.neutralName) {
                Db().Entity(key).SetInt("targetSetSlots", row.slots);
            }
        }
    }
    return Make<MemLbc>(key);
}

bool MemSim::IsLbcNameAvailable(const char* name, const char* /*neutralName*/) const {
    // The neutral name plays no part, so LBCs of different types share one set of names.
    return NameFree("IsLbcNameAvailable", "lbcs", name);
}

}  // namespace Memhost
