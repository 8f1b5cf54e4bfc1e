#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "MassModelFixture.h"
#include "ThrownText.h"
#include "massprops/builders/MassProp.h"
#include "massprops/builders/SolidMassProp.h"
#include "massprops/calculator/MassPropCalculator.h"
#include "massprops/elements/FiniteElement0D.h"
#include "massprops/elements/HexahedronFE.h"
#include "massprops/elements/NastranBeamElement.h"
#include "massprops/elements/PentahedronFE.h"
#include "massprops/elements/QuadrilateralAxiFE.h"
#include "massprops/elements/QuadrilateralFE.h"
#include "massprops/elements/TetrahedronFE.h"
#include "massprops/elements/TriangleFE.h"
#include "massprops/matrix/FemPropException.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

using PelmorOrvia::DensityTable;
using PelmorOrvia::Extrapolate;
using PelmorOrvia::GetAverageDensity;
using PelmorOrvia::MassPropCalculator;

namespace {

TEST(MassPropDensityTest, ExtrapolateAndAverage) {
    const DensityTable steel = {{0.0, 7800.0}, {100.0, 7700.0}};
    const struct {
        double x;
        double value;
    } cases[] = {{200.0, 7600.0}, {-100.0, 7900.0}, {50.0, 7750.0}, {0.0, 7800.0}, {100.0, 7700.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Extrapolate(c.x, steel), c.value) << c.x;
    }
    const DensityTable three = {{0.0, 1.0}, {10.0, 2.0}, {20.0, 4.0}};
    EXPECT_DOUBLE_EQ(Extrapolate(15.0, three), 3.0);
    EXPECT_DOUBLE_EQ(Extrapolate(30.0, three), 6.0);
    EXPECT_DOUBLE_EQ(Extrapolate(-1e6, {{20.0, 5.0}}), 5.0);
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([] { Extrapolate(1.0, {}); }),
              "Invalid input to Extrapolate");

    // Two rows at one temperature give no line: the end row nearest to x stands.
    const DensityTable doubled = {{0.0, 7800.0}, {100.0, 7700.0}, {100.0, 7600.0}};
    EXPECT_DOUBLE_EQ(Extrapolate(200.0, doubled), 7600.0);
    EXPECT_DOUBLE_EQ(Extrapolate(-50.0, {{0.0, 7800.0}, {0.0, 7900.0}}), 7800.0);
    EXPECT_DOUBLE_EQ(Extrapolate(50.0, doubled), 7750.0);

    EXPECT_DOUBLE_EQ(GetAverageDensity({1000.0, 2000.0}, {1.0, 3.0}), 1750.0);
    EXPECT_EQ(ThrownText<Pelmor::FemPropException>([] { GetAverageDensity({1000.0}, {0.0}); }),
              "Plies of zero total thickness");
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([] {
                  GetAverageDensity({1.0, 2.0}, {1.0});
              }),
              "Invalid arguments to GetAverageDensity");
}

// A small model with one collector per builder: a 2 x 2 square (nodes 1-4 at z = 0, 5-8 at
// z = 1 above them), materials "Steel" (density 1000) and "Heavy" (2000).
class MassPropBuilderTest : public MassModelTest {
  protected:
    MassPropBuilderTest() {
        builder.Material("Steel", "IsotropicMaterial", 1)
            .Set("MassDensity", 1000.0)
            .Material("Heavy", "IsotropicMaterial", 2)
            .Set("MassDensity", 2000.0)
            .Material("Bare", "IsotropicMaterial", 3)
            .Set("YoungsModulus", 1.0);
        const double corners[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
        for (int level = 0; level < 2; ++level) {
            for (int i = 0; i < 4; ++i) {
                builder.Node(1 + i + 4 * level, corners[i][0], corners[i][1], level);
            }
        }
        builder.Node(9, 1, 0, 0).Node(10, 2, 1, 0).Node(11, 1, 2, 0).Node(12, 0, 1, 0);
    }

    // A collector "name" of one element type whose mesh refers to the property through attribute.
    void Collector(const std::string& name, const std::string& type, const std::string& attribute,
                   const std::string& property) {
        builder.MeshCollector(name, "Mesh");
        if (!property.empty()) {
            builder.SetRef(attribute, EntityKind::Physical, property);
        }
        builder.ElementCollector(name, type);
    }

    // The density table (0, 7800), (100, 7700) of a material.
    void SteelTable(const std::string& material) {
        const Memhost::Key table = db->Entity(Key(EntityKind::Material, material)).Table("main");
        Memhost::PropertyTableRecord& record = db->Table(table);
        Memhost::ValueRecord& density =
            record.values[static_cast<std::size_t>(record.Find("MassDensity"))];
        density.arguments = {0.0, 100.0};
        density.reals = {7800.0, 7700.0};
        density.isNull = false;
    }

    // The element the calculator's builder makes for element id (warnings emptied first).
    std::unique_ptr<Pelmor::FiniteElement> Build(MassPropCalculator& calculator, int id) {
        PelmorOrvia::MassPropMessages::Instance().Clear();
        PelmorOrvia::ElementIteratorColl at = At(id);
        return calculator.CreateFiniteElement(at);
    }
};

// The element type gives the shape; an absent mid-side node stands at the middle of its straight
// edge, so whichever mid-side nodes an element has, it keeps the size of its straight-sided
// shape. Plate: thickness 0.5 over the 2 x 2 square, density 1000.
TEST_F(MassPropBuilderTest, TheTypeGivesTheShapeWhicheverMidSideNodesArePresent) {
    // The mid-sides of the 2 x 2 x 1 box above z = 0 (9-12 lie on the bottom face): 13-16 on
    // the top edges, 17-20 halfway up the vertical edges; 21 bows the edge 1-2 out by 0.3.
    builder.Node(13, 1, 0, 1).Node(14, 2, 1, 1).Node(15, 1, 2, 1).Node(16, 0, 1, 1);
    builder.Node(17, 0, 0, 0.5).Node(18, 2, 0, 0.5).Node(19, 2, 2, 0.5).Node(20, 0, 2, 0.5);
    builder.Node(21, 1, -0.3, 0);
    builder.Physical("Plate", "Shell Property", 1)
        .Set("element thickness", 0.5)
        .SetRef("material", EntityKind::Material, "Steel")
        .Physical("Block", "Solid Property", 2)
        .SetRef("material", EntityKind::Material, "Steel");
    Collector("Quads", "S8R", "Shell Property", "Plate");
    builder.Element(1, {1, 2, 3, 4, 0, 0, 0, 0})
        .Element(2, {1, 2, 3, 4, 9, 10, 11, 12})
        .Element(3, {1, 2, 3, 4, 0, 10, 11, 12})
        .Element(7, {1, 2, 3, 4, 9, 0, 0, 0})
        .Element(8, {1, 2, 3, 4, 9, 10, 0, 0})
        .Element(9, {1, 2, 3, 4, 21, 0, 0, 0});
    // The host's S8, written to the deck as S8R, weighs what the S8R does.
    Collector("Host quads", "S8", "Shell Property", "Plate");
    builder.Element(15, {1, 2, 3, 4, 9, 10, 11, 12});
    Collector("Tris", "STRI65", "Shell Property", "Plate");
    builder.Element(4, {1, 2, 3, 0, 0, 0}).Element(10, {1, 2, 3, 9, 0, 0});
    Collector("Rings", "CAX8", "Solid Property", "Block");
    builder.Element(11, {1, 2, 3, 4, 9, 10, 0, 0});
    Collector("Tets", "C3D10", "Solid Property", "Block");
    builder.Element(5, {1, 2, 4, 5, 0, 0, 0, 0, 0, 0})
        .Element(12, {1, 2, 4, 5, 9, 0, 12, 17, 0, 0});
    Collector("Bricks", "C3D8", "Solid Property", "Block");
    builder.Element(6, {1, 2, 3, 4, 5, 6, 7, 8});
    Collector("Bricks20", "C3D20", "Solid Property", "Block");
    builder.Element(13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 17, 18, 0, 0, 13, 0, 0, 0});
    Collector("Wedges15", "C3D15", "Solid Property", "Block");
    builder.Element(14, {1, 2, 4, 5, 6, 8, 9, 0, 0, 17, 0, 0, 13, 0, 0});
    Load();
    MassPropCalculator calculator(*model, nullptr);

    const double pi = 3.14159265358979323846;
    const struct {
        int id;
        const char* shape;
        int nodes;
        double volume;
    } cases[] = {
        {1, "quadrilateral", 4, 2.0},
        {2, "quadrilateral", 8, 2.0},
        {3, "quadrilateral", 7, 2.0},
        {7, "quadrilateral", 5, 2.0},
        {8, "quadrilateral", 6, 2.0},
        {15, "quadrilateral", 8, 2.0},
        // The edge 1-2 bows out as a parabola of height 0.3: 2/3 · 2 · 0.3 more area.
        {9, "quadrilateral", 5, 0.5 * (4.0 + 0.4)},
        {4, "triangle", 3, 1.0},
        {10, "triangle", 4, 1.0},
        // Revolved about y: 2π ∫∫ x dx dy over the square.
        {11, "axisymmetric quadrilateral", 6, 2.0 * pi * 4.0},
        {5, "tetrahedron", 4, 2.0 * 2.0 / 6.0},
        {12, "tetrahedron", 7, 2.0 * 2.0 / 6.0},
        {6, "hexahedron", 8, 4.0},
        {13, "hexahedron", 13, 4.0},
        {14, "pentahedron", 9, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<Pelmor::FiniteElement> fe = Build(calculator, c.id);
        ASSERT_NE(fe, nullptr);
        const Pelmor::FiniteElement* e = fe.get();
        const std::string shape =
            dynamic_cast<const Pelmor::QuadrilateralAxiFE*>(e) ? "axisymmetric quadrilateral"
            : dynamic_cast<const Pelmor::QuadrilateralFE*>(e)  ? "quadrilateral"
            : dynamic_cast<const Pelmor::TriangleFE*>(e)       ? "triangle"
            : dynamic_cast<const Pelmor::TetrahedronFE*>(e)    ? "tetrahedron"
            : dynamic_cast<const Pelmor::PentahedronFE*>(e)    ? "pentahedron"
            : dynamic_cast<const Pelmor::HexahedronFE*>(e)     ? "hexahedron"
                                                               : "other";
        EXPECT_EQ(shape, c.shape);
        EXPECT_EQ(fe->NumNodes(), c.nodes);
        EXPECT_NEAR(fe->Volume(), c.volume, 1e-12);
        EXPECT_NEAR(fe->TotalMass(), 1000.0 * c.volume, 1e-9);
        EXPECT_TRUE(Warnings().empty());
    }
}

// Nodal thicknesses come back for the element's nodes; the corners' values give the thickness
// of an element with an absent mid-side node too.
TEST_F(MassPropBuilderTest, NodalThicknessesStayInStepWithTheKeptNodes) {
    builder.Physical("Plate", "Shell Property", 1)
        .Set("element thickness", 9.0)
        .SetRef("material", EntityKind::Material, "Steel");
    Collector("Quads", "S8R", "Shell Property", "Plate");
    builder.Element(1, {1, 2, 3, 4, 0, 10, 11, 12});
    Block("Quads").thicknessMaps[{0, 0}] = {{1, 1, 1.0},  {1, 2, 1.0},  {1, 3, 3.0}, {1, 4, 3.0},
                                            {1, 10, 7.0}, {1, 11, 7.0}, {1, 12, 7.0}};
    Load();
    MassPropCalculator calculator(*model, nullptr);
    std::unique_ptr<Pelmor::FiniteElement> fe = Build(calculator, 1);
    ASSERT_NE(fe, nullptr);
    EXPECT_EQ(fe->NumNodes(), 7);
    EXPECT_EQ(fe->NumNodeSlots(), 8);
    // Thickness 1 along y = 0 rising to 3 along y = 2: mean 2 over the 2 x 2 square.
    EXPECT_NEAR(fe->Volume(), 8.0, 1e-12);
}

// Basic laminate layers 1 (density 1000) and 3 (2000), no third layer: the shell warns about the
// missing layer, the continuum shell does not; both use density 1750 over thickness 4.
TEST_F(MassPropBuilderTest, BasicLaminateInShellAndContinuumShell) {
    builder.Physical("Lam", "Laminate Property", 1)
        .SetRef("material1", EntityKind::Material, "Steel")
        .Set("T1", 1.0)
        .SetRef("material2", EntityKind::Material, "Heavy")
        .Set("T2", 3.0)
        .Set("NSM", 0.25);
    Collector("Shells", "S4R", "Shell Property", "Lam");
    builder.Element(1, {1, 2, 3, 4});
    Collector("Solids", "SC8R", "Laminate Property", "Lam");
    // A 2 x 2 x 1 brick whose plies stack from the bottom face (1-4) to the top (5-8).
    builder.Element(2, {1, 2, 3, 4, 5, 6, 7, 8});
    Load();
    MassPropCalculator calculator(*model, nullptr);

    std::unique_ptr<Pelmor::FiniteElement> shell = Build(calculator, 1);
    ASSERT_NE(shell, nullptr);
    EXPECT_NEAR(shell->Volume(), 4.0 * 4.0, 1e-12);
    EXPECT_NEAR(shell->StructuralMass(), 16.0 * 1750.0, 1e-9);
    EXPECT_NEAR(shell->NonstructuralMass(), 4.0 * 0.25, 1e-12);
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "No material specified for basic laminate physical property Lam at "
                              "layer #3"});

    // The first ply (a quarter of the height) goes straight into the totals; the second comes
    // back.
    std::unique_ptr<Pelmor::FiniteElement> top = Build(calculator, 2);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_NEAR(top->Volume(), 3.0, 1e-12);
    EXPECT_NEAR(top->TotalMass(), 3.0 * 2000.0, 1e-9);
    std::vector<double> cg;
    ASSERT_EQ(top->CenterOfGravity(cg), 0);
    EXPECT_NEAR(cg[2], 0.625, 1e-12);
    EXPECT_NEAR(calculator.Totals().Volume(), 1.0, 1e-12);
    EXPECT_NEAR(calculator.Totals().TotalMass(), 1000.0, 1e-9);
    EXPECT_NEAR(calculator.Totals().CenterOfGravity()[2], 0.125, 1e-12);
}

// A basic laminate layer without its thickness fails its element, with or without a complete
// layer before it; the calculation goes on and counts each failed element, and the plate of the
// same model keeps its mass (2 x 2 x 0.5 at density 1000).
TEST_F(MassPropBuilderTest, BasicLaminateLayerWithoutThicknessFailsItsElementOnly) {
    builder.Physical("Thin", "Laminate Property", 1)
        .SetRef("material1", EntityKind::Material, "Steel")
        .Physical("Half", "Laminate Property", 2)
        .SetRef("material1", EntityKind::Material, "Steel")
        .Set("T1", 1.0)
        .SetRef("material2", EntityKind::Material, "Heavy")
        .Physical("Plate", "Shell Property", 3)
        .Set("element thickness", 0.5)
        .SetRef("material", EntityKind::Material, "Steel");
    Collector("Thin", "S4R", "Shell Property", "Thin");
    builder.Element(1, {1, 2, 3, 4});
    Collector("Half", "S4R", "Shell Property", "Half");
    builder.Element(2, {1, 2, 3, 4});
    Collector("Plate", "S4R", "Shell Property", "Plate");
    builder.Element(3, {1, 2, 3, 4});
    Load();
    MassPropCalculator calculator(*model, nullptr);
    EXPECT_EQ(ThrownText<Pelmor::FemPropException>([&] { Build(calculator, 1); }),
              "A basic laminate layer has no thickness");
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{
                  "No thickness for basic laminate physical property Thin at layer #1"});
    EXPECT_EQ(ThrownText<Pelmor::FemPropException>([&] { Build(calculator, 2); }),
              "A basic laminate layer has no thickness");
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{
                  "No thickness for basic laminate physical property Half at layer #2"});

    MassPropCalculator run(*model, nullptr);
    EXPECT_EQ(run.Run(), 2);
    EXPECT_NEAR(run.Totals().TotalMass(), 2.0 * 1000.0, 1e-9);
    EXPECT_NEAR(run.Totals().CenterOfGravity()[0], 1.0, 1e-12);
}

// Nodal thicknesses listed in another order than the element's nodes: each corner keeps its own
// value. Thickness 1 along y = 0 and 3 along y = 2 over the 2 x 2 square: volume 8, centre of
// gravity at x = 1 and y = (int y (1 + y) dy) / (int (1 + y) dy) = (14 / 3) / 4 = 7 / 6. A
// corner the host lists no thickness for fails the element.
TEST_F(MassPropBuilderTest, NodalThicknessesFollowTheElementsNodesWhateverTheirOrder) {
    builder.Physical("Plate", "Shell Property", 1)
        .Set("element thickness", 9.0)
        .SetRef("material", EntityKind::Material, "Steel");
    Collector("Quads", "S4R", "Shell Property", "Plate");
    builder.Element(1, {1, 2, 3, 4}).Element(2, {1, 2, 3, 4});
    Block("Quads").thicknessMaps[{0, 0}] = {{1, 3, 3.0}, {1, 1, 1.0}, {1, 4, 3.0}, {1, 2, 1.0},
                                            {2, 1, 1.0}, {2, 2, 1.0}, {2, 3, 3.0}};
    Load();
    MassPropCalculator calculator(*model, nullptr);
    std::unique_ptr<Pelmor::FiniteElement> fe = Build(calculator, 1);
    ASSERT_NE(fe, nullptr);
    EXPECT_NEAR(fe->Volume(), 8.0, 1e-12);
    std::vector<double> cg;
    ASSERT_EQ(fe->CenterOfGravity(cg), 0);
    EXPECT_NEAR(cg[0], 1.0, 1e-12);
    EXPECT_NEAR(cg[1], 7.0 / 6.0, 1e-12);
    EXPECT_EQ(ThrownText<Pelmor::FemPropException>([&] { Build(calculator, 2); }),
              "A corner node has no nodal thickness");
}

// The advanced laminate takes the host's plies: one without material is warned about and
// skipped, one whose material has no density is skipped with a warning naming the material.
TEST_F(MassPropBuilderTest, AdvancedLaminatePlies) {
    builder.Physical("Layup", "Laminate", 1)
        .Ply("Steel", 1.0, 0.0, 1)
        .Ply("", 5.0, 0.0, 2)
        .Ply("Bare", 7.0, 0.0, 3)
        .Ply("Heavy", 3.0, 0.0, 4);
    Collector("Shells", "S4", "Shell Property", "Layup");
    builder.Element(1, {1, 2, 3, 4});
    Load();
    MassPropCalculator calculator(*model, nullptr);
    std::unique_ptr<Pelmor::FiniteElement> shell = Build(calculator, 1);
    ASSERT_NE(shell, nullptr);
    EXPECT_NEAR(shell->Volume(), 16.0, 1e-12);
    EXPECT_NEAR(shell->StructuralMass(), 16.0 * 1750.0, 1e-9);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Material Bare has no density: its elements add no mass",
                              "No material specified for advanced laminate physical property "
                              "Layup at ply #2"}));
}

// Density from a constant, a table at the builder's temperature, the material's reference
// temperature or the solution's default temperature; none without "MassDensity".
TEST_F(MassPropBuilderTest, DensitySources) {
    builder.Material("Tabled", "IsotropicMaterial", 4)
        .Property("MassDensity", {ValueKind::MaterialProp})
        .Material("TabledRef", "IsotropicMaterial", 5)
        .Property("MassDensity", {ValueKind::MaterialProp})
        .Set("ReferenceTemperature", 50.0)
        .Material("Negative", "IsotropicMaterial", 6)
        .Set("MassDensity", -1000.0)
        .Material("NotANumber", "IsotropicMaterial", 7)
        .Set("MassDensity", std::numeric_limits<double>::quiet_NaN())
        .Material("Endless", "IsotropicMaterial", 8)
        .Set("MassDensity", std::numeric_limits<double>::infinity());
    for (const char* name : {"Tabled", "TabledRef"}) {
        SteelTable(name);
    }
    builder.Physical("Block", "Solid Property", 1)
        .SetRef("material", EntityKind::Material, "Steel");
    Collector("Bricks", "C3D8", "Solid Property", "Block");
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    builder.Sim("mass_sim1.sim")
        .Solution("Hot", "a warm solution")
        .Set("Default Temperature", 200.0);
    Load();

    const struct {
        const char* label;
        int material;
        bool hasTemperature;
        double temperature;
        int result;
        double density;
    } cases[] = {
        {"constant whatever the temperature", 1, true, 500.0, 0, 1000.0},
        {"table above its range", 4, true, 200.0, 0, 7600.0},
        {"table below its range", 4, true, -100.0, 0, 7900.0},
        {"reference temperature", 5, false, 0.0, 0, 7750.0},
        {"the solution's default temperature", 4, false, 0.0, 0, 7600.0},
        {"no MassDensity", 3, true, 20.0, 1, -1.0},
        {"no such material", 99, false, 0.0, 1, -1.0},
        // No mass is computed from a density below 0 or not finite, nor from a table read where
        // its line falls below 0 (7800 - t at t = 10^6).
        {"a negative constant", 6, true, 20.0, 1, -1.0},
        {"a constant that is not a number", 7, true, 20.0, 1, -1.0},
        {"an infinite constant", 8, true, 20.0, 1, -1.0},
        {"a table far above its range", 4, true, 1.0e6, 1, -1.0},
        {"zero is a density", 4, true, 7800.0, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PelmorOrvia::ElementIteratorColl at = At(1);
        PelmorOrvia::SolidMassProp solid(*model, at);
        if (c.hasTemperature) {
            solid.SetTemperature(c.temperature);
        }
        double density = -1.0;
        EXPECT_EQ(solid.GetDensity(c.material, &density), c.result);
        EXPECT_DOUBLE_EQ(density, c.density);
    }
}

// Without a solution's default temperature a tabled density has no temperature to be read at;
// a solid whose material has no density gets density 0 and the run goes on, and the user is
// told which material weighs nothing.
TEST_F(MassPropBuilderTest, MissingDensityGivesAMasslessElement) {
    builder.Material("Tabled", "IsotropicMaterial", 4)
        .Property("MassDensity", {ValueKind::MaterialProp});
    SteelTable("Tabled");
    builder.Physical("Plain", "Solid Property", 1).SetRef("material", EntityKind::Material, "Bare");
    Collector("Bricks", "C3D8", "Solid Property", "Plain");
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    Load();
    MassPropCalculator calculator(*model, nullptr);
    std::unique_ptr<Pelmor::FiniteElement> brick = Build(calculator, 1);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->TotalMass(), 0.0);
    EXPECT_NEAR(brick->Volume(), 4.0, 1e-12);
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"Material Bare has no density: its elements add no mass"});

    PelmorOrvia::ElementIteratorColl at = At(1);
    PelmorOrvia::SolidMassProp solid(*model, at);
    double value = -1.0;
    EXPECT_EQ(solid.GetDensity(4, &value), 1);
    EXPECT_EQ(value, -1.0);
}

// A negative density gives no mass, never a negative one: the element weighs nothing, keeps its
// volume, and the material is named.
TEST_F(MassPropBuilderTest, ANegativeDensityIsNamedAndWeighsNothing) {
    builder.Material("Negative", "IsotropicMaterial", 6).Set("MassDensity", -7800.0);
    builder.Physical("Plain", "Solid Property", 1)
        .SetRef("material", EntityKind::Material, "Negative");
    Collector("Bricks", "C3D8", "Solid Property", "Plain");
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    Load();
    MassPropCalculator calculator(*model, nullptr);
    std::unique_ptr<Pelmor::FiniteElement> brick = Build(calculator, 1);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->TotalMass(), 0.0);
    EXPECT_EQ(brick->SecondMoment(1), 0.0);
    EXPECT_NEAR(brick->Volume(), 4.0, 1e-12);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Material Negative has a density of -7800, "
                                                   "which gives no mass: its elements add no "
                                                   "mass"});
}

// A blank default temperature is no temperature: the table's first row stands, with a warning
// naming the material.
TEST_F(MassPropBuilderTest, ABlankDefaultTemperatureTakesTheFirstRow) {
    builder.Material("Tabled", "IsotropicMaterial", 4)
        .Property("MassDensity", {ValueKind::MaterialProp});
    SteelTable("Tabled");
    builder.Physical("Block", "Solid Property", 1)
        .SetRef("material", EntityKind::Material, "Tabled");
    Collector("Bricks", "C3D8", "Solid Property", "Block");
    builder.Element(1, {1, 2, 3, 4, 5, 6, 7, 8});
    builder.Sim("mass_sim1.sim")
        .Solution("Cold", "no temperature")
        .Property("Default Temperature", {ValueKind::Double});
    builder.Value("Default Temperature").isNull = true;
    Load();
    MassPropCalculator calculator(*model, nullptr);
    std::unique_ptr<Pelmor::FiniteElement> brick = Build(calculator, 1);
    ASSERT_NE(brick, nullptr);
    EXPECT_NEAR(brick->TotalMass(), 4.0 * 7800.0, 1e-9);
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "The active solution's default temperature is blank: the density "
                              "of material Tabled is taken from its table at 0"});
}

// What each builder warns about, word for word, and whether it still builds an element.
TEST_F(MassPropBuilderTest, WarningTexts) {
    builder.Physical("P", "Shell Property", 1)
        .Property("element thickness", {ValueKind::Double})
        .Physical("B", "Solid Property", 2)
        .Physical("G", "GasketSection", 3)
        .Set("MaterialType", 2)
        .Physical("GM", "GasketSection", 4)
        .Set("MaterialType", 1)
        .Physical("A", "Solid Property", 5)
        .Physical("Bm", "Beam Property", 6)
        .SetRef("material", EntityKind::Material, "Steel")
        .Physical("Other", "Weld Property", 7);
    Collector("Shells", "S4R", "Shell Property", "P");
    builder.Element(1, {1, 2, 3, 4});
    Collector("Solids", "C3D8", "Solid Property", "B");
    builder.Element(2, {1, 2, 3, 4, 5, 6, 7, 8});
    Collector("Gaskets", "GK3D8", "GasketSection", "G");
    builder.Element(3, {1, 2, 3, 4, 5, 6, 7, 8});
    Collector("Gaskets2", "GK3D8N", "GasketSection", "GM");
    builder.Element(4, {1, 2, 3, 4, 5, 6, 7, 8});
    Collector("Rings", "CAX4", "Solid Property", "A");
    builder.Element(5, {1, 2, 3, 4});
    Collector("Bars", "B31", "Beam Property", "Bm");
    builder.Element(6, {1, 2});
    Collector("Welds", "S4R", "Shell Property", "Other");
    builder.Element(7, {1, 2, 3, 4});
    Collector("Loose", "S4R", "Shell Property", "");
    builder.Element(8, {1, 2, 3, 4});
    Load();
    MassPropCalculator calculator(*model, nullptr);

    const struct {
        int id;
        bool built;
        std::vector<std::string> warnings;
    } cases[] = {
        {1,
         true,
         {"No material assigned to shell physical property P",
          "No thickness specified for shell physical property P"}},
        {2, true, {"No material assigned to solid physical property B"}},
        {3, true, {"No mass property assigned to gasket behaviorphysical property G"}},
        {4, true, {"No material assigned to solid physical property GM"}},
        {5, true, {"No material assigned to axisymmetric elements in mesh A"}},
        {6, false, {"No fore section for beam element in mesh Bm"}},
        // An unknown property type and a missing property build nothing, silently.
        {7, false, {}},
        {8, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<Pelmor::FiniteElement> fe = Build(calculator, c.id);
        EXPECT_EQ(fe != nullptr, c.built);
        if (fe != nullptr) {
            EXPECT_EQ(fe->TotalMass(), 0.0);
        }
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

TEST_F(MassPropBuilderTest, ConcentratedMasses) {
    builder.Node(20, 1.0, 2.0, 3.0)
        .Physical("Lump", "Mass Property", 1)
        .Set("mass", 3.0)
        .Physical("Spin", "Inertia Property", 2)
        .Set("mass moment of inertia, Ixx", 5.0)
        .Set("mass product of inertia, Izy", -0.5);
    Collector("Lumps", "MASS", "Mass Property", "Lump");
    builder.Element(1, {20});
    builder.MeshCollector("Spun", "Mesh")
        .SetRef("Mass Property", EntityKind::Physical, "Lump")
        .SetRef("Inertia Property", EntityKind::Physical, "Spin")
        .ElementCollector("Spun", "MASS")
        .Element(2, {20});
    Load();
    MassPropCalculator calculator(*model, nullptr);

    std::unique_ptr<Pelmor::FiniteElement> plain = Build(calculator, 1);
    ASSERT_NE(dynamic_cast<Pelmor::FiniteElement0D*>(plain.get()), nullptr);
    EXPECT_EQ(plain->TotalMass(), 3.0);
    EXPECT_DOUBLE_EQ(plain->SecondMoment(1), 3.0 * (4.0 + 9.0));
    EXPECT_DOUBLE_EQ(plain->ProductOfInertia(2, 3), 3.0 * 6.0);
    std::unique_ptr<Pelmor::FiniteElement> spun = Build(calculator, 2);
    ASSERT_NE(spun, nullptr);
    EXPECT_DOUBLE_EQ(spun->SecondMoment(1), 39.0 + 5.0);
    EXPECT_DOUBLE_EQ(spun->ProductOfInertia(2, 3), 18.0 - 0.5);
}

// Beams: the section of each end from the host's beam data, offsets moving the ends, a tapered
// beam's aft section; missing sections are warned about.
TEST_F(MassPropBuilderTest, Beams) {
    builder.Section("Rect", "Box1", 1)
        .Set("Area", 2.0)
        .Set("Izz", 0.3)
        .Set("Iyy", 0.2)
        .Section("Point", "Box1", 2)
        .Set("Area", 0.0)
        .Physical("Bm", "Beam Property", 1)
        .SetRef("material", EntityKind::Material, "Steel")
        .Node(30, 0, 0, 0)
        .Node(31, 4, 0, 0);
    Collector("Straight", "B31", "Beam Property", "Bm");
    builder.Element(1, {30, 31}).Element(2, {30, 31});
    Collector("Tapered", "B31", "Beam Property", "Bm");
    builder.Element(3, {30, 31}).Element(4, {30, 31});
    Collector("Bent", "B31", "Beam Property", "Bm");
    builder.Element(5, {30, 0});
    const Memhost::Key rect = Key(EntityKind::Section, "Rect");
    const Memhost::Key point = Key(EntityKind::Section, "Point");
    Block("Straight").beams[1] = {rect, 0, {0.0, 1.0, 0.0}, {}, {}, {}};
    Block("Straight").beams[2] = {rect,           rect, {0.0, 0.0, 1.0}, {}, {0.0, 1.0, 0.0},
                                  {0.0, 1.0, 0.0}};
    Block("Tapered").tapered = true;
    Block("Tapered").beams[3] = {rect, point, {0.0, 1.0, 0.0}, {}, {}, {}};
    Block("Tapered").beams[4] = {rect, 0, {0.0, 1.0, 0.0}, {}, {}, {}};
    Load();
    MassPropCalculator calculator(*model, nullptr);

    std::unique_ptr<Pelmor::FiniteElement> straight = Build(calculator, 1);
    ASSERT_NE(dynamic_cast<Pelmor::NastranBeamElement*>(straight.get()), nullptr);
    EXPECT_NEAR(straight->Length(), 4.0, 1e-12);
    EXPECT_NEAR(straight->Volume(), 8.0, 1e-12);
    EXPECT_NEAR(straight->TotalMass(), 8000.0, 1e-9);
    EXPECT_NEAR(straight->SecondMoment(1), 1000.0 * 0.5 * 4.0, 1e-9);
    EXPECT_NEAR(straight->SecondMoment(3), 8000.0 * 16.0 / 3.0, 1e-6);

    std::unique_ptr<Pelmor::FiniteElement> offset = Build(calculator, 2);
    ASSERT_NE(offset, nullptr);
    std::vector<double> cg;
    ASSERT_EQ(offset->CenterOfGravity(cg), 0);
    EXPECT_NEAR(cg[0], 2.0, 1e-12);
    EXPECT_NEAR(cg[1], 1.0, 1e-12);
    EXPECT_NEAR(cg[2], 0.0, 1e-12);

    std::unique_ptr<Pelmor::FiniteElement> tapered = Build(calculator, 3);
    ASSERT_NE(tapered, nullptr);
    EXPECT_NEAR(tapered->Volume(), 4.0, 1e-12);
    ASSERT_EQ(tapered->CenterOfGravity(cg), 0);
    EXPECT_NEAR(cg[0], 4.0 / 3.0, 1e-12);

    EXPECT_EQ(Build(calculator, 4), nullptr);
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"Invalid aft section for beam element in mesh Bm"});

    PelmorOrvia::ElementIteratorColl bent = At(5);
    EXPECT_THROW(calculator.CreateFiniteElement(bent), Pelmor::Invariant);
}

}  // namespace
