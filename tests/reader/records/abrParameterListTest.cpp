/*
 * Exercises the list that holds a keyword line's parameters as pairs of id and value. The id alone
 * fixes the kind of value, and that kind decides whether Add upper-cases the text and which member
 * Matches compares. Add refuses a second entry for an id unless the list was built to allow
 * repeats, while Set changes an entry in place. Get, Set and Matches work on entries already
 * added, so each test fills its list first.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/records/abrParameterId.h"
#include "reader/records/abrParameterList.h"

using namespace PelmorOrvia;

namespace {

abrParameterValue Text(const char* text) {
    return abrParameterValue::OfText(text);
}

// The result of Get is dropped on purpose: an absent id simply gives an empty string.
std::string GetText(const abrParameterList& list, int id) {
    abrParameterValue out;
    list.Get(id, out);
    return out.text;
}

}  // namespace

TEST(abrParameterList, ValueKinds) {
    struct Case {
        int id;
        abrParameterKind kind;
    };
    // A name does not tell the kind: PARAM_OFFSET_SHELL_NUMBER holds a double, yet
    // PARAM_ORIENTATION_NUMBER holds an integer. The raw ids -1 and 228 must answer no kind.
    const Case cases[] = {
        {PARAM_NSET, PARAM_KIND_TEXT},
        {PARAM_OFFSET_SHELL_NAME, PARAM_KIND_TEXT},
        {PARAM_MATERIAL_CLASS, PARAM_KIND_TEXT},
        {PARAM_OFFSET_SHELL_NUMBER, PARAM_KIND_DOUBLE},
        {PARAM_HIGHEST_TEMPERATURE, PARAM_KIND_DOUBLE},
        {PARAM_OFFSET_ELEMENT, PARAM_KIND_INT},
        {156, PARAM_KIND_INT},
        {PARAM_ORIENTATION_NUMBER, PARAM_KIND_INT},
        {PARAM_ADD, PARAM_KIND_NONE},
        {PARAM_PROCEDURE, PARAM_KIND_NONE},
        {PARAM_STEP_TIME_1, PARAM_KIND_NONE},
        {PARAM_UNKNOWN, PARAM_KIND_NONE},
        {-1, PARAM_KIND_NONE},
        {228, PARAM_KIND_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(abrParameterValueKind(c.id), c.kind) << c.id;
    }
}

// *NSET, NSET=a, NSET=b: the first value stays, upper-cased because NSET is a text id.
TEST(abrParameterList, RepeatedIdKeepsTheFirst) {
    abrParameterList list;
    EXPECT_EQ(list.Add(PARAM_NSET, Text("a")), 1);
    EXPECT_EQ(list.Add(PARAM_NSET, Text("b")), -1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(GetText(list, PARAM_NSET), "A");
}

TEST(abrParameterList, OnlyTextIdsAreUpperCased) {
    abrParameterList list;
    // Upper-casing changes the ASCII letters only; the byte 0xe9 comes back as it went in.
    list.Add(PARAM_ELSET, Text("body-1\xe9"));
    list.Add(PARAM_INC, Text("abc"));      // integer kind
    list.Add(PARAM_UNKNOWN, Text("abc"));  // no kind
    EXPECT_EQ(GetText(list, PARAM_ELSET), "BODY-1\xe9");
    EXPECT_EQ(GetText(list, PARAM_INC), "abc");
    EXPECT_EQ(GetText(list, PARAM_UNKNOWN), "abc");
}

// Get empties the output's text first and leaves its numbers alone when the id is absent, so a
// caller's preset defaults survive.
TEST(abrParameterList, GetOfAnAbsentIdOrALaterOccurrence) {
    abrParameterList list;
    abrParameterValue stored = abrParameterValue::OfInt(12);
    // PARAM_INC is of integer kind, yet the entry also carries a double, so that the last reads
    // can show Get copying both numbers whatever the kind.
    stored.doubleValue = 2.5;
    list.Add(PARAM_INC, stored);

    abrParameterValue out = Text("stale");
    out.intValue = -1;
    out.doubleValue = -77777.0;
    EXPECT_EQ(list.Get(PARAM_NSET, out), 0);
    EXPECT_STREQ(out.text, "");
    EXPECT_EQ(out.intValue, -1);
    EXPECT_EQ(out.doubleValue, -77777.0);

    out.SetText("stale");
    // The id is there once, so asking for its second occurrence gives -1, where an id that is not
    // there at all gives 0. The output is treated alike in both cases.
    EXPECT_EQ(list.Get(PARAM_INC, out, 2), -1);
    EXPECT_STREQ(out.text, "");
    EXPECT_EQ(out.intValue, -1);

    // Found: every number copied; an empty stored text leaves the (emptied) text alone.
    EXPECT_EQ(list.Get(PARAM_INC, out), 1);
    EXPECT_EQ(out.intValue, 12);
    EXPECT_EQ(out.doubleValue, 2.5);
    EXPECT_STREQ(out.text, "");
}

TEST(abrParameterList, MatchesByKind) {
    abrParameterList list;
    list.Add(PARAM_NSET, Text("top"));
    list.Add(PARAM_INC, abrParameterValue::OfInt(5));
    list.Add(PARAM_BEGIN, abrParameterValue::OfDouble(0.5));
    list.Add(PARAM_ADD, abrParameterValue::OfInt(1));

    EXPECT_TRUE(list.Matches(PARAM_NSET, Text("TOP")));
    EXPECT_FALSE(list.Matches(PARAM_NSET, Text("top")));  // against the stored, upper-cased text
    // The whole text is compared, so a mere beginning of the stored "TOP" does not match.
    EXPECT_FALSE(list.Matches(PARAM_NSET, Text("TO")));
    EXPECT_TRUE(list.Matches(PARAM_INC, abrParameterValue::OfInt(5)));
    EXPECT_FALSE(list.Matches(PARAM_INC, abrParameterValue::OfInt(6)));
    EXPECT_TRUE(list.Matches(PARAM_BEGIN, abrParameterValue::OfDouble(0.5)));
    EXPECT_FALSE(list.Matches(PARAM_BEGIN, abrParameterValue::OfDouble(0.25)));
    EXPECT_TRUE(list.Matches(PARAM_ADD, abrParameterValue::OfInt(99)));  // no kind: always equal
    EXPECT_FALSE(list.Matches(PARAM_ELSET, Text("")));                   // absent
}

TEST(abrParameterList, SetOverwritesWithoutAppending) {
    abrParameterList list;
    list.Add(PARAM_PROCEDURE, Text("UNKNOWN"));
    EXPECT_EQ(list.Set(PARAM_PROCEDURE, Text("STATIC")), 1);
    EXPECT_EQ(list.Set(PARAM_NAME, Text("x")), 0);
    // As with Get, 0 means that the id is absent and -1 that it is there but has no such
    // occurrence; neither adds an entry.
    EXPECT_EQ(list.Set(PARAM_PROCEDURE, Text("x"), 2), -1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(GetText(list, PARAM_PROCEDURE), "STATIC");
    list.Set(PARAM_PROCEDURE, Text("heat"));  // stored as given
    EXPECT_EQ(GetText(list, PARAM_PROCEDURE), "heat");
}

TEST(abrParameterList, WithRepeats) {
    abrParameterList list(true);
    list.Add(PARAM_NSET, Text("a"));
    list.Add(PARAM_ELSET, Text("e"));
    list.Add(PARAM_NSET, Text("b"));
    abrParameterValue out;
    // With repeats allowed, the result is the number of entries for the id, whichever occurrence
    // is asked for. Occurrence 3 of 2 therefore also returns 2, and a caller has to compare the
    // result with the occurrence it wanted; the text merely comes back empty.
    EXPECT_EQ(list.Get(PARAM_NSET, out, 2), 2);
    EXPECT_STREQ(out.text, "B");
    EXPECT_EQ(list.Get(PARAM_NSET, out, 3), 2);
    EXPECT_STREQ(out.text, "");
    EXPECT_EQ(list.Set(PARAM_NSET, Text("C"), 1), 2);
    EXPECT_EQ(list.Get(PARAM_NSET, out, 1), 2);
    EXPECT_STREQ(out.text, "C");
}

TEST(abrParameterList, AssignAppendAllAndCopy) {
    abrParameterList source;
    source.Add(PARAM_NSET, Text("a"));
    source.Add(PARAM_INC, abrParameterValue::OfInt(3));
    abrParameterList target(true);
    target.Add(PARAM_ELSET, Text("old"));

    // Assign replaces the entries and also takes over the source's rule on repeats, so a list that
    // allowed them no longer does.
    target.Assign(source);
    ASSERT_EQ(target.Count(), 2);
    EXPECT_FALSE(target.AllowsRepeats());
    EXPECT_EQ(target.At(0).id, PARAM_NSET);
    EXPECT_EQ(target.At(1).id, PARAM_INC);
    EXPECT_EQ(GetText(target, PARAM_ELSET), "");
    target.Assign(target);
    EXPECT_EQ(target.Count(), 2);

    // AppendAll skips the duplicate check, so Get then sees the first of two entries.
    abrParameterList more;
    more.Add(PARAM_NSET, Text("z"));
    target.AppendAll(more);
    // Appending a list to itself must stop at the entries it had on entry: 2 assigned and 1
    // appended make 3, and these doubled make 6.
    target.AppendAll(target);
    EXPECT_EQ(target.Count(), 6);
    EXPECT_EQ(GetText(target, PARAM_NSET), "A");

    const abrParameterList copy(target);
    EXPECT_EQ(copy.Count(), 6);
    EXPECT_EQ(copy.At(2).id, PARAM_NSET);
    EXPECT_STREQ(copy.At(2).value.text, "Z");
}

TEST(abrParameterList, LongTextsAreCut) {
    const std::string longText(400, 'q');
    abrParameterValue value = Text(longText.c_str());
    // The last place is kept for the terminator, so 400 characters are cut to 263, and the list
    // stores and compares that shortened text.
    EXPECT_EQ(value.TextLength(), abrParameterValue::kTextCapacity - 1);
    abrParameterList list;
    list.Add(PARAM_NAME, value);
    EXPECT_EQ(GetText(list, PARAM_NAME), std::string(263, 'Q'));
    EXPECT_TRUE(list.Matches(PARAM_NAME, Text(std::string(263, 'Q').c_str())));
}
