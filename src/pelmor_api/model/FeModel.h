#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/mesh/RefCSOption.h"
#include "pelmor_api/solution/ResultAccess.h"

namespace Pelmor {
class Logger;
}  // namespace Pelmor

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class BeamDataBuilder;
class CsysManager;
class ElemManager;
class FieldsManager;
class GroupManager;
class LbcManager;
class MaterialManager;
class MeshMatingManager;
class NodeManager;
class PhysPropManager;
class RegionManager;
class SectionManager;
class Solution;
class SsmoManager;
struct FeModelImpl;
struct ImportOffsets;

// The module's model of one host FEM and SIM for the length of one entry-point call: built on
// the entry point's stack, connected to the host, loaded from it (GetFromORVIA) or filled by the
// importer and sent to it (SendToORVIA), and destroyed before the call returns. It owns every
// manager and the attribute agent, and wires them together when it is built.
//
// Modes (the constructor's mode):
//   0  export, check, solve, mass properties: binds the read-only work FEM and SIM; never sends.
//   1  import into the existing model: binds nothing until SendToORVIA, which binds the writable
//      work FEM and the SIM and switches the SIM's solver and analysis type when they differ.
//   2  import into a new model: keeps the texts and the unit family; SendToORVIA creates a new FEM
//      and SIM from them.
//   3  a new FEM without SIM, created by SendToORVIA, which then sends the FEM side only.
//   4  element and solver-language queries: as mode 0.
//
// Host objects. Every interface object the host answers is the model's, held in a shared handle
// and deleted when the last handle goes; the IMaster is the host's. Answers that are null stay
// empty handles, and the operations that need them skip or fail as they say. The destructor
// releases everything it holds, so the host's count of live objects is back where it was.
//
// Process-wide objects. The model that brings the count of living models to 1 sets the units
// converter up and binds its services and data-management object into HostServices and the
// Stavel wrapper; the model whose destruction starts at count 1 destroys the converter, the
// services, the Stavel wrapper and the LBC name registry (ReleaseProcessWideObjects), so the next
// model starts with LBC id 1. Models built while another lives touch none of them.
//
// Trace lines (the time of day, then the text, both at level 0) go to the logger given: the
// constructor's for the connection and the destructor, the argument's for loading and sending.
//
// Failures: Exception "Null Imaster" (Initialize without host, sending without host); the
// creation failures of SendToORVIA (" Solver Name is not specified", " Analysis Type is not
// specified", " Could not create Fem and/or Sim file", " Could not create Fem file");
// Pelmor::Invariant from IsEnglishUnits without host services. The managers' exceptions pass
// through. An exception while the model is built destroys what was built and leaves the count
// of living models, and the process-wide objects, as they were before.
class FeModel {
  public:
    static constexpr int kReadMode = 0;
    static constexpr int kImportExistingMode = 1;
    static constexpr int kImportNewMode = 2;
    static constexpr int kNewFemMode = 3;
    static constexpr int kQueryMode = 4;

    // Builds the managers and wires them; with a host, connects (Initialize) with the unit family
    // of unitSystem: none for -1, metric for 0, 2, 4, 5, 7, 8 and 9, English otherwise.
    FeModel(Tarvik::Caeapi::IMaster* host, BeamDataBuilder* beamDataBuilder, int mode,
            const std::string& solverName, const std::string& analysisType,
            const std::string& extraName, const std::string& idealizedPartFileName,
            const std::string& femFileName, const std::string& simFileName, Pelmor::Logger* log,
            int unitSystem, bool useSecondaryMeshTable, RefCSOption refCsOption,
            bool useBtuThermalEnergyUnits, bool addDefaultSolution);
    ~FeModel();
    FeModel(const FeModel&) = delete;
    FeModel& operator=(const FeModel&) = delete;

    // Connects the model to the host: binds the services and the data-management object, hands
    // the builder to the element manager, binds the work FEM and SIM by mode (0 and 4), or keeps
    // the texts and unit family (2), then sets the units up and binds the process-wide objects
    // (both only while this is the one living model). unitFamily: 0 none, 1 metric, 2 English.
    void Initialize(Tarvik::Caeapi::IMaster* host, BeamDataBuilder* beamDataBuilder, int mode,
                    const std::string& solverName, const std::string& analysisType,
                    const std::string& extraName, const std::string& idealizedPartFileName,
                    const std::string& femFileName, const std::string& simFileName,
                    Pelmor::Logger* log, int unitFamily, bool useSecondaryMeshTable,
                    RefCSOption refCsOption, bool useBtuThermalEnergyUnits);

    // Loads the host's data in this order: materials (the FEM's, then the SIM's), sections,
    // coordinate systems, physical properties, then, withMesh, elements and nodes, then
    // superelements, mesh matings, simulation objects (the SIM's when bound, else the FEM's),
    // groups, regions, DOF sets and the active solution. A subset (SetSubset) loads only the active
    // mesh collectors (1) or the listed elements (2), and the nodes those elements use together
    // with the listed nodes. A manager whose host handle is empty loads nothing; a manager that
    // throws ends the load there. Always 0.
    int GetFromORVIA(bool withMesh, Pelmor::Logger* traceLogger);
    // Loads only the active solution, with the loads the LBC mask allows; the solution manager's
    // answer.
    int GetActiveSolutionFromORVIA();
    // Loads the groups of the read-only FEM (once); the group manager's answer.
    int GetGroupsFromORVIA();
    // Binds or creates the host FEM and SIM by mode, then creates the module-made entities in
    // them: the FEM side (fields, coordinate systems, nodes, materials, sections, simulation
    // objects, physical properties, elements, groups; then, when collectors with a table of their
    // own were created, the FEM is told its meshes are made), then, with a SIM, the SIM side
    // (fields, regions, simulation objects, DOF sets, loads and constraints, the solution). The
    // first failure ends the send; what was sent before stays in the host. Answers:
    //   0 everything sent; -1 mode 1 without a writable work FEM, or the host refused to switch
    //   the SIM's solver and analysis type; -2 a mode that does not send (0, 4);
    //   1 coordinate systems, 2 nodes, 3 materials, 4 sections, 5 physical properties,
    //   6 elements, 8 groups failed; 500 + r fields, 400 + r simulation objects, 450 + r regions,
    //   300 + r DOF sets, 200 + r loads and constraints failed with r; the solution manager's own
    //   answer.
    int SendToORVIA(const ImportOffsets& offsets, Pelmor::Logger* traceLogger);

    // The texts of an import. The solver name and analysis type also go to the solution manager
    // and, for a model that adds a default solution, to its active solution, or make the default
    // solution when there is none yet.
    void SetSolverName(const std::string& text);
    void SetAnalysisType(const std::string& text);
    void SetFemFileName(const std::string& text);
    void SetSimFileName(const std::string& text);
    void SetIdealizedPartFileName(const std::string& text);
    void SetSolverInputFile(const std::string& text);

    // Load controls, set before GetFromORVIA. The lists given are copied (ascending, without
    // repeats); a null list leaves the one held.
    void SetSubset(int mode, const std::vector<int>* elementIds, const std::vector<int>* nodeIds);
    void SetLbcMask(int mask);
    void SetPhysPropLoadFlag(bool flag);

    NodeManager& GetNodeManager();
    ElemManager& GetElemManager();
    MeshMatingManager& GetMeshMatingManager();
    CsysManager& GetCsysManager();
    MaterialManager& GetMaterialManager();
    PhysPropManager& GetPhysPropManager();
    FieldsManager& GetFieldsManager();
    RegionManager& GetRegionManager();
    SectionManager& GetSectionManager();
    SsmoManager& GetSsmoManager();
    GroupManager& GetGroupManager();
    LbcManager& GetLbcManager();
    // The first active solution; a model without any solution first gets a default one, so only
    // a model whose solutions are all inactive answers null.
    Solution* GetActiveSolution();
    // The units converter's target system.
    int GetUnitSystem() const;
    bool IsSubset() const;

    // The read-only work FEM's answers: false, false and "Unknown" without it.
    bool IsUpdatePending() const;
    bool HasLabelConflict() const;
    // Whether the work FEM holds its numbers as an imported deck gave them, in no unit system
    // (it was made by an import with units "none"); false without a work FEM, and for any unit
    // kind but 0.
    bool NumbersAsGiven() const;
    std::string GetFemFileName() const;
    std::string GetFemAnalysisType() const;
    // The work SIM's file name; "Unknown" without it.
    std::string GetSimFileName() const;
    // The host services' answer; Pelmor::Invariant without services.
    bool IsEnglishUnits() const;
    // The system the work FEM declares its numbers in: English for unit kind 2, metric for 1;
    // without a work FEM, or for another kind, the host services' answer (IsEnglishUnits).
    bool FemIsEnglish() const;
    // The result file of kind 1 to 5 opened by the work SIM (as the host's kinds 0 to 4). Any
    // other kind gives an empty ResultAccess without asking the host (error untouched); so do a
    // null answer and a non-zero error. Without a work SIM: an empty ResultAccess and error -1.
    ResultAccess OpenResultFile(const std::string& path, int kind, int& error);

    // The number of living models.
    static int InstanceCount();
    // Destroys the units converter, the host services, the Stavel wrapper and the LBC name
    // registry; each comes back empty on its next use. Safe to call any number of times.
    static void ReleaseProcessWideObjects();

  private:
    // Sets the converter's systems, mode and thermal-energy unit (this model alone only).
    void SetUpUnits(int mode, int unitFamily, bool useBtuThermalEnergyUnits);
    int SendFemSide(const ImportOffsets& offsets, Pelmor::Logger* traceLogger);
    int SendSimSide(const ImportOffsets& offsets, Pelmor::Logger* traceLogger);
    // Binds or creates the host FEM and SIM for sending by mode; 0 to go on, else the answer.
    int PrepareSend();

    std::unique_ptr<FeModelImpl> impl;
};

}  // namespace PelmorOrvia
