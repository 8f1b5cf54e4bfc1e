/*
 * Answers questions about host type texts and three-component points, and gathers findings about
 * the active solution and its mesh for later rules. Initialize walks the steps and passes their
 * applied LBCs to ScanLbc, which sets flags and a count that stay on the object. The text
 * predicates change no state; several are virtual, so a helper such as IsNonStructuralType follows
 * the overrides of a subclass. Axis nodes and dependent nodes come in through separate calls and
 * must be added before they are queried.
 */
#include "check/utils/CheckerUtils.h"

#include <cmath>

#include "check/utils/TypeText.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/lbc/LbcTypeTable.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

// Absolute, not scaled to the model: a point at x = 1e-9 is off the axis whatever length unit is
// used.
constexpr double kAxisTolerance = 1e-10;

using M = TypeText;

// The component, after checking the vector has it.
double Component(const CheckerUtils::Vector& vector, std::size_t at) {
    // The size must exceed the index: a vector of two components passes for 0 and 1 and fails for
    // 2.
    Pelmor::CheckInvariant(vector.size() > at, "a vector of three components");
    return vector[at];
}

}  // namespace

CheckerUtils::CheckerUtils() = default;

CheckerUtils::~CheckerUtils() = default;

// Adds to the findings without clearing them, so a second call on the same object counts the same
// acceleration loads again. ScanLbc is virtual, and a subclass can change what is gathered without
// repeating this walk.
void CheckerUtils::Initialize(FeModel& model) {
    Solution* solution = model.GetActiveSolution();
    if (solution == nullptr) {
        return;
    }
    StepManager& steps = solution->GetStepManager();
    for (AttAccessProxy<StepManager> step(&steps); step.GetIndex() < steps.NumSteps(); ++step) {
        LbcManager& lbcs = step.GetLbcManager();
        for (AttAccessProxy<LbcManager> lbc(&lbcs); lbc.GetIndex() < lbcs.NumLbcs(); ++lbc) {
            if (!lbc.IsNotApplied()) {
                ScanLbc(lbc);
            }
        }
    }
}

void CheckerUtils::ReadRealDataFilter(FeModel& model) {
    Solution* solution = model.GetActiveSolution();
    // The order matters: the host solution is confirmed before its parameters are queried, and the
    // filter's presence before its value. Initialize does not call this method, so the default
    // tolerance of 1e-15 holds until a caller does.
    if (solution == nullptr || !solution->HasHostSolution() ||
        !solution->HasSolverParam(SolverParamNames::kRealDataFilter) ||
        !solution->GetSolverParamBool(SolverParamNames::kRealDataFilter)) {
        return;
    }
    realDataTolerance = solution->GetSolverParamDouble(SolverParamNames::kRealFilterValue);
}

bool CheckerUtils::IsStaticSolution(const std::string& description) const {
    // Derived from the virtual dynamic test, so a subclass that overrides only IsDynamicSolution
    // still gets a consistent static answer.
    return !IsDynamicSolution(description);
}

bool CheckerUtils::IsOtherSolutionKind(const std::string&) const {
    return false;
}

bool CheckerUtils::IsOnAxis(const Vector& point) const {
    return std::abs(Component(point, 0)) <= kAxisTolerance &&
           std::abs(Component(point, 2)) <= kAxisTolerance;
}

bool CheckerUtils::IsInAxisymmetricPlane(const Vector& point) const {
    // Only z has a tolerance. A point at x = -1e-12 is outside the plane here, although IsOnAxis
    // accepts that x.
    return std::abs(Component(point, 2)) <= kAxisTolerance && Component(point, 0) >= 0.0;
}

bool CheckerUtils::IsOnZAxis(const Vector& point) const {
    // The last test keeps a point whose z was never given from counting as on the axis: (0, 0, 5)
    // passes, (0, 0, unset) does not.
    return std::abs(Component(point, 0)) <= kAxisTolerance &&
           std::abs(Component(point, 1)) <= kAxisTolerance &&
           !AreEqual(Component(point, 2), kUnsetValue, kAxisTolerance);
}

bool CheckerUtils::IsSolidCollector(const std::string& type) const {
    return MatchesAny(type, {{M::kContains, "Tetra"},
                             {M::kContains, "Wedge"},
                             {M::kContains, "Hex"},
                             {M::kContains, "Pyr"}});
}

bool CheckerUtils::IsConcentratedMass(const std::string& type) const {
    return type == "Concentrated Mass";
}

bool CheckerUtils::IsSpring(const std::string& type) const {
    return type == "Spring";
}

bool CheckerUtils::IsDcsOverrideRelevant(const std::string&) const {
    return true;
}

bool CheckerUtils::HasRotationalDofs(const std::string& type) const {
    // "Tetra4_6DOF" is matched whole, so other tetra types do not pass. It also contains "Tetra",
    // so IsSolidCollector accepts it too: the two predicates do not exclude each other.
    return MatchesAny(type, {{M::kEquals, "Bar"},
                             {M::kEquals, "Beam"},
                             {M::kContains, "Thin Shell"},
                             {M::kEquals, "Tetra4_6DOF"}});
}

bool CheckerUtils::IsAxiUserDefinedConstraint(const std::string& neutralName) const {
    return neutralName == LbcTypes::kAxiXYUserDefinedDisplacementConstraint;
}

// By part of the name, as the model check has always read it: every enforced-displacement type,
// the table's and any other the host names so.
bool CheckerUtils::IsEnforcedDisplacement(const std::string& neutralName,
                                          const std::string&) const {
    return neutralName.find("EnforcedDisplacement") != std::string::npos;
}

bool CheckerUtils::Is1DPressure(const std::string& neutralName) const {
    return neutralName == LbcTypes::k1DPressure;
}

// The branches are exclusive and run in order, so an LBC taken as an acceleration is not tested as
// an enforced displacement. The caller must have dropped LBCs that are not applied; nothing here
// tests for that.
void CheckerUtils::ScanLbc(const AttAccessProxy<LbcManager>& lbc) {
    const std::string& neutralName = lbc.GetNeutralName();
    if (IsAccelerationLoad(neutralName)) {
        ++accelerationLoads;
        hasAccelerationLoad = true;
    } else if (neutralName == LbcTypes::kAngularAcceleration) {
        // Only the flag is set, so HasAccelerationLoad can be true while AccelerationLoadCount is
        // 0.
        hasAccelerationLoad = true;
    } else if (!hasEnforcedDisplacement && IsEnforcedDisplacement(neutralName, lbc.GetCard())) {
        hasEnforcedDisplacement = true;
    }
}

// The axis-node map, the dependent nodes, the real-data tolerance and the loads-found and
// constraints-found flags also survive this call, so an object reused for another model would
// carry them over.
void CheckerUtils::ResetTallies() {
    solidElements = 0;
    nonStructuralElements = 0;
    totalElements = 0;
    hasConcentratedMass = false;
}

bool CheckerUtils::AreEqual(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

bool CheckerUtils::IsAxisymmetricAnalysis(const std::string& analysisType) {
    return analysisType.find("Axisymmetric") != std::string::npos;
}

bool CheckerUtils::IsStructuralAnalysis(const std::string& analysisType) {
    return analysisType.find(SolutionTypes::kStructural) != std::string::npos;
}

bool CheckerUtils::IsThermalAnalysis(const std::string& analysisType) {
    return analysisType.find(SolutionTypes::kThermal) != std::string::npos;
}

bool CheckerUtils::IsRigidLink(const std::string& type) {
    return type == "Rigid Link";
}

bool CheckerUtils::IsThinShell(const std::string& type) {
    return type.find("Thin Shell") != std::string::npos;
}

bool CheckerUtils::IsContactOrGap(const std::string& type) {
    return MatchesAny(
        type, {{M::kEquals, "Contact"}, {M::kEquals, "Surface Contact"}, {M::kEquals, "Gap"}});
}

bool CheckerUtils::IsBar(const std::string& type) {
    return type == "Bar";
}

bool CheckerUtils::IsBeam(const std::string& type) {
    return type == "Beam";
}

bool CheckerUtils::IsWeld(const std::string& type) {
    return type == "Weld";
}

bool CheckerUtils::IsEdgeFaceConnection(const std::string& type) {
    return type == "Edge Face Connection";
}

bool CheckerUtils::IsAxisymmetric2DType(const std::string& type) {
    // Both parts are required: a type with "Quad" but without "Axisymmetric" fails, and so does
    // the reverse.
    return MatchesAny(type, {{M::kContains, "Tri"},
                             {M::kContains, "Quad"},
                             {M::kContains, "Trax"},
                             {M::kContains, "Quadx"}}) &&
           type.find("Axisymmetric") != std::string::npos;
}

bool CheckerUtils::IsNonStructuralType(const std::string& type) const {
    // "Concentrated Mass General" needs its own entry because IsConcentratedMass compares the
    // whole text. That test and IsSpring are virtual, so an override changes this result as well.
    return IsConcentratedMass(type) ||
           MatchesAny(type, {{M::kEquals, "Concentrated Mass General"},
                             {M::kContains, "Mass1"},
                             {M::kContains, "Mass2"},
                             {M::kEquals, "Rigid Link"},
                             {M::kEquals, "Rbar"}}) ||
           IsSpring(type) || IsContactOrGap(type) ||
           MatchesAny(type, {{M::kEquals, "Edge Face Connection"},
                             {M::kEquals, "Weld"},
                             {M::kContains, "Damp"},
                             {M::kEquals, "Plotel"},
                             {M::kEquals, ""}});
}

bool CheckerUtils::IsFixedConstraint(const std::string& neutralName) {
    return neutralName == LbcTypes::kFixedConstraint;
}

bool CheckerUtils::IsMomentLoad(const std::string& neutralName) {
    return lbcTypeIs(neutralName, kCheckMoment);
}

bool CheckerUtils::IsAccelerationLoad(const std::string& neutralName) {
    return lbcTypeIs(neutralName, kCheckAcceleration);
}

bool CheckerUtils::IsAngularAcceleration(const std::string& neutralName) {
    return neutralName == LbcTypes::kAngularAcceleration;
}

bool CheckerUtils::IsAxiPressure(const std::string& neutralName) {
    return lbcTypeIs(neutralName, kCheckAxisymmetricPressure);
}

bool CheckerUtils::IsSurfaceContact(const std::string& neutralName) {
    return lbcTypeIs(neutralName, kCheckSurfaceContact);
}

bool CheckerUtils::VectorsEqual(Vector a, Vector b, double tolerance) {
    // Checked first because the loop indexes b by the size of a. Two empty vectors are equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t at = 0; at < a.size(); ++at) {
        // The tolerance applies to each component, not to the distance: with 0.1, three
        // differences of 0.09 still count as equal although the points lie about 0.156 apart.
        if (std::abs(a[at] - b[at]) > tolerance) {
            return false;
        }
    }
    return true;
}

// For unit vectors the cross product's length is the sine of the angle between them, so the
// tolerance limits an angle, not a distance. Opposite directions count as parallel: {1, 0, 0} and
// {-2, 0, 0} give 0. {1, 0, 0} and {1, 1, 0} give about 0.707. The comparison is strict, so a
// tolerance of 0 accepts nothing.
bool CheckerUtils::AreParallel(Vector a, Vector b, double tolerance) {
    const Vector u = Normalized(std::move(a));
    const Vector v = Normalized(std::move(b));
    const double x = u[1] * v[2] - u[2] * v[1];
    const double y = u[2] * v[0] - u[0] * v[2];
    const double z = u[0] * v[1] - u[1] * v[0];
    return std::sqrt(x * x + y * y + z * z) < tolerance;
}

CheckerUtils::Vector CheckerUtils::Difference(Vector a, Vector b) {
    return {Component(a, 0) - Component(b, 0), Component(a, 1) - Component(b, 1),
            Component(a, 2) - Component(b, 2)};
}

CheckerUtils::Vector CheckerUtils::Normalized(Vector a) {
    // Called only for its check: a third component implies the first two, which makes the plain
    // indexing below valid. For example, {3, 0, 4} has length 5 and becomes {0.6, 0, 0.8}.
    Component(a, 2);
    const double length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return {a[0] / length, a[1] / length, a[2] / length};
}

void CheckerUtils::AddAxisNode(int nodeId) {
    axisNodes.emplace(nodeId, -1);
}

void CheckerUtils::SetAxisNodeState(int nodeId, int state) {
    // emplace inserts the state for a new node and otherwise returns the existing entry, so one
    // lookup serves both cases. Setting 0, then 1, then 0 leaves 1: one non-symmetric finding
    // outweighs later symmetric ones.
    int& held = axisNodes.emplace(nodeId, state).first->second;
    if (held != 1) {
        held = state;
    }
}

void CheckerUtils::AddDependentNodes(const ElementIteratorColl& cursor) {
    // The walk needs a cursor it can move, so it rewinds and advances a copy of the const
    // argument, starting from the first element wherever the argument stood.
    ElementIteratorColl element(cursor);
    element.Rewind();
    std::vector<int> nodes;
    for (; !element.Done(); element.Next()) {
        if (element.NumNodes() <= 1) {
            continue;
        }
        element.GetNodeIds(nodes);
        // Starts at 1 because the first node is the one the others depend on: ids {5, 7, 0, 9} add
        // 7 and 9.
        for (std::size_t at = 1; at < nodes.size(); ++at) {
            if (nodes[at] != 0) {
                dependentNodes.Add(nodes[at]);
            }
        }
    }
}

}  // namespace PelmorOrvia
