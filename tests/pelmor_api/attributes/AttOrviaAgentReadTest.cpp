/*
 * Reads host property values through an AttOrviaAgent and checks the plain results it hands back.
 * A test adds typed records to an in-memory host database, fetches them by name and passes them to
 * a reader, which returns a bool and writes through output arguments. Outputs are often preloaded
 * with a marker, because whether a refused read leaves, clears or overwrites its output differs
 * between readers. Reads that turn host entities into labels or ids go through managers bound to
 * the agent beforehand, and a needed manager that is not bound makes the read throw. Lengths come
 * back multiplied by 1000, so 1.5 reads as 1500.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AgentHostFixture.h"
#include "memhost/MemStavel.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/csys/CsysManager.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/properties/PhysPropManager.h"
#include "pelmor_api/sets/GroupManager.h"
#include "pelmor_api/sets/SsmoManager.h"

using PelmorOrvia::AttOrviaAgent;
using PelmorOrvia::CsysManager;
using PelmorOrvia::GroupManager;
using PelmorOrvia::MaterialManager;
using PelmorOrvia::PhysPropManager;
using PelmorOrvia::RowColTable;
using PelmorOrvia::SectionOffsetValue;
using PelmorOrvia::SectionOrientationValue;
using PelmorOrvia::SectionRefValue;
using PelmorOrvia::SsmoManager;
using PelmorOrvia::Table;
using PelmorOrvia::Uid;

namespace {

// The double form of the -777777 that GetInteger gives for a blank value. As a default for
// GetDouble it comes back unscaled; as the single entry of a double array it means the array has
// no values.
constexpr double kUnsetRead = -777777.0;

// Adds nothing to its base; the name just groups these tests into a suite of their own.
class AttOrviaAgentReadTest : public AgentHostTest {};

// --- Plain values -----------------------------------------------------------------------------

TEST_F(AttOrviaAgentReadTest, IntegersBoolsAndStrings) {
    ValueRecord& count = Add("count", {ValueKind::Integer});
    count.integer = 12;
    count.isNull = false;
    // The number is stored but isNull is left alone, so the read has to give -777777 and not 12:
    // the null state wins over the stored number.
    Add("blank count", {ValueKind::Integer}).integer = 12;
    Add("flag", {ValueKind::Bool}).boolean = true;
    ValueRecord& label = Add("label", {ValueKind::String});
    label.text = "bolt A";
    // The file text differs from the text so that a GetString returning the wrong one of the two
    // would be noticed.
    label.fileText = "file:bolt A";
    Add("no label", {ValueKind::String});

    int integer = 42;
    EXPECT_TRUE(agent.GetInteger(Get("count"), integer));
    EXPECT_EQ(12, integer);
    EXPECT_TRUE(agent.GetInteger(Get("blank count"), integer));
    EXPECT_EQ(-777777, integer);
    // Back to a marker, since the blank read left -777777 here. The same 42 also serves the null
    // read at the end of the test.
    integer = 42;
    EXPECT_FALSE(agent.GetInteger(Get("flag"), integer));
    EXPECT_EQ(42, integer);

    bool flag = false;
    EXPECT_TRUE(agent.GetBool(Get("flag"), flag));
    EXPECT_TRUE(flag);
    // The flag is already true from the read before, so a refused read that wrote false would
    // show.
    EXPECT_FALSE(agent.GetBool(Get("count"), flag));
    EXPECT_TRUE(flag);

    std::string text = "kept";
    EXPECT_TRUE(agent.GetString(Get("label"), text));
    EXPECT_EQ("bolt A", text);
    // A string record without text is still a string: the read succeeds and replaces "bolt A" with
    // an empty string.
    EXPECT_TRUE(agent.GetString(Get("no label"), text));
    EXPECT_EQ("", text);
    text = "kept";
    EXPECT_FALSE(agent.GetString(Get("count"), text));
    EXPECT_EQ("kept", text);

    // A missing value is simply not of the kind asked for.
    EXPECT_FALSE(agent.GetInteger(nullptr, integer));
    EXPECT_EQ(42, integer);
}

// GetResolvedString starts from the file text, not the shown text. With a host wrapper in place, a
// file text listed among the session's managed names is swapped for the name stored there; other
// file texts come back unchanged.
TEST_F(AttOrviaAgentReadTest, ResolvedStringFollowsTheDataManagementWrapper) {
    ValueRecord& managed = Add("managed", {ValueKind::String});
    managed.text = "shown";
    managed.fileText = "@dm:1234";
    ValueRecord& plain = Add("plain", {ValueKind::String});
    plain.text = "shown";
    plain.fileText = "/models/plate.dat";
    // The lookup key is the complete file text, marker included. The plain record gets no entry,
    // which makes it the pass-through case.
    db->GetSession().managedNames["@dm:1234"] = "/vault/plate_rev2.dat";

    std::string text;
    // Without a host wrapper nothing is managed.
    EXPECT_TRUE(agent.GetResolvedString(Get("managed"), text));
    EXPECT_EQ("@dm:1234", text);

    // The unmanaged read above has to come first: once the wrapper exists, the same record
    // resolves to the vault name instead of "@dm:1234".
    PelmorOrvia::Stavel::Create(new Memhost::MemStavel(db));
    EXPECT_TRUE(agent.GetResolvedString(Get("managed"), text));
    EXPECT_EQ("/vault/plate_rev2.dat", text);
    EXPECT_TRUE(agent.GetResolvedString(Get("plain"), text));
    EXPECT_EQ("/models/plate.dat", text);
}

// Conversion applies to the stored number and not to the caller's default. A length of 1.5 becomes
// 1500, while a blank length with default 2.5 gives 2.5 and not 2500.
TEST_F(AttOrviaAgentReadTest, DoublesAreConvertedButBlanksGiveTheDefaultAsItIs) {
    ValueRecord& length = Add("length", {ValueKind::Double});
    length.real = 1.5;
    length.isNull = false;
    length.dimensions = Length();
    Add("blank", {ValueKind::Double}).dimensions = Length();
    // No dimensions are set here, so 0.3 has to come back unscaled.
    ValueRecord& ratio = Add("ratio", {ValueKind::Double});
    ratio.real = 0.3;
    ratio.isNull = false;
    ValueRecord& scalar = Add("scalar", {ValueKind::ScalarField});
    scalar.real = 2.0;
    scalar.isNull = false;
    scalar.dimensions = Length();
    Add("blank scalar", {ValueKind::ScalarField}).dimensions = Length();
    // Marked as not null so that the refusal can come from the kind alone and not from a blank
    // value.
    Add("count", {ValueKind::Integer}).isNull = false;

    // An expected 99.0 in a refused row is the value preloaded in the loop, meaning the output was
    // not touched.
    const struct {
        const char* name;
        double blankValue;
        bool accepted;
        double expected;
    } cases[] = {
        {"length", 0.0, true, 1500.0},    {"blank", 0.0, true, 0.0},
        {"blank", 2.5, true, 2.5},        {"blank", kUnsetRead, true, kUnsetRead},
        {"ratio", 0.0, true, 0.3},        {"scalar", 0.0, true, 2000.0},
        {"blank scalar", 4.0, true, 4.0}, {"count", 0.0, false, 99.0},
    };
    for (const auto& c : cases) {
        double result = 99.0;
        EXPECT_EQ(c.accepted, agent.GetDouble(Get(c.name), result, c.blankValue)) << c.name;
        EXPECT_DOUBLE_EQ(c.expected, result) << c.name << " default " << c.blankValue;
    }
}

// IsField accepts doubles, fields, scalar fields and vector fields, and answers whether a table is
// attached. Being of a field kind is not enough: an empty field gives false.
TEST_F(AttOrviaAgentReadTest, IsFieldAnswersForTheFourFieldKinds) {
    const Memhost::Key table = Entity(EntityKind::FieldTable, "Stiffness");
    Add("double", {ValueKind::Double}).field = table;
    Add("constant double", {ValueKind::Double});
    Add("field", {ValueKind::Field}).field = table;
    Add("empty field", {ValueKind::Field});
    Add("scalar", {ValueKind::ScalarField}).field = table;
    Add("vector", {ValueKind::VectorField}).field = table;
    Add("constant vector", {ValueKind::VectorField});
    Add("text", {ValueKind::String});

    const struct {
        const char* name;
        bool accepted;
        bool expected;
    } cases[] = {
        {"double", true, true},
        {"constant double", true, false},
        {"field", true, true},
        {"empty field", true, false},
        {"scalar", true, true},
        {"vector", true, true},
        {"constant vector", true, false},
        {"text", false, true},
    };
    for (const auto& c : cases) {
        // Preloaded with true, so the false rows prove a write, and the true in the refused "text"
        // row shows the output was left alone.
        bool result = true;
        EXPECT_EQ(c.accepted, agent.IsField(Get(c.name), result)) << c.name;
        EXPECT_EQ(c.expected, result) << c.name;
    }
}

// --- Lists ------------------------------------------------------------------------------------

TEST_F(AttOrviaAgentReadTest, DoubleArraysTreatOneBlankValueAsNoValues) {
    // The blank marker counts only when it is the single entry. Two markers are scaled like
    // ordinary numbers, to -777777000 each. The comparison has a tolerance: an offset of 1e-7
    // still reads as blank and 2e-7 does not. Doubles of this size lie about 1.2e-10 apart, so
    // both offsets survive the addition.
    const struct {
        const char* name;
        std::vector<double> values;
        std::vector<double> expected;
    } cases[] = {
        {"one blank", {kUnsetRead}, {}},
        {"two blanks", {kUnsetRead, kUnsetRead}, {kUnsetRead * 1000.0, kUnsetRead * 1000.0}},
        {"nearly blank", {kUnsetRead + 1e-7}, {}},
        {"just not blank", {kUnsetRead + 2e-7}, {(kUnsetRead + 2e-7) * 1000.0}},
        {"lengths", {0.5, 2.0}, {500.0, 2000.0}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        ValueRecord& value = Add(c.name, {ValueKind::DoubleArray});
        value.reals = c.values;
        value.dimensions = Length();
    }
    for (const auto& c : cases) {
        // Three old entries, more than any case expects, so a reader that appended or left a tail
        // behind would fail the size check.
        std::vector<double> result = {7.0, 8.0, 9.0};
        EXPECT_TRUE(agent.GetDoubleArray(Get(c.name), result)) << c.name;
        // This has to be an ASSERT, because the loop below indexes the expected list by the size
        // of the result and would run past its end if the sizes differed.
        ASSERT_EQ(c.expected.size(), result.size()) << c.name;
        for (std::size_t i = 0; i < result.size(); ++i) {
            EXPECT_DOUBLE_EQ(c.expected[i], result[i]) << c.name;
        }
    }

    Add("text", {ValueKind::String});
    std::vector<double> untouched = {7.0};
    EXPECT_FALSE(agent.GetDoubleArray(Get("text"), untouched));
    EXPECT_EQ(std::vector<double>{7.0}, untouched);
}

// A matching kind replaces the old content, even with an empty list, and keeps the host's order:
// 3, 1, 2 is not sorted. Another kind leaves the list as it was.
TEST_F(AttOrviaAgentReadTest, IntegerArraysAndStringListsReplaceTheOutput) {
    Add("plies", {ValueKind::IntegerArray}).ints = {3, 1, 2};
    Add("no plies", {ValueKind::IntegerArray});
    Add("names", {ValueKind::MultiString}).strings = {"a", "b"};
    Add("text", {ValueKind::String});

    std::vector<int> ints = {9};
    EXPECT_TRUE(agent.GetIntegerArray(Get("plies"), ints));
    EXPECT_EQ((std::vector<int>{3, 1, 2}), ints);
    EXPECT_TRUE(agent.GetIntegerArray(Get("no plies"), ints));
    EXPECT_TRUE(ints.empty());
    ints = {9};
    EXPECT_FALSE(agent.GetIntegerArray(Get("text"), ints));
    EXPECT_EQ(std::vector<int>{9}, ints);

    std::vector<std::string> strings = {"old"};
    EXPECT_TRUE(agent.GetMultiString(Get("names"), strings));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), strings);
    strings = {"old"};
    EXPECT_FALSE(agent.GetMultiString(Get("text"), strings));
    EXPECT_EQ(std::vector<std::string>{"old"}, strings);
}

// --- Vectors, points and axes -----------------------------------------------------------------

TEST_F(AttOrviaAgentReadTest, VectorsAreConvertedAsLengthsAndFieldsGiveZeros) {
    // A Vector is scaled as a length although its record names no dimensions. The VectorField
    // records below are scaled only where a component has a length dimension.
    Add("vector", {ValueKind::Vector}).first = {1.0, 2.0, 3.0};
    ValueRecord& components = Add("components", {ValueKind::VectorField});
    components.first = {1.0, 2.0, 3.0};
    components.hasComponentDimensions = true;
    // The middle component has no dimension, so {1, 2, 3} becomes {1000, 2, 3000}.
    components.componentDimensions = {Length(), Tarvik::Caeapi::Dimensions(), Length()};
    Add("plain components", {ValueKind::VectorField}).first = {1.0, 2.0, 3.0};
    ValueRecord& field = Add("field", {ValueKind::VectorField});
    // These components must not appear in the result: once a field table is attached, the read
    // succeeds with three zeros.
    field.first = {1.0, 2.0, 3.0};
    field.field = Entity(EntityKind::FieldTable, "Stiffness");
    Add("text", {ValueKind::String});

    // The refused "text" row expects three zeros, not the preloaded 9.0. GetVector resets its
    // output even when it returns false, unlike GetPoint and GetAxis.
    const struct {
        const char* name;
        bool accepted;
        std::vector<double> expected;
    } cases[] = {
        {"vector", true, {1000.0, 2000.0, 3000.0}},
        {"components", true, {1000.0, 2.0, 3000.0}},
        {"plain components", true, {1.0, 2.0, 3.0}},
        {"field", true, {0.0, 0.0, 0.0}},
        {"text", false, {0.0, 0.0, 0.0}},
    };
    for (const auto& c : cases) {
        std::vector<double> result = {9.0};
        EXPECT_EQ(c.accepted, agent.GetVector(Get(c.name), result)) << c.name;
        EXPECT_EQ(c.expected, result) << c.name;
    }
}

// An axis comes back as six numbers: the origin, scaled by 1000, followed by the direction as
// stored. Scaling the direction too would turn 0.6 into 600.
TEST_F(AttOrviaAgentReadTest, PointsAreConvertedAndAxesOnlyInTheirOrigin) {
    Add("point", {ValueKind::Point}).first = {1.0, -2.0, 0.5};
    ValueRecord& axis = Add("axis", {ValueKind::Axis});
    axis.first = {1.0, 2.0, 3.0};
    axis.second = {0.6, 0.0, 0.8};
    Add("text", {ValueKind::String});

    std::vector<double> result = {9.0};
    EXPECT_TRUE(agent.GetPoint(Get("point"), result));
    EXPECT_EQ((std::vector<double>{1000.0, -2000.0, 500.0}), result);
    EXPECT_TRUE(agent.GetAxis(Get("axis"), result));
    EXPECT_EQ((std::vector<double>{1000.0, 2000.0, 3000.0, 0.6, 0.0, 0.8}), result);

    // One marker serves both refused reads, since neither is expected to write.
    result = {9.0};
    EXPECT_FALSE(agent.GetPoint(Get("text"), result));
    EXPECT_FALSE(agent.GetAxis(Get("text"), result));
    EXPECT_EQ(std::vector<double>{9.0}, result);
}

// --- Coordinate systems -----------------------------------------------------------------------

TEST_F(AttOrviaAgentReadTest, CoordinateSystemValuesWithoutASystem) {
    Add("no system", {ValueKind::Csys});
    Add("text", {ValueKind::String});
    CsysManager systems;
    // Bound although no system is ever looked up: reading a Csys value without a manager throws,
    // even when the value is empty.
    agent.SetCsysManager(&systems);

    int label = 7;
    // GetCS returns false in both cases here, but the label tells them apart: 0 for a value of
    // another kind, -1 for a Csys value that holds no system.
    EXPECT_FALSE(agent.GetCS(Get("text"), label));
    EXPECT_EQ(0, label);
    label = 7;
    EXPECT_FALSE(agent.GetCS(Get("no system"), label));
    EXPECT_EQ(-1, label);

    bool defined = true;
    label = 7;
    // For an optional system, holding none is a valid answer: the read returns true with defined
    // set to false and label -1, where GetCS returned false.
    EXPECT_TRUE(agent.GetOptionalCS(Get("no system"), defined, label));
    EXPECT_FALSE(defined);
    EXPECT_EQ(-1, label);
    defined = true;
    // False here means the wrong kind. The defined output is still reset, so a caller cannot
    // mistake an older true for this value's answer.
    EXPECT_FALSE(agent.GetOptionalCS(Get("text"), defined, label));
    EXPECT_FALSE(defined);
}

// Reading a system the manager does not know adds it there and returns its label. MaxLabel is
// checked after each GetCS call to show that repeated reads and the absolute system add nothing
// more.
TEST_F(AttOrviaAgentReadTest, CoordinateSystemValuesGiveTheManagersLabels) {
    Add("local", {ValueKind::Csys}).ref = Entity(EntityKind::Csys, "Local");
    const Memhost::Key fem = Entity(EntityKind::Fem, "agent_fem1.fem");
    // The absolute system is taken as the first "csys" child of the FEM entity.
    Add("absolute", {ValueKind::Csys}).ref = db->Entity(fem).Children("csys").front();
    CsysManager systems;
    // The agent works on this very object, as the lookups through systems below show, so the
    // manager has to outlive the reads.
    agent.SetCsysManager(&systems);

    int label = 0;
    EXPECT_TRUE(agent.GetCS(Get("local"), label));
    EXPECT_EQ(5, label);
    EXPECT_EQ(5, systems.MaxLabel());
    EXPECT_EQ(std::vector<double>({1000.0, 2000.0, 3000.0}), systems.FindByLabel(5)->GetOrigin());
    // A second read finds the system the first one added.
    EXPECT_TRUE(agent.GetCS(Get("local"), label));
    EXPECT_EQ(5, label);
    EXPECT_EQ(5, systems.MaxLabel());
    // The host's absolute system at the global frame is the manager's own.
    EXPECT_TRUE(agent.GetCS(Get("absolute"), label));
    EXPECT_EQ(0, label);
    EXPECT_EQ(5, systems.MaxLabel());

    bool defined = false;
    EXPECT_TRUE(agent.GetOptionalCS(Get("local"), defined, label));
    EXPECT_TRUE(defined);
    EXPECT_EQ(5, label);
}

// --- Entity references ------------------------------------------------------------------------

TEST_F(AttOrviaAgentReadTest, EmptyReferencesNeedNoManager) {
    // No manager is bound in this test. An empty single reference succeeds with -1 before a
    // manager is needed, whereas Csys values and SsmoArray lists need theirs even when empty.
    Add("material", {ValueKind::Material});
    Add("group", {ValueKind::Group});
    Add("ssmo", {ValueKind::Ssmo});
    Add("physical", {ValueKind::Physical});
    Add("region", {ValueKind::Region});
    Add("text", {ValueKind::String});

    int id = 7;
    EXPECT_TRUE(agent.GetAssignedMatId(Get("material"), id));
    EXPECT_EQ(-1, id);
    id = 7;
    EXPECT_TRUE(agent.GetGroupId(Get("group"), id));
    EXPECT_EQ(-1, id);
    id = 7;
    EXPECT_TRUE(agent.GetSsmoId(Get("ssmo"), id));
    EXPECT_EQ(-1, id);
    id = 7;
    EXPECT_TRUE(agent.GetPhysPropId(Get("physical"), id, 3));
    EXPECT_EQ(-1, id);
    int csysLabel = 7;
    id = 7;
    // Both outputs go to -1, because the value has neither an inherited material nor an inherited
    // system for element 3.
    EXPECT_TRUE(agent.GetInheritedMat(Get("material"), id, csysLabel, 3));
    EXPECT_EQ(-1, id);
    EXPECT_EQ(-1, csysLabel);
    // Starts as a set uid, so that the check after the read proves it was cleared.
    Uid uid(3, 4);
    EXPECT_TRUE(agent.GetRegionUid(Get("region"), uid));
    EXPECT_FALSE(uid.IsSet());

    // Other kinds leave the outputs alone.
    id = 7;
    csysLabel = 7;
    // Five refused reads share the same markers. If one of them wrote, the checks after them would
    // fail without telling which.
    EXPECT_FALSE(agent.GetAssignedMatId(Get("text"), id));
    EXPECT_FALSE(agent.GetGroupId(Get("text"), id));
    EXPECT_FALSE(agent.GetSsmoId(Get("text"), id));
    EXPECT_FALSE(agent.GetPhysPropId(Get("text"), id, 3));
    EXPECT_FALSE(agent.GetInheritedMat(Get("text"), id, csysLabel, 3));
    EXPECT_EQ(7, id);
    EXPECT_EQ(7, csysLabel);
    uid = Uid(3, 4);
    EXPECT_FALSE(agent.GetRegionUid(Get("text"), uid));
    EXPECT_EQ(Uid(3, 4), uid);
}

// None of these reads needs a manager. The region uid is built from the host entity's own id, and
// the two flags are answered from the value and from the physical entity it refers to.
TEST_F(AttOrviaAgentReadTest, RegionsMaterialsAndPhysicalFlags) {
    Add("region", {ValueKind::Region}).ref = Entity(EntityKind::Region, "Top");
    ValueRecord& material = Add("material", {ValueKind::Material});
    material.ref = Entity(EntityKind::Material, "Steel");
    material.inherited = true;
    Add("shell", {ValueKind::Physical}).ref = Entity(EntityKind::Physical, "Shell");
    const Memhost::Key layup = Entity(EntityKind::Physical, "Layup");
    Add("layup", {ValueKind::Physical}).ref = layup;
    Add("no physical", {ValueKind::Physical});
    Add("text", {ValueKind::String});

    Uid uid;
    EXPECT_TRUE(agent.GetRegionUid(Get("region"), uid));
    EXPECT_EQ(Uid::FromHost(db->Entity(Entity(EntityKind::Region, "Top")).id), uid);
    EXPECT_EQ(0, uid.localId);

    bool flag = false;
    EXPECT_TRUE(agent.IsInheritedMaterial(Get("material"), flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(agent.IsInheritedMaterial(Get("text"), flag));
    EXPECT_TRUE(flag);

    EXPECT_TRUE(agent.GetLaminateFlag(Get("layup"), flag));
    EXPECT_FALSE(flag);
    // Changed after the first read on purpose: the second read must see the new flag, so the
    // answer cannot be one remembered from before.
    db->Entity(layup).flags["hasZones"] = true;
    EXPECT_TRUE(agent.GetLaminateFlag(Get("layup"), flag));
    EXPECT_TRUE(flag);
    // The flag is still true from the layup, so false here proves that the read wrote its output.
    EXPECT_TRUE(agent.GetLaminateFlag(Get("shell"), flag));
    EXPECT_FALSE(flag);
    flag = true;
    // A physical value without an entity is refused like a foreign kind, and the caller's flag
    // stays. GetPhysPropId differs: it accepts the empty value and gives -1.
    EXPECT_FALSE(agent.GetLaminateFlag(Get("no physical"), flag));
    EXPECT_FALSE(agent.GetLaminateFlag(Get("text"), flag));
    EXPECT_TRUE(flag);
}

TEST_F(AttOrviaAgentReadTest, SsmoIdsAppendOneIdPerHeldObject) {
    const Memhost::Key pair = Entity(EntityKind::Ssmo, "Pair");
    // The zero key is an empty slot and is skipped: two references add a single id to the 9
    // already in the list. GetGroupIds, in contrast, adds an id for the empty slot as well.
    Add("pairs", {ValueKind::SsmoArray}).refs = {pair, 0};
    Add("text", {ValueKind::String});
    SsmoManager ssmos;
    agent.SetSsmoManager(&ssmos);

    std::vector<int> ids = {9};
    EXPECT_TRUE(agent.GetSsmoIds(Get("pairs"), ids));
    // Not cleared first; the manager holds nothing, so the object is unknown.
    EXPECT_EQ((std::vector<int>{9, -1}), ids);
    EXPECT_FALSE(agent.GetSsmoIds(Get("text"), ids));
    EXPECT_EQ((std::vector<int>{9, -1}), ids);
}

// Positions are kept so that ids line up with the host's list: {9} plus "Left" plus an empty slot
// gives {9, -1, -1}.
TEST_F(AttOrviaAgentReadTest, GroupIdsAppendOneIdPerPosition) {
    Add("groups", {ValueKind::GroupArray}).refs = {Entity(EntityKind::Group, "Left"), 0};
    Add("text", {ValueKind::String});
    GroupManager groups;
    agent.SetGroupManager(&groups);

    std::vector<int> ids = {9};
    EXPECT_TRUE(agent.GetGroupIds(Get("groups"), ids));
    // Not cleared first; the manager holds no group, and an empty position is none: -1 each.
    EXPECT_EQ((std::vector<int>{9, -1, -1}), ids);
    EXPECT_FALSE(agent.GetGroupIds(Get("text"), ids));
    EXPECT_EQ((std::vector<int>{9, -1, -1}), ids);
}

// The managers are bound but empty. The reads return true with -1, the same result as for an empty
// reference, so a caller cannot tell the two apart from the id. GetCS behaves differently and adds
// a system it does not know.
TEST_F(AttOrviaAgentReadTest, HeldEntitiesUnknownToTheManagersGiveMinusOne) {
    Add("material", {ValueKind::Material}).ref = Entity(EntityKind::Material, "Steel");
    Add("group", {ValueKind::Group}).ref = Entity(EntityKind::Group, "Left");
    Add("ssmo", {ValueKind::Ssmo}).ref = Entity(EntityKind::Ssmo, "Pair");
    Add("physical", {ValueKind::Physical}).ref = Entity(EntityKind::Physical, "Shell");
    MaterialManager materials;
    GroupManager groups;
    SsmoManager ssmos;
    PhysPropManager physicals;
    agent.SetMaterialManager(&materials);
    agent.SetGroupManager(&groups);
    agent.SetSsmoManager(&ssmos);
    agent.SetPhysPropManager(&physicals);

    int id = 7;
    EXPECT_TRUE(agent.GetAssignedMatId(Get("material"), id));
    EXPECT_EQ(-1, id);
    id = 7;
    EXPECT_TRUE(agent.GetGroupId(Get("group"), id));
    EXPECT_EQ(-1, id);
    id = 7;
    EXPECT_TRUE(agent.GetSsmoId(Get("ssmo"), id));
    EXPECT_EQ(-1, id);
    id = 7;
    EXPECT_TRUE(agent.GetPhysPropId(Get("physical"), id, 3));
    EXPECT_EQ(-1, id);
}

// A material value whose inherited answer the test sets, flags included.
class InheritingValue : public Tarvik::Caeapi::IMaterialValue {
  public:
    // The pointers are kept as given and not owned. Null for either stands for "nothing
    // inherited".
    InheritingValue(Tarvik::Caeapi::IMaterial* material, Tarvik::Caeapi::ICsys* csys,
                    bool materialFlag, bool csysFlag)
        : material(material), csys(csys), materialFlag(materialFlag), csysFlag(csysFlag) {}

    const char* GetName() const override { return "inherited"; }
    const char* GetDisplayName() const override { return "Inherited"; }
    void SetStateFlag(bool) override {}
    // Returns null so that a result can come only from GetInheritedMaterial.
    Tarvik::Caeapi::IMaterial* GetMaterial() const override { return nullptr; }
    bool IsInherited() const override { return true; }
    // Writes all three outputs without checking them, so the caller has to pass valid addresses.
    Tarvik::Caeapi::IMaterial* GetInheritedMaterial(int elementLabel, Tarvik::Caeapi::ICsys** out,
                                                    bool* materialOut,
                                                    bool* csysOut) const override {
        askedFor = elementLabel;
        *out = csys;
        *materialOut = materialFlag;
        *csysOut = csysFlag;
        return material;
    }
    void SetMaterial(Tarvik::Caeapi::IMaterial*) override {}

    // Mutable because the interface method that records it is const. The test reads it back to
    // check that the element label reached the host value.
    mutable int askedFor = 0;

  private:
    Tarvik::Caeapi::IMaterial* material;
    Tarvik::Caeapi::ICsys* csys;
    bool materialFlag;
    bool csysFlag;
};

// A raised flag means the caller's value stays; a lowered flag with a null pointer gives -1. With
// 11 and 22 passed in, flags {true, false} give 11 and -1. Both pointers are null, so no manager
// is needed.
TEST_F(AttOrviaAgentReadTest, InheritedMaterialKeepsTheCallersValuesWhenFlagged) {
    const struct {
        bool materialFlag;
        bool csysFlag;
        int expectedMaterial;
        int expectedCsys;
    } cases[] = {
        {false, false, -1, -1}, {true, false, 11, -1}, {false, true, -1, 22}, {true, true, 11, 22}};
    for (const auto& c : cases) {
        auto value =
            std::make_shared<InheritingValue>(nullptr, nullptr, c.materialFlag, c.csysFlag);
        // Different from each other, so that swapped outputs would be noticed, and reset for each
        // case.
        int material = 11;
        int csys = 22;
        EXPECT_TRUE(agent.GetInheritedMat(value, material, csys, 105));
        EXPECT_EQ(105, value->askedFor);
        // The two flags print as digits, so "10" in a failure names the case with only the
        // material flag raised.
        EXPECT_EQ(c.expectedMaterial, material) << c.materialFlag << c.csysFlag;
        EXPECT_EQ(c.expectedCsys, csys) << c.materialFlag << c.csysFlag;
    }
}

TEST_F(AttOrviaAgentReadTest, InheritedMaterialAndSystemGoThroughTheManagers) {
    ValueRecord& value = Add("material", {ValueKind::Material});
    value.inherited = true;
    // Keyed by element label, which has to match the 105 passed to the read below.
    value.inheritedByElement[105] = {Entity(EntityKind::Material, "Steel"),
                                     Entity(EntityKind::Csys, "Local")};
    MaterialManager materials;
    CsysManager systems;
    agent.SetMaterialManager(&materials);
    agent.SetCsysManager(&systems);

    int material = 11;
    int csys = 22;
    EXPECT_TRUE(agent.GetInheritedMat(Get("material"), material, csys, 105));
    // The two managers differ: the empty material manager does not know "Steel" and gives -1,
    // while the system is added on reading and gets label 5.
    EXPECT_EQ(-1, material);
    EXPECT_EQ(5, csys);
}

// --- Managers that are not bound --------------------------------------------------------------

TEST_F(AttOrviaAgentReadTest, ReadsThatNeedAMissingManagerThrowWithThePropertyName) {
    // Left without a system on purpose: the missing manager has to be reported before the empty
    // reference is looked at.
    Add("csys", {ValueKind::Csys});
    Add("material", {ValueKind::Material}).ref = Entity(EntityKind::Material, "Steel");
    ValueRecord& csysOnly = Add("inherited csys", {ValueKind::Material});
    // Holds a system but no material, and the next record the reverse, so that each of
    // GetInheritedMat's two manager checks is reached on its own.
    csysOnly.inheritedByElement[1] = {0, Entity(EntityKind::Csys, "Local")};
    ValueRecord& materialOnly = Add("inherited material", {ValueKind::Material});
    materialOnly.inheritedByElement[1] = {Entity(EntityKind::Material, "Steel"), 0};
    Add("group", {ValueKind::Group}).ref = Entity(EntityKind::Group, "Left");
    Add("ssmo", {ValueKind::Ssmo}).ref = Entity(EntityKind::Ssmo, "Pair");
    // An empty list throws as well, so the check does not depend on there being an object to look
    // up.
    Add("no ssmos", {ValueKind::SsmoArray});
    Add("physical", {ValueKind::Physical}).ref = Entity(EntityKind::Physical, "Shell");

    int a = 0;
    int b = 0;
    bool flag = false;
    std::vector<int> ids;
    // The messages are compared exactly, and some name a method other than the one called:
    // GetOptionalCS reports GetCS, GetSsmoIds reports GetSsmoId, and GetInheritedMat reports
    // GetInheritedMatId for a missing material manager. The name column is both the property read
    // and the argument expected in the exception.
    const struct {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"csys", [&] { agent.GetCS(Get("csys"), a); }, "AttOrviaAgent::GetCS w/NULL csMgr"},
        {"csys", [&] { agent.GetOptionalCS(Get("csys"), flag, a); },
         "AttOrviaAgent::GetCS w/NULL csMgr"},
        {"material", [&] { agent.GetAssignedMatId(Get("material"), a); },
         "AttOrviaAgent::GetAssignedMatId w/NULL matMgr"},
        {"inherited csys", [&] { agent.GetInheritedMat(Get("inherited csys"), a, b, 1); },
         "AttOrviaAgent::GetInheritedMat w/NULL csMgr"},
        {"inherited material", [&] { agent.GetInheritedMat(Get("inherited material"), a, b, 1); },
         "AttOrviaAgent::GetInheritedMatId w/NULL matMgr"},
        {"group", [&] { agent.GetGroupId(Get("group"), a); },
         "AttOrviaAgent::GetGroupId w/NULL grpMgr"},
        {"ssmo", [&] { agent.GetSsmoId(Get("ssmo"), a); },
         "AttOrviaAgent::GetSsmoId w/NULL ssmoMgr"},
        {"no ssmos", [&] { agent.GetSsmoIds(Get("no ssmos"), ids); },
         "AttOrviaAgent::GetSsmoId w/NULL ssmoMgr"},
        {"physical", [&] { agent.GetPhysPropId(Get("physical"), a, 1); },
         "AttOrviaAgent::GetPhysPropId w/NULL ppMgr"},
    };
    // Taken before the first throwing call. Get runs inside the lambdas, so the host objects it
    // hands out belong to the failing call and must be released while the exception unwinds.
    const int liveProxies = db->Aids().LiveProxies();
    for (const auto& c : cases) {
        const Thrown thrown = Failure(c.call);
        EXPECT_EQ(c.message, thrown.message) << c.name;
        EXPECT_TRUE(thrown.hasArgument) << c.name;
        EXPECT_EQ(c.name, thrown.argument) << c.name;
    }
    // Every host object handed out on the way was released.
    EXPECT_EQ(liveProxies, db->Aids().LiveProxies());
}

// --- Section values and tables ----------------------------------------------------------------

TEST_F(AttOrviaAgentReadTest, SectionValuesAreBuiltFromTheHostValue) {
    // Setting the second section reference alone is enough for the value to count as tapered.
    Add("section", {ValueKind::Section}).secondRef = Entity(EntityKind::Section, "Box");
    ValueRecord& orientation = Add("orientation", {ValueKind::SectionOrientation});
    orientation.first = {0.0, 0.0, 1.0};
    ValueRecord& offset = Add("offset", {ValueKind::SectionOffset});
    // Offsets are lengths, so 0.1 reads as 100 at end A and 0.2 as 200 at end B. The orientation
    // above is a direction and stays unscaled.
    offset.first = {0.1, 0.0, 0.0};
    offset.second = {0.0, 0.2, 0.0};
    Add("text", {ValueKind::String});

    SectionRefValue ref;
    EXPECT_TRUE(agent.GetSectionRef(Get("section"), ref));
    EXPECT_TRUE(ref.IsTapered());
    EXPECT_NE(nullptr, ref.GetHost());
    SectionOrientationValue direction;
    EXPECT_TRUE(agent.GetSectionOrientation(Get("orientation"), direction));
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 1.0}), direction.GetVector());
    SectionOffsetValue offsets;
    EXPECT_TRUE(agent.GetSectionOffset(Get("offset"), offsets));
    EXPECT_EQ((std::vector<double>{100.0, 0.0, 0.0}), offsets.GetEndAOffset());
    EXPECT_EQ((std::vector<double>{0.0, 200.0, 0.0}), offsets.GetEndBOffset());

    // The refused read gets the value filled earlier, which must still be tapered afterwards.
    EXPECT_FALSE(agent.GetSectionRef(Get("text"), ref));
    EXPECT_TRUE(ref.IsTapered());
    EXPECT_FALSE(agent.GetSectionOrientation(Get("text"), direction));
    EXPECT_FALSE(agent.GetSectionOffset(Get("text"), offsets));
    EXPECT_EQ((std::vector<double>{100.0, 0.0, 0.0}), offsets.GetEndAOffset());
}

// The return value is the validity of the table, not whether the kind matched. False can therefore
// mean an invalid table was assigned or that nothing was assigned; only the table itself tells
// which.
TEST_F(AttOrviaAgentReadTest, RowColumnTablesAnswerTheirValidFlag) {
    ValueRecord& matrix = Add("matrix", {ValueKind::RowColTable});
    matrix.rows = 1;
    matrix.columns = 2;
    matrix.cells = {1.5, 2.0};
    // One entry per cell of the single row: 1.5 is a length and reads as 1500, and 2.0 has no
    // dimension and stays.
    matrix.cellDimensions = {Length(), Tarvik::Caeapi::Dimensions()};
    Add("empty matrix", {ValueKind::RowColTable});
    Add("text", {ValueKind::String});

    RowColTable table;
    EXPECT_TRUE(agent.GetRowColTable(Get("matrix"), table));
    EXPECT_EQ(1500.0, table.GetValue(0, 0, 0.0));
    EXPECT_EQ(2.0, table.GetValue(0, 1, 0.0));
    // The kind matched, so the invalid table is assigned all the same.
    EXPECT_FALSE(agent.GetRowColTable(Get("empty matrix"), table));
    EXPECT_FALSE(table.IsValid());

    // The table is invalid after the read above, so it gets a recognisable name to show that a
    // refused read does not assign.
    table = RowColTable("kept", {{1.0}});
    EXPECT_FALSE(agent.GetRowColTable(Get("text"), table));
    EXPECT_EQ("kept", table.GetName());
}

TEST_F(AttOrviaAgentReadTest, TablesAreReadFromEveryFieldKindAndConvertedOnce) {
    // All the records share this one host table, and it is read twice for each. If conversion
    // changed it in place, a later read would give 4000000 instead of 4000.
    const Memhost::Key stiffness = Entity(EntityKind::FieldTable, "Stiffness");
    Add("double", {ValueKind::Double}).field = stiffness;
    Add("field", {ValueKind::Field}).field = stiffness;
    ValueRecord& scalar = Add("scalar", {ValueKind::ScalarField});
    scalar.field = stiffness;
    // A scalar field uses just the first scale entry; the vector below uses all three.
    scalar.scale = {2.5, 1.0, 1.0};
    ValueRecord& both = Add("double and scalar", {ValueKind::Double, ValueKind::ScalarField});
    both.field = stiffness;
    both.scale = {4.0, 1.0, 1.0};
    ValueRecord& vector = Add("vector", {ValueKind::VectorField});
    vector.field = stiffness;
    vector.scale = {1.0, 2.0, 3.0};

    const struct {
        const char* name;
        std::vector<double> factors;
    } cases[] = {
        {"double", {1.0}},
        {"field", {1.0}},
        {"scalar", {2.5}},
        // Every kind the value has overwrites what the one before it gave.
        {"double and scalar", {4.0}},
        {"vector", {1.0, 2.0, 3.0}},
    };
    for (const auto& c : cases) {
        Table table;
        EXPECT_TRUE(agent.GetTable(Get(c.name), table)) << c.name;
        // Stops the test before rows are read from an invalid table.
        ASSERT_TRUE(table.IsValid()) << c.name;
        EXPECT_EQ("Stiffness", table.GetName());
        ASSERT_EQ(2, table.NumRows()) << c.name;
        EXPECT_EQ(std::vector<double>{1000.0}, table.GetIndependentValues(0)) << c.name;
        EXPECT_EQ(std::vector<double>{4000.0}, table.GetDependentValues(1)) << c.name;

        std::vector<double> factors = {9.0};
        Table scaled;
        EXPECT_TRUE(agent.GetScaledTable(Get(c.name), scaled, factors)) << c.name;
        EXPECT_EQ(c.factors, factors) << c.name;
        // Still 4000: the factors are handed back beside the table and not multiplied into it, so
        // applying them is left to the caller.
        EXPECT_EQ(std::vector<double>{4000.0}, scaled.GetDependentValues(1)) << c.name;
    }
}

TEST_F(AttOrviaAgentReadTest, ValuesWithoutAFieldGiveNoTable) {
    Add("constant double", {ValueKind::Double});
    ValueRecord& scalar = Add("constant scalar", {ValueKind::ScalarField});
    // A real number that is not null, so the refusal comes from the missing field and not from a
    // blank value.
    scalar.real = 1.0;
    scalar.isNull = false;
    Add("constant vector", {ValueKind::VectorField});
    Add("text", {ValueKind::String});

    // A double matches whether it has a field or not; the table it gives is empty.
    Table table;
    std::vector<double> factors = {9.0};
    EXPECT_TRUE(agent.GetTable(Get("constant double"), table));
    EXPECT_FALSE(table.IsValid());
    EXPECT_TRUE(agent.GetScaledTable(Get("constant double"), table, factors));
    // The factor is reset to 1.0 even though the table is empty, so it says nothing about whether
    // there is a table; IsValid does.
    EXPECT_EQ(std::vector<double>{1.0}, factors);

    for (const char* name : {"constant scalar", "constant vector", "text"}) {
        // An empty table recognisable by its name, made anew for each kind so that a refused read
        // that assigned would lose "kept".
        table = Table("kept", {}, {}, {}, {}, 0, 0);
        EXPECT_FALSE(agent.GetTable(Get(name), table)) << name;
        EXPECT_EQ("kept", table.GetName()) << name;
        // Refilled because GetScaledTable clears the factors even when it refuses, while the table
        // stays. Without this the later rounds would start empty and prove nothing.
        factors = {9.0};
        EXPECT_FALSE(agent.GetScaledTable(Get(name), table, factors)) << name;
        EXPECT_TRUE(factors.empty()) << name;
    }
}

}  // namespace
