/*
 * Checks the rules for shell, solid, continuum shell and other meshes: thickness, material,
 * property and element data findings. Tests fill the builder with properties and collectors first,
 * then call Checker, which loads the model, and only then Cursor, which reads that model. Uses
 * writes to the current table, so it has to follow the collector it is meant for. Results and
 * listings are compared separately, because some rules write a finding and still return 0.
 */
#include <memory>
#include <string>
#include <vector>

#include "BaseMeshChecker.h"
#include "CheckHostFixture.h"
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

// The Abaqus checker with the corner-thickness test answered by the test.
class ThicknessChecker : public AbaqusMeshChecker {
  public:
    using AbaqusMeshChecker::AbaqusMeshChecker;
    // Ignores the cursor and returns the flag, so one checker can be switched between cases
    // without thickness data in the model.
    bool HasZeroThickness(const ElementIteratorColl&) override { return zeroThickness; }
    bool zeroThickness = false;
};

// Each entry is one message, not one line of output: the last keeps its line break inside. That
// entry has index 3, which another test uses by itself.
Lines NoMaterial(const std::string& mesh) {
    return {"", "ERROR", "No material associated to mesh \"" + mesh + "\".",
            "Either no material is assigned to the mesh container or some of the underlying "
            "geometry (body) do not have a material.\nSUGGESTION: Apply a user defined material "
            "to the mesh container or to all of the underlying geometry (body)."};
}
const Lines kNoThickness = {
    "", "FATAL ERROR", "There is no thickness applied to the 2-D elements in mesh \"Skin\".",
    "This will produce a singularity problem in the analysis.\nJob is not ready to submit to "
    "the solver.\nACTION: Apply a thickness to the mesh."};
const Lines kMissingNodalThickness = {
    "", "ERROR",
    "Some elements in mesh \"Skin\" have missing nodal thicknesses in their element associated "
    "data.",
    "ACTION: Ensure that all elements in mesh have complete nodal thickness definitions or "
    "define a thickness value in the physical property of the mesh collector."};

// Material "Steel" (isotropic, so no orientation rule speaks), three triangles per collector.
class ShellSolidRulesTest : public CheckHostTest {
  protected:
    ShellSolidRulesTest() {
        builder.Fem("shell_fem1.fem")
            .Material("Steel", "IsotropicMaterial", 1)
            .Node(1, 0, 0, 0)
            .Node(2, 1, 0, 0)
            .Node(3, 0, 1, 0)
            .Node(4, 0, 0, 1);
    }

    // A collector of three elements from first on; its mesh table is then current.
    void Collector(const std::string& name, const std::string& elementType,
                   const std::string& subtype, int first,
                   const std::string& collectorType = "Collector",
                   const Tarvik::Caeapi::EADRecord* data = nullptr) {
        builder.MeshCollector(name + " mesh", collectorType)
            .ElementCollector(name, elementType, subtype);
        db->Entity(builder.Current()).texts["orientationName"] = name;
        const std::vector<int> nodes =
            elementType == "C3D4" ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 2, 3};
        // The optional data goes to the middle element, so a cursor at the start of the collector
        // stands on an element without it.
        builder.Element(first, nodes).Element(first + 1, nodes, data).Element(first + 2, nodes);
        builder.Table("mesh");
    }
    void Uses(const std::string& attribute, const std::string& property) {
        builder.SetRef(attribute, EntityKind::Physical, property);
    }
    // A property of the type with the material, or without any; its table is then current.
    void Prop(const std::string& name, const std::string& type, int label,
              const std::string& material = "Steel") {
        builder.Physical(name, type, label);
        // An empty name leaves the material reference unset, which is how the tests make a
        // property without material.
        if (!material.empty()) {
            builder.SetRef("material", EntityKind::Material, material);
        }
    }

    template <class C = ThicknessChecker>
    std::unique_ptr<C> Checker() {
        // The model is loaded at the first call and shared by later checkers of the same test, so
        // the builder has to be complete by then. The counters in utils are shared in the same
        // way.
        if (!model) {
            model = LoadedModel();
        }
        return std::make_unique<C>(*model, 0, 0, &utils);
    }
    ElementIteratorColl Cursor(int collector) {
        // Needs the model, so Checker must have run; before that the pointer is null. The index
        // counts collectors in the order they were built.
        return ElementIteratorColl(&model->GetElemManager(), collector, 0);
    }

    std::unique_ptr<FeModel> model;
    // Checkers receive the address of this object and a reference to the model, so both must
    // outlive them; as fixture members they do.
    AbaqusCheckerUtils utils;
};

TEST_F(ShellSolidRulesTest, AZeroCornerThicknessIsFatalUnlessElementDataOverridesTheProperty) {
    Prop("Plate", "Shell Property", 1);
    // All three collectors are called "Skin" so that the shared listings fit each; ids from 1, 11
    // and 21 keep their elements apart. Only the second has the override on, and an override that
    // is off acts like one that is not set.
    Collector("Skin", "S3", "Thin Shell", 1);
    Uses("Shell Property", "Plate");
    Collector("Skin", "S3", "Thin Shell", 11);
    Uses("Shell Property", "Plate");
    builder.Set("element associated data override", true);
    Collector("Skin", "S3", "Thin Shell", 21);
    Uses("Shell Property", "Plate");
    builder.Set("element associated data override", false);
    auto checker = Checker();
    const struct {
        const char* what;
        bool zero;
        int collector;
        int result;
        Lines listing;
    } cases[] = {
        {"material and thicknesses", false, 0, 0, {}},
        {"a zero corner", true, 0, 1, kNoThickness},
        {"a zero corner under the override", true, 1, 1, kMissingNodalThickness},
        {"a zero corner with the override off", true, 2, 1, kNoThickness},
    };
    for (const auto& c : cases) {
        ClearCaptures();
        checker->zeroThickness = c.zero;
        EXPECT_EQ(checker->CheckShellThickness(Cursor(c.collector), nullptr, nullptr), c.result)
            << c.what;
        EXPECT_EQ(Listing(), c.listing) << c.what;
    }
    // The whole shell rule: the thickness finding does not stop the material rule.
    ClearCaptures();
    checker->zeroThickness = true;
    // The result follows the material rule, which passes for steel, so a fatal thickness finding
    // is written while the call returns 0. A caller that looks only at the result would not see
    // it.
    EXPECT_EQ(checker->CheckShellMesh(Cursor(0), nullptr, nullptr), 0);
    EXPECT_EQ(Listing(), kNoThickness);
    // The base checker has no thickness test.
    ClearCaptures();
    auto base = Checker<BaseMeshChecker>();
    EXPECT_EQ(base->CheckShellMesh(Cursor(0), nullptr, nullptr), 0);
    EXPECT_EQ(Listing(), Lines{});
}

// The Abaqus checker asks the thickness query: a property whose thickness is unset gives 0 at
// every corner, a set one does not.
TEST_F(ShellSolidRulesTest, TheAbaqusZeroThicknessTestReadsTheCornerThicknesses) {
    Prop("Unset", "Shell Property", 1);
    Prop("Thick", "Shell Property", 2);
    builder.Set("element thickness", 2.0, "Length");
    Collector("Skin", "S3", "Thin Shell", 1);
    Uses("Shell Property", "Unset");
    Collector("Skin", "S3", "Thin Shell", 11);
    Uses("Shell Property", "Thick");
    // The plain Abaqus checker is needed here, since ThicknessChecker would answer from its flag.
    auto checker = Checker<AbaqusMeshChecker>();
    EXPECT_TRUE(checker->HasZeroThickness(Cursor(0)));
    EXPECT_FALSE(checker->HasZeroThickness(Cursor(1)));
    EXPECT_EQ(checker->CheckShellThickness(Cursor(0), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), kNoThickness);
}

TEST_F(ShellSolidRulesTest, AnInheritedMaterialMissingOnOneElementIsReportedOnceForTheMesh) {
    Prop("Plate", "Shell Property", 1);
    Memhost::ValueRecord& material = builder.Value("material");
    material.inherited = true;
    const Memhost::Key steel = builder.Find(EntityKind::Material, "Steel");
    // Elements 1 and 2 inherit steel and element 3 has no entry. One gap among the three is enough
    // for the finding, which is written for the mesh and not per element.
    material.inheritedByElement[1] = {steel, 0};
    material.inheritedByElement[2] = {steel, 0};
    Prop("Bare", "Shell Property", 2, "");
    Collector("Skin", "S3", "Thin Shell", 1);
    Uses("Shell Property", "Plate");
    Collector("Hull", "S3", "Thin Shell", 11);
    Uses("Shell Property", "Bare");
    auto checker = Checker();
    EXPECT_EQ(checker->CheckShellMesh(Cursor(0), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), NoMaterial("Skin"));
    ClearCaptures();
    EXPECT_EQ(checker->CheckShellMesh(Cursor(1), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), NoMaterial("Hull"));
    // Quiet: the answer without the message.
    ClearCaptures();
    // The last argument silences the message while the result stays 1, so a caller can ask without
    // reporting.
    EXPECT_EQ(checker->CheckMeshMaterial(Cursor(0), model->GetPhysPropManager().Find(1), nullptr,
                                         nullptr, "material", true),
              1);
    EXPECT_EQ(Listing(), Lines{});
}

TEST_F(ShellSolidRulesTest, NonLinearSolidsCountAsNonStructuralAndGetNoMaterialRule) {
    Prop("Rubber", "Non Linear Solid Property", 1, "");
    Prop("Block", "Solid Property", 2, "");
    Collector("Seal", "C3D4", "Solid", 1);
    Uses("Solid Property", "Rubber");
    Collector("Core", "C3D4", "Solid", 11);
    Uses("Solid Property", "Block");
    auto checker = Checker();
    // Read before the call so that the test does not depend on the counter's starting value; the
    // three elements of "Seal" then raise it by 3. "Rubber" has no material either, yet nothing is
    // reported for it.
    const int before = utils.NonStructuralElementCount();
    EXPECT_EQ(checker->CheckSolidMesh(Cursor(0), nullptr, nullptr), 0);
    EXPECT_EQ(utils.NonStructuralElementCount(), before + 3);
    EXPECT_EQ(Listing(), Lines{});
    EXPECT_EQ(checker->CheckSolidMesh(Cursor(1), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), NoMaterial("Core"));
}

TEST_F(ShellSolidRulesTest, AContinuumShellLaminateGoesToThePlyRulesAndOthersReportTheirFindings) {
    // The type of the property decides the path, not the attribute that refers to it: both
    // collectors use "Laminate Property", but "Bare" is a solid property and gets the material
    // rule. "Stack" has no ply entries, so the ply rule finds no valid ply.
    Prop("Stack", "Laminate Property", 1, "");
    Prop("Bare", "Solid Property", 2, "");
    Collector("Core", "SC6R", "Continuum Shell", 1);
    Uses("Laminate Property", "Stack");
    Collector("Loose", "SC6R", "Continuum Shell", 11);
    Uses("Laminate Property", "Bare");
    auto checker = Checker();
    checker->zeroThickness = true;  // no thickness rule for continuum shells
    EXPECT_EQ(checker->CheckContinuumShellMesh(Cursor(0), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(),
              (Lines{"", "ERROR", "No valid plies defined in laminate mesh \"Core\".",
                     "No ply has been defined with a valid material, thickness and/or orientation "
                     "angle."}));
    ClearCaptures();
    EXPECT_EQ(checker->CheckContinuumShellMesh(Cursor(1), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(), NoMaterial("Loose"));
}

TEST_F(ShellSolidRulesTest, OtherMeshesAreCheckedOnlyForSolidAndAxiShellCollectorTypes) {
    Prop("Block", "Solid Property", 1, "");
    Collector("Ring", "CAX3", "Axisymmetric Triangle", 1, "Axi Shell Collector");
    // A "Solid" mesh collector holds its property in its own table.
    builder.MeshCollector("Lump mesh", "Solid");
    // Uses must run here, while the mesh collector's own table is current; the Collector helper
    // ends on the "mesh" table instead.
    Uses("Solid Property", "Block");
    builder.ElementCollector("Lump", "CAX3", "Axisymmetric Triangle");
    builder.Element(11, {1, 2, 3}).Element(12, {1, 2, 3}).Element(13, {1, 2, 3});
    Collector("Other", "CAX3", "Axisymmetric Triangle", 21, "Collector");
    auto checker = Checker();
    // The three calls share one listing. "Ring" refers to no property and returns 1, "Lump"
    // returns 0 although its missing material is written, and "Other", of type "Collector", adds
    // nothing.
    EXPECT_EQ(checker->CheckOtherMesh(Cursor(0), nullptr, nullptr), 1);
    EXPECT_EQ(checker->CheckOtherMesh(Cursor(1), nullptr, nullptr), 0);
    EXPECT_EQ(checker->CheckOtherMesh(Cursor(2), nullptr, nullptr), 0);
    EXPECT_EQ(
        Listing(),
        (Lines{"", "ERROR",
               "Mesh \"Ring\" is expected to have a physical property but none can be "
               "defined or the one defined is of incompatible type.",
               "Verify that the mesh and/or physical property is compatible with the  "
               "solver.",
               "", "ERROR", "No material associated to mesh \"Lump\".", NoMaterial("Lump")[3]}));
}

TEST_F(ShellSolidRulesTest, ElementAssociatedDataOfTheCurrentElementIsAWarningForAbaqus) {
    Tarvik::Caeapi::EADRecord data;
    data.mask = Tarvik::Caeapi::EADRecord::kMass;
    data.mass = 2.0;
    Collector("Skin", "S3", "Thin Shell", 1, "Collector", &data);
    auto checker = Checker();
    ElementIteratorColl cursor = Cursor(0);
    EXPECT_FALSE(checker->CheckElementAssociatedData(cursor));
    EXPECT_EQ(Listing(), Lines{});
    // The check looks at the element the cursor stands on: nothing is written at element 1, and
    // the warning comes once the cursor has moved to element 2, which holds the mass. It returns
    // false both times, so the result does not tell the two apart.
    cursor.Next();
    EXPECT_FALSE(checker->CheckElementAssociatedData(cursor));
    EXPECT_EQ(Listing(),
              (Lines{"", "WARNING",
                     "Some elements in mesh \"Skin\" have element associated data defined, which "
                     "are not supported by ABAQUS.\nThese will be ignored during export/solve."}));
}

}  // namespace
