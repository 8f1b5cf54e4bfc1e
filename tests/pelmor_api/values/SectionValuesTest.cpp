/*
 * Checks the comparison, setters and host loading of three value types: a section reference, an
 * orientation and an offset. An orientation and an offset can be merged into a reference, which
 * then holds them for its fore and aft ends. Equals and Less are tested together because their
 * tolerances differ between the types, so one cannot be derived from the other. The later tests
 * put records into an in-memory host table and read them through its interfaces; offsets pass
 * through the shared UnitsConverter on the way, orientation vectors do not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "caeapi/ISectionOffsetValue.h"
#include "caeapi/ISectionOrientationValue.h"
#include "caeapi/ISectionValue.h"
#include "memhost/HostDb.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/units/UnitsConverter.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"

using Memhost::ValueKind;
using Memhost::ValueRecord;
using PelmorOrvia::SectionOffsetValue;
using PelmorOrvia::SectionOrientationValue;
using PelmorOrvia::SectionRefValue;
using PelmorOrvia::UnitsConverter;

namespace {

// 2^-23: the tolerance of the section values.
const double kTol = std::ldexp(1.0, -23);

// Gives both ends the same orientation but only the fore end an offset. Tests start from two equal
// references and then change the one thing they are about.
SectionRefValue Ref(int fore, int aft, bool tapered) {
    SectionRefValue ref;
    ref.SetForeSection(fore);
    ref.SetAftSection(aft);
    ref.SetTapered(tapered ? 1 : 0);
    ref.SetOrientation({0.0, 0.0, 1.0}, {1.0, 0.0, 0.0});
    const double fo[3] = {0.5, 0.0, 0.0};
    ref.SetForeOffset(fo);
    return ref;
}

// Changes the aft offset alone, so two references from Ref with the same arguments differ at the
// aft end only.
void SetAftX(SectionRefValue& ref, double x) {
    const double offset[3] = {x, 0.0, 0.0};
    ref.SetAftOffset(offset);
}

TEST(SectionRefValueTest, TaperedOrdersFirstAndIsNotEqualToUntapered) {
    const SectionRefValue tapered = Ref(3, 0, true);
    const SectionRefValue plain = Ref(3, 0, false);
    EXPECT_FALSE(tapered.Equals(plain));
    EXPECT_FALSE(plain.Equals(tapered));
    // A tapered value sorts before an untapered one, although both have the same sections,
    // orientation and offsets.
    EXPECT_TRUE(tapered.Less(plain));
    EXPECT_FALSE(plain.Less(tapered));
    EXPECT_TRUE(tapered.Equals(Ref(3, 0, true)));
}

// The aft end counts only when the value is tapered or has an aft section.
TEST(SectionRefValueTest, AftEndComparedOnlyWhenTaperedOrAftSectionSet) {
    struct Case {
        int aftId;
        bool tapered;
        bool equal;
    };
    // The aft offsets are 1 and 2 in each case. Untapered with aft section 0 they are ignored and
    // the references are equal; a taper or an aft section of 2 is enough to make them count, and
    // then a sorts first because 1 is below 2.
    const Case cases[] = {{0, false, true}, {0, true, false}, {2, false, false}, {2, true, false}};
    for (const Case& c : cases) {
        SectionRefValue a = Ref(3, c.aftId, c.tapered);
        SectionRefValue b = Ref(3, c.aftId, c.tapered);
        SetAftX(a, 1.0);
        SetAftX(b, 2.0);
        EXPECT_EQ(a.Equals(b), c.equal) << "aft " << c.aftId << " tapered " << c.tapered;
        EXPECT_EQ(a.Less(b), !c.equal) << "aft " << c.aftId << " tapered " << c.tapered;
        // Holds for the ignored aft end as well, where neither reference may sort before the
        // other.
        EXPECT_FALSE(b.Less(a));
    }
}

TEST(SectionRefValueTest, EndsDifferFromTwoToTheMinus23On) {
    SectionRefValue a = Ref(3, 0, false);
    SectionRefValue nearly = a;
    SectionRefValue apart = a;
    // The tolerance itself already counts as a difference: 0.5 + 2^-24 is equal to 0.5, while 0.5
    // + 2^-23 is not. Both sums are exact in a double, so the limit is hit precisely.
    const double justBelow[3] = {0.5 + kTol / 2, 0.0, 0.0};
    const double atTolerance[3] = {0.5 + kTol, 0.0, 0.0};
    nearly.SetForeOffset(justBelow);
    apart.SetForeOffset(atTolerance);
    EXPECT_TRUE(a.Equals(nearly));
    // Less uses the same tolerance here, so values that are equal tie in the order.
    EXPECT_FALSE(a.Less(nearly));
    EXPECT_FALSE(nearly.Less(a));
    EXPECT_FALSE(a.Equals(apart));
    EXPECT_TRUE(a.Less(apart));
}

TEST(SectionRefValueTest, EndsOrderBySectionIdBeforeVectors) {
    SectionRefValue low = Ref(-1, 0, false);
    SectionRefValue high = Ref(2, 0, false);
    // The low section gets the larger offset, 100 against 0.5, so it can sort first only if the id
    // -1 is compared with 2 before any vector.
    const double far[3] = {100.0, 0.0, 0.0};
    low.SetForeOffset(far);
    EXPECT_TRUE(low.Less(high));
    EXPECT_FALSE(high.Less(low));

    // Same section: the orientation decides before the offset.
    SectionRefValue first = Ref(2, 0, false);
    SectionRefValue second = Ref(2, 0, false);
    first.SetOrientation({0.0, 0.0, 0.5}, {1.0, 0.0, 0.0});
    second.SetForeOffset(far);
    EXPECT_TRUE(first.Less(second));
}

TEST(SectionRefValueTest, OrientationDefinedFlagTakesNoPartInEquality) {
    SectionRefValue defined;
    // Zero vectors compare like the vectors of a default reference. Only the defined flag differs,
    // and Equals leaves it out.
    defined.SetOrientation({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0});
    EXPECT_TRUE(defined.Equals(SectionRefValue()));
}

TEST(SectionRefValueTest, GetOrientationWritesOnlyWhenDefined) {
    SectionRefValue ref;
    // The 9.0 entries show whether the outputs were touched: an undefined orientation answers
    // false and leaves them as they were.
    std::vector<double> a = {9.0};
    std::vector<double> b = {9.0};
    EXPECT_FALSE(ref.GetOrientation(a, b));
    EXPECT_EQ(a, std::vector<double>{9.0});

    ref.SetOrientation({0.0, 1.0, 0.0}, {0.0, 0.0, 1.0});
    EXPECT_TRUE(ref.GetOrientation(a, b));
    EXPECT_EQ(a, (std::vector<double>{0.0, 1.0, 0.0}));
    EXPECT_EQ(b, (std::vector<double>{0.0, 0.0, 1.0}));
}

TEST(SectionRefValueTest, WrongVectorLengthsThrowInvariantAndChangeNothing) {
    SectionRefValue ref;
    EXPECT_THROW(ref.SetOrientation({1.0, 0.0}, {0.0, 0.0, 1.0}), Pelmor::Invariant);
    // The first vector is valid here and the second has four values. A bad second vector must
    // still leave the orientation undefined.
    EXPECT_THROW(ref.SetOrientation({1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0}), Pelmor::Invariant);
    std::vector<double> a;
    std::vector<double> b;
    EXPECT_FALSE(ref.GetOrientation(a, b));

    // The default orientation value holds no vector.
    EXPECT_THROW(SectionRefValue(ref, SectionOrientationValue(), SectionOffsetValue()),
                 Pelmor::Invariant);
}

TEST(SectionRefValueTest, CombiningPutsOrientationIntoBothEndsAndOffsetsPerEnd) {
    // Ref has its own orientation and a fore offset of 0.5, so the checks below show that the
    // combined value really replaces them.
    SectionRefValue ref = Ref(4, 6, true);
    SectionOrientationValue orientation;
    // The code 2 has no counterpart in the reference; only the vector is carried over.
    orientation.Set(2, {1.0, 0.0, 0.0});
    SectionOffsetValue offset;
    const double endA[3] = {0.1, 0.2, 0.3};
    const double endB[3] = {-0.1, -0.2, -0.3};
    offset.SetEndAOffset(endA);
    offset.SetEndBOffset(endB);

    // Sections and taper come from the reference, the vector from the orientation value, and end A
    // and end B of the offset become the fore and aft offsets.
    const SectionRefValue combined(ref, orientation, offset);
    EXPECT_TRUE(combined.IsTapered());
    EXPECT_EQ(combined.GetForeSection(), 4);
    EXPECT_EQ(combined.GetAftSection(), 6);
    std::vector<double> a;
    std::vector<double> b;
    EXPECT_TRUE(combined.GetOrientation(a, b));
    EXPECT_EQ(a, (std::vector<double>{1.0, 0.0, 0.0}));
    // An orientation value supplies only the first vector. The second becomes zero instead of
    // keeping the reference's {1, 0, 0}.
    EXPECT_EQ(b, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(combined.GetForeOffset(), (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(combined.GetAftOffset(), (std::vector<double>{-0.1, -0.2, -0.3}));

    // The aft end got the same orientation: a reference with the aft orientation set apart
    // differs.
    SectionRefValue expected = Ref(4, 6, true);
    expected.SetOrientation({1.0, 0.0, 0.0}, {0.0, 0.0, 0.0});
    expected.SetForeOffset(endA);
    expected.SetAftOffset(endB);
    // The value is tapered, so Equals covers the aft end too, including its orientation, which
    // GetOrientation does not show separately.
    EXPECT_TRUE(combined.Equals(expected));

    // An offset value without ends keeps the reference's offsets.
    const SectionRefValue keep(ref, orientation, SectionOffsetValue());
    // The 0.5 set by Ref survives, because an empty end means no offset was given rather than an
    // offset of zero.
    EXPECT_EQ(keep.GetForeOffset(), (std::vector<double>{0.5, 0.0, 0.0}));
}

TEST(SectionOrientationValueTest, EqualityAllowsExactlyTheToleranceButOrderingDoesNot) {
    SectionOrientationValue a;
    a.Set(1, {1.0, 0.0, 0.0});
    SectionOrientationValue atTol;
    // The code differs as well, 7 against 1, to show that it does not affect equality. The sum 1 +
    // 2^-23 is exact in a double, so the difference is the tolerance and nothing more.
    atTol.Set(7, {1.0 + kTol, 0.0, 0.0});
    SectionOrientationValue above;
    above.Set(1, {1.0 + 2 * kTol, 0.0, 0.0});

    // The code takes no part; a difference of exactly 2^-23 is still equal ...
    EXPECT_TRUE(a.Equals(atTol));
    // ... but already decides the order.
    EXPECT_TRUE(a.Less(atTol));
    // For this pair Equals and Less are both true. Code that sorts or searches these values must
    // not take "neither is less" to mean the same as Equals.
    EXPECT_FALSE(atTol.Less(a));
    EXPECT_FALSE(a.Equals(above));
    EXPECT_TRUE(a.Less(above));
}

TEST(SectionOrientationValueTest, OrdersByLengthThenElements) {
    SectionOrientationValue shortVector;
    shortVector.Set(0, {5.0, 5.0});
    SectionOrientationValue longVector;
    longVector.Set(0, {0.0, 0.0, 0.0});
    // The vector of two values sorts first although its elements are larger, because the length is
    // compared before the elements.
    EXPECT_TRUE(shortVector.Less(longVector));
    EXPECT_FALSE(longVector.Less(shortVector));
    EXPECT_FALSE(shortVector.Equals(longVector));
    // A default value has no elements, is node 0 and still counts as a vector, not as a node.
    EXPECT_TRUE(SectionOrientationValue().Equals(SectionOrientationValue()));
    EXPECT_EQ(SectionOrientationValue().GetNode(), 0);
    EXPECT_TRUE(SectionOrientationValue().IsVector());
}

TEST(SectionOffsetValueTest, EndsWithinToleranceAreEqual) {
    SectionOffsetValue a;
    SectionOffsetValue b;
    const double endA[3] = {1.0, 2.0, 3.0};
    // Each component is off by at most half the tolerance, in both directions, so the comparison
    // has to use the absolute difference.
    const double nearA[3] = {1.0 + kTol / 2, 2.0 - kTol / 2, 3.0 + kTol / 4};
    a.SetEndAOffset(endA);
    b.SetEndAOffset(nearA);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Less(b));
    EXPECT_FALSE(b.Less(a));

    // A difference of exactly 2^-23 counts for offsets, unlike in the equality of orientation
    // values.
    const double farA[3] = {1.0, 2.0, 3.0 + kTol};
    b.SetEndAOffset(farA);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Less(b));

    // An end of three values orders after an empty one.
    SectionOffsetValue empty;
    EXPECT_FALSE(empty.Equals(a));
    EXPECT_TRUE(empty.Less(a));
    EXPECT_FALSE(a.Less(empty));

    // End B decides when end A agrees.
    SectionOffsetValue c = a;
    // End B of a is still empty, so a sorts before c by length, even though c holds a negative
    // component.
    const double endB[3] = {0.0, 0.0, -1.0};
    c.SetEndBOffset(endB);
    EXPECT_FALSE(a.Equals(c));
    EXPECT_TRUE(a.Less(c));
    EXPECT_EQ(c.GetEndBOffset(), (std::vector<double>{0.0, 0.0, -1.0}));
}

// An empty property table of that name and type name.
Memhost::PropertyTableRecord NamedSectionTable(const std::string& name) {
    Memhost::PropertyTableRecord record;
    record.name = name;
    record.typeName = name;
    return record;
}

// Section values read from property values of the in-memory host.
class HostSectionValuesTest : public ::testing::Test {
  protected:
    // Some tests set unit systems on the shared converter; destroying it gives the next test a
    // fresh one.
    void TearDown() override { UnitsConverter::Destroy(); }

    // Returns the stored record for the test to fill in. Finish with one record before adding the
    // next, since a later push_back may move the earlier ones and leave the reference dangling.
    ValueRecord& Add(const std::string& name, ValueKind kind) {
        ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = {kind};
        db->Table(tableKey).values.push_back(value);
        return db->Table(tableKey).values.back();
    }
    // Takes ownership of the value the table hands out and answers it as interface I, or null if
    // the value does not implement it. The result shares ownership, so it stays usable after this
    // returns.
    template <class I>
    std::shared_ptr<I> Get(const std::string& name) {
        std::shared_ptr<Tarvik::Caeapi::IPropertyValue> value(table.GetValue(name.c_str()));
        return std::dynamic_pointer_cast<I>(value);
    }

    // The order of these members matters: the key comes from the database, and the table needs
    // both.
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::Key tableKey = db->AddTable(NamedSectionTable("Beam Property"));
    Memhost::MemPropertyTable table{db, tableKey};
};

TEST_F(HostSectionValuesTest, ReferenceTakesTheTaperedFlagAndKeepsTheHostValue) {
    // The second reference is the only difference between the two records, and it alone makes the
    // value read as tapered.
    Add("tapered", ValueKind::Section).secondRef = 5;
    Add("plain", ValueKind::Section);
    const auto host = Get<Tarvik::Caeapi::ISectionValue>("tapered");
    const SectionRefValue tapered(host);
    EXPECT_TRUE(tapered.IsTapered());
    EXPECT_EQ(tapered.GetHost(), host);
    // The section ids stay 0: reading the host value sets the taper but looks up no section. The
    // caller has to set the ids.
    EXPECT_EQ(tapered.GetForeSection(), 0);
    EXPECT_EQ(tapered.GetAftSection(), 0);
    std::vector<double> a;
    std::vector<double> b;
    EXPECT_FALSE(tapered.GetOrientation(a, b));

    const SectionRefValue plain(Get<Tarvik::Caeapi::ISectionValue>("plain"));
    EXPECT_FALSE(plain.IsTapered());
    // The host value takes no part in comparisons.
    EXPECT_TRUE(plain.Equals(SectionRefValue()));
    EXPECT_TRUE(tapered.Less(plain));
}

TEST_F(HostSectionValuesTest, OrientationReadsVectorUnconvertedAndNode) {
    // This pair of systems multiplies lengths by 1000. The vector must come back unchanged all the
    // same, because it is a direction and not a length.
    UnitsConverter::Instance().SetSourceSystem(0);
    UnitsConverter::Instance().SetTargetSystem(4);
    ValueRecord& vector = Add("vector", ValueKind::SectionOrientation);
    vector.first = {0.0, 0.5, 1.0};
    vector.code = 3;
    ValueRecord& node = Add("node", ValueKind::SectionOrientation);
    node.first = {0.0, 0.5, 1.0};
    node.node = 17;

    const SectionOrientationValue fromVector(
        Get<Tarvik::Caeapi::ISectionOrientationValue>("vector"));
    EXPECT_TRUE(fromVector.IsVector());
    EXPECT_EQ(fromVector.GetVector(), (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_EQ(fromVector.GetNode(), 0);
    // The record has code 3, but reading does not carry it over.
    EXPECT_EQ(fromVector.GetCode(), 0);
    EXPECT_NE(fromVector.GetHost(), nullptr);

    const SectionOrientationValue fromNode(Get<Tarvik::Caeapi::ISectionOrientationValue>("node"));
    // A node other than 0 in the record makes the value refer to that node instead of a vector.
    EXPECT_FALSE(fromNode.IsVector());
    EXPECT_EQ(fromNode.GetNode(), 17);
    EXPECT_FALSE(fromVector.Equals(fromNode));
    // Both records hold the same vector, so it is being a vector that puts this value first.
    EXPECT_TRUE(fromVector.Less(fromNode));

    // The node takes part in equality but not in the order.
    SectionOrientationValue copy = fromNode;
    // Set puts the node back to 0 and keeps the same vector. The copy then ties with fromNode in
    // the order without being equal to it.
    copy.Set(0, {0.0, 0.5, 1.0});
    EXPECT_EQ(copy.GetNode(), 0);
    EXPECT_FALSE(copy.Equals(fromNode));
    EXPECT_FALSE(copy.Less(fromNode));
    EXPECT_FALSE(fromNode.Less(copy));

    // Combining carries the node into both ends.
    const SectionRefValue combined(SectionRefValue(), fromNode, SectionOffsetValue());
    const SectionRefValue withoutNode(SectionRefValue(), copy, SectionOffsetValue());
    EXPECT_FALSE(combined.Equals(withoutNode));
    // In a reference the node does take part in the order: 0 sorts before 17, whereas the two
    // orientation values alone tie.
    EXPECT_TRUE(withoutNode.Less(combined));
}

TEST_F(HostSectionValuesTest, OffsetReadsBothEndsAsLengths) {
    UnitsConverter::Instance().SetSourceSystem(0);
    UnitsConverter::Instance().SetTargetSystem(4);
    ValueRecord& record = Add("offset", ValueKind::SectionOffset);
    // Both switches are set explicitly, so the checks do not depend on the defaults of the record.
    record.option = false;
    record.flag = true;
    record.first = {0.001, 0.0, -0.002};
    record.second = {0.0, 0.5, 0.0};

    const SectionOffsetValue offset(Get<Tarvik::Caeapi::ISectionOffsetValue>("offset"));
    EXPECT_FALSE(offset.GetOption());
    EXPECT_TRUE(offset.GetFlag());
    const std::vector<double> endA = offset.GetEndAOffset();
    const std::vector<double> endB = offset.GetEndBOffset();
    ASSERT_EQ(endA.size(), 3u);
    ASSERT_EQ(endB.size(), 3u);
    // Offsets are lengths and are scaled by 1000: 0.001 becomes 1, -0.002 becomes -2 and 0.5
    // becomes 500.
    EXPECT_DOUBLE_EQ(endA[0], 1.0);
    EXPECT_DOUBLE_EQ(endA[2], -2.0);
    EXPECT_DOUBLE_EQ(endB[1], 500.0);
    EXPECT_NE(offset.GetHost(), nullptr);

    // The option set orders first, then the flag set.
    SectionOffsetValue optionSet;
    optionSet.SetEndAOffset(endA.data());
    optionSet.SetEndBOffset(endB.data());
    EXPECT_FALSE(optionSet.Equals(offset));
    EXPECT_TRUE(optionSet.Less(offset));
    EXPECT_FALSE(offset.Less(optionSet));

    ValueRecord& flagClear = Add("flag clear", ValueKind::SectionOffset);
    flagClear.option = false;
    flagClear.flag = false;
    const SectionOffsetValue cleared(Get<Tarvik::Caeapi::ISectionOffsetValue>("flag clear"));
    // The option is clear in both, so the flag decides, and the value with the flag set sorts
    // first.
    EXPECT_TRUE(offset.Less(cleared));
    EXPECT_FALSE(cleared.Less(offset));
}

}  // namespace
