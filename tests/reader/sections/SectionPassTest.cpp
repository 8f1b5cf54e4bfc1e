/*
 * Runs the import's finishing passes over small hand-built decks and checks what they leave in the
 * sections, the element blocks and the listing. A test first stores blocks, sets, materials and
 * sections through the fixture, then calls RunPasses once, then reads the results back by index.
 * The section pass drops sections without elements, numbers the rest, finds their materials and
 * element classes and derives beam profiles. It reads what the initial element pass and the
 * material pass have prepared, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ListingLines.h"
#include "ParsedElements.h"
#include "reader/materials/abrMaterialList.h"

using namespace PelmorOrvia;

namespace {

constexpr double kPiValue = 3.141592653589793;

// The parsed deck's elements, sections and materials, finished by the passes in the order
// the import runs them.
class SectionPassTest : public testing::Test, protected ParsedElements {
  protected:
    // One text parameter of a section keyword: the parameter's id and its text.
    struct Text {
        int id;
        const char* value;
    };

    // Fills the list's current record and stores it. SetKind has to come before AddCurrent,
    // because the kind decides whether the record is kept as a section or as an orientation, and
    // storing resets the record for the next call.
    void Section(int kind, const char* elset, const std::vector<Text>& texts = {},
                 const std::vector<double>& values = {}) {
        sections.AddParameter(PARAM_ELSET, abrParameterValue::OfText(elset));
        for (const Text& text : texts) {
            sections.AddParameter(text.id, abrParameterValue::OfText(text.value));
        }
        sections.AddValues(values.data(), static_cast<int>(values.size()));
        sections.SetKind(kind);
        sections.AddCurrent();
    }

    void Spring(const char* elset, int firstDof) {
        // The integers go into the current record, so they must be set before Section stores and
        // clears it. The first one is the degree of freedom that the pass reads.
        sections.SetIntegerData(firstDof, 0, 0);
        Section(SECTION_SPRING, elset);
    }

    void Orientation(const char* name) {
        sections.AddParameter(PARAM_NAME, abrParameterValue::OfText(name));
        // This kind sends the record to the orientation list, so an orientation doesn't shift the
        // indices of the sections around it.
        sections.SetKind(SECTION_ORIENTATION);
        sections.AddCurrent();
    }

    // Materials are numbered from 1 in the order of these calls; the tests below rely on that when
    // they expect 1 for the first one.
    void Material(const char* name) {
        materials.AddMaterialParameter(PARAM_NAME, abrParameterValue::OfText(name));
        materials.SetDefined();
        materials.AddMaterial();
    }

    // The initial element pass, the material pass and the section pass; what the section pass
    // wrote to the listing.
    std::string RunPasses() {
        // Text written by the initial element pass is caught here and discarded, so the expected
        // strings hold only the section pass's lines.
        ListingLines(listing, [this] { elements.UpdateInitial(sections); });
        materials.Update();
        // The section pass takes the materials as input to turn names into numbers, so they must
        // be updated by now. Its return value, the number of sections dropped, is kept in removed.
        return ListingLines(listing, [this] { removed = sections.Update(materials); });
    }

    // Gives -1 when the parameter isn't there. A stored -1 looks the same, so an expected element
    // class of -1 doesn't tell whether the pass wrote it or left it out.
    static int Int(const abrParameterList& parameters, int id) {
        abrParameterValue value;
        return parameters.Get(id, value) == 1 ? value.intValue : -1;
    }
    int SectionInt(int i, int id) const { return Int(sections.At(i).Parameters(), id); }

    abrMaterialList materials;
    // Stays -1 until RunPasses has run, so a check for 0 can't succeed by accident.
    int removed = -1;
};

}  // namespace

// What counts is whether the deck defines an element for the set, not whether a block holds it.
// GHOST and NOWHERE name nothing and go; LOOSE lists element 900 and stays, although no block
// contains it.
TEST_F(SectionPassTest, SectionsWithoutElementsAreDroppedAndCounted) {
    Range("C3D8", "BRICK", 1, 2);
    Range("C3D4", nullptr, 3, 3);  // a block without ELSET names no section
    Elset("LOOSE", {900});         // a set whose elements are in no block
    Section(SECTION_SOLID, "GHOST");
    Section(SECTION_SOLID, "LOOSE");
    Section(SECTION_SHELL, "NOWHERE");
    Section(SECTION_SOLID, "BRICK");

    EXPECT_EQ(RunPasses(),
              "  ...WARNING : *SOLID SECTION, ELSET=GHOST: the deck defines no element of the "
              "set; the section is left out [left out]\n"
              "  ...WARNING : *SHELL SECTION, ELSET=NOWHERE: the deck defines no element of the "
              "set; the section is left out [left out]\n");
    // Two of four sections are gone, and the survivors move up: BRICK was stored fourth and is now
    // at index 1.
    EXPECT_EQ(removed, 2);
    ASSERT_EQ(sections.Count(), 2);
    const struct {
        const char* elset;
        int elementClass;
        int code;
        int property;
    } expected[] = {{"LOOSE", -1, 47, 1}, {"BRICK", 110, 47, 2}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sections.ElsetAt(i), expected[i].elset);
        EXPECT_EQ(SectionInt(i, PARAM_ELEMENT_CLASS), expected[i].elementClass) << i;
        EXPECT_EQ(SectionInt(i, PARAM_ELEMENT_CLASS_CODE), expected[i].code) << i;
        // Property numbers are given after the removal and run without gaps, so BRICK gets 2 and
        // not 4.
        EXPECT_EQ(sections.PropertyNumberAt(i), expected[i].property) << i;
        EXPECT_EQ(sections.MaterialNumberAt(i), 0) << i;
    }
    // The look-ups follow the new list.
    EXPECT_EQ(sections.FindByElset("BRICK"), 1);
    EXPECT_EQ(sections.FindByElset("GHOST"), -1);
}

TEST_F(SectionPassTest, BeamSectionsGetProfilesAndTheirBlocksTheProfileNumber) {
    Material("STEEL");
    Range("B21", "RECTS", 1, 2);
    Range("B31", "IBEAMS", 3, 3);
    Range("PIPE31", "PIPES", 4, 4);
    Range("C3D8", "BRICKS", 5, 5);
    Elset("SOMEBEAMS", {1});
    Section(SECTION_BEAM, "RECTS", {{PARAM_SECTION, "RECT"}, {PARAM_MATERIAL, "STEEL"}},
            {10.0, 20.0});
    Section(SECTION_SOLID, "BRICKS");
    // Fewer values than the shape's formulas read: the missing ones are 0.
    Section(SECTION_BEAM, "IBEAMS", {{PARAM_SECTION, "I"}}, {1.0, 2.0});
    Section(SECTION_BEAM, "PIPES", {{PARAM_SECTION, "PIPE"}}, {3.0});
    // On a set, not a block: numbered and named, nothing derived.
    Section(SECTION_BEAM, "SOMEBEAMS", {{PARAM_SECTION, "BOX"}}, {4.0, 5.0, 1.0, 1.0, 1.0, 1.0});

    EXPECT_EQ(RunPasses(), "");
    EXPECT_EQ(removed, 0);
    // The four beam sections raise the counter, including SOMEBEAMS, which gets a number without
    // derived geometry.
    EXPECT_EQ(sections.ProfileCounter(), 4);

    // At hands out a copy, so it is held in a named variable as long as the reference to its
    // profile below is used.
    const abrSection rect = sections.At(0);
    EXPECT_EQ(SectionInt(0, PARAM_ELEMENT_CLASS), 21);
    EXPECT_EQ(SectionInt(0, PARAM_ELEMENT_CLASS_CODE), 46);
    EXPECT_EQ(rect.MaterialNumber(), 1);
    const abrBeamProfile& profile = rect.BeamProfile();
    EXPECT_EQ(profile.number, 1);
    EXPECT_EQ(profile.name, "RECT_1");
    EXPECT_EQ(profile.shapeCode, 7);
    EXPECT_EQ(std::vector<double>(profile.dimensions, profile.dimensions + 6),
              (std::vector<double>{10, 20, 0, 0, 0, 0}));
    // The derived geometry is spread over the groups: the area goes to the start of group 0, and
    // the perimeter and the two offsets to the last three places of group 2. For 10 by 20 these
    // are 200, then 60, 5 and 10.
    EXPECT_EQ(std::vector<double>(profile.groups[0], profile.groups[0] + 6),
              (std::vector<double>{200, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<double>(profile.groups[2], profile.groups[2] + 6),
              (std::vector<double>{0, 0, 0, 60, 5, 10}));
    // Presets stay.
    EXPECT_EQ(profile.factors[3], 1.0);
    EXPECT_EQ(profile.codes[0], 11);
    // The number is also written to the block with the section's ELSET, which links the elements
    // to their profile. The brick block below must stay without it.
    EXPECT_EQ(Int(elements.BlockByElset("RECTS")->Parameters(), PARAM_BEAM_PROFILE_NUMBER), 1);

    EXPECT_EQ(sections.At(1).BeamProfile().number, 0);  // a solid
    EXPECT_EQ(Int(elements.BlockByElset("BRICKS")->Parameters(), PARAM_BEAM_PROFILE_NUMBER), -1);

    // Copied by value, since the section returned by At lives only until the end of this
    // statement.
    const abrBeamProfile ibeam = sections.At(2).BeamProfile();
    EXPECT_EQ(ibeam.name, "I_2");
    EXPECT_EQ(std::vector<double>(ibeam.dimensions, ibeam.dimensions + 6),
              (std::vector<double>{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ibeam.groups[0][0], 0.0);
    EXPECT_EQ(ibeam.groups[2][3], 4.0);  // 2h
    EXPECT_EQ(ibeam.groups[2][4], 0.0);

    const abrBeamProfile pipe = sections.At(3).BeamProfile();
    EXPECT_EQ(pipe.name, "PIPE_3");
    EXPECT_EQ(pipe.shapeCode, 2);
    EXPECT_EQ(pipe.dimensions[0], 6.0);
    EXPECT_EQ(pipe.groups[0][0], 0.0);
    // A radius of 3 without a wall thickness still has an outer perimeter of 2 * 3 * pi, while the
    // area checked above is 0.
    EXPECT_DOUBLE_EQ(pipe.groups[2][3], 6 * kPiValue);

    const abrBeamProfile box = sections.At(4).BeamProfile();
    EXPECT_EQ(box.number, 4);
    EXPECT_EQ(box.name, "BOX_4");
    EXPECT_EQ(box.shapeCode, 1);
    // Deriving from 4, 5 and walls of 1 would have put 4 here; the 0 shows that the formulas did
    // not run for a set.
    EXPECT_EQ(box.dimensions[0], 0.0);
    EXPECT_EQ(box.groups[0][0], 0.0);
}

// The property number is a running count over the kinds that take one, so it isn't the index plus
// one. The composite shell at index 1 takes none, which gives the shell on C number 2 at index 2.
TEST_F(SectionPassTest, PropertyAndOrientationNumbersByKind) {
    Range("C3D8", "A", 1, 1);
    Range("S4R", "B", 2, 2);
    Range("S4R", "C", 3, 3);
    Range("S4R", "D", 4, 4);
    Orientation("ORI1");
    Orientation("ORI2");
    Section(SECTION_SOLID, "A", {{PARAM_ORIENTATION, "ORI2"}});
    Section(SECTION_SHELL_COMPOSITE, "B", {{PARAM_ORIENTATION, "ORI1"}});
    Section(SECTION_SHELL, "C", {{PARAM_ORIENTATION, "ori1"}});  // stored upper-cased
    Section(SECTION_SHELL, "D", {{PARAM_ORIENTATION, "NOPE"}});
    Section(SECTION_MASS, "A", {{PARAM_ORIENTATION, "ORI1"}});
    Section(SECTION_BEAM_GENERAL, "D");
    // The listing is ignored here; only the numbers matter.
    RunPasses();

    const struct {
        int property;     // -1: none
        int orientation;  // -1: none
    } expected[] = {{1, 2}, {-1, -1}, {2, 1}, {3, -1}, {4, -1}, {5, -1}};
    ASSERT_EQ(sections.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sections.PropertyNumberAt(i), expected[i].property) << i;
        // An orientation number needs both a kind that takes one and a name that is found. The
        // mass names ORI1 but its kind takes none, and the shell on D names NOPE, which doesn't
        // exist.
        EXPECT_EQ(SectionInt(i, PARAM_ORIENTATION_NUMBER), expected[i].orientation) << i;
    }
    EXPECT_EQ(Int(sections.OrientationAt(0).Parameters(), PARAM_ORIENTATION_NUMBER), 1);
    EXPECT_EQ(Int(sections.OrientationAt(1).Parameters(), PARAM_ORIENTATION_NUMBER), 2);
    EXPECT_EQ(sections.SectionByPropertyNumber(2).GetElset(), "C");
}

// The block's element type doesn't settle the class: three blocks are SPRINGA, yet the first
// degree of freedom puts AXIAL (2) in class 133 and ROTATIONAL (5) and ODD (9) in 134.
TEST_F(SectionPassTest, SpringsTakeTheirClassFromTheFirstDofAndCountTheirNodes) {
    Block("SPRINGA", "ROTATIONAL", {{1, {1, 2}}});
    Block("SPRINGA", "AXIAL", {{2, {3, 4}}});
    Block("SPRING1", "GROUNDED", {{3, {5}}});
    Block("SPRINGA", "ODD", {{4, {6, 7}}});
    Elset("LOST", {700});
    Spring("ROTATIONAL", 5);
    Spring("AXIAL", 2);
    Spring("GROUNDED", 1);
    Spring("LOST", 4);  // its first element is in no block: nothing is read through it
    Spring("ODD", 9);
    EXPECT_EQ(RunPasses(), "");

    const struct {
        int elementClass;
        int code;
        int nodes;  // -1: no spring node count
    } expected[] = {{134, 45, 2}, {133, 46, 2}, {133, 46, 1}, {-1, 47, -1}, {134, 45, 2}};
    ASSERT_EQ(sections.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(SectionInt(i, PARAM_ELEMENT_CLASS), expected[i].elementClass) << i;
        EXPECT_EQ(SectionInt(i, PARAM_ELEMENT_CLASS_CODE), expected[i].code) << i;
        // The count comes from the connectivity of the set's first element: two nodes for the
        // SPRINGA blocks, one for SPRING1. LOST has no such element to read, so the parameter is
        // not written.
        EXPECT_EQ(SectionInt(i, PARAM_SPRING_NODE_COUNT), expected[i].nodes) << i;
    }
}

// The name is looked for in MATERIAL first, then in BEHAVIOR for a gasket, and a shell that names
// nothing tries its ELSET. So GSTEEL gets STEEL (1) rather than GB (2), and SKIN gets the material
// of the same name (3).
TEST_F(SectionPassTest, MaterialNumbersAndTheirWarnings) {
    Material("STEEL");
    Material("GB");
    Material("SKIN");
    Material("PLY");
    Material("PT");
    const char* elsets[] = {"G1", "G2", "SKIN", "HULL", "S", "PLY", "PLY2", "PT", "GSTEEL"};
    for (int i = 0; i < 9; ++i) {
        // A block of one element for each set (1, 11, 21 and so on) keeps the pass from dropping a
        // section, so the indices below match elsets.
        Range("C3D8", elsets[i], 10 * i + 1, 10 * i + 1);
    }
    Section(SECTION_GASKET, "G1", {{PARAM_BEHAVIOR, "GB"}});
    Section(SECTION_GASKET, "G2");
    Section(SECTION_SHELL, "SKIN");
    Section(SECTION_SHELL, "HULL");
    Section(SECTION_SOLID, "S", {{PARAM_MATERIAL, "UNKNOWN"}});
    // Storing a section clears its parameters, so COMPOSITE has to be added again before the
    // second composite shell.
    sections.AddParameter(PARAM_COMPOSITE, abrParameterValue::OfInt(1));
    Section(SECTION_SHELL_COMPOSITE, "PLY");
    sections.AddParameter(PARAM_COMPOSITE, abrParameterValue::OfInt(1));
    Section(SECTION_SHELL_COMPOSITE, "PLY2");
    Section(SECTION_MASS, "PT");
    Section(SECTION_GASKET, "GSTEEL", {{PARAM_MATERIAL, "STEEL"}, {PARAM_BEHAVIOR, "GB"}});

    EXPECT_EQ(RunPasses(),
              "  ...WARNING : *GASKET SECTION, ELSET=G2 names no material: its elements get "
              "none [left out]\n"
              "  ...WARNING : *SOLID SECTION, ELSET=S names the material UNKNOWN, which the deck "
              "does not define: its elements get no material [left out: parameter MATERIAL]\n"
              "  ...WARNING : *SHELL SECTION, ELSET=PLY2 names the material PLY2, which the deck "
              "does not define: its elements get no material [left out]\n");
    const int expected[] = {2, 0, 3, 0, 0, 4, 0, 0, 1};
    ASSERT_EQ(sections.Count(), 9);
    for (int i = 0; i < 9; ++i) {
        // A 0 comes with a warning for G2, S and PLY2 but silently for HULL and PT. The mass on PT
        // isn't matched by its ELSET, although a material PT exists.
        EXPECT_EQ(sections.MaterialNumberAt(i), expected[i]) << elsets[i];
    }
}

// Covers sets whose own elements lead to no block, so that the class must come from related sets.
// BLK starts at 1000 so that 999 is the smallest element of GRP and the direct way fails first.
TEST_F(SectionPassTest, ElementClassesThroughElsetDefinitionsAndElementTypes) {
    Range("C3D8", "BLK", 1000, 1001);
    Range("C3D4", "BLK", 1002, 1002);
    Range("S4R", "SHL", 1, 2);
    // GRP's smallest element is in no block: its first member set gives the class.
    Elset("GRP", {999}, {"BLK"});
    // PART's only element is in no block: the set that lists it gives the class.
    Elset("PART", {998});
    Elset("OUTER", {}, {"PART", "SHL"});
    Section(SECTION_SOLID, "GRP");
    Section(SECTION_SHELL, "PART");
    EXPECT_EQ(RunPasses(), "");

    EXPECT_EQ(SectionInt(0, PARAM_ELEMENT_CLASS), 110);
    // OUTER lists PART next to SHL, so PART takes the class of the S4R elements, 90.
    EXPECT_EQ(SectionInt(1, PARAM_ELEMENT_CLASS), 90);
    EXPECT_EQ(SectionInt(1, PARAM_ELEMENT_CLASS_CODE), 80);
    // BLK's blocks find the section on GRP, which lists BLK.
    EXPECT_EQ(sections.At(0).ElementTypes(), "C3D8    C3D4    ");
    // The types are collected from the blocks' side. SHL is listed by OUTER, which has no section,
    // so its block never reaches the section on PART, even though PART took its class from there.
    EXPECT_EQ(sections.At(1).ElementTypes(), "");
}
