/*
 * Fills and empties the handles through which the model reaches its host objects. BindForReading
 * walks a table of FEM bindings and then one of SIM bindings, asking the read-only FEM and the SIM
 * for their managers; BindForWriting does the same from the writable FEM and the SIM, and hands
 * the material manager to the agent. Both expect the FEM and SIM handles to be set beforehand and
 * skip the side whose handle is empty. ReleaseInOrder empties the handles of both roads by a third
 * table, writing a trace line at each step.
 */
#include "pelmor_api/model/FeModelImpl.h"

#include "caeapi/ICsysManager.h"
#include "caeapi/IDOFSetManager.h"
#include "caeapi/IFem.h"
#include "caeapi/IFieldsManager.h"
#include "caeapi/IMaterialManager.h"
#include "caeapi/IMeshManager.h"
#include "caeapi/IPhysicalManager.h"
#include "caeapi/IRegionManager.h"
#include "caeapi/ISectionManager.h"
#include "caeapi/IServices.h"
#include "caeapi/ISim.h"
#include "caeapi/ISolutionManager.h"
#include "caeapi/ISsmoManager.h"
#include "caeapi/IStavel.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/logging/TraceLine.h"

namespace PelmorOrvia {

namespace {

// The node option a host mesh manager is asked with: the degree form 2 is the host's form 1.
int HostRefCsOption(RefCSOption option) {
    // Forms 1 and 2 both reach the host as 1, while other values pass unchanged: 0 stays 0.
    return option == 2 ? 1 : option;
}

// One binding of the reading road: the trace line written after it (none when null) and the
// handle it fills from the read-only FEM or from the SIM.
struct FemBinding {
    // BindForReading passes this text on without a null test, so each FEM entry needs one; only
    // the SIM loop allows null.
    const char* trace;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the model,
    // the host object and the option as arguments.
    void (*bind)(FeModelImpl& model, const Tarvik::Caeapi::IFem& fem, RefCSOption option);
};
struct SimBinding {
    const char* trace;
    void (*bind)(FeModelImpl& model, const Tarvik::Caeapi::ISim& sim);
};

// The order here is the order of the host calls and of the trace lines. A bind that throws leaves
// its own line unwritten and the later handles as they were.
const FemBinding kFemBindings[] = {
    {"FeModel::Initialize got MeshMgr.\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::IFem& fem, RefCSOption option) {
         // The only FEM binding that uses the option. Release gives up the wrapper's ownership and
         // reset takes it over, so the object has one owner throughout; the other bindings follow
         // the same pattern.
         m.constMeshManager.reset(ReadHostObject(fem.GetMeshManager(HostRefCsOption(option)),
                                                 "the mesh manager of the FEM")
                                      .Release());
     }},
    {"FeModel::Initialize got PhysPropMgr.\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::IFem& fem, RefCSOption) {
         // Provisional when a SIM is bound too: the SIM table fills this same handle again
         // afterwards.
         m.readPhysicalManager.reset(
             ReadHostObject(fem.GetPhysicalManager(), "the physical property manager of the FEM")
                 .Release());
     }},
    {"FeModel::Initialize got MatlMgr.\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::IFem& fem, RefCSOption) {
         m.constFemMaterialManager.reset(
             ReadHostObject(fem.GetMaterialManager(), "the material manager of the FEM").Release());
     }},
    {"FeModel::Initialize got SectMgr.\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::IFem& fem, RefCSOption) {
         m.constSectionManager.reset(
             ReadHostObject(fem.GetSectionManager(), "the section manager of the FEM").Release());
     }},
    {"FeModel::Initialize got SsmoMgr.\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::IFem& fem, RefCSOption) {
         m.constFemSsmoManager.reset(
             ReadHostObject(fem.GetSsmoManager(), "the simulation object manager of the FEM")
                 .Release());
     }},
    {"FeModel::Initialize got CsysMgr.\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::IFem& fem, RefCSOption) {
         m.constCsysManager.reset(
             ReadHostObject(fem.GetCsysManager(), "the coordinate system manager of the FEM")
                 .Release());
     }},
};

// Runs after the FEM table, which matters for the one handle both tables fill,
// readPhysicalManager.
const SimBinding kSimBindings[] = {
    {"FeModel::Initialize got Solution Mgrn\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::ISim& sim) {
         m.solutionManager.reset(
             ReadHostObject(sim.GetSolutionManager(), "the solution manager of the SIM").Release());
     }},
    {"FeModel::Initialize got Sim MatlMgr\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::ISim& sim) {
         // Materials and simulation objects have separate FEM and SIM handles, so binding the SIM
         // leaves the FEM's managers in place beside its own.
         m.constSimMaterialManager.reset(
             ReadHostObject(sim.GetMaterialManager(), "the material manager of the SIM").Release());
     }},
    {nullptr,
     [](FeModelImpl& m, const Tarvik::Caeapi::ISim& sim) {
         // Has no trace line. BindForWriting fills this same handle, as it does solutionManager,
         // so a later call there replaces what was read here.
         m.regionManager.reset(
             ReadHostObject(sim.GetRegionManager(), "the region manager of the SIM").Release());
     }},
    {"FeModel::Initialize got Sim SsmoMgr\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::ISim& sim) {
         m.constSimSsmoManager.reset(
             ReadHostObject(sim.GetSsmoManager(), "the simulation object manager of the SIM")
                 .Release());
     }},
    {"FeModel::Initialize got Sim PhysPropMgr\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::ISim& sim) {
         // Replaces the FEM's physical property manager bound earlier, dropping this handle's hold
         // on it. With FEM and SIM both bound, reading therefore goes to the SIM's manager; with a
         // FEM alone, the FEM's stays.
         m.readPhysicalManager.reset(
             ReadHostObject(sim.GetPhysicalManager(), "the physical property manager of the SIM")
                 .Release());
     }},
    {"FeModel::Initialize got Sim DOFSetMgr\n",
     [](FeModelImpl& m, const Tarvik::Caeapi::ISim& sim) {
         // Kept apart from dofSetManager, the handle that BindForWriting fills from the same SIM
         // call.
         m.readDofSetManager.reset(
             ReadHostObject(sim.GetDOFSetManager(), "the DOF set manager of the SIM").Release());
     }},
};

// One step of the teardown: the trace line, then the handle it empties (none when null).
struct ReleaseStep {
    const char* trace;
    void (*release)(FeModelImpl& model);
};

// Each text reports the step before it, because the line is written before the handle is emptied.
// The second entry writes "deleted WorkFem" once the first has emptied fem, then empties
// meshManager, which the third entry reports. A new step must therefore go in together with a
// shift of the neighbouring texts. Handles not named here, such as regionManager and
// dofSetManager, are left as they are.
const ReleaseStep kReleaseOrder[] = {
    {"FeModel::destructor begins\n", [](FeModelImpl& m) { m.fem.reset(); }},
    {"FeModel::destructor deleted WorkFem\n", [](FeModelImpl& m) { m.meshManager.reset(); }},
    {"FeModel::destructor deleted MeshMgr\n", [](FeModelImpl& m) { m.physicalManager.reset(); }},
    {"FeModel::destructor deleted PhysPropMgr\n",
     [](FeModelImpl& m) { m.materialManager.reset(); }},
    {"FeModel::destructor deleted MtlMgr\n", [](FeModelImpl& m) { m.sectionManager.reset(); }},
    {"FeModel::destructor deleted SectMgr\n", [](FeModelImpl& m) { m.femSsmoManager.reset(); }},
    {"FeModel::destructor deleted SsmoMgr\n", [](FeModelImpl& m) { m.csysManager.reset(); }},
    {"FeModel::destructor deleted CsysMgr\n", [](FeModelImpl& m) { m.constFem.reset(); }},
    {"FeModel::destructor deleted ConstFem\n", [](FeModelImpl& m) { m.constMeshManager.reset(); }},
    {"FeModel::destructor deleted ConstMeshMgr\n",
     [](FeModelImpl& m) { m.readPhysicalManager.reset(); }},
    {"FeModel::destructor deleted ConstPhysPropMgr\n",
     [](FeModelImpl& m) { m.constFemMaterialManager.reset(); }},
    {"FeModel::destructor deleted ConstFemMatMgr\n",
     [](FeModelImpl& m) { m.constSimMaterialManager.reset(); }},
    {"FeModel::destructor deleted ConstSimMatMgr\n",
     [](FeModelImpl& m) { m.constSectionManager.reset(); }},
    {"FeModel::destructor deleted ConstSectMgr\n",
     [](FeModelImpl& m) { m.constFemSsmoManager.reset(); }},
    {"FeModel::destructor deleted ConstFemSsmoMgr\n",
     [](FeModelImpl& m) { m.constSimSsmoManager.reset(); }},
    {"FeModel::destructor deleted ConstSimSsmoMgr\n",
     [](FeModelImpl& m) { m.constCsysManager.reset(); }},
    {"FeModel::destructor deleted ConstCsysMgr\n", [](FeModelImpl& m) { m.sim.reset(); }},
    {"FeModel::destructor deleted Sim\n", [](FeModelImpl& m) { m.solutionManager.reset(); }},
    {"FeModel::destructor deleted SolutionMgr\n", [](FeModelImpl& m) { m.services.reset(); }},
    {"FeModel::destructor deleted Services\n", [](FeModelImpl& m) { m.stavel.reset(); }},
    {"FeModel::destructor deleted Stavel\n", [](FeModelImpl& m) { m.agent.reset(); }},
    {"FeModel::destructor deleted agent\n", [](FeModelImpl& m) { m.lbcs.reset(); }},
    {"FeModel::destructor deleted lbcManager\n", nullptr},
    {"FeModel::destructor ends (destroying pelmor_api managers)\n", nullptr},
};

}  // namespace

// Makes no host call itself; the model's host managers come from the two Bind methods.
FeModelImpl::FeModelImpl(int constructionMode, bool addDefault)
    : mode(constructionMode), nodes(0, 2), addDefaultSolution(addDefault) {}

// Does not run ReleaseInOrder. Without an earlier call to it, the members simply go in reverse
// order of declaration, with no trace lines from the table.
FeModelImpl::~FeModelImpl() = default;

// Needs constFem and sim set first, and tests each on its own, so a FEM without a SIM binds only
// the FEM table. Calling it again replaces the handles bound before.
void FeModelImpl::BindForReading(RefCSOption refCsOption, Pelmor::Logger* traceLogger) {
    if (constFem != nullptr) {
        for (const FemBinding& binding : kFemBindings) {
            binding.bind(*this, *constFem, refCsOption);
            TraceLine(traceLogger, binding.trace);
        }
    }
    if (sim != nullptr) {
        for (const SimBinding& binding : kSimBindings) {
            binding.bind(*this, *sim);
            if (binding.trace != nullptr) {
                TraceLine(traceLogger, binding.trace);
            }
        }
    }
}

// Needs fem and sim set first. With no SIM, only the FEM side is bound and the SIM handles keep
// what they held.
void FeModelImpl::BindForWriting() {
    if (fem != nullptr) {
        // Update comes before any manager is requested from this FEM; the SIM block below keeps
        // the same order.
        fem->Update();
        meshManager.reset(
            ReadHostObject(fem->GetEditableMeshManager(), "the mesh manager of the FEM").Release());
        physicalManager.reset(ReadHostObject(fem->GetEditablePhysicalManager(),
                                             "the physical property manager of the FEM")
                                  .Release());
        materialManager.reset(
            ReadHostObject(fem->GetEditableMaterialManager(), "the material manager of the FEM")
                .Release());
        sectionManager.reset(
            ReadHostObject(fem->GetEditableSectionManager(), "the section manager of the FEM")
                .Release());
        femSsmoManager.reset(ReadHostObject(fem->GetEditableSsmoManager(),
                                            "the simulation object manager of the FEM")
                                 .Release());
        csysManager.reset(ReadHostObject(fem->GetEditableCsysManager(),
                                         "the coordinate system manager of the FEM")
                              .Release());
        // Fields have no separate editable getter here, unlike the FEM managers above.
        femFieldsManager.reset(
            ReadHostObject(fem->GetFieldsManager(), "the fields manager of the FEM").Release());
    }
    if (sim != nullptr) {
        sim->Update();
        regionManager.reset(
            ReadHostObject(sim->GetRegionManager(), "the region manager of the SIM").Release());
        simSsmoManager.reset(
            ReadHostObject(sim->GetSsmoManager(), "the simulation object manager of the SIM")
                .Release());
        simFieldsManager.reset(
            ReadHostObject(sim->GetFieldsManager(), "the fields manager of the SIM").Release());
        dofSetManager.reset(
            ReadHostObject(sim->GetDOFSetManager(), "the DOF set manager of the SIM").Release());
        solutionManager.reset(
            ReadHostObject(sim->GetSolutionManager(), "the solution manager of the SIM").Release());
    }
    // Tests the handle and not fem, so an empty answer from the host leaves the agent with
    // whatever it had. The agent itself is not tested and must exist by the time a material
    // manager is bound.
    if (materialManager != nullptr) {
        agent->SetOrviaMaterialManager(materialManager);
    }
}

// A handle that is already empty passes through its step harmlessly, so the full sequence of lines
// is written whatever the mode had bound. Emptying a handle drops only this hold; an object shared
// elsewhere lives on until its last handle goes.
void FeModelImpl::ReleaseInOrder(Pelmor::Logger* traceLogger) {
    for (const ReleaseStep& step : kReleaseOrder) {
        TraceLine(traceLogger, step.trace);
        // The closing entries only write a line and have nothing to empty.
        if (step.release != nullptr) {
            step.release(*this);
        }
    }
}

}  // namespace PelmorOrvia
