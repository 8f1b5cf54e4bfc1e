/*
 * Checks what the laminate rules return and write for small laminates built in memory. Each test
 * describes properties and a one-triangle collector through the builder, then makes a checker,
 * runs a rule on a cursor and a property, and compares the outcome with the captured listing.
 * CheckLaminateMesh is driven with numbered attributes (materialN, TN, THETAN),
 * CheckLaminateProperty with layer tables and host texts. Captures add up between calls, so
 * ClearCaptures has to come before a listing that is to be read on its own.
 */
#include <memory>
#include <string>
#include <vector>

#include "BaseMeshChecker.h"
#include "MeshRuleTest.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/properties/PhysPropManager.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::AbaqusMeshChecker;
using PelmorOrvia::ElementIteratorColl;
using PelmorOrvia::MeshChecker;

namespace {

using Lines = std::vector<std::string>;

// A numbered ply: a material or none, a thickness and an angle; unset values are blank.
struct NumberedPly {
    bool material;
    double thickness;
    double angle;
};
// Marks a thickness or an angle as unset. Blank compares with it exactly, so no test may use this
// number as a real value.
constexpr double kUnsetThickness = -777777.0;
const NumberedPly kGood = {true, 0.5, 0.0};
const NumberedPly kEmpty = {false, kUnsetThickness, kUnsetThickness};

class LaminateRulesTest : public MeshRuleTest {
  protected:
    LaminateRulesTest() {
        builder.Fem("laminate_fem1.fem")
            .Material("Carbon", "OrthotropicMaterial", 1)
            .Node(1, 0, 0, 0)
            .Node(2, 1, 0, 0)
            .Node(3, 0, 1, 0);
    }

    // A "Laminate Property" of that label with plies 1 to 25: those given, then empty ones.
    void NumberedLaminate(const std::string& name, int label, std::vector<NumberedPly> plies) {
        // Padding to 25 matters because T and THETA are then written for each number, null where
        // unset; a property that lacks them makes the check throw. A list longer than 25 would be
        // cut here.
        plies.resize(25, kEmpty);
        builder.Physical(name, "Laminate Property", label);
        for (std::size_t i = 0; i < plies.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            // A ply without material gets no material entry at all, while its thickness and angle
            // entries still exist.
            if (plies[i].material) {
                builder.SetRef("material" + number, EntityKind::Material, "Carbon");
            }
            Blank("T" + number, plies[i].thickness);
            Blank("THETA" + number, plies[i].angle);
        }
    }
    void Blank(const std::string& name, double value) {
        builder.Set(name, value);
        // Null and zero differ: 0.0 stays a set value, and only the marker makes the entry null.
        builder.Value(name).isNull = value == kUnsetThickness;
    }
    // A shell collector, named as its host shows it.
    void Collector(const std::string& name, int firstElement) {
        builder.MeshCollector(name + " mesh", "Collector")
            .ElementCollector(name, "S3", "Thin Shell");
        db->Entity(builder.Current()).texts["orientationName"] = name;
        builder.Element(firstElement, {1, 2, 3});
    }
};

const Lines kGapAtPly2 = {
    "", "WARNING",
    "At least one ply (ply 2) in laminate mesh \"Skin\" has an invalid material, thickness or "
    "orientation angle, and will be ignored.",
    "Make sure that all plies have a material defined, non-zero thickness and an orientation "
    "angle between -90 and +90 degrees."};

// Four good plies followed by 21 empty ones give 0, since an empty tail is accepted. In the second
// case plies 2 and 4 are both bad and have valid plies after them, yet one message names just ply
// 2. Both -90 and 90 degrees are still in range, 95 is not.
TEST_F(LaminateRulesTest, TheStackIsValidUpToItsEmptyTailAndAGapNamesItsFirstPly) {
    const struct {
        const char* what;
        std::vector<NumberedPly> plies;
        int result;
        Lines listing;
    } cases[] = {
        {"plies 1 to 4", {kGood, kGood, kGood, kGood}, 0, {}},
        {"ply 2 without thickness",
         {kGood, {true, kUnsetThickness, 0.0}, kGood, {true, 0.0, 0.0}, kGood},
         1,
         kGapAtPly2},
        {"ply 2 without material", {kGood, {false, 1.0, 0.0}, kGood}, 1, kGapAtPly2},
        {"ply 2 at 95 degrees", {kGood, {true, 1.0, 95.0}, kGood}, 1, kGapAtPly2},
        {"ply 2 without angle", {kGood, {true, 1.0, kUnsetThickness}, kGood}, 1, kGapAtPly2},
        {"the angle bounds", {{true, 1.0, -90.0}, {true, 1.0, 90.0}}, 0, {}},
        {"no ply",
         {},
         1,
         {"", "ERROR", "No valid plies defined in laminate mesh \"Skin\".",
          "No ply has been defined with a valid material, thickness and/or orientation angle."}},
    };
    int label = 1;
    for (const auto& c : cases) {
        NumberedLaminate("Laminate " + std::to_string(label), label, c.plies);
        ++label;
    }
    Collector("Skin", 1);
    auto checker = Checker();
    // Labels start at 1 and the table at 0, so label 3 runs cases[2]. One checker serves the whole
    // table and the same gap text is expected four times in a row, so this rule does not hold back
    // repeats.
    for (int id = 1; id < label; ++id) {
        const auto& c = cases[id - 1];
        ClearCaptures();
        EXPECT_EQ(checker->CheckLaminateMesh(Cursor(0), Property(id), nullptr, nullptr), c.result)
            << c.what;
        EXPECT_EQ(Listing(), c.listing) << c.what;
    }
}

TEST_F(LaminateRulesTest, OnlyTheLastPlyValidNamesPlyOne) {
    // Twenty-four empty plies and one good one make exactly 25, so nothing is padded. The empty
    // plies now lie before a valid one and count as a gap that starts at ply 1.
    std::vector<NumberedPly> plies(24, kEmpty);
    plies.push_back(kGood);
    NumberedLaminate("Top only", 1, plies);
    // The base test takes no angle: ply 2 at 95 degrees is valid there.
    NumberedLaminate("Steep", 2,
                     {kGood, {true, 1.0, 95.0}, kGood, {true, kUnsetThickness, 0.0}, kGood});
    Collector("Skin", 1);

    Checker()->CheckLaminateMesh(Cursor(0), Property(1), nullptr, nullptr);
    EXPECT_EQ(Listing()[2],
              "At least one ply (ply 1) in laminate mesh \"Skin\" has an invalid material, "
              "thickness or orientation angle, and will be ignored.");

    ClearCaptures();
    // Plies 1 to 3 pass here, and ply 4, which has no thickness, is the first to fail.
    EXPECT_EQ(
        Checker<BaseMeshChecker>()->CheckLaminateMesh(Cursor(0), Property(2), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(),
              (Lines{"", "WARNING",
                     "Ply 4 in laminate mesh \"Skin\" has an invalid material or thickness.",
                     "All subsequent plies in this mesh will be ignored."}));
}

TEST_F(LaminateRulesTest, AMissingNumberedAttributeEndsTheCheck) {
    // Only material1 is written, so T1 and THETA1 do not exist, unlike the null entries
    // NumberedLaminate makes. The check throws rather than take the ply as an empty one.
    builder.Physical("Short", "Laminate Property", 1)
        .SetRef("material1", EntityKind::Material, "Carbon");
    Collector("Skin", 1);
    EXPECT_ANY_THROW(Checker()->CheckLaminateMesh(Cursor(0), Property(1), nullptr, nullptr));
}

TEST_F(LaminateRulesTest, HostTextsAreWrittenOncePerCheckAndVerbatim) {
    // The first list holds errors, the second warnings. The repeated error in "Left" is listed
    // once, and "Right" then adds only "Thin core." because the checker remembers texts across
    // properties. The percent sequences must come out unchanged, which would fail if a text were
    // used as a printf format.
    builder.Physical("Left", "Laminate Property", 1)
        .LayupTexts({"Layup failed.", "Layup failed."}, {"Ply angles %s %d %n look odd."})
        .Physical("Right", "Laminate Property", 2)
        .LayupTexts({"Layup failed."}, {"Ply angles %s %d %n look odd.", "Thin core."});
    Collector("Skin", 1);
    auto checker = Checker();
    EXPECT_EQ(checker->CheckLaminateProperty(Cursor(0), Property(1), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), (Lines{"", "ERROR", "Layup failed.", "", "WARNING",
                                "Ply angles %s %d %n look odd."}));

    ClearCaptures();
    EXPECT_EQ(checker->CheckLaminateProperty(Cursor(0), Property(2), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), (Lines{"", "WARNING", "Thin core."}));

    // Everything said already: nothing found.
    ClearCaptures();
    EXPECT_EQ(checker->CheckLaminateProperty(Cursor(0), Property(2), nullptr, nullptr), 0);
    EXPECT_EQ(Listing(), Lines{});

    // Another check starts with nothing reported.
    EXPECT_EQ(Checker()->CheckLaminateProperty(Cursor(0), Property(2), nullptr, nullptr), 1);
}

TEST_F(LaminateRulesTest, PlyTablesAreExaminedOnlyWithoutHostWarnings) {
    // "Checked" has a host error but no warning, so its plies are examined and the host error is
    // left out. The zero thickness of ply 3 makes the result 1; the missing material of ply 2
    // would not do so alone. In "Warned" the host warning is listed instead, and its bad ply goes
    // unmentioned.
    builder.Physical("Checked", "Laminate Property", 1)
        .Layer("Carbon", 0.5, 0.0, 1)
        .Layer("", 0.5, 0.0, 2)
        .Layer("Carbon", 0.0, 0.0, 3)
        .LayupTexts({"Not shown: the laminate has plies."}, {})
        .Physical("Warned", "Laminate Property", 2)
        .Layer("", 0.0, 0.0, 1)
        .LayupTexts({}, {"Check the stack."})
        .Physical("Unmaterialed", "Laminate Property", 3)
        .Layer("", 0.5, 0.0, 1)
        .Physical("Plain", "Laminate Property", 4);
    builder.Material("Spare", "IsotropicMaterial", 2);
    Collector("Skin", 1);
    auto checker = Checker();

    EXPECT_EQ(checker->CheckLaminateProperty(Cursor(0), Property(1), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), (Lines{"", "ERROR",
                                "No material assigned to ply 2 of laminate property "
                                "Checked.",
                                "", "ERROR",
                                "There is no thickness applied to ply 3 of laminate property "
                                "Checked."}));
    ClearCaptures();
    EXPECT_EQ(checker->CheckLaminateProperty(Cursor(0), Property(2), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), (Lines{"", "WARNING", "Check the stack."}));

    // A ply without material alone leaves the result 0.
    ClearCaptures();
    EXPECT_EQ(checker->CheckLaminateProperty(Cursor(0), Property(3), nullptr, nullptr), 0);
    // Three entries are one finding: a blank, the severity and the text. The missing material is
    // thus reported even though the result is 0.
    EXPECT_EQ(Listing().size(), 3u);
    ClearCaptures();
    EXPECT_EQ(checker->CheckLaminateProperty(Cursor(0), Property(4), nullptr, nullptr), 0);
    EXPECT_EQ(Listing(), Lines{});
}

}  // namespace
