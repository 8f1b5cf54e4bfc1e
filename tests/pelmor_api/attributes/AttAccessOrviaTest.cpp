/*
 * Checks typed attribute getters that answer from an owner's caches first and from its host
 * property table second. A getter finds the name in a cache, compares the stored type with the
 * types it accepts and throws if none fits; on a miss it asks the owner for the host value,
 * converts it and, depending on the kind, keeps the result in cache 0. The fixture's owner carries
 * that state through a test, so the first read of a name often decides what later reads find. The
 * owner's lookup counter and the host journal show which source answered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GetterHostFixture.h"
#include "pelmor_api/attributes/AttAccessOrvia.h"
#include "pelmor_api/attributes/Attribute.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/NoCsysProperty.h"
#include "pelmor_api/errors/UnknownProperty.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::AttAccessOrvia;
using PelmorOrvia::Attribute;
using PelmorOrvia::Attributes;
using PelmorOrvia::SectionOffsetValue;
using PelmorOrvia::SectionOrientationValue;
using PelmorOrvia::SectionRefValue;
using PelmorOrvia::Table;
using PelmorOrvia::Uid;
using PelmorOrvia::UnknownProperty;

namespace {

// The value of an unset double. A getter that finds it in the cache treats the number as blank and
// answers the caller's default.
constexpr double kBlank = -777777.0;

// Binds an accessor to an owner with one cache and a host table. Tests fill the table with Add or
// write straight into the cache, then read through the accessor.
class AttAccessOrviaTest : public GetterHostTest {
  protected:
    // The false says that the owner stands for a single entity, which lets the accessor reuse a
    // material value it has already fetched. With true it fetches the value for each call.
    AttAccessOrviaTest() { access.SetOwner(&owner, false); }

    // What the owner's first cache holds for the name.
    const PelmorOrvia::Attribute* Kept(const std::string& name) {
        // Null means that nothing is kept under the name, which is how the tests show that a
        // getter left no trace.
        int at = owner.caches[0].IndexOf(name);
        return at < 0 ? nullptr : &owner.caches[0][at];
    }

    // A list attribute of any type and count in cache 0.
    void Cache(const std::string& name, int type, const std::vector<double>& values) {
        // The attribute is built by hand, so its number of values need not suit its type. This is
        // how a vector of two values gets into the cache.
        Attribute attribute;
        attribute.type = type;
        attribute.name = name;
        attribute.doubles = values;
        owner.caches[0].Add(attribute);
    }

    // Declared before the accessor, so it exists when the constructor hands over its address and
    // is destroyed after the accessor.
    TableOwner owner{1, db, tableKey};
    AttAccessOrvia<TableOwner> access{shared};
};

// Three caches, as a physical property has them, and no host object.
class ThreeCacheTest : public AttAccessOrviaTest {
  protected:
    // The base constructor has already bound the accessor to the single-cache owner; this call
    // replaces that binding.
    ThreeCacheTest() { access.SetOwner(&three, false); }

    // With the key 0 a lookup is still counted but finds nothing, so a name missing from the
    // caches ends as an unknown property.
    TableOwner three{3, db, 0};
};

// --- Doubles and the cached defaults ------------------------------------------------------------

TEST_F(AttAccessOrviaTest, BlankHostDoubleKeepsTheFirstCallersDefault) {
    // The record is left blank, so the first call stores its own default of 5.0. The second caller
    // passes 7.0 and still gets 5.0, from the cache and without another host call.
    Add("Damping", {ValueKind::Double});
    Journal();
    EXPECT_EQ(5.0, access.GetDouble("Damping", 5.0));
    EXPECT_EQ(5.0, access.GetDouble("Damping", 7.0));
    EXPECT_EQ(1, Calls("IPropertyTable::GetValue"));
    EXPECT_EQ(PelmorOrvia::ATT_DOUBLE, Kept("Damping")->type);

    // A first caller passing the unset value leaves every later caller its own default.
    Add("Alpha", {ValueKind::Double});
    // Here the stored default is the unset value itself. Later calls find it in the cache, treat
    // it as blank and answer 3.0 and then 4.0, while the count of host calls stays at 2: one for
    // each name.
    EXPECT_EQ(kBlank, access.GetDouble("Alpha", kBlank));
    EXPECT_EQ(3.0, access.GetDouble("Alpha", 3.0));
    EXPECT_EQ(4.0, access.GetDouble("Alpha", 4.0));
    EXPECT_EQ(2, Calls("IPropertyTable::GetValue"));
}

// The cache holds the converted number: 0.002 becomes 2.0 by the factor of 1000. Changing the host
// to 0.5 afterwards has no effect, since the second call does not reach it, and 2.0 is not scaled
// again.
TEST_F(AttAccessOrviaTest, HostDoublesAreConvertedOnceAndServedFromTheCache) {
    ValueRecord& gap = Add("Gap", {ValueKind::Double});
    gap.real = 0.002;
    gap.isNull = false;
    gap.dimensions = Length();
    Journal();
    EXPECT_DOUBLE_EQ(2.0, access.GetDouble("Gap", 0.0));
    gap.real = 0.5;
    EXPECT_DOUBLE_EQ(2.0, access.GetDouble("Gap", 0.0));
    EXPECT_EQ(1, Calls("IPropertyTable::GetValue"));
}

TEST_F(AttAccessOrviaTest, CachedUnsetDoubleAnswersEachCallsDefault) {
    // The comparison with the unset value has a tolerance, and its edges still count as blank;
    // twice the tolerance away is an ordinary number.
    const struct {
        double cached;
        bool blank;
    } cases[] = {
        {kBlank, true},
        {kBlank + PelmorOrvia::kTolerance, true},
        {kBlank - PelmorOrvia::kTolerance, true},
        {kBlank + 2 * PelmorOrvia::kTolerance, false},
        {0.0, false},
    };
    for (const auto& c : cases) {
        owner.caches[0].SetDouble("t", c.cached);
        EXPECT_EQ(c.blank ? 1.5 : c.cached, access.GetDouble("t", 1.5)) << c.cached;
        EXPECT_EQ(c.blank ? 2.5 : c.cached, access.GetDouble("t", 2.5)) << c.cached;
        // For a cached double the bool tells whether a value is set, not whether it differs from
        // zero, so a cached 0.0 gives true.
        EXPECT_EQ(!c.blank, access.GetBool("t")) << c.cached;
    }
    EXPECT_EQ(0, owner.lookups);
}

// A cached double is not turned into an integer, even when it holds a whole number such as 3.0.
// The bool getter accepts the type and reports whether the value is set.
TEST_F(AttAccessOrviaTest, NameCachedAsADoubleIsNoIntegerButABool) {
    owner.caches[0].SetDouble("n", 3.0);
    const Message message = Thrown([&] { access.GetInteger("n"); });
    EXPECT_EQ("Incompatible attribute type for Integer ( n ) ", message.text);
    EXPECT_TRUE(message.hasArgument);
    EXPECT_TRUE(access.GetBool("n"));
    owner.caches[0].SetDouble("n", kBlank);
    EXPECT_FALSE(access.GetBool("n"));
}

// --- Which caches a kind reads ------------------------------------------------------------------

TEST_F(ThreeCacheTest, OnlyTheWalkingKindsFindANameInALaterCache) {
    // The names sit in the last cache, so a getter finds them only if it goes through the caches
    // in turn instead of stopping after cache 0.
    three.caches[2].SetInteger("count", 4);
    three.caches[2].SetMaterial("material", 12, false);
    three.caches[2].SetPhysProp("property", 6, false);
    Table stiffness("Stiffness", {}, {}, {}, {}, 0, 0);
    three.caches[2].SetTable("table", &stiffness);

    EXPECT_EQ(4, access.GetInteger("count"));
    EXPECT_TRUE(access.GetBool("count"));
    EXPECT_EQ(12, access.GetMaterial("material"));
    EXPECT_TRUE(access.GetBool("material"));
    EXPECT_EQ(6, access.GetPhysProp("property"));
    EXPECT_EQ("Stiffness", access.GetTable("table").GetName());

    // Has and GetDouble read cache 0 only and then ask the host, which has nothing.
    EXPECT_FALSE(access.Has("count"));
    EXPECT_THROW(access.GetDouble("count", 0.0), UnknownProperty);
    EXPECT_THROW(access.HasTable("table"), UnknownProperty);
    // One lookup each for Has, GetDouble and HasTable. The getters above them found their names in
    // cache 2 and did not ask the host.
    EXPECT_EQ(3, three.lookups);
    // Nothing was copied into cache 0.
    EXPECT_EQ(0, three.caches[0].Size());
}

// The search stops at the first cache that has the name, whatever the type there. GetInteger meets
// the double in cache 1 and throws, although cache 2 holds an integer it could have used.
TEST_F(ThreeCacheTest, TheFirstCacheHoldingTheNameDecides) {
    three.caches[1].SetDouble("count", 2.0);
    three.caches[2].SetInteger("count", 4);
    EXPECT_EQ("Incompatible attribute type for Integer ( count ) ",
              Thrown([&] { access.GetInteger("count"); }).text);
    EXPECT_TRUE(access.GetBool("count"));

    // Cache 0 holding it hides the later caches from every kind.
    three.caches[0].SetInteger("count", 0);
    EXPECT_EQ(0, access.GetInteger("count"));
    // An integer is read by its value, so 0 gives false, unlike the cached double 0.0 in the
    // tolerance test.
    EXPECT_FALSE(access.GetBool("count"));
    EXPECT_TRUE(access.Has("count"));
    EXPECT_EQ(0, three.lookups);
}

TEST_F(ThreeCacheTest, CacheNumbersComeFromTheOwner) {
    // An owner without caches separates the two ways of reading. A getter that walks the caches
    // loops zero times, while one that reads cache 0 asks for it without checking the count first.
    TableOwner none{0, db, 0};
    access.SetOwner(&none, false);
    // Kinds reading cache 0 ask the owner for it and pass its refusal on.
    EXPECT_EQ("Invalid num in TableOwner::cache ( 0 ) ",
              Thrown([&] { access.GetDouble("x", 0.0); }).text);
    // Kinds walking the caches find none and go to the host, which has nothing.
    EXPECT_THROW(access.GetInteger("x"), UnknownProperty);
}

// --- Texts of the failures ----------------------------------------------------------------------

TEST_F(AttAccessOrviaTest, IncompatibleCachedTypesNameTheExpectedKind) {
    // A cached text is the wrong type for every kind but the texts.
    owner.caches[0].SetString("w", "text");
    // The two text getters accept the cached string, so they need a name of another type to fail
    // on.
    owner.caches[0].SetInteger("i", 1);
    // The texts are part of the contract and are compared in full, including the trailing space
    // after the name. GetMov reports the same text as GetMaterial. An element label of 3 is passed
    // where one may be needed, so a missing label cannot be the cause of the failure.
    const struct {
        const char* kind;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"GetDouble", [&] { access.GetDouble("w", 0.0); },
         "Incompatible attribute type for double ( w ) "},
        {"GetInteger", [&] { access.GetInteger("w"); },
         "Incompatible attribute type for Integer ( w ) "},
        {"GetBool", [&] { access.GetBool("w"); }, "Incompatible attribute type for boolean ( w ) "},
        {"GetCsys", [&] { access.GetCsys("w"); }, "Incompatible attribute type for Csys ( w ) "},
        {"GetString", [&] { access.GetString("i"); },
         "Incompatible attribute type for string ( i ) "},
        {"GetFileName", [&] { access.GetFileName("i"); },
         "Incompatible attribute type for a file name ( i ) "},
        {"GetMultiString", [&] { access.GetMultiString("w"); },
         "Incompatible attribute type for multi-string ( w ) "},
        {"GetIntegerArray", [&] { access.GetIntegerArray("w"); },
         "Incompatible attribute type for integer array ( w ) "},
        {"GetVector", [&] { access.GetVector("w"); },
         "Incompatible attribute type for vector ( w ) "},
        {"GetPoint", [&] { access.GetPoint("w"); }, "Incompatible attribute type for point ( w ) "},
        {"GetAxis", [&] { access.GetAxis("w"); }, "Incompatible attribute type for axis ( w ) "},
        {"GetDoubleArray", [&] { access.GetDoubleArray("w"); },
         "Incompatible attribute type for double array ( w ) "},
        {"GetTable", [&] { access.GetTable("w"); }, "Incompatible attribute type for table ( w ) "},
        {"GetRowColTable", [&] { access.GetRowColTable("w"); },
         "Incompatible attribute type for RowColTable ( w ) "},
        {"GetRegionUid", [&] { access.GetRegionUid("w"); },
         "Incompatible attributes type for region Uid"},
        {"GetGroupId", [&] { access.GetGroupId("w"); },
         "Incompatible attribute type for group id ( w ) "},
        {"GetMaterial", [&] { access.GetMaterial("w", 3); },
         "Incompatible attribute type for material ( w ) "},
        {"GetMov", [&] { access.GetMov("w", 3); },
         "Incompatible attribute type for material ( w ) "},
        {"GetPhysProp", [&] { access.GetPhysProp("w", 3); },
         "Incompatible attribute type for PhysProp ( w ) "},
        {"GetSectionRef", [&] { access.GetSectionRef("w"); },
         "Incompatible attribute type for section reference."},
        {"GetSectionOrientation", [&] { access.GetSectionOrientation("w"); },
         "Incompatible attribute type for section orientation."},
        {"GetSectionOffset", [&] { access.GetSectionOffset("w"); },
         "Incompatible attribute type for section offset."},
    };
    for (const auto& c : cases) {
        const Message message = Thrown(c.call);
        EXPECT_EQ(c.message, message.text) << c.kind;
        // A message ending in a space is one with the name appended as the exception's argument.
        // The region and the three section messages end without a name and must carry no argument.
        EXPECT_EQ(c.message.back() == ' ', message.hasArgument) << c.kind;
    }
    // The wrong type is found in the cache and reported at once; the getters do not fall back on
    // the host for a better value.
    EXPECT_EQ(0, owner.lookups);
    EXPECT_EQ(2, owner.caches[0].Size());
}

TEST_F(AttAccessOrviaTest, HostValuesOfNoAcceptedKindNameTheMissingKind) {
    // A date is read by no getter.
    Add("d", {ValueKind::DateTime});
    // The property exists here, so the failure names the kind that was wanted instead of reporting
    // an unknown property. GetFileName shares the text of GetString, and GetTable with a scale
    // factor complains about the number of factors, not about the table.
    const struct {
        const char* kind;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"GetDouble", [&] { access.GetDouble("d", 0.0); }, "No double property ( d ) "},
        {"GetInteger", [&] { access.GetInteger("d"); }, "No Integer property ( d ) "},
        {"GetBool", [&] { access.GetBool("d"); }, "No boolean property ( d ) "},
        {"GetCsys", [&] { access.GetCsys("d"); }, "No Csys property ( d ) "},
        {"GetString", [&] { access.GetString("d"); }, "No string property ( d ) "},
        {"GetFileName", [&] { access.GetFileName("d"); }, "No string property ( d ) "},
        {"GetMultiString", [&] { access.GetMultiString("d"); }, "No multi-string property ( d ) "},
        {"GetIntegerArray", [&] { access.GetIntegerArray("d"); },
         "No integer array property ( d ) "},
        {"GetVector", [&] { access.GetVector("d"); }, "No vector property ( d ) "},
        {"GetPoint", [&] { access.GetPoint("d"); }, "No point property ( d ) "},
        {"GetAxis", [&] { access.GetAxis("d"); }, "No axis property ( d ) "},
        {"GetDoubleArray", [&] { access.GetDoubleArray("d"); }, "No double array property ( d ) "},
        {"GetTable", [&] { access.GetTable("d"); }, "No table for property ( d ) "},
        {"GetTable with a scale factor",
         [&] {
             double scale = 0.0;
             access.GetTable("d", scale);
         },
         "Incorrect number of scale factors returned for property ( d ) "},
        {"HasTable", [&] { access.HasTable("d"); }, "No table for property ( d ) "},
        {"GetRowColTable", [&] { access.GetRowColTable("d"); }, "No RowColTable property ( d ) "},
        {"GetRegionUid", [&] { access.GetRegionUid("d"); }, "No region property ( d ) "},
        {"GetGroupId", [&] { access.GetGroupId("d"); }, "No group property ( d ) "},
        {"GetMaterial", [&] { access.GetMaterial("d", 3); }, "No material property ( d ) "},
        {"GetPhysProp", [&] { access.GetPhysProp("d", 3); }, "No PhysProp property ( d ) "},
        {"GetSectionRef", [&] { access.GetSectionRef("d"); },
         "No section reference property ( d ) "},
        {"GetSectionOrientation", [&] { access.GetSectionOrientation("d"); },
         "No section orientation property ( d ) "},
        {"GetSectionOffset", [&] { access.GetSectionOffset("d"); },
         "No section offset property ( d ) "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message, Thrown(c.call).text) << c.kind;
    }
    // A failing getter keeps nothing.
    EXPECT_EQ(0, owner.caches[0].Size());
}

// A name found neither in the cache nor in the host gives the same exception type and text from
// every getter listed. Has is the one call that answers this with false.
TEST_F(AttAccessOrviaTest, EveryKindButHasRefusesAPropertyTheHostLacks) {
    const std::vector<std::function<void()>> calls = {
        [&] { access.GetDouble("ghost", 0.0); },
        [&] { access.GetInteger("ghost"); },
        [&] { access.GetBool("ghost"); },
        [&] { access.GetCsys("ghost"); },
        [&] { access.GetString("ghost"); },
        [&] { access.GetFileName("ghost"); },
        [&] { access.GetMultiString("ghost"); },
        [&] { access.GetIntegerArray("ghost"); },
        [&] { access.GetVector("ghost"); },
        [&] { access.GetPoint("ghost"); },
        [&] { access.GetAxis("ghost"); },
        [&] { access.GetDoubleArray("ghost"); },
        [&] { access.GetTable("ghost"); },
        [&] {
            double scale = 0.0;
            access.GetTable("ghost", scale);
        },
        [&] { access.HasTable("ghost"); },
        [&] { access.GetRowColTable("ghost"); },
        [&] { access.GetRegionUid("ghost"); },
        [&] { access.GetGroupId("ghost"); },
        [&] { access.GetMaterial("ghost", 3); },
        [&] { access.GetMov("ghost", 3); },
        [&] { access.GetPhysProp("ghost", 3); },
        [&] { access.GetSectionRef("ghost"); },
        [&] { access.GetSectionOrientation("ghost"); },
        [&] { access.GetSectionOffset("ghost"); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Catching the exact type matters: any other exception leaves the loop and fails the test.
        // The title is the bare text, while what() has the property name added.
        try {
            calls[i]();
            ADD_FAILURE() << "call " << i << " threw nothing";
        } catch (const UnknownProperty& e) {
            EXPECT_STREQ("Unknown Property", e.title()) << i;
            EXPECT_STREQ("Unknown Property ( ghost ) ", e.what()) << i;
        }
    }
    EXPECT_FALSE(access.Has("ghost"));
}

// --- Integers and bools -------------------------------------------------------------------------

TEST_F(AttAccessOrviaTest, GetIntegerTriesTheHostKindsInOrder) {
    // One record for each host kind that GetInteger accepts. The cached type follows the host kind
    // and not the getter, so a later call of another getter can still tell a system from a plain
    // number.
    Add("count", {ValueKind::Integer}).integer = 12;
    Stored("count").isNull = false;
    Add("blank count", {ValueKind::Integer});
    ValueRecord& on = Add("on", {ValueKind::Bool});
    on.boolean = true;
    on.isNull = false;
    Add("system", {ValueKind::Csys}).ref = Entity(EntityKind::Csys, "Local");
    Add("pair", {ValueKind::Ssmo}).ref = Entity(EntityKind::Ssmo, "Pair");
    Add("property", {ValueKind::Physical}).ref = Entity(EntityKind::Physical, "Shell");

    // A blank integer is answered and kept as -777777, since this getter takes no default. A bool
    // gives 0 or 1, and a system gives its label, here 5.
    const struct {
        const char* name;
        int answer;
        int type;
    } cases[] = {
        {"count", 12, PelmorOrvia::ATT_INTEGER},
        {"blank count", -777777, PelmorOrvia::ATT_INTEGER},
        {"on", 1, PelmorOrvia::ATT_BOOL},
        {"system", 5, PelmorOrvia::ATT_CSYS},
        // Objects the managers do not hold give -1, and it is kept.
        {"pair", -1, PelmorOrvia::ATT_SSMO},
        {"property", -1, PelmorOrvia::ATT_PHYSICAL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer, access.GetInteger(c.name)) << c.name;
        // Stops the test before the null pointer would be used on the next line.
        ASSERT_NE(nullptr, Kept(c.name)) << c.name;
        EXPECT_EQ(c.type, Kept(c.name)->type) << c.name;
        EXPECT_EQ(c.answer, access.GetInteger(c.name)) << c.name;
    }
    // The flag belongs to the kind: true for a system that was found, and false for a physical
    // property that has no zones.
    EXPECT_TRUE(Kept("system")->boolValue);
    EXPECT_FALSE(Kept("property")->boolValue);
    // Six names and twelve calls make six lookups, so each second call was answered by the cache,
    // including the two that gave -1.
    EXPECT_EQ(6, owner.lookups);

    // A coordinate-system value without a system is no integer.
    Add("no system", {ValueKind::Csys});
    EXPECT_EQ("No Integer property ( no system ) ",
              Thrown([&] { access.GetInteger("no system"); }).text);
}

// GetBool accepts many host kinds, and its meaning depends on the kind: the value of a bool or
// integer, whether a double is set, whether an array has elements, and whether a material or
// physical property is assigned directly. It does not resolve the id of a material or physical
// property but keeps the placeholder -4, which a later getter must replace.
TEST_F(AttAccessOrviaTest, GetBoolTriesSevenHostKindsAndKeepsPlaceholders) {
    ValueRecord& on = Add("bool", {ValueKind::Bool});
    on.boolean = true;
    on.isNull = false;
    ValueRecord& zero = Add("integer", {ValueKind::Integer});
    zero.isNull = false;
    Add("blank double", {ValueKind::Double});
    // The record matches two kinds at once, as a double and as a scalar field. It is kept as a
    // double, and so is the record that is a scalar field alone.
    ValueRecord& real = Add("double", {ValueKind::Double, ValueKind::ScalarField});
    real.real = 2.5;
    real.isNull = false;
    ValueRecord& scalar = Add("scalar", {ValueKind::ScalarField});
    scalar.real = 1.0;
    scalar.isNull = false;
    Add("empty array", {ValueKind::DoubleArray});
    Add("array", {ValueKind::DoubleArray}).reals = {1.0, 2.0};
    ValueRecord& inherited = Add("inherited", {ValueKind::Material});
    inherited.inherited = true;
    Add("assigned", {ValueKind::Material}).ref = Entity(EntityKind::Material, "Steel");
    const Memhost::Key layup = Entity(EntityKind::Physical, "Layup");
    // A laminate with zones has no single property for all elements. It is flagged like an
    // inherited material, and its bool answer is the negated flag, so it gives false.
    db->Entity(layup).flags["hasZones"] = true;
    Add("laminate", {ValueKind::Physical}).ref = layup;
    Add("shell", {ValueKind::Physical}).ref = Entity(EntityKind::Physical, "Shell");
    Add("system", {ValueKind::Csys}).ref = Entity(EntityKind::Csys, "Local");

    // The last two columns are the integer and the flag kept in the cache. They are compared only
    // for the types that use them, so the zeros and false in the other rows are fillers.
    const struct {
        const char* name;
        bool answer;
        int type;
        int intValue;
        bool flag;
    } cases[] = {
        {"bool", true, PelmorOrvia::ATT_BOOL, 0, true},
        {"integer", false, PelmorOrvia::ATT_INTEGER, 0, false},
        {"blank double", false, PelmorOrvia::ATT_DOUBLE, 0, false},
        {"double", true, PelmorOrvia::ATT_DOUBLE, 0, false},
        {"scalar", true, PelmorOrvia::ATT_DOUBLE, 0, false},
        {"empty array", false, PelmorOrvia::ATT_DOUBLE_ARRAY, 0, false},
        {"array", true, PelmorOrvia::ATT_DOUBLE_ARRAY, 0, false},
        {"inherited", false, PelmorOrvia::ATT_MATERIAL, -4, true},
        {"assigned", true, PelmorOrvia::ATT_MATERIAL, -4, false},
        {"laminate", false, PelmorOrvia::ATT_PHYSICAL, -4, true},
        {"shell", true, PelmorOrvia::ATT_PHYSICAL, -4, false},
        {"system", true, PelmorOrvia::ATT_CSYS, 5, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer, access.GetBool(c.name)) << c.name;
        const PelmorOrvia::Attribute* kept = Kept(c.name);
        ASSERT_NE(nullptr, kept) << c.name;
        EXPECT_EQ(c.type, kept->type) << c.name;
        if (c.type == PelmorOrvia::ATT_MATERIAL || c.type == PelmorOrvia::ATT_PHYSICAL ||
            c.type == PelmorOrvia::ATT_CSYS) {
            EXPECT_EQ(c.intValue, kept->intValue) << c.name;
        }
        if (c.type != PelmorOrvia::ATT_DOUBLE && c.type != PelmorOrvia::ATT_DOUBLE_ARRAY &&
            c.type != PelmorOrvia::ATT_INTEGER) {
            EXPECT_EQ(c.flag, kept->boolValue) << c.name;
        }
        // The second call answers the same from the cache.
        EXPECT_EQ(c.answer, access.GetBool(c.name)) << c.name;
    }
    // This getter takes no default to store, so the blank is kept as the unset value and a later
    // GetDouble would answer its own caller's default.
    EXPECT_EQ(kBlank, Kept("blank double")->doubleValue);
    EXPECT_EQ(12, owner.lookups);
}

// A system value that refers to no system gives false here, where GetInteger and GetCsys throw.
// Nothing is kept, so the second call goes to the host again and the journal counts two fetches.
TEST_F(AttAccessOrviaTest, GetBoolOfASystemValueWithoutASystemKeepsNothing) {
    Add("system", {ValueKind::Csys});
    Journal();
    EXPECT_FALSE(access.GetBool("system"));
    EXPECT_FALSE(access.GetBool("system"));
    EXPECT_EQ(nullptr, Kept("system"));
    EXPECT_EQ(2, Calls("IPropertyTable::GetValue"));
}

// Every name is written straight into the cache, so the answers depend on the stored type alone.
// Integer reads return the stored number, and for a system or a physical property they ignore the
// flag.
TEST_F(AttAccessOrviaTest, CachedIntegerKindsAnswerByType) {
    Attributes& cache = owner.caches[0];
    cache.SetInteger("integer", 7);
    cache.SetBool("bool", true);
    cache.SetCsys("csys", 3, false);
    cache.SetSsmo("ssmo", 8);
    cache.SetPhysProp("physical", 9, true);
    cache.SetDoubles("array", {}, PelmorOrvia::ATT_DOUBLE_ARRAY);
    cache.SetMaterial("material", 2, true);

    EXPECT_EQ(7, access.GetInteger("integer"));
    EXPECT_EQ(1, access.GetInteger("bool"));
    EXPECT_EQ(3, access.GetInteger("csys"));
    EXPECT_EQ(8, access.GetInteger("ssmo"));
    EXPECT_EQ(9, access.GetInteger("physical"));

    EXPECT_TRUE(access.GetBool("integer"));
    EXPECT_TRUE(access.GetBool("bool"));
    // A system's flag, and the negated flag of materials and physical properties.
    EXPECT_FALSE(access.GetBool("csys"));
    EXPECT_FALSE(access.GetBool("physical"));
    EXPECT_FALSE(access.GetBool("material"));
    EXPECT_FALSE(access.GetBool("array"));
    // The type is accepted by GetInteger, which answered 8 above, but not by GetBool. The two
    // getters have different lists of accepted types.
    EXPECT_EQ("Incompatible attribute type for boolean ( ssmo ) ",
              Thrown([&] { access.GetBool("ssmo"); }).text);

    EXPECT_EQ(3, access.GetCsys("csys"));
    // GetCsys accepts a plain cached integer as a label, so an attribute set by number needs no
    // conversion to the system type.
    EXPECT_EQ(7, access.GetCsys("integer"));
    EXPECT_EQ(0, owner.lookups);
}

// --- Coordinate systems, texts and lists --------------------------------------------------------

TEST_F(AttAccessOrviaTest, CsysIsReadAsTheManagersLabelAndKept) {
    Add("system", {ValueKind::Csys}).ref = Entity(EntityKind::Csys, "Local");
    Add("no system", {ValueKind::Csys});
    EXPECT_EQ(5, access.GetCsys("system"));
    EXPECT_EQ(PelmorOrvia::ATT_CSYS, Kept("system")->type);
    EXPECT_TRUE(Kept("system")->boolValue);
    EXPECT_EQ(5, access.GetCsys("system"));
    EXPECT_EQ(1, owner.lookups);
    // The value exists but refers to no system. The failed read is not kept, so the next call
    // reaches the same result through the host again.
    EXPECT_EQ("No Csys property ( no system ) ", Thrown([&] { access.GetCsys("no system"); }).text);
    // Its own type, which the callers that take it as no system catch.
    EXPECT_THROW(access.GetCsys("no system"), PelmorOrvia::NoCsysProperty);
}

TEST_F(AttAccessOrviaTest, TextsListsAndMenuChoices) {
    ValueRecord& title = Add("title", {ValueKind::String});
    title.text = "Bracket";
    title.fileText = "/data/bracket.inp";
    title.isNull = false;
    Add("lines", {ValueKind::MultiString}).strings = {"a", "b", "c"};
    // A menu keeps its choices as strings and the chosen one as an index counted from 0, so index
    // 1 selects the second text.
    Attribute menu;
    menu.type = PelmorOrvia::ATT_MENU;
    menu.name = "menu";
    menu.strings = {"Linear", "Quadratic"};
    menu.intValue = 1;
    owner.caches[0].Add(menu);

    EXPECT_EQ("Bracket", access.GetString("title"));
    // GetString joins the lines without a separator, but the cache receives the list. That is why
    // the call after it can still return the three lines one by one.
    EXPECT_EQ("abc", access.GetString("lines"));
    EXPECT_EQ(PelmorOrvia::ATT_STRING_LIST, Kept("lines")->type);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), access.GetMultiString("lines"));
    EXPECT_EQ("Quadratic", access.GetString("menu"));
    EXPECT_EQ("Incompatible attribute type for multi-string ( title ) ",
              Thrown([&] { access.GetMultiString("title"); }).text);
    EXPECT_EQ(2, owner.lookups);

    // The file name is read on its own and kept as a text.
    TableOwner other{1, db, tableKey};
    // A second owner with an empty cache is needed, because the first one already holds the title
    // under this name. The file name takes the same cache entry a text would, so GetString then
    // answers the path and not the host's title: whichever getter reads first decides.
    AttAccessOrvia<TableOwner> files(shared);
    files.SetOwner(&other, false);
    EXPECT_EQ("/data/bracket.inp", files.GetFileName("title"));
    EXPECT_EQ("/data/bracket.inp", files.GetString("title"));
    EXPECT_EQ(PelmorOrvia::ATT_STRING, other.caches[0][0].type);
}

TEST_F(AttAccessOrviaTest, IntegerArraysAndSimulationObjectArrays) {
    ValueRecord& ids = Add("ids", {ValueKind::IntegerArray});
    ids.ints = {4, 5, 6};
    // The second reference is 0 and gets no id, so two references produce a list of one. The -1
    // stands for an object that the manager does not hold.
    Add("pairs", {ValueKind::SsmoArray}).refs = {Entity(EntityKind::Ssmo, "Pair"), 0};
    EXPECT_EQ((std::vector<int>{4, 5, 6}), access.GetIntegerArray("ids"));
    EXPECT_EQ(PelmorOrvia::ATT_INTEGER_ARRAY, Kept("ids")->type);
    // One id per held object; the manager does not know it.
    EXPECT_EQ(std::vector<int>{-1}, access.GetIntegerArray("pairs"));
    EXPECT_EQ(PelmorOrvia::ATT_SSMO_ARRAY, Kept("pairs")->type);
    // Read from the cache this time: the simulation object type is accepted by the same getter as
    // a plain integer array.
    EXPECT_EQ(std::vector<int>{-1}, access.GetIntegerArray("pairs"));
    EXPECT_EQ(2, owner.lookups);
}

TEST_F(AttAccessOrviaTest, VectorsPointsAxesAndArraysNeedTheirCounts) {
    // Host lengths are in metres and the expected answers in millimetres, so 0.001 becomes 1.0.
    // For the axis this applies to the first three numbers; the last three come back unscaled, as
    // (0, 0, 1).
    ValueRecord& axis = Add("axis", {ValueKind::Axis});
    axis.first = {0.001, 0.002, 0.003};
    axis.second = {0.0, 0.0, 1.0};
    ValueRecord& point = Add("point", {ValueKind::Point});
    point.first = {0.001, 0.0, 0.0};
    ValueRecord& direction = Add("direction", {ValueKind::Vector});
    direction.first = {0.0, 0.001, 0.0};
    Add("array", {ValueKind::DoubleArray}).reals = {1.0, 2.0};

    // Vectors and points need three values and an axis needs six, so each of these entries is too
    // short for its type.
    Cache("short vector", PelmorOrvia::ATT_VECTOR, {1.0, 2.0});
    Cache("axis", PelmorOrvia::ATT_AXIS, {1.0, 2.0, 3.0, 4.0, 5.0});
    Cache("short point", PelmorOrvia::ATT_POINT, {1.0});

    // A short vector or point is reported as a wrong type without asking the host. The short axis
    // below is treated as missing instead.
    EXPECT_EQ("Incompatible attribute type for vector ( short vector ) ",
              Thrown([&] { access.GetVector("short vector"); }).text);
    EXPECT_EQ("Incompatible attribute type for point ( short point ) ",
              Thrown([&] { access.GetPoint("short point"); }).text);
    EXPECT_EQ(0, owner.lookups);

    // A short axis is read again from the host and replaced.
    const std::vector<double> expectedAxis = {1.0, 2.0, 3.0, 0.0, 0.0, 1.0};
    EXPECT_EQ(expectedAxis, access.GetAxis("axis"));
    EXPECT_EQ(PelmorOrvia::ATT_AXIS, Kept("axis")->type);
    EXPECT_EQ(expectedAxis, access.GetAxis("axis"));
    EXPECT_EQ(1, owner.lookups);

    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0}), access.GetPoint("point"));
    EXPECT_EQ(PelmorOrvia::ATT_POINT, Kept("point")->type);
    EXPECT_EQ((std::vector<double>{1.0, 0.0, 0.0}), access.GetPoint("point"));
    // Unlike the second half of an axis, a vector is scaled like a length, and 0.001 comes back as
    // 1.0.
    EXPECT_EQ((std::vector<double>{0.0, 1.0, 0.0}), access.GetVector("direction"));
    EXPECT_EQ(PelmorOrvia::ATT_VECTOR, Kept("direction")->type);
    EXPECT_EQ((std::vector<double>{0.0, 1.0, 0.0}), access.GetVector("direction"));
    EXPECT_EQ((std::vector<double>{1.0, 2.0}), access.GetDoubleArray("array"));
    EXPECT_EQ((std::vector<double>{1.0, 2.0}), access.GetDoubleArray("array"));
    // One lookup each for the axis, the point, the vector and the array; the repeated reads added
    // none, so all four were kept.
    EXPECT_EQ(4, owner.lookups);
}

// --- Materials ----------------------------------------------------------------------------------

class MaterialGetterTest : public AttAccessOrviaTest {
  protected:
    // Two host materials. "material" is inherited and has an answer for element 105 alone, which
    // gets Steel and the system Local; "assigned" refers to Steel directly, whatever the element.
    MaterialGetterTest() {
        ValueRecord& inherited = Add("material", {ValueKind::Material});
        inherited.inherited = true;
        inherited.inheritedByElement[105] = {Entity(EntityKind::Material, "Steel"),
                                             Entity(EntityKind::Csys, "Local")};
        Add("assigned", {ValueKind::Material}).ref = Entity(EntityKind::Material, "Steel");
        Journal();
    }
};

// An inherited material depends on the element, so no single answer could serve later calls. The
// cache gets a placeholder instead, with the id -4 and the flag set, and each call resolves its
// own element through the host value.
TEST_F(MaterialGetterTest, InheritedMaterialNeedsAnElementAndIsNeverKeptAnswered) {
    const Message noElement = Thrown([&] { access.GetMaterial("material", -1); });
    EXPECT_EQ("Invalid element label for inherited material ( material ) ", noElement.text);
    // The placeholder is kept although the call failed.
    ASSERT_NE(nullptr, Kept("material"));
    EXPECT_EQ(-4, Kept("material")->intValue);
    EXPECT_TRUE(Kept("material")->boolValue);

    // The module holds no material for Steel.
    EXPECT_EQ(-1, access.GetMaterial("material", 105));
    // Here -1 is a real answer, for a material the manager does not hold. It differs from the
    // placeholder -4, which must not reach a caller.
    EXPECT_EQ(-1, access.GetMaterial("material", 105));
    EXPECT_EQ(5, access.GetMov("material", 105));
    EXPECT_EQ("Invalid element label for inherited MOV ( material ) ",
              Thrown([&] { access.GetMov("material", -1); }).text);
    // The placeholder stays; every answer was asked of the host.
    EXPECT_EQ(-4, Kept("material")->intValue);
    // Two calls of GetMaterial and one of GetMov with the label 105. The two calls with -1 were
    // refused before the host was asked about an element.
    EXPECT_EQ(3, Calls("IMaterialValue::GetInheritedMaterial"));
}

// A directly assigned material is the same for all elements, so its id is kept and the label makes
// no difference. Even the id -1 counts as resolved: the second call adds neither a host call nor a
// lookup.
TEST_F(MaterialGetterTest, AssignedMaterialIsKeptAndGetMovRefusesIt) {
    EXPECT_EQ(-1, access.GetMaterial("assigned"));
    ASSERT_NE(nullptr, Kept("assigned"));
    EXPECT_EQ(-1, Kept("assigned")->intValue);
    EXPECT_FALSE(Kept("assigned")->boolValue);
    EXPECT_EQ(-1, access.GetMaterial("assigned", 105));
    EXPECT_EQ(1, Calls("IMaterialValue::GetMaterial"));
    EXPECT_EQ(1, owner.lookups);

    // GetMov answers the system inherited with a material, so it has nothing to return for an
    // assigned one. The refusal is a fixed text without the property name.
    const Message message = Thrown([&] { access.GetMov("assigned", 105); });
    EXPECT_EQ("Invalid call to GetMov: material is not inherited", message.text);
    EXPECT_FALSE(message.hasArgument);
}

// Shows how the getters depend on each other through the cache. GetBool leaves -4 without asking
// for the material, then GetMaterial takes that as unresolved, asks the host once and overwrites
// the entry with the resolved id.
TEST_F(MaterialGetterTest, PlaceholdersAreResolvedAgainFromTheHost) {
    EXPECT_TRUE(access.GetBool("assigned"));
    EXPECT_EQ(-4, Kept("assigned")->intValue);
    EXPECT_EQ(-1, access.GetMaterial("assigned"));
    EXPECT_EQ(-1, Kept("assigned")->intValue);
    EXPECT_EQ(1, Calls("IMaterialValue::GetMaterial"));

    // An entry cached with an id below -3 is never an answer.
    owner.caches[0].SetMaterial("material", -5, false);
    // The cached flag decides whether the material counts as inherited, even though the host value
    // under this name is inherited. The same entry with the flag set is resolved for element 105
    // and gives the label 5.
    EXPECT_EQ("Invalid call to GetMov: material is not inherited",
              Thrown([&] { access.GetMov("material", 105); }).text);
    owner.caches[0].SetMaterial("material", -5, true);
    EXPECT_EQ(5, access.GetMov("material", 105));
}

// The accessor holds the last material value it fetched, together with its name. Three calls for
// one name therefore need one lookup, although the cache contains no more than a placeholder.
TEST_F(MaterialGetterTest, ASingleEntityOwnerReusesTheHostValueOfTheSameName) {
    EXPECT_EQ(-1, access.GetMaterial("material", 105));
    EXPECT_EQ(5, access.GetMov("material", 105));
    EXPECT_EQ(-1, access.GetMaterial("material", 105));
    EXPECT_EQ(1, owner.lookups);

    // Another name replaces the held value.
    EXPECT_EQ(-1, access.GetMaterial("assigned"));
    // Only one value is held, so reading "assigned" in between costs two lookups: one for that
    // name and one to fetch "material" again. This takes the count from 1 to 3.
    EXPECT_EQ(5, access.GetMov("material", 105));
    EXPECT_EQ(3, owner.lookups);

    // An owner whose entry may change fetches every time.
    access.SetOwner(&owner, true);
    // With the second argument true, the held value may belong to another entry by the time of the
    // next call, so equal names are no proof of equal values. Each call fetches, and the count
    // goes from 3 to 5.
    EXPECT_EQ(5, access.GetMov("material", 105));
    EXPECT_EQ(5, access.GetMov("material", 105));
    EXPECT_EQ(5, owner.lookups);
}

// Copying takes over the agent but neither the owner nor the held value. A getter on the copy
// fails until it is given an owner of its own.
TEST_F(MaterialGetterTest, ACopySharesTheAgentButHoldsNoValue) {
    EXPECT_EQ(-1, access.GetMaterial("material", 105));
    AttAccessOrvia<TableOwner> copy(access);
    EXPECT_EQ(shared, copy.GetAgent());
    EXPECT_THROW(copy.GetMov("material", 105), Pelmor::Invariant);
    copy.SetOwner(&owner, false);
    // The owner's cache already has the placeholder from the first accessor, but the copy must
    // fetch the host value itself, which makes the second lookup.
    EXPECT_EQ(5, copy.GetMov("material", 105));
    EXPECT_EQ(2, owner.lookups);
}

// --- Physical properties ------------------------------------------------------------------------

TEST_F(AttAccessOrviaTest, ZonedLaminatesAnswerPerElementAndOthersAreKept) {
    // The zone flag makes the property depend on the element, so it goes the way of an inherited
    // material: a placeholder in the cache and an error without a label.
    const Memhost::Key layup = Entity(EntityKind::Physical, "Layup");
    db->Entity(layup).flags["hasZones"] = true;
    Add("laminate", {ValueKind::Physical}).ref = layup;
    Add("shell", {ValueKind::Physical}).ref = Entity(EntityKind::Physical, "Shell");

    EXPECT_EQ("Invalid element label for inherited physical property ( laminate ) ",
              Thrown([&] { access.GetPhysProp("laminate", -1); }).text);
    EXPECT_EQ(-4, Kept("laminate")->intValue);
    EXPECT_TRUE(Kept("laminate")->boolValue);
    EXPECT_EQ(-1, access.GetPhysProp("laminate", 12));
    EXPECT_EQ(-4, Kept("laminate")->intValue);
    // The refused call and the one for element 12 made one lookup each. In contrast to materials,
    // the host value is not reused between calls here, even for a single-entity owner.
    EXPECT_EQ(2, owner.lookups);

    EXPECT_EQ(-1, access.GetPhysProp("shell"));
    EXPECT_EQ(-1, Kept("shell")->intValue);
    EXPECT_FALSE(Kept("shell")->boolValue);
    // The shell has no zones, so its id was kept by the first call and the element label changes
    // nothing.
    EXPECT_EQ(-1, access.GetPhysProp("shell", 12));
    EXPECT_EQ(3, owner.lookups);
}

// --- Tables -------------------------------------------------------------------------------------

TEST_F(AttAccessOrviaTest, TablesFromTheCacheNeedTheRightNumberOfSampledValues) {
    // Three cached forms of a table: without sampled values, with one, and with no table at all.
    // The host has its own table for the last two names, so the table's name in an answer tells
    // the source.
    Table cached("Cached", {}, {}, {}, {}, 0, 0);
    owner.caches[0].SetTable("plain", &cached);
    owner.caches[0].SetTableWithValues("sampled", &cached, {2.5});
    owner.caches[0].SetTable("no table", nullptr);
    const Memhost::Key stiffness = Entity(EntityKind::FieldTable, "Stiffness");
    ValueRecord& sampled = Add("sampled", {ValueKind::ScalarField});
    sampled.field = stiffness;
    sampled.scale = {4.0, 1.0, 1.0};
    Add("no table", {ValueKind::Field}).field = stiffness;

    EXPECT_EQ("Cached", access.GetTable("plain").GetName());
    double scale = 0.0;
    EXPECT_EQ("Cached", access.GetTable("sampled", scale).GetName());
    // The cached 2.5 is returned and not the host's factor of 4.0, because one sampled value is
    // just what a call with one scale factor needs.
    EXPECT_EQ(2.5, scale);
    EXPECT_EQ(0, owner.lookups);

    // Sampled values without a scale factor asked for, and a table attribute without a table,
    // go on to the host; nothing is kept.
    EXPECT_EQ("Stiffness", access.GetTable("sampled").GetName());
    EXPECT_EQ("Stiffness", access.GetTable("no table").GetName());
    EXPECT_EQ("Stiffness", access.GetTable("no table", scale).GetName());
    // The plain field gives no factor of its own, and the call sets 1.0, replacing the 2.5 left
    // over from the cached read.
    EXPECT_EQ(1.0, scale);
    EXPECT_EQ(3, owner.lookups);
    EXPECT_EQ(3, owner.caches[0].Size());

    // No scale factor asked for on a plain table is fine; one asked for on it needs the host.
    EXPECT_THROW(access.GetTable("plain", scale), UnknownProperty);
}

// A call with a scale factor has room for one number. The vector field brings three, so that call
// is refused, while the same field can be read without asking for factors.
TEST_F(AttAccessOrviaTest, HostTablesAndTheirScaleFactors) {
    const Memhost::Key stiffness = Entity(EntityKind::FieldTable, "Stiffness");
    ValueRecord& vector = Add("vector", {ValueKind::VectorField});
    vector.field = stiffness;
    vector.scale = {1.0, 2.0, 3.0};
    ValueRecord& scalar = Add("scalar", {ValueKind::ScalarField});
    scalar.field = stiffness;
    scalar.scale = {0.5, 1.0, 1.0};
    Add("double", {ValueKind::Double});
    Add("constant vector", {ValueKind::VectorField});

    double scale = 9.0;
    EXPECT_EQ("Incorrect number of scale factors returned for property ( vector ) ",
              Thrown([&] { access.GetTable("vector", scale); }).text);
    // The caller's variable is untouched after a failure and still has the 9.0 it started with.
    EXPECT_EQ(9.0, scale);
    const Table table = access.GetTable("vector");
    EXPECT_EQ("Stiffness", table.GetName());
    EXPECT_EQ(2, table.NumRows());
    EXPECT_EQ("Stiffness", access.GetTable("scalar", scale).GetName());
    EXPECT_EQ(0.5, scale);
    // A double matches without a field: its table is empty, its factor 1.
    EXPECT_FALSE(access.GetTable("double", scale).IsValid());
    EXPECT_EQ(1.0, scale);
    // A vector given by values has no table.
    EXPECT_EQ("No table for property ( constant vector ) ",
              Thrown([&] { access.GetTable("constant vector"); }).text);
    // Tables read from the host are not put into the cache, in contrast to numbers and texts, so
    // each call builds its answer afresh.
    EXPECT_EQ(0, owner.caches[0].Size());
}

// HasTable is satisfied with whatever cache 0 says about the name. An entry of another type, or a
// table attribute without a table, gives false without going on to the host, whereas GetTable does
// go on in the second case.
TEST_F(AttAccessOrviaTest, HasTableReadsCacheZeroThenAsksWhetherTheValueIsAField) {
    Table cached("Cached", {}, {}, {}, {}, 0, 0);
    owner.caches[0].SetInteger("count", 3);
    owner.caches[0].SetTable("table", &cached);
    owner.caches[0].SetTable("no table", nullptr);
    Add("field", {ValueKind::ScalarField}).field = Entity(EntityKind::FieldTable, "Stiffness");
    ValueRecord& plain = Add("plain", {ValueKind::Double});
    plain.real = 1.0;
    plain.isNull = false;
    Add("text", {ValueKind::String});

    EXPECT_FALSE(access.HasTable("count"));
    EXPECT_TRUE(access.HasTable("table"));
    EXPECT_FALSE(access.HasTable("no table"));
    EXPECT_TRUE(access.HasTable("field"));
    EXPECT_FALSE(access.HasTable("plain"));
    // The double above gives false because it could have been a field; a text cannot be one and is
    // refused with an exception.
    EXPECT_EQ("No table for property ( text ) ", Thrown([&] { access.HasTable("text"); }).text);
    EXPECT_EQ(3, owner.caches[0].Size());
}

// --- Regions, groups, row-column tables and sections --------------------------------------------

TEST_F(AttAccessOrviaTest, ReferencesAndRowColumnTablesAreKept) {
    // The records cover references that resolve, one that is empty and one to an object the
    // managers do not hold; the answers differ in each case.
    const Memhost::Key top = Entity(EntityKind::Region, "Top");
    Add("region", {ValueKind::Region}).ref = top;
    Add("no region", {ValueKind::Region});
    Add("group", {ValueKind::Group}).ref = Entity(EntityKind::Group, "Left");
    ValueRecord& cells = Add("cells", {ValueKind::RowColTable});
    cells.rows = 1;
    cells.columns = 2;
    cells.cells = {1.0, 2.0};
    // One entry for each of the two cells, left as constructed, so the numbers come back
    // unconverted.
    cells.cellDimensions.resize(2);

    const Uid topUid = Uid::FromHost(db->Entity(top).id);
    EXPECT_EQ(topUid, access.GetRegionUid("region"));
    EXPECT_EQ(topUid, access.GetRegionUid("region"));
    // An empty region reference is a valid answer, an unset id, where an empty system reference
    // makes GetCsys throw.
    EXPECT_FALSE(access.GetRegionUid("no region").IsSet());
    EXPECT_EQ(-1, access.GetGroupId("group"));
    EXPECT_EQ(-1, access.GetGroupId("group"));
    const PelmorOrvia::RowColTable table = access.GetRowColTable("cells");
    EXPECT_EQ(1, table.NumRows());
    EXPECT_EQ(2, table.NumColumns());
    // Row and column count from 0, so (0, 1) is the second cell. The unset value is passed as the
    // default and would show up if the cell were not found.
    EXPECT_EQ(2.0, access.GetRowColTable("cells").GetValue(0, 1, kBlank));
    EXPECT_EQ(4, owner.lookups);
    EXPECT_EQ(PelmorOrvia::ATT_REGION, Kept("region")->type);
    EXPECT_EQ(PelmorOrvia::ATT_GROUP, Kept("group")->type);
    EXPECT_EQ(PelmorOrvia::ATT_ROW_COL_TABLE, Kept("cells")->type);
}

// The section values are put into the cache beforehand, so the host takes no part. Each getter
// accepts its own section type alone: asking for an offset under the name of a reference is a type
// error.
TEST_F(AttAccessOrviaTest, SectionValuesAreAnsweredAsCopies) {
    SectionRefValue reference;
    reference.SetForeSection(4);
    owner.caches[0].SetSectionRef("section", reference);
    SectionOrientationValue orientation;
    owner.caches[0].SetSectionOrientation("orientation", orientation);
    SectionOffsetValue offset;
    owner.caches[0].SetSectionOffset("offset", offset);

    EXPECT_TRUE(access.GetSectionRef("section").Equals(reference));
    EXPECT_TRUE(access.GetSectionOrientation("orientation").Equals(orientation));
    EXPECT_TRUE(access.GetSectionOffset("offset").Equals(offset));
    EXPECT_EQ("Incompatible attribute type for section offset.",
              Thrown([&] { access.GetSectionOffset("section"); }).text);
    EXPECT_EQ(0, owner.lookups);
}

// Has accepts any type under the name, as it does not read the value. A host property that it
// finds is not cached, so the lookup count rises for "hosted" as well as for "nowhere", and the
// cache still has its one entry.
TEST_F(AttAccessOrviaTest, HasAnswersFromCacheZeroOrTheHostWithoutKeepingAnything) {
    owner.caches[0].SetString("cached", "x");
    Add("hosted", {ValueKind::Integer});
    EXPECT_TRUE(access.Has("cached"));
    EXPECT_TRUE(access.Has("hosted"));
    EXPECT_FALSE(access.Has("nowhere"));
    EXPECT_EQ(2, owner.lookups);
    EXPECT_EQ(1, owner.caches[0].Size());

    // An entity without a host object answers from its caches only.
    TableOwner made{1, db, 0};
    // The fixture's table still has "hosted", but this owner's key of 0 leads nowhere, so the same
    // name is now absent for Has and unknown for GetInteger.
    access.SetOwner(&made, false);
    EXPECT_FALSE(access.Has("hosted"));
    EXPECT_THROW(access.GetInteger("hosted"), UnknownProperty);
}

}  // namespace
