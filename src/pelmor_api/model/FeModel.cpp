/*
 * Ties the managers of one model together and moves the model between them and the host. The
 * constructor links the managers to one another and to a shared attribute agent; with a host it
 * also binds services, units and, for reading, the work FEM and SIM. Loading and sending run
 * through tables of steps whose order matters, because later steps use what earlier ones loaded or
 * created. A send first obtains the host's FEM and SIM, then writes the FEM side, then the SIM
 * side, and stops at the first failing step. A count of living models decides when the
 * process-wide objects are set up and released.
 */
#include "pelmor_api/model/FeModel.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "caeapi/IFem.h"
#include "caeapi/IGroupManager.h"
#include "caeapi/IMaster.h"
#include "caeapi/IResultAccess.h"
#include "caeapi/IServices.h"
#include "caeapi/ISim.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/IdSet.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/lbc/LbcNameRegistry.h"
#include "pelmor_api/logging/TraceLine.h"
#include "pelmor_api/model/FeModelImpl.h"
#include "pelmor_api/services/HostServices.h"
#include "pelmor_api/services/Stavel.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

// The number of living models.
int instanceCount = 0;

// The unit systems a model works in: inch, pound-force for English units, millimetre,
// milli-newton for metric ones.
constexpr int kEnglishUnitSystem = 10;
constexpr int kMetricUnitSystem = 9;
int UnitSystemFor(bool english) {
    return english ? kEnglishUnitSystem : kMetricUnitSystem;
}

// The unit family of a unit-system id: 0 none (-1), 1 metric, 2 English.
int UnitFamilyOf(int unitSystem) {
    // An id that is neither -1 nor in this table counts as English: 9 gives family 1, while 10 and
    // 3 both give family 2.
    static constexpr int kMetricSystems[] = {0, 2, 4, 5, 7, 8, 9};
    if (unitSystem == -1) {
        return 0;
    }
    const bool metric = std::find(std::begin(kMetricSystems), std::end(kMetricSystems),
                                  unitSystem) != std::end(kMetricSystems);
    return metric ? 1 : 2;
}

// The ids ascending without repeats.
std::vector<int> SortedIds(std::vector<int> ids) {
    IdSet::SortWithoutRepeats(ids);
    return ids;
}

// Used before the host is asked to create files, so that a missing name ends the send with nothing
// created.
void RequireText(const std::string& text, const char* failure) {
    if (text.empty()) {
        throw Exception(failure);
    }
}

// One step of GetFromORVIA: its trace line, whether it reads the mesh, and the load; the load
// answers -1 when the host manager it reads is missing. A manager the host refused although
// the FEM (or, for fromSim, the SIM) is there is a read refusal named `what`.
struct LoadStep {
    const char* trace;
    bool mesh;
    int (*load)(FeModelImpl& model, Pelmor::Logger* traceLogger);
    const char* what;
    bool fromSim;
};

// Only subset mode 2 hands over the list of element ids. Mode 1 passes a null list and sets a flag
// instead, and any other mode passes neither.
int LoadElements(FeModelImpl& m, Pelmor::Logger* traceLogger) {
    const std::vector<int>* ids = m.subsetMode == 2 ? &m.subsetElementIds : nullptr;
    return m.elements.InitializeFromORVIA(m.constMeshManager, traceLogger, false, m.subsetMode == 1,
                                          ids, true);
}

// A subset reads the nodes its elements use and the nodes listed; the whole model every node.
int LoadNodes(FeModelImpl& m, Pelmor::Logger* traceLogger) {
    if (m.subsetMode != 1 && m.subsetMode != 2) {
        return m.nodes.InitializeFromORVIA(m.constMeshManager, traceLogger);
    }
    // This relies on the elements having been loaded already; before that there are no references
    // to collect.
    std::vector<int> ids = m.elements.GetReferencedNodeIds();
    if (!m.subsetNodeIds.empty()) {
        ids.insert(ids.end(), m.subsetNodeIds.begin(), m.subsetNodeIds.end());
        // Appending the listed nodes breaks the order and may repeat ids, and the node manager
        // wants them ascending without repeats. Referenced nodes 2, 5 and 9 with listed nodes 5
        // and 1 become 1, 2, 5, 9.
        ids = SortedIds(std::move(ids));
    }
    return m.nodes.InitializeFromORVIA(m.constMeshManager, traceLogger, &ids);
}

// Coordinate systems come before nodes, because the node load finds its systems in the CsysManager
// and marks them used. Elements come before nodes, because a subset derives its node ids from the
// loaded elements. Keep both orders when adding a step.
const LoadStep kLoadSteps[] = {
    {"FeModel: Getting materials from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         const int fem = m.materials.InitializeFromORVIA(m.constFemMaterialManager);
         // The step's own answer speaks for the FEM alone, so a SIM that gives no material manager
         // is noted here. The answer of the second load below is dropped for the same reason.
         if (m.sim != nullptr && m.constSimMaterialManager == nullptr) {
             NoteReadRefusal("the materials of the SIM");
         }
         m.materials.InitializeFromORVIA(m.constSimMaterialManager);
         return fem;
     },
     "the materials of the FEM", false},
    {"FeModel: Getting sections from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         return m.sections.InitializeFromORVIA(m.constSectionManager);
     },
     "the sections", false},
    {"FeModel: Getting CSYS from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         return m.systems.InitializeFromORVIA(m.constCsysManager);
     },
     "the coordinate systems", false},
    {"FeModel: Getting physical properties from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         return m.physProps.InitializeFromORVIA(m.readPhysicalManager, m.physPropLoadFlag, m.mode);
     },
     "the physical properties", false},
    {"FeModel: Getting elements from ORVIA\n", true, LoadElements, "the elements", false},
    {"FeModel: Getting nodes from ORVIA\n", true, LoadNodes, "the nodes", false},
    {"FeModel: Getting superelements from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         return m.superElements.InitializeFromORVIA(m.constFem);
     },
     "the superelements", false},
    {"FeModel: Getting mesh-matings from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         return m.meshMatings.InitializeFromORVIA(m.constMeshManager);
     },
     "the mesh matings", false},
    {"FeModel: Getting ssmos from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         // The SIM's manager is preferred and the FEM's is the fallback. With a SIM present the
         // fallback could hide the refusal, so it is noted before the choice is made.
         if (m.sim != nullptr && m.constSimSsmoManager == nullptr) {
             NoteReadRefusal("the simulation objects of the SIM");
         }
         return m.ssmos.InitializeFromORVIA(
             m.constSimSsmoManager != nullptr ? m.constSimSsmoManager : m.constFemSsmoManager);
     },
     "the simulation objects", false},
    {"FeModel: Getting groups from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) { return m.groups.InitializeFromORVIA(m.constFem); },
     "the groups", false},
    {"FeModel: Getting regions from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         if (m.sim != nullptr && m.regionManager == nullptr) {
             NoteReadRefusal("the regions of the SIM");
         }
         return m.regions.InitializeFromORVIA(m.regionManager);
     },
     "the regions", true},
    {"FeModel: Getting DOF sets from ORVIA\n", false,
     [](FeModelImpl& m, Pelmor::Logger*) {
         return m.dofSets.InitializeFromORVIA(m.readDofSetManager);
     },
     "the DOF sets", true},
};

// One step of SendToORVIA: its trace line, the send, and what a non-zero answer r of the send
// becomes: code + r when addsResult, else code.
struct SendStep {
    const char* trace;
    int (*send)(FeModelImpl& model, const ImportOffsets& offsets);
    int code;
    bool addsResult;

    // A result of 3 from a step with code 500 becomes 503 when results are added. A step with code
    // 2 that does not add answers 2 whether its send gave -1 or 7.
    int Outcome(int result) const { return addsResult ? code + result : code; }
};

int SendGroups(FeModelImpl& m, const ImportOffsets& offsets) {
    // Members the host mesh does not hold are left out of the host groups, and counted.
    std::set<int> missingNodes;
    std::set<int> missingElements;
    // The members this model sent are in the host: only the others are asked for.
    GroupManager::SentMembers sent;
    // These answers hold only because nodes and elements are sent before the groups; asked
    // earlier, SentToHost would not yet know of this send. Both functions refer to the model,
    // which outlives the call they are passed to.
    sent.node = [&m](int label) { return m.nodes.SentToHost(label); };
    sent.element = [&m](int label) { return m.elements.SentToHost(label); };
    const int result = m.groups.SendToORVIA(m.fem, offsets, missingNodes, missingElements, sent);
    // Members left out are reported as a refusal but do not change the result, so the send goes on
    // without them.
    if (!missingNodes.empty() || !missingElements.empty()) {
        NoteSendRefusal("the group members the host mesh does not hold (" +
                        std::to_string(missingNodes.size()) + " nodes, " +
                        std::to_string(missingElements.size()) + " elements)");
    }
    return result;
}

// The order follows what the later steps need. Coordinate systems precede nodes, since the node
// send sets the systems of its collectors in the host. Groups come last, since they ask the node
// and element managers what has been sent.
const SendStep kFemSendSteps[] = {
    {"FeModel: Sending FEM Fields to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.fields.SendToORVIA(m.femFieldsManager, 0, o);
     },
     500, true},
    {"FeModel: Sending CSYS to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) { return m.systems.SendToORVIA(m.csysManager, o); },
     1, false},
    {"FeModel: Sending nodes to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) { return m.nodes.SendToORVIA(m.meshManager, o); },
     2, false},
    {"FeModel: Sending materials to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.materials.SendToORVIA(m.materialManager, o);
     },
     3, false},
    {"FeModel: Sending sections to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.sections.SendToORVIA(m.sectionManager, o);
     },
     4, false},
    {"FeModel: Sending Ssmos to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.ssmos.SendToORVIA(m.femSsmoManager, o, kSsmoInFem);
     },
     400, true},
    {"FeModel: Sending physical properties to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.physProps.SendToORVIA(m.physicalManager, o);
     },
     5, false},
    {"FeModel: Sending elements to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.elements.SendToORVIA(m.meshManager, o);
     },
     6, false},
    {"FeModel: Sending groups to ORVIA\n", SendGroups, 8, false},
};

// Runs only after the FEM side has succeeded. The solution step is last and receives the load
// manager that the step before it has sent; its code of 0 passes the send's own result through
// unchanged.
const SendStep kSimSendSteps[] = {
    {"FeModel: Sends fields to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.fields.SendToORVIA(m.simFieldsManager, 1, o);
     },
     500, true},
    {"FeModel: Sending regions to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.regions.SendToORVIA(m.regionManager, o);
     },
     450, true},
    {"FeModel: Sending ssmos to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.ssmos.SendToORVIA(m.simSsmoManager, o, kSsmoInSim);
     },
     400, true},
    {"FeModel: Sending DOF sets to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) {
         return m.dofSets.SendToORVIA(m.dofSetManager, o);
     },
     300, true},
    {"FeModel: Sending Lbcs to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets& o) { return m.lbcs->SendToORVIA(m.sim, o); }, 200,
     true},
    {"FeModel: Sending Solution to ORVIA\n",
     [](FeModelImpl& m, const ImportOffsets&) {
         return m.solutions.SendToORVIA(m.solutionManager, *m.lbcs);
     },
     0, true},
};

// Runs the steps in order; the outcome of the first that fails, else 0.
template <std::size_t N>
int RunSendSteps(const SendStep (&steps)[N], FeModelImpl& m, const ImportOffsets& offsets,
                 Pelmor::Logger* traceLogger) {
    // Later steps are not tried after a failure, and nothing an earlier step sent is undone here.
    // If the simulation objects answer 2, the caller gets 402 and the steps behind them never run.
    for (const SendStep& step : steps) {
        TraceLine(traceLogger, step.trace);
        const int result = step.send(m, offsets);
        if (result != 0) {
            return step.Outcome(result);
        }
    }
    return 0;
}

// Sets a text of the solution a model of an import adds by default: on its active solution, or
// by making the default solution when there is none yet.
void SetOnDefaultSolution(FeModelImpl& m, void (Solution::*set)(const std::string&),
                          const std::string& text) {
    // Without the default-solution setting, an existing solution keeps its own text. A solution
    // made here is not handed the text directly; both callers have already given it to the
    // solution manager.
    if (!m.addDefaultSolution) {
        return;
    }
    if (m.solutions.NumSolutions() == 0) {
        m.solutions.AddDefaultSolution();
    } else if (Solution* active = m.solutions.GetActiveSolution()) {
        (active->*set)(text);
    }
}

}  // namespace

// Without a host the managers are linked but no services are bound, so calls that need the host's
// unit setting fail their invariant check. With a host, the unit system id is reduced to a family
// before Initialize sees it: 9 arrives as 1, -1 as 0.
FeModel::FeModel(Tarvik::Caeapi::IMaster* host, BeamDataBuilder* beamDataBuilder, int mode,
                 const std::string& solverName, const std::string& analysisType,
                 const std::string& extraName, const std::string& idealizedPartFileName,
                 const std::string& femFileName, const std::string& simFileName,
                 Pelmor::Logger* log, int unitSystem, bool useSecondaryMeshTable,
                 RefCSOption refCsOption, bool useBtuThermalEnergyUnits, bool addDefaultSolution)
    : impl(std::make_unique<FeModelImpl>(mode, addDefaultSolution)) {
    // Counted before Initialize runs, because Initialize and SetUpUnits recognise the first living
    // model by a count of exactly 1.
    ++instanceCount;
    try {
        FeModelImpl& m = *impl;
        m.elements.SetNodeManager(&m.nodes);
        m.elements.SetCsysManager(&m.systems);
        m.elements.SetPhysPropManager(&m.physProps);
        m.nodes.SetCsysManager(&m.systems);
        m.meshMatings.SetElemManager(&m.elements);
        m.meshMatings.SetNodeManager(&m.nodes);
        m.elements.SetBeamDataBuilder(m.beamDataBuilder);

        // The agent is given the addresses of managers that live inside the implementation object,
        // and the managers in turn share the agent. It therefore must not be used once the model
        // is gone.
        m.agent = std::make_shared<AttOrviaAgent>();
        m.agent->SetMaterialManager(&m.materials);
        m.agent->SetRegionManager(&m.regions);
        m.agent->SetSsmoManager(&m.ssmos);
        m.agent->SetSectionManager(&m.sections);
        m.agent->SetCsysManager(&m.systems);
        m.agent->SetPhysPropManager(&m.physProps);
        m.agent->SetGroupManager(&m.groups);
        m.agent->SetDofSetManager(&m.dofSets);
        m.solutions.SetAgent(m.agent);
        m.lbcs = MakeLbcManager();
        m.lbcs->SetAgent(m.agent);
        m.regions.SetAgent(m.agent);
        m.ssmos.SetAgent(m.agent);
        m.elements.SetAgent(m.agent);
        m.physProps.SetAgent(m.agent);
        m.materials.SetAgent(m.agent);

        if (host != nullptr) {
            Initialize(host, beamDataBuilder, mode, solverName, analysisType, extraName,
                       idealizedPartFileName, femFileName, simFileName, log,
                       UnitFamilyOf(unitSystem), useSecondaryMeshTable, refCsOption,
                       useBtuThermalEnergyUnits);
        }
    } catch (...) {
        // A model that never came to life leaves the process as it found it.
        --instanceCount;
        if (instanceCount == 0) {
            ReleaseProcessWideObjects();
        }
        throw;
    }
}

FeModel::~FeModel() {
    // The count still includes this model, so 1 means it is the last one. The constructor's
    // failure path lowers the count first and therefore tests for 0.
    if (instanceCount == 1) {
        ReleaseProcessWideObjects();
    }
    --instanceCount;
    FeModelImpl& m = *impl;
    // The managers are still alive here, since the implementation object is destroyed after this
    // body. Handing them the logger now lets the node manager's destructor write its trace lines.
    if (m.logger != nullptr) {
        m.ReleaseInOrder(m.logger);
        m.nodes.SetLogger(m.logger);
        m.elements.SetLogger(m.logger);
    }
}

// Services and units are set up in every mode, but the rest depends on it. Reading and querying
// bind the host's work FEM and SIM at once. Importing into new files only stores the names, and
// the files are created later by PrepareSend. In other modes the names passed in are not stored
// here, so they have to come through the setters.
void FeModel::Initialize(Tarvik::Caeapi::IMaster* host, BeamDataBuilder* beamDataBuilder, int mode,
                         const std::string& solverName, const std::string& analysisType,
                         const std::string& extraName, const std::string& idealizedPartFileName,
                         const std::string& femFileName, const std::string& simFileName,
                         Pelmor::Logger* log, int unitFamily, bool useSecondaryMeshTable,
                         RefCSOption refCsOption, bool useBtuThermalEnergyUnits) {
    FeModelImpl& m = *impl;
    m.host = Need(host, "Null Imaster");
    m.services.reset(ReadHostObject(host->CreateServices(), kHostServices).Release());
    m.stavel.reset(ReadHostObject(host->GetStavel(), "the host's data management").Release());
    if (log != nullptr) {
        m.logger = log;
        TraceLine(log, "FeModel::Initialize, got services\n");
    }
    m.beamDataBuilder = beamDataBuilder;
    m.elements.SetBeamDataBuilder(beamDataBuilder);
    m.elements.SetUseSecondaryMeshTable(useSecondaryMeshTable);

    if (mode == kReadMode || mode == kQueryMode) {
        m.constFem.reset(ReadHostObject(host->GetWorkFem(), "the work FEM").Release());
        TraceLine(log, "FeModel::Initialize got WorkFem.\n");
        // A FEM without a SIM is a model too (no solutions, steps or loads).
        m.sim.reset(HostObjectOrNone(host->GetWorkSim()).Release());
        TraceLine(log, "FeModel::Initialize got WorkSim.\n");
        m.BindForReading(refCsOption, log);
        // From here on GetCoordinates of the node manager answers in this form.
        m.nodes.SetPrimaryOption(refCsOption);
    } else if (mode == kImportNewMode) {
        m.solverName = solverName;
        m.analysisType = analysisType;
        m.extraName = extraName;
        m.idealizedPartFileName = idealizedPartFileName;
        m.femFileName = femFileName;
        m.simFileName = simFileName;
        m.unitFamily = unitFamily;
        // Solver name and analysis type reach the solution manager before a default solution is
        // added, so that they are already there when it is made.
        m.solutions.SetSolverName(solverName);
        m.solutions.SetAnalysisType(analysisType);
        if (m.addDefaultSolution) {
            m.solutions.AddDefaultSolution();
        }
    }

    // Has to follow the binding of the services above, because the unit setup may ask them whether
    // the host works in English units.
    SetUpUnits(mode, unitFamily, useBtuThermalEnergyUnits);
    TraceLine(log, "FeModel::Initialize units converter ready\n");
    // Only the first living model registers its services for the process. A model created while
    // another lives uses the ones already registered, and they stay until the last model is gone.
    if (instanceCount == 1) {
        HostServices::Instance().SetServices(m.services);
        Stavel::Create(m.stavel);
    }
    TraceLine(log, "FeModel::Initialize services ready\n");
}

void FeModel::SetUpUnits(int mode, int unitFamily, bool useBtuThermalEnergyUnits) {
    // The converter is shared by the whole process, so a model created beside a living one leaves
    // its settings alone.
    if (instanceCount != 1) {
        return;
    }
    int source = 0;
    int target = 0;
    // Family 0 takes the host's system for both sides, so source and target are equal. Otherwise
    // the source follows the family, and the target differs only when importing into an existing
    // model: an English deck (family 2) in a metric host gets source 10 and target 9, while the
    // same deck in new files gets 10 and 10.
    if (unitFamily == 0) {
        source = target = UnitSystemFor(IsEnglishUnits());
    } else {
        source = UnitSystemFor(unitFamily == 2);
        target = mode == kImportExistingMode ? UnitSystemFor(IsEnglishUnits()) : source;
    }
    UnitsConverter& converter = UnitsConverter::Instance();
    converter.SetSourceSystem(source);
    converter.SetTargetSystem(target);
    converter.SetMode(mode);
    converter.SetUseBtu(useBtuThermalEnergyUnits);
}

// The answer is 0 even when steps fail; what went wrong is kept in the read refusals, and the
// remaining steps still run. Subset, load mask and property flag must be set before this call,
// since the steps read them.
int FeModel::GetFromORVIA(bool withMesh, Pelmor::Logger* traceLogger) {
    FeModelImpl& m = *impl;
    TraceLine(traceLogger, "FeModel: Getting core FEM from ORVIA\n");
    for (const LoadStep& step : kLoadSteps) {
        if (step.mesh && !withMesh) {
            continue;
        }
        TraceLine(traceLogger, step.trace);
        // A step that fails because its FEM or SIM does not exist is normal, for example regions
        // in a FEM without a SIM. Only a failure with the owner present is noted.
        const bool ownerThere = step.fromSim ? m.sim != nullptr : m.constFem != nullptr;
        if (step.load(m, traceLogger) < 0 && ownerThere) {
            NoteReadRefusal(step.what);
        }
    }
    TraceLine(traceLogger, "FeModel: Getting active soln from ORVIA\n");
    if (m.solutions.InitializeFromORVIA(m.solutionManager, m.lbcMask) < 0 && m.sim != nullptr) {
        NoteReadRefusal("the solutions");
    }
    return 0;
}

// Loads the solutions alone and hands back the manager's answer. Unlike the full load, it notes no
// refusal when that answer is negative.
int FeModel::GetActiveSolutionFromORVIA() {
    return impl->solutions.InitializeFromORVIA(impl->solutionManager, impl->lbcMask);
}

int FeModel::GetGroupsFromORVIA() {
    return impl->groups.InitializeFromORVIA(impl->constFem);
}

// A non-zero answer is -1 or -2 from the preparation, or the outcome of the first failing step.
// Fields use 500 and simulation objects 400 on both the FEM and the SIM side, so those codes alone
// do not tell the side. Missing names and failed file creation are thrown instead.
int FeModel::SendToORVIA(const ImportOffsets& offsets, Pelmor::Logger* traceLogger) {
    FeModelImpl& m = *impl;
    // Clearing first makes the refusals found after the call belong to this send alone.
    ClearSendRefusals();
    const int prepared = PrepareSend();
    if (prepared != 0) {
        return prepared;
    }
    const int femResult = SendFemSide(offsets, traceLogger);
    if (femResult != 0) {
        return femResult;
    }
    // A model that makes only a FEM is complete at this point.
    if (m.mode == kNewFemMode) {
        return 0;
    }
    // A missing SIM is not an error: the FEM side has been written and the answer stays 0. What
    // was kept out is reported only when the deck brought solutions, loads or simulation objects.
    if (m.sim == nullptr) {
        // Into the existing model, the deck's history goes to the host's work SIM; a host that
        // answers none keeps it out.
        if (m.mode == kImportExistingMode &&
            (m.solutions.NumSolutions() > 0 || m.lbcs->NumLbcs() > 0 || m.ssmos.NumSsmos() > 0)) {
            NoteSendRefusal("the deck's solutions, steps and loads: the host answered no work SIM");
        }
        return 0;
    }
    m.sim->Update();
    {
        // Group-valued attributes written from here on look their groups up in the host's
        // group manager; the FEM it comes from is needed no longer.
        const std::shared_ptr<const Tarvik::Caeapi::IFem> workFem(
            ReadHostObject(m.host->GetWorkFem(), "the work FEM").Take());
        // Without a work FEM the group manager keeps whatever host manager it had, and the SIM
        // side is still sent.
        if (workFem != nullptr) {
            m.groups.SetHostGroupManager(std::shared_ptr<Tarvik::Caeapi::IGroupManager>(
                ReadHostObject(workFem->GetGroupManager(), "the group manager of the work FEM")
                    .Take()));
        }
    }
    return SendSimSide(offsets, traceLogger);
}

// Obtains the FEM and SIM to write into and binds the managers to them. Answers 0 when ready, -1
// when the existing model has no editable FEM or its SIM refuses the solver and analysis type, and
// -2 for a mode that does not send, such as reading.
int FeModel::PrepareSend() {
    FeModelImpl& m = *impl;
    const bool newSim = m.mode == kImportNewMode;
    if (newSim || m.mode == kNewFemMode) {
        RequireText(m.solverName, " Solver Name is not specified");
        RequireText(m.analysisType, " Analysis Type is not specified");
        Tarvik::Caeapi::IMaster& host = *Need(m.host, "Null Imaster");
        // Units "none" make a FEM that holds the deck's numbers as given (unit kind 0).
        const int unitKind = m.unitFamily == 2 ? 2 : m.unitFamily == 0 ? 0 : 1;
        // Both stay null unless the host fills them in. The call that makes only a FEM passes no
        // place for a SIM, so the model then ends up with none.
        Tarvik::Caeapi::IFem* createdFem = nullptr;
        Tarvik::Caeapi::ISim* createdSim = nullptr;
        int answer = 0;
        if (newSim) {
            answer = host.CreateFemAndSim(m.femFileName.c_str(), m.simFileName.c_str(),
                                          m.idealizedPartFileName.c_str(), m.solverName.c_str(),
                                          m.analysisType.c_str(), unitKind, m.extraName.c_str(),
                                          Tarvik::Caeapi::IMaster::CAEAPI_INCLUDE_IDEAL |
                                              Tarvik::Caeapi::IMaster::CAEAPI_INCLUDE_SIM,
                                          &createdFem, &createdSim);
        } else {
            answer = host.CreateFemAndSim(m.femFileName.c_str(), nullptr, nullptr,
                                          m.solverName.c_str(), m.analysisType.c_str(), unitKind,
                                          nullptr, 0, &createdFem, nullptr);
        }
        // The host's objects are the model's whatever the answer.
        m.fem.reset(createdFem);
        m.sim.reset(createdSim);
        if (answer != 1) {
            throw Exception(newSim ? " Could not create Fem and/or Sim file"
                                   : " Could not create Fem file");
        }
        // Binding waits until the new FEM and SIM are stored and the creation is known to have
        // succeeded.
        m.BindForWriting();
        return 0;
    }
    if (m.mode == kImportExistingMode) {
        Tarvik::Caeapi::IMaster& host = *Need(m.host, "Null Imaster");
        m.fem.reset(ReadHostObject(host.GetEditableWorkFem(), "the work FEM").Release());
        // Without an editable FEM there is nothing to write into, so the send ends before any step
        // runs.
        if (m.fem == nullptr) {
            return -1;
        }
        m.sim.reset(HostObjectOrNone(host.GetWorkSim()).Release());
        m.BindForWriting();
        // Only the analysis type is compared. With equal types the SIM is left as it is, and
        // without a SIM there is nothing to switch.
        const bool switchSim =
            m.sim != nullptr && HostText(m.sim->GetAnalysisType()) != m.analysisType;
        if (switchSim &&
            !m.sim->SetSolverAndAnalysisType(m.solverName.c_str(), m.analysisType.c_str())) {
            return -1;
        }
        return 0;
    }
    return -2;
}

// Answers the outcome of the first failing step, or 0. The host is told about finished meshes only
// after every step has succeeded.
int FeModel::SendFemSide(const ImportOffsets& offsets, Pelmor::Logger* traceLogger) {
    FeModelImpl& m = *impl;
    if (m.fem != nullptr) {
        m.fem->Update();
    }
    TraceLine(traceLogger, "FeModel: Sending FEM to ORVIA\n");
    const int result = RunSendSteps(kFemSendSteps, m, offsets, traceLogger);
    if (result != 0) {
        return result;
    }
    // Collectors made with a table of their own need the host to finish its meshes.
    if (m.elements.CountSecondaryTableCollectors() != 0 && m.fem != nullptr) {
        m.fem->NotifyMeshesCreated();
    }
    return 0;
}

int FeModel::SendSimSide(const ImportOffsets& offsets, Pelmor::Logger* traceLogger) {
    return RunSendSteps(kSimSendSteps, *impl, offsets, traceLogger);
}

// The name is kept in three places: here for creating the files, in the solution manager, and on
// the active solution when the model adds one by default. Setting only one of them would let them
// disagree.
void FeModel::SetSolverName(const std::string& text) {
    FeModelImpl& m = *impl;
    m.solverName = text;
    m.solutions.SetSolverName(text);
    SetOnDefaultSolution(m, &Solution::SetSolverName, text);
}

// Stored in the same three places as the solver name. In an existing model this text is also what
// PrepareSend compares with the type of the SIM.
void FeModel::SetAnalysisType(const std::string& text) {
    FeModelImpl& m = *impl;
    m.analysisType = text;
    m.solutions.SetAnalysisType(text);
    SetOnDefaultSolution(m, &Solution::SetAnalysisType, text);
}

// The file names are only stored here and are read when PrepareSend creates the files, so a change
// after the send has no effect on them.
void FeModel::SetFemFileName(const std::string& text) {
    impl->femFileName = text;
}
void FeModel::SetSimFileName(const std::string& text) {
    impl->simFileName = text;
}
void FeModel::SetIdealizedPartFileName(const std::string& text) {
    impl->idealizedPartFileName = text;
}
void FeModel::SetSolverInputFile(const std::string& text) {
    impl->solverInputFile = text;
}

// Takes effect at the next load. A null list leaves the one set earlier in place, while an empty
// list clears it. The element ids count only in mode 2, the node ids in modes 1 and 2.
void FeModel::SetSubset(int mode, const std::vector<int>* elementIds,
                        const std::vector<int>* nodeIds) {
    impl->subsetMode = mode;
    if (elementIds != nullptr) {
        impl->subsetElementIds = SortedIds(*elementIds);
    }
    if (nodeIds != nullptr) {
        impl->subsetNodeIds = SortedIds(*nodeIds);
    }
}

// Handed to the solution manager at each load of the solutions, so it has to be set beforehand.
void FeModel::SetLbcMask(int mask) {
    impl->lbcMask = mask;
}
void FeModel::SetPhysPropLoadFlag(bool flag) {
    impl->physPropLoadFlag = flag;
}

// This and the following accessors give references into the implementation object, valid only as
// long as the model lives.
NodeManager& FeModel::GetNodeManager() {
    return impl->nodes;
}
ElemManager& FeModel::GetElemManager() {
    return impl->elements;
}
MeshMatingManager& FeModel::GetMeshMatingManager() {
    return impl->meshMatings;
}
CsysManager& FeModel::GetCsysManager() {
    return impl->systems;
}
MaterialManager& FeModel::GetMaterialManager() {
    return impl->materials;
}
PhysPropManager& FeModel::GetPhysPropManager() {
    return impl->physProps;
}
FieldsManager& FeModel::GetFieldsManager() {
    return impl->fields;
}
RegionManager& FeModel::GetRegionManager() {
    return impl->regions;
}
SectionManager& FeModel::GetSectionManager() {
    return impl->sections;
}
SsmoManager& FeModel::GetSsmoManager() {
    return impl->ssmos;
}
GroupManager& FeModel::GetGroupManager() {
    return impl->groups;
}
LbcManager& FeModel::GetLbcManager() {
    return *impl->lbcs;
}

// Makes a default solution when there is none, whether or not the model was told to add one, so a
// mere query can change the model.
Solution* FeModel::GetActiveSolution() {
    if (impl->solutions.NumSolutions() == 0) {
        impl->solutions.AddDefaultSolution();
    }
    return impl->solutions.GetActiveSolution();
}

// Read from the process-wide converter, so the answer is the target system set up by the first
// living model, not a property of this one.
int FeModel::GetUnitSystem() const {
    return UnitsConverter::Instance().GetTargetSystem();
}
bool FeModel::IsSubset() const {
    return impl->subsetMode != 0;
}

// Without a FEM to ask, this and the label check below answer false.
bool FeModel::IsUpdatePending() const {
    return impl->constFem != nullptr && impl->constFem->IsUpdatePending();
}

bool FeModel::HasLabelConflict() const {
    return impl->constFem != nullptr && impl->constFem->HasLabelConflict();
}

// True when the FEM's unit kind is none. The kind is asked once and kept in the implementation
// object, which this const method may change because it sits behind a pointer.
bool FeModel::NumbersAsGiven() const {
    if (impl->constFem == nullptr) {
        return false;
    }
    if (impl->unitKind == FeModelImpl::kUnitKindUnread) {
        // 0 none, 1 metric, 2 English; any other answer is noted and read as the host's own
        // system.
        impl->unitKind =
            NotedHostCode(impl->constFem->GetUnitKind(), 0, 2, "the unit kind of the FEM");
    }
    return impl->unitKind == 0;
}

// Kind 1 answers false and kind 2 true. With kind 0, any other stored value or no FEM, the host's
// own unit setting decides. NumbersAsGiven has to stay first in the condition, because it fills in
// the kind that the other tests read.
bool FeModel::FemIsEnglish() const {
    // NumbersAsGiven reads the FEM's unit kind once.
    if (NumbersAsGiven() || impl->constFem == nullptr ||
        (impl->unitKind != FeModelImpl::kUnitKindMetric &&
         impl->unitKind != FeModelImpl::kUnitKindEnglish)) {
        return IsEnglishUnits();
    }
    return impl->unitKind == FeModelImpl::kUnitKindEnglish;
}

// Without a FEM the text is "Unknown" rather than empty, so callers cannot take an empty answer as
// the sign of a missing FEM.
std::string FeModel::GetFemFileName() const {
    return impl->constFem != nullptr
               ? NotedHostText(impl->constFem->GetFileName(), "the file name of the FEM")
               : "Unknown";
}

std::string FeModel::GetFemAnalysisType() const {
    return impl->constFem != nullptr ? HostText(impl->constFem->GetAnalysisType()) : "Unknown";
}

std::string FeModel::GetSimFileName() const {
    return impl->sim != nullptr
               ? NotedHostText(impl->sim->GetFileName(), "the file name of the SIM")
               : "Unknown";
}

bool FeModel::IsEnglishUnits() const {
    // The services are bound by Initialize, which runs only when the constructor was given a host.
    Pelmor::CheckInvariant(impl->services != nullptr, "host services bound to the model");
    return impl->services->IsEnglishUnits();
}

// Kinds run from 1 to 5 here and from 0 to 4 in the host, so kind 1 is asked as 0. A kind outside
// the range answers an empty access and leaves error as it was; a missing SIM sets it to -1.
ResultAccess FeModel::OpenResultFile(const std::string& path, int kind, int& error) {
    if (kind < 1 || kind > 5) {
        return ResultAccess();
    }
    if (impl->sim == nullptr) {
        error = -1;
        return ResultAccess();
    }
    std::shared_ptr<const Tarvik::Caeapi::IResultAccess> file(
        // A file the host cannot open answers null with its error.
        HostObjectOrNone(impl->sim->OpenResultFile(kind - 1, path.c_str(), error)).Take());
    // Both tests are needed: a file that comes with a non-zero error is dropped as well, and the
    // caller gets an empty access with the error to look at.
    if (file == nullptr || error != 0) {
        return ResultAccess();
    }
    return ResultAccess(std::move(file));
}

int FeModel::InstanceCount() {
    return instanceCount;
}

// Called when the last model goes or the only one fails to come to life; the next model then
// counts as the first and sets things up again. The noted refusals go too, so they must be read
// while a model is still alive.
void FeModel::ReleaseProcessWideObjects() {
    UnitsConverter::Destroy();
    ClearSendRefusals();
    ClearReadRefusals();
    HostServices::Release();
    Stavel::Destroy();
    LbcNameRegistry::Destroy();
}

}  // namespace PelmorOrvia
