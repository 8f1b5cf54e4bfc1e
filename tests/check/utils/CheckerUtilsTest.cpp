/*
 * Exercises the checker utilities in their generic and Abaqus variants, from predicates on names
 * and vectors up to scans of a loaded model. The tests without a model call the predicates
 * directly or fill the axis node map, the tallies and the id list by hand. The model tests
 * describe a host model through the builder, load it, and let Initialize, ReadRealDataFilter or
 * AddDependentNodes fill a utility object whose getters are then checked. Changes to the builder
 * count for models loaded afterwards, so they come before LoadedModel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CheckHostFixture.h"
#include "GenericUtils.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/ElementIteratorColl.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::CheckerUtils;

namespace {

using Predicate = std::function<bool(const CheckerUtils&, const std::string&)>;

// Runs each text through both variants, with one expected column for each. The columns part in two
// rows: "Continuum Shell Hex" is solid for the generic variant and not for Abaqus, and the bolt
// force name is known to Abaqus alone. Rows matched by part accept a longer text, such as "Thin
// Shell Quad4", while rows matched whole refuse one, such as "Beams" or "Springs".
TEST(CheckerUtilsTest, TypePredicatesCompareWholeOrPartAsEachSays) {
    struct Case {
        const char* label;
        Predicate predicate;
        const char* text;
        bool generic;
        bool abaqus;
    };
    const Predicate solid = [](const CheckerUtils& u, const std::string& t) {
        return u.IsSolidCollector(t);
    };
    const Predicate nonStructural = [](const CheckerUtils& u, const std::string& t) {
        return u.IsNonStructuralType(t);
    };
    const Predicate rotational = [](const CheckerUtils& u, const std::string& t) {
        return u.HasRotationalDofs(t);
    };
    // A static predicate ignores the object it is handed, so rows that use one must expect the
    // same value in both columns.
    const Predicate acceleration = [](const CheckerUtils&, const std::string& t) {
        return CheckerUtils::IsAccelerationLoad(t);
    };
    // The keyword is held at "*CLOAD" rather than the "*BOUNDARY" used in the model tests, so a
    // true result here doesn't depend on that keyword.
    const Predicate enforced = [](const CheckerUtils& u, const std::string& t) {
        return u.IsEnforcedDisplacement(t, "*CLOAD");
    };
    const Predicate bolt = [](const CheckerUtils& u, const std::string& t) {
        return u.IsBoltPreLoadForce(t);
    };
    const Predicate axi2d = [](const CheckerUtils&, const std::string& t) {
        return CheckerUtils::IsAxisymmetric2DType(t);
    };
    const Predicate contactOrGap = [](const CheckerUtils&, const std::string& t) {
        return CheckerUtils::IsContactOrGap(t);
    };
    const Predicate continuumShell = [](const CheckerUtils&, const std::string& t) {
        return AbaqusCheckerUtils::IsContinuumShell(t);
    };
    const Predicate concentratedMass = [](const CheckerUtils& u, const std::string& t) {
        return u.IsConcentratedMass(t);
    };
    const Case cases[] = {
        {"solid by part", solid, "Hex8", true, true},
        {"solid: a continuum shell is not one for Abaqus", solid, "Continuum Shell Hex", true,
         false},
        {"solid: case counts", solid, "hex8", false, false},
        {"solid: a pyramid", solid, "Pyramid5", true, true},
        {"continuum shell", continuumShell, "Continuum Shell Wedge", true, true},
        {"concentrated mass is whole", concentratedMass, "Concentrated Mass General", false, false},
        {"non-structural: the empty type", nonStructural, "", true, true},
        {"non-structural: a general mass", nonStructural, "Concentrated Mass General", true, true},
        {"non-structural: a mass element by part", nonStructural, "CMass1", true, true},
        {"non-structural: a damper by part", nonStructural, "Spring Damper", true, true},
        {"non-structural: a rigid bar", nonStructural, "Rbar", true, true},
        {"non-structural: a spring is whole", nonStructural, "Springs", false, false},
        {"non-structural: a rigid link in lower case", nonStructural, "rigid link", false, false},
        {"non-structural: a shell", nonStructural, "Thin Shell", false, false},
        {"rotational: beam", rotational, "Beam", true, true},
        {"rotational: thin shell by part", rotational, "Thin Shell Quad4", true, true},
        {"rotational: the six-DOF tetra", rotational, "Tetra4_6DOF", true, true},
        {"rotational: a plain tetra", rotational, "Tetra4", false, false},
        {"rotational: a longer beam name", rotational, "Beams", false, false},
        {"contact or gap is whole", contactOrGap, "Surface Contact", true, true},
        {"contact or gap: another word order", contactOrGap, "Contact Surface", false, false},
        {"axisymmetric 2-D", axi2d, "Axisymmetric Quad8", true, true},
        {"axisymmetric 2-D needs the word", axi2d, "Quad8", false, false},
        {"acceleration keeps the host's spelling", acceleration, "magnitudeDirectionAcceration",
         true, true},
        {"acceleration: the right spelling is not the host's", acceleration,
         "magnitudeDirectionAcceleration", false, false},
        {"acceleration: angular is not one", acceleration, "angularAcceleration", false, false},
        {"enforced displacement by part", enforced, "AxiEnforcedDisplacementConstraint", true,
         true},
        {"bolt pre-load force", bolt, "Abaqus1DBoltPreLoadForce", false, true},
    };
    GenericUtils generic;
    AbaqusCheckerUtils abaqus;
    for (const Case& c : cases) {
        EXPECT_EQ(c.predicate(generic, c.text), c.generic) << c.label;
        EXPECT_EQ(c.predicate(abaqus, c.text), c.abaqus) << c.label;
    }
}

TEST(CheckerUtilsTest, StepRequirementsAndSolutionKinds) {
    struct Case {
        const char* stepType;
        int loadLevel;
        int constraintLevel;
    };
    // The first number goes with loads and the second with constraints. A perturbation step asks
    // for loads alone and a frequency step for constraints alone. The step type is matched with
    // its case, so "general analysis step" gets 0 and 0, just as the empty type does.
    const Case cases[] = {
        {"General Analysis Step", 2, 2},
        {"Eigenvalue Buckling Step", 2, 2},
        {"Steady State", 2, 2},
        {"Linear Perturbation Static Analysis Step", 2, 0},
        {"Natural Frequency Extraction Step", 0, 2},
        {"general analysis step", 0, 0},
        {"", 0, 0},
    };
    AbaqusCheckerUtils abaqus;
    for (const Case& c : cases) {
        // Starting from -5, a value no row expects, proves that both outputs are written even for
        // an unknown step type. An output left untouched would fail against 0.
        int loadLevel = -5;
        int constraintLevel = -5;
        abaqus.GetStepRequirements("Linear Statics", c.stepType, loadLevel, constraintLevel);
        EXPECT_EQ(loadLevel, c.loadLevel) << c.stepType;
        EXPECT_EQ(constraintLevel, c.constraintLevel) << c.stepType;
    }

    // For Abaqus "Transient" counts as static, and neither of the other two kinds may claim it as
    // well. The generic variant doesn't take it as static.
    EXPECT_TRUE(abaqus.IsStaticSolution("Transient"));
    EXPECT_FALSE(abaqus.IsDynamicSolution("Transient"));
    EXPECT_FALSE(abaqus.IsOtherSolutionKind("Transient"));
    GenericUtils generic;
    EXPECT_FALSE(generic.IsStaticSolution("Transient"));
    EXPECT_TRUE(generic.IsStaticSolution("Linear Statics"));
}

TEST(CheckerUtilsTest, AxisAndVectorTests) {
    AbaqusCheckerUtils utils;
    // A z of -777777.0 is refused although x and y are both zero, so this value isn't treated as
    // an ordinary coordinate.
    EXPECT_FALSE(utils.IsOnZAxis({0.0, 0.0, -777777.0}));
    // Doubles of this size lie about 1.16e-10 apart, so adding 5e-11 rounds back to -777777.0
    // itself and the answer is the same as above. The 1e-6 on the next line does change the
    // number, and the point is on the axis again.
    EXPECT_FALSE(utils.IsOnZAxis({0.0, 0.0, -777777.0 + 5e-11}));
    EXPECT_TRUE(utils.IsOnZAxis({0.0, 0.0, -777777.0 + 1e-6}));
    EXPECT_TRUE(utils.IsOnZAxis({0.0, 0.0, 0.0}));
    EXPECT_FALSE(utils.IsOnZAxis({0.0, 2e-10, 5.0}));
    // Here y runs freely while x and z have to be near zero: 1e-10 off is still accepted and 2e-10
    // is not.
    EXPECT_TRUE(utils.IsOnAxis({1e-10, 7.0, -1e-10}));
    EXPECT_FALSE(utils.IsOnAxis({0.0, 7.0, 2e-10}));
    EXPECT_TRUE(utils.IsInAxisymmetricPlane({0.0, 3.0, 1e-11}));
    // The plane test leaves y free too, but it refuses a negative x even when z is exactly zero.
    EXPECT_FALSE(utils.IsInAxisymmetricPlane({-0.5, 3.0, 0.0}));
    // A point with two components breaks a precondition and throws instead of answering false.
    EXPECT_THROW(utils.IsOnAxis({0.0, 0.0}), Pelmor::Invariant);

    EXPECT_TRUE(CheckerUtils::VectorsEqual({1.0, 2.0, 3.0}, {1.0, 2.0 + 1e-7, 3.0}, 1e-6));
    // Vectors of different length are simply unequal. Unlike the short point above, this doesn't
    // throw.
    EXPECT_FALSE(CheckerUtils::VectorsEqual({1.0, 2.0, 3.0}, {1.0, 2.0}, 1e-6));
    EXPECT_FALSE(CheckerUtils::VectorsEqual({1.0, 2.0, 3.0}, {1.0, 2.1, 3.0}, 1e-6));
    // Opposite directions count as parallel. With a tolerance of 0.01, a sideways part of 0.005 on
    // a unit vector passes and 0.02 doesn't. A zero vector has no direction, so it is parallel to
    // nothing here.
    EXPECT_TRUE(CheckerUtils::AreParallel({1.0, 0.0, 0.0}, {-3.0, 0.0, 0.0}, 0.01));
    EXPECT_TRUE(CheckerUtils::AreParallel({1.0, 0.0, 0.0}, {1.0, 0.005, 0.0}, 0.01));
    EXPECT_FALSE(CheckerUtils::AreParallel({1.0, 0.0, 0.0}, {1.0, 0.02, 0.0}, 0.01));
    EXPECT_FALSE(CheckerUtils::AreParallel({0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 0.01));
    EXPECT_EQ(CheckerUtils::Difference({4.0, 5.0, 6.0}, {1.0, 1.0, 1.0}),
              (CheckerUtils::Vector{3.0, 4.0, 5.0}));
    // The exact comparison works because the length, the root of 9 + 16, is exactly 5, and 3/5 and
    // 4/5 round to the same doubles as the literals. Multiplying by a rounded 1/5 instead would
    // turn 0.6 into 0.6000000000000001.
    EXPECT_EQ(CheckerUtils::Normalized({0.0, 3.0, 4.0}), (CheckerUtils::Vector{0.0, 0.6, 0.8}));
    // Adding 1e-16 to a number this large leaves it unchanged, so the two arguments are the same
    // double. The next line tests a real difference, 2e-15, which is over the tolerance.
    EXPECT_TRUE(CheckerUtils::AreEqual(-777777.0, -777777.0 + 1e-16, 1e-15));
    EXPECT_FALSE(CheckerUtils::AreEqual(0.0, 2e-15, 1e-15));
}

TEST(CheckerUtilsTest, AxisNodeStatesAndTallies) {
    AbaqusCheckerUtils utils;
    utils.AddAxisNode(5);
    utils.SetAxisNodeState(5, 0);
    utils.AddAxisNode(5);  // an existing entry stays as it is
    utils.AddAxisNode(6);
    utils.SetAxisNodeState(6, 1);
    utils.SetAxisNodeState(6, 0);  // 1 is final
    utils.SetAxisNodeState(7, 0);  // an absent node is inserted
    EXPECT_EQ(utils.AxisNodes(), (std::map<int, int>{{5, 0}, {6, 1}, {7, 0}}));

    utils.AddSolidElements(3);
    utils.AddNonStructuralElements(2);
    utils.AddTotalElements(5);
    utils.SetHasConcentratedMass();
    utils.SetLoadsFound(true);
    utils.SetConstraintsFound(true);
    // The reset clears the three element counts and the concentrated mass flag. The found flags
    // for loads and constraints and the axis nodes outlive it, so a caller can't rely on it for a
    // completely fresh object.
    utils.ResetTallies();
    EXPECT_EQ(utils.SolidElementCount(), 0);
    EXPECT_EQ(utils.NonStructuralElementCount(), 0);
    EXPECT_EQ(utils.TotalElementCount(), 0);
    EXPECT_FALSE(utils.HasConcentratedMass());
    EXPECT_TRUE(utils.LoadsFound());
    EXPECT_TRUE(utils.ConstraintsFound());
    EXPECT_EQ(utils.AxisNodes().size(), 3u);
}

TEST(CheckerUtilsTest, TheIdListAnswersForAnyIdItHolds) {
    PelmorOrvia::EntityIdsList list;
    // An id far above the first bound, then enough ids that the bound passes it.
    const std::vector<int> added = {70000, -4, 2147483647, 0, 5, 5};
    for (int id : added) {
        list.Add(id);
    }
    // Adds 101, 201 and so on up to 200001. One of them is 70001, right beside the 70000 added
    // first.
    for (int id = 1; id <= 2000; ++id) {
        list.Add(id * 100 + 1);
    }
    for (int id : added) {
        EXPECT_TRUE(list.Contains(id)) << id;
    }
    EXPECT_TRUE(list.Contains(200001));
    // These ids lie close to held ones: 6 follows 5, 69999 and 70002 enclose the pair 70000 and
    // 70001, -5 is just below -4, and 2147483646 is just below the largest int. A lookup that is
    // off by one would find them.
    for (int id : {1, 6, 69999, 70002, 200002, -5, 2147483646}) {
        EXPECT_FALSE(list.Contains(id)) << id;
    }
    // The six ids added first and the 2000 from the loop make 2006, so the repeated 5 counts
    // twice. The list also keeps the order of insertion, as the next check shows.
    EXPECT_EQ(list.Size(), 2006);
    EXPECT_EQ(std::vector<int>(list.Ids().begin(), list.Ids().begin() + 6), added);
}

class CheckerUtilsModelTest : public CheckHostTest {
  protected:
    CheckerUtilsModelTest() {
        builder.Fem("utils_fem1.fem")
            .Sim("utils_sim1.sim")
            .Solution("Solution 1", "Linear Statics");
    }
    // Sets the flag on the entity the builder touched last, so it has to follow directly after the
    // load or constraint it is meant for, and come before the model is loaded.
    void NotApplied() { db->Entity(builder.Current()).flags["empty"] = true; }
};

TEST_F(CheckerUtilsModelTest, InitializeScansTheAppliedLbcsOfEveryStep) {
    builder.Step("Step 1", "General Analysis Step")
        .Load("Gravity", "componentAcceleration", "*DLOAD", "Gravity")
        .Load("Unmeshed", "ComponentGravityField", "*DLOAD", "Gravity");
    NotApplied();
    builder.Step("Step 2", "General Analysis Step")
        .Load("Spin", "angularAcceleration", "*DLOAD", "Rotation")
        .Load("Push", "EnforcedDisplacementLoad", "*BOUNDARY", "Enforced");
    std::unique_ptr<FeModel> model = LoadedModel();

    GenericUtils utils;
    utils.Initialize(*model);
    // "Gravity" is the single load counted. "Unmeshed" is marked as not applied, and the angular
    // acceleration of "Spin" isn't an acceleration load. "Push" sets the enforced displacement
    // flag although it sits in the second step, so the scan can't stop at the first.
    EXPECT_EQ(utils.AccelerationLoadCount(), 1);
    EXPECT_TRUE(utils.HasAccelerationLoad());
    EXPECT_TRUE(utils.HasEnforcedDisplacement());
}

TEST_F(CheckerUtilsModelTest, OnlyTheAbaqusScanLooksAtTheSolutionLevelForEnforcedDisplacements) {
    builder.Constraint("Unapplied push", "EnforcedDisplacementConstraint", "*BOUNDARY", "Enforced");
    NotApplied();
    // An acceleration held by a simulation object of the solution is not a load of a step, and
    // neither model below counts it.
    builder.SimulationObject("Spin", "componentAcceleration", "*DLOAD", "Gravity");
    {
        std::unique_ptr<FeModel> model = LoadedModel();
        AbaqusCheckerUtils abaqus;
        abaqus.Initialize(*model);
        EXPECT_FALSE(abaqus.HasEnforcedDisplacement());
        EXPECT_FALSE(abaqus.HasAccelerationLoad());
    }
    // The first model was loaded before this applied constraint existed, so a new model and a new
    // utility object are needed to see it. The unapplied one remains and still doesn't count.
    builder.Constraint("Push", "EnforcedDisplacementConstraint", "*BOUNDARY", "Enforced");
    std::unique_ptr<FeModel> model = LoadedModel();
    AbaqusCheckerUtils abaqus;
    abaqus.Initialize(*model);
    EXPECT_TRUE(abaqus.HasEnforcedDisplacement());
    EXPECT_FALSE(abaqus.HasAccelerationLoad());
    EXPECT_EQ(abaqus.AccelerationLoadCount(), 0);
    GenericUtils generic;
    // The generic variant scans the same model as the Abaqus one and passes over the solution's
    // constraint, so the different answers come from the variants and not from the data.
    generic.Initialize(*model);
    EXPECT_FALSE(generic.HasEnforcedDisplacement());
}

TEST_F(CheckerUtilsModelTest, TheRealDataFilterSetsTheToleranceOnlyWhenOn) {
    {
        std::unique_ptr<FeModel> model = LoadedModel();
        AbaqusCheckerUtils utils;
        utils.ReadRealDataFilter(*model);  // the host has neither parameter
        EXPECT_EQ(utils.RealDataTolerance(), 1e-15);
    }
    // With the filter off, the stored 1e-6 must be ignored and the tolerance stays at its starting
    // value of 1e-15.
    builder.Table("solver").Set("Real Data Filter", false).Set("Real Filter Value", 1e-6);
    {
        std::unique_ptr<FeModel> model = LoadedModel();
        AbaqusCheckerUtils utils;
        utils.ReadRealDataFilter(*model);
        EXPECT_EQ(utils.RealDataTolerance(), 1e-15);
    }
    // Flips the switch alone. The 1e-6 set earlier is still in the table and now becomes the
    // tolerance.
    builder.Table("solver").Set("Real Data Filter", true);
    std::unique_ptr<FeModel> model = LoadedModel();
    AbaqusCheckerUtils utils;
    utils.ReadRealDataFilter(*model);
    EXPECT_EQ(utils.RealDataTolerance(), 1e-6);
}

TEST_F(CheckerUtilsModelTest, DependentNodesAreAllButTheFirstNodeOfEachElement) {
    builder.Node(1, 0, 0, 0)
        .Node(2, 1, 0, 0)
        .Node(3, 2, 0, 0)
        .Node(4, 3, 0, 0)
        .MeshCollector("Links", "Rigid Link Collector")
        .ElementCollector("RBE", "RBE2")
        .Element(10, {1, 2, 3})
        .Element(11, {4, 2, 3});
    std::unique_ptr<FeModel> model = LoadedModel();
    // The cursor works on the model's own element manager, so the model has to outlive it.
    PelmorOrvia::ElementIteratorColl cursor(&model->GetElemManager(), 0, 1);

    AbaqusCheckerUtils utils;
    utils.AddDependentNodes(cursor);
    // Element 10 drops its first node 1 and gives 2 and 3, and element 11 drops 4 and gives 2 and
    // 3 again. The list keeps these repeats, and nodes 1 and 4, which come first in their
    // elements, are not dependent.
    EXPECT_EQ(utils.DependentNodes().Ids(), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_TRUE(utils.IsDependentNode(3));
    EXPECT_FALSE(utils.IsDependentNode(1));
    EXPECT_FALSE(utils.IsDependentNode(4));
}

}  // namespace
