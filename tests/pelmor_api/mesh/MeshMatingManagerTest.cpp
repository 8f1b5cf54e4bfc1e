/*
 * Checks how mesh matings are read from the in-memory host and merged into one equation for each
 * dependent node. The tests describe matings as constraint sets and add them to the host builder;
 * InitializeFromORVIA then reads them, keeping an entry for each mating it gets and folding the
 * constraints into a map keyed by dependent node. Single matings can also be read back unmerged
 * through their entries. Injected host failures show what a load passes over, and a repeated load
 * shows that results add up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MeshHostFixture.h"
#include "caeapi/IConstraintColl.h"
#include "memhost/ConstraintSet.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/MeshMating.h"
#include "pelmor_api/mesh/MeshMatingManager.h"

namespace {

using Memhost::ConstraintRecord;
using Memhost::ConstraintSet;
using PelmorOrvia::MatingConstraint;
using PelmorOrvia::MatingEquation;
using PelmorOrvia::MeshMating;
using PelmorOrvia::MeshMatingManager;

using Terms = std::vector<std::pair<int, double>>;

ConstraintRecord Constraint(int node, double coefficient, Terms entries) {
    ConstraintRecord record;
    record.dependentNode = node;
    record.dependentCoefficient = coefficient;
    record.entries = std::move(entries);
    return record;
}

ConstraintSet Mating(int matingType, int sourceType, int targetType,
                     std::vector<ConstraintRecord> constraints) {
    ConstraintSet set;
    set.matingType = matingType;
    set.sourceEntityType = sourceType;
    set.targetEntityType = targetType;
    set.constraints = std::move(constraints);
    return set;
}

// An equation's independent terms, side by side again.
Terms TermsOf(const MatingEquation& equation) {
    Terms terms;
    // Nodes and coefficients are parallel vectors, so the same index in both makes one term.
    for (std::size_t i = 0; i < equation.independentNodes.size(); ++i) {
        terms.emplace_back(equation.independentNodes[i], equation.independentCoefficients[i]);
    }
    return terms;
}

class MeshMatingManagerTest : public MeshHostTest {
  protected:
    int Load() { return matings.InitializeFromORVIA(HostMeshManager()); }
    // Using at() means a node without an equation throws and fails the test.
    const MatingEquation& Equation(int node) const { return matings.GetEquations().at(node); }

    MeshMatingManager matings;
};

TEST_F(MeshMatingManagerTest, ConstraintsOnOneDependentNodeMergeIntoOneEquation) {
    builder
        .MeshMating("Glue 1", Mating(0, 1, 1,
                                     {Constraint(7, 1.0, {{10, 0.5}, {11, 0.5}}),
                                      Constraint(3, 0.5, {{20, 1.0}, {20, 2.0}, {21, 1.0}}),
                                      Constraint(7, 1.0, {{11, 0.25}, {12, 0.75}})}))
        .MeshMating("Glue 2", Mating(1, 3, 0,
                                     {Constraint(3, 0.25, {{21, 0.5}, {20, 0.5}, {22, 4.0}}),
                                      Constraint(5, 2.0, {})}));
    ASSERT_EQ(Load(), 0);

    std::vector<int> order;
    for (const auto& entry : matings.GetEquations()) {
        order.push_back(entry.first);
        EXPECT_EQ(entry.second.dependentNode, entry.first);
    }
    // The host gives the dependent nodes as 7, 3, 7, 3, 5; the equations come out in ascending
    // order instead.
    EXPECT_EQ(order, (std::vector<int>{3, 5, 7}));

    // Dependent coefficients add up, 1.0 + 1.0. Node 11 occurs in both constraints and becomes 0.5
    // + 0.25 = 0.75, while node 12 is new and goes to the end.
    EXPECT_EQ(Equation(7).dependentCoefficient, 2.0);
    EXPECT_EQ(TermsOf(Equation(7)), (Terms{{10, 0.5}, {11, 0.75}, {12, 0.75}}));
    // The first constraint's repeated node stands twice; a later constraint joins the first of
    // them. The equation keeps the codes of the mating that made it.
    EXPECT_EQ(Equation(3).dependentCoefficient, 0.75);
    // From the second mating, 0.5 joins the first 20 (1.0 becomes 1.5) and leaves the second at
    // 2.0; 21 becomes 1.0 + 0.5, and 22 is appended.
    EXPECT_EQ(TermsOf(Equation(3)), (Terms{{20, 1.5}, {20, 2.0}, {21, 1.5}, {22, 4.0}}));
    EXPECT_EQ(Equation(3).matingType, 0);
    EXPECT_EQ(Equation(3).sourceEntityType, 1);
    EXPECT_EQ(Equation(3).targetEntityType, 1);
    // A dependent node without independent terms.
    EXPECT_EQ(Equation(5).dependentCoefficient, 2.0);
    EXPECT_TRUE(TermsOf(Equation(5)).empty());
    EXPECT_EQ(Equation(5).matingType, 1);
    EXPECT_EQ(Equation(5).sourceEntityType, 3);
}

TEST_F(MeshMatingManagerTest, DofCountsAreRaisedByLaterMatingsAndNeverLowered) {
    // Entity codes 0 and 1 stand for 6 degrees of freedom, 2 and 4 for 3. When constraints merge,
    // the equation keeps the larger count for source and target separately.
    builder
        .MeshMating(
            "Edge source",
            Mating(0, 2, 4, {Constraint(1, 1.0, {{10, 1.0}}), Constraint(2, 1.0, {{10, 1.0}})}))
        .MeshMating("Full", Mating(0, 0, 4, {Constraint(1, 1.0, {{11, 1.0}})}))
        .MeshMating("Shell", Mating(0, 1, 1, {Constraint(3, 1.0, {{12, 1.0}})}))
        .MeshMating("Edge again", Mating(0, 4, 2, {Constraint(3, 1.0, {{12, 1.0}})}));
    ASSERT_EQ(Load(), 0);

    struct Case {
        int node;
        int sourceDofs;
        int targetDofs;
        int sourceType;
    };
    // The entity type stays that of the first mating even when the count is raised. Node 1
    // therefore ends with source type 2 and a count of 6, so the count cannot be worked out from
    // the type after a merge.
    const Case cases[] = {
        {1, 6, 3, 2},  // source 3 raised to 6; target 3 and 3 stays
        {2, 3, 3, 2},  // never merged
        {3, 6, 6, 1},  // 6 merged with 3 stays 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        EXPECT_EQ(Equation(c.node).sourceDofCount, c.sourceDofs);
        EXPECT_EQ(Equation(c.node).targetDofCount, c.targetDofs);
        EXPECT_EQ(Equation(c.node).sourceEntityType, c.sourceType);
    }
}

TEST_F(MeshMatingManagerTest, MeshMatingMapsTheHostCodesAndAnswersWithoutACollection) {
    // A mating without a constraint collection answers with fixed values. They equal what unknown
    // host codes map to below: mating type 2, entity type 5 and a count of 6.
    const MeshMating empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.NumConstraintElements(), 0);
    EXPECT_EQ(empty.GetMatingType(), 2);
    EXPECT_FALSE(empty.IsCoincident());
    EXPECT_EQ(empty.GetSourceEntityType(), 5);
    EXPECT_EQ(empty.GetTargetEntityType(), 5);
    EXPECT_EQ(empty.GetSourceDofCount(), 6);
    EXPECT_EQ(empty.GetTargetDofCount(), 6);
    // Asking for a constraint that is not there gives an invalid object and does not throw.
    EXPECT_FALSE(empty.GetConstraint(0).IsValid());

    struct Case {
        int hostMating;
        int hostEntity;
        int matingType;
        int entityType;
        int dofCount;
    };
    // Host mating codes 0 to 2 pass through and others, here -1 and 7, become 2. Entity codes 0 to
    // 5 pass through and -1 becomes 5. The count is 3 for entity codes 2 and 4, otherwise 6.
    const Case cases[] = {
        {0, 0, 0, 0, 6}, {1, 1, 1, 1, 6}, {2, 2, 2, 2, 3},  {-1, 3, 2, 3, 6},
        {7, 4, 2, 4, 3}, {0, 5, 0, 5, 6}, {0, -1, 0, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hostMating) + " " + std::to_string(c.hostEntity));
        // A new host for each case keeps it to one mating, so index 0 is always the one under
        // test.
        Memhost::HostBuilder host;
        ConstraintSet set = Mating(c.hostMating, c.hostEntity, c.hostEntity, {});
        // True is the opposite of what an empty mating answers, so the check below shows that the
        // flag was read from the host.
        set.coincident = true;
        host.Fem("codes.fem").MeshMating("M", set);
        Memhost::MemMaster hostMaster(host.Db());
        std::unique_ptr<Tarvik::Caeapi::IFem> fem(hostMaster.GetWorkFem());
        std::shared_ptr<const Tarvik::Caeapi::IMeshManager> mesh(fem->GetMeshManager(0));
        MeshMatingManager loaded;
        ASSERT_EQ(loaded.InitializeFromORVIA(mesh), 0);
        ASSERT_EQ(loaded.NumMeshMatings(), 1);
        const MeshMating mating = loaded.GetMeshMating(0).GetMating();
        EXPECT_TRUE(mating.IsValid());
        EXPECT_TRUE(mating.IsCoincident());
        EXPECT_EQ(mating.GetMatingType(), c.matingType);
        EXPECT_EQ(mating.GetSourceEntityType(), c.entityType);
        EXPECT_EQ(mating.GetTargetEntityType(), c.entityType);
        EXPECT_EQ(mating.GetSourceDofCount(), c.dofCount);
        EXPECT_EQ(mating.GetTargetDofCount(), c.dofCount);
    }
}

TEST_F(MeshMatingManagerTest, ConstraintsReadAsTheHostGivesThem) {
    // Node 8 is listed twice to show that a mating read directly keeps both entries apart, and the
    // negative dependent coefficient shows that the sign is kept.
    builder.MeshMating("Glue", Mating(0, 0, 0, {Constraint(4, -1.0, {{8, 0.5}, {8, 0.25}})}));
    ASSERT_EQ(Load(), 0);
    const MeshMating mating = matings.GetMeshMating(0).GetMating();
    ASSERT_EQ(mating.NumConstraintElements(), 1);

    const MatingConstraint constraint = mating.GetConstraint(0);
    EXPECT_TRUE(constraint.IsValid());
    int node = 0;
    double coefficient = 0.0;
    constraint.GetDependent(&node, &coefficient);
    EXPECT_EQ(node, 4);
    EXPECT_EQ(coefficient, -1.0);
    ASSERT_EQ(constraint.NumEntries(), 2);
    constraint.GetEntry(1, &node, &coefficient);
    EXPECT_EQ(node, 8);
    EXPECT_EQ(coefficient, 0.25);
    // Outside the entries both outputs stay as they were.
    for (int index : {-1, 2}) {
        // Both outputs are set again on each turn to values the constraint does not hold, so any
        // write would show.
        node = 99;
        coefficient = 9.5;
        constraint.GetEntry(index, &node, &coefficient);
        EXPECT_EQ(node, 99);
        EXPECT_EQ(coefficient, 9.5);
    }
    EXPECT_FALSE(mating.GetConstraint(1).IsValid());
    EXPECT_EQ(MatingConstraint().NumEntries(), 0);
}

TEST_F(MeshMatingManagerTest, EntriesFollowTheHostAndWhatItLeavesOutIsPassedOver) {
    MeshMatingManager unbound;
    // A null mesh manager is reported as -1, whereas a host without matings loads normally and
    // gives 0 with nothing in it.
    EXPECT_EQ(unbound.InitializeFromORVIA(nullptr), -1);
    ASSERT_EQ(Load(), 0);
    EXPECT_EQ(matings.NumMeshMatings(), 0);
    EXPECT_TRUE(matings.GetEquations().empty());

    builder.MeshMating("Skipped", Mating(0, 0, 0, {Constraint(1, 1.0, {{2, 1.0}})}))
        .MeshMating("No collection", Mating(0, 0, 0, {Constraint(1, 1.0, {{2, 1.0}})}))
        .MeshMating(
            "Holey",
            Mating(0, 0, 0, {Constraint(3, 1.0, {{4, 1.0}}), Constraint(5, 1.0, {{6, 1.0}})}));
    auto& aids = db->Aids();
    // Each failure hits the first call of its name. "Skipped" fails at GetMeshMating and so never
    // asks for a collection. The first such request therefore comes from "No collection", and the
    // first GetConstraint call from "Holey".
    aids.InjectFailure("IMeshManager::GetMeshMating", 1);
    aids.InjectFailure("IMeshMating::GetConstraintColl", 1);
    aids.InjectFailure("IConstraintColl::GetConstraint", 1);  // the first constraint of "Holey"
    MeshMatingManager loaded;
    ASSERT_EQ(loaded.InitializeFromORVIA(HostMeshManager()), 0);
    // Nothing pending means that all three failures were really met during the load.
    EXPECT_EQ(aids.PendingFailures(), 0);

    // Only the mating the host refused is left out, and the later ones move up an index. One
    // without a collection still gets a valid entry, but adds no equation.
    ASSERT_EQ(loaded.NumMeshMatings(), 2);
    EXPECT_EQ(loaded.GetMeshMating(0).GetName(), "No collection");
    EXPECT_TRUE(loaded.GetMeshMating(0).IsValid());
    EXPECT_EQ(loaded.GetMeshMating(1).GetName(), "Holey");
    // No equation for node 0 from the constraint the host did not give.
    ASSERT_EQ(loaded.GetEquations().size(), 1u);
    EXPECT_EQ(loaded.GetEquations().begin()->first, 5);
    // An index outside the entries throws here, unlike GetConstraint on a mating.
    EXPECT_THROW(loaded.GetMeshMating(2), Pelmor::Invariant);
    EXPECT_THROW(loaded.GetMeshMating(-1), Pelmor::Invariant);

    // A second load appends the entries again and merges once more.
    ASSERT_EQ(loaded.InitializeFromORVIA(HostMeshManager()), 0);
    // The failures are used up, so all three matings load this time: 2 + 3 = 5.
    EXPECT_EQ(loaded.NumMeshMatings(), 5);
    // Node 1 gets 1.0 from each of "Skipped" and "No collection", both read for the first time.
    // Node 5 had 1.0 from the first load and gains another 1.0, and its term on node 6 doubles in
    // the same way.
    EXPECT_EQ(loaded.GetEquations().at(1).dependentCoefficient, 2.0);
    EXPECT_EQ(loaded.GetEquations().at(5).dependentCoefficient, 2.0);
    EXPECT_EQ(TermsOf(loaded.GetEquations().at(5)), (Terms{{6, 2.0}}));
}

}  // namespace
