#pragma once

#include <map>
#include <string>
#include <vector>

#include "check/utils/EntityIdsList.h"
#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class ElementIteratorColl;
class FeModel;
class GlobalElementIterator;

// The toolbox the four checkers of one model setup check share: predicates over the host's type
// texts, small tests on vectors of three doubles (x, y, z), the solver's answers that steer the
// rules, and the tallies one checker leaves for the next.
//
// Type texts. Collector types (the collector subtype, "Thin Shell", "Rigid Link" ...), LBC
// neutral names and analysis-type texts are compared case-sensitively, either whole ("equals")
// or as a substring ("contains"), as each predicate says.
//
// Tallies. The check driver makes one object, calls ResetTallies and Initialize, and hands it to
// the mesh, material, solution and load checkers in that order: the mesh checker fills the
// element counts, the concentrated-mass flag, the axis-node map and the dependent-node list
// before the others read them. ResetTallies clears only the three element counts and the
// concentrated-mass flag; the acceleration and enforced-displacement findings come from
// Initialize (ScanLbc) and stay.
//
// Axis nodes: node id -> symmetric-constraint state (-1 none yet, 0 symmetric, 1 not
// symmetric). A state of 1 is final; AddAxisNode never changes an entry that exists.
//
// Node lists of loads and constraints. GetLbcNodes walks the locations of the LBC's distribution
// in order: a node gives its id, an element its node ids, element 0 every node of the model in the
// node manager's order (and ends the walk), a face or an edge the nodes GetEdgeFaceNodes gives.
// A node several locations share is listed once for each; an invalid distribution gives an empty
// list; a location on an element the model does not hold (a partial load) gives no nodes.
//
// Edges and faces. Shells ("Thin Shell") and the two-dimensional axisymmetric types take the
// number as an edge: the two corners at number and number + 1 (modulo the corner count), then the
// mid-side node at number + corners when the element has more nodes than corners. Solids take it
// as a face of their kind's face table. Failures: a number outside the element's edges or faces,
// "Invalid edge/face nodes request"; a shell type without edge shape, "Unsupported shell element";
// neither shell nor solid shape, "Unsupported element" (all three Exception); a solid without face
// table (a pyramid), PlainTextFailure "Unsupported solid element". The solid shape is the generic
// test, whatever a subclass takes for a solid: a continuum shell has the faces of its solid.
//
// CheckerUtils is the generic base; the check makes AbaqusCheckerUtils.
class CheckerUtils {
  public:
    using Vector = std::vector<double>;

    CheckerUtils();
    virtual ~CheckerUtils();
    CheckerUtils(const CheckerUtils&) = delete;
    CheckerUtils& operator=(const CheckerUtils&) = delete;

    // ScanLbc for every applied LBC of every step of the active solution, in order. LBCs kept at
    // the solution level are not scanned.
    virtual void Initialize(FeModel& model);
    // With a host solution whose solver parameter "Real Data Filter" is true, the real-data
    // tolerance becomes its "Real Filter Value"; otherwise it keeps its value.
    virtual void ReadRealDataFilter(FeModel& model);
    // Not dynamic.
    virtual bool IsStaticSolution(const std::string& description) const;
    virtual bool IsDynamicSolution(const std::string& description) const = 0;
    // False.
    virtual bool IsOtherSolutionKind(const std::string& description) const;
    // Where a step type keeps its loads and constraints: 0 it needs none, 1 at the solution
    // level, 2 in each step.
    virtual void GetStepRequirements(const std::string& description, const std::string& stepType,
                                     int& loadLevel, int& constraintLevel) const = 0;
    // |x| <= 1e-10 and |z| <= 1e-10.
    virtual bool IsOnAxis(const Vector& point) const;
    // |z| <= 1e-10 and x >= 0.
    virtual bool IsInAxisymmetricPlane(const Vector& point) const;
    // |x| <= 1e-10, |y| <= 1e-10, and z not within 1e-10 of the unset value -777777.
    virtual bool IsOnZAxis(const Vector& point) const;
    // Contains "Tetra", "Wedge", "Hex" or "Pyr".
    virtual bool IsSolidCollector(const std::string& type) const;
    // Equals "Concentrated Mass".
    virtual bool IsConcentratedMass(const std::string& type) const;
    // Equals "Spring".
    virtual bool IsSpring(const std::string& type) const;
    // True.
    virtual bool IsDcsOverrideRelevant(const std::string& type) const;
    // Equals "Bar" or "Beam", contains "Thin Shell", or equals "Tetra4_6DOF".
    virtual bool HasRotationalDofs(const std::string& type) const;
    // Equals "AxiXYUserDefinedDisplacementConstraint".
    virtual bool IsAxiUserDefinedConstraint(const std::string& neutralName) const;
    // The neutral name contains "EnforcedDisplacement"; the card is not consulted.
    virtual bool IsEnforcedDisplacement(const std::string& neutralName,
                                        const std::string& card) const;
    // Equals "1DPressure".
    virtual bool Is1DPressure(const std::string& neutralName) const;
    virtual bool IsBoltPreLoadForce(const std::string& neutralName) const = 0;
    // An acceleration load counts and sets the acceleration flag; "angularAcceleration" sets the
    // flag only; otherwise an enforced displacement sets the enforced-displacement flag.
    virtual void ScanLbc(const AttAccessProxy<LbcManager>& lbc);

    // Tallies.
    void ResetTallies();
    void AddSolidElements(int count) { solidElements += count; }
    void AddNonStructuralElements(int count) { nonStructuralElements += count; }
    void AddTotalElements(int count) { totalElements += count; }
    void SetHasConcentratedMass() { hasConcentratedMass = true; }
    void SetLoadsFound(bool found) { loadsFound = found; }
    void SetConstraintsFound(bool found) { constraintsFound = found; }
    int SolidElementCount() const { return solidElements; }
    int NonStructuralElementCount() const { return nonStructuralElements; }
    int TotalElementCount() const { return totalElements; }
    int AccelerationLoadCount() const { return accelerationLoads; }
    bool HasConcentratedMass() const { return hasConcentratedMass; }
    bool HasAccelerationLoad() const { return hasAccelerationLoad; }
    bool HasEnforcedDisplacement() const { return hasEnforcedDisplacement; }
    bool LoadsFound() const { return loadsFound; }
    bool ConstraintsFound() const { return constraintsFound; }
    double RealDataTolerance() const { return realDataTolerance; }

    // |a - b| <= tolerance.
    static bool AreEqual(double a, double b, double tolerance);

    // Analysis-type texts: contains "Axisymmetric", "Structural", "Thermal".
    static bool IsAxisymmetricAnalysis(const std::string& analysisType);
    static bool IsStructuralAnalysis(const std::string& analysisType);
    static bool IsThermalAnalysis(const std::string& analysisType);

    // Collector types.
    static bool IsRigidLink(const std::string& type);
    static bool IsThinShell(const std::string& type);
    static bool IsContactOrGap(const std::string& type);
    static bool IsBar(const std::string& type);
    static bool IsBeam(const std::string& type);
    static bool IsWeld(const std::string& type);
    static bool IsEdgeFaceConnection(const std::string& type);
    // Contains one of "Tri", "Quad", "Trax", "Quadx", and contains "Axisymmetric".
    static bool IsAxisymmetric2DType(const std::string& type);
    // Concentrated masses, mass and damper elements, rigid links, springs, contact and gap
    // elements, connections, welds, plot elements and the empty type.
    bool IsNonStructuralType(const std::string& type) const;

    // LBC neutral names.
    static bool IsFixedConstraint(const std::string& neutralName);
    static bool IsMomentLoad(const std::string& neutralName);
    static bool IsAccelerationLoad(const std::string& neutralName);
    static bool IsAngularAcceleration(const std::string& neutralName);
    static bool IsAxiPressure(const std::string& neutralName);
    static bool IsSurfaceContact(const std::string& neutralName);

    // Vectors. VectorsEqual: the same number of components, each within the tolerance.
    // AreParallel: the cross product of both normalised is shorter than the tolerance (a zero
    // vector normalises to non-finite components and is parallel to nothing). Difference: a - b.
    // Normalized: a divided by its length.
    static bool VectorsEqual(Vector a, Vector b, double tolerance);
    static bool AreParallel(Vector a, Vector b, double tolerance);
    static Vector Difference(Vector a, Vector b);
    static Vector Normalized(Vector a);

    // Axis nodes.
    void AddAxisNode(int nodeId);
    void SetAxisNodeState(int nodeId, int state);
    std::map<int, int> AxisNodes() const { return axisNodes; }

    // Node lists (see the class comment).
    std::vector<int> GetEdgeFaceNodes(const GlobalElementIterator& element, int number) const;
    std::vector<int> GetLbcNodes(const AttAccessProxy<LbcManager>& lbc, FeModel& model) const;
    // A non-empty node list whose every node is an axis node.
    bool AllLbcNodesOnAxis(const AttAccessProxy<LbcManager>& lbc, FeModel& model) const;

    // Dependent nodes: for every element of the cursor's collector with more than one node, all
    // its node ids but the first (absent node slots, id 0, are skipped). Repeats stay.
    void AddDependentNodes(const ElementIteratorColl& cursor);
    bool IsDependentNode(int nodeId) const { return dependentNodes.Contains(nodeId); }
    const EntityIdsList& DependentNodes() const { return dependentNodes; }

  protected:
    // Sets the enforced-displacement flag.
    void SetHasEnforcedDisplacement() { hasEnforcedDisplacement = true; }

  private:
    bool hasEnforcedDisplacement = false;
    int solidElements = 0;
    int nonStructuralElements = 0;
    int totalElements = 0;
    int accelerationLoads = 0;
    double realDataTolerance = 1e-15;
    std::map<int, int> axisNodes;
    EntityIdsList dependentNodes;
    bool hasConcentratedMass = false;
    bool hasAccelerationLoad = false;
    bool loadsFound = false;
    bool constraintsFound = false;
};

}  // namespace PelmorOrvia
