#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "check/utils/Checker.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

// Checks the loads, constraints and simulation objects (LBCs) of the active solution and its
// steps. The check runs the Abaqus refinement, AbaqusLbcChecker.
//
// Run picks the rules by the analysis type: "Thermal" -> CheckThermalLbc for loads and
// constraints; "Axisymmetric" -> CheckAxisymmetricConstraint / CheckAxisymmetricLoad; otherwise
// CheckStructuralConstraint / CheckStructuralLoad. Per step, by where the step type keeps its
// loads and constraints (CheckerUtils::GetStepRequirements) and by the utilities' loads-found (F)
// and constraints-found (K) flags, it runs one pass over the solution's own LBCs (first step only)
// and one over the step's LBCs; without steps one pass over the solution's LBCs. A pass applies
// to each LBC the load rule, the constraint rule or CheckSimulationObject by category, or
// nothing; every pass but kObjectsOnly first asks CheckApplied and skips the LBC it reports.
// After the passes of an axisymmetric analysis, CheckAxisymmetricSymmetry.
//
// Conflict sets: the node lists (CheckerUtils::GetLbcNodes) of the loads ("NodesWithLoads") and of
// the constraints ("NodesWithConstraints") met so far in the run, one pair for the whole run. A
// load whose list equals a constraint's (same ids, same order), or the reverse, is a conflict;
// the LBC met second is reported.
//
// Every rule logs through ModelCheckLogger, names the LBC by its name and answers 1 when it
// reported, else 0; the chains ignore the answers. Rules do not catch failures: they end the
// check. Without an active solution Run checks nothing.
class LbcChecker : public Checker {
  public:
    using Lbc = AttAccessProxy<LbcManager>;
    using NodeList = std::vector<int>;
    using ConflictSet = std::set<NodeList>;
    // By set name; MakeConflictSets gives the two, empty.
    using ConflictSets = std::map<std::string, ConflictSet>;

    enum Pass {
        kNoPass,
        kAllAsLoads,
        kLoadsAndObjects,
        kAllAsConstraints,
        kObjectsOnly,
        kConstraintsAndObjects,
        kLoadsAndConstraints,
        kAllCategories,
    };

    using Checker::Checker;
    ~LbcChecker() override;

    int Run(int* warnings, int* errors) override;
    // True.
    virtual bool IsPointLbcType(const std::string& neutralName) const;
    // Called before the passes of each step; does nothing.
    virtual void StartStep();
    // ERROR when axis nodes lack a symmetric constraint; they are highlighted in the host.
    virtual int CheckAxisymmetricSymmetry(int* errors);
    // WARNING when the LBC is not applied to any geometry or its geometry is not fully meshed.
    virtual int CheckApplied(const Lbc& lbc);
    // Conflict, displacement coordinate system, DOFs, dependent nodes; 0.
    virtual int CheckStructuralConstraint(const Lbc& lbc, ConflictSets& sets, int* warnings,
                                          int* errors);
    // The conflict rule only; 0.
    virtual int CheckThermalLbc(const Lbc& lbc, ConflictSets& sets);
    // Gravity in the plane or pressure on the axis, then CheckStructuralLoad; 0.
    virtual int CheckAxisymmetricLoad(const Lbc& lbc, ConflictSets& sets, int* warnings,
                                      int* errors);
    // Conflict, then moment loads on solid meshes; 0.
    virtual int CheckStructuralLoad(const Lbc& lbc, ConflictSets& sets, int* warnings);
    // Surface contact objects go to CheckSurfaceContact; 0.
    virtual int CheckSimulationObject(const Lbc& lbc, int* warnings, int* errors);
    // ERROR when a node of the constraint is a dependent node.
    virtual int CheckDependentNodeConstraint(const Lbc& lbc, int* errors);
    // No rule: 0.
    virtual int CheckSurfaceContact(const Lbc& lbc, int* warnings, int* errors);

    // The passes one step runs: over the solution's LBCs (first step only) and over the step's.
    struct StepPasses {
        Pass solution;
        Pass step;
    };
    static StepPasses PassesFor(int loadLevel, int constraintLevel, bool loadsFound,
                                bool constraintsFound);
    // The one pass over the solution's LBCs when the solution has no steps.
    static Pass PassWithoutSteps(int loadLevel, int constraintLevel, bool loadsFound,
                                 bool constraintsFound);
    void RunPass(Pass pass, LbcManager& lbcs, ConflictSets& sets, int* warnings, int* errors);

    static ConflictSets MakeConflictSets();
    // The set of that name; any other: Exception "Undefined ConflictChecker set".
    static ConflictSet& GetConflictSet(ConflictSets& sets, const std::string& name);
    // WARNING when a load's node list equals a constraint's met before, or the reverse. The
    // LBC's list joins its own set (loads and constraints only).
    int CheckLoadConstraintConflict(const Lbc& lbc, ConflictSets& sets);

    // Structural rules.
    // The constraint's displacement coordinate system ("Local Csys") against its nodes':
    // WARNING when it no longer exists, INFORMATION when a node's differs. Skipped when
    // "SetDCS" is false or "CSYSOption" is 0.
    int CheckDisplacementCsys(const Lbc& lbc, int* warnings);
    // "DOF1" to "DOF6": WARNING when all are free, or when only rotations are restrained in an
    // all-solid model.
    int CheckConstraintDofs(const Lbc& lbc, int* warnings, int* errors);
    // ERROR when the load touches a solid element.
    int CheckMomentLoadMesh(const Lbc& lbc, int* errors);
    // ERROR naming the solver type of the first element that is neither a beam nor a bar, met
    // through node, element and edge locations (face locations are passed over).
    int CheckBeamOnlyLoad(const Lbc& lbc, int* warnings, int* errors, const char* message,
                          const char* detail);

    // Axisymmetric rules.
    // Updates the axis-node map, then the out-of-plane rule for user-defined constraints, then
    // CheckStructuralConstraint; 0.
    int CheckAxisymmetricConstraint(const Lbc& lbc, ConflictSets& sets, int* warnings, int* errors);
    // The constraint's state (0 fixed or "DOF1" zero, else 1) for each of its axis nodes.
    void UpdateAxisNodeStates(const Lbc& lbc);
    // ERROR when "DOF1" to "DOF3" prescribe a displacement out of the plane.
    int CheckOutOfPlaneDisplacement(const Lbc& lbc, int* errors);
    // ERROR when a "Magnitude and direction" or "Gravity" acceleration leaves the plane.
    int CheckGravityInPlane(const Lbc& lbc);
    // ERROR when every node of the LBC is on the axis.
    int CheckLoadOnAxis(const Lbc& lbc);
};

}  // namespace PelmorOrvia
