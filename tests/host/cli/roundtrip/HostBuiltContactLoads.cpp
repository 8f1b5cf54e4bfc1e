#include <string>
#include <vector>

#include "HostBuiltModels.h"
#include "caeapi/names/MaterialNames.h"
#include "caeapi/names/MeshCollectorNames.h"
#include "caeapi/names/PhysicalNames.h"
#include "caeapi/names/StepNames.h"
#include "memhost/ElementBlock.h"

// Host-built models of the writers of contact, couplings, gaps, loads and constraints, steps,
// model changes, thicknesses, user text and orientations.
namespace HostBuilt {

namespace {

using Memhost::EntityKind;
using Memhost::HostBuilder;
namespace Names = Tarvik::Caeapi::Names;

// A steel material and a shell property of it, thickness 1.
void SteelShellProperty(HostBuilder& b) {
    b.Material("Steel", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kYoungsModulus, 2.1e5)
        .Set(Names::Material::kPoissonsRatio, 0.3)
        .Physical("Shell 1", Names::PhysicalTypes::kShellProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel")
        .Set(Names::Physical::kElementThickness, 1.0);
}

// Nodes 1 to 6 on a strip along x, two S4 shells on them (1: 1 2 5 4, 2: 2 3 6 5).
void ShellStrip(HostBuilder& b) {
    b.NodeCollector("Nodes");
    for (int i = 0; i < 3; ++i) {
        b.Node(1 + i, i, 0.0, 0.0).Node(4 + i, i, 1.0, 0.0);
    }
    b.MeshCollector("ThinShell(1)", "Shell Collector")
        .SetRef(Names::MeshCollector::kShellProperty, EntityKind::Physical, "Shell 1")
        .ElementCollector("ThinShell(1)", "S4", "Quad4")
        .Element(1, {1, 2, 5, 4})
        .Element(2, {2, 3, 6, 5});
}

// A SIM with one static step.
void StaticStep(HostBuilder& b) {
    b.Sim("model_sim1.sim")
        .Solution("Solution 1", "Solution 1")
        .Step("Step-1", Names::StepTypes::kGeneralAnalysisStep)
        .Set("Time Period", 1.0);
}

// Shells whose thickness varies from node to node: each node of the strip is on one element
// only but for 2 and 5, so its mean thickness is its own value (2 and 5 get equal ones).
void NodalThickness(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    SteelShellProperty(b);
    ShellStrip(b);
    const double shared2 = x.Positive();
    const double shared5 = x.Positive();
    b.Db()
        ->Entity(b.Find(EntityKind::ElementCollector, "ThinShell(1)"))
        .elements->thicknessMaps[{0, 0}] = {
        {1, 1, x.Positive()}, {1, 2, shared2},      {1, 5, shared5},      {1, 4, x.Positive()},
        {2, 2, shared2},      {2, 3, x.Positive()}, {2, 6, x.Positive()}, {2, 5, shared5}};
    StaticStep(b);
}

// A FEM with nodes 1 to 8 along x.
void NodeLine(HostBuilder& b, const std::string& analysisType = "Structural") {
    b.Fem("model_fem1.fem", analysisType).NodeCollector("Nodes");
    for (int id = 1; id <= 8; ++id) {
        b.Node(id, id, 0.0, 0.0);
    }
}

// A collector of the element type, one element per node list, ids from first on.
void Collector(HostBuilder& b, const std::string& name, const std::string& type, int first,
               const std::vector<std::vector<int>>& nodes) {
    b.MeshCollector(name + " mesh", "Collector").ElementCollector(name, type);
    for (const std::vector<int>& element : nodes) {
        b.Element(first++, element);
    }
    b.Table("mesh");
}

// Gap elements: one collector by its initial opening, one overclosed as it stands, linear.
void Gaps(HostBuilder& b, Extremes& x) {
    NodeLine(b);
    Collector(b, "Open", "GAPUNI", 1, {{1, 2}});
    b.Set("clearance", 1).Set("initial opening", x.Next());
    Collector(b, "Closed", "GAPUNI", 2, {{3, 4}});
    b.Set("clearance", 2)
        .Set("initial overclosed", x.Next())
        .Set("initial opening", 9.0)
        .Set("contact surface behavior", 1)
        .Set("linear pressure overclosure", x.Positive());
    StaticStep(b);
}

// Springs to ground and between nodes.
void Springs(HostBuilder& b, Extremes& x) {
    NodeLine(b);
    b.Physical("Ground", "Spring1 Property", 1)
        .Set("translation or rotation", 0)
        .Set("translation dof for node1", 1)
        .Set("translation stiffness", x.Positive())
        .Physical("Link", "Spring2 Property", 2)
        .Set("spring dof 1 stiffness", x.Positive())
        .Set("spring dof 6 stiffness", x.Positive());
    Collector(b, "Grounded", "SPRING1", 1, {{1}});
    b.SetRef("Spring1 Property", EntityKind::Physical, "Ground");
    Collector(b, "Linked", "SPRING2", 2, {{2, 3}});
    b.SetRef("Spring2 Property", EntityKind::Physical, "Link");
    StaticStep(b);
}

// A shell-to-solid connection element: its dependent node on a shell, its independent nodes on
// a brick's far face (no node of the shell) with their weights (coefficients below 1e-9 are written
// as 0).
void DistributingCoupling(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem").NodeCollector("Nodes");
    for (int id = 1; id <= 12; ++id) {
        b.Node(id, (id - 1) % 4, (id - 1) / 4, 0.0);
    }
    for (int id = 13; id <= 16; ++id) {
        b.Node(id, id - 13, 0.0, 1.0);
    }
    SteelShellProperty(b);
    b.Physical("Solid 1", Names::PhysicalTypes::kSolidProperty, 2)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel");
    b.MeshCollector("Skin mesh", "Shell Collector")
        .SetRef(Names::MeshCollector::kShellProperty, EntityKind::Physical, "Shell 1")
        .ElementCollector("Skin", "S4", "Quad4")
        .Element(1, {1, 2, 6, 5});
    b.MeshCollector("Block mesh", "Solid Collector")
        .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, "Solid 1")
        .ElementCollector("Block", "C3D8")
        .Element(2, {5, 6, 7, 8, 9, 10, 11, 12});
    Collector(b, "Edge", "EF Connection", 3, {{13, 2}});
    Memhost::ConstraintRecord constraint;
    constraint.dependentNode = 13;
    for (int node = 9; node <= 12; ++node) {
        constraint.entries.emplace_back(node, x.SignedBetween(1e-9, 1e300));
    }
    Memhost::ConstraintSet set;
    set.constraints = {constraint};
    b.Constraints(set);
    StaticStep(b);
}

// Surface ties without rotation, with a constraint ratio (within 0 and 1) and a position
// tolerance.
void Ties(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    SteelShellProperty(b);
    ShellStrip(b);
    StaticStep(b);
    b.Region("master", "Surface Region", 1)
        .OnElementFaces({{1, 0}})
        .Region("slave", "Surface Region", 2)
        .OnElementFaces({{2, 0}});
    b.SimulationObject("tied", "Manual Abaqus Surface Tie", "", "Manual Abaqus Surface Tie")
        .SetRef("Source Region", EntityKind::Region, "master")
        .SetRef("Target Region", EntityKind::Region, "slave")
        .Set("Adjust Option", 1)
        .Set("No Rotation Option", true)
        .Set("Constraint Ratio", x.Between(0.0, 1.0))
        .Set("PositionTolerance", x.Positive());
}

// Eigenvalue steps over a range: frequencies by subspace and by Lanczos, a Lanczos buckle.
void EigenSteps(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    SteelShellProperty(b);
    ShellStrip(b);
    b.Sim("model_sim1.sim")
        .Solution("Solution 1", "Solution 1")
        .Step("Subspace", "Natural Frequency Extraction Step")
        .Set("Eigen Value Extraction Method", 0)
        .Set("Mode Generation", 2)
        .Set("NBModes", 3)
        .Set("LowerFreq", 1.0)
        .Set("UpperFreq", x.Positive())
        .Step("Lanczos", "Natural Frequency Extraction Step")
        .Set("Eigen Value Extraction Method", 1)
        .Set("Mode Generation", 2)
        .Set("NBModes", 4)
        .Set("LowerFreq", x.Positive())
        .Set("UpperFreq", x.Positive())
        .Step("Buckle", "Eigenvalue Buckling Step")
        .Set("Eigen Value Extraction Method", 1)
        .Set("Mode Generation", 1)
        .Set("NBModes", 6)
        .Set("LowerFreq", x.Positive())
        .Set("UpperFreq", x.Positive());
}

// A step's pre-load temperatures and nodal forces from result files.
void Preloads(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    SteelShellProperty(b);
    ShellStrip(b);
    StaticStep(b);
    b.Set("Pre-Load Type", 1)
        .Set("Pre-Load Results File", "/work/pre.fil")
        .Set("Force Pre-Load Type", 1)
        .Set("ORVIA FLOW Pre-Load Results File", "/work/flow.fil");
    Memhost::ResultData& temperatures = b.Db()->GetSession().results["/work/pre.fil"];
    temperatures.scalars[1] = x.Next();
    temperatures.scalars[4] = x.Next();
    Memhost::ResultData& forces = b.Db()->GetSession().results["/work/flow.fil"];
    forces.vectors[3] = {x.Next(), 0.0, x.Next()};
    forces.vectors[6] = {0.0, x.Next(), 0.0};
}

}  // namespace

std::vector<Model> ContactLoadsModels() {
    return {
        {"nodal_thickness", Judged::kNumbersOfDeck,
         "the import keeps one thickness for a shell property, the first *NODAL THICKNESS line's",
         &NodalThickness},
        {"gaps", Judged::kNumbersOfDeck, "the import names *GAP and GAPUNI elements as not read",
         &Gaps},
        {"springs", Judged::kReimported, "", &Springs},
        {"distributing_coupling", Judged::kNumbersOfDeck,
         "the import names *DISTRIBUTING COUPLING and DCOUP3D elements as not read",
         &DistributingCoupling},
        {"ties", Judged::kReimported, "", &Ties},
        {"eigen_steps", Judged::kReimported, "", &EigenSteps},
        {"preloads", Judged::kReimported, "", &Preloads},
    };
}

}  // namespace HostBuilt
