/*
 * Builds small finite element models with the fixture's helpers, runs the base or the Abaqus mesh
 * checker over them and compares the logged listing line by line. Data goes from the builder into
 * db, from there into a model that Run loads, and through checker and utils into the listing and
 * the tallies. Whatever a test adds must therefore be in place before Run. The listing accumulates
 * over runs, so tests call ClearCaptures where earlier messages would get in the way. Two recorder
 * subclasses replace rules with notes to show which collectors are visited and which rule is
 * chosen.
 */
#include <memory>
#include <string>
#include <vector>

#include "BaseMeshChecker.h"
#include "MeshRuleTest.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "pelmor_api/mesh/ElemManager.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::AbaqusMeshChecker;
using PelmorOrvia::ElementIteratorColl;
using PelmorOrvia::MeshChecker;

namespace {

using Lines = ListingLines;

const Lines kNoMesh = {"", "FATAL ERROR", "There is no mesh in the part.",
                       "This will produce a singularity problem in the analysis.\nJob is not "
                       "ready to submit to the solver.\nACTION: Create a valid mesh."};
const Lines kOnlyMasses = {"", "FATAL ERROR", "There are no 1-D, 2-D or 3-D mesh in the part.",
                           "ACTION: Create a valid 1-D, 2-D or 3-D mesh."};
const Lines kLabelConflict = {
    "", "ERROR", "There are labelling conflicts.",
    "ACTION: Load the assembly FEM and resolve the conflicts using the \"Assembly Label "
    "Manager...\" dialog (accessible via the RMB in the \"Simulation Navigator\")."};
const Lines kUpdatePending = {
    "", "ERROR", "There is an update pending.",
    "If the job is submitted before an update, the results will not reflect the changes made to "
    "the part.\nSUGGESTION: Perform an FEM update or use File->Simulation->Export to write out the "
    "model data without an update."};
const Lines kMassesIgnored = {
    "", "WARNING",
    "There are mass elements in the part, but no gravity or centrifugal loads.\nThe mass "
    "elements will be ignored in the analysis.",
    "SUGGESTION: Apply a gravity or centrifugal load."};

// The base checker noting the collectors it is given.
class VisitRecorder : public BaseMeshChecker {
  public:
    using BaseMeshChecker::BaseMeshChecker;
    // Replaces the whole per-collector check, so a run notes subtypes in visiting order and no
    // mesh rule adds a message of its own.
    int CheckMesh(const ElementIteratorColl& cursor, int*, int*) override {
        visited.push_back(cursor.GetCollectorSubtype());
        return 0;
    }
    std::vector<std::string> visited;
};

// The Abaqus checker noting the rule its dispatch picks (the rules themselves log nothing here).
class DispatchRecorder : public AbaqusMeshChecker {
  public:
    using AbaqusMeshChecker::AbaqusMeshChecker;
    // Only the rules are overridden, not CheckMesh, so the choice between them is still made by
    // the real Abaqus dispatch. Solid collectors have no override here and leave no note in
    // picked.
    int CheckShellMesh(const ElementIteratorColl&, int*, int*) override { return Note("shell"); }
    int CheckGapMesh(const ElementIteratorColl&, int*, int*) override { return Note("gap"); }
    int CheckSpringMesh(const ElementIteratorColl&, int*, int*) override { return Note("spring"); }
    int CheckBeamMesh(const ElementIteratorColl&, int*, int*) override { return Note("beam"); }
    int CheckRigidLink(const ElementIteratorColl&, int*, int*) override { return Note("rigid"); }
    int Note(const char* rule) {
        picked.push_back(rule);
        return 0;
    }
    std::vector<std::string> picked;
};

class MeshCheckerTest : public CheckHostTest {
  protected:
    // The FEM comes first because the collectors that the tests add are built under it.
    MeshCheckerTest() { builder.Fem("mesh_fem1.fem"); }

    // One collector of that subtype with one element per entry of ids.
    void Collector(const std::string& name, const std::string& subtype, std::vector<int> ids) {
        // The element type is the same text for every collector, so in these tests only the
        // subtype can steer the checker.
        builder.MeshCollector(name + " mesh", "Collector").ElementCollector(name, "CONM2", subtype);
        // This name is the one messages quote, as in Mesh "Links". It is set straight after the
        // collector is built, while Current() still refers to it.
        db->Entity(builder.Current()).texts["orientationName"] = name;
        for (int id : ids) {
            // Each element hangs on node 1, so a test must build that node as well. Ids are not
            // generated: tests hand out different ones across their collectors.
            builder.Element(id, {1});
        }
    }
    // Optional: a test that leaves this out runs the checker on a model without a solution.
    void Sim(const std::string& analysisType = "Structural") {
        builder.Sim("mesh_sim1.sim").Solution("Solution 1", "Linear Statics", analysisType);
    }
    void FemFlag(const char* flag) {
        // Written directly to the stored FEM, so it takes effect with the next Run, which loads
        // the model anew.
        db->Entity(builder.Find(EntityKind::Fem, "mesh_fem1.fem")).flags[flag] = true;
    }

    // Loads the model and runs a checker of type C over it, as the check does.
    template <class C>
    std::unique_ptr<C> Run() {
        // Replaces the fixture's model and, one line later, its utils. A checker returned by an
        // earlier Run was built on the old ones, so a test reads just its recorded notes after
        // running again.
        model = LoadedModel();
        utils = std::make_unique<AbaqusCheckerUtils>();
        utils->ResetTallies();
        utils->Initialize(*model);
        auto checker = std::make_unique<C>(*model, 0, 0, utils.get());
        int warnings = 0;
        int errors = 0;
        // The return value is kept for tests that look at it, while the two counters are dropped.
        result = checker->Run(&warnings, &errors);
        return checker;
    }

    std::unique_ptr<FeModel> model;
    std::unique_ptr<AbaqusCheckerUtils> utils;
    // Starts at -1, which differs from the 0 and 1 that the tests expect of a run.
    int result = -1;
};

// Both checkers must give the same single message. Without the ClearCaptures in between, the
// second listing would hold it twice.
TEST_F(MeshCheckerTest, AModelWithoutCollectorsGivesOnlyTheMissingMesh) {
    Sim();
    Run<AbaqusMeshChecker>();
    EXPECT_EQ(Listing(), kNoMesh);
    ClearCaptures();
    Run<BaseMeshChecker>();
    EXPECT_EQ(Listing(), kNoMesh);
}

// Two mass collectors still count as no usable mesh, but they do set the mass tally. Adding one
// beam collector silences the error, and as no solution is built, no warning about ignored masses
// is expected either.
TEST_F(MeshCheckerTest, ConcentratedMassesAloneAreNoMeshAndOneBeamIsEnough) {
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0);
    Collector("Masses", "Concentrated Mass", {1});
    Collector("More masses", "Concentrated Mass", {2});
    Run<AbaqusMeshChecker>();
    EXPECT_EQ(Listing(), kOnlyMasses);
    EXPECT_TRUE(utils->HasConcentratedMass());

    ClearCaptures();
    Collector("Frame", "Beam", {3});
    Run<AbaqusMeshChecker>();
    EXPECT_EQ(Listing(), Lines{});
}

// Two collectors qualify but one message is expected, naming "Links" because it was built first.
TEST_F(MeshCheckerTest, OnlyRigidLinksInAStructuralAnalysisNameTheFirstCollector) {
    builder.Node(1, 0, 0, 0);
    Collector("Links", "Rigid Link", {1});
    Collector("Spiders", "Rigid Link", {2});
    Sim();
    Run<BaseMeshChecker>();
    EXPECT_EQ(Listing(),
              (Lines{"", "ERROR", "Mesh \"Links\" does not have connected beams or bars.",
                     "Job is not ready to submit to the solver.\nACTION: Use beams or "
                     "bars with rigids to give a feasible solution."}));
}

// Both flags are set for both runs. The base run returns 1 after the first message, visits no
// collector and never reports the pending update. The Abaqus run reports both errors and still
// returns 0, so a logged error does not imply a nonzero result.
TEST_F(MeshCheckerTest, ALabelConflictStopsTheBaseRunButNotTheAbaqusRun) {
    builder.Node(1, 0, 0, 0);
    Collector("Frame", "Beam", {1});
    FemFlag("labelConflict");
    FemFlag("updatePending");
    Sim();
    auto base = Run<VisitRecorder>();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Listing(), kLabelConflict);
    EXPECT_TRUE(base->visited.empty());

    ClearCaptures();
    Run<AbaqusMeshChecker>();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Listing(), Joined({kLabelConflict, kUpdatePending}));
}

TEST_F(MeshCheckerTest, EveryCollectorIsVisitedInOrderAndTallied) {
    builder.Node(1, 0, 0, 0);
    // The solid rule reads the property without asking for it first.
    builder.Physical("Rubber", "Non Linear Solid Property", 1);
    Collector("Frame", "Beam", {1});
    Collector("Unused", "Spring", {});  // the model loads no empty collector
    Collector("Solid", "Hex8", {2, 3});
    // Has to follow the "Solid" collector directly, since the table is attached to the collector
    // built last.
    builder.Table("mesh").SetRef("Solid Property", EntityKind::Physical, "Rubber");
    Collector("Springs", "Spring", {4, 5, 6});
    auto base = Run<VisitRecorder>();
    EXPECT_EQ(base->visited, (std::vector<std::string>{"Beam", "Hex8", "Spring"}));
    // One beam, two solids and three springs: the solids give 2, the springs alone give the
    // non-structural 3, and the total is 1 + 2 + 3 = 6.
    EXPECT_EQ(utils->SolidElementCount(), 2);
    EXPECT_EQ(utils->NonStructuralElementCount(), 3);
    EXPECT_EQ(utils->TotalElementCount(), 6);
    EXPECT_FALSE(utils->HasConcentratedMass());

    auto abaqus = Run<DispatchRecorder>();
    EXPECT_EQ(abaqus->picked, (std::vector<std::string>{"beam", "spring"}));
}

// Seven collectors give five picks. "Bar" shares the beam rule, and G with its empty subtype gets
// no rule.
TEST_F(MeshCheckerTest, TheDispatchTakesTheFirstMatchingRow) {
    builder.Node(1, 0, 0, 0);
    Collector("A", "Thin Shell Tetra", {1});
    Collector("B", "Surface Contact", {2});
    Collector("C", "Contact Gap", {3});
    Collector("D", "Bar", {4});
    Collector("E", "Rigid Link", {5});
    Collector("F", "Spring", {6});
    Collector("G", "", {7});
    auto checker = Run<DispatchRecorder>();
    EXPECT_EQ(checker->picked,
              (std::vector<std::string>{"shell", "gap", "beam", "rigid", "spring"}));
    // Collector indexes count from 0 in build order, so 6 is G and 3 is D. The empty subtype makes
    // CheckMesh return 1, the bar 0. These calls come after the comparison of picked because the
    // bar call adds another note.
    ElementIteratorColl empty(&model->GetElemManager(), 6, 0);
    EXPECT_EQ(checker->CheckMesh(empty, nullptr, nullptr), 1);
    ElementIteratorColl bar(&model->GetElemManager(), 3, 0);
    EXPECT_EQ(checker->CheckMesh(bar, nullptr, nullptr), 0);
}

TEST_F(MeshCheckerTest, WeldCollectorsGiveTheirDependentNodes) {
    builder.Node(1, 0, 0, 0).Node(2, 1, 0, 0).Node(3, 2, 0, 0);
    builder.MeshCollector("Welds mesh", "Collector").ElementCollector("Welds", "CWELD", "Weld");
    // The first node of the weld is the independent one; the nodes after it, 2 and 3, must end up
    // marked as dependent by the run.
    builder.Element(1, {1, 2, 3});
    Run<AbaqusMeshChecker>();
    EXPECT_TRUE(utils->IsDependentNode(2));
    EXPECT_TRUE(utils->IsDependentNode(3));
    EXPECT_FALSE(utils->IsDependentNode(1));
}

TEST_F(MeshCheckerTest, MassesWithoutGravityAreReportedOnceAtTheFirstStaticStep) {
    builder.Node(1, 0, 0, 0);
    Collector("Frame", "Beam", {1});
    Collector("Masses", "Concentrated Mass", {2});
    Sim();
    // A frequency step alone does not trigger the rule, so the listing stays empty and needs no
    // clearing before the next run.
    builder.Step("Modes", "Natural Frequency Extraction Step");
    Run<AbaqusMeshChecker>();
    EXPECT_EQ(Listing(), Lines{});

    // Two static steps now qualify, yet the warning may appear just once.
    builder.Step("Load", "General Analysis Step")
        .Step("Perturbation", "Linear Perturbation Static Analysis Step");
    Run<AbaqusMeshChecker>();
    EXPECT_EQ(Listing(), kMassesIgnored);

    // The base rule asks only the solution.
    ClearCaptures();
    Run<BaseMeshChecker>();
    EXPECT_EQ(Listing(), kMassesIgnored);
}

TEST_F(MeshCheckerTest, OnlyTheFirstGluedNonCoincidentMatingWithoutConstraintsIsReported) {
    builder.Node(1, 0, 0, 0);
    Collector("Frame", "Beam", {1});
    // The three sets differ in one field each: "Touching" is coincident, "Free" has another mating
    // type, and the glued ones keep the defaults. Of the two glued matings, "Glue B" must stay
    // unreported after "Glue A".
    Memhost::ConstraintSet coincident;
    coincident.coincident = true;
    Memhost::ConstraintSet free;
    free.matingType = 1;
    Memhost::ConstraintSet glued;
    builder.MeshMating("Touching", coincident)
        .MeshMating("Free", free)
        .MeshMating("Glue A", glued)
        .MeshMating("Glue B", glued);
    Run<AbaqusMeshChecker>();
    EXPECT_EQ(Listing(),
              (Lines{"", "WARNING",
                     "No constraint elements were created for glued non-coincident mesh mating "
                     "\"Glue A\".",
                     "SUGGESTION: Try reversing the direction of the mesh mating."}));
}

TEST_F(MeshCheckerTest, AMissingPropertyNamesTheSolverAndAnUnsetOneAsksForATable) {
    builder.Physical("Plate", "Shell Property", 4);
    builder.Node(1, 0, 0, 0);
    Collector("Bare", "Thin Shell", {1});
    Collector("Unset", "Thin Shell", {2});
    builder.Table("mesh").SetRef("Shell Property", EntityKind::Physical, "Plate");
    // SetRef creates the table entry and this clears its reference. "Unset" thus has a table that
    // points to no property, while "Bare" has no table at all.
    builder.Value("Shell Property").ref = 0;
    Sim();
    auto checker = Run<AbaqusMeshChecker>();
    // Drops what the full run logged, so the listing holds just the messages of the two direct
    // calls. Both return -1 but differ in text: index 0 is "Bare", index 1 is "Unset".
    ClearCaptures();
    PelmorOrvia::ElemManager& elements = model->GetElemManager();
    EXPECT_EQ(checker->CheckPhysicalProperty(ElementIteratorColl(&elements, 0, 0), "Shell Property",
                                             nullptr, nullptr, true),
              -1);
    EXPECT_EQ(checker->CheckPhysicalProperty(ElementIteratorColl(&elements, 1, 0), "Shell Property",
                                             nullptr, nullptr, true),
              -1);
    EXPECT_EQ(Listing(),
              (Lines{"", "ERROR",
                     "Mesh \"Bare\" is expected to have a physical property but none can be "
                     "defined or the one defined is of incompatible type.",
                     "Verify that the mesh and/or physical property is compatible with the ABAQUS "
                     "solver.",
                     "", "ERROR", "There is no physical property table assigned to mesh \"Unset\".",
                     "ACTION: Edit element collector container and assign a physical property "
                     "table to it."}));
}

}  // namespace
