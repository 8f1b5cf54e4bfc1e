/*
 * Pins down how a list of named, coded attributes stores values, reads them back, compares, orders
 * and hashes them. The setters find an attribute by name or append one, then write a numeric code
 * along with the value fields. That code later steers equality and ordering, while the getters
 * tested here read a field whatever the code is. Tests on single attributes build them by hand, so
 * they can reach codes and field mixes that the setters used here do not produce. Tests on whole
 * lists then cover matching by name, ordering by position and the two hashes. Each test builds its
 * own lists, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/values/Table.h"

using PelmorOrvia::Attribute;
using PelmorOrvia::Attributes;
using PelmorOrvia::DateTime;
using PelmorOrvia::Exception;
using PelmorOrvia::RowColTable;
using PelmorOrvia::Table;
using PelmorOrvia::TargetSet;
using PelmorOrvia::Uid;

namespace {

// This is 2^-23, about 1.19e-7. Being a power of two, it can be added to 1.0 or 5.0 without
// rounding, so the "at tol" cases below differ by exactly the tolerance and not by a hair more or
// less.
const double kTol = std::ldexp(1.0, -23);

// The what() text of the Exception a call throws; fails the test when it throws none.
std::string Failure(const std::function<void()>& call) {
    const CaughtException caught = CatchException(call);
    return caught.what;
}

// Sets only the code and the name and leaves the other fields at their defaults. Two attributes
// built with the same arguments therefore differ only in what a test changes afterwards.
Attribute Typed(int type, const std::string& name) {
    Attribute attribute;
    attribute.type = type;
    attribute.name = name;
    return attribute;
}

TEST(AttributesTest, FreshAttributeDefaults) {
    const Attribute fresh;
    EXPECT_EQ(fresh.type, 0);
    EXPECT_EQ(fresh.table, nullptr);
    // The flag starts out true, so a test that needs two attributes to differ in it has to clear
    // it on one side.
    EXPECT_TRUE(fresh.stateFlag);
    EXPECT_FALSE(fresh.sampled);
    EXPECT_FALSE(fresh.uid.IsSet());
    EXPECT_EQ(fresh.dateTime, DateTime(1900, 1, 1, 0, 0, 0, 0));
    EXPECT_FALSE(fresh.rowColTable.IsValid());
}

TEST(AttributesTest, SettersAppendOnceAndLookupIsByExactName) {
    Attributes list;
    list.SetInteger("Count", 4);
    list.SetString("Label", "abc");
    // The name already exists, so this overwrites entry 0 in place. After the next call, which
    // differs in case and so appends, the list holds three entries and not four.
    list.SetInteger("Count", 5);
    list.SetBool("count", true);
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(list.IndexOf("Count"), 0);
    EXPECT_EQ(list.IndexOf("count"), 2);
    EXPECT_EQ(list.IndexOf("COUNT"), -1);
    EXPECT_TRUE(list.Has("Label"));
    EXPECT_FALSE(list.Has("Label "));
    EXPECT_EQ(list.GetInteger("Count"), 5);
    EXPECT_EQ(list.StringAt(1), "abc");

    // Lookups take the first attribute of a name.
    Attribute second = Typed(2, "Count");
    // Add appends without looking for the name, so the list now has "Count" at positions 0 and 3.
    // The lookup stops at the first and still gives 5, not 99.
    second.intValue = 99;
    list.Add(second);
    EXPECT_EQ(list.GetInteger("Count"), 5);
    list.Clear();
    EXPECT_EQ(list.Size(), 0);
}

// A setter on an existing name writes the code and its own fields only.
TEST(AttributesTest, SettersOverwriteOnlyTheirOwnFields) {
    Attributes list;
    // The second setter changes the code from 2 to 5 but leaves the integer field at 7. GetInteger
    // can still read it because it does not look at the code.
    list.SetInteger("n", 7);
    list.SetDouble("n", 2.5);
    EXPECT_EQ(list.GetInteger("n"), 7);
    EXPECT_EQ(list.GetType("n"), 5);
    EXPECT_DOUBLE_EQ(list.GetDouble("n"), 2.5);

    list.SetCsys("c", 3, true);
    // On an existing name the id goes from 3 to 4, but the flag passed here is dropped and the
    // stored true stays.
    list.SetCsys("c", 4, false);
    EXPECT_EQ(list.GetInteger("c"), 4);
    EXPECT_TRUE(list[list.IndexOf("c")].boolValue);
    EXPECT_EQ(list.GetType("c"), 14);

    // A fresh csys attribute takes its flag.
    list.SetCsys("d", 5, false);
    EXPECT_FALSE(list[list.IndexOf("d")].boolValue);

    // A table setter keeps the sampled values but clears the flag.
    Table table("T", {}, {}, {}, {}, 0, 0);
    list.SetTableWithValues("t", &table, {0.5, 2.0});
    list.SetTable("t", &table);
    // Starts with one element so that the check for an empty result proves GetTable clears the
    // vector when the attribute is not sampled, rather than leaving it untouched.
    std::vector<double> values = {1.0};
    EXPECT_EQ(list.GetTable("t", values), &table);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(list.DoublesAt(list.IndexOf("t")), (std::vector<double>{0.5, 2.0}));
}

// The setters run in the order of the codes array below, and each uses a new name so that each
// appends one entry. A setter added here needs its code at the same position in that array.
TEST(AttributesTest, EverySetterWritesItsCode) {
    Attributes list;
    Table table;
    list.SetInteger("a", 1);
    list.SetIntegerArray("b", {1, 2});
    list.SetBool("c", true);
    list.SetDouble("d", 1.5);
    list.SetString("e", "x");
    list.SetStringList("f", {"x", "y"});
    list.SetSectionRef("g", PelmorOrvia::SectionRefValue());
    list.SetSectionOrientation("h", PelmorOrvia::SectionOrientationValue());
    list.SetSectionOffset("i", PelmorOrvia::SectionOffsetValue());
    list.SetTable("j", &table);
    list.SetRowColTable("k", RowColTable("rc", {{1.0}}));
    list.SetCsys("l", 1, true);
    list.SetMaterial("m", 2, true);
    list.SetRegionUid("n", Uid(0, 5));
    list.SetSsmo("o", 3);
    list.SetGroup("p", 4);
    list.SetSsmoArray("q", {3, 4});
    list.SetPhysProp("r", 6, false);
    list.SetTableWithValues("s", &table, {1.0});
    // Code 22 appears twice because SetTable and SetTableWithValues share it. What tells the two
    // apart is the sampled flag, not the code.
    const int codes[] = {2, 3, 4, 5, 8, 13, 18, 19, 20, 22, 23, 14, 15, 27, 16, 24, 17, 21, 22};
    ASSERT_EQ(list.Size(), static_cast<int>(std::size(codes)));
    for (int i = 0; i < list.Size(); ++i) {
        EXPECT_EQ(list.TypeAt(i), codes[i]) << list[i].name;
    }
    EXPECT_EQ(list.IntegerArrayAt(1), (std::vector<std::int32_t>{1, 2}));
    // Entry 2 was set as a bool, and its integer reading is 1.
    EXPECT_EQ(list.IntegerAt(2), 1);
    EXPECT_TRUE(list.GetBool("c"));
    EXPECT_EQ(list.RowColTableAt(10).GetName(), "rc");
    EXPECT_EQ(list[13].uid.hostId, 5);
    EXPECT_TRUE(list[12].boolValue);
    EXPECT_EQ(list.GetInteger("r"), 6);
}

TEST(AttributesTest, SetDoublesChoosesTheCodeFromKindAndCount) {
    struct Case {
        std::vector<double> values;
        int kind;
        int code;
    };
    // Kind 0 lets the count choose the code: three values give 9, six give 12, and the other
    // counts tried, four and none, give 6. A nonzero kind becomes the code itself, so six values
    // with kind 10 stay 10 instead of turning into 12, and three values with kind 6 stay 6 instead
    // of 9.
    const Case cases[] = {
        {{1, 2, 3}, 0, 9}, {{1, 2, 3, 4, 5, 6}, 0, 12},  {{1, 2, 3, 4}, 0, 6}, {{}, 0, 6},
        {{1, 2, 3}, 9, 9}, {{1, 2, 3, 4, 5, 6}, 10, 10}, {{1, 2, 3}, 7, 7},    {{1, 2, 3}, 6, 6},
    };
    for (const Case& c : cases) {
        Attributes list;
        list.SetDoubles("v", c.values, c.kind);
        EXPECT_EQ(list.GetType("v"), c.code) << c.values.size() << " kind " << c.kind;
        EXPECT_EQ(list.DoublesAt(0), c.values);

        // The pointer form has to agree with the vector form. In the empty case data() may return
        // null, so a count of zero must work with a null pointer.
        Attributes fromArray;
        fromArray.SetDoubleArray("v", static_cast<int>(c.values.size()), c.values.data(), c.kind);
        EXPECT_EQ(fromArray.GetType("v"), c.code);
        EXPECT_EQ(fromArray.DoublesAt(0), c.values);
    }
    // The count limits what is read: of the five numbers in the array only the first three are
    // stored.
    Attributes prefix;
    const double many[] = {1, 2, 3, 4, 5};
    prefix.SetDoubleArray("v", 3, many, 0);
    EXPECT_EQ(prefix.DoublesAt(0), (std::vector<double>{1, 2, 3}));
}

// Kind 9 needs exactly three values and kind 10 exactly six. The count has to be checked before
// the name is looked up or appended: otherwise a failed call could recode the existing "v" or
// leave an empty "w" behind.
TEST(AttributesTest, SetDoublesWithWrongCountThrowsBeforeChangingAnything) {
    Attributes list;
    list.SetInteger("v", 7);
    const Attributes before = list;
    EXPECT_THROW(list.SetDoubles("v", {1, 2}, 9), Pelmor::Invariant);
    EXPECT_THROW(list.SetDoubles("v", {1, 2, 3}, 10), Pelmor::Invariant);
    EXPECT_THROW(list.SetDoubles("w", {1, 2, 3, 4}, 9), Pelmor::Invariant);
    const double values[] = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_THROW(list.SetDoubleArray("w", 7, values, 10), Pelmor::Invariant);
    EXPECT_EQ(list.Size(), 1);
    // The code and the doubles are checked directly as well as through Equals, because Equals
    // compares by code and can pass over fields that do not belong to it, as it does with the csys
    // flag.
    EXPECT_EQ(list.GetType("v"), 2);
    EXPECT_TRUE(list.DoublesAt(0).empty());
    EXPECT_TRUE(list.Equals(before));
}

TEST(AttributesTest, SettersTakeAValueFromTheListTheyGrow) {
    // Each setter is handed a field of the list's only attribute and appends a second one, which
    // moves the first: the setter must have copied the value before the list grew.
    Attribute source = Typed(PelmorOrvia::ATT_UNTYPED, "a");
    source.doubles = {1.0, 2.0, 3.0, 4.0};
    source.ints = {5, 6, 7};
    // 64 characters are more than the usual small-string buffers hold, so the text normally sits
    // on the heap. A setter still reading the old string after the list has grown would then be
    // likely to show a wrong value.
    source.stringValue = std::string(64, 's');
    source.strings = {std::string(64, 'x'), "y"};
    source.sectionRef.SetForeSection(4);
    source.sectionOrientation.Set(2, {0.0, 0.0, 1.0});
    const double endA[3] = {1.0, 2.0, 3.0};
    source.sectionOffset.SetEndAOffset(endA);
    source.rowColTable = RowColTable("cells", {{1.0, 2.0}});
    source.uid = Uid(3, 9);
    Table table;
    // Each case pairs a setter call that reads from entry 0 with a check that entry 1 received the
    // same value. The double setters pass kind 6 because it accepts the four values in source,
    // where 9 or 10 would throw on the count.
    const struct {
        const char* setter;
        std::function<void(Attributes&)> set;
        std::function<bool(const Attribute&)> kept;
    } cases[] = {
        {"SetDoubles", [](Attributes& l) { l.SetDoubles("b", l.DoublesAt(0), 6); },
         [&](const Attribute& b) { return b.doubles == source.doubles; }},
        {"SetDoubleArray",
         [](Attributes& l) { l.SetDoubleArray("b", 4, l.DoublesAt(0).data(), 6); },
         [&](const Attribute& b) { return b.doubles == source.doubles; }},
        {"SetTableWithValues",
         [&](Attributes& l) { l.SetTableWithValues("b", &table, l[0].doubles); },
         [&](const Attribute& b) { return b.doubles == source.doubles; }},
        {"SetIntegerArray", [](Attributes& l) { l.SetIntegerArray("b", l.IntegerArrayAt(0)); },
         [&](const Attribute& b) { return b.ints == source.ints; }},
        {"SetSsmoArray", [](Attributes& l) { l.SetSsmoArray("b", l[0].ints); },
         [&](const Attribute& b) { return b.ints == source.ints; }},
        {"SetString", [](Attributes& l) { l.SetString("b", l[0].stringValue); },
         [&](const Attribute& b) { return b.stringValue == source.stringValue; }},
        {"SetStringList", [](Attributes& l) { l.SetStringList("b", l[0].strings); },
         [&](const Attribute& b) { return b.strings == source.strings; }},
        {"SetSectionRef", [](Attributes& l) { l.SetSectionRef("b", l[0].sectionRef); },
         [&](const Attribute& b) { return b.sectionRef.Equals(source.sectionRef); }},
        {"SetSectionOrientation",
         [](Attributes& l) { l.SetSectionOrientation("b", l[0].sectionOrientation); },
         [&](const Attribute& b) {
             return b.sectionOrientation.Equals(source.sectionOrientation);
         }},
        {"SetSectionOffset", [](Attributes& l) { l.SetSectionOffset("b", l[0].sectionOffset); },
         [&](const Attribute& b) { return b.sectionOffset.Equals(source.sectionOffset); }},
        {"SetRowColTable", [](Attributes& l) { l.SetRowColTable("b", l.RowColTableAt(0)); },
         [&](const Attribute& b) { return b.rowColTable.Equals(source.rowColTable); }},
        {"SetRegionUid", [](Attributes& l) { l.SetRegionUid("b", l[0].uid); },
         [&](const Attribute& b) { return b.uid == source.uid; }},
    };
    for (const auto& c : cases) {
        // A new list for each case keeps source as the only entry, so the setter's append is the
        // one that makes the list grow.
        Attributes list;
        list.Add(source);
        c.set(list);
        // Stops the test here if nothing was appended, since list[1] would throw on a list of one.
        ASSERT_EQ(list.Size(), 2) << c.setter;
        EXPECT_TRUE(c.kept(list[1])) << c.setter;
    }
}

TEST(AttributesTest, GettersByNameAndIndexReadWithoutCheckingTheCode) {
    Attributes list;
    list.SetBool("flag", true);
    list.SetBool("off", false);
    list.SetInteger("n", 3);
    // For code 28 StringAt uses the integer as an index into the strings: 1 gives "Tsai-Wu", and
    // the string field is not consulted. The copy named "outside" has index 2, one past the two
    // strings, and reads as an empty string instead of throwing.
    Attribute menu = Typed(28, "menu");
    menu.strings = {"None", "Tsai-Wu"};
    menu.intValue = 1;
    menu.stringValue = "ignored";
    list.Add(menu);
    Attribute outside = menu;
    outside.name = "outside";
    outside.intValue = 2;
    list.Add(outside);

    EXPECT_EQ(list.GetInteger("flag"), 1);
    EXPECT_EQ(list.IntegerAt(0), 1);
    EXPECT_EQ(list.GetInteger("off"), 0);
    EXPECT_FALSE(list.GetBool("off"));
    // Entry 2 was set as an integer, so its double field still has the default 0.0. Reading it is
    // not an error; only a missing name or a bad index is.
    EXPECT_DOUBLE_EQ(list.GetDouble("n"), 0.0);
    EXPECT_DOUBLE_EQ(list.DoubleAt(2), 0.0);
    EXPECT_EQ(list.StringAt(3), "Tsai-Wu");
    EXPECT_EQ(list.StringAt(4), "");
    EXPECT_EQ(list.GetTable("n"), nullptr);
}

TEST(AttributesTest, ErrorTextsNameTheMissingAttribute) {
    Attributes list;
    list.SetInteger("x", 1);
    std::vector<double> values;
    // The list has one entry, so 1 is the first index past the end and -1 lies before the start.
    // Texts are compared whole, including the trailing space. GetBool reports the integer text.
    // The last case throws although an attribute named "x" exists, because the lookup searches
    // component names inside vector fields and not attribute names.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { list[1]; }, "Invalid attribute index for operator[]"},
        {[&] { static_cast<const Attributes&>(list)[-1]; },
         "Invalid attribute index for operator[]"},
        {[&] { list.TypeAt(1); }, "Invalid attribute index"},
        {[&] { list.IntegerAt(-1); }, "Invalid attribute index for integer"},
        {[&] { list.DoubleAt(1); }, "Invalid attribute index for double"},
        {[&] { list.StringAt(1); }, "Invalid attribute index for string"},
        {[&] { list.DoublesAt(1); }, "Invalid attribute index for vector"},
        {[&] { list.IntegerArrayAt(1); }, "Invalid attribute index for integer vector"},
        {[&] { list.TableAt(1); }, "Invalid attribute index for table"},
        {[&] { list.TableAt(1, values); }, "Invalid attribute index for table"},
        {[&] { list.RowColTableAt(1); }, "Invalid attribute index for RowColTable"},
        {[&] { list.GetType("n"); }, "Unknow attribute name ( n ) "},
        {[&] { list.GetInteger("n"); }, "Unknow attribute for integer ( n ) "},
        {[&] { list.GetBool("n"); }, "Unknow attribute for integer ( n ) "},
        {[&] { list.GetDouble("n"); }, "Unknow attribute for double ( n ) "},
        {[&] { list.GetTable("n"); }, "Unknow attribute for table ( n ) "},
        {[&] { list.GetTable("n", values); }, "Unknown attribute for table ( n ) "},
        {[&] { list.GetVectorFieldComponent("x"); },
         "Invalid attribute name for vector field double"},
    };
    for (const auto& [call, text] : cases) {
        EXPECT_EQ(Failure(call), text);
    }
}

// A component name in strings is paired with the double at the same position.
// GetVectorFieldComponent searches the code 11 attributes in list order, so "Fz" gives 8.0 from
// "moment", which was added before "force" with its 3.0.
TEST(AttributesTest, VectorFieldAndSampledTableComponents) {
    Attributes list;
    Attribute field = Typed(11, "force");
    field.strings = {"Fx", "Fy", "Fz"};
    field.doubles = {1.0, 2.0, 3.0};
    Attribute other = Typed(11, "moment");
    other.strings = {"Mx", "Fz"};
    other.doubles = {7.0, 8.0};
    Attribute sampled = Typed(22, "scale");
    sampled.sampled = true;
    sampled.strings = {"Fx", "Fy"};
    sampled.doubles = {0.25, 0.5};
    Attribute unsampled = Typed(22, "plain");
    unsampled.strings = {"Fz"};
    unsampled.doubles = {9.0};
    list.Add(unsampled);
    list.Add(other);
    list.Add(field);
    list.Add(sampled);

    EXPECT_DOUBLE_EQ(list.GetVectorFieldComponent("Fy"), 2.0);
    EXPECT_DOUBLE_EQ(list.GetVectorFieldComponent("Fz"), 8.0);
    EXPECT_DOUBLE_EQ(list.GetVectorFieldComponent("Mx"), 7.0);
    // An unknown component throws here, while GetFieldComponent falls back to 1.0. It reads
    // sampled tables only, so "Fz" gives 1.0 and not the 9.0 held by the unsampled "plain".
    EXPECT_THROW(list.GetVectorFieldComponent("Mz"), Exception);
    EXPECT_DOUBLE_EQ(list.GetFieldComponent("Fy"), 0.5);
    EXPECT_EQ(list.GetFieldComponent("Fz"), 1.0);
    EXPECT_EQ(Attributes().GetFieldComponent("Fx"), 1.0);
}

TEST(AttributesTest, TableIsSharedAndSampledValuesAreCopied) {
    Table table("curve", {}, {}, {}, {}, 0, 0);
    Attributes list;
    list.SetTableWithValues("t", &table, {2.0, 3.0});
    // Copying the list copies the table's address, not the table, so both lists point at the same
    // local object and it has to outlive them. The sampled doubles are copied out into the
    // caller's vector.
    const Attributes copy = list;
    EXPECT_EQ(copy.TableAt(0), &table);
    std::vector<double> values;
    EXPECT_EQ(copy.TableAt(0, values), &table);
    EXPECT_EQ(values, (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(copy.GetTable("t"), &table);
}

// Codes whose values compare equal when copied, and those that never do.
TEST(AttributeTest, CopiesAreEqualExceptForCodesThatNeverAre) {
    Table table("T", {}, {}, {}, {}, 0, 0);
    for (int code = 0; code <= 29; ++code) {
        Attribute attribute = Typed(code, "a");
        // Table, doubles, strings and target sets are all filled in, so that codes which compare
        // these fields have real content to work on.
        attribute.table = &table;
        attribute.doubles = {1.0, 2.0, 3.0};
        attribute.strings = {"x", "y", "z"};
        attribute.targetSets[1] = TargetSet();
        const bool never = code == 0 || code == 10 || (code >= 24 && code <= 28);
        // The attribute is compared with itself, so for these codes Equals is false even for the
        // same object. A shortcut that returns true for identical addresses would break this.
        EXPECT_EQ(attribute.Equals(attribute), !never) << code;
        EXPECT_FALSE(attribute.Less(attribute)) << code;
    }
    Attributes group;
    // SetGroup writes code 24, one of those that never compare equal, so a single such attribute
    // makes the whole list unequal to its own copy.
    group.SetGroup("g", 3);
    EXPECT_FALSE(group.Equals(Attributes(group)));
}

// Each case: two attributes that differ in one value field, and whether they are still equal.
TEST(AttributeTest, EqualityByCode) {
    struct Case {
        const char* what;
        std::function<void(Attribute&, Attribute&)> change;
        int code;
        bool equal;
    };
    const Case cases[] = {
        {"double exact",
         [](Attribute& a, Attribute& b) {
             // 1e-8 is well below kTol, yet code 5 compares exactly and sees a difference. The
             // next case has the same gap in a code 6 array and is equal.
             a.doubleValue = 1.0;
             b.doubleValue = 1.0 + 1e-8;
         },
         5, false},
        {"double array within tol",
         [](Attribute& a, Attribute& b) {
             a.doubles = {1.0};
             b.doubles = {1.0 + 1e-8};
         },
         6, true},
        {"double array at tol",
         [](Attribute& a, Attribute& b) {
             // A difference of exactly kTol already counts as unequal; only smaller ones are
             // ignored.
             a.doubles = {1.0};
             b.doubles = {1.0 + kTol};
         },
         6, false},
        {"vector lengths",
         [](Attribute& a, Attribute& b) {
             // The extra 0.0 is not treated as padding: different lengths are unequal whatever the
             // values.
             a.doubles = {1.0, 2.0};
             b.doubles = {1.0, 2.0, 0.0};
         },
         9, false},
        {"csys flag ignored",
         [](Attribute& a, Attribute& b) {
             a.boolValue = true;
             b.boolValue = false;
         },
         14, true},
        {"material id", [](Attribute& a, Attribute&) { a.intValue = 3; }, 15, false},
        {"ints",
         [](Attribute& a, Attribute& b) {
             a.ints = {1, 2};
             b.ints = {1, 2, 3};
         },
         17, false},
        {"date", [](Attribute& a, Attribute&) { a.dateTime.fraction = 1; }, 1, false},
        {"string", [](Attribute& a, Attribute&) { a.stringValue = "A"; }, 8, false},
        {"string list", [](Attribute& a, Attribute&) { a.strings = {"a"}; }, 13, false},
        {"state flag", [](Attribute& a, Attribute&) { a.stateFlag = false; }, 2, false},
        {"unsampled table ignores doubles", [](Attribute& a, Attribute&) { a.doubles = {5}; }, 22,
         true},
        {"sampled table compares doubles",
         [](Attribute& a, Attribute& b) {
             // The flag is set on both sides so that only the doubles differ. The case before has
             // the same doubles without the flag and is equal.
             a.sampled = true;
             b.sampled = true;
             a.doubles = {5};
         },
         22, false},
        {"vector field value",
         [](Attribute& a, Attribute& b) {
             a.strings = {"x", "y", "z"};
             b.strings = a.strings;
             a.doubles = {1, 2, 3};
             b.doubles = {1, 2, 3 + 1e-8};
         },
         11, true},
        {"vector field name",
         [](Attribute& a, Attribute& b) {
             a.strings = {"x", "y", "z"};
             b.strings = {"x", "y", "w"};
             a.doubles = {1, 2, 3};
             b.doubles = a.doubles;
         },
         11, false},
        {"row-col table",
         [](Attribute& a, Attribute& b) {
             a.rowColTable = RowColTable("r", {{1.0}});
             b.rowColTable = RowColTable("r", {{2.0}});
         },
         23, false},
        {"target-set keys",
         [](Attribute& a, Attribute& b) {
             // Code 29 compares the keys and not the sets stored under them: nodes {1} and
             // elements {2} are equal because both sit at key 0.
             a.targetSets[0] = TargetSet(TargetSet::kNodes, std::vector<int>{1});
             b.targetSets[0] = TargetSet(TargetSet::kElements, std::vector<int>{2});
         },
         29, true},
        {"target-set other key",
         [](Attribute& a, Attribute& b) {
             a.targetSets[0] = TargetSet();
             b.targetSets[1] = TargetSet();
         },
         29, false},
    };
    for (const Case& c : cases) {
        Attribute a = Typed(c.code, "a");
        Attribute b = Typed(c.code, "a");
        c.change(a, b);
        // Checked in both directions because equality has to be symmetric, also where only one
        // side was changed.
        EXPECT_EQ(a.Equals(b), c.equal) << c.what;
        EXPECT_EQ(b.Equals(a), c.equal) << c.what;
    }
}

// Two null tables are equal. A null one sorts before "T" because an empty name is smaller, so the
// comparison must handle null before asking a table for its name.
TEST(AttributeTest, NullTableComparesAsAnEmptyName) {
    Table named("T", {}, {}, {}, {}, 0, 0);
    Attribute none = Typed(22, "t");
    Attribute withTable = Typed(22, "t");
    withTable.table = &named;
    EXPECT_TRUE(none.Equals(Typed(22, "t")));
    EXPECT_FALSE(none.Equals(withTable));
    EXPECT_TRUE(none.Less(withTable));
}

// Each case: a pair ordered first < second.
TEST(AttributeTest, OrderingPutsTheFirstOfEachPairFirst) {
    struct Case {
        const char* what;
        Attribute first;
        Attribute second;
    };
    std::vector<Case> cases;
    // Both sides start with the same code and name, so whatever the change does is what decides
    // the order.
    const auto add = [&](const char* what, int code,
                         const std::function<void(Attribute&, Attribute&)>& change) {
        Case c{what, Typed(code, "a"), Typed(code, "a")};
        change(c.first, c.second);
        cases.push_back(c);
    };
    // The code outranks the name: 2 with "z" comes before 3 with "a". Names then compare by
    // character value, which puts "B" before "a".
    cases.push_back({"code", Typed(2, "z"), Typed(3, "a")});
    cases.push_back({"name", Typed(2, "B"), Typed(2, "a")});
    add("state flag false first", 2, [](Attribute& a, Attribute& b) {
        // The flag is compared before the value. By value alone 9 would sort after the 0 on the
        // other side.
        a.stateFlag = false;
        a.intValue = 9;
        b.stateFlag = true;
    });
    // True sorts before false, the reverse of the built-in order of bool.
    add("bool true first", 4, [](Attribute& a, Attribute&) { a.boolValue = true; });
    add("double", 5, [](Attribute& a, Attribute& b) {
        a.doubleValue = 1.0;
        b.doubleValue = 1.0 + 1e-12;
    });
    add("shorter doubles", 6, [](Attribute& a, Attribute& b) {
        // Length comes first, so one value of 9.0 sorts before two of 1.0.
        a.doubles = {9.0};
        b.doubles = {1.0, 1.0};
    });
    add("doubles at tol", 7, [](Attribute& a, Attribute& b) {
        // The first elements differ by half the tolerance and count as equal, so the second pair
        // decides: 5.0 against 5.0 + kTol is just enough to order them.
        a.doubles = {1.0, 5.0};
        b.doubles = {1.0 + kTol / 2, 5.0 + kTol};
    });
    add("ints lexicographic", 3, [](Attribute& a, Attribute& b) {
        // Integer arrays do not put length first as doubles do: the longer {1, 2, 3} comes before
        // {1, 3} because 2 is less than 3 at the second position.
        a.ints = {1, 2, 3};
        b.ints = {1, 3};
    });
    add("date", 1, [](Attribute& a, Attribute& b) {
        a.dateTime = DateTime(2020, 12, 31, 23, 59, 59, 9);
        b.dateTime = DateTime(2021, 1, 1, 0, 0, 0, 0);
    });
    add("string bytes", 8, [](Attribute& a, Attribute& b) {
        a.stringValue = "Z";
        b.stringValue = "a";
    });
    add("shorter string list", 13, [](Attribute& a, Attribute& b) {
        a.strings = {"z"};
        b.strings = {"a", "a"};
    });
    add("vector field name", 11, [](Attribute& a, Attribute& b) {
        // The names decide at the second position, "a" before "b". The values must come later,
        // since the larger value sorts first and 9 against 0 would reverse the pair.
        a.strings = {"x", "a", "z"};
        b.strings = {"x", "b", "a"};
        a.doubles = {0, 0, 0};
        b.doubles = {9, 9, 9};
    });
    add("vector field larger value first", 11, [](Attribute& a, Attribute& b) {
        a.strings = {"x", "y", "z"};
        b.strings = a.strings;
        // With equal names the values are compared in descending order: 1 ties, then 5 sorts
        // before 4. The third pair, 0 and 9, is not reached.
        a.doubles = {1, 5, 0};
        b.doubles = {1, 4, 9};
    });
    add("row-col table name", 23, [](Attribute& a, Attribute& b) {
        a.rowColTable = RowColTable("a", {{9.0}});
        b.rowColTable = RowColTable("b", {{1.0}});
    });
    add("fewer target sets", 29, [](Attribute& a, Attribute& b) {
        // The number of sets outranks the keys, so one set at key 5 comes before two at keys 0 and
        // 1.
        a.targetSets[5] = TargetSet();
        b.targetSets[0] = TargetSet();
        b.targetSets[1] = TargetSet();
    });
    add("smaller first key", 29, [](Attribute& a, Attribute& b) {
        a.targetSets[0] = TargetSet();
        b.targetSets[1] = TargetSet();
    });
    add("sampled table values", 22, [](Attribute& a, Attribute& b) {
        // Only the first side is sampled, and its 1.0 sorts before 2.0. When neither side is
        // sampled the values do not count, as the end of the next test shows.
        a.sampled = true;
        a.doubles = {1.0};
        b.doubles = {2.0};
    });
    for (const Case& c : cases) {
        // Testing both directions catches a comparison that claims each side is less than the
        // other, which would break sorting.
        EXPECT_TRUE(c.first.Less(c.second)) << c.what;
        EXPECT_FALSE(c.second.Less(c.first)) << c.what;
    }
}

TEST(AttributeTest, CodesWithoutOrderingAreNeverLess) {
    // These are the same codes that never compare equal. For them neither side is less and yet
    // they are not equal, so equality must not be inferred from two failed Less calls.
    for (int code : {0, 10, 24, 25, 26, 27, 28}) {
        Attribute a = Typed(code, "a");
        Attribute b = Typed(code, "a");
        a.intValue = 1;
        b.intValue = 2;
        a.doubles = {1.0};
        b.doubles = {2.0};
        EXPECT_FALSE(a.Less(b)) << code;
        EXPECT_FALSE(b.Less(a)) << code;
    }
    // Unsampled tables of the same name neither.
    Attribute a = Typed(22, "t");
    Attribute b = Typed(22, "t");
    a.doubles = {1.0};
    EXPECT_FALSE(a.Less(b));
    EXPECT_FALSE(b.Less(a));
}

TEST(AttributesTest, ListEqualityIgnoresOrder) {
    Attributes a;
    a.SetInteger("n", 1);
    a.SetString("s", "x");
    a.SetDoubles("v", {1.0, 2.0, 3.0}, 0);
    // Built in reverse order, so entries have to be matched by name and not by position. The third
    // value is off by 1e-9, which is inside the tolerance.
    Attributes b;
    b.SetDoubles("v", {1.0, 2.0, 3.0 + 1e-9}, 0);
    b.SetString("s", "x");
    b.SetInteger("n", 1);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(b.Equals(a));
    EXPECT_TRUE(Attributes().Equals(Attributes()));

    b.SetString("s", "y");
    EXPECT_FALSE(a.Equals(b));
    // Ignoring "s" hides the only difference. Ignoring "n" and "v" instead leaves "x" against "y"
    // in view.
    EXPECT_TRUE(a.EqualsExcept(b, {"s"}));
    EXPECT_FALSE(a.EqualsExcept(b, {"n", "v"}));

    // Same size, but a name the other list lacks.
    Attributes c = a;
    c[1].name = "t";
    EXPECT_FALSE(a.Equals(c));
}

// The exact hash: lists Equals finds alike with exact values hash alike (in any order, 0 and -0
// alike); a list that differs in a real value, where Hash leaves values out, hashes apart.
TEST(AttributesTest, ExactHashTakesTheValuesByTheirBits) {
    Attributes a;
    a.SetInteger("n", 1);
    a.SetDouble("d", 0.0);
    a.SetDoubles("v", {1.0, 2.0, 3.0}, 0);
    Attributes b;
    b.SetDoubles("v", {1.0, 2.0, 3.0}, 0);
    // 0.0 and -0.0 compare equal but have different bits, so the hash must treat them as one value
    // or equal lists would hash apart.
    b.SetDouble("d", -0.0);
    b.SetInteger("n", 1);
    ASSERT_TRUE(a.Equals(b, PelmorOrvia::ValueMatch::kExact));
    EXPECT_EQ(a.ExactHash(), b.ExactHash());
    EXPECT_EQ(a.Hash(), b.Hash());
    // Each change alters one value and keeps the names and size. Unequal hashes are not guaranteed
    // for unequal lists in general; the test pins them for these three changes.
    for (const auto& change : std::vector<std::function<void(Attributes&)>>{
             [](Attributes& l) { l.SetDouble("d", 1e-8); },
             [](Attributes& l) {
                 l.SetDoubles("v", {1.0, 2.0, 3.5}, 0);
             },
             [](Attributes& l) { l.SetInteger("n", 2); }}) {
        Attributes c = a;
        change(c);
        EXPECT_FALSE(a.Equals(c, PelmorOrvia::ValueMatch::kExact));
        EXPECT_NE(a.ExactHash(), c.ExactHash());
    }
}

TEST(AttributesTest, EqualsExceptStillCountsIgnoredAttributesInTheSize) {
    Attributes a;
    a.SetInteger("n", 1);
    Attributes b = a;
    b.SetInteger("extra", 5);
    // The sizes, 1 and 2, are compared before names are ignored, so the result is false both ways
    // although "extra" is the only difference.
    EXPECT_FALSE(a.EqualsExcept(b, {"extra"}));
    EXPECT_FALSE(b.EqualsExcept(a, {"extra"}));
}

TEST(AttributesTest, ListOrderingBySizeThenPosition) {
    Attributes one;
    one.SetInteger("z", 9);
    Attributes two;
    two.SetInteger("a", 1);
    two.SetInteger("b", 1);
    // Size decides first: the single entry "z" = 9 comes before the two entries, although "z" is a
    // later name than "a".
    EXPECT_TRUE(one.Less(two));
    EXPECT_FALSE(two.Less(one));

    Attributes twoLater = two;
    // Overwrites "b" in place, so both lists keep the same size and names and differ only at
    // position 1, where 1 is less than 2.
    twoLater.SetInteger("b", 2);
    EXPECT_TRUE(two.Less(twoLater));
    EXPECT_FALSE(twoLater.Less(two));
    EXPECT_FALSE(two.Less(Attributes(two)));

    // The first position decides even when a later one points the other way.
    Attributes first = two;
    first.SetInteger("a", 0);
    first.SetInteger("b", 5);
    EXPECT_TRUE(first.Less(two));
    EXPECT_FALSE(two.Less(first));
}

}  // namespace
