/*
 * Checks the material orientation rules: the general one, and the Abaqus forms for solids and
 * shells. Tests set attributes on properties and collectors, run a rule for chosen pairs of the
 * two, and compare the listing and, in some tests, the result or the title of a thrown exception.
 * Builder calls write to the current table, so the Set calls after Prop or Collector belong to
 * that property or collector. Collectors are later addressed by their order of creation from 0,
 * properties by their label.
 */
#include <memory>
#include <string>
#include <vector>

#include "BaseMeshChecker.h"
#include "MeshRuleTest.h"
#include "caeapi/EADRecord.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "memhost/ValueRecord.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/properties/PhysPropManager.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::AbaqusMeshChecker;
using PelmorOrvia::ElementIteratorColl;
using PelmorOrvia::MeshChecker;

namespace {

using Lines = std::vector<std::string>;

// The title of the model exception a call throws; empty when it throws none.
template <class Call>
std::string Thrown(Call call) {
    // Only the model's own exception type is turned into a title; another exception leaves this
    // helper and fails the test.
    try {
        call();
    } catch (const PelmorOrvia::Exception& failure) {
        return failure.title();
    }
    return "";
}

// Materials "Ortho" (1) and "Steel" (2, isotropic), the system "Local" (5) and two tetrahedra
// per collector.
class OrientationRulesTest : public MeshRuleTest {
  protected:
    OrientationRulesTest() {
        builder.Fem("orient_fem1.fem")
            .Material("Ortho", "OrthotropicMaterial", 1)
            .Material("Steel", "IsotropicMaterial", 2)
            .Csys(5, "Local", 0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Node(1, 0, 0, 0)
            .Node(2, 1, 0, 0)
            .Node(3, 0, 1, 0)
            .Node(4, 0, 0, 1);
    }

    // A collector of two elements (ids first and first + 1); its table is then current.
    void Collector(const std::string& name, const std::string& subtype, int first,
                   const Tarvik::Caeapi::EADRecord* secondData = nullptr) {
        builder.MeshCollector(name + " mesh", "Collector").ElementCollector(name, "C3D4", subtype);
        db->Entity(builder.Current()).texts["orientationName"] = name;
        // The first element carries the system in its associated data, whatever the caller passes.
        // The second has it only if secondData is given, so the default makes a collector that is
        // half covered. Ending on the mesh table lets the caller's Set calls reach it.
        builder.Element(first, {1, 2, 3, 4}, &kCovered)
            .Element(first + 1, {1, 2, 3, 4}, secondData)
            .Table("mesh");
    }
    // A property of the type; its table is then current.
    void Prop(const std::string& name, const std::string& type, int label,
              const std::string& material = "Ortho") {
        builder.Physical(name, type, label).SetRef("material", EntityKind::Material, material);
    }
    // The current table's csys value that names no system.
    void NoCsys(const std::string& name) {
        // The reference is set first so that the value exists as a coordinate system, then its key
        // is zeroed. The attribute is thus present but points to nothing, which differs from one
        // that was not set.
        builder.SetRef(name, EntityKind::Csys, "Local");
        builder.Value(name).ref = 0;
    }
    // The current table's material is inherited: element first with a system, first + 1
    // without one.
    void InheritedMaterial(int first) {
        Memhost::ValueRecord& material = builder.Value("material");
        material.inherited = true;
        const Memhost::Key ortho = builder.Find(EntityKind::Material, "Ortho");
        // Each entry pairs a material key with a system key, and 0 stands for no system. With
        // first = 1, element 1 gets "Ortho" with "Local" and element 2 gets "Ortho" alone, so the
        // orientation is incomplete for the mesh.
        material.inheritedByElement[first] = {ortho, builder.Find(EntityKind::Csys, "Local")};
        material.inheritedByElement[first + 1] = {ortho, 0};
    }

    static Tarvik::Caeapi::EADRecord Covered() {
        Tarvik::Caeapi::EADRecord data;
        // The mask marks the system field as filled in; 5 is the label under which the fixture
        // makes "Local".
        data.mask = Tarvik::Caeapi::EADRecord::kMaterialOrientationCsys;
        data.materialOrientationCsys = 5;
        return data;
    }
    const Tarvik::Caeapi::EADRecord kCovered = Covered();
};

// --- The general rule: the property decides ---------------------------------------------------

TEST_F(OrientationRulesTest, ThePropertyPathNamesWhatIsMissing) {
    // "Iso" asks for an orientation and names no system, but steel is isotropic, so the rule
    // passes it. The same setup with "Ortho" is property 3, which fails.
    Prop("Iso", "Solid Property", 1, "Steel");
    builder.Set("enable material orientation", true);
    NoCsys("material orientation");
    Prop("Set", "Solid Property", 2);
    builder.Set("enable material orientation", true)
        .SetRef("material orientation", EntityKind::Csys, "Local");
    Prop("Unset", "Solid Property", 3);
    builder.Set("enable material orientation", true);
    NoCsys("material orientation");
    Prop("Inherited", "Solid Property", 4);
    builder.Set("enable material orientation", true);
    InheritedMaterial(1);
    Prop("Off", "Solid Property", 5);
    builder.Set("enable material orientation", false);
    // The definition picks the source: with 0 the property's own system counts, with 1 the
    // inherited one. The value 7 is reported even for property 2, whose system is set.
    Collector("Defined", "Tetra4", 1);
    builder.Set("material orientation definition", 0);
    Collector("Inheriting", "Tetra4", 11);
    builder.Set("material orientation definition", 1);
    Collector("Odd", "Tetra4", 21);
    builder.Set("material orientation definition", 7);
    Collector("Normals", "Tetra4", 31);
    // Menu 1 asks for surface normals and fails with a message about them, while menu 4 passes
    // with the same property 3, which has no system.
    builder.Set("solid mov method menu", 1);
    Collector("Other menu", "Tetra4", 41);
    builder.Set("solid mov method menu", 4);
    auto checker = Checker<BaseMeshChecker>();

    const struct {
        int collector;
        int property;
        int result;
        Lines listing;
    } cases[] = {
        {0, 1, 0, {}},  // isotropic: no orientation needed
        {0, 2, 0, {}},
        {0, 5, 0, {}},
        {0,
         3,
         1,
         {"", "ERROR",
          "The material orientation for mesh \"Defined\", as defined in physical property "
          "\"Unset\", has been requested to be user-defined, but none have been specified.",
          "ACTION: Define a material coordinate system in the mesh collector's physical "
          "property."}},
        {2,
         2,
         1,
         {"", "ERROR",
          "The material orientation for mesh \"Odd\" has not been properly defined in physical "
          "property \"Set\"."}},
        {3,
         3,
         1,
         {"", "ERROR",
          "The material orientation for mesh \"Normals\" has been specified as \"Surface "
          "Normal\" but none have been defined."}},
        {4, 3, 0, {}},
    };
    for (const auto& c : cases) {
        ClearCaptures();
        EXPECT_EQ(checker->CheckMaterialOrientation(Cursor(c.collector), Property(c.property)),
                  c.result)
            << c.collector << "/" << c.property;
        EXPECT_EQ(Listing(), c.listing) << c.collector << "/" << c.property;
    }

    // Inherited orientations: an inherited material has no id of its own, so the rule gives up
    // at once; an assigned one inherits no orientation, and asking for it ends the check.
    ClearCaptures();
    EXPECT_EQ(checker->CheckMaterialOrientation(Cursor(1), Property(4)), 1);
    EXPECT_EQ("Invalid call to GetMov: material is not inherited",
              Thrown([&] { checker->CheckMaterialOrientation(Cursor(1), Property(2)); }));
    // Neither call has written anything: the first gives up with result 1 and no text, the second
    // leaves by the exception.
    EXPECT_EQ(Listing(), Lines{});
}

TEST_F(OrientationRulesTest, OnlyAMissingSystemIsAbsorbed) {
    Collector("Defined", "Tetra4", 1);
    auto checker = Checker<BaseMeshChecker>();
    // A property the import made, whose system is held as a text.
    PelmorOrvia::Attributes values;
    // Material 1 is "Ortho"; with an isotropic material no orientation would be needed.
    values.SetMaterial("material", 1, false);
    values.SetBool("enable material orientation", true);
    // A system held as text makes the read fail with a type error, which passes through the rule
    // to the caller. A reference to no system, as NoCsys makes, ends in a listed error instead.
    values.SetString("material orientation", "Local");
    model->GetPhysPropManager().Add(9, "Imported", "Solid Property", values, true);
    EXPECT_EQ("Incompatible attribute type for Csys",
              Thrown([&] { checker->CheckMaterialOrientation(Cursor(0), Property(9)); }));
    EXPECT_EQ(Listing(), Lines{});
}

// --- The general rule: the mesh decides -------------------------------------------------------

TEST_F(OrientationRulesTest, TheMeshPathAcceptsOrientationsOnEveryElement) {
    // "Plain" sets no orientation of its own, and its orthotropic material keeps the isotropic
    // exemption from hiding a finding.
    Prop("Plain", "Solid Property", 1);
    // Both elements carry a system in their own data, so nothing is missing although the collector
    // names no default.
    Collector("Covered", "Tetra4", 1, &kCovered);
    builder.Set("enable material orientation", true)
        .Set("element associated data override", true)
        .Set("material orientation method", 0)
        .Set("material orientation definition", 3);
    // Element 12 has no data of its own, so the default system is needed, and NoCsys leaves that
    // one empty. The finding rests on both conditions together.
    Collector("Half", "Tetra4", 11);
    builder.Set("enable material orientation", true)
        .Set("element associated data override", true)
        .Set("material orientation method", 0);
    NoCsys("material orientation");
    // Without the override the element data do not count: element 21 carries a system, yet the
    // mesh is reported as having none specified.
    Collector("Meshed", "Tetra4", 21);
    builder.Set("enable material orientation", true).Set("material orientation method", 0);
    NoCsys("material orientation");
    Collector("Layup", "Tetra4", 31);
    builder.Set("enable material orientation", true)
        .Set("material orientation method", 0)
        .Set("material orientation definition", 2);
    // Method 1 passes although no system is named, where method 0 in "Meshed" is reported.
    Collector("Angle", "Tetra4", 41);
    builder.Set("enable material orientation", true).Set("material orientation method", 1);
    auto checker = Checker<BaseMeshChecker>();
    const std::string ead =
        "Some elements in mesh \"Half\" do not have a material orientation defined in their "
        "element associated data and the default material coordinate system specified is invalid.";

    const struct {
        int collector;
        Lines listing;
    } cases[] = {
        {0, {}},
        {1,
         {"", "ERROR", ead,
          "ACTION: Specify a material orientation on the element associated data for each of the "
          "elements in the mesh or define a valid default material orientation."}},
        {2,
         {"", "ERROR",
          "The material orientation for mesh \"Meshed\" has been requested to be user-defined, "
          "but none have been specified.",
          "ACTION: Define a material coordinate system in the mesh's \"Edit Mesh Associated "
          "Data...\" dialog."}},
        {3,
         {"", "ERROR",
          "The material orientation for mesh \"Layup\" has been specified as inherited from "
          "geometry but none have been defined.",
          "Action: Ensure that there is a material and material orientation specified in the "
          "physical property associated to the mesh collector."}},
        {4, {}},
    };
    for (const auto& c : cases) {
        ClearCaptures();
        // Only the listing is compared in this table; the result is not looked at.
        checker->CheckMaterialOrientation(Cursor(c.collector), Property(1));
        EXPECT_EQ(Listing(), c.listing) << c.collector;
    }
}

// --- The Abaqus solid and shell forms ---------------------------------------------------------

TEST_F(OrientationRulesTest, AbaqusSolidsReadTheMenuThenTheProperty) {
    // The Abaqus forms are switched by "material orientation toggle", where the general rule is
    // tested with "enable material orientation".
    Prop("Inherited", "Solid Property", 1);
    builder.Set("material orientation toggle", true);
    // These entries cover elements 1 and 2, which belong to "Inheriting". Element 2 has no system,
    // so that mesh is reported as incomplete.
    InheritedMaterial(1);
    Prop("Assigned", "Solid Property", 2, "Steel");  // isotropic: the form still applies
    builder.Set("material orientation toggle", true);
    NoCsys("material orientation");
    Prop("Off", "Solid Property", 3);
    builder.Set("material orientation toggle", false);
    Collector("Inheriting", "Tetra4", 1);
    builder.Set("solid mov method menu", 3).Set("material orientation definition", 1);
    Collector("Layup", "Tetra4", 11);
    builder.Set("solid mov method menu", 3).Set("material orientation definition", 2);
    // Menu 5 is paired with property 3, whose toggle is off, and is still reported, so the menu is
    // judged before the toggle. "Defined" sets no menu; there the property decides, and the same
    // switched-off property gives no message.
    Collector("Menu5", "Tetra4", 21);
    builder.Set("solid mov method menu", 5);
    Collector("Defined", "Tetra4", 31);
    auto checker = Checker();

    const struct {
        int collector;
        int property;
        Lines listing;
    } cases[] = {
        {0,
         1,
         {"", "ERROR",
          "The inherited material orientation is not properly defined for all elements in mesh "
          "\"Inheriting\".",
          "Action: Ensure that there is a material and a material orientation specified for all "
          "elements in the mesh."}},
        {1,
         1,
         {"", "ERROR",
          "The material orientation for mesh \"Layup\" has not been properly defined in "
          "physical property \"Inherited\"."}},
        {2,
         3,
         {"", "ERROR", "The material orientation for mesh \"Menu5\" is not properly defined."}},
        {3,
         2,
         {"", "ERROR",
          "The material orientation for mesh \"Defined\" has not been properly defined in "
          "physical property \"Assigned\"."}},
        {3, 3, {}},
    };
    for (const auto& c : cases) {
        ClearCaptures();
        checker->CheckSolidMaterialOrientation(Cursor(c.collector), Property(c.property), nullptr,
                                               nullptr);
        EXPECT_EQ(Listing(), c.listing) << c.collector << "/" << c.property;
    }
}

TEST_F(OrientationRulesTest, AbaqusShellsAskThePropertyOnlyForMenuTwo) {
    // The first four rows use menu 2, where the property decides: toggle off or a system set
    // passes, toggle on without a system is reported. The last row pairs menu 1 with property 2,
    // which fails under menu 2, and nothing is written.
    Prop("Off", "Shell Property", 1);
    builder.Set("material orientation toggle", false);
    Prop("Unset", "Shell Property", 2);
    builder.Set("material orientation toggle", true).Set("mov method menu", 0);
    NoCsys("material orientation");
    Prop("Set", "Shell Property", 3);
    builder.Set("material orientation toggle", true)
        .Set("mov method menu", 0)
        .SetRef("material orientation", EntityKind::Csys, "Local");
    Prop("Layers", "Laminate Property", 4);
    // A laminate keeps its setting under other names than a shell property does, so the rule has
    // to look for the section orientation here.
    builder.Set("section orientation toggle", true);
    NoCsys("section orientation");
    Collector("Skin", "Thin Shell", 1);
    builder.Set("shell mov method menu", 2);
    Collector("Vectors", "Thin Shell", 11);
    builder.Set("shell mov method menu", 1);
    auto checker = Checker();
    const Lines o7 = {"", "ERROR",
                      "The material orientation for mesh \"Skin\" is not properly defined or is "
                      "invalid."};

    const struct {
        int collector;
        int property;
        Lines listing;
    } cases[] = {{0, 1, {}}, {0, 2, o7}, {0, 3, {}}, {0, 4, o7}, {1, 2, {}}};
    for (const auto& c : cases) {
        ClearCaptures();
        checker->CheckShellMaterialOrientation(Cursor(c.collector), Property(c.property), nullptr,
                                               nullptr);
        EXPECT_EQ(Listing(), c.listing) << c.collector << "/" << c.property;
    }
}

// The Abaqus run hands the rules the cursor of an empty collector: it reads no element of it.
TEST_F(OrientationRulesTest, ADoneCursorReadsOnlyItsCollector) {
    Prop("Inherited", "Solid Property", 1);
    builder.Set("material orientation toggle", true);
    InheritedMaterial(1);
    Collector("Solid", "Tetra4", 1);
    builder.Set("solid mov method menu", 0)
        .SetRef("Solid Property", EntityKind::Physical, "Inherited");
    Collector("Inheriting", "Tetra4", 11);
    builder.Set("enable material orientation", true)
        .Set("material orientation method", 0)
        .Set("material orientation definition", 1);
    auto checker = Checker();
    ElementIteratorColl done = Cursor(0);
    // Stepping past the last element stands in for a cursor on an empty collector: it still
    // belongs to its collector but has no current element to read.
    while (!done.Done()) {
        ++done;
    }
    EXPECT_EQ(checker->CheckPhysicalProperty(done, "Solid Property", nullptr, nullptr, true), 1);
    checker->CheckSolidMaterialOrientation(done, Property(1), nullptr, nullptr);
    // Captures are not cleared between the two calls above, so together they may write just this
    // one message.
    EXPECT_EQ(Listing(), (Lines{"", "ERROR",
                                "The material orientation for mesh \"Solid\" is not properly "
                                "defined."}));
    ElementIteratorColl none = Cursor(1);
    while (!none.Done()) {
        ++none;
    }
    ClearCaptures();
    // The qualified name calls MeshChecker's own rule, whatever the Abaqus checker defines. It
    // returns 1 without needing an element under the cursor.
    EXPECT_EQ(checker->MeshChecker::CheckMaterialOrientation(none, Property(1)), 1);
}

}  // namespace
