#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "HostBuiltModels.h"
#include "caeapi/ITargetSet.h"
#include "caeapi/names/MaterialNames.h"
#include "caeapi/names/MeshCollectorNames.h"
#include "caeapi/names/PhysicalNames.h"
#include "caeapi/names/StepNames.h"
#include "catalog/StepControlForms.h"
#include "memhost/ElementBlock.h"
#include "memhost/LbcDistribution.h"
#include "pelmor_api/base/BoltThread.h"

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

// Two C3D8 bricks stacked along z (1: nodes 1-8, 2: nodes 5-12) of a solid property.
void TwoBricks(HostBuilder& b) {
    b.Material("Steel", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kYoungsModulus, 2.1e5)
        .Set(Names::Material::kPoissonsRatio, 0.3)
        .Physical("Solid 1", Names::PhysicalTypes::kSolidProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel");
    b.NodeCollector("Nodes");
    for (int level = 0; level < 3; ++level) {
        const int first = 1 + 4 * level;
        b.Node(first, 0.0, 0.0, level)
            .Node(first + 1, 1.0, 0.0, level)
            .Node(first + 2, 1.0, 1.0, level)
            .Node(first + 3, 0.0, 1.0, level);
    }
    b.MeshCollector("Solid(1)", "Solid Collector")
        .SetRef(Names::MeshCollector::kSolidProperty, EntityKind::Physical, "Solid 1")
        .ElementCollector("Solid(1)", "C3D8")
        .Element(1, {1, 2, 3, 4, 5, 6, 7, 8})
        .Element(2, {5, 6, 7, 8, 9, 10, 11, 12});
}

// Surface regions of the solution: master<n> on brick 1's face n, slave<n> on brick 2's, n from
// 1 to count (host faces from 0 on).
void ContactRegions(HostBuilder& b, int count = 1) {
    for (int n = 1; n <= count; ++n) {
        b.Region("master" + std::to_string(n), "Surface Region", 2 * n - 1)
            .OnElementFaces({{1, n - 1}})
            .Region("slave" + std::to_string(n), "Surface Region", 2 * n)
            .OnElementFaces({{2, n - 1}});
    }
}

// The current simulation object moved from the solution's objects to its first step's.
void IntoFirstStep(HostBuilder& b) {
    const Memhost::Key object = b.Current();
    Memhost::EntityRecord& solution = b.Db()->Entity(b.Find(EntityKind::Solution, "Solution 1"));
    std::vector<Memhost::Key>& objects = solution.children["simulationObjects"];
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
    b.Db()
        ->Entity(solution.Children("steps").front())
        .children["simulationObjects"]
        .push_back(object);
}

// A contact object of the type on master<n> and slave<n> in the first step, its pair parameters
// those of the "contact pair param" object labelled parameters.
void ContactObject(HostBuilder& b, const std::string& name, const char* type, int parameters,
                   int n = 1) {
    b.SimulationObject(name, type, "", type)
        .SetRef("Source Region", EntityKind::Region, "master" + std::to_string(n))
        .SetRef("Target Region", EntityKind::Region, "slave" + std::to_string(n))
        .Set("contact pair ssmo", parameters);
    IntoFirstStep(b);
}

// A point property of the current entity.
void Point(HostBuilder& b, const std::string& name, const std::array<double, 3>& xyz) {
    b.Property(name, {Memhost::ValueKind::Point});
    b.Value(name).first = xyz;
    b.Value(name).defined = true;
    b.Value(name).isNull = false;
}

// A contact pair with every real of its pair parameters, and a friction change of its
// interaction in the step: penalty friction with its elastic slip, over an amplitude.
void ContactPairs(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    TwoBricks(b);
    StaticStep(b);
    b.Property("change friction in step", {Memhost::ValueKind::IntegerArray});
    b.Value("change friction in step").ints = {21};
    b.Value("change friction in step").isNull = false;
    ContactRegions(b);
    b.Ssmo("param", "contact pair param", 11)
        .Set("adjust", x.Positive())
        .Set("extension zone", x.Positive())
        .Set("HCRIT", x.Positive())
        .Set("smooth", x.Positive());
    b.FieldTable("Ramp", {{"Time", ""}}, {{"Value", ""}},
                 {0.0, 0.0, x.Positive(), x.Next(), x.Positive(), x.Next()});
    b.Ssmo("change", "abaqus change friction definition", 21)
        .SetRef("select surface interaction", EntityKind::Ssmo, "param")
        .Set("rough contact", 1)
        .Set("elastic slip", x.Positive())
        .Set("static friction coefficient", x.Positive())
        .Set("amplitude toggle", true)
        .SetField("amplitude curve", "Ramp");
    ContactObject(b, "pair", "Manual Surface to Surface Contact", 11);
}

// Clearances of four contact pairs (the import finds a pair's clearance by its surfaces): a
// table of clearances by node, and bolt clearances, tabular and constant (by either diameter). A
// bolt's half thread angle is written in degrees (derived: judged as written); its other diameter
// is derived from the given one and the pitch.
void Clearances(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    TwoBricks(b);
    StaticStep(b);
    ContactRegions(b, 4);
    b.Ssmo("param", "contact pair param", 1);
    b.FieldTable("Gaps", {{"node", ""}}, {{"clearance", ""}}, {9.0, x.Next(), 10.0, x.Next()});
    ContactObject(b, "gap table", "Manual AbaqusClearanceContact", 1);
    b.SetField("value", "Gaps");

    constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;
    const double angle = 0.5235987755983;
    b.FieldTable("Bolt gaps", {{"node", ""}}, {{"clearance", ""}}, {11.0, x.Next()});
    ContactObject(b, "bolt table", "Manual AbaqusClearanceBoltContact", 1, 2);
    const double pitch = x.Positive();
    const double major = x.Positive();
    b.Set("half thread angle", angle)
        .Set("pitch", pitch)
        .Set("DiameterOption", 0)
        .Set("DiameterValue", major)
        .SetField("value", "Bolt gaps");
    x.Written(angle * kDegreesPerRadian);
    x.Written(PelmorOrvia::BoltMeanDiameter(major, pitch));
    Point(b, "Local Axis Point A", {x.Next(), x.Next(), x.Next()});
    Point(b, "Local Axis Point B", {x.Next(), x.Next(), x.Next()});

    for (int option : {1, 0}) {
        ContactObject(b, "bolt " + std::to_string(option), "Manual AbaqusClearanceBoltContact", 1,
                      4 - option);
        b.Set("half thread angle", angle)
            .Set("pitch", x.Positive())
            .Set("DiameterOption", option)
            .Set("DiameterValue", x.Positive())
            .Set("value", x.Next());
        Point(b, "Local Axis Point A", {x.Next(), x.Next(), x.Next()});
        Point(b, "Local Axis Point B", {x.Next(), x.Next(), x.Next()});
        // The second target set holds the slave faces: the slave surface's.
        b.OnElements({});
        Memhost::EntityRecord faces;
        faces.kind = EntityKind::TargetSet;
        faces.owner = b.Current();
        faces.SetInt("kind", Tarvik::Caeapi::kTargetSetElementFaces);
        faces.ints["faceElements"] = {2};
        faces.ints["faces"] = {3 - option};
        const Memhost::Key key = b.Db()->Add(std::move(faces));
        Memhost::EntityRecord& bolt = b.Db()->Entity(b.Current());
        bolt.children["targetSets"].push_back(key);
        bolt.SetInt("targetSetSlots", 2);
    }
}

// A heat transfer step of a brick pair.
void HeatStep(HostBuilder& b) {
    b.Fem("model_fem1.fem", "Thermal");
    TwoBricks(b);
    b.Sim("model_sim1.sim", "ABAQUS", "Thermal")
        .Solution("Solution 1", "Solution 1", "Thermal")
        .Step("Step 1", "Heat Transfer Step");
}

// A surface film by the condition's own sink temperature and coefficient.
void SurfaceFilm(HostBuilder& b, Extremes& x) {
    HeatStep(b);
    b.StepConstraint("Skin", "FreeConvection", "*CFILM", "Convection")
        .Set("Temperature", x.Next())
        .Set("ConvCoeff", x.Positive())
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(2, 1, 0, {20.0, 5.0})
        .Location(2, 1, 1, {20.0, 5.0});
}

// A node film whose coefficient follows a temperature table: the table is its film property.
void FilmProperty(HostBuilder& b, Extremes& x) {
    HeatStep(b);
    b.FieldTable("HT", {{"T", "Temperature"}}, {{"h", ""}},
                 {x.Next(), x.Positive(), x.Next(), x.Positive()});
    b.StepConstraint("Air", "FreeConvection", "*CFILM", "Convection")
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(0, 9, 0, {20.0, 5.0})
        .Location(0, 10, 0, {30.0, 5.0});
    auto& locations = b.Db()->Entity(b.Find(EntityKind::Lbc, "Air")).distribution->locations;
    for (Memhost::LbcLocationRecord& location : locations) {
        location.tables.resize(2);
        location.tables[1] = b.Find(EntityKind::FieldTable, "HT");
    }
}

// A contact interference between two surfaces with its allowable interference.
void Interference(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    TwoBricks(b);
    StaticStep(b);
    ContactRegions(b);
    b.StepConstraint("Gap", "Manual Abaqus Contact Interference", "*CONTACT INTERFERENCE",
                     "Interference")
        .SetRef("Source Region", EntityKind::Region, "master1")
        .SetRef("Target Region", EntityKind::Region, "slave1")
        .Set("Options", 0)
        .Set("allowable interference", x.Next())
        .Distribute({})
        .Location(2, 2, 0, {});
}

// A pressure of its own value on each face it lies on (one data line per element face).
void SpatialPressure(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    TwoBricks(b);
    StaticStep(b);
    b.Load("Spatial", "2D3DFaceNormalSpatialPressure", "*DLOAD", "Pressure")
        .Distribute({"TotalPressure"})
        .Location(2, 1, 0, {x.Next()})
        .Location(2, 2, 1, {x.Next()});
}

// Enforced displacements by component: each node's own value of each DOF.
void EnforcedComponents(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    TwoBricks(b);
    StaticStep(b);
    b.StepConstraint("Comp", "ComponentEnforcedDisplacementConstraint", "*BOUNDARY", "Comp")
        .Set("DOF1", 1.0)
        .Set("DOF3", 1.0)
        .Distribute({"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"});
    for (int node = 9; node <= 12; ++node) {
        b.Location(0, node, 0, {x.Next(), 0.0, x.Next(), 0.0, 0.0, 0.0});
    }
}

// Fixed temperatures of a heat transfer step: a value of its own at each of a few nodes.
void FixedTemperatures(HostBuilder& b, Extremes& x) {
    HeatStep(b);
    b.StepConstraint("Hot", "FixedTemperature", "*BOUNDARY", "Temperature")
        .Distribute({"Temperature"});
    for (int node = 1; node <= 4; ++node) {
        b.Location(0, node, 0, {x.Next()});
    }
}

// Every form of step controls the host's object describes (catalog/StepControlForms.h), a
// static step each: its selector, the field of the field form, whole numbers for the counts and
// reals for the rest, the third value left unset (written blank).
void StepControls(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    TwoBricks(b);
    b.Sim("model_sim1.sim").Solution("Solution 1", "Solution 1");
    std::size_t count = 0;
    const PelmorOrvia::StepControlForm* forms = PelmorOrvia::StepControlForms(count);
    for (std::size_t f = 0; f < count; ++f) {
        const PelmorOrvia::StepControlForm& form = forms[f];
        const int id = static_cast<int>(f) + 1;
        b.Step("Step-" + std::to_string(id), Names::StepTypes::kGeneralAnalysisStep)
            .Set("Time Period", 1.0)
            .Set("control parameters in step", id)
            .Ssmo("controls " + std::to_string(id), "abaqus step control parameters", id)
            .Set("step control parameter", form.stepControl);
        if (const char* selector = PelmorOrvia::StepControlSelectorOf(form.stepControl)) {
            b.Set(selector, form.selector);
        }
        if (form.namesField) {
            b.Set("parameter field", 10);
        }
        for (std::size_t v = 0; v < form.valueCount; ++v) {
            if (form.values[v].asInt) {
                b.Set(form.values[v].attribute, static_cast<double>(4 + v + f));
            } else if (v != 2) {
                b.Set(form.values[v].attribute, x.Next());
            }
        }
    }
}

// A gravity field over time: a block per component of the field's table, each scaled by the
// component's own factor.
void TimedGravity(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem");
    TwoBricks(b);
    b.Sim("model_sim1.sim")
        .Solution("Solution 1", "Solution 1")
        .FieldTable("F3", {{"t", "Time"}}, {{"x", ""}, {"y", ""}, {"z", ""}},
                    {0.0, 1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 2.0})
        .Step("Step-1", Names::StepTypes::kGeneralAnalysisStep)
        .Set("Time Period", 1.0)
        .Load("Gravity", "ComponentGravityField", "*DLOAD", "Pressure")
        .Distribute({"Ax", "Ay", "Az", "CartesianMagnitude"})
        .Location(0, 1, 0, {x.Next(), x.Next(), x.Next(), 1.0})
        .Location(0, 2, 0, {});
    auto& locations = b.Db()->Entity(b.Find(EntityKind::Lbc, "Gravity")).distribution->locations;
    for (Memhost::LbcLocationRecord& location : locations) {
        location.tables.resize(4);
        location.tables[3] = b.Find(EntityKind::FieldTable, "F3");
    }
}

// A heat flux along a shell edge shared among its nodes by their lengths of edge times the
// thickness: nodes a unit apart on shells 2 thick give the end nodes an area of 1 (the flux as
// given) and the middle one 2 (twice the flux, exact).
void EdgeFlux(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem", "Thermal")
        .Material("Steel", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kThermalConductivity, 50.0)
        .Physical("Plate", Names::PhysicalTypes::kShellProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel")
        .Set(Names::Physical::kElementThickness, 2.0)
        .Set("ignore midsurface thickness", true);
    b.NodeCollector("Nodes");
    for (int i = 0; i < 3; ++i) {
        b.Node(1 + i, i, 0.0, 0.0).Node(4 + i, i, 1.0, 0.0);
    }
    b.MeshCollector("shells", "Shell Collector")
        .SetRef(Names::MeshCollector::kShellProperty, EntityKind::Physical, "Plate")
        .ElementCollector("shells", "DS4")
        .Element(1, {1, 2, 5, 4})
        .Element(2, {2, 3, 6, 5});
    const double flux = x.Next();
    b.Sim("model_sim1.sim", "ABAQUS", "Thermal")
        .Solution("Solution 1", "Solution 1", "Thermal")
        .Step("Step 1", "Heat Transfer Step")
        .Load("Edge", "GridFlux", "*CFLUX", "Pressure")
        .Distribute({"HeatFlux"})
        .Location(0, 1, 0, {flux})
        .Location(0, 2, 0, {99.0})
        .Location(0, 3, 0, {99.0});
    x.Written(2.0 * flux);
}

// A shell oriented by a rectangular system its property names: the orientation's rotation
// about the normal is the angle between the system's x axis and the element's first edge (about
// -30 degrees, computed by the writer from the geometry: no value of the host).
void ShellOrientation(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem")
        .Csys(7, "CS", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
        .Material("Steel", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kYoungsModulus, 2.1e5)
        .Set(Names::Material::kPoissonsRatio, 0.3)
        .Physical("Skin", Names::PhysicalTypes::kShellProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel")
        .Set(Names::Physical::kElementThickness, x.Positive())
        .Set("material orientation toggle", true)
        .Set("mov method menu", 0)
        .SetRef("material orientation", EntityKind::Csys, "CS");
    const double half = 0.5;
    const double root = std::sqrt(3.0) / 2.0;
    b.NodeCollector("Nodes")
        .Node(1, 0.0, 0.0, 0.0)
        .Node(2, root, half, 0.0)
        .Node(3, -half, root, 0.0);
    b.MeshCollector("Skin mesh", "Collector")
        .SetRef(Names::MeshCollector::kShellProperty, EntityKind::Physical, "Skin")
        .ElementCollector("Skin", "S3")
        .Element(1, {1, 2, 3});
    StaticStep(b);
}

// A face film on continuum shells, face by face (their faces numbered as a solid's; the film
// has no set of its own).
void ContinuumShellFilm(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem", "Thermal")
        .Material("Steel", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kThermalConductivity, 50.0)
        .Physical("Shell 1", Names::PhysicalTypes::kShellProperty, 1)
        .SetRef(Names::Physical::kMaterial, EntityKind::Material, "Steel")
        .Set(Names::Physical::kElementThickness, 1.0);
    b.NodeCollector("Nodes");
    for (int level = 0; level < 2; ++level) {
        const int first = 1 + 4 * level;
        b.Node(first, 0.0, 0.0, level)
            .Node(first + 1, 1.0, 0.0, level)
            .Node(first + 2, 1.0, 1.0, level)
            .Node(first + 3, 0.0, 1.0, level);
    }
    b.MeshCollector("Skin mesh", "Collector")
        .SetRef(Names::MeshCollector::kShellProperty, EntityKind::Physical, "Shell 1")
        .ElementCollector("Skin", "SC8R")
        .Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    b.Sim("model_sim1.sim", "ABAQUS", "Thermal")
        .Solution("Solution 1", "Solution 1", "Thermal")
        .Step("Step 1", "Heat Transfer Step")
        .StepConstraint("Skin", "FreeConvection", "*FILM", "Convection")
        .Set("distributionType", 19)
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(2, 1, 0, {x.Next(), x.Positive()});
}

// A film on a beam's element (a family without faces): one line on the condition's element set,
// by its first location's values.
void BeamFilm(HostBuilder& b, Extremes& x) {
    b.Fem("model_fem1.fem", "Thermal")
        .Material("Steel", Names::MaterialTypes::kIsotropicMaterial, 1)
        .Set(Names::Material::kThermalConductivity, 50.0);
    b.NodeCollector("Nodes").Node(1, 0.0, 0.0, 0.0).Node(2, 1.0, 0.0, 0.0);
    b.Section("Rod", "Rod", 1).Set("r", 1.0);
    b.Physical("Bar", "Beam Property", 1).SetRef("material", EntityKind::Material, "Steel");
    b.Value("section").isNull = false;
    b.Value("section").ref = b.Find(EntityKind::Section, "Rod");
    b.MeshCollector("Bars", "Beam Collector")
        .SetRef("Beam Property", EntityKind::Physical, "Bar")
        .ElementCollector("Bar", "B31")
        .Element(1, {1, 2});
    b.Db()->Entity(b.Current()).elements->beams[1] = {
        b.Find(EntityKind::Section, "Rod"), 0, {0, 0, 1}, {0, 1, 0}, {}, {}};
    b.Sim("model_sim1.sim", "ABAQUS", "Thermal")
        .Solution("Solution 1", "Solution 1", "Thermal")
        .Step("Step 1", "Heat Transfer Step")
        .StepConstraint("Bars", "FreeConvection", "*FILM", "Convection")
        .Distribute({"Temperature", "ConvCoeff"})
        .Location(1, 1, 0, {x.Next(), x.Positive()});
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
        {"contact_pairs", Judged::kReimported, "", &ContactPairs},
        {"clearances", Judged::kReimported, "", &Clearances},
        {"surface_film", Judged::kReimported, "", &SurfaceFilm},
        {"continuum_shell_film", Judged::kReimported, "", &ContinuumShellFilm},
        {"beam_film", Judged::kReimported, "", &BeamFilm},
        {"film_property", Judged::kReimported, "", &FilmProperty},
        {"interference", Judged::kReimported, "", &Interference},
        {"spatial_pressure", Judged::kReimported, "", &SpatialPressure},
        {"enforced_components", Judged::kReimported, "", &EnforcedComponents},
        {"fixed_temperatures", Judged::kReimported, "", &FixedTemperatures},
        {"timed_gravity", Judged::kNumbersOfDeck,
         "three GRAV blocks of one step on one set add into one vector as the solver adds them",
         &TimedGravity},
        {"shell_orientation", Judged::kReimported, "", &ShellOrientation},
        {"edge_flux", Judged::kReimported, "", &EdgeFlux},
        {"step_controls", Judged::kReimported, "", &StepControls},
    };
}

}  // namespace HostBuilt
