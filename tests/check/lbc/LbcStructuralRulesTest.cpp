/*
 * Tests the structural rules for constraints and loads over a small mixed mesh of a solid, a
 * continuum shell, a beam and a shell that share some nodes. Some tests call Run and so pass
 * through the whole rule chain; others use RuleListing to call one rule on a single lbc of the
 * step. The builder describes the model, Check turns it into one, and tests that loop over builder
 * changes have to drop or rebuild it each time. Tallies and dependent nodes live in the shared
 * utils and are entered by hand after Check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GenericUtils.h"
#include "LbcModelTest.h"
#include "check/lbc/LbcChecker.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"

using PelmorOrvia::AbaqusLbcChecker;
using PelmorOrvia::LbcChecker;

namespace {

using Lines = ListingLines;

// Two messages in one flat listing: a warning followed by an error that carries the advice. This
// is why the rule raises both totals by one.
const Lines kAllFree = {"", "WARNING", "Constraint \"C\" has all 6 DOF's free.",
                        "", "ERROR",   "ACTION: Restrain one of the constraint's DOF's."};
const Lines kRotationalOnly = {
    "",
    "WARNING",
    "Constraint \"C\" is defined with only rotational DOF's restrained, but model is composed "
    "entirely of solid elements.",
    "",
    "ERROR",
    "The rotational DOF's of the constraint will be ignored during solve."};
const Lines kMissingCsys = {
    "",
    "WARNING",
    "The displacement coordinate system specified for constraint \"C\" no longer exists.",
    "",
    "ERROR",
    "SUGGESTION: Review the displacement coordinate system definition in the \"Edit...\" dialog "
    "of the constraint. If the default coordinate system is desired, select \"Existing\" in the "
    "drop-down menu."};
const Lines kCsysOverride = {
    "", "INFORMATION",
    "Constraint \"C\" has created displacement coordinate system overrides in the SIM model. This "
    "may lead to unexpected results if these overrides change the modeling intent as defined in "
    "the FEM.",
    "SUGGESTION: Define the constraint in the displacement coordinate system of the underlying "
    "mesh."};
const Lines kIncompatibleMesh = {"", "ERROR", "Load \"M\" has an incompatible mesh.",
                                 "SUGGESTION: Change the mesh or the load."};

// The message names the type of the offending element, so the caller passes the type expected to
// be found first.
Lines BoltOn(const std::string& type) {
    return {"", "ERROR", "Bolt pre-load \"B\" is defined on a mesh of " + type + " elements.",
            "Bolt pre-loads can only be applied to B31 elements."};
}

// Nodes 1 to 12, in displacement system 5 but 8 and 10 to 12 (system 6); a hexahedron on 1 to 8,
// a continuum-shell hexahedron on the same nodes, a beam from 1 to 9 and a shell quad on 8, 10,
// 11, 12.
class LbcStructuralRulesTest : public LbcModelTest {
  protected:
    LbcStructuralRulesTest() {
        builder.Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0});
        builder.Csys(6, "Other", 0, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0});
        for (int node = 1; node <= 12; ++node) {
            // Nodes 1 to 7 and node 9 get system 5; nodes 8, 10, 11 and 12 get system 6. Node 8 is
            // therefore the one corner of the hexahedron outside system 5.
            builder.Node(node, node, 0, 0, -1, node < 8 || node == 9 ? 5 : 6);
        }
        Mesh("Solid Hex8", "C3D8", 1, {1, 2, 3, 4, 5, 6, 7, 8});
        Mesh("Continuum Shell Hex8", "SC8R", 2, {1, 2, 3, 4, 5, 6, 7, 8});
        // Node 1 also belongs to both hexahedra, so node 9 is the only node that leads to the beam
        // alone.
        Mesh("Beam", "B31", 3, {1, 9});
        Mesh("Thin Shell Quad4", "S4", 4, {8, 10, 11, 12});
        StructuralStep();
    }
    void Mesh(const std::string& subtype, const std::string& type, int id, std::vector<int> nodes) {
        builder.MeshCollector(subtype + " mesh", "Collector")
            .ElementCollector(subtype, type, subtype);
        builder.Element(id, std::move(nodes));
    }
    // A constraint "C" on the nodes with the DOF values given, -777777 for the unset ones.
    void Dofs(const std::vector<double>& values, const std::vector<int>& nodes = {1}) {
        StepConstraint("C", "userDefinedConstraint", "User Defined");
        for (std::size_t at = 0; at < values.size(); ++at) {
            builder.Set("DOF" + std::to_string(at + 1), values[at]);
        }
        AtNodes(nodes);
    }
    // The listing of one rule over the step's LBC at the index.
    template <class Rule>
    Lines RuleListing(Rule rule, int index = 0, PelmorOrvia::CheckerUtils* with = nullptr) {
        if (!model) {
            Check();
        }
        AbaqusLbcChecker checker(*model, 0, 0, with != nullptr ? with : &utils);
        ClearCaptures();
        rule(checker, StepLbc(index));
        return Listing();
    }
    static constexpr double kU = -777777.0;
};

TEST_F(LbcStructuralRulesTest, AllSixDofsFreeWarnsAndCountsOneWarningAndOneError) {
    Dofs({kU, kU, kU, kU, kU, kU});
    EXPECT_EQ(Run(), kAllFree);
    EXPECT_EQ(Logger().TotalWarnings(), 1);
    EXPECT_EQ(Logger().TotalErrors(), 1);
}

// The rule needs three things: no translation restrained, at least one rotation restrained, and as
// many solid elements as elements in total. With 2 solids out of 3 elements it is silent. A
// prescribed value of 1.5 restrains a rotation just as 0.0 does.
TEST_F(LbcStructuralRulesTest, OnlyRotationsRestrainedInAnAllSolidModelWarns) {
    const struct {
        const char* label;
        std::vector<double> dofs;
        int solid;
        int total;
        Lines listing;
    } cases[] = {
        {"only DOF5, all solid", {kU, kU, kU, kU, 0.0, kU}, 2, 2, kRotationalOnly},
        {"DOF3 and DOF5", {kU, kU, 0.0, kU, 0.0, kU}, 2, 2, {}},
        {"only DOF5, a beam besides", {kU, kU, kU, kU, 0.0, kU}, 2, 3, {}},
        {"no DOF attribute at all", {}, 2, 2, {}},
        {"DOF6 only, no DOF1 attribute", {kU, kU, kU, kU, kU, 1.5}, 1, 1, kRotationalOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        builder.Sim(std::string(c.label) + ".sim");
        StructuralStep();
        Dofs(c.dofs);
        Check();
        // The tallies are replaced after Check so that the rule sees the numbers of the case and
        // not those of the fixture's mixed mesh.
        utils.ResetTallies();
        utils.AddSolidElements(c.solid);
        utils.AddTotalElements(c.total);
        EXPECT_EQ(RuleListing([](LbcChecker& k, const LbcChecker::Lbc& lbc) {
                      k.CheckConstraintDofs(lbc, nullptr, nullptr);
                  }),
                  c.listing);
    }
}

// One node in another system is enough for the message: nodes 1 and 8 give systems 5 and 6 against
// the constraint's 5. Setting SetDCS to false or CSYSOption to 0 switches the comparison off, even
// for node 8.
TEST_F(LbcStructuralRulesTest, TheDisplacementSystemIsComparedWithTheNodesUnlessSwitchedOff) {
    using Setup = void (*)(Memhost::HostBuilder&);
    const struct {
        const char* label;
        std::vector<int> nodes;
        Setup setup;
        Lines listing;
    } cases[] = {
        {"nodes in the system",
         {1, 2},
         [](Memhost::HostBuilder& b) {
             b.SetRef("Local Csys", Memhost::EntityKind::Csys, "Local");
         },
         {}},
        {"a node in another",
         {1, 8},
         [](Memhost::HostBuilder& b) {
             b.SetRef("Local Csys", Memhost::EntityKind::Csys, "Local");
         },
         kCsysOverride},
        {"SetDCS false",
         {8},
         [](Memhost::HostBuilder& b) {
             b.Set("SetDCS", false).SetRef("Local Csys", Memhost::EntityKind::Csys, "Local");
             // Clears the target but keeps the attribute, as if the system had been deleted. With
             // SetDCS false this goes unnoticed; with SetDCS true it is reported as missing.
             b.Value("Local Csys").ref = 0;
         },
         {}},
        {"CSYSOption 0",
         {8},
         [](Memhost::HostBuilder& b) {
             b.Set("CSYSOption", 0).SetRef("Local Csys", Memhost::EntityKind::Csys, "Local");
         },
         {}},
        {"SetDCS true, the system gone",
         {8},
         [](Memhost::HostBuilder& b) {
             b.Set("SetDCS", true).SetRef("Local Csys", Memhost::EntityKind::Csys, "Local");
             b.Value("Local Csys").ref = 0;
         },
         kMissingCsys},
        {"no Local Csys", {8}, [](Memhost::HostBuilder&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        builder.Sim(std::string(c.label) + ".sim");
        StructuralStep();
        StepConstraint("C", "userDefinedConstraint", "User Defined");
        // Runs straight after StepConstraint so that the attributes are set on "C".
        c.setup(builder);
        AtNodes(c.nodes);
        model.reset();
        EXPECT_EQ(RuleListing([](LbcChecker& k, const LbcChecker::Lbc& lbc) {
                      k.CheckDisplacementCsys(lbc, nullptr);
                  }),
                  c.listing);
    }
}

TEST_F(LbcStructuralRulesTest, AConstraintOnADependentNodeIsAnError) {
    builder.MeshCollector("Links", "Rigid Link Collector")
        .ElementCollector("RBE", "RBE2", "Rigid Link");
    // Node 9 is the independent end of the link and nodes 3 and 4 are the dependent ones. The
    // first constraint touches only node 9 of the link and passes; the second is reported because
    // of node 4, although node 1 is free of any link.
    builder.Element(20, {9, 3, 4});
    StepConstraint("On independent", "fixedConstraint");
    AtNodes({1, 9});
    StepConstraint("On dependent", "fixedConstraint");
    AtNodes({1, 4});
    Check();
    PelmorOrvia::ElemManager& elements = model->GetElemManager();
    // The dependent nodes must be entered between Check and Run, because the element is looked up
    // in the model that Check has built.
    utils.AddDependentNodes(elements.FindInCollector(20));
    EXPECT_EQ(Run(), (Lines{"", "ERROR",
                            "Constraint \"On dependent\" is applied to dependent nodes of a mesh "
                            "mating condition, edge-face connection, rigid link or weld mesh.",
                            "SUGGESTION: Remove the BC from associated geometry."}));
}

// The load sits on face 1 of element 2, the continuum shell. The Abaqus utilities do not treat
// that element as a solid, the generic ones do, so the same load passes with the first and fails
// with the second.
TEST_F(LbcStructuralRulesTest, AMomentOnAContinuumShellIsASolidOnlyForTheGenericUtilities) {
    StepLoad("M", "NormalMoment", "Moment");
    At({{2, 2, 1}});
    // The whole Abaqus load chain: the conflict rule reads the face, the moment rule passes.
    EXPECT_EQ(Run(), Lines{});
    GenericUtils generic;
    EXPECT_EQ(RuleListing([](LbcChecker& k,
                             const LbcChecker::Lbc& lbc) { k.CheckMomentLoadMesh(lbc, nullptr); },
                          0, &generic),
              kIncompatibleMesh);
}

TEST_F(LbcStructuralRulesTest, MomentsReachSolidsThroughNodesAndElements) {
    const struct {
        const char* label;
        // Each location starts with its kind: 0 for a node, 1 for an element, 2 for a face and 3
        // for an edge. The id follows, then for faces and edges their number within the element,
        // so {3, 4, 1} is edge 1 of element 4.
        std::vector<std::vector<int>> locations;
        Lines listing;
    } cases[] = {
        {"node of the beam only", {{0, 9}}, {}},
        {"node shared with the hexahedron", {{0, 9}, {0, 2}}, kIncompatibleMesh},
        {"edge of the shell", {{3, 4, 1}}, {}},
        {"the hexahedron", {{1, 1}}, kIncompatibleMesh},
        {"no location", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        builder.Sim(std::string(c.label) + ".sim");
        StructuralStep();
        StepLoad("M", "ComponentMoment", "Moment");
        At(c.locations);
        model.reset();
        EXPECT_EQ(RuleListing([](LbcChecker& k, const LbcChecker::Lbc& lbc) {
                      k.CheckMomentLoadMesh(lbc, nullptr);
                  }),
                  c.listing);
    }
}

// These cases go through Run, so an empty listing also shows that no other rule objects to the
// load.
TEST_F(LbcStructuralRulesTest, BoltPreLoadsAndBeamPressuresBelongOnBeams) {
    const struct {
        const char* label;
        const char* neutralName;
        std::vector<std::vector<int>> locations;
        Lines listing;
    } cases[] = {
        {"bolt on a face of the hexahedron", "Abaqus1DBoltPreLoadForce", {{2, 1, 0}}, {}},
        {"bolt on the beam's nodes", "Abaqus1DBoltPreLoadForce", {{0, 9}}, {}},
        {"bolt on a node of the hexahedron",
         "Abaqus1DBoltPreLoadForce",
         {{0, 9}, {0, 8}},
         BoltOn("C3D8")},
        {"bolt on an edge of the shell", "Abaqus1DBoltPreLoadForce", {{3, 4, 0}}, BoltOn("S4")},
        {"beam pressure on the beam", "1DPressure", {{1, 3}}, {}},
        {"beam pressure on the shell",
         "1DPressure",
         {{1, 4}},
         {"", "ERROR", "Beam pressure \"B\" is defined on a mesh of S4 elements.",
          "Beam pressures can only be applied B31 elements."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        builder.Sim(std::string(c.label) + ".sim");
        StructuralStep();
        StepLoad("B", c.neutralName, "Force");
        At(c.locations);
        model.reset();
        ClearCaptures();
        EXPECT_EQ(Run(), c.listing);
    }
}

}  // namespace
