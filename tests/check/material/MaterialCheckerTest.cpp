/*
 * Runs the Abaqus material checker over small models built in an in-memory host and compares the
 * whole listing with the expected lines. A test adds a simulation, whose analysis type and
 * acceleration load decide which rules apply, then materials with their properties, and last lets
 * the checker run over the loaded model. Builder calls that name no material act on the one made
 * last, so their order matters. Elasticity, density, conductivity and yield strength are covered,
 * with missing, blank, tabled and out-of-range values among the inputs.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CheckHostFixture.h"
#include "check/material/AbaqusMaterialChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "memhost/ValueKind.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "support/ThrownText.h"

using PelmorOrvia::AbaqusMaterialChecker;
using PelmorOrvia::MaterialChecker;
using PelmorOrvia::MaterialIterator;

namespace {

using Lines = ListingLines;
using Memhost::ValueKind;

constexpr double kE = 210000.0;
constexpr double kNu = 0.3;
// The shear modulus that fits E and nu in isotropic elasticity: 210000 / (2 * 1.3), about 80769. A
// steel with all three values passes without a line.
const double kMatchingG = kE / (2.0 * (1.0 + kNu));

// A finding takes up to four entries: an empty line, the header, the message and one block of
// advice whose line breaks stay inside the entry. The message names Steel, so the constant fits
// that material only.
const Lines kNoElasticity = {
    "", "FATAL ERROR", "Material \"Steel\" has no elasticity.",
    "This will cause all meshes, to which this material is applied, to have no stiffness and it "
    "will produce a singularity problem in the analysis.\nJob is not ready to submit to the "
    "solver.\nACTION: Enter a Young's Modulus value for the material."};
const Lines kBadCombination = {
    "", "WARNING", "Material \"Steel\" has invalid value combination of E, G and nu.",
    "This may produce incorrect results for the current analysis type.\nSUGGESTION: Enter proper "
    "values for E, G and nu or do not enter a value for G at all."};
// The advice at index 3 is reused for another material further down, so the order of the entries
// matters.
const Lines kNoDensity = {
    "", "WARNING", "Material \"Steel\" has no mass density.",
    "This will cause all meshes, to which this material is applied, to have no mass.  It may "
    "produce unwanted results for the current analysis type.\nSUGGESTION: Enter Mass Density for "
    "the material."};

// Both direction and axis bring their own leading space or are empty. With " in the Y direction"
// and " Y" the message ends in "has no conductivity in the Y direction." and the advice asks for
// "Thermal Conductivity Y"; with empty strings both sentences close up without a gap.
Lines NoConductivity(const std::string& name, const std::string& direction,
                     const std::string& axis) {
    return {"", "FATAL ERROR", "Material \"" + name + "\" has no conductivity" + direction + ".",
            "This will cause all meshes, to which this material is applied, to have no "
            "conductivity" +
                direction +
                ". It will produce a singularity problem in the analysis.\nACTION: Enter Thermal "
                "Conductivity" +
                axis + " for the material."};
}

class MaterialCheckerTest : public CheckHostTest {
  protected:
    MaterialCheckerTest() { builder.Fem("materials_fem1.fem"); }

    // The step and its load are made only on request. The load type componentAcceleration is what
    // brings the density rule in for a structural analysis.
    void Sim(const std::string& analysisType = "Structural", bool acceleration = false) {
        builder.Sim("materials_sim1.sim").Solution("Solution 1", "Linear Statics", analysisType);
        if (acceleration) {
            builder.Step("Step 1", "General Analysis Step")
                .Load("Gravity", "componentAcceleration", "*DLOAD", "Gravity");
        }
    }
    // An isotropic material "Steel"; the caller sets its properties.
    Memhost::HostBuilder& Steel() { return builder.Material("Steel", "IsotropicMaterial", 1); }
    // A material property given as a table of (argument, value) points.
    void Points(const std::string& name, std::vector<double> arguments,
                std::vector<double> values) {
        // This starts from the same blank value that Blank leaves. Arguments and values pair up by
        // index, and clearing isNull is what turns the property from blank to present.
        builder.Property(name, {ValueKind::MaterialProp});
        Memhost::ValueRecord& value = builder.Value(name);
        value.arguments = std::move(arguments);
        value.reals = std::move(values);
        value.isNull = false;
    }
    // A property the material has but leaves blank.
    void Blank(const std::string& name) { builder.Property(name, {ValueKind::MaterialProp}); }

    // The model is loaded here, so a test finishes its host data before the call. The checker
    // returns 0 even when it lists fatal errors about a material: such findings show in the
    // listing, not in the result.
    Lines Run() {
        model = LoadedModel();
        utils.Initialize(*model);
        AbaqusMaterialChecker checker(*model, 0, 0, &utils);
        EXPECT_EQ(checker.Run(nullptr, nullptr), 0);
        return Listing();
    }

    std::unique_ptr<FeModel> model;
    // Initialised from *model in Run. Being declared after the model, it is destroyed before it.
    PelmorOrvia::AbaqusCheckerUtils utils;
};

// Calls the checker directly, because Run expects a result of 0 and the last row returns 1. The
// tallies are set by hand: equal counts, 3 and 3 or 0 and 0, mean that no element needs a
// material, while 3 against 2 leaves one that does.
TEST_F(MaterialCheckerTest, NoMaterialsIsAnErrorUnlessEveryElementIsNonStructural) {
    Sim();
    model = LoadedModel();
    const struct {
        int total;
        int nonStructural;
        int result;
        Lines expected;
    } cases[] = {
        {3, 3, 0, {}},  // masses and springs only
        {0, 0, 0, {}},
        {3, 2, 1, {"", "ERROR", "No materials found."}},
    };
    for (const auto& c : cases) {
        // The tallies add up from call to call, so each row starts by clearing them; otherwise the
        // second row would see 3 and 3 instead of 0 and 0. The captured listing is cleared for the
        // same reason.
        utils.ResetTallies();
        utils.AddTotalElements(c.total);
        utils.AddNonStructuralElements(c.nonStructural);
        ClearCaptures();
        AbaqusMaterialChecker checker(*model, 0, 0, &utils);
        EXPECT_EQ(checker.Run(nullptr, nullptr), c.result) << c.total << " " << c.nonStructural;
        EXPECT_EQ(Listing(), c.expected) << c.total << " " << c.nonStructural;
    }
}

// One isotropic steel in a structural analysis: its properties and the listing.
struct ElasticCase {
    // Becomes part of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    const char* label;
    // Called from the test body on the fresh steel. The case table is built without a fixture, so
    // it cannot set the properties itself.
    std::function<void(Memhost::HostBuilder&)> set;
    Lines expected;
};

class ElasticityTest : public MaterialCheckerTest,
                       public ::testing::WithParamInterface<ElasticCase> {};

// There is no acceleration load, so the missing density draws no line and the listing holds
// elasticity findings only.
TEST_P(ElasticityTest, YoungsModulusPoissonsRatioAndTheirRelationToG) {
    Sim();
    GetParam().set(Steel());
    EXPECT_EQ(Run(), GetParam().expected);
}

using B = Memhost::HostBuilder;

// Poisson's ratio has a separate text for 0.5, for zero and for no value, and Young's modulus one
// for no value and one for a negative value. A shear modulus is compared only if the material has
// one. With G but no E two findings are expected, the missing elasticity first and the bad
// combination second.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElasticityTest,
    ::testing::Values(
        ElasticCase{"Consistent",
                    [](B& b) {
                        b.Set("YoungsModulus", kE)
                            .Set("PoissonsRatio", kNu)
                            .Set("ShearModulus", kMatchingG);
                    },
                    {}},
        ElasticCase{"WithoutShearModulus",
                    [](B& b) { b.Set("YoungsModulus", kE).Set("PoissonsRatio", kNu); },
                    {}},
        ElasticCase{
            "ShearModulusOffByMoreThanOnePercent",
            [](B& b) {
                // E and nu call for about 80769, so 70000 is some 13 percent too low.
                b.Set("YoungsModulus", kE).Set("PoissonsRatio", kNu).Set("ShearModulus", 70000.0);
            },
            kBadCombination},
        ElasticCase{
            "ZeroShearModulus",
            [](B& b) {
                // A zero that was set is a value, not a missing one: it is held against E and nu,
                // whereas the case without any G draws no line.
                b.Set("YoungsModulus", kE).Set("PoissonsRatio", kNu).Set("ShearModulus", 0.0);
            },
            kBadCombination},
        ElasticCase{"Incompressible",
                    [](B& b) { b.Set("YoungsModulus", kE).Set("PoissonsRatio", 0.5); },
                    {"", "WARNING", "Material \"Steel\" has Poisson's Ratio = 0.5.",
                     "This may cause a singularity problem, or a bad result as the structure "
                     "represents an incompressible model.\nACTION: Enter Poisson's Ratio less "
                     "than 0.5."}},
        ElasticCase{"ZeroPoissonsRatio",
                    [](B& b) { b.Set("YoungsModulus", kE).Set("PoissonsRatio", 0.0); },
                    {"", "WARNING", "Material \"Steel\" has an invalid Poisson's Ratio value.",
                     "ACTION: Enter a Poisson's Ratio value greater than zero."}},
        ElasticCase{"NoPoissonsRatio",
                    [](B& b) { b.Set("YoungsModulus", kE); },
                    {"", "WARNING", "Material \"Steel\" has no Poisson's Ratio.",
                     "ACTION: Enter Poisson's Ratio value if needed."}},
        ElasticCase{"NoYoungsModulusButG",
                    [](B& b) { b.Set("PoissonsRatio", kNu).Set("ShearModulus", kMatchingG); },
                    Joined({kNoElasticity, kBadCombination})},
        ElasticCase{"NegativeYoungsModulus",
                    [](B& b) { b.Set("YoungsModulus", -1.0).Set("PoissonsRatio", kNu); },
                    {"", "FATAL ERROR", "Material \"Steel\" has invalid elasticity.",
                     "ACTION: Enter a Young's Modulus value greater than or equal to zero."}}),
    [](const ::testing::TestParamInfo<ElasticCase>& info) { return info.param.label; });

// Only the first row fits G: 210000 / 2.6 is about 80769, while the 150000 of the second row would
// give about 57692 and bring up the combination warning. The empty listing shows which row was
// read.
TEST_F(MaterialCheckerTest, TabledValuesAreReadFromTheirFirstRow) {
    Sim();
    Steel().Set("PoissonsRatio", kNu).Set("ShearModulus", kMatchingG);
    Points("YoungsModulus", {20.0, 400.0}, {kE, 150000.0});
    EXPECT_EQ(Run(), Lines{});
}

TEST_F(MaterialCheckerTest, ATableWithoutRowsIsMissing) {
    // Made before the steel, so that the steel is the current entity when its values are set
    // below.
    builder.FieldTable("Empty", {{"Temperature", "Temperature"}}, {{"E", "Pressure"}}, {});
    Sim();
    Steel().Set("PoissonsRatio", kNu);
    // The value refers to a table and is not null, so it is not blank; with no row to take a
    // number from, it still counts as missing.
    Memhost::ValueRecord& youngs = builder.Value("YoungsModulus");
    youngs.field = builder.Find(Memhost::EntityKind::FieldTable, "Empty");
    youngs.isNull = false;
    EXPECT_EQ(Run(), kNoElasticity);
}

// Four materials, two findings: the steel has no density at all, and Negative holds -1.0. The set
// values 0.0 and 2.7e-9 draw no line.
TEST_F(MaterialCheckerTest, TheDensityRuleRunsWithAnAccelerationLoad) {
    Sim("Structural", true);
    Steel().Set("YoungsModulus", kE).Set("PoissonsRatio", kNu);
    const struct {
        const char* name;
        double density;
    } densities[] = {{"Zero", 0.0}, {"Light", 2.7e-9}, {"Negative", -1.0}};
    // Label 1 belongs to the steel.
    int label = 2;
    for (const auto& d : densities) {
        builder.Material(d.name, "IsotropicMaterial", label++)
            .Set("YoungsModulus", kE)
            .Set("PoissonsRatio", kNu)
            .Set("MassDensity", d.density);
    }
    // The finding on a negative density has three entries, with no advice after the message.
    const Lines expected =
        Joined({kNoDensity,
                {"", "WARNING", "Material \"Negative\" has a non-positive Mass Density value."}});
    EXPECT_EQ(Run(), expected);
}

// The same steel as in the test before, without the load: its missing density now goes
// unmentioned.
TEST_F(MaterialCheckerTest, WithoutAnAccelerationLoadNoDensityIsAskedFor) {
    Sim("Structural", false);
    Steel().Set("YoungsModulus", kE).Set("PoissonsRatio", kNu);
    EXPECT_EQ(Run(), Lines{});
}

// None of these materials has a Young's modulus, and no line says so, because a thermal analysis
// leaves the elasticity rule out. An isotropic material needs one conductivity, reported without a
// direction. An orthotropic one needs three: the bare property name stands for X, the names ending
// in 2 and 3 for Y and Z.
TEST_F(MaterialCheckerTest, ThermalAnalysesNeedConductivityInEveryDirection) {
    Sim("Thermal");
    Steel().Set("ThermalConductivity", -5.0);  // a negative value passes
    builder.Material("Ortho", "OrthotropicMaterial", 2).Set("ThermalConductivity", 40.0);
    // These act on Ortho, so they have to come before Glass is made. Its X value of 40 is present,
    // which leaves two findings for it.
    Blank("ThermalConductivity2");
    Blank("ThermalConductivity3");
    builder.Material("Glass", "IsotropicMaterial", 3);
    const Lines expected = Joined({NoConductivity("Ortho", " in the Y direction", " Y"),
                                   NoConductivity("Ortho", " in the Z direction", " Z"),
                                   NoConductivity("Glass", "", "")});
    EXPECT_EQ(Run(), expected);
}

struct KindCase {
    // Also serves as the test's name, so the same limits on characters apply.
    const char* analysisType;
    Lines expected;
};

class MaterialKindTest : public MaterialCheckerTest,
                         public ::testing::WithParamInterface<KindCase> {};

// Both cases have the acceleration load, so the empty acoustic listing shows that the density rule
// depends on the analysis type as well.
TEST_P(MaterialKindTest, OnlyUsedIsotropicAndOrthotropicMaterialsAreChecked) {
    Sim(GetParam().analysisType, true);
    Steel();
    // The steel is current only until the next Material call, so the flag is cleared here. If it
    // counted as used, the structural case would also list its missing elasticity.
    db->Entity(builder.Current()).flags["used"] = false;
    builder.Material("Ortho", "OrthotropicMaterial", 2);
    Blank("YoungsModulus");
    Blank("MassDensity");
    builder.Material("Foam", "FoamMaterial", 3);
    EXPECT_EQ(Run(), GetParam().expected);
}

// Orthotropic data gets no elasticity rule; the unused steel and the foam get nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialKindTest,
    ::testing::Values(KindCase{"Structural",
                               {"", "WARNING", "Material \"Ortho\" has no mass density.",
                                kNoDensity[3]}},
                      KindCase{"Acoustic", {}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.analysisType; });

// Each material in the table has a stress-strain curve, and the row decides its yield strength. No
// property, a blank one, 0.0 and -250.0 each warn, while 250.0 passes. A tabled yield passes too,
// even though its single row holds 0.0.
TEST_F(MaterialCheckerTest, StressStrainDataNeedsAYieldStrength) {
    Sim();
    const struct {
        const char* name;
        // Called inside the loop once the row's material exists, because it sets the property on
        // the current material.
        std::function<void()> yield;
        bool warned;
    } cases[] = {
        {"No yield", [] {}, true},
        {"Blank", [this] { Blank("Yield"); }, true},
        {"Zero", [this] { builder.Set("Yield", 0.0); }, true},
        {"Negative", [this] { builder.Set("Yield", -250.0); }, true},
        {"Positive", [this] { builder.Set("Yield", 250.0); }, false},
        {"Tabled", [this] { Points("Yield", {20.0}, {0.0}); }, false},
    };
    Lines expected;
    int label = 1;
    for (const auto& c : cases) {
        builder.Material(c.name, "IsotropicMaterial", label++)
            .Set("YoungsModulus", kE)
            .Set("PoissonsRatio", kNu);
        Points("StressStrainCurve", {0.0, 0.01}, {250.0, 300.0});
        c.yield();
        if (c.warned) {
            // Findings are collected in the order the materials are made, which is the order the
            // listing must show.
            expected.insert(expected.end(),
                            {"", "WARNING",
                             "Yield strength value is not properly defined for material \"" +
                                 std::string(c.name) +
                                 "\".  Stress-strain data will be ignored for this material "
                                 "during export/solve."});
        }
    }
    // Without a stress-strain table the yield strength is not asked for.
    builder.Material("Plain", "IsotropicMaterial", label++)
        .Set("YoungsModulus", kE)
        .Set("PoissonsRatio", kNu)
        .Set("Yield", 0.0);
    EXPECT_EQ(Run(), expected);
}

// Direction 1 keeps the bare property name, while 2 and 3 append their digit: "E" with 3 gives
// "E3", " in the Z direction" and " Z". The values 0, 4 and -1 give the bare name and empty texts,
// the wording used for an isotropic material.
TEST_F(MaterialCheckerTest, DirectionNames) {
    const struct {
        int direction;
        const char* property;
        const char* text;
        const char* axis;
    } cases[] = {
        {0, "E", "", ""},
        {1, "E", " in the X direction", " X"},
        {2, "E2", " in the Y direction", " Y"},
        {3, "E3", " in the Z direction", " Z"},
        {4, "E", "", ""},
        {-1, "E", "", ""},
    };
    for (const auto& c : cases) {
        const MaterialChecker::Direction names = MaterialChecker::DirectionNames("E", c.direction);
        EXPECT_EQ(names.property, c.property) << c.direction;
        // Wrapped in std::string so that characters are compared; EXPECT_EQ on two plain char
        // pointers would compare addresses.
        EXPECT_EQ(std::string(names.text), c.text) << c.direction;
        EXPECT_EQ(std::string(names.axis), c.axis) << c.direction;
    }
}

// A property the material does not hold is absent, as a blank one is: the check names the
// missing conductivity and goes on (it no longer ends on the host's lookup).
TEST_F(MaterialCheckerTest, AMaterialWithoutAPropertyIsCheckedAsWithABlankOne) {
    Sim("Thermal");
    // A host whose orthotropic material type has no conductivity at all.
    builder.Material("Ortho", "OrthotropicMaterial", 1).Remove("ThermalConductivity");
    // Y and Z are present but blank, while X was removed altogether; all three have to be reported
    // in the same wording, in the order X, Y, Z.
    Blank("ThermalConductivity2");
    Blank("ThermalConductivity3");
    const Lines expected = Joined({NoConductivity("Ortho", " in the X direction", " X"),
                                   NoConductivity("Ortho", " in the Y direction", " Y"),
                                   NoConductivity("Ortho", " in the Z direction", " Z")});
    EXPECT_EQ(Run(), expected);
}

}  // namespace
