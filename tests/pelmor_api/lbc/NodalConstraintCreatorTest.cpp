/*
 * Checks how constraints recorded per node and DOF are turned into LBC records. The fixture gives
 * a creator its recipes; tests record values with AddDof or AddRows, and CreateLbcs then picks a
 * recipe for the uses of a node, groups nodes that agree and adds records to the manager.
 * FindRecipe is also tested directly, for its matching passes and the attributes it fills in.
 * Generated names come from the shared name registry, so the fixture resets it before and after a
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/lbc/LbcNameRegistry.h"
#include "pelmor_api/lbc/NodalConstraintCreator.h"

using PelmorOrvia::Attributes;
using PelmorOrvia::ConstraintRecipe;
using PelmorOrvia::DofPropertyNames;
using PelmorOrvia::DofUses;
using PelmorOrvia::eENFORCED;
using PelmorOrvia::eFIXED;
using PelmorOrvia::eFREE;
using PelmorOrvia::eUNUSED;
using PelmorOrvia::LbcManager;
using PelmorOrvia::LbcNameRegistry;
using PelmorOrvia::LbcRecord;
using PelmorOrvia::NodalConstraintCreator;

namespace {

// Stands for "no value" both in what the creator is given and in the attributes it returns. It is
// compared with a small tolerance, as AValueIsFreeFixedOrEnforced shows.
constexpr double kFree = -777777.0;
// Position d here belongs to position d of a DofUses and to digit d + 1 in AddDof, so the order
// matters.
const DofPropertyNames kDofNames = {"DOF1", "DOF2", "DOF3", "DOF4", "DOF5", "DOF6"};

// The defaults a recipe of these uses carries: CSYSOption 0, and each DOF 0, or -777777 where the
// recipe leaves it free.
Attributes Defaults(const DofUses& uses) {
    Attributes defaults;
    defaults.SetInteger("CSYSOption", 0);
    for (int d = 0; d < 6; ++d) {
        defaults.SetDouble(kDofNames[d], uses[d] == eFREE ? kFree : 0.0);
    }
    return defaults;
}

// A model manager whose creator knows the recipes Fixed, FixedTranslation and User of the
// *BOUNDARY import.
class NodalConstraintCreatorTest : public ::testing::Test {
  protected:
    // Members are initialised before this body runs, so creator is ready for the Recipe calls. The
    // registry is reset so that generated names count from 1; the expected "*BOUNDARY_3" relies on
    // it.
    NodalConstraintCreatorTest() {
        LbcNameRegistry::Destroy();
        Recipe("Fixed", "fixedConstraint", {eFIXED, eFIXED, eFIXED, eFIXED, eFIXED, eFIXED});
        Recipe("FixedTranslation", "fixedTranslation",
               {eFIXED, eFIXED, eFIXED, eFREE, eFREE, eFREE});
        Recipe("User", "userDisplacement",
               {eENFORCED, eENFORCED, eENFORCED, eENFORCED, eENFORCED, eENFORCED});
    }
    ~NodalConstraintCreatorTest() override { LbcNameRegistry::Destroy(); }

    // Derives the defaults from the uses, so an enforced DOF starts at 0 just like a fixed one.
    void Recipe(const std::string& name, const std::string& neutralName, const DofUses& uses,
                const std::string& card = "*BOUNDARY") {
        creator->AddRecipe(name, neutralName, card, "", uses, kDofNames, Defaults(uses));
    }
    // For tests that need defaults other than 0: the caller supplies them, and the name doubles as
    // the neutral name.
    void Recipe(const std::string& name, const DofUses& uses, const Attributes& defaults) {
        creator->AddRecipe(name, name, "*BOUNDARY", "", uses, kDofNames, defaults);
    }

    // The six DOF values of the attributes.
    static std::vector<double> Values(const Attributes& attributes) {
        std::vector<double> values;
        for (const std::string& name : kDofNames) {
            values.push_back(attributes.GetDouble(name));
        }
        return values;
    }
    // Each record as "neutral name tag {nodes}".
    std::vector<std::string> Records() const {
        std::vector<std::string> records;
        for (int i = 0; i < manager->NumLbcs(); ++i) {
            const LbcRecord& record = manager->GetRecord(i);
            std::string text = record.neutralName + " " + std::to_string(record.tag) + " {";
            // Reads the first target set alone; at(0) throws if a record has none.
            for (const auto& item : record.targetSets.at(0).GetNodes()) {
                // A comma is added unless the text still ends in the opening brace, so nodes 11
                // and 12 give "{11,12}".
                text += (text.back() == '{' ? "" : ",") + std::to_string(item.first);
            }
            records.push_back(text + "}");
        }
        return records;
    }

    // Must stay declared before creator, whose initialiser calls it.
    std::shared_ptr<LbcManager> manager = PelmorOrvia::MakeLbcManager();
    std::shared_ptr<NodalConstraintCreator> creator = manager->GetNodalConstraintCreator();
};

// The number in a label is the pass expected to match. A stricter pass wins over a wider one:
// three fixed and three unused DOFs get FixedTranslation in pass 2, although User would also
// accept them in pass 5.
TEST_F(NodalConstraintCreatorTest, FindRecipeWidensItsRulePassByPass) {
    const DofUses fixed = {eFIXED, eFIXED, eFIXED, eFIXED, eFIXED, eFIXED};
    const struct {
        const char* label;
        DofUses requested;
        std::string recipe;
        std::vector<double> values;
    } cases[] = {
        {"1: equal", fixed, "Fixed", {0, 0, 0, 0, 0, 0}},
        {"2: free where unused",
         {eFIXED, eFIXED, eFIXED, eUNUSED, eUNUSED, eUNUSED},
         "FixedTranslation",
         {0, 0, 0, kFree, kFree, kFree}},
        {"3: enforced where fixed",
         {eENFORCED, eFIXED, eFIXED, eFIXED, eFIXED, eFIXED},
         "User",
         {0, 0, 0, 0, 0, 0}},
        {"5: enforced where unused, blanked",
         {eENFORCED, eUNUSED, eUNUSED, eUNUSED, eUNUSED, eUNUSED},
         "User",
         {0, kFree, kFree, kFree, kFree, kFree}},
        {"5: enforced where fixed, free or unused",
         {eFREE, eFIXED, eUNUSED, eENFORCED, eFREE, eUNUSED},
         "User",
         {kFree, 0, kFree, 0, kFree, kFree}},
    };
    for (const auto& c : cases) {
        Attributes out;
        // A leftover attribute that FindRecipe must drop. The size of 7 checked below is
        // CSYSOption plus the six DOFs, so a surviving "stale" would make it 8.
        out.SetInteger("stale", 1);
        const ConstraintRecipe& recipe = creator->FindRecipe("*BOUNDARY", c.requested, out);
        EXPECT_EQ(recipe.name, c.recipe) << c.label;
        // A requested DOF that is free or unused comes back as kFree even where the recipe
        // enforces it, while a fixed one comes back as 0.
        EXPECT_EQ(Values(out), c.values) << c.label;
        EXPECT_EQ(out.Size(), 7) << c.label;
    }

    // Pass 4 needs a recipe with free and enforced DOFs: its fixed requests become 0.
    const DofUses enforcedTranslation = {eENFORCED, eENFORCED, eENFORCED, eFREE, eFREE, eFREE};
    Attributes defaults = Defaults(enforcedTranslation);
    // A default of 9 tells a kept default from a written 0: in the result, DOF 2 is enforced and
    // keeps 9, while the fixed DOFs 1 and 3 become 0.
    for (int d = 0; d < 3; ++d) {
        defaults.SetDouble(kDofNames[d], 9.0);
    }
    Recipe("EnforcedTranslation", enforcedTranslation, defaults);
    Attributes out;
    const ConstraintRecipe& recipe = creator->FindRecipe(
        "*BOUNDARY", {eFIXED, eENFORCED, eFIXED, eUNUSED, eUNUSED, eUNUSED}, out);
    EXPECT_EQ(recipe.name, "EnforcedTranslation");
    EXPECT_EQ(recipe.subtype, "*BOUNDARY");
    EXPECT_EQ(Values(out), (std::vector<double>{0, 9, 0, kFree, kFree, kFree}));
}

// The card is matched with its case: User would accept these uses under *BOUNDARY, but *boundary
// finds nothing. The message repeats the card as it was given.
TEST_F(NodalConstraintCreatorTest, ACardWithoutRecipeListsTheRequestedUses) {
    Attributes out;
    const CaughtException caught = CatchException([&] {
        creator->FindRecipe("*boundary", {eENFORCED, eFIXED, eFREE, eUNUSED, eUNUSED, eUNUSED},
                            out);
    });
    EXPECT_EQ(caught.title,
              "unknown Constraint recipe, card=*boundary, "
              "DofUse=(Enforced,Fixed,Free,Unused,Unused,Unused,)");
}

// Nodes and digits are recorded out of order on purpose: "123" and "321" mean the same DOFs, and
// nodes 12 and 11 come out as {11,12}. Node 15 differs from 13 and 14 by its value alone, and node
// 10 of set 2 by its set alone, yet both get an LBC of their own.
TEST_F(NodalConstraintCreatorTest, NodesOfOneSetWithEqualRecipeAndValuesShareAnLbc) {
    creator->AddDof("*BOUNDARY", 1, "123456", 10, 0.0);
    creator->AddDof("*BOUNDARY", 1, "123", 12, 0.0);
    creator->AddDof("*BOUNDARY", 1, "321", 11, 0.0);
    creator->AddDof("*BOUNDARY", 1, "1", 14, 0.5);
    creator->AddDof("*BOUNDARY", 1, "1", 13, 0.5);
    creator->AddDof("*BOUNDARY", 1, "1", 15, 0.7);
    creator->AddDof("*BOUNDARY", 2, "123456", 10, 0.0);
    creator->CreateLbcs();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "fixedConstraint 1 {10}",
                             "fixedTranslation 1 {11,12}",
                             "userDisplacement 1 {13,14}",
                             "userDisplacement 1 {15}",
                             "fixedConstraint 2 {10}",
                         }));
    // The third LBC created, hence the 3 in its generated name.
    const LbcRecord& user = manager->GetRecord(2);
    EXPECT_EQ(user.card, "*BOUNDARY");
    EXPECT_EQ(user.subtype, "*BOUNDARY");
    EXPECT_EQ(user.name, "*BOUNDARY_3");
    EXPECT_EQ(user.category, PelmorOrvia::eCONSTRAINT);
    // The recorded 0.5 replaces the recipe's default, and the five DOFs nobody recorded are
    // blanked.
    EXPECT_EQ(Values(user.attributes),
              (std::vector<double>{0.5, kFree, kFree, kFree, kFree, kFree}));
    // A successful CreateLbcs empties the record, so a later call does not process the same DOFs
    // again.
    EXPECT_EQ(creator->NumRecordedDofs(), 0);

    // The recipes' policy lets a later node of set 1 join the LBC of its recipe and values, and
    // a node it holds already come again.
    creator->CreateLbcs();
    // With nothing recorded, the call adds no LBC.
    EXPECT_EQ(manager->NumLbcs(), 5);
    creator->AddDof("*BOUNDARY", 1, "654321", 20, 0.0);
    creator->AddDof("*BOUNDARY", 1, "123456", 10, 0.0);
    creator->CreateLbcs();
    // Node 20 joined the existing record, and node 10 is still listed once.
    EXPECT_EQ(Records().front(), "fixedConstraint 1 {10,20}");
    EXPECT_EQ(manager->NumLbcs(), 5);
}

// A block handed over as rows (one row of six values a target, kFree where the row names no
// DOF) makes the LBCs its DOFs recorded one by one make: a node of several rows takes the union
// of their DOFs, the first value of a DOF staying (node 12's DOF 1), and a row naming no DOF is
// passed over (node 15). Set 1 goes as rows, set 2 DOF by DOF; a set takes one form only.
TEST_F(NodalConstraintCreatorTest, RowsOfASetMakeWhatTheirDofsMake) {
    const double x = kFree;
    const std::vector<int> nodes = {14, 10, 12, 11, 12, 13, 15};
    const std::vector<double> rows = {
        0.5, x, x, x, x, x,  // 14
        0,   0, 0, 0, 0, 0,  // 10
        0,   0, x, x, x, x,  // 12
        0,   0, 0, x, x, x,  // 11
        0.5, x, 0, x, x, x,  // 12 again: DOF 1 stays 0
        0.5, x, x, x, x, x,  // 13
        x,   x, x, x, x, x,  // 15
    };
    // Row i starts at rows[6 * i], so the array must hold six values for each of the nodes counted
    // by the last argument.
    creator->AddRows("*BOUNDARY", 1, nodes.data(), rows.data(), nodes.size());
    // Counts the values named in the rows, 1 + 6 + 2 + 3 + 2 + 1 + 0 = 15. Node 12's second value
    // for DOF 1 is counted although it is not used.
    EXPECT_EQ(creator->NumRecordedDofs(), 15);
    // The same constraints with node 12's two rows already merged into "123" and node 15 left out.
    creator->AddDof("*BOUNDARY", 2, "1", 14, 0.5);
    creator->AddDof("*BOUNDARY", 2, "123456", 10, 0.0);
    creator->AddDof("*BOUNDARY", 2, "123", 12, 0.0);
    creator->AddDof("*BOUNDARY", 2, "123", 11, 0.0);
    creator->AddDof("*BOUNDARY", 2, "1", 13, 0.5);
    // Mixing is refused in both directions, whichever form came first. The refused calls leave no
    // trace in the records below: node 16 is absent and set 2 is unchanged.
    EXPECT_EQ(CatchException([&] { creator->AddDof("*BOUNDARY", 1, "1", 16, 0.0); }).title,
              "Set 1 is recorded both by rows and DOF by DOF");
    EXPECT_EQ(CatchException([&] {
                  creator->AddRows("*BOUNDARY", 2, nodes.data(), rows.data(), nodes.size());
              }).title,
              "Set 2 is recorded both by rows and DOF by DOF");
    creator->CreateLbcs();
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "fixedConstraint 1 {10}",
                             "fixedTranslation 1 {11,12}",
                             "userDisplacement 1 {13,14}",
                             "fixedConstraint 2 {10}",
                             "fixedTranslation 2 {11,12}",
                             "userDisplacement 2 {13,14}",
                         }));
    // Record i of set 1 pairs with record i + 3 of set 2. Less is an ordering, so the attributes
    // count as equal when neither is less than the other.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager->GetRecord(i).attributes.Less(manager->GetRecord(i + 3).attributes),
                  false);
        EXPECT_EQ(manager->GetRecord(i + 3).attributes.Less(manager->GetRecord(i).attributes),
                  false);
    }
    EXPECT_EQ(creator->NumRecordedDofs(), 0);
}

// The DOFs of a node are gathered per card, so node 5 gets one LBC from each card. Taken together
// they would be a single request for DOFs 1, 2, 3 and 6.
TEST_F(NodalConstraintCreatorTest, ANodesDofsOfTwoCardsMeetTwoRecipes) {
    Recipe("Temperature", "temperatureConstraint",
           {eUNUSED, eUNUSED, eUNUSED, eUNUSED, eUNUSED, eENFORCED}, "*BOUNDARY, TYPE=TEMP");
    creator->AddDof("*BOUNDARY", 1, "123", 5, 0.0);
    creator->AddDof("*BOUNDARY, TYPE=TEMP", 1, "6", 5, 20.0);
    creator->CreateLbcs();
    EXPECT_EQ(Records(),
              (std::vector<std::string>{"fixedTranslation 1 {5}", "temperatureConstraint 1 {5}"}));
    EXPECT_EQ(manager->GetRecord(1).attributes.GetDouble("DOF6"), 20.0);
}

// Uses a manager of its own so that the fixture's recipes cannot match. The three recipes differ
// in DOF 1 alone, so the neutral name of the new LBC tells how the value was classed.
TEST_F(NodalConstraintCreatorTest, AValueIsFreeFixedOrEnforced) {
    const std::shared_ptr<LbcManager> owner = PelmorOrvia::MakeLbcManager();
    NodalConstraintCreator& one = *owner->GetNodalConstraintCreator();
    const struct {
        const char* neutralName;
        DofUses uses;
    } recipes[] = {
        {"free", {eFREE, eUNUSED, eUNUSED, eUNUSED, eUNUSED, eUNUSED}},
        {"fixed", {eFIXED, eUNUSED, eUNUSED, eUNUSED, eUNUSED, eUNUSED}},
        {"enforced", {eENFORCED, eUNUSED, eUNUSED, eUNUSED, eUNUSED, eUNUSED}},
    };
    for (const auto& r : recipes) {
        one.AddRecipe(r.neutralName, r.neutralName, "*BOUNDARY", "", r.uses, kDofNames,
                      Defaults(r.uses));
    }
    // Values on both sides of the tolerances: 0.0009 away from -777777 is still free but 0.01 away
    // is enforced, and 1e-11 still counts as zero but 1e-9 does not. A free value passed to AddDof
    // still makes an LBC, unlike a row that names no DOF.
    const struct {
        double value;
        std::string use;
    } cases[] = {
        {-777777.0, "free"},      {-777777.0009, "free"}, {-777776.9991, "free"},
        {-777776.99, "enforced"}, {1e-11, "fixed"},       {-1e-11, "fixed"},
        {0.0, "fixed"},           {1e-9, "enforced"},     {-2.5, "enforced"},
    };
    int node = 0;
    for (const auto& c : cases) {
        // Each in a set of its own, so that no two join one LBC.
        ++node;
        one.AddDof("*BOUNDARY", node, "1", node, c.value);
        one.CreateLbcs();
        // The LBC just made is the last record.
        EXPECT_EQ(owner->GetRecord(owner->NumLbcs() - 1).neutralName, c.use) << c.value;
    }
}

// Digits are handled one at a time from the left, and the position in the message counts from 0.
TEST_F(NodalConstraintCreatorTest, AddDofRefusesBadDigitsAndRepeats) {
    const CaughtException bad =
        CatchException([&] { creator->AddDof("*BOUNDARY", 1, "17", 5, 0.0); });
    EXPECT_EQ(bad.title, "Invalid DOF 7 (char 1 of 17) in AddDof, node=5");
    // The digit before the bad one stays recorded.
    EXPECT_EQ(creator->NumRecordedDofs(), 1);
    // The reported DOF is the character code minus that of '0': 'a' gives 97 - 48 = 49 and a space
    // 32 - 48 = -16. The cases build on each other: "1" repeats the DOF recorded by "17" above,
    // and "33" records its first 3 and then fails on the second. A repeat is refused even when its
    // value is the same.
    const struct {
        std::string dofs;
        std::string message;
    } cases[] = {
        {"0", "Invalid DOF 0 (char 0 of 0) in AddDof, node=5"},
        {"a", "Invalid DOF 49 (char 0 of a) in AddDof, node=5"},
        {"2 3", "Invalid DOF -16 (char 1 of 2 3) in AddDof, node=5"},
        {"1", "Duplicate constraint on node 5, DOF 1, set 1"},
        {"33", "Duplicate constraint on node 5, DOF 3, set 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CatchException([&] { creator->AddDof("*BOUNDARY", 1, c.dofs, 5, 0.0); }).title,
                  c.message)
            << c.dofs;
    }
    // The same node and DOF in another set is another constraint.
    creator->AddDof("*BOUNDARY", 2, "1", 5, 0.0);
    // DOFs 1, 2 and 3 of set 1 were kept from calls that threw, plus DOF 1 of set 2.
    EXPECT_EQ(creator->NumRecordedDofs(), 4);
}

// Set 1 is finished before set 2 fails for want of a *CLOAD recipe, so its LBC remains. All 6 + 1
// DOFs stay recorded, including those of set 1, because the failed call does not empty the record.
TEST_F(NodalConstraintCreatorTest, AFailedCreateKeepsEarlierSetsAndTheRecordedDofs) {
    creator->AddDof("*BOUNDARY", 1, "123456", 1, 0.0);
    creator->AddDof("*CLOAD", 2, "1", 2, 1.0);
    const CaughtException caught = CatchException([&] { creator->CreateLbcs(); });
    EXPECT_EQ(caught.title,
              "unknown Constraint recipe, card=*CLOAD, "
              "DofUse=(Enforced,Unused,Unused,Unused,Unused,Unused,)");
    EXPECT_EQ(Records(), (std::vector<std::string>{"fixedConstraint 1 {1}"}));
    EXPECT_EQ(creator->NumRecordedDofs(), 7);
}

// The second Fixed has another neutral name and other uses, so the repeated name is enough to
// refuse it.
TEST_F(NodalConstraintCreatorTest, RecipeNamesAreUniqueAndTheCreatorIsTheManagers) {
    EXPECT_EQ(CatchException([&] {
                  Recipe("Fixed", "other", {eFREE, eFREE, eFREE, eFREE, eFREE, eFREE});
              }).title,
              "Non-unique nodal constraint recipe!\n");
    Attributes out;
    // The first recipe still answers, so the refused one did not replace it.
    EXPECT_EQ(
        creator->FindRecipe("*BOUNDARY", {eFIXED, eFIXED, eFIXED, eFIXED, eFIXED, eFIXED}, out)
            .neutralName,
        "fixedConstraint");
    // Asking the manager again returns the same creator, so callers share its recipes and recorded
    // DOFs.
    EXPECT_EQ(manager->GetNodalConstraintCreator(), creator);
}

}  // namespace
