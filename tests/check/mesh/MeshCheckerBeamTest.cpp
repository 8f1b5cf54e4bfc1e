/*
 * Exercises the Abaqus rules for beam, spring and gap meshes, calling each rule on a cursor over
 * one collector instead of running the whole check. Tests describe the model through the builder,
 * then call Checker(), which loads the model, and after that Cursor(), which reads it. Collectors
 * are addressed by their zero-based order of creation. The rule's answer and the captured listing
 * are compared, and the listing grows until ClearCaptures() is called. SpringGapRulesTest reuses
 * the beam model and adds its own properties, collectors and solutions.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CheckHostFixture.h"
#include "ThrownText.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "memhost/ConstraintSet.h"
#include "memhost/ElementBlock.h"
#include "memhost/ValueKind.h"
#include "memhost/ValueRecord.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/values/SectionRefValue.h"

using PelmorOrvia::AbaqusCheckerUtils;
using PelmorOrvia::AbaqusMeshChecker;
using PelmorOrvia::ElementIteratorColl;

namespace {

using Lines = std::vector<std::string>;
using Vec = std::array<double, 3>;
// Springs turns this into a null value, while Gaps stores it as an ordinary number, so the spring
// and gap tests meet a missing stiffness in two forms.
constexpr double kUnset = -777777.0;

// B1's two detail lines after its message.
Lines MissingSection(const std::string& message, const std::string& action) {
    // The heading and the middle line are shared by the fore, aft and both-ends messages; only the
    // message and the action differ.
    return {"", "FATAL ERROR", message,
            "This will probably produce a singularity problem in the analysis.\nJob is not ready "
            "to submit to the solver.\n",
            action};
}

// Material "Steel", sections "Rect" (1) and "Tube" (2), the beam property "Bars" (section
// Rect), nodes 1 at the origin, 2 on x, 3 on y.
class BeamRulesTest : public CheckHostTest {
  protected:
    BeamRulesTest() {
        builder.Fem("beam_fem1.fem")
            .Material("Steel", "IsotropicMaterial", 1)
            .Section("Rect", "Box1", 1)
            .Section("Tube", "TUBE", 2)
            .Node(1, 0, 0, 0)
            .Node(2, 1, 0, 0)
            .Node(3, 0, 1, 0)
            .Physical("Bars", "Beam Property", 1)
            .SetRef("material", EntityKind::Material, "Steel");
        Memhost::ValueRecord& section = builder.Value("section");
        section.isNull = false;
        section.ref = builder.Find(EntityKind::Section, "Rect");
    }

    // A beam collector using "Bars" whose elements 2-node elements (from first on) have these
    // host beam data; its element block is answered.
    Memhost::ElementBlock& Beams(const std::string& name, int first,
                                 const std::vector<Memhost::BeamEntry>& beams,
                                 const std::string& subtype = "Beam") {
        builder.MeshCollector(name + " mesh", "Collector")
            .SetRef("Beam Property", EntityKind::Physical, "Bars")
            .ElementCollector(name, "B31", subtype);
        // Kept because the element block is fetched by this key after more builder calls have been
        // made.
        const Memhost::Key collector = builder.Current();
        db->Entity(collector).texts["orientationName"] = name;
        for (std::size_t i = 0; i < beams.size(); ++i) {
            // Each beam runs from node 1 to node 2, so its axis is (1, 0, 0) unless an end offset
            // moves it; the orientation cases are measured against that axis.
            builder.Element(first + static_cast<int>(i), {1, 2});
        }
        builder.Table("mesh");
        builder.Property("section_orientation", {Memhost::ValueKind::SectionOrientation});
        // This value is only marked as present; the sections and vectors themselves go into the
        // element block below, keyed by element id.
        builder.Value("section_orientation").isNull = false;
        Memhost::ElementBlock& block = *db->Entity(collector).elements;
        for (std::size_t i = 0; i < beams.size(); ++i) {
            block.beams[first + static_cast<int>(i)] = beams[i];
        }
        // The reference leads into the database, so a test can still set tapered,
        // multiplyConnectedNodes or ringElements before it calls Checker().
        return block;
    }
    Memhost::BeamEntry Beam(const char* fore, const char* aft, Vec orientation,
                            Vec foreOffset = {0.0, 0.0, 0.0}) const {
        return {Section(fore), Section(aft), orientation, {0.0, 1.0, 0.0}, foreOffset, {}};
    }
    // A null name gives key 0, which stands for an end without a section; Find is not called for
    // it.
    Memhost::Key Section(const char* name) const {
        return name == nullptr ? 0 : builder.Find(EntityKind::Section, name);
    }

    // The model is loaded on the first call and kept, so finish building before it. Each call
    // makes a new checker, but they share utils.
    std::unique_ptr<AbaqusMeshChecker> Checker() {
        if (!model) {
            model = LoadedModel();
        }
        return std::make_unique<AbaqusMeshChecker>(*model, 0, 0, &utils);
    }
    // Needs a loaded model, so call Checker() first: model is null until then.
    ElementIteratorColl Cursor(int collector) {
        return ElementIteratorColl(&model->GetElemManager(), collector, 0);
    }

    std::unique_ptr<FeModel> model;
    AbaqusCheckerUtils utils;
};

// The check stops at the first faulty element. In "aft missing" the third beam lacks both ends,
// yet the message speaks of the aft section alone; in the zero orientation case the second beam is
// parallel but is not reported. The vector (2, 0.005, 0) is about 0.0025 rad off the axis and
// counts as parallel. With the fore end moved to (0, 0, 0.01) the axis becomes (1, 0, -0.01),
// about 0.01 rad off, and passes.
TEST_F(BeamRulesTest, TheFirstElementWithABadSectionOrOrientationGivesTheMeshsOneMessage) {
    const Vec up = {0.0, 0.0, 1.0};
    const Vec along = {1.0, 0.0, 0.0};
    const struct {
        const char* what;
        std::vector<Memhost::BeamEntry> beams;
        int result;
        Lines listing;
    } cases[] = {
        {"clean", {Beam("Rect", "Rect", up), Beam("Rect", "Tube", up)}, 0, {}},
        {"aft missing",
         {Beam("Rect", "Rect", up), Beam("Rect", nullptr, up), Beam(nullptr, nullptr, up)},
         1,
         MissingSection("The 1-D mesh \"Beams\" does not have an aft section assigned to it.",
                        "ACTION: Assign an aft section to the mesh.")},
        {"both missing",
         {Beam(nullptr, nullptr, up)},
         1,
         MissingSection(
             "The 1-D mesh \"Beams\" does not have fore and aft sections assigned to it.",
             "ACTION: Assign fore and aft sections to the mesh.")},
        {"a zero orientation",
         {Beam("Rect", "Rect", {0.0, 0.0, 1e-11}), Beam("Rect", "Rect", along)},
         1,
         {"", "ERROR", "Some B31 elements in mesh \"Beams\" have an invalid orientation.",
          "ACTION: Use \"Edit Mesh Associated Data...\" in the FEM or \"Edit Attributes "
          "Overrides\" in the SIM to correct the beam orientation vectors."}},
        {"along the element",
         {Beam("Rect", "Rect", {2.0, 0.005, 0.0})},
         1,
         {"", "ERROR",
          "Some B31 elements in mesh \"Beams\" have their orientation vector parallel to the "
          "element.",
          "ACTION: Modify the mesh associated data or use element associated data to ensure that "
          "the beam orientation vectors are not aligned with any of the elements in the mesh."}},
        {"along the element with an end offset",
         {Beam("Rect", "Rect", along, {0.0, 0.0, 0.01})},
         0,
         {}},
    };
    // The collectors share the name Beams, so the cases are told apart by collector index; ids
    // step by ten to keep the elements distinct.
    int first = 1;
    for (const auto& c : cases) {
        Beams("Beams", first, c.beams);
        first += 10;
    }
    auto checker = Checker();
    int collector = 0;
    for (const auto& c : cases) {
        ClearCaptures();
        EXPECT_EQ(checker->CheckBeamMesh(Cursor(collector++), nullptr, nullptr), c.result)
            << c.what;
        EXPECT_EQ(Listing(), c.listing) << c.what;
    }
}

// Warnings here do not change the answer, which is 0 for each collector. Frame gives two messages,
// one for the nodes and one for the rings; Truss has no ring and gives one. Seven nodes are listed
// in full and followed by three dots, while five end in a period. Plain has multiply-connected
// nodes but is not marked tapered, and writes nothing.
TEST_F(BeamRulesTest, DifferentEndsListTheMultiplyConnectedNodesAndCountTheRings) {
    const Vec up = {0.0, 0.0, 1.0};
    Memhost::ElementBlock& many = Beams("Frame", 1, {Beam("Rect", "Tube", up)});
    many.tapered = true;
    many.multiplyConnectedNodes = {11, 12, 13, 14, 15, 16, 17};
    many.ringElements = {1, 2};
    Memhost::ElementBlock& five = Beams("Truss", 11, {Beam("Rect", "Tube", up)});
    five.tapered = true;
    five.multiplyConnectedNodes = {1, 2, 3, 4, 5};
    Memhost::ElementBlock& same = Beams("Plain", 21, {Beam("Rect", "Rect", up)});
    same.multiplyConnectedNodes = {1, 2};
    auto checker = Checker();
    for (int collector : {0, 1, 2}) {
        EXPECT_EQ(checker->CheckBeamMesh(Cursor(collector), nullptr, nullptr), 0);
    }
    const std::string differ =
        " has some fore end attributes that are different from those at the aft end and ";
    const std::string expected =
        "\nAssignment of attributes to individual elements may not be "
        "as expected.";
    EXPECT_EQ(Listing(),
              (Lines{"", "WARNING",
                     "Mesh \"Frame\"" + differ +
                         "the following node(s) are multiply-connected in the mesh: 11, 12, 13, "
                         "14, 15, 16, 17..." +
                         expected,
                     "SUGGESTION: Break down the mesh into multiple meshes to avoid "
                     "multiply-connected nodes.",
                     "", "WARNING",
                     "Mesh \"Frame\"" + differ +
                         "the mesh has 2 element(s) defined in ring formation." + expected,
                     "SUGGESTION: Break down the mesh into multiple meshes to avoid ring "
                     "formations.",
                     "", "WARNING",
                     "Mesh \"Truss\"" + differ +
                         "the following node(s) are multiply-connected in the mesh: 1, 2, 3, 4, "
                         "5." +
                         expected,
                     "SUGGESTION: Break down the mesh into multiple meshes to avoid "
                     "multiply-connected nodes."}));
}

// The host's beam data never has an aft section without a fore one: those end rules on values.
TEST_F(BeamRulesTest, EachMissingEndHasItsMessageAndAnUndefinedOrientationIsReported) {
    Beams("Beams", 1, {Beam("Rect", "Rect", {0.0, 0.0, 1.0})});
    auto checker = Checker();
    // Makes a value with the two section numbers and no orientation, where 0 means that the end
    // has no section. The value for 1 and 2 therefore passes the section rule and fails the
    // orientation rule.
    const auto ends = [](int fore, int aft) {
        PelmorOrvia::SectionRefValue value;
        value.SetForeSection(fore);
        value.SetAftSection(aft);
        return value;
    };
    // These helpers answer true when they have reported something, not when the beam is in order.
    EXPECT_FALSE(checker->CheckBeamEndSections(Cursor(0), ends(1, 2)));
    EXPECT_EQ(Listing(), Lines{});
    EXPECT_TRUE(checker->CheckBeamEndSections(Cursor(0), ends(0, 2)));
    EXPECT_EQ(Listing(),
              MissingSection("The 1-D mesh \"Beams\" does not have a fore section assigned to it.",
                             "ACTION: Assign a fore section to the mesh."));
    ClearCaptures();
    EXPECT_TRUE(checker->CheckBeamOrientation(Cursor(0), ends(1, 2)));
    EXPECT_EQ(Listing(),
              (Lines{"", "ERROR",
                     "Some B31 elements in mesh \"Beams\" do not have an orientation vector "
                     "defined.",
                     "ACTION: Use \"Edit Mesh Associated Data...\" in the FEM or \"Edit "
                     "Attributes Overrides\" in the SIM to verify that an orientation vector has "
                     "been assigned at each end."}));
}

// The element has three nodes, and BeamAxisVector throws instead of taking an axis from two of
// them. The text names no mesh, so orientationName is not set here.
TEST_F(BeamRulesTest, ABeamOfOtherThanTwoNodesEndsTheCheck) {
    builder.MeshCollector("Curved mesh", "Collector")
        .ElementCollector("Curved", "B32", "Beam")
        .Element(1, {1, 2, 3});
    auto checker = Checker();
    EXPECT_EQ(ThrownText<PelmorOrvia::Exception>([&] { checker->BeamAxisVector(Cursor(0)); }),
              "Inconsistent number of nodes for beam element");
}

// Springs and gaps over a structural or a thermal solution.
class SpringGapRulesTest : public BeamRulesTest {
  protected:
    // A spring collector using a "Spring2 Property" with these six stiffnesses (unset: blank).
    void Springs(const std::string& name, int label, const std::array<double, 6>& stiffness,
                 const Tarvik::Caeapi::EADRecord* data = nullptr) {
        const std::string property = name + " springs";
        builder.Physical(property, "Spring2 Property", label);
        for (int dof = 1; dof <= 6; ++dof) {
            // The array counts from 0 and the attributes from 1: stiffness[5] becomes "spring dof
            // 6 stiffness".
            const std::string attribute = "spring dof " + std::to_string(dof) + " stiffness";
            builder.Set(attribute, stiffness[dof - 1]);
            builder.Value(attribute).isNull = stiffness[dof - 1] == kUnset;
        }
        builder.MeshCollector(name + " mesh", "Collector")
            .SetRef("Spring2 Property", EntityKind::Physical, property)
            .ElementCollector(name, "SPRING2", "Spring");
        db->Entity(builder.Current()).texts["orientationName"] = name;
        // Ids come from the label, so label 3 gives elements 30 and 31, and labels must differ
        // within a model. The element data goes to the second element only, so the rule has to
        // look beyond the first to find it.
        builder.Element(label * 10, {1, 2}).Element(label * 10 + 1, {1, 2}, data);
    }
    // A gap collector using a "Gapuni Property" of that closed stiffness.
    void Gaps(const std::string& name, int label, double stiffness, int sourceEntityType = 0) {
        const std::string property = name + " gaps";
        builder.Physical(property, "Gapuni Property", label)
            .Set("closed axial stiffness", stiffness);
        builder.MeshCollector(name + " mesh", "Collector")
            .SetRef("Gapuni Property", EntityKind::Physical, property)
            .ElementCollector(name, "GAPUNI", "Gap");
        db->Entity(builder.Current()).texts["orientationName"] = name;
        builder.Element(label * 10, {1, 2});
        // Type 0 means no constraint set at all, not a set with source type 0.
        if (sourceEntityType != 0) {
            Memhost::ConstraintSet set;
            set.sourceEntityType = sourceEntityType;
            builder.Constraints(set);
        }
    }
    void Sim(const std::string& analysisType) {
        builder.Sim("gap_sim1.sim").Solution("Solution 1", "Linear Statics", analysisType);
    }
};

// A positive stiffness in dof 6 alone satisfies the rule for Rot. In Bare, zeros and blanks both
// count as no stiffness. Its element data is warned about first, and the answer is 1 although two
// messages are written.
TEST_F(SpringGapRulesTest, OnePositiveStiffnessIsEnoughAndElementDataIsWarnedOnce) {
    Tarvik::Caeapi::EADRecord data;
    data.mask = Tarvik::Caeapi::EADRecord::kMass;
    data.mass = 1.0;
    Springs("Rot", 3, {0.0, 0.0, 0.0, 0.0, 0.0, 5.0});
    Springs("Bare", 4, {0.0, kUnset, 0.0, kUnset, 0.0, 0.0}, &data);
    auto checker = Checker();
    EXPECT_EQ(checker->CheckSpringMesh(Cursor(0), nullptr, nullptr), 0);
    EXPECT_EQ(Listing(), Lines{});
    EXPECT_EQ(checker->CheckSpringMesh(Cursor(1), nullptr, nullptr), 1);
    EXPECT_EQ(Listing(),
              (Lines{"", "WARNING",
                     "Some elements in mesh \"Bare\" have element associated data defined, which "
                     "are not supported by ABAQUS.\nThese will be ignored during export/solve.",
                     "", "FATAL ERROR",
                     "There is no stiffness value defined for spring elements in mesh \"Bare\".",
                     "Job is not ready to submit to the solver.\nACTION: Use the Attribute Editor "
                     "to apply a spring stiffness to the mesh."}));
}

// A stiffness of 1e-16 is taken as none and 1e-14 as present, so the limit lies between them. The
// large negative value of Unset is reported like a missing one. Source type 2 brings a warning and
// an answer of 1; source type 3 passes.
TEST_F(SpringGapRulesTest, ClosedGapStiffnessAndSourceEntityInStructuralAnalysesOnly) {
    Gaps("Tiny", 11, 1e-16);
    Gaps("Small", 12, 1e-14);
    Gaps("Unset", 13, kUnset);
    Gaps("Edge", 14, 10.0, 2);
    Gaps("Face", 15, 10.0, 3);
    builder.MeshCollector("Loose mesh", "Collector").ElementCollector("Loose", "GAPUNI", "Gap");
    builder.Element(100, {1, 2});
    Sim("Structural");
    auto checker = Checker();
    const Lines noStiffness = {"", "FATAL ERROR", "Incomplete contact element property definition.",
                               "Meshes in mesh container \"%s\" do not have a stiffness property "
                               "for closed gap.\nJob is not ready to submit to the solver.\n"
                               "ACTION: Use the Attribute Editor to apply property to the mesh."};
    // Works on a copy, so noStiffness keeps its %s for the next mesh name.
    const auto named = [&noStiffness](const std::string& mesh) {
        Lines lines = noStiffness;
        lines[3].replace(lines[3].find("%s"), 2, mesh);
        return lines;
    };
    const struct {
        int collector;
        int result;
        Lines listing;
    } cases[] = {
        {0, 1, named("Tiny")},
        {1, 0, {}},
        {2, 1, named("Unset")},
        {3,
         1,
         {"", "WARNING",
          "Contact element \"Edge\" has the edge of a 3-D element as a source entity.  Rotational "
          "dofs cannot be connected and user may need to supply additional constraints."}},
        {4, 0, {}},
    };
    for (const auto& c : cases) {
        ClearCaptures();
        EXPECT_EQ(checker->CheckGapMesh(Cursor(c.collector), nullptr, nullptr), c.result)
            << c.collector;
        EXPECT_EQ(Listing(), c.listing) << c.collector;
    }
}

// Tiny is reported in a structural analysis, and Loose refers to no gap property at all. Both
// answer 0 here without a message, so the analysis type is decided before the property is needed.
TEST_F(SpringGapRulesTest, AThermalAnalysisChecksNoGap) {
    Gaps("Tiny", 11, 1e-16);
    builder.MeshCollector("Loose mesh", "Collector").ElementCollector("Loose", "GAPUNI", "Gap");
    builder.Element(100, {1, 2});
    Sim("Thermal");
    auto checker = Checker();
    EXPECT_EQ(checker->CheckGapMesh(Cursor(0), nullptr, nullptr), 0);
    EXPECT_EQ(checker->CheckGapMesh(Cursor(1), nullptr, nullptr), 0);
    EXPECT_EQ(Listing(), Lines{});
}

}  // namespace
