#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/MeshMatingManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/mesh/RefCSOption.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/properties/SectionManager.h"
#include "pelmor_api/sets/DofSetManager.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/sets/SuperElementManager.h"
#include "pelmor_api/solution/SolutionManager.h"
#include "pelmor_api/values/FieldsManager.h"

namespace Pelmor {
class Logger;
}  // namespace Pelmor

namespace Tarvik {
namespace Caeapi {
class ICsysManager;
class IDOFSetManager;
class IFem;
class IFieldsManager;
class IMaster;
class IMaterialManager;
class IMeshManager;
class IPhysicalManager;
class IRegionManager;
class ISectionManager;
class IServices;
class ISim;
class ISolutionManager;
class ISsmoManager;
class IStavel;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
class BeamDataBuilder;

// What one FeModel holds: the host's interfaces, the managers, the texts and the load controls.
// The members are destroyed in reverse order of declaration: the managers first (DofSetManager
// back to SolutionManager), then the host handles still bound, from the last to the first.
//
// Host handles are empty until bound. The reading binding (BindForReading) fills the read-only
// handles from the work FEM and SIM; the writing binding (BindForWriting) fills the writable ones
// from the writable FEM and the SIM. The region manager and the solution manager serve both.
struct FeModelImpl {
    FeModelImpl(int constructionMode, bool addDefault);
    FeModelImpl(const FeModelImpl&) = delete;
    FeModelImpl& operator=(const FeModelImpl&) = delete;
    ~FeModelImpl();

    // Binds the read-only FEM's managers (each followed by its trace line) when the read-only FEM
    // is bound, then the SIM's when the SIM is bound. The SIM's physical-property manager replaces
    // the FEM's as the one read.
    void BindForReading(RefCSOption refCsOption, Pelmor::Logger* traceLogger);
    // Updates the writable FEM and binds its writable managers, then updates the SIM and binds its
    // managers, each only when it is bound; hands the writable material manager, when there is
    // one, to the agent.
    void BindForWriting();
    // Empties the host handles one by one in the teardown order, each step after its trace line
    // (which names what the step before released).
    void ReleaseInOrder(Pelmor::Logger* traceLogger);

    Tarvik::Caeapi::IMaster* host = nullptr;
    int mode = 0;

    // Writable, bound by the writing binding.
    std::shared_ptr<Tarvik::Caeapi::IFem> fem;
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> meshManager;
    std::shared_ptr<Tarvik::Caeapi::IMaterialManager> materialManager;
    std::shared_ptr<Tarvik::Caeapi::IRegionManager> regionManager;
    std::shared_ptr<Tarvik::Caeapi::ISectionManager> sectionManager;
    std::shared_ptr<Tarvik::Caeapi::ISsmoManager> femSsmoManager;
    std::shared_ptr<Tarvik::Caeapi::ISsmoManager> simSsmoManager;
    std::shared_ptr<Tarvik::Caeapi::ICsysManager> csysManager;
    std::shared_ptr<Tarvik::Caeapi::IPhysicalManager> physicalManager;
    std::shared_ptr<Tarvik::Caeapi::IFieldsManager> femFieldsManager;
    std::shared_ptr<Tarvik::Caeapi::IFieldsManager> simFieldsManager;
    std::shared_ptr<Tarvik::Caeapi::IDOFSetManager> dofSetManager;
    // Read-only, bound by the reading binding. The mesh manager is held as the host hands it out:
    // the element manager keeps it for its later queries.
    std::shared_ptr<const Tarvik::Caeapi::IFem> constFem;
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> constMeshManager;
    std::shared_ptr<const Tarvik::Caeapi::IMaterialManager> constFemMaterialManager;
    std::shared_ptr<const Tarvik::Caeapi::IMaterialManager> constSimMaterialManager;
    std::shared_ptr<const Tarvik::Caeapi::ISectionManager> constSectionManager;
    std::shared_ptr<const Tarvik::Caeapi::ISsmoManager> constFemSsmoManager;
    std::shared_ptr<const Tarvik::Caeapi::ISsmoManager> constSimSsmoManager;
    std::shared_ptr<const Tarvik::Caeapi::ICsysManager> constCsysManager;
    std::shared_ptr<const Tarvik::Caeapi::IPhysicalManager> readPhysicalManager;
    std::shared_ptr<const Tarvik::Caeapi::IDOFSetManager> readDofSetManager;
    std::shared_ptr<Tarvik::Caeapi::ISim> sim;
    std::shared_ptr<Tarvik::Caeapi::IServices> services;
    std::shared_ptr<Tarvik::Caeapi::IStavel> stavel;
    std::shared_ptr<AttOrviaAgent> agent;
    std::shared_ptr<Tarvik::Caeapi::ISolutionManager> solutionManager;

    SolutionManager solutions;
    NodeManager nodes;
    ElemManager elements;
    MeshMatingManager meshMatings;
    CsysManager systems;
    MaterialManager materials;
    PhysPropManager physProps;
    RegionManager regions;
    SectionManager sections;
    SsmoManager ssmos;
    SuperElementManager superElements;
    std::shared_ptr<LbcManager> lbcs;
    FieldsManager fields;
    GroupManager groups;
    DofSetManager dofSets;

    std::string solverName;
    std::string analysisType;
    // Handed to the host when a FEM and SIM are created.
    std::string extraName;
    std::string idealizedPartFileName;
    std::string femFileName;
    std::string simFileName;
    std::string solverInputFile;

    // 0 none, 1 metric, 2 English.
    int unitFamily = 0;
    // The work FEM's unit kind, read once (NumbersAsGiven); kUnitKindUnread before.
    static constexpr int kUnitKindUnread = -2;
    // The unit kinds a FEM declares (0: the numbers as an imported deck gave them).
    static constexpr int kUnitKindMetric = 1;
    static constexpr int kUnitKindEnglish = 2;
    int unitKind = kUnitKindUnread;
    // 0 the whole model, 1 the active mesh collectors, 2 the subset ids.
    int subsetMode = 0;
    // Ascending without repeats.
    std::vector<int> subsetElementIds;
    std::vector<int> subsetNodeIds;
    // Bit 1 loads, bit 2 constraints, bit 4 simulation objects.
    int lbcMask = 7;
    bool physPropLoadFlag = false;
    bool addDefaultSolution = false;
    // For the destructor's trace lines; not owned.
    Pelmor::Logger* logger = nullptr;
    // Not owned.
    BeamDataBuilder* beamDataBuilder = nullptr;
};

}  // namespace PelmorOrvia
