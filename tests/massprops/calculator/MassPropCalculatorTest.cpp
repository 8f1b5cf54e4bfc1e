/*
 * Checks how mass properties are summed over elements and written to a dialog. One group of tests
 * drives MassPropTotals directly: it passes single elements to Add and reads back the code and the
 * sums, with FailingElement used where a chosen step has to fail. The other group fills a model
 * through builder, describes a dialog if it needs one, calls Load() and only then constructs
 * MassPropCalculator, because the constructor takes the loaded model. Run() sums the elements, and
 * the tests read the failure count it returns, the dialog values, the log and the progress calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MassModelFixture.h"
#include "massprops/builders/MassPropTotals.h"
#include "massprops/calculator/MassPropCalculator.h"
#include "massprops/elements/FiniteElement.h"
#include "massprops/elements/FiniteElement0D.h"
#include "massprops/matrix/FemPropException.h"
#include "massprops/matrix/VecMatException.h"

using PelmorOrvia::MassPropCalculator;
using PelmorOrvia::MassPropTotals;

namespace {

// An element that answers 1 for its length, 2 for its area, 3 for its volume and mass 4 at
// (1, 2, 3), and fails at the step named by failAt by running fail there.
class FailingElement : public Pelmor::FiniteElement {
  public:
    // Inside the parentheses of the initialisers failAt and fail mean the parameters, which hide
    // the members of the same name, so each move goes from the argument into the member.
    FailingElement(std::string failAt, std::function<void()> fail)
        : FiniteElement({1}, 1.0), failAt(std::move(failAt)), fail(std::move(fail)) {
        SetNodeCoordinates({{1.0, 2.0, 3.0}});
    }
    void SetDefaultIntegrationOrder() override {}
    double Length() override { return Step("length", 1.0); }
    double Area() override { return Step("area", 2.0); }
    double Volume() override { return Step("volume", 3.0); }
    double StructuralMass() override { return Step("mass", 4.0); }
    // The "cg" step adds no number of its own; it only gives fail a place to run. The name "no cg"
    // matches no call of Step, so nothing is thrown for it: cg is filled in and only the return
    // value 1 reports the failure.
    int CenterOfGravity(std::vector<double>& cg) override {
        Step("cg", 0.0);
        cg = {1.0, 2.0, 3.0};
        return failAt == "no cg" ? 1 : 0;
    }
    void ResetCaches() override {}

  protected:
    double ComputeFirstMoment(int) override { return 0.0; }
    // Gives 5 for whichever axis is asked, while first moments and products stay 0, so an inertia
    // of 5 in the totals shows that this step was reached and its result added.
    double ComputeSecondMoment(int) override { return Step("inertia", 5.0); }
    double ComputeProductOfInertia(int, int) override { return 0.0; }

  private:
    // The comparison is by content, since failAt is a std::string. If fail returns without
    // throwing, the step still gives its normal value, so a failure needs a throwing function.
    double Step(const char* name, double value) {
        if (failAt == name) {
            fail();
        }
        return value;
    }
    std::string failAt;
    std::function<void()> fail;
};

// Fixes the order in which Add collects its sums: length, area, volume, inertia, mass, centre. A
// failure keeps what came before it and loses what comes after. With "inertia" failing, length 1,
// area 2 and volume 3 remain while ixx and mass are 0.
TEST(MassPropTotalsTest, FailuresAnswerTheirCodeAndKeepWhatWasAdded) {
    const auto jacobian = [] { throw Pelmor::InvalidJacobian(); };
    const auto other = [] { throw Pelmor::FemPropException("Invalid call to SecondMoment"); };
    const auto matrix = [] { throw Pelmor::VecMatException("Cannot multiply matrices"); };
    // Code 2 belongs to InvalidJacobian alone, 99 to the other two exception types, and 1 to an
    // element that gives no centre without throwing. In that last case the mass 4 has already been
    // added.
    const struct {
        const char* failAt;
        std::function<void()> fail;
        int code;
        double length, area, volume, ixx, mass;
    } cases[] = {
        {"volume", jacobian, 2, 1, 2, 0, 0, 0}, {"inertia", other, 99, 1, 2, 3, 0, 0},
        {"mass", matrix, 99, 1, 2, 3, 5, 0},    {"no cg", [] {}, 1, 1, 2, 3, 5, 4},
        {"nothing", [] {}, 0, 1, 2, 3, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        // Fresh totals for each case, because sums left from the previous row would hide what the
        // failing element added.
        MassPropTotals totals;
        FailingElement element(c.failAt, c.fail);
        EXPECT_EQ(totals.Add(element), c.code);
        EXPECT_EQ(totals.Length(), c.length);
        EXPECT_EQ(totals.Area(), c.area);
        EXPECT_EQ(totals.Volume(), c.volume);
        // The matrix is indexed from 1, so (1, 1) is the x axis. The centre checked below is an
        // array indexed from 0, so its [1] is y, which is 2 for this element.
        EXPECT_EQ(totals.Inertia()(1, 1), c.ixx);
        EXPECT_EQ(totals.TotalMass(), c.mass);
        // The centre only moves when the element gave one.
        EXPECT_EQ(totals.CenterOfGravity()[1], c.code == 0 ? 2.0 : 0.0);
    }
}

TEST(MassPropTotalsTest, TheCentreIsTheRunningMassWeightedMeanAndTheMaskChoosesTheSums) {
    // The point masses get no inertia of their own, so whatever the totals show comes from mass
    // times distance alone.
    const Pelmor::SymmetricMatrix none(3);
    Pelmor::FiniteElement0D first(1, {2.0, 0.0, 0.0}, 1.0, none, 0.5);
    // Placed far away on purpose: with mass 0 it must leave the centre at (2, 0, 0), yet its
    // volume of 0.25 still counts.
    Pelmor::FiniteElement0D massless(2, {100.0, 100.0, 100.0}, 0.0, none, 0.25);
    Pelmor::FiniteElement0D second(3, {6.0, 4.0, 0.0}, 3.0, none, 0.0);
    MassPropTotals totals;
    EXPECT_EQ(totals.Add(first), 0);
    EXPECT_EQ(totals.CenterOfGravity(), (std::array<double, 3>{2.0, 0.0, 0.0}));
    EXPECT_EQ(totals.Add(massless), 0);
    EXPECT_EQ(totals.CenterOfGravity(), (std::array<double, 3>{2.0, 0.0, 0.0}));
    EXPECT_EQ(totals.Add(second), 0);
    // x = (1·2 + 3·6) / 4 = 5 and y = (1·0 + 3·4) / 4 = 3.
    EXPECT_EQ(totals.CenterOfGravity(), (std::array<double, 3>{5.0, 3.0, 0.0}));
    EXPECT_EQ(totals.TotalMass(), 4.0);
    EXPECT_EQ(totals.Volume(), 0.75);
    // Inertia is summed about the origin: 1·(0) + 3·(4²) about x.
    EXPECT_EQ(totals.Inertia()(1, 1), 48.0);
    // The product of inertia is the plain sum of m·x·y without a minus sign: 1·2·0 + 3·6·4 = 72.
    EXPECT_EQ(totals.Inertia()(1, 2), 72.0);

    MassPropTotals volumeOnly;
    // Mask 4 selects the volume sum. It has to be set before Add, since elements are summed as
    // they are added.
    volumeOnly.SetOutputMask(4);
    volumeOnly.Add(first);
    EXPECT_EQ(volumeOnly.Volume(), 0.5);
    EXPECT_EQ(volumeOnly.TotalMass(), 0.0);
    EXPECT_EQ(volumeOnly.Inertia()(2, 2), 0.0);
}

// Masses of both signs: while they add up to 0 the centre is the origin (never a division by
// 0), and no first moment is lost on the way.
TEST(MassPropTotalsTest, MassesThatCancelLeaveNoNaNAndLoseNoMoment) {
    const Pelmor::SymmetricMatrix none(3);
    Pelmor::FiniteElement0D plus(1, {1.0, 0.0, 0.0}, 3.0, none, 0.0);
    Pelmor::FiniteElement0D minus(2, {3.0, 1.0, 0.0}, -3.0, none, 0.0);
    Pelmor::FiniteElement0D more(3, {5.0, 0.0, 0.0}, 2.0, none, 0.0);
    MassPropTotals totals;
    // A total of 0 is not enough for MassesCancel: with nothing added the mass is 0 too, but
    // nothing has cancelled.
    EXPECT_FALSE(totals.MassesCancel());
    EXPECT_EQ(totals.Add(plus), 0);
    EXPECT_EQ(totals.Add(minus), 0);
    EXPECT_EQ(totals.TotalMass(), 0.0);
    EXPECT_TRUE(totals.MassesCancel());
    // The first moments are now 3·1 − 3·3 = −6 in x and −3 in y. The centre reads as 0, but these
    // moments must be kept. If the sum went on from the displayed centre instead, the next element
    // would give (5, 0, 0).
    EXPECT_EQ(totals.CenterOfGravity(), (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(totals.Add(more), 0);
    EXPECT_FALSE(totals.MassesCancel());
    // (3·1 − 3·3 + 2·5) / 2 and (−3·1) / 2.
    EXPECT_EQ(totals.CenterOfGravity(), (std::array<double, 3>{2.0, -1.5, 0.0}));
}

// Unit cubes of density 2 in a row along x (nodes on the grid x = 0..n, y and z 0..1).
class MassPropCalculatorTest : public MassModelTest {
  protected:
    // Leaves "Cubes" as the last collector opened, with element ids 1 to count and node ids 1 to
    // 4·(count + 1). Tests that add elements must use other ids, and they rely on the node
    // numbering to share corners with the cubes.
    void Cubes(int count, const std::string& type = "C3D8") {
        builder.Material("Steel", "IsotropicMaterial", 1)
            .Set("MassDensity", 2.0)
            .Physical("Block", "Solid Property", 1)
            .SetRef("material", EntityKind::Material, "Steel");
        // A row of count cubes needs count + 1 layers of four nodes, hence <=. Within a layer k
        // runs round the square: (y, z) = (0,0), (1,0), (1,1), (0,1).
        for (int i = 0; i <= count; ++i) {
            for (int k = 0; k < 4; ++k) {
                builder.Node(1 + 4 * i + k, i, k == 1 || k == 2 ? 1 : 0, k >= 2 ? 1 : 0);
            }
        }
        builder.MeshCollector("Cubes", "Solid")
            .SetRef("Solid Property", EntityKind::Physical, "Block")
            .ElementCollector("Cubes", type);
        for (int i = 0; i < count; ++i) {
            // For i = 0, a = 1 and b = 5, which gives the element 1, 5, 6, 2, 4, 8, 7, 3. The next
            // cube starts at 5 and so shares a whole face with this one.
            const int a = 1 + 4 * i;
            const int b = a + 4;
            // Bottom face (z = 0): a, b, b+1, a+1; top: a+3, b+3, b+2, a+2.
            builder.Element(i + 1, {a, b, b + 1, a + 1, a + 3, b + 3, b + 2, a + 2});
        }
    }
    std::vector<Memhost::ProgressCall> Progress() const { return db->Services().progress; }

    // Every output of the dialog as a double, and the warnings list.
    void FullDialog() {
        std::vector<std::pair<std::string, Memhost::ValueKinds>> values;
        for (const char* name : kOutputs) {
            values.push_back({name, {ValueKind::Double}});
        }
        values.push_back({"Additional Information", {ValueKind::MultiString}});
        Dialog(values);
    }
    double Written(const std::string& name) { return DialogValue(name).real; }

    // These names must match the dialog entries exactly. The journal check that expects 15 writes
    // depends on the number of names here.
    static constexpr const char* kOutputs[] = {"Length",
                                               "Area",
                                               "Volume",
                                               "Total Mass",
                                               "Structural Mass",
                                               "Nonstructural Mass",
                                               "X CG",
                                               "Y CG",
                                               "Z CG",
                                               "Ixx",
                                               "Ixy",
                                               "Ixz",
                                               "Iyy",
                                               "Iyz",
                                               "Izz"};
};

TEST_F(MassPropCalculatorTest, AnEmptyModelWritesZeros) {
    FullDialog();
    Load();
    MassPropCalculator calculator(*model, dialog.get());
    // The mask is read before Run(), so it is the constructor that derives it from the outputs in
    // the dialog.
    EXPECT_EQ(calculator.Totals().OutputMask(), 31);
    EXPECT_EQ(calculator.Run(), 0);
    for (const char* name : kOutputs) {
        EXPECT_EQ(Written(name), 0.0) << name;
        // A result of 0 must also be marked as not null, so that it differs from a field without a
        // value.
        EXPECT_FALSE(DialogValue(name).isNull) << name;
    }
    EXPECT_TRUE(DialogValue("Additional Information").strings.empty());
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Total Length (1D elements): 0.00000E+00  ",
                                                  "Total Area (2D elements): 0.00000E+00  "}));
    // The start report (1, 0, 1) lies outside its own range and is refused before the host.
    const std::vector<Memhost::ProgressCall> progress = Progress();
    // ASSERT rather than EXPECT, because the lines below index the vector and would read past its
    // end if it were shorter.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].operation, "BeginProgress");
    EXPECT_EQ(progress[1].operation, "EndProgress");
}

// The shell lies on the bottom face of the first cube. It adds area 1 but, having no thickness, no
// volume and no mass, so the cubes' figures stay as they are.
TEST_F(MassPropCalculatorTest, WritesEveryOutputInOrderWithTheSortedWarnings) {
    Cubes(3);
    // A shell without material or thickness warns twice.
    builder.Physical("Skin", "Shell Property", 2)
        .MeshCollector("Skins", "Shell")
        .SetRef("Shell Property", EntityKind::Physical, "Skin")
        .ElementCollector("Skins", "S4R")
        .Element(10, {1, 5, 6, 2});
    FullDialog();
    // An entry already in the list must survive: the new warnings are sorted among themselves and
    // appended after it.
    DialogValue("Additional Information").strings = {"kept"};
    Load();
    db->Aids().SetJournal(true);
    MassPropCalculator calculator(*model, dialog.get());
    EXPECT_EQ(calculator.Run(), 0);

    EXPECT_DOUBLE_EQ(Written("Volume"), 3.0);
    EXPECT_DOUBLE_EQ(Written("Area"), 1.0);
    EXPECT_DOUBLE_EQ(Written("Length"), 0.0);
    EXPECT_DOUBLE_EQ(Written("Total Mass"), 6.0);
    EXPECT_DOUBLE_EQ(Written("Structural Mass"), 6.0);
    EXPECT_DOUBLE_EQ(Written("Nonstructural Mass"), 0.0);
    EXPECT_DOUBLE_EQ(Written("X CG"), 1.5);
    EXPECT_DOUBLE_EQ(Written("Y CG"), 0.5);
    EXPECT_DOUBLE_EQ(Written("Z CG"), 0.5);
    // A 3 x 1 x 1 box of mass 6 from the origin: Ixx = m(1 + 1)/3, Iyy = m(9 + 1)/3,
    // Ixy = m·1.5·0.5.
    EXPECT_NEAR(Written("Ixx"), 4.0, 1e-12);
    EXPECT_NEAR(Written("Iyy"), 20.0, 1e-12);
    EXPECT_NEAR(Written("Izz"), 20.0, 1e-12);
    // As in the totals, products carry no minus sign. Ixz equals Ixy because the box is the same
    // in y and z, and Iyz = 6·0.5·0.5 = 1.5.
    EXPECT_NEAR(Written("Ixy"), 4.5, 1e-12);
    EXPECT_NEAR(Written("Ixz"), 4.5, 1e-12);
    EXPECT_NEAR(Written("Iyz"), 1.5, 1e-12);
    EXPECT_EQ(
        DialogValue("Additional Information").strings,
        (std::vector<std::string>{"kept", "No material assigned to shell physical property Skin",
                                  "No thickness specified for shell physical property Skin"}));
    // Each output written once.
    EXPECT_EQ(db->Aids().CountInJournal("IDoubleValue::SetValue"), 15);
    EXPECT_EQ(Logged().back(), "Total Area (2D elements): 1.00000E+00  ");
}

TEST_F(MassPropCalculatorTest, OnlyTheOutputsPresentAreSummedAndWritten) {
    Cubes(2);
    Dialog({{"Volume", {ValueKind::Double}}, {"keyin temperature", {ValueKind::Double}}});
    // This entry is an input. The calculator must hold its value before Run(), and it must not set
    // a bit in the output mask, which stays at 4 for the volume.
    DialogValue("keyin temperature").real = 55.0;
    DialogValue("keyin temperature").isNull = false;
    Load();
    MassPropCalculator calculator(*model, dialog.get());
    EXPECT_EQ(calculator.Totals().OutputMask(), 4);
    EXPECT_TRUE(calculator.HasTemperature());
    EXPECT_EQ(calculator.Temperature(), 55.0);
    calculator.Run();
    EXPECT_DOUBLE_EQ(Written("Volume"), 2.0);
    EXPECT_EQ(calculator.Totals().TotalMass(), 0.0);
    EXPECT_EQ(calculator.Totals().Inertia()(1, 1), 0.0);
    // The length and area lines are logged even though the mask leaves both out.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Total Length (1D elements): 0.00000E+00  ",
                                                  "Total Area (2D elements): 0.00000E+00  "}));

    // Without a dialog everything is summed and nothing is written.
    MassPropCalculator free(*model, nullptr);
    EXPECT_EQ(free.Totals().OutputMask(), 31);
    EXPECT_FALSE(free.HasTemperature());
    free.Run();
    EXPECT_DOUBLE_EQ(free.Totals().TotalMass(), 4.0);
}

// d = N / 10: the start report, then one per tenth up to the ninth.
TEST_F(MassPropCalculatorTest, ProgressReportsEveryTenth) {
    Cubes(25);
    Load();
    MassPropCalculator calculator(*model, nullptr);
    calculator.Run();
    std::vector<std::vector<int>> reports;
    for (const Memhost::ProgressCall& call : Progress()) {
        // BeginProgress and EndProgress are recorded in the same list and are skipped here.
        if (call.operation == "SetProgress") {
            EXPECT_EQ(call.title, "Solid Properties Check");
            reports.push_back({call.low, call.high, call.value});
        }
    }
    // The start report uses the range 1 to 25, the number of elements, while the later ones use 0
    // to 10. 25 is not a multiple of 10, yet there must be exactly nine later reports and none
    // with the value 10.
    std::vector<std::vector<int>> expected = {{1, 25, 1}};
    for (int b = 1; b <= 9; ++b) {
        expected.push_back({0, 10, b});
    }
    EXPECT_EQ(reports, expected);
}

TEST_F(MassPropCalculatorTest, TypeNamesCompareWholeAndCaseSensitively) {
    Cubes(2, "c3d8");
    Load();
    MassPropCalculator lower(*model, nullptr);
    // An element type that is not recognised is passed over without counting as a failure, so
    // Run() still returns 0.
    EXPECT_EQ(lower.Run(), 0);
    EXPECT_EQ(lower.Totals().Volume(), 0.0);
}

TEST_F(MassPropCalculatorTest, AnInvertedElementIsCountedAndTheOthersStillSummed) {
    Cubes(2);
    // The same corners as cube 1, but the first edge runs along z and the second along y. Their
    // cross product points to −x while the third edge runs to +x, which makes the determinant
    // negative. Without the check the mass would differ from 4.
    builder.Element(3, {1, 4, 3, 2, 5, 8, 7, 6});  // turned inside out: det J < 0
    Load();
    MassPropCalculator calculator(*model, nullptr);
    EXPECT_EQ(calculator.Run(), 1);
    EXPECT_DOUBLE_EQ(calculator.Totals().TotalMass(), 4.0);
}

// Elements the element library refuses, and laminates whose plies have no thickness in all, are
// each counted, named in the log and left out; the cubes' sums stand and the count is listed.
TEST_F(MassPropCalculatorTest, RefusedElementsAreCountedNamedAndTheRunGoesOn) {
    Cubes(2);
    builder.Physical("Skin", "Shell Property", 2)
        .Set("element thickness", 0.5)
        .SetRef("material", EntityKind::Material, "Steel")
        .Physical("Flat", "Laminate Property", 3)
        .SetRef("material1", EntityKind::Material, "Steel")
        .Set("T1", 0.0)
        .Physical("Bare", "Laminate Property", 4)
        .SetRef("material1", EntityKind::Material, "Steel");
    // Leaves the new collector as the current one, so the Element call after each use adds its
    // element there.
    const auto collector = [this](const std::string& name, const std::string& type,
                                  const std::string& attribute, const std::string& property) {
        builder.MeshCollector(name, "Mesh")
            .SetRef(attribute, EntityKind::Physical, property)
            .ElementCollector(name, type);
    };
    collector("Holed", "S4R", "Shell Property", "Skin");
    // Cubes numbers its nodes from 1, so node 0 does not exist.
    builder.Element(20, {1, 5, 0, 2});
    collector("Patchy", "S4R", "Shell Property", "Skin");
    builder.Element(21, {1, 5, 6, 2});
    // The thickness map names only corners 1 and 5 of element 21, so corners 6 and 2 are left
    // without a value.
    db->Entity(builder.Find(EntityKind::ElementCollector, "Patchy"))
        .elements->thicknessMaps[{0, 0}] = {{21, 1, 1.0}, {21, 5, 1.0}};
    collector("Flat", "S4R", "Shell Property", "Flat");
    builder.Element(22, {1, 5, 6, 2});
    collector("Bare", "SC8R", "Laminate Property", "Bare");
    // Uses the same eight nodes as cube 1, so if it were not left out the volume would be 3
    // instead of 2. Likewise each of the refused shells 21 and 22 would add an area of 1.
    builder.Element(23, {1, 5, 6, 2, 4, 8, 7, 3});
    FullDialog();
    Load();
    MassPropCalculator calculator(*model, dialog.get());
    EXPECT_EQ(calculator.Run(), 4);

    EXPECT_DOUBLE_EQ(Written("Volume"), 2.0);
    EXPECT_DOUBLE_EQ(Written("Area"), 0.0);
    EXPECT_DOUBLE_EQ(Written("Total Mass"), 4.0);
    EXPECT_DOUBLE_EQ(Written("X CG"), 1.0);
    EXPECT_DOUBLE_EQ(Written("Y CG"), 0.5);
    EXPECT_NEAR(Written("Ixx"), 4.0 * 2.0 / 3.0, 1e-12);
    const std::vector<std::string> failed = {
        "Element 20 (S4R) failed: Invalid node ids",
        "Element 21 (S4R) failed: A corner node has no nodal thickness",
        "Element 22 (S4R) failed: Plies of zero total thickness",
        "Element 23 (SC8R) failed: Plies of zero total thickness",
    };
    // The log also holds other lines, so each message is counted on its own instead of comparing
    // the whole log.
    const std::vector<std::string> logged = Logged();
    for (const std::string& line : failed) {
        EXPECT_EQ(std::count(logged.begin(), logged.end(), line), 1) << line;
    }
    // The warnings the user sees name each failed element as the log does.
    std::vector<std::string> information = failed;
    // The comparison below is exact and in order, so the entries are pushed in sorted order:
    // "Element", then "Failed", then "No material".
    information.push_back(
        "Failed elements: 4; their mass properties are missing or incomplete "
        "(each is named: \"Element <id> (<type>) failed: <why>\")");
    information.push_back(
        "No material specified for basic laminate physical property Flat at "
        "layer #2");
    EXPECT_EQ(DialogValue("Additional Information").strings, information);
}

// Concentrated masses of 3 and -3: the total is 0, the centre of gravity the origin, and the
// dialog says why.
TEST_F(MassPropCalculatorTest, MassesThatCancelAreExplained) {
    builder.Node(1, 1.0, 2.0, 3.0)
        .Node(2, 4.0, 5.0, 6.0)
        .Physical("Plus", "Mass Property", 1)
        .Set("mass", 3.0)
        .Physical("Minus", "Mass Property", 2)
        .Set("mass", -3.0);
    builder.MeshCollector("Plus", "Mass")
        .SetRef("Mass Property", EntityKind::Physical, "Plus")
        .ElementCollector("Plus", "MASS")
        .Element(1, {1});
    builder.MeshCollector("Minus", "Mass")
        .SetRef("Mass Property", EntityKind::Physical, "Minus")
        .ElementCollector("Minus", "MASS")
        .Element(2, {2});
    FullDialog();
    Load();
    MassPropCalculator calculator(*model, dialog.get());
    // Cancelling masses are explained in the dialog but are not a failed element, so the count
    // stays 0.
    EXPECT_EQ(calculator.Run(), 0);
    EXPECT_EQ(Written("Total Mass"), 0.0);
    for (const char* name : {"X CG", "Y CG", "Z CG"}) {
        EXPECT_EQ(Written(name), 0.0) << name;
    }
    EXPECT_EQ(DialogValue("Additional Information").strings,
              std::vector<std::string>{"The element masses add up to 0: the centre of gravity is "
                                       "undefined and given as 0"});
}

}  // namespace
