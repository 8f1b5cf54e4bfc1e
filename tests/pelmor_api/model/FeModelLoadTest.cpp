/*
 * Loads a small frame model from the in-memory host into a FeModel and compares what the managers
 * hold afterwards with literal text. The fixture constructor builds the FEM, and WithSim adds the
 * SIM, so a test that leaves WithSim out sees a FEM alone. A test then makes a model, sets a
 * subset or an LBC mask if it needs one, and only after that calls a load. Summary flattens the
 * managers into one string, while the trace and the host's journal show which steps ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FeModelHostFixture.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/GlobalElementIterator.h"
#include "pelmor_api/mesh/MeshMatingManager.h"
#include "pelmor_api/mesh/NodeIterator.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/properties/SectionManager.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/solution/Solution.h"

using PelmorOrvia::GlobalElementIterator;
using PelmorOrvia::MaterialIterator;
using PelmorOrvia::NodeIterator;
using PelmorOrvia::PhysPropManager;
using PelmorOrvia::SsmoManager;

namespace {

constexpr const char* kPair = "contact pair param";

// A frame: the FEM has a material, a section, a coordinate system, a beam property, five nodes,
// three elements in the mesh collector "Frame" (10 and 20 on nodes 1 and 2, 30 on 4 and 5) and
// one in the inactive "Idle" (40 on 3 and 5), a mesh mating tying node 3 to nodes 4 and 5, a
// simulation object, a group and a superelement;
// the SIM has its own material, beam property and simulation object, a region, a DOF set and the
// active solution with one constraint.
class FeModelLoadTest : public FeModelHostTest {
  protected:
    // Node 3 is used by no element but 40, and elements 10 and 20 share both their nodes. The
    // subset cases need this: leaving out element 40 must also drop node 3, and nodes 1 and 2 must
    // come out once although two elements name them.
    FeModelLoadTest() {
        builder.Fem("frame_fem1.fem")
            .Material("Steel", "IsotropicMaterial", 1)
            .Section("Rod", "Rod", 1)
            .Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Physical("Bars", "Beam Property", 1)
            .Node(1, 0, 0, 0)
            .Node(2, 1, 0, 0)
            .Node(3, 0, 1, 0)
            .Node(4, 1, 1, 0)
            .Node(5, 2, 1, 0)
            .MeshCollector("Frame", "Beam Collector")
            .ElementCollector("Members", "B31")
            .Element(10, {1, 2})
            .Element(20, {1, 2})
            .Element(30, {4, 5})
            .MeshCollector("Idle", "Beam Collector")
            .ElementCollector("Spare", "B31")
            .Element(40, {3, 5})
            .MeshMating("Glue", Glue())
            .Ssmo("FemObject", kPair, 1)
            .Group("G", 1, {1}, {10})
            .SuperElement("SE", 1, 0, {1}, {0.0, 0.0, 1.0});
        // Makes "Idle" the one collector that the active-collector subset passes over. A load of
        // the whole model still brings its element 40.
        db->Entity(builder.Find(EntityKind::MeshCollector, "Idle")).flags["active"] = false;
    }

    // Call this before making the model. The material and beam property are attached straight to
    // the SIM's record, under the roles "materials" and "physicals", so the FEM's own lists stay
    // as the constructor left them.
    void WithSim() {
        builder.Sim("frame_sim1.sim")
            .Ssmo("SimObject", kPair, 2)
            .Region("R", "Region", 1)
            .DofSet("D", 1, {1}, {1})
            .Solution("Solution 1", "Linear Statics")
            .Constraint("Fix", "fixedConstraint", "*BOUNDARY", "Fixed")
            .OnNodes({1});
        const Memhost::Key sim = builder.Find(EntityKind::Sim, "frame_sim1.sim");
        db->AddChild(sim, "materials",
                     Entity(EntityKind::Material, "Cast", "IsotropicMaterial", 2));
        db->AddChild(sim, "physicals", Entity(EntityKind::Physical, "SimBars", "Beam Property", 2));
    }

    // Node 3 follows nodes 4 and 5 with half the weight each. Summary shows this as "3(2)": the
    // dependent node, then the number of independent ones.
    static Memhost::ConstraintSet Glue() {
        Memhost::ConstraintRecord tie;
        tie.dependentNode = 3;
        tie.entries = {{4, 0.5}, {5, 0.5}};
        Memhost::ConstraintSet set;
        set.constraints = {tie};
        return set;
    }

    // The label serves as the id too, so two records of one kind under one owner need different
    // labels.
    static Memhost::EntityRecord Entity(EntityKind kind, const std::string& name,
                                        const std::string& type, int label) {
        Memhost::EntityRecord record;
        record.kind = kind;
        record.name = name;
        record.typeName = type;
        record.label = label;
        record.id = label;
        return record;
    }

    // What the model holds, one line per manager.
    static std::string Summary(FeModel& model) {
        // The result is compared as a whole, so the order of the lines and the spaces before the
        // names are part of what the tests expect. An empty manager leaves its heading bare, as in
        // "elements:".
        std::ostringstream out;
        out << "materials:";
        for (MaterialIterator it(model.GetMaterialManager()); !it.Done(); ++it) {
            out << " " << it.GetName();
        }
        out << "\nsections: " << model.GetSectionManager().NumSections();
        out << "\ncsys: " << model.GetCsysManager().NumCsys();
        out << "\nphysical properties:";
        PhysPropManager& physProps = model.GetPhysPropManager();
        for (PhysPropManager::Proxy p(&physProps); p.GetIndex() < physProps.NumPhysProps(); ++p) {
            out << " " << p.GetName();
        }
        out << "\nelements:" << Elements(model);
        out << "\nnodes:" << Nodes(model);
        out << "\nmesh matings:";
        const PelmorOrvia::MeshMatingManager& matings = model.GetMeshMatingManager();
        for (int i = 0; i < matings.NumMeshMatings(); ++i) {
            out << " " << matings.GetMeshMating(i).GetName();
        }
        out << " tying";
        // The key is the dependent node and the value holds the nodes it depends on. The weights
        // are not printed, so a wrong factor would not show here.
        for (const auto& equation : matings.GetEquations()) {
            out << " " << equation.first << "(" << equation.second.independentNodes.size() << ")";
        }
        out << "\nssmos:";
        SsmoManager& ssmos = model.GetSsmoManager();
        for (SsmoManager::Proxy p(&ssmos); !p.Done(); ++p) {
            out << " " << p.GetName();
        }
        out << "\ngroups: " << model.GetGroupManager().NumGroups();
        out << "\nregions: " << model.GetRegionManager().NumRegions();
        // The pointer is used without a null check: the model must offer a solution object even
        // when the host has none. HasHostSolution tells the two apart, and the text then reads
        // "default with 0 LBC".
        PelmorOrvia::Solution* active = model.GetActiveSolution();
        out << "\nsolution: " << (active->HasHostSolution() ? active->GetName() : "default")
            << " with " << active->GetLbcManager().NumLbcs() << " LBC\n";
        return out.str();
    }
    static std::string Elements(FeModel& model) {
        std::string ids;
        for (GlobalElementIterator it(&model.GetElemManager()); !it.Done(); ++it) {
            ids += " " + std::to_string(it.GetId());
        }
        return ids;
    }
    static std::string Nodes(FeModel& model) {
        std::string ids;
        for (NodeIterator it(&model.GetNodeManager(), -1, 0); !it.Done(); ++it) {
            ids += " " + std::to_string(it.GetId());
        }
        return ids;
    }

    // Counts the calls of one host operation in the journal. Tests switch the journal on after
    // making the model and before the load, so that the load is what gets counted.
    int Calls(const std::string& operation) const { return db->Aids().CountInJournal(operation); }
};

// The expected trace fixes the order of the load steps, so moving a step in GetFromORVIA means
// changing this text too.
TEST_F(FeModelLoadTest, LoadsEveryManagerInOrder) {
    WithSim();
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    Aids().SetJournal(true);
    EXPECT_EQ(0, model->GetFromORVIA(true, &trace));
    // The element and node managers trace to the same logger.
    EXPECT_EQ(
        "FeModel: Getting core FEM from ORVIA\n"
        "FeModel: Getting materials from ORVIA\n"
        "FeModel: Getting sections from ORVIA\n"
        "FeModel: Getting CSYS from ORVIA\n"
        "FeModel: Getting physical properties from ORVIA\n"
        "FeModel: Getting elements from ORVIA\n"
        ": allocated lookup-table for 4 elements\n"
        "FeModel: Getting nodes from ORVIA\n"
        "NodeManager getting nodes from ORVIA\n"
        " NodeManager: allocated space for 5 nodes\n"
        "FeModel: Getting superelements from ORVIA\n"
        "FeModel: Getting mesh-matings from ORVIA\n"
        "FeModel: Getting ssmos from ORVIA\n"
        "FeModel: Getting groups from ORVIA\n"
        "FeModel: Getting regions from ORVIA\n"
        "FeModel: Getting DOF sets from ORVIA\n"
        "FeModel: Getting active soln from ORVIA\n",
        Traced());
    // The SIM's material comes second; the SIM shows its FEM's beam property beside its own, and
    // its object stands for the FEM's.
    EXPECT_EQ(
        "materials: Steel SIM::Cast\n"
        "sections: 1\n"
        "csys: 2\n"
        "physical properties: Bars SimBars\n"
        "elements: 10 20 30 40\n"
        "nodes: 1 2 3 4 5\n"
        "mesh matings: Glue tying 3(2)\n"
        "ssmos: SimObject\n"
        "groups: 1\n"
        "regions: 1\n"
        "solution: Solution 1 with 1 LBC\n",
        Summary(*model));
    // Summary has no line for superelements or DOF sets, so their steps are checked by the host
    // calls they make. One call each also shows that neither step ran twice.
    EXPECT_EQ(1, Calls("IFem::GetNumSuperElements"));
    EXPECT_EQ(1, Calls("IDOFSetManager::GetNumDOFSets"));
    EXPECT_FALSE(model->IsSubset());
}

// The mesh mating still names node 3 and its two independent nodes although no node was loaded, so
// its equations do not depend on the node manager being filled.
TEST_F(FeModelLoadTest, WithoutMeshOnlyElementsAndNodesAreSkipped) {
    WithSim();
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    Aids().SetJournal(true);
    EXPECT_EQ(0, model->GetFromORVIA(false, &trace));
    EXPECT_EQ(std::string::npos, Traced().find("Getting elements"));
    EXPECT_EQ(std::string::npos, Traced().find("Getting nodes"));
    EXPECT_EQ(
        "materials: Steel SIM::Cast\n"
        "sections: 1\n"
        "csys: 2\n"
        "physical properties: Bars SimBars\n"
        "elements:\n"
        "nodes:\n"
        "mesh matings: Glue tying 3(2)\n"
        "ssmos: SimObject\n"
        "groups: 1\n"
        "regions: 1\n"
        "solution: Solution 1 with 1 LBC\n",
        Summary(*model));
    EXPECT_EQ(1, Calls("IFem::GetNumSuperElements"));
    EXPECT_EQ(1, Calls("IDOFSetManager::GetNumDOFSets"));
    // A missing trace line alone would not prove that the host was left unasked, so the journal is
    // checked as well.
    EXPECT_EQ(0, Calls("IMeshManager::GetNumNodeCollectors"));
}

// With no SIM object to stand for it, the FEM's own "FemObject" appears, and "Cast" and "SimBars"
// are gone. The null logger shows that tracing is optional.
TEST_F(FeModelLoadTest, WithoutSimTheFemStandsAlone) {
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    EXPECT_EQ(0, model->GetFromORVIA(true, nullptr));
    EXPECT_EQ(
        "materials: Steel\n"
        "sections: 1\n"
        "csys: 2\n"
        "physical properties: Bars\n"
        "elements: 10 20 30 40\n"
        "nodes: 1 2 3 4 5\n"
        "mesh matings: Glue tying 3(2)\n"
        "ssmos: FemObject\n"
        "groups: 1\n"
        "regions: 0\n"
        "solution: default with 0 LBC\n",
        Summary(*model));
    // Asked for by itself, a missing active solution is answered with -1, while the full load
    // above returns 0 and falls back to the default solution.
    EXPECT_EQ(-1, model->GetActiveSolutionFromORVIA());
}

// Mode 0 takes the whole model, 1 the active mesh collectors and 2 the listed ids. The nodes are
// those the chosen elements use, joined with the listed ones: elements 20 and 10 need nodes 1 and
// 2, the list adds 3 and 1, and the result is 1 2 3 with no repeat. The ids come out ascending
// although the list gives 20 before 10.
TEST_F(FeModelLoadTest, SubsetsLoadTheirElementsAndTheNodesTheyUse) {
    const struct {
        const char* what;
        int mode;
        std::vector<int> elementIds;
        std::vector<int> nodeIds;
        const char* elements;
        const char* nodes;
    } cases[] = {
        {"whole model, lists ignored", 0, {20}, {3}, " 10 20 30 40", " 1 2 3 4 5"},
        {"listed elements and nodes", 2, {20, 10}, {3, 1}, " 10 20", " 1 2 3"},
        {"listed elements only", 2, {30}, {}, " 30", " 4 5"},
        {"active mesh collectors", 1, {}, {}, " 10 20 30", " 1 2 4 5"},
        {"active mesh collectors and a node", 1, {}, {3}, " 10 20 30", " 1 2 3 4 5"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
        // The lists go in by address. They belong to the cases array, which outlives the model of
        // each pass, so the pointers stay valid through the load.
        model->SetSubset(c.mode, &c.elementIds, &c.nodeIds);
        EXPECT_EQ(c.mode != 0, model->IsSubset()) << c.what;
        EXPECT_EQ(0, model->GetFromORVIA(true, nullptr)) << c.what;
        EXPECT_EQ(c.elements, Elements(*model)) << c.what;
        EXPECT_EQ(c.nodes, Nodes(*model)) << c.what;
    }
}

// The one constraint arrives under masks 7 and 2 but not under 5. In bits, 7 is 4+2+1 and 5 is
// 4+1, so the bit that lets it through is 2. The solution itself is loaded under each of the three
// masks.
TEST_F(FeModelLoadTest, TheActiveSolutionAloneUnderTheLbcMask) {
    WithSim();
    const struct {
        int mask;
        int lbcs;
    } cases[] = {{7, 1}, {2, 1}, {5, 0}};
    for (const auto& c : cases) {
        std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
        model->SetLbcMask(c.mask);
        EXPECT_EQ(0, model->GetActiveSolutionFromORVIA()) << c.mask;
        PelmorOrvia::Solution* active = model->GetActiveSolution();
        // An ASSERT, because the lines below dereference the pointer. A failure here ends the test
        // and the remaining cases do not run.
        ASSERT_NE(nullptr, active);
        EXPECT_EQ("Solution 1", active->GetName()) << c.mask;
        EXPECT_EQ(c.lbcs, active->GetLbcManager().NumLbcs()) << c.mask;
        // The fixture's host holds two materials, so a count of 0 shows that this call loads the
        // solution without the rest of the model.
        EXPECT_EQ(0, model->GetMaterialManager().NumMaterials()) << c.mask;
    }
}

// Groups may be fetched ahead of the full load, which must then leave them as they are. The count
// has to stay 1 after both calls.
TEST_F(FeModelLoadTest, GroupsLoadedFirstAreNotLoadedAgain) {
    std::unique_ptr<FeModel> model = Model(FeModel::kReadMode);
    EXPECT_EQ(0, model->GetGroupsFromORVIA());
    EXPECT_EQ(1, model->GetGroupManager().NumGroups());
    EXPECT_EQ(0, model->GetFromORVIA(false, nullptr));
    EXPECT_EQ(1, model->GetGroupManager().NumGroups());
}

}  // namespace
