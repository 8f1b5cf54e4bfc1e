/*
 * Exercises the section list as the deck reader fills it, mostly before a finishing pass has run.
 * Setters write into one current record; AddCurrent stores a copy in the section or the
 * orientation list, depending on the kind, and resets most of the record. The look-ups then search
 * the stored records by index, ELSET, property number or name and answer a miss with a neutral
 * record or a sentinel. Many tests therefore depend on the order of setting, storing and asking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParsedElements.h"

using namespace PelmorOrvia;

namespace {

class SectionListTest : public testing::Test, protected ParsedElements {
  protected:
    void Text(int id, const char* text) {
        sections.AddParameter(id, abrParameterValue::OfText(text));
    }

    // A section keyword with ELSET and its values, stored with the kind.
    void Section(int kind, const char* elset, const std::vector<double>& values = {}) {
        // A null name leaves the parameter out altogether, which is not the same as an empty
        // ELSET.
        if (elset != nullptr) {
            Text(PARAM_ELSET, elset);
        }
        sections.AddValues(values.data(), static_cast<int>(values.size()));
        // The kind must be set before AddCurrent, which uses it to choose the list that receives
        // the record.
        sections.SetKind(kind);
        sections.AddCurrent();
    }

    void Orientation(const char* name) {
        Text(PARAM_NAME, name);
        // Fills in the axis and angle that apply when the deck gives no rotation; the first test
        // reads them back as axis 1 and angle 0.
        sections.SetOrientationDefaults();
        sections.SetKind(SECTION_ORIENTATION);
        sections.AddCurrent();
    }

    // Gives the record being filled a property number, which is otherwise the section pass's work.
    // It has to be called before Section, which stores and clears that record.
    void Number(int property) {
        abrSection& last = sections.Current();
        last.Parameters().Add(PARAM_PROPERTY_NUMBER, abrParameterValue::OfInt(property));
    }
};

}  // namespace

TEST_F(SectionListTest, OrientationsAreKeptApartFromSections) {
    Section(SECTION_SOLID, "A", {1.0});
    Orientation("ORI");
    Section(SECTION_SHELL, "B", {0.5});
    ASSERT_EQ(sections.Count(), 2);
    ASSERT_EQ(sections.OrientationCount(), 1);
    EXPECT_EQ(sections.At(0).GetElset(), "A");
    // B was stored after the orientation but is still section 1, because the two lists are indexed
    // separately.
    EXPECT_EQ(sections.At(1).GetElset(), "B");
    EXPECT_EQ(sections.At(1).ShellThickness(), 0.5);
    EXPECT_EQ(sections.OrientationAt(0).Kind(), SECTION_ORIENTATION);
    // The start values differ from the expected defaults, so the check fails if the getter writes
    // nothing.
    int axis = 0;
    double angle = -1.0;
    sections.OrientationAt(0).GetLocalAxisRotation(axis, angle);
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(angle, 0.0);

    // Out of range: empty records of kind 1000.
    for (int i : {-1, 2}) {
        // Index 2 is just past the two sections. A bad index is no error, so callers have to test
        // the kind, or the -1 from the number look-ups.
        EXPECT_EQ(sections.At(i).Kind(), SECTION_NONE) << i;
        EXPECT_EQ(sections.OrientationAt(i).Kind(), SECTION_NONE) << i;
        EXPECT_EQ(sections.PropertyNumberAt(i), -1) << i;
        EXPECT_EQ(sections.MaterialNumberAt(i), -1) << i;
    }
    // Handed out as copies.
    sections.At(0).AddValues(std::vector<double>{9.0}.data(), 1);
    // Had At returned a reference, the 9.0 added above would show up here as a second value.
    EXPECT_EQ(sections.At(0).Values(), (std::vector<double>{1.0}));
}

TEST_F(SectionListTest, StoringResetsTheCurrentRecordButItsProfileTypesAndFoundFlag) {
    // Refers to the list's one working record. It stays usable after AddCurrent, which resets this
    // same object instead of replacing it.
    abrSection& current = sections.Current();
    Text(PARAM_SECTION, "RECT");
    const double a[3] = {1, 2, 3};
    const double b[3] = {4, 5, 6};
    const int nodes[2] = {7, 8};
    const double line[4] = {1, 2, 3, 4};
    sections.SetOrientationPoints(a, b);
    sections.AddOrientationNodes(nodes, 2);
    sections.SetLocalAxisRotation(3, 45.0);
    sections.SetDirection(1, 1, 1);
    sections.SetIntegerData(1, 2, 3);
    // This also adds a first segment, which is why Segments must be empty again after storing.
    sections.StartArbitrarySection(2, 0, 0, 1, 0, 0.1);
    sections.AddLayerWithAngle(0.1, 3, "STEEL", 45.0);
    sections.SetCentroid(1, 2);
    sections.SetShearCenter(3, 4);
    sections.AddValues(line, 4);
    // From here on the fields that survive storing are set, directly on the record.
    current.BeamProfile().number = 4;
    current.AddElementType("B31");
    current.SetFoundFlag(0);
    sections.SetKind(SECTION_BEAM);
    sections.AddCurrent();

    // The reset returns the kind to SECTION_NONE, so the next record has to set its own before it
    // is stored.
    EXPECT_EQ(current.Kind(), SECTION_NONE);
    EXPECT_EQ(current.Parameters().Count(), 0);
    EXPECT_TRUE(current.Values().empty());
    EXPECT_TRUE(current.Segments().empty());
    EXPECT_EQ(current.SegmentCount(), 0);
    EXPECT_EQ(current.LayerCount(), 0);
    EXPECT_TRUE(current.OrientationNodes().empty());
    EXPECT_FALSE(current.HasCentroid());
    EXPECT_FALSE(current.HasShearCenter());
    // Filled with 9 beforehand, so the zeros below must come from the getter and not from
    // untouched memory.
    double outA[3] = {9, 9, 9};
    double outB[3] = {9, 9, 9};
    current.GetOrientationPoints(outA, outB);
    EXPECT_EQ(std::vector<double>(outA, outA + 3), (std::vector<double>{0, 0, 0}));
    double direction[3] = {9, 9, 9};
    current.GetDirection(direction);
    EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0, 0}));
    int integers[3] = {9, 9, 9};
    current.GetIntegerData(integers);
    EXPECT_EQ(std::vector<int>(integers, integers + 3), (std::vector<int>{0, 0, 0}));
    // Kept.
    EXPECT_EQ(current.BeamProfile().number, 4);
    EXPECT_EQ(current.ElementTypes(), "B31     ");
    EXPECT_EQ(current.FoundFlag(), 0);

    // The stored copy holds it all.
    const abrSection stored = sections.At(0);
    EXPECT_EQ(stored.Values(), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(stored.LayerAt(0).GetMaterial(), "STEEL");
    // Tells that the layer was added with an angle, here 45.
    EXPECT_EQ(stored.LayerAt(0).AngleGiven(), 1);
    EXPECT_EQ(stored.LayerAt(1).Thickness(), 0.0);  // out of range: an empty layer
    double x = 0, y = 0;
    stored.GetShearCenter(x, y);
    EXPECT_EQ(std::vector<double>({x, y}), (std::vector<double>{3, 4}));
}

// A new segment starts where the last one ended, so only its end point and thickness are passed.
// After the segment ending at (2, 0), a call with (2, 3) gives the line from (2, 0) to (2, 3).
TEST_F(SectionListTest, ArbitrarySegmentsChainFromTheLastEnd) {
    sections.AddSegmentFromLast(1, 1, 0.2);  // no segment yet: from the origin
    // Opens at explicit coordinates, so it doesn't continue from (1, 1). The segment already there
    // is kept, not cleared.
    sections.StartArbitrarySection(3, 0, 0, 2, 0, 0.1);
    sections.AddSegmentFromLast(2, 3, 0.2);
    sections.AddSegmentFromLast(0, 3, 0.3);
    const std::vector<abrSectionSegment>& segments = sections.Current().Segments();
    ASSERT_EQ(segments.size(), 4u);
    // The count is the first argument of StartArbitrarySection, not the size of the list: it is 3
    // while four segments are stored.
    EXPECT_EQ(sections.SegmentCount(), 3);
    const double expected[][5] = {
        {0, 0, 1, 1, 0.2}, {0, 0, 2, 0, 0.1}, {2, 0, 2, 3, 0.2}, {2, 3, 0, 3, 0.3}};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const abrSectionSegment& s = segments[i];
        EXPECT_EQ(std::vector<double>({s.x1, s.y1, s.x2, s.y2, s.thickness}),
                  std::vector<double>(expected[i], expected[i] + 5))
            << i;
    }
}

// The direction preset is the same in the three cases, but the integers 5, 20 and 6 appear only
// for ELBOW. SECTION therefore has to be in the record before SetBeamDefaults is called.
TEST_F(SectionListTest, BeamDefaultsPresetElbowIntegers) {
    const struct {
        const char* section;
        std::vector<int> integers;
    } cases[] = {{"ELBOW", {5, 20, 6}}, {"PIPE", {0, 0, 0}}, {nullptr, {0, 0, 0}}};
    for (const auto& c : cases) {
        if (c.section != nullptr) {
            Text(PARAM_SECTION, c.section);
        }
        sections.SetBeamDefaults();
        double direction[3];
        int integers[3];
        sections.Current().GetDirection(direction);
        sections.Current().GetIntegerData(integers);
        EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 0, -1}));
        EXPECT_EQ(std::vector<int>(integers, integers + 3), c.integers);
        // Storing clears the integers; otherwise the PIPE case would still find the elbow's 5, 20
        // and 6.
        sections.AddCurrent();
    }
}

// ---- Section and orientation look-ups ------------------------------------------------------

TEST_F(SectionListTest, FindByElsetFollowsElsetDefinitionsBothWays) {
    Elset("A", {1});
    Elset("B", {}, {"A"});
    // Only B has a section, so asking for A can succeed only through the definition that lists it.
    Section(SECTION_SOLID, "B");
    EXPECT_EQ(sections.FindByElset("A"), 0);  // A is listed by B, which has the section
    EXPECT_EQ(sections.FindByElset("B"), 0);
    EXPECT_EQ(sections.FindByElset("C"), -1);

    Section(SECTION_SHELL, "A");
    // Sections 0 (on B) and 1 (on A) both match now, and the lower index wins, not the direct
    // name.
    EXPECT_EQ(sections.FindByElset("A"), 0);  // the first section of either name

    // A later definition listing A overrides: now A's alias is C.
    Elset("C", {}, {"A"});
    // C has no section yet, and B no longer counts for A, so A's own section at index 1 is found.
    EXPECT_EQ(sections.FindByElset("A"), 1);
    Section(SECTION_MASS, "C");
    // The section on C at index 2 matches too, but index 1 comes first.
    EXPECT_EQ(sections.FindByElset("A"), 1);
    EXPECT_EQ(sections.FindByElset("C"), 2);

    // This look-up gives the first definition that lists A, while FindByElset above follows the
    // last one. The two can therefore name different sets for the same member.
    EXPECT_EQ(sections.DefiningElsetName("A"), "B");
    EXPECT_EQ(sections.DefiningElsetName("B"), "");
    // The opposite direction: from a set to the first set it lists, or an empty text if it lists
    // none.
    EXPECT_EQ(sections.FirstMemberElset("C"), "A");
    EXPECT_EQ(sections.FirstMemberElset("A"), "");

    // A block asks by its ELSET.
    Range("C3D8", "B", 5, 5);
    // SectionNumber counts from 1 with 0 for no section, while GetSection returns the index with
    // -1 for none. The section on B thus gives 1 here and 0 below.
    EXPECT_EQ(elements.BlockAt(0).SectionNumber(sections), 1);
    abrSection found;
    EXPECT_EQ(elements.BlockAt(0).GetSection(sections, found), 0);
    EXPECT_EQ(found.Kind(), SECTION_SOLID);
    Range("C3D8", "NONE", 6, 6);
    EXPECT_EQ(elements.BlockAt(1).SectionNumber(sections), 0);
    EXPECT_EQ(elements.BlockAt(1).GetSection(sections, found), -1);
}

TEST_F(SectionListTest, FirstMemberElsetSkipsDefinitionsWithoutMembers) {
    // A set may be defined more than once. The first definition of G holds only an element, so the
    // search goes on to the second, whose first member is H.
    Elset("G", {1});
    Elset("G", {}, {"H", "I"});
    EXPECT_EQ(sections.FirstMemberElset("G"), "H");
}

TEST_F(SectionListTest, LookUpsByNumberAndNameHandOutNeutralRecordsWhenNothingMatches) {
    // Both sections get the same number, to show that the look-up stops at the first match.
    Number(3);
    Section(SECTION_SOLID, "A", {1.0});
    Number(3);
    Section(SECTION_SHELL, "B", {2.0});
    Orientation("ORI");
    // Marks only the second ORI as a coordinates definition, which is how the check below tells
    // the two records apart.
    Text(PARAM_DEFINITION, "COORDINATES");
    Orientation("ORI");

    EXPECT_EQ(sections.PropertyNumberAt(0), 3);
    EXPECT_EQ(sections.SectionByPropertyNumber(3).Values(), (std::vector<double>{1.0}));
    const abrSection unknown = sections.SectionByPropertyNumber(7);
    EXPECT_EQ(unknown.Kind(), SECTION_NONE);
    // A missing section is flagged with 0, but a missing orientation below keeps 1. For
    // orientations only the kind SECTION_NONE shows that nothing was found.
    EXPECT_EQ(unknown.FoundFlag(), 0);

    EXPECT_FALSE(sections.OrientationByName("ORI").IsCoordinatesDefinition());  // the first
    // The name is compared exactly, so lower case doesn't find ORI.
    const abrSection missing = sections.OrientationByName("ori");
    EXPECT_EQ(missing.Kind(), SECTION_NONE);
    EXPECT_EQ(missing.FoundFlag(), 1);
}

// Section points are read after their section has been stored, so they go to the last stored
// section and not to the current record. An orientation stored in between doesn't receive them.
TEST_F(SectionListTest, SectionPointsLandOnTheSectionStoredLast) {
    const double points[] = {1.0, -1.0};
    sections.AddSectionPoints(points, 2);  // no section yet: nothing
    Section(SECTION_BEAM, "BEAMS");
    Orientation("ORI");
    sections.AddSectionPoints(points, 2);
    EXPECT_EQ(sections.At(0).SectionPoints(), (std::vector<double>{1.0, -1.0}));
    EXPECT_TRUE(sections.OrientationAt(0).SectionPoints().empty());

    // Here the kind of the current record matters: while it is an orientation, the points are
    // dropped, and the section keeps its two values.
    sections.SetKind(SECTION_ORIENTATION);  // while an orientation is read: nothing
    sections.AddSectionPoints(points, 1);
    EXPECT_EQ(sections.At(0).SectionPoints().size(), 2u);
}

TEST_F(SectionListTest, ElementTypesKeepEightCharactersAndTwelveFields) {
    abrSection section;
    // An empty type takes no field.
    section.AddElementType("");
    section.AddElementType("SPRINGA");
    section.AddElementType("C3D20RHT");
    // Cut to eight characters this equals the type before it, and a type already present isn't
    // added again, so two fields remain.
    section.AddElementType("C3D20RHTX");  // the same eight characters
    section.AddElementType("SPRINGA");
    EXPECT_EQ(section.ElementTypes(), "SPRINGA C3D20RHT");
    for (int i = 0; i < 12; ++i) {
        // Two fields are taken, so T0 to T9 fill the other ten and T10 and T11 are dropped without
        // an error.
        section.AddElementType("T" + std::to_string(i));
    }
    EXPECT_EQ(section.ElementTypeCount(), 12);
    // Position 80 is where the eleventh field starts (10 * 8), so the last two fields are T8 and
    // T9.
    EXPECT_EQ(section.ElementTypes().substr(80), "T8      T9      ");
}

// Without the section pass a beam's values stay raw: 10 and 20 are stored, but no profile number,
// name or shape code is assigned. The presets are there from the start and don't depend on the
// conversion.
TEST_F(SectionListTest, AnUnconvertedProfileKeepsItsPresets) {
    Section(SECTION_BEAM, "A", {10, 20});
    const abrSection stored = sections.At(0);
    const abrBeamProfile& profile = stored.BeamProfile();
    EXPECT_EQ(profile.number, 0);
    EXPECT_EQ(profile.shapeCode, 0);
    EXPECT_EQ(profile.name, "");
    EXPECT_EQ(profile.factors[3], 1.0);
    EXPECT_EQ(std::vector<int>(profile.codes, profile.codes + 6),
              (std::vector<int>{11, 7, 8, 14, 1, 1}));
    EXPECT_EQ(std::vector<int>(profile.flags, profile.flags + 4), (std::vector<int>{0, 0, 1, 11}));
    EXPECT_EQ(profile.scale, 1.0);
    EXPECT_EQ(sections.ProfileCounter(), 0);
}

// What the first value means depends on the kind. It is a mass for MASS and a thickness for the
// two plain shell kinds; a composite shell or a membrane reports 0 for both, although a value is
// stored.
TEST_F(SectionListTest, ValuesByKind) {
    const struct {
        int kind;
        std::vector<double> values;
        int nodalThickness;  // -1: none given
        double mass, thickness;
        bool nodal;
    } cases[] = {
        {SECTION_MASS, {2.5}, -1, 2.5, 0.0, false},
        {SECTION_MASS, {}, -1, 0.0, 0.0, false},
        {SECTION_SHELL, {0.1}, 1, 0.0, 0.1, true},
        {SECTION_SHELL_GENERAL, {0.2}, 0, 0.0, 0.2, false},
        {SECTION_SHELL_COMPOSITE, {0.3}, 1, 0.0, 0.0, false},
        {SECTION_MEMBRANE, {0.4}, 1, 0.0, 0.0, false},
        {SECTION_SHELL, {}, 1, 0.0, 0.0, true},
    };
    for (const auto& c : cases) {
        abrSection section;
        section.SetKind(c.kind);
        section.AddValues(c.values.data(), static_cast<int>(c.values.size()));
        // Leaves the parameter out for -1, so that a missing flag and a flag of 0 are covered
        // separately.
        if (c.nodalThickness >= 0) {
            section.Parameters().Add(PARAM_NODALTHICKNESS,
                                     abrParameterValue::OfInt(c.nodalThickness));
        }
        EXPECT_EQ(section.MassValue(), c.mass) << c.kind;
        EXPECT_EQ(section.ShellThickness(), c.thickness) << c.kind;
        // The flag decides together with the kind: with 1 given, the shell answers true, even
        // without values, but the composite shell and the membrane answer false.
        EXPECT_EQ(section.UsesNodalThickness(), c.nodal) << c.kind;
        // -1 means that no number has been assigned yet. The section pass turns it into 0 when it
        // finds no material.
        EXPECT_EQ(section.MaterialNumber(), -1) << c.kind;
    }
}

// The texts must match as a whole but not in case: "arbitrary" counts, GENERALX doesn't, and
// NONLINEAR GENERAL isn't also taken for GENERAL. COMPOSITE is judged by its integer, so giving it
// as 0 counts as not composite.
TEST_F(SectionListTest, PredicatesOfTheCurrentRecordCompareByTheParameterKind) {
    const struct {
        int id;
        abrParameterValue value;
        bool arbitrary, general, nonlinear, composite, coordinates;
    } cases[] = {
        {PARAM_SECTION, abrParameterValue::OfText("arbitrary"), true, false, false, false, false},
        {PARAM_SECTION, abrParameterValue::OfText("GENERAL"), false, true, false, false, false},
        {PARAM_SECTION, abrParameterValue::OfText("NONLINEAR GENERAL"), false, false, true, false,
         false},
        {PARAM_SECTION, abrParameterValue::OfText("GENERALX"), false, false, false, false, false},
        {PARAM_COMPOSITE, abrParameterValue::OfInt(1), false, false, false, true, false},
        {PARAM_COMPOSITE, abrParameterValue::OfInt(0), false, false, false, false, false},
        {PARAM_DEFINITION, abrParameterValue::OfText("COORDINATES"), false, false, false, false,
         true},
        {PARAM_DEFINITION, abrParameterValue::OfText("NODES"), false, false, false, false, false},
    };
    for (const auto& c : cases) {
        sections.AddParameter(c.id, c.value);
        EXPECT_EQ(sections.IsArbitrary(), c.arbitrary) << c.value.text;
        EXPECT_EQ(sections.IsGeneralSection(), c.general) << c.value.text;
        EXPECT_EQ(sections.IsNonlinearGeneralSection(), c.nonlinear) << c.value.text;
        EXPECT_EQ(sections.IsComposite(), c.composite) << c.value.intValue;
        EXPECT_EQ(sections.IsCoordinatesDefinition(), c.coordinates) << c.value.text;
        abrParameterValue out;
        EXPECT_EQ(sections.GetParameter(c.id, out), 1);
        // Clears the parameters, so that the SECTION of one case can't answer for the next.
        sections.AddCurrent();
    }
}

// ---- Pipe and elbow sections ---------------------------------------------------------------

TEST_F(SectionListTest, PipeOrElbowAsksTheBlockOfTheElset) {
    Range("PIPE31", "PIPES", 1, 1);
    Range("ELBOW31", "ELBOWS", 2, 2);
    Range("ELBOW32", "BENDS", 3, 3);
    Range("B31", "BEAMS", 4, 4);
    const struct {
        const char* elset;
        const char* section;
        std::vector<double> values;
        int answer;
    } cases[] = {
        {"PIPES", "PIPE", {1, 0.1}, 1},
        {"BEAMS", "PIPE", {1, 0.1}, 0},
        {"NONE", "ELBOW", {}, 1},
        {"NONE", "PIPE", {}, 0},
        {nullptr, "ELBOW", {}, 1},
        {"BENDS", "ELBOW", {1, 0.1, 2}, 1},
        {"ELBOWS", "ELBOW", {1, 0.1, 0}, 1},
    };
    for (const auto& c : cases) {
        if (c.elset != nullptr) {
            Text(PARAM_ELSET, c.elset);
        }
        // The question is put to the current record, so its ELSET, SECTION and values must be in
        // place before the call and the record may only be stored after it.
        Text(PARAM_SECTION, c.section);
        sections.AddValues(c.values.data(), static_cast<int>(c.values.size()));
        // The block's element type decides if the ELSET has a block: BEAMS is B31 and gives 0
        // despite SECTION=PIPE. Without a block only ELBOW gives 1. The call also has an effect:
        // for ELBOWS, whose third value is 0, it changes the block's parameters.
        EXPECT_EQ(sections.IsPipeOrElbow(), c.answer) << (c.elset ? c.elset : "-") << c.section;
        sections.AddCurrent();
    }
    // Only the elbow block whose section's third value is 0 takes the codes of pipes.
    const abrElementBlock& elbows = *elements.BlockByElset("ELBOWS");
    abrParameterValue value;
    for (int id : {PARAM_DESCRIPTOR_CODE, PARAM_PROPERTY_CODE, PARAM_ELEMENT_CLASS}) {
        ASSERT_EQ(elbows.Parameters().Get(id, value), 1) << id;
        EXPECT_EQ(value.intValue, 31) << id;
        // The third value of BENDS is 2, so its block has gained none of these parameters.
        EXPECT_EQ(elements.BlockByElset("BENDS")->Parameters().Get(id, value), 0) << id;
    }
    // The block's own class query follows the stored parameter, so later steps treat this ELBOW31
    // block as class 31.
    EXPECT_EQ(elbows.ElementClass(), 31);
}
