/*
 * Checks how beam sections, orientations and offsets are read for an element collector. GetSection
 * and GetOrientationAndOffset look in the collector's own mesh table, while GetEndSections follows
 * the "Beam Property" of the mesh collector around it. The fixture builds seven collectors in a
 * host database, and the tests load them and ask by load index. Builder calls act on whatever
 * entity or table is current, so their order in the constructor matters. Outputs start with marker
 * values, which shows whether a failed read wrote to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElemManagerFixture.h"
#include "memhost/ValueKind.h"
#include "memhost/ValueRecord.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"

using Memhost::EntityKind;
using Memhost::ValueKind;
using PelmorOrvia::AbaqusBeamDataBuilder;
using PelmorOrvia::SectionOffsetValue;
using PelmorOrvia::SectionOrientationValue;
using PelmorOrvia::SectionRefValue;

namespace {

using Values = std::vector<double>;

// A section reference no builder made: fore section 99, no host value.
SectionRefValue Untouched() {
    SectionRefValue value;
    value.SetForeSection(99);
    return value;
}

// Both marks must still be there, so a read that set only the host value or only the fore section
// counts as a change.
bool IsUntouched(const SectionRefValue& value) {
    return value.GetHost() == nullptr && value.GetForeSection() == 99;
}

// Beam collectors, in load order:
//   0 Plain    mesh table: section Round, orientation (0, 0, 1), offset A (1, 2, 3)
//   1 Tapered  mesh table: section Round to Square, "section_offset" a double
//   2 Texted   mesh table: "section" a text
//   3 Bare     mesh table: nothing
// all three in the mesh collector Frame, whose "Beam Property" is Bars (section Round to
// Square); and, alone in their mesh collectors:
//   4 Blocks   "Beam Property" the solid property Block, which has no section
//   5 Free     "Beam Property" set to no physical property
//   6 Worded   "Beam Property" a text
class BeamDataBuilderTest : public ElemManagerTest {
  protected:
    BeamDataBuilderTest() {
        // Sections and properties come first because the later references look them up by name.
        builder.Section("Round", "Rod", 1)
            .Section("Square", "Box1", 2)
            .Physical("Block", "Solid Property", 2)
            .Physical("Bars", "Beam Property", 1);
        // Applies to Bars only while it is the current entity, so this has to follow its Physical
        // call directly.
        Tapering(builder.Value("section"));

        builder.MeshCollector("Frame", "Beam Collector")
            .SetRef("Beam Property", EntityKind::Physical, "Bars")
            .ElementCollector("Plain", "B31")
            .Element(1, {1, 2})
            .Table("mesh");
        // Sets ref alone, which makes a section of constant shape; a tapered one also needs
        // secondRef.
        Add("section", ValueKind::Section).ref = Find(EntityKind::Section, "Round");
        Add("section_orientation", ValueKind::SectionOrientation).first = {0.0, 0.0, 1.0};
        Add("section_offset", ValueKind::SectionOffset).first = {1.0, 2.0, 3.0};
        builder.ElementCollector("Tapered", "B31").Element(2, {1, 2}).Table("mesh");
        // Has to run before the section is added, since it empties the whole table.
        WithoutBeamProperties();
        Tapering(Add("section", ValueKind::Section));
        // The name is right but the value is a plain double, so the offset of Tapered must not be
        // read.
        builder.Set("section_offset", 4.0);
        // The text names an existing section, yet a text is no section reference, and GetSection
        // is expected to refuse it.
        builder.ElementCollector("Texted", "B31")
            .Element(3, {1, 2})
            .Table("mesh")
            .Set("section", "Round");
        builder.ElementCollector("Bare", "B31").Element(4, {1, 2});
        WithoutBeamProperties();

        builder.MeshCollector("Solids", "Beam Collector")
            .SetRef("Beam Property", EntityKind::Physical, "Block")
            .ElementCollector("Blocks", "B31")
            .Element(5, {1, 2});
        builder.MeshCollector("Loose", "Beam Collector")
            .ElementCollector("Free", "B31")
            .Element(6, {1, 2});
        // Here too the text matches a real property, Bars. Narrowing the kinds to String makes it
        // a value that cannot be followed as a reference.
        builder.MeshCollector("Named", "Beam Collector").Set("Beam Property", "Bars");
        builder.Value("Beam Property").kinds = {ValueKind::String};
        builder.ElementCollector("Worded", "B31").Element(7, {1, 2});
    }

    // The current collector's mesh table without the orientation and offset the schema gives
    // a B31.
    void WithoutBeamProperties() {
        const Memhost::EntityRecord& record = builder.Db()->Entity(builder.Current());
        // Goes through the collector's record rather than the current table, so it works for Bare,
        // where no Table call came before. at() throws when the collector has no mesh table.
        builder.Db()->Table(record.tables.at("mesh")).values.clear();
    }

    Memhost::Key Find(EntityKind kind, const std::string& name) const {
        return builder.Find(kind, name);
    }
    // A value of that kind, not null, in the current table.
    Memhost::ValueRecord& Add(const std::string& name, ValueKind kind) {
        builder.Property(name, {kind});
        Memhost::ValueRecord& value = builder.Value(name);
        // Clearing the null flag here leaves callers only the content to fill in, such as ref or
        // first.
        value.isNull = false;
        return value;
    }
    // Makes a section value run from Round to Square.
    Memhost::ValueRecord& Tapering(Memhost::ValueRecord& section) const {
        section.isNull = false;
        section.ref = Find(EntityKind::Section, "Round");
        section.secondRef = Find(EntityKind::Section, "Square");
        return section;
    }

    AbaqusBeamDataBuilder beams;
};

TEST_F(BeamDataBuilderTest, TheSectionOfTheCollectorsMeshTable) {
    ASSERT_EQ(0, Load());
    ASSERT_EQ(7, elements.NumCollectors());
    const struct {
        int collector;
        bool found;
        bool tapered;
    } cases[] = {{0, true, false}, {1, true, true}, {2, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        SectionRefValue section = Untouched();
        SectionOrientationValue orientation;
        SectionOffsetValue offset;
        EXPECT_EQ(c.found, beams.GetSection(section, orientation, offset, elements, c.collector))
            << c.collector;
        EXPECT_EQ(!c.found, IsUntouched(section)) << c.collector;
        EXPECT_EQ(c.tapered, section.IsTapered()) << c.collector;
        // The two outputs between are never written.
        EXPECT_EQ(nullptr, orientation.GetHost()) << c.collector;
        EXPECT_EQ(nullptr, offset.GetHost()) << c.collector;
    }
}

TEST_F(BeamDataBuilderTest, OrientationAndOffsetTakeWhatTheTableHolds) {
    ASSERT_EQ(0, Load());
    const struct {
        int collector;
        bool orientation;
        bool offset;
    } cases[] = {{0, true, true}, {1, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        SectionOrientationValue orientation;
        // The nines show that a missing orientation leaves the earlier vector in place instead of
        // resetting it.
        orientation.Set(1, {9.0, 9.0, 9.0});
        SectionOffsetValue offset;
        // The result is false even for collector 0, where both values are found, so a caller has
        // to look at GetHost to learn what was read.
        EXPECT_FALSE(beams.GetOrientationAndOffset(elements, c.collector, orientation, offset))
            << c.collector;
        EXPECT_EQ(c.orientation, orientation.GetHost() != nullptr) << c.collector;
        EXPECT_EQ(c.orientation ? Values({0.0, 0.0, 1.0}) : Values({9.0, 9.0, 9.0}),
                  orientation.GetVector())
            << c.collector;
        EXPECT_EQ(c.offset, offset.GetHost() != nullptr) << c.collector;
        EXPECT_EQ(c.offset ? Values({1.0, 2.0, 3.0}) : Values(), offset.GetEndAOffset())
            << c.collector;
    }
}

TEST_F(BeamDataBuilderTest, ACollectorWithoutMeshTableReadsNothing) {
    ASSERT_EQ(0, Load());
    // Two failures are set up because each of the two reads below fetches the table once.
    // Collector 0 would otherwise deliver a section, an orientation and an offset.
    db->Aids().InjectFailure("IElementCollector::GetMeshPropertyTable", 1);
    db->Aids().InjectFailure("IElementCollector::GetMeshPropertyTable", 2);
    SectionRefValue section = Untouched();
    SectionOrientationValue orientation;
    SectionOffsetValue offset;
    EXPECT_FALSE(beams.GetSection(section, orientation, offset, elements, 0));
    EXPECT_TRUE(IsUntouched(section));
    EXPECT_FALSE(beams.GetOrientationAndOffset(elements, 0, orientation, offset));
    EXPECT_EQ(nullptr, orientation.GetHost());
    EXPECT_EQ(nullptr, offset.GetHost());
}

TEST_F(BeamDataBuilderTest, EndSectionsComeFromTheBeamProperty) {
    ASSERT_EQ(0, Load());
    const struct {
        int collector;
        bool found;
    } cases[] = {{0, true}, {3, true}, {4, false}, {5, false}, {6, false}};
    for (const auto& c : cases) {
        SectionRefValue start = Untouched();
        SectionRefValue end = Untouched();
        EXPECT_EQ(c.found, beams.GetEndSections(start, end, elements, c.collector)) << c.collector;
        EXPECT_EQ(!c.found, IsUntouched(start)) << c.collector;
        EXPECT_EQ(!c.found, IsUntouched(end)) << c.collector;
        if (c.found) {
            // Each end holds a host value of its own, of the same tapered section.
            EXPECT_TRUE(start.IsTapered()) << c.collector;
            EXPECT_TRUE(end.IsTapered()) << c.collector;
            EXPECT_NE(start.GetHost(), end.GetHost()) << c.collector;
        }
    }
}

TEST_F(BeamDataBuilderTest, ACollectorWithoutHostMeshPassesTheFailureOn) {
    // With nothing loaded the readers throw instead of returning false, so false keeps the meaning
    // that the collector has no such value.
    PelmorOrvia::ElemManager unloaded;
    SectionRefValue start;
    SectionRefValue end;
    EXPECT_EQ("Null mesh manager",
              Failure([&] { beams.GetEndSections(start, end, unloaded, 0); }).message);
    SectionOrientationValue orientation;
    SectionOffsetValue offset;
    EXPECT_EQ("Null mesh manager",
              Failure([&] { beams.GetSection(start, orientation, offset, unloaded, 0); }).message);
}

}  // namespace
