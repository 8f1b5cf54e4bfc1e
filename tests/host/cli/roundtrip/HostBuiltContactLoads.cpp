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

}  // namespace

std::vector<Model> ContactLoadsModels() {
    return {
        {"nodal_thickness", Judged::kNumbersOfDeck,
         "the import keeps one thickness for a shell property, the first *NODAL THICKNESS line's",
         &NodalThickness},
    };
}

}  // namespace HostBuilt
