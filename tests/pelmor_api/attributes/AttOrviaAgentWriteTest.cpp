/*
 * Sends lists of attributes through the fixture's agent into an in-memory host and checks what the
 * host values hold afterwards. A test adds named host values of chosen kinds, often seeded with
 * content that shows whether a write took place, then builds attributes of the same names and
 * sends them. The name pairs an attribute with its host value, the kinds of that value pick the
 * write, and the attribute's type code and fields supply or veto the data. Host values must be
 * added and managers handed to the agent before the send, since both are looked up during it.
 * Failures are caught so that their message, their argument and the partly written state can be
 * checked.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AgentHostFixture.h"
#include "memhost/proxies/MemMaterialManager.h"
#include "memhost/proxies/MemTable.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/properties/SectionManager.h"
#include "pelmor_api/sets/DofSetManager.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/RegionManager.h"
#include "pelmor_api/sets/SsmoManager.h"
#include "pelmor_api/values/TargetSet.h"

using PelmorOrvia::Attribute;
using PelmorOrvia::Attributes;
using PelmorOrvia::CsysManager;
using PelmorOrvia::DofSetManager;
using PelmorOrvia::GroupManager;
using PelmorOrvia::MaterialManager;
using PelmorOrvia::PhysPropManager;
using PelmorOrvia::RegionManager;
using PelmorOrvia::RowColTable;
using PelmorOrvia::SectionManager;
using PelmorOrvia::SectionOffsetValue;
using PelmorOrvia::SectionOrientationValue;
using PelmorOrvia::SsmoManager;
using PelmorOrvia::Table;
using PelmorOrvia::TargetSet;
using PelmorOrvia::Uid;

namespace {

// The double that stands for "blank". The integer blank is the same number, -777777. Doubles are
// compared with a tolerance: the tests send this value plus 1e-7 and expect it to count as blank
// too.
constexpr double kUnsetWrite = -777777.0;

// Adds sending and attribute-building helpers to the host fixture. GoogleTest builds a new fixture
// object for each test, so the agent, its managers and the added values do not carry over from one
// test to the next.
class AttOrviaAgentWriteTest : public AgentHostTest {
  protected:
    // Sets the name and the type code and leaves the other fields at their defaults, among them a
    // state flag that is on. Tests use it to pair a code with fields that the typed setters of
    // Attributes would not combine.
    static Attribute Make(const std::string& name, int type) {
        Attribute attribute;
        attribute.name = name;
        attribute.type = type;
        return attribute;
    }
    void Send(const Attributes& list) { agent.SendToORVIA(list, Editable()); }
    // Wraps the attribute in a list of one, so single attributes go through the same walk as
    // longer lists.
    void Send(const Attribute& attribute) {
        Attributes list;
        list.Add(attribute);
        Send(list);
    }
    // A module table over the host's "Stiffness" table field.
    Table HostBackedTable() {
        // Builds a table whose backing object refers to an entity in the host database. That link
        // lets a write find a host field to refer to; a table made from plain values has none.
        return Table(
            std::make_shared<Memhost::MemTable>(db, Entity(EntityKind::FieldTable, "Stiffness")));
    }
};

// --- The walk over the list -------------------------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, NamesTheTableLacksAreSkippedSilently) {
    Add("count", {ValueKind::Integer});
    Attributes list;
    // The unknown name goes first, so the write of "count" shows that the walk carries on after a
    // name it cannot find.
    list.SetInteger("missing", 3);
    list.SetInteger("count", 4);

    Send(list);
    EXPECT_EQ(4, Stored("count").integer);
    EXPECT_FALSE(Stored("count").isNull);
    EXPECT_TRUE(Stored("count").stateFlag);
}

TEST_F(AttOrviaAgentWriteTest, BlankDoubleClearsOnlyADoubleValue) {
    for (const char* name : {"double", "both"}) {
        // "both" offers two kinds. It is expected to be cleared just like the pure double, so the
        // Double kind decides and the additional ScalarField kind does not get in the way.
        ValueRecord& value = Add(name, std::string(name) == "double"
                                           ? ValueKinds{ValueKind::Double}
                                           : ValueKinds{ValueKind::Double, ValueKind::ScalarField});
        value.real = 2.0;
        value.isNull = false;
    }
    // A value that is a scalar field alone. The blank is neither written into it nor clears it, so
    // the 2.0 seeded here must survive.
    ValueRecord& scalar = Add("scalar", {ValueKind::ScalarField});
    scalar.real = 2.0;
    scalar.isNull = false;
    Attributes list;
    list.SetDouble("double", kUnsetWrite);
    // Slightly off the exact blank, to pin down that the comparison has a tolerance.
    list.SetDouble("both", kUnsetWrite + 1e-7);
    list.SetDouble("scalar", kUnsetWrite);

    Send(list);
    EXPECT_TRUE(Stored("double").isNull);
    EXPECT_TRUE(Stored("both").isNull);
    EXPECT_FALSE(Stored("scalar").isNull);
    EXPECT_EQ(2.0, Stored("scalar").real);
    // The state flag is written in all three cases, whether the value was cleared or left alone.
    for (const char* name : {"double", "both", "scalar"}) {
        EXPECT_TRUE(Stored(name).stateFlag) << name;
    }
}

TEST_F(AttOrviaAgentWriteTest, BlankIntegerClearsAnIntegerAndNeedsNoManagerForASystem) {
    ValueRecord& count = Add("count", {ValueKind::Integer});
    count.integer = 3;
    count.isNull = false;
    const Memhost::Key local = Entity(EntityKind::Csys, "Local");
    // Seeded with a system so that clearing and leaving alone can be told apart: a blank label
    // must keep this reference, whereas a blank integer sets its value to null.
    Add("system", {ValueKind::Csys}).ref = local;
    Attributes list;
    list.SetInteger("count", -777777);
    // No coordinate system manager has been set on the agent. The blank test must therefore come
    // before the manager check, or this entry would throw as a label of 0 does without a manager.
    list.SetCsys("system", -777777, false);

    Send(list);
    EXPECT_TRUE(Stored("count").isNull);
    EXPECT_EQ(local, Stored("system").ref);
    EXPECT_TRUE(Stored("system").stateFlag);
}

TEST_F(AttOrviaAgentWriteTest, BlankTestsSeeTheValuesAnAttributeHeldBefore) {
    Add("label", {ValueKind::String}).text = "old";
    ValueRecord& real = Add("real", {ValueKind::Double});
    real.real = 2.0;
    real.isNull = false;
    Attributes list;
    // Each attribute keeps the blank of its earlier code under its new one.
    list.SetDouble("label", kUnsetWrite);
    list.SetString("label", "new");
    list.SetInteger("real", -777777);
    list.SetDouble("real", 5.0);

    Send(list);
    // The attribute now carries the string "new", but its double field still holds the blank from
    // the first call, and that is enough to suppress the write.
    EXPECT_EQ("old", Stored("label").text);
    EXPECT_TRUE(Stored("label").stateFlag);
    // The leftover integer blank stops 5.0 from being written. The value is not cleared either,
    // because the double itself is no longer blank, so the seeded 2.0 stays.
    EXPECT_EQ(2.0, Stored("real").real);
    EXPECT_FALSE(Stored("real").isNull);
    EXPECT_TRUE(Stored("real").stateFlag);
}

TEST_F(AttOrviaAgentWriteTest, StateFlagIsSetOnlyForAttributesThatCarryIt) {
    Add("on", {ValueKind::Integer});
    Add("off", {ValueKind::Integer});
    Attribute on = Make("on", PelmorOrvia::ATT_INTEGER);
    on.intValue = 1;
    // Copied from "on", so that the name and the flag are the two differences between the
    // attributes.
    Attribute off = on;
    off.name = "off";
    off.stateFlag = false;
    Attributes list;
    list.Add(on);
    list.Add(off);

    Send(list);
    EXPECT_TRUE(Stored("on").stateFlag);
    EXPECT_FALSE(Stored("off").stateFlag);
    // Leaving out the flag does not hold back the value: the integer is still written.
    EXPECT_EQ(1, Stored("off").integer);
}

TEST_F(AttOrviaAgentWriteTest, AFailureStopsTheWalkAtItsAttribute) {
    Add("first", {ValueKind::Integer});
    ValueRecord& material = Add("material", {ValueKind::Material});
    material.ref = Entity(EntityKind::Material, "Steel");
    Add("last", {ValueKind::Integer});
    Attributes list;
    list.SetInteger("first", 1);
    // An id of 0 would clear the material if a manager were there. The manager check comes first,
    // so this entry throws instead.
    list.SetMaterial("material", 0, false);
    list.SetInteger("last", 2);

    // Taken before the send, to be compared after the throw: proxies obtained during the walk must
    // be released on the failure path as well.
    const int liveProxies = db->Aids().LiveProxies();
    EXPECT_EQ("AttOrviaAgent::SendToORVIA w/NULL matMgr", Failure([&] { Send(list); }).message);
    // Writes made before the failure stay in place; nothing is rolled back. The entry after it
    // gets neither its value nor its state flag.
    EXPECT_EQ(1, Stored("first").integer);
    EXPECT_TRUE(Stored("last").isNull);
    EXPECT_FALSE(Stored("last").stateFlag);
    EXPECT_EQ(liveProxies, db->Aids().LiveProxies());
}

// --- Plain kinds ------------------------------------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, PlainKindsAreWrittenFromTheirFields) {
    ValueRecord& length = Add("length", {ValueKind::Double});
    // A length is scaled by 1000 on its way to the host, so 1.5 is stored as 1500. "ratio" has no
    // dimensions and keeps its 0.3.
    length.dimensions = Length();
    Add("ratio", {ValueKind::Double});
    Add("scalar", {ValueKind::ScalarField}).dimensions = Length();
    Add("count", {ValueKind::Integer});
    Add("flag", {ValueKind::Bool});
    Add("label", {ValueKind::String});
    Add("names", {ValueKind::MultiString}).strings = {"old"};
    Add("no names", {ValueKind::MultiString}).strings = {"old"};
    ValueRecord& array = Add("array", {ValueKind::DoubleArray});
    // Given length dimensions on purpose: if arrays were converted, 0.5 would arrive as 500.
    array.dimensions = Length();
    Add("no array", {ValueKind::DoubleArray}).reals = {1.0};
    Add("ints", {ValueKind::IntegerArray});
    Add("no ints", {ValueKind::IntegerArray}).ints = {1};
    Add("stamp", {ValueKind::DateTime});

    Attributes list;
    list.SetDouble("length", 1.5);
    list.SetDouble("ratio", 0.3);
    list.SetDouble("scalar", 2.0);
    list.SetInteger("count", 12);
    list.SetBool("flag", true);
    list.SetString("label", "bolt A");
    list.SetStringList("names", {"a", "b"});
    list.SetStringList("no names", {});
    list.SetDoubles("array", {0.5, 1.5}, PelmorOrvia::ATT_DOUBLE_ARRAY);
    list.SetDoubles("no array", {}, PelmorOrvia::ATT_DOUBLE_ARRAY);
    list.SetIntegerArray("ints", {3, 1});
    list.SetIntegerArray("no ints", {});
    // The code says integer and the host value is a date and time. The kind of the host value
    // picks the write, which takes the dateTime field and ignores the code.
    Attribute stamp = Make("stamp", PelmorOrvia::ATT_INTEGER);
    stamp.intValue = 0;
    stamp.dateTime = PelmorOrvia::DateTime(2024, 2, 29, 13, 14, 15, 16);
    list.Add(stamp);

    Send(list);
    EXPECT_DOUBLE_EQ(1500.0, Stored("length").real);
    EXPECT_DOUBLE_EQ(0.3, Stored("ratio").real);
    EXPECT_DOUBLE_EQ(2000.0, Stored("scalar").real);
    EXPECT_EQ(12, Stored("count").integer);
    EXPECT_TRUE(Stored("flag").boolean);
    EXPECT_EQ("bolt A", Stored("label").text);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Stored("names").strings);
    // An empty string list leaves the old strings in place, unlike empty double and integer
    // arrays, which empty the host value.
    EXPECT_EQ(std::vector<std::string>{"old"}, Stored("no names").strings);
    // Double arrays are written as they are.
    EXPECT_EQ((std::vector<double>{0.5, 1.5}), Stored("array").reals);
    EXPECT_TRUE(Stored("no array").reals.empty());
    EXPECT_EQ((std::vector<int>{3, 1}), Stored("ints").ints);
    EXPECT_TRUE(Stored("no ints").ints.empty());
    // Date and time whatever the code.
    EXPECT_EQ((std::array<int, 7>{2024, 2, 29, 13, 14, 15, 16}), Stored("stamp").dateTime);
}

TEST_F(AttOrviaAgentWriteTest, TheFirstMatchingKindWrites) {
    // Two kinds fit this value. The call counts below show that Double is tried before ScalarField
    // and that the first match ends the search, so the number is not written twice.
    Add("both", {ValueKind::Double, ValueKind::ScalarField});
    Add("menu", {ValueKind::ExtMenu});
    Attributes list;
    list.SetDouble("both", 1.0);
    list.SetString("menu", "Quadratic");

    // Recording has to start before the send, because the expectations count host calls and not
    // just stored results.
    Journal();
    Send(list);
    EXPECT_EQ(1, Calls("IDoubleValue::SetValue"));
    EXPECT_EQ(0, Calls("IScalarFieldValue::SetValue"));
    // A menu value of another code than 28 is written as a string.
    EXPECT_EQ("Quadratic", Stored("menu").text);
    EXPECT_EQ(0, Calls("IExtMenuValue::SetNumOptions"));
}

// --- Menus ------------------------------------------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, MenuChoicesWriteTheOptionsThenTheChoice) {
    Add("menu", {ValueKind::ExtMenu}).text = "old";
    Add("plain", {ValueKind::String}).text = "old";
    Attribute choice = Make("menu", PelmorOrvia::ATT_MENU);
    // intValue is a zero-based index into these strings, so 1 picks "Quadratic". stringValue plays
    // no part for a menu value and is filled to prove it.
    choice.strings = {"Linear", "Quadratic"};
    choice.stringValue = "unused";
    choice.intValue = 1;

    Send(choice);
    EXPECT_EQ((std::vector<std::string>{"Linear", "Quadratic"}), Stored("menu").strings);
    EXPECT_EQ("Quadratic", Stored("menu").text);

    // A plain string value of that name takes the attribute's string.
    choice.name = "plain";
    // The same attribute, still under the menu code, now meets a plain string value. Here
    // stringValue is written, and the options and the index are ignored.
    Send(choice);
    EXPECT_EQ("unused", Stored("plain").text);
}

TEST_F(AttOrviaAgentWriteTest, AChoiceOutsideTheOptionsThrowsAfterTheOptionsAreWritten) {
    // The two nearest indexes outside a list of two options: 2 is one past the end and -1 is just
    // below the start.
    for (int chosen : {2, -1}) {
        ValueRecord& menu = Add("menu " + std::to_string(chosen), {ValueKind::ExtMenu});
        menu.text = "old";
        Attribute choice = Make(menu.name, PelmorOrvia::ATT_MENU);
        choice.strings = {"Linear", "Quadratic"};
        choice.intValue = chosen;

        const Thrown thrown = Failure([&] { Send(choice); });
        EXPECT_EQ("AttOrviaAgen::SendToORVIA invalid menu option selected.", thrown.message);
        // This failure carries no argument, unlike the missing-manager failures, which pass on the
        // attribute name.
        EXPECT_FALSE(thrown.hasArgument);
        // The options are written before the index is checked, so after the throw the host has the
        // new options together with the old choice.
        EXPECT_EQ((std::vector<std::string>{"Linear", "Quadratic"}), Stored(choice.name).strings);
        EXPECT_EQ("old", Stored(choice.name).text);
    }
}

// --- Vectors, points, axes and vector fields --------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, VectorsAreWrittenAsTheyArePointsAndOriginsConverted) {
    // A vector or a point needs three numbers, and a two-part vector or an axis needs six. Shorter
    // lists are skipped without a throw and leave the value undefined. Points and axis origins are
    // scaled as lengths, so 1 becomes 1000, while vectors and axis directions go out unchanged. An
    // empty brace pair in the expected arrays means three zeros.
    const struct {
        const char* name;
        ValueKind kind;
        int type;
        std::vector<double> values;
        bool written;
        std::array<double, 3> first;
        std::array<double, 3> second;
    } cases[] = {
        {"short vector", ValueKind::Vector, 9, {1.0, 2.0}, false, {}, {}},
        {"vector", ValueKind::Vector, 9, {1.0, 2.0, 3.0}, true, {1.0, 2.0, 3.0}, {}},
        {"two parts", ValueKind::Vector, 10, {1, 2, 3, 4, 5, 6}, true, {1, 2, 3}, {4, 5, 6}},
        {"short two parts", ValueKind::Vector, 10, {1, 2, 3}, false, {}, {}},
        {"short point", ValueKind::Point, 7, {1.0, 2.0}, false, {}, {}},
        {"point", ValueKind::Point, 7, {1.0, 2.0, 3.0}, true, {1000.0, 2000.0, 3000.0}, {}},
        {"short axis", ValueKind::Axis, 12, {1, 2, 3, 0, 0}, false, {}, {}},
        {"axis", ValueKind::Axis, 12, {1, 2, 3, 0, 0, 1}, true, {1000, 2000, 3000}, {0, 0, 1}},
    };
    // All cases travel in one list, so a skipped short entry must not keep later entries from
    // being written.
    Attributes list;
    for (const auto& c : cases) {
        Add(c.name, {c.kind});
        Attribute attribute = Make(c.name, c.type);
        attribute.doubles = c.values;
        list.Add(attribute);
    }

    Send(list);
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, Stored(c.name).defined) << c.name;
        EXPECT_EQ(c.first, Stored(c.name).first) << c.name;
        EXPECT_EQ(c.second, Stored(c.name).second) << c.name;
    }
}

TEST_F(AttOrviaAgentWriteTest, VectorFieldValuesAreConvertedPerComponent) {
    ValueRecord& components = Add("components", {ValueKind::VectorField});
    components.hasComponentDimensions = true;
    // The middle component has no dimensions, so {1, 2, 3} must arrive as {1000, 2, 3000}. One
    // common factor for all three components would fail here.
    components.componentDimensions = {Length(), Tarvik::Caeapi::Dimensions(), Length()};
    Add("plain", {ValueKind::VectorField});
    Add("short", {ValueKind::VectorField});
    Attributes list;
    // Sent under the vector code while "plain" below uses the vector field code: a vector field
    // value accepts both.
    list.SetDoubles("components", {1.0, 2.0, 3.0}, PelmorOrvia::ATT_VECTOR);
    Attribute plain = Make("plain", PelmorOrvia::ATT_VECTOR_FIELD);
    plain.doubles = {1.0, 2.0, 3.0};
    list.Add(plain);
    Attribute shortField = Make("short", PelmorOrvia::ATT_VECTOR_FIELD);
    shortField.doubles = {1.0, 2.0};
    list.Add(shortField);

    Send(list);
    EXPECT_EQ((std::array<double, 3>{1000.0, 2.0, 3000.0}), Stored("components").first);
    // Without component dimensions the values go as they are, as they are read.
    EXPECT_EQ((std::array<double, 3>{1.0, 2.0, 3.0}), Stored("plain").first);
    EXPECT_TRUE(Stored("short").isNull);

    // Three numbers are present, so the code alone causes the throw. Too few numbers under an
    // accepted code, as in "short", are skipped quietly instead.
    Attribute wrongCode = Make("plain", PelmorOrvia::ATT_DOUBLE);
    wrongCode.doubles = {1.0, 2.0, 3.0};
    EXPECT_THROW(Send(wrongCode), Pelmor::Invariant);
}

TEST_F(AttOrviaAgentWriteTest, TableAttributesSetFields) {
    const Memhost::Key stiffness = Entity(EntityKind::FieldTable, "Stiffness");
    Table hostBacked = HostBackedTable();
    // A table made from plain values with no host entity behind it. Sending it must leave the
    // field reference empty, just like sending no table at all.
    Table moduleMade("made", {}, {}, {}, {}, 0, 0);
    // Seeded into each value before the send. Where it is still there afterwards, the write did
    // not touch the scale.
    const std::array<double, 3> untouched = {9, 9, 9};
    // An unsampled table resets the scale to ones for double, scalar and vector values. A sampled
    // one puts its samples there: {2.5} becomes {2.5, 1, 1} and {2, 3, 4} fills all three. A plain
    // field value takes the reference and keeps its scale.
    const std::array<double, 3> unscaled = {1, 1, 1};
    const struct {
        const char* name;
        ValueKinds kinds;
        Table* table;
        bool sampled;
        std::vector<double> samples;
        Memhost::Key field;
        std::array<double, 3> scale;
    } cases[] = {
        {"double", {ValueKind::Double}, &hostBacked, false, {}, stiffness, unscaled},
        {"double without table", {ValueKind::Double}, nullptr, false, {}, 0, untouched},
        {"double, table not in host", {ValueKind::Double}, &moduleMade, false, {}, 0, untouched},
        {"scalar", {ValueKind::ScalarField}, &hostBacked, false, {}, stiffness, unscaled},
        {"sampled scalar",
         {ValueKind::ScalarField},
         &hostBacked,
         true,
         {2.5},
         stiffness,
         {2.5, 1, 1}},
        {"vector", {ValueKind::VectorField}, &hostBacked, false, {}, stiffness, unscaled},
        {"sampled vector",
         {ValueKind::VectorField},
         &hostBacked,
         true,
         {2, 3, 4},
         stiffness,
         {2, 3, 4}},
        {"field", {ValueKind::Field}, &hostBacked, false, {}, stiffness, untouched},
    };
    Attributes list;
    for (const auto& c : cases) {
        Add(c.name, c.kinds).scale = untouched;
        Attribute attribute = Make(c.name, PelmorOrvia::ATT_TABLE);
        // The attribute holds a pointer to the table, so the local tables above must outlive the
        // send.
        attribute.table = c.table;
        attribute.sampled = c.sampled;
        attribute.doubles = c.samples;
        list.Add(attribute);
    }

    Send(list);
    for (const auto& c : cases) {
        EXPECT_EQ(c.field, Stored(c.name).field) << c.name;
        EXPECT_EQ(c.scale, Stored(c.name).scale) << c.name;
    }
}

TEST_F(AttOrviaAgentWriteTest, SampledTablesNeedTheirSampledValues) {
    Table hostBacked = HostBackedTable();
    Add("scalar", {ValueKind::ScalarField});
    Add("vector", {ValueKind::VectorField});
    Add("field", {ValueKind::Field});

    Attribute scalar = Make("scalar", PelmorOrvia::ATT_TABLE);
    scalar.table = &hostBacked;
    // Marked as sampled with no samples at all; a scalar field needs one.
    scalar.sampled = true;
    EXPECT_THROW(Send(scalar), Pelmor::Invariant);
    Attribute vector = scalar;
    vector.name = "vector";
    // Two samples where a vector field needs three.
    vector.doubles = {1.0, 2.0};
    EXPECT_THROW(Send(vector), Pelmor::Invariant);

    // A field value takes a table under code 22 only.
    Attribute other = Make("field", PelmorOrvia::ATT_DOUBLE);
    other.table = &hostBacked;
    // Passes without a throw and writes nothing, unlike a vector field value, which throws under a
    // wrong code.
    Send(other);
    EXPECT_EQ(0, Stored("field").field);
}

// --- Section values ---------------------------------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, SectionOrientationsAndOffsets) {
    ValueRecord& nodeSource = Add("node source", {ValueKind::SectionOrientation});
    nodeSource.node = 4;
    ValueRecord& offsetSource = Add("offset source", {ValueKind::SectionOffset});
    offsetSource.option = false;
    offsetSource.first = {0.1, 0.0, 0.0};
    // Obtained by reading a host value through the agent, so the test also covers the round trip
    // of a node reference from one value to another.
    SectionOrientationValue byNode;
    ASSERT_TRUE(agent.GetSectionOrientation(Get("node source"), byNode));
    SectionOffsetValue offset;
    ASSERT_TRUE(agent.GetSectionOffset(Get("offset source"), offset));
    SectionOrientationValue byVector;
    byVector.Set(3, {0.0, 0.6, 0.8});

    // An orientation by node writes the node and code 0 and leaves the vector alone. An empty one
    // resets the node to 0. An orientation by vector also resets the node and writes its code and
    // components.
    const struct {
        const char* name;
        SectionOrientationValue orientation;
        int node;
        int code;
        std::array<double, 3> vector;
    } cases[] = {
        {"by node", byNode, 4, 0, {9, 9, 9}},
        {"nothing", SectionOrientationValue(), 0, 0, {9, 9, 9}},
        {"by vector", byVector, 0, 3, {0.0, 0.6, 0.8}},
    };
    Attributes list;
    for (const auto& c : cases) {
        ValueRecord& value = Add(c.name, {ValueKind::SectionOrientation});
        // Non-zero, so that the cases expecting node 0 show an actual reset.
        value.node = 7;
        value.first = {9, 9, 9};
        list.SetSectionOrientation(c.name, c.orientation);
    }
    // The second offset of the source was not set and reads as zeros. Those zeros are a real
    // value, so they must replace the nines seeded here.
    Add("offsets", {ValueKind::SectionOffset}).second = {9, 9, 9};
    list.SetSectionOffset("offsets", offset);
    ValueRecord& endAOnly = Add("end A only", {ValueKind::SectionOffset});
    // Seeded with the opposite of what is expected, so the true found at the end can only come
    // from the write.
    endAOnly.option = false;
    endAOnly.second = {9, 9, 9};
    SectionOffsetValue made;
    const double endA[3] = {0.5, 0.0, 0.0};
    made.SetEndAOffset(endA);
    list.SetSectionOffset("end A only", made);

    Send(list);
    for (const auto& c : cases) {
        EXPECT_EQ(c.node, Stored(c.name).node) << c.name;
        EXPECT_EQ(c.code, Stored(c.name).code) << c.name;
        EXPECT_EQ(c.vector, Stored(c.name).first) << c.name;
    }
    // Offsets are converted as lengths, whichever way the converter points: what was read as
    // 100 goes out as 100000 here.
    EXPECT_FALSE(Stored("offsets").option);
    EXPECT_EQ((std::array<double, 3>{100000.0, 0.0, 0.0}), Stored("offsets").first);
    EXPECT_EQ((std::array<double, 3>{0.0, 0.0, 0.0}), Stored("offsets").second);
    // An empty end is left alone.
    EXPECT_TRUE(Stored("end A only").option);
    EXPECT_EQ((std::array<double, 3>{500.0, 0.0, 0.0}), Stored("end A only").first);
    EXPECT_EQ((std::array<double, 3>{9, 9, 9}), Stored("end A only").second);
}

// --- Row-column tables ------------------------------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, RowColumnTablesResizeOnlyWhenNeededAndSkipBlanks) {
    // The host table is 1x1 and a 2x2 table of blanks is sent. It grows, the 5.0 stays in the
    // first cell, and the new cells remain 0.
    ValueRecord& small = Add("small", {ValueKind::RowColTable});
    small.rows = 1;
    small.columns = 1;
    small.cells = {5.0};
    ValueRecord& square = Add("square", {ValueKind::RowColTable});
    square.rows = 2;
    square.columns = 2;
    square.cells = {1.0, 2.0, 3.0, 4.0};
    // One entry per cell, in the same row by row order as the cells. Those in the first column are
    // lengths, so 0.5 goes out as 500 and 7.0 as 7000.
    square.cellDimensions = {Length(), Tarvik::Caeapi::Dimensions(), Length(), Length()};
    Add("untouched", {ValueKind::RowColTable});

    Attributes list;
    list.SetRowColTable("small", RowColTable(2, 2, kUnsetWrite));
    // The size already matches, so no resize takes place. The second column is blank, once exactly
    // and once within the tolerance, so 2.0 and 4.0 must survive.
    list.SetRowColTable("square",
                        RowColTable("k", {{0.5, kUnsetWrite}, {7.0, kUnsetWrite + 1e-7}}));
    list.SetRowColTable("untouched", RowColTable());

    Journal();
    Send(list);
    // All blank: only the size changes; the cell that stays keeps its content.
    EXPECT_EQ(2, Stored("small").rows);
    EXPECT_EQ(2, Stored("small").columns);
    EXPECT_EQ((std::vector<double>{5.0, 0.0, 0.0, 0.0}), Stored("small").cells);
    // The one resize belongs to "small". Neither the matching "square" nor the empty table may ask
    // for another.
    EXPECT_EQ(1, Calls("IRowColTableValue::SetSize"));
    // One call for each cell of "square" that is not blank; blank cells are skipped before the
    // host is called.
    EXPECT_EQ(2, Calls("IRowColTableValue::SetValue"));
    EXPECT_EQ((std::vector<double>{500.0, 2.0, 7000.0, 4.0}), Stored("square").cells);
    EXPECT_EQ(0, Stored("untouched").rows);
}

TEST_F(AttOrviaAgentWriteTest, RowColumnTablesTheHostRefusesThrow) {
    ValueRecord& matrix = Add("matrix", {ValueKind::RowColTable});
    matrix.rows = 1;
    matrix.columns = 1;
    matrix.cells = {5.0};

    // The shape decides which host call is reached. A 2x1 table against the 1x1 host value needs a
    // resize first, while a 1x1 table goes straight to writing its cell.
    const struct {
        const char* operation;
        RowColTable table;
        const char* message;
    } cases[] = {
        {"IRowColTableValue::SetSize", RowColTable(2, 1, 1.0),
         "AttOrviaAgent::SendToORVIA on IRowColTableValue, cannot set size?"},
        {"IRowColTableValue::SetValue", RowColTable(1, 1, 1.0),
         "AttOrviaAgent::SendToORVIA on IRowColTableValue, cannot set value?"},
    };
    for (const auto& c : cases) {
        // Makes the named host call report 0, which the agent has to treat as a refusal and turn
        // into an exception.
        db->Aids().InjectFailure(c.operation, 1, 0);
        Attributes list;
        list.SetRowColTable("matrix", c.table);
        const Thrown thrown = Failure([&] { Send(list); });
        EXPECT_EQ(c.message, thrown.message);
        EXPECT_EQ("matrix", thrown.argument);
    }
}

// --- Target sets ------------------------------------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, TargetSetsGoOnlyToPositionsTheHostValueHas) {
    Memhost::EntityRecord record;
    record.kind = EntityKind::TargetSet;
    const Memhost::Key first = db->Add(record);
    const Memhost::Key second = db->Add(record);
    // Two positions, 0 and 1. The attribute below has sets at -1, 0 and 2, so position 0 is the
    // single match.
    Add("where", {ValueKind::TargetSet}).refs = {first, second};
    Add("elsewhere", {ValueKind::TargetSet}).refs = {first};

    Attribute where = Make("where", PelmorOrvia::ATT_TARGET_SETS);
    where.targetSets[-1] = TargetSet(TargetSet::kNodes, std::vector<int>{1});
    where.targetSets[0] = TargetSet(TargetSet::kNodes, std::vector<int>{7, 4});
    where.targetSets[2] = TargetSet(TargetSet::kNodes, std::vector<int>{9});
    // The same sets under another code, aimed at a value with one position. Any write from it
    // would put the same nodes into the first entity, so the expectations hold for both
    // attributes.
    Attribute elsewhere = where;
    elsewhere.name = "elsewhere";
    elsewhere.type = PelmorOrvia::ATT_NO_VALUE;
    Attributes list;
    list.Add(where);
    list.Add(elsewhere);

    Send(list);
    // No offsets are applied.
    EXPECT_EQ((std::vector<int>{4, 7}), db->Entity(first).Ints("nodes"));
    // Position 1 exists in the host but the attribute has no set for it, so it is left empty.
    EXPECT_TRUE(db->Entity(second).Ints("nodes").empty());
}

TEST_F(AttOrviaAgentWriteTest, ANegativeHostSizeOfTargetSetsCountsAsNone) {
    Memhost::EntityRecord record;
    record.kind = EntityKind::TargetSet;
    const Memhost::Key first = db->Add(record);
    Add("where", {ValueKind::TargetSet}).refs = {first};
    Attribute where = Make("where", PelmorOrvia::ATT_TARGET_SETS);
    where.targetSets[-1] = TargetSet(TargetSet::kNodes, std::vector<int>{1});
    where.targetSets[0] = TargetSet(TargetSet::kNodes, std::vector<int>{7, 4});

    // The host is made to report each of these as its size. INT_MIN is the extreme: turned into an
    // unsigned count, any of them would become a huge number of positions.
    for (const int size : {-1, -2, INT_MIN}) {
        db->Aids().InjectFailure("ITargetSetValue::GetSize", 1, size);
        db->Aids().SetJournal(true);
        // Cleared on each pass, so the count below covers this send alone.
        db->Aids().ClearJournal();
        Send(where);
        EXPECT_EQ(0, db->Aids().CountInJournal("ITargetSetValue::GetTargetSet")) << size;
        EXPECT_TRUE(db->Entity(first).Ints("nodes").empty()) << size;
    }
}

// --- Entity references ------------------------------------------------------------------------

TEST_F(AttOrviaAgentWriteTest, WritesThatNeedAMissingManagerThrowWithTheAttributeName) {
    Add("material", {ValueKind::Material});
    Add("section", {ValueKind::Section});
    Add("csys", {ValueKind::Csys});
    Add("region", {ValueKind::Region});
    Add("ssmo", {ValueKind::Ssmo});
    Add("ssmos", {ValueKind::SsmoArray});
    Add("physical", {ValueKind::Physical});
    Add("group", {ValueKind::Group});
    Add("dof set", {ValueKind::DofSet});

    // Each kind reports its missing manager with its own message and the attribute name as
    // argument. The degree-of-freedom set is sent under the plain integer code, since its host
    // kind is what selects the write.
    const struct {
        const char* name;
        int type;
        const char* message;
    } cases[] = {
        {"material", PelmorOrvia::ATT_MATERIAL, "AttOrviaAgent::SendToORVIA w/NULL matMgr"},
        {"section", PelmorOrvia::ATT_SECTION_REF, "AttOrviaAgent::SendToORVIA w/NULL secMgr"},
        {"csys", PelmorOrvia::ATT_CSYS, "AttOrviaAgent::SendToORVIA w/NULL csMgr"},
        {"region", PelmorOrvia::ATT_REGION, "AttOrviaAgent::SendToORVIA: NULL region manager"},
        {"ssmo", PelmorOrvia::ATT_SSMO, "AttOrviaAgent::SendToORVIA w/NULL ssmoMgr"},
        {"ssmos", PelmorOrvia::ATT_SSMO_ARRAY, "AttOrviaAgent::SendToORVIA w/NULL ssmoMgr"},
        {"physical", PelmorOrvia::ATT_PHYSICAL, "AttOrviaAgent::SendToORVIA w/NULL physPropMgr"},
        {"group", PelmorOrvia::ATT_GROUP, "AttOrviaAgent::SendToORVIA w/NULL grpMgr"},
        {"dof set", PelmorOrvia::ATT_INTEGER, "AttOrviaAgent::SendToORVIA w/NULL dofSetMgr"},
    };
    for (const auto& c : cases) {
        Attribute attribute = Make(c.name, c.type);
        attribute.intValue = 0;
        const Thrown thrown = Failure([&] { Send(attribute); });
        EXPECT_EQ(c.message, thrown.message) << c.name;
        EXPECT_EQ(c.name, thrown.argument) << c.name;
        // The flag is written before the manager is looked up, so it is set even though the value
        // write threw.
        EXPECT_TRUE(Stored(c.name).stateFlag) << c.name;
    }

    // The host material manager is checked after the module's.
    MaterialManager materials;
    agent.SetMaterialManager(&materials);
    Attribute material = Make("material", PelmorOrvia::ATT_MATERIAL);
    material.intValue = 0;
    const Thrown thrown = Failure([&] { Send(material); });
    // The module's manager is now present, so the check moves on to the host's. Both are required
    // even for id 0, which would just clear the reference.
    EXPECT_EQ("AttOrviaAgent::SendToORVIA w/NULL orviaMatMgr", thrown.message);
    EXPECT_EQ("material", thrown.argument);
}

TEST_F(AttOrviaAgentWriteTest, MaterialIdsOfZeroOrLessClearTheMaterial) {
    const Memhost::Key steel = Entity(EntityKind::Material, "Steel");
    for (const char* name : {"zero", "negative", "unknown"}) {
        // Seeded with a material so that a cleared reference and an untouched one look different.
        Add(name, {ValueKind::Material}).ref = steel;
    }
    MaterialManager materials;
    agent.SetMaterialManager(&materials);
    agent.SetOrviaMaterialManager(std::make_shared<Memhost::MemMaterialManager>(
        db, Entity(EntityKind::Fem, "agent_fem1.fem")));
    Attributes list;
    list.SetMaterial("zero", 0, false);
    list.SetMaterial("negative", -3, false);
    list.SetMaterial("unknown", 3, false);

    Journal();
    Send(list);
    EXPECT_EQ(0, Stored("zero").ref);
    EXPECT_EQ(0, Stored("negative").ref);
    // Neither the module nor, by name, the host knows material 3: nothing is written.
    EXPECT_EQ(steel, Stored("unknown").ref);
    // One lookup for three attributes: ids 0 and -3 clear the reference without a search, and id 3
    // is the one looked up.
    EXPECT_EQ(1, Calls("IMaterialManager::FindMaterial"));
}

TEST_F(AttOrviaAgentWriteTest, CoordinateSystemsByLabelOrUid) {
    const Memhost::Key local = Entity(EntityKind::Csys, "Local");
    Add("source", {ValueKind::Csys}).ref = local;
    Add("target", {ValueKind::Csys});
    Add("absolute", {ValueKind::Csys}).ref = local;
    CsysManager systems;
    agent.SetCsysManager(&systems);
    int label = 0;
    // Reading the source system gives the label under which the manager can find it. The send to
    // "target" below depends on this having happened first.
    ASSERT_TRUE(agent.GetCS(Get("source"), label));

    Attributes list;
    list.SetCsys("target", label, true);
    // The manager's absolute system is not in the host: nothing is written.
    list.SetCsys("absolute", 0, true);
    Send(list);
    EXPECT_EQ(local, Stored("target").ref);
    EXPECT_EQ(local, Stored("absolute").ref);

    // The manager's refusals pass through; a code that names no system is an invariant.
    list.SetCsys("target", 9, true);
    // Setting "target" again changes the entry already in the list. The argument is the label "9"
    // and not the attribute name, because the exception comes from the manager and is not
    // rewrapped.
    const Thrown byLabel = Failure([&] { Send(list); });
    EXPECT_EQ("Invalid Csys label", byLabel.message);
    EXPECT_EQ("9", byLabel.argument);
    Attribute byUid = Make("target", PelmorOrvia::ATT_CSYS_UID);
    byUid.uid = Uid(0, 987654);
    EXPECT_EQ("CsysManager::Find: Specified uid not found.", Failure([&] { Send(byUid); }).message);
    Attribute wrongCode = Make("target", PelmorOrvia::ATT_DOUBLE);
    EXPECT_THROW(Send(wrongCode), Pelmor::Invariant);
}

TEST_F(AttOrviaAgentWriteTest, ManagersHoldingNothingWriteNothing) {
    const Memhost::Key pair = Entity(EntityKind::Ssmo, "Pair");
    Add("ssmo", {ValueKind::Ssmo}).ref = pair;
    Add("ssmos", {ValueKind::SsmoArray}).refs = {pair};
    Add("physical", {ValueKind::Physical}).ref = Entity(EntityKind::Physical, "Shell");
    Add("group", {ValueKind::Group}).ref = Entity(EntityKind::Group, "Left");
    Add("groups", {ValueKind::GroupArray}).refs = {Entity(EntityKind::Group, "Left")};
    Add("dof set", {ValueKind::DofSet}).ref = 1234;
    ValueRecord& section = Add("section", {ValueKind::Section});
    section.ref = Entity(EntityKind::Section, "Box");
    // These managers hold nothing, so the ids below cannot be resolved. The agent is given their
    // addresses, so they must stay alive for all sends in this test.
    SsmoManager ssmos;
    PhysPropManager physicals;
    GroupManager groups;
    DofSetManager dofSets;
    SectionManager sections;
    agent.SetSsmoManager(&ssmos);
    agent.SetPhysPropManager(&physicals);
    agent.SetGroupManager(&groups);
    agent.SetDofSetManager(&dofSets);
    agent.SetSectionManager(&sections);

    Attributes list;
    list.SetSsmo("ssmo", 1);
    list.SetSsmoArray("ssmos", {1, 2});
    list.SetPhysProp("physical", 1, false);
    list.SetGroup("group", 1);
    // Unresolved ids still take up a position, and so does the -1. Three ids therefore give three
    // empty references, replacing the single group seeded before.
    list.SetGroupArray("groups", {1, -1, 2});
    Attribute dofSet = Make("dof set", PelmorOrvia::ATT_INTEGER);
    dofSet.intValue = 1;
    list.Add(dofSet);
    PelmorOrvia::SectionRefValue tapered;
    // A tapered reference the manager does not hold is skipped quietly, while the plain section id
    // below makes the lookup throw.
    tapered.SetTapered(1);
    list.SetSectionRef("section", tapered);
    Send(list);

    EXPECT_EQ(pair, Stored("ssmo").ref);
    // The array takes its new size with empty positions.
    EXPECT_EQ((std::vector<Memhost::Key>{0, 0}), Stored("ssmos").refs);
    EXPECT_EQ(Entity(EntityKind::Physical, "Shell"), Stored("physical").ref);
    EXPECT_EQ(Entity(EntityKind::Group, "Left"), Stored("group").ref);
    EXPECT_EQ((std::vector<Memhost::Key>{0, 0, 0}), Stored("groups").refs);
    EXPECT_EQ(1234, Stored("dof set").ref);
    EXPECT_EQ(Entity(EntityKind::Section, "Box"), Stored("section").ref);

    // Section and region lookups refuse ids and Uids they do not hold.
    PelmorOrvia::SectionRefValue untapered;
    untapered.SetForeSection(3);
    Attributes more;
    more.SetSectionRef("section", untapered);
    const Thrown badSection = Failure([&] { Send(more); });
    EXPECT_EQ("Invalid section id", badSection.message);
    EXPECT_EQ("3", badSection.argument);

    RegionManager regions;
    // Set just before its use, because without a region manager the send would fail with the
    // missing-manager message and not reach the Uid lookup.
    agent.SetRegionManager(&regions);
    Add("region", {ValueKind::Region});
    Attributes region;
    region.SetRegionUid("region", Uid(0, 55));
    EXPECT_EQ("RegionManager::Find: Specified uid not found.",
              Failure([&] { Send(region); }).message);
}

}  // namespace
