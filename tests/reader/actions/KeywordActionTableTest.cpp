/*
 * Checks how keyword parameters turn into values and how the action table hands them on. The first
 * tests call the conversion alone, then a small hand-built table whose actions write what they
 * receive to a shared log. The last two take their cases from the rows of the real table: for a
 * row they build a small deck around its keyword, parse it and look for the exact line the listing
 * must hold. A row added to the real table is therefore swept without a new test, provided its
 * keyword has a place in the deck the sweep builds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ParsedDeck.h"
#include "pelmor_api/errors/Invariant.h"
#include "reader/actions/KeywordActionTable.h"
#include "reader/actions/KeywordActions.h"
#include "reader/actions/ParameterValueForm.h"
#include "reader/fields/FieldNumbers.h"
#include "reader/parser/DeckBlock.h"
#include "reader/parser/KeywordLineGate.h"
#include "reader/records/ParameterTrace.h"
#include "reader/records/abrParameterId.h"
#include "reader/scanner/DeckToken.h"

using namespace PelmorOrvia;

namespace {

TEST(ParameterValueForm, ConvertsEachForm) {
    struct Case {
        const char* label;
        ValueForm form;
        // The value taken when the parameter has no text, null or blank: "integer blank" has
        // substitute 4 and gives 4. Text that cannot be read does not fall back to it: "abc" with
        // substitute 1 is refused.
        double substitute;
        const char* text;
        // What ConvertParameterValue must return. The expected values after it are compared only
        // when this is true, so the zeros in the refused cases are filler.
        bool recorded;
        int intValue;
        double doubleValue;
        const char* textValue;
    };
    // The edges are chosen on purpose: 2147483648 is one more than a 32-bit int holds, and "2.1D2"
    // is 2.1 times 10 squared, so 210. Both count forms fill the int and the double alike, and
    // differ in that a positive count refuses 0. "nan" and "inf" are refused although C library
    // number parsing accepts them. Bare and Yes do not pass their text on: "VALUE" leaves an empty
    // text, and "LINE" gives "YES".
    const Case cases[] = {
        {"text", ValueForm::Text, 0, "Part-1", true, 0, 0, "Part-1"},
        {"null text", ValueForm::Text, 0, nullptr, true, 0, 0, ""},
        {"upper", ValueForm::UpperText, 0, "Part-1", true, 0, 0, "PART-1"},
        {"integer", ValueForm::Integer, -1, "+12", true, 12, 0, ""},
        {"integer too large", ValueForm::Integer, -1, "99999999999", false, 0, 0, ""},
        {"integer not a number", ValueForm::Integer, 1, "abc", false, 0, 0, ""},
        {"integer with letters", ValueForm::Integer, 1, "3a", false, 0, 0, ""},
        {"integer written as a real", ValueForm::Integer, 1, "2.5", false, 0, 0, ""},
        {"integer absent", ValueForm::Integer, 0, nullptr, true, 0, 0, ""},
        {"integer blank", ValueForm::Integer, 4, "", true, 4, 0, ""},
        {"real", ValueForm::Real, 0, "1.5e2", true, 0, 150, ""},
        {"real, Fortran exponent", ValueForm::Real, 0, "2.1D2", true, 0, 210, ""},
        {"real not a number", ValueForm::Real, 7, "x", false, 0, 0, ""},
        {"real nan", ValueForm::Real, 7, "nan", false, 0, 0, ""},
        {"real absent", ValueForm::Real, 7, nullptr, true, 0, 7, ""},
        {"count", ValueForm::Count, 0, "10", true, 10, 10, ""},
        {"count zero", ValueForm::Count, 0, "0", true, 0, 0, ""},
        {"count negative", ValueForm::Count, 0, "-1", false, 0, 0, ""},
        {"count not a number", ValueForm::Count, 0, "abc", false, 0, 0, ""},
        {"count beyond an int", ValueForm::Count, 0, "2147483648", false, 0, 0, ""},
        {"positive count", ValueForm::PositiveCount, 1, "100", true, 100, 100, ""},
        {"positive count zero", ValueForm::PositiveCount, 1, "0", false, 0, 0, ""},
        {"positive count inf", ValueForm::PositiveCount, 1, "inf", false, 0, 0, ""},
        {"positive count absent", ValueForm::PositiveCount, 1, nullptr, true, 1, 1, ""},
        {"flag", ValueForm::Flag, 0, nullptr, true, 1, 0, ""},
        {"bare", ValueForm::Bare, 0, "VALUE", true, 0, 0, ""},
        {"yes", ValueForm::Yes, 0, "LINE", true, 0, 0, "YES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The value starts with a text and an int that no case expects, so a conversion that
        // records but leaves one of them as it was fails the comparison.
        abrParameterValue value = abrParameterValue::OfText("stale");
        value.intValue = 99;
        // The refusal mark outlives a call. Without clearing it, one refused case would make each
        // recorded case after it look refused too.
        RefusedNumber::Clear();
        EXPECT_EQ(ConvertParameterValue(c.form, c.substitute, c.text, value), c.recorded);
        // What a number form does not record is refused, so its keyword line is named.
        EXPECT_EQ(RefusedNumber::Any(), !c.recorded);
        if (c.recorded) {
            EXPECT_EQ(value.intValue, c.intValue);
            EXPECT_EQ(value.doubleValue, c.doubleValue);
            EXPECT_STREQ(value.text, c.textValue);
        }
    }
}

// A text that is too long is cut, not refused: 300 letters go in, the call still returns true, and
// the first 256 come out in upper case. Building a std::string from value.text also needs the
// terminator to stand right after the 256th character.
TEST(ParameterValueForm, TextsAreCutAt256Characters) {
    const std::string longText(300, 'a');
    abrParameterValue value;
    ASSERT_TRUE(ConvertParameterValue(ValueForm::UpperText, 0, longText.c_str(), value));
    EXPECT_EQ(value.TextLength(), 256u);
    EXPECT_EQ(std::string(value.text), std::string(256, 'A'));
}

// The log the three recording actions below append to, in the order they are called. It is shared
// by the whole file, so a test that compares it must clear it first.
std::vector<std::string> calls;

// A row's action gets the value already converted by the row's form, so the log shows the int and
// not the deck's text.
bool RecordRow(KeywordActionContext&, DeckBlock, int id, const abrParameterValue& value) {
    calls.push_back("row " + std::to_string(id) + " " + std::to_string(value.intValue));
    return true;
}
// A block's parameter action gets the text as the deck gives it, with no conversion. Null, a
// parameter without a value, is logged as "-" because a std::string cannot be built from null.
bool RecordParameter(KeywordActionContext&, DeckBlock, int id, const char* text) {
    calls.push_back("parameter " + std::to_string(id) + " " + (text != nullptr ? text : "-"));
    return true;
}
void RecordEnd(KeywordActionContext&, DeckBlock block) {
    calls.push_back(std::string("end ") + DeckBlockName(block));
}

// Of the six calls, two reach an action. INC has a row, so its text goes to the row's conversion,
// and when that refuses "x" the block's parameter action is not tried instead. NAME has no row in
// this table and falls through to the parameter action with its raw text. The end action of *STEP
// runs last.
TEST(KeywordActionTable, RowsFirstThenTheBlocksParameterAction) {
    calls.clear();
    const ParameterRow rows[] = {{DeckBlock::Step, PARAM_INC, ValueForm::Integer, 1, RecordRow}};
    KeywordActionTable table;
    table.AddParameterRows(rows);
    table.SetParameterAction(DeckBlock::Step, RecordParameter);
    table.SetEndAction(DeckBlock::Step, RecordEnd);
    ParsedDeck deck;
    KeywordActionContext context(deck.Targets(), deck.state);
    table.Parameter(context, DeckBlock::Step, PARAM_INC, "x");
    table.Parameter(context, DeckBlock::Step, PARAM_NAME, "S1");
    table.Parameter(context, DeckBlock::Static, PARAM_STABILIZE, "1");  // nothing set
    table.DataLine(context, DeckBlock::Step, "1, 2", 0);                // nothing set
    table.End(context, DeckBlock::Step);
    // *STATIC has no end action here. Calling an empty slot does nothing, so the log gains no
    // second "end" entry.
    table.End(context, DeckBlock::Static);
    // INC=x is no number: its row records nothing (the keyword line is refused).
    EXPECT_EQ(calls, (std::vector<std::string>{"parameter 57 S1", "end *STEP"}));
}

// Two groups can never both fill one slot: the table refuses the second when it is built.
TEST(KeywordActionTable, EachSlotIsFilledOnce) {
    // The same row is offered twice, so block and parameter id match exactly; even an identical
    // row or the same function counts as a second filling and throws.
    const ParameterRow row = {DeckBlock::Step, PARAM_INC, ValueForm::Integer, 1, RecordRow};
    KeywordActionTable table;
    table.AddParameterRows(&row, 1);
    EXPECT_THROW(table.AddParameterRows(&row, 1), Pelmor::Invariant);
    table.SetEndAction(DeckBlock::Node, RecordEnd);
    EXPECT_THROW(table.SetEndAction(DeckBlock::Node, RecordEnd), Pelmor::Invariant);
    // *NODE already has an end action at this point and still takes a parameter action: the two
    // are separate slots of one block, and each refuses only its own second filling.
    table.SetParameterAction(DeckBlock::Node, RecordParameter);
    EXPECT_THROW(table.SetParameterAction(DeckBlock::Node, RecordParameter), Pelmor::Invariant);
}

}  // namespace

// Every noted parameter of the keyword table, swept from its rows: on its keyword's line (in a
// small deck that keyword has its place in) it is read and noted at that line with its row's
// reason (a row without a reason: named as not read), and the block is read, never skipped; an
// output keyword's rows go to the request's actions (OutputRequestActionsTest). A keyword with rows
// needs a place here.
TEST(KeywordActionTable, EveryNotedParameterIsReadAndNotedAtItsLine) {
    using PelmorOrvia::DeckTokenName;
    const std::string mesh =
        "*NODE\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=T3D2, ELSET=E1\n1, 1, 2\n"
        "*MATERIAL, NAME=M\n*ELASTIC\n1., 0.3\n";
    struct Place {
        std::string before;
        std::string data;  // the keyword's data line, or empty
        std::string after;
    };
    // Each "before" must end with a line break. The keyword line is appended straight to it, and
    // its line number is worked out by counting those breaks.
    const std::map<int, Place> places = {
        {KW_STEP, {mesh, "", "*STATIC\n*END STEP\n"}},
        {KW_STATIC, {mesh + "*STEP\n", "", "*END STEP\n"}},
        {KW_HEAT_TRANSFER, {mesh + "*STEP\n", "", "*END STEP\n"}},
        {KW_FREQUENCY, {mesh + "*STEP\n", "2\n", "*END STEP\n"}},
        {KW_BUCKLE, {mesh + "*STEP\n", "2\n", "*END STEP\n"}},
        {KW_SOLID_SECTION, {mesh, "1.\n", ""}},
        {KW_SHELL_SECTION, {mesh, "0.1\n", ""}},
        {KW_MEMBRANE_SECTION, {mesh, "0.1\n", ""}},
        {KW_NSET, {mesh, "1\n", ""}},
        {KW_ELSET, {mesh, "1\n", ""}},
        {KW_SURFACE, {mesh, "E1, S1\n", ""}},
        {KW_PLASTIC, {mesh, "10., 0.\n", ""}},
    };
    // What the keyword line needs besides the noted parameter.
    const std::map<int, std::string> given = {{KW_SOLID_SECTION, ", ELSET=E1, MATERIAL=M"},
                                              {KW_SHELL_SECTION, ", ELSET=E1, MATERIAL=M"},
                                              {KW_MEMBRANE_SECTION, ", ELSET=E1, MATERIAL=M"},
                                              {KW_NSET, ", NSET=N1"},
                                              {KW_ELSET, ", ELSET=E2"},
                                              {KW_SURFACE, ", NAME=S"}};
    // Counts the rows really checked. Without the floor at the end, an empty table or a sweep that
    // skipped its rows would pass.
    int swept = 0;
    for (const PelmorOrvia::NotedParameterRow& row :
         PelmorOrvia::KeywordActions::Table().NotedParameters()) {
        if (PelmorOrvia::HandsOnIgnoredNames(row.keyword)) {
            continue;
        }
        // A row without a value stands for the bare parameter name. The note of a held parameter
        // repeats this whole text, value included, while the warning for one that is not read
        // gives the name alone.
        const std::string parameter =
            std::string(row.name) + (row.value != nullptr ? std::string("=") + row.value : "");
        SCOPED_TRACE(std::string(DeckTokenName(row.keyword)) + ", " + parameter);
        const auto place = places.find(row.keyword);
        if (place == places.end()) {
            // The failure is recorded and the sweep goes on, so one run names all the keywords
            // that lack a place.
            ADD_FAILURE() << "a keyword with noted parameters needs a place here";
            continue;
        }
        const auto extra = given.find(row.keyword);
        const std::string keywordLine = std::string(DeckTokenName(row.keyword)) +
                                        (extra != given.end() ? extra->second : "") + ", " +
                                        parameter + "\n";
        ParsedDeck d;
        d.Parse(place->second.before + keywordLine + place->second.data + place->second.after);
        // Lines count from 1, so the keyword's line is one more than the line breaks before it.
        int line = 1;
        for (const char c : place->second.before) {
            line += c == '\n' ? 1 : 0;
        }
        EXPECT_EQ(d.out.find("skipped"), std::string::npos) << d.out;
        // A row without a reason must give exactly one warning. It leaves the loop here because
        // the last check below forbids the very words of that warning.
        if (row.why == nullptr) {
            // Not held: named, and the block read without it.
            EXPECT_EQ(d.Count("  ...WARNING : deck.inp, line " + std::to_string(line) + ": " +
                              DeckTokenName(row.keyword) + " parameter " + row.name +
                              " is not read by the import: the block is read without it"),
                      1)
                << d.out;
            ++swept;
            continue;
        }
        EXPECT_EQ(d.Count("  ...Note: deck.inp, line " + std::to_string(line) + ": " +
                          DeckTokenName(row.keyword) + " parameter " + parameter +
                          " is read and changes nothing the host could hold: " + row.why),
                  1)
            << d.out;
        // A parameter that is noted must not be reported as unread as well.
        EXPECT_EQ(d.out.find("not read by the import"), std::string::npos) << d.out;
        ++swept;
    }
    EXPECT_GT(swept, 25);
}

// Every parameter whose values the import knows, from the table's rows: each listed word is read
// without a word about it (a word it only begins with, longer), and a value outside them is named
// at its keyword line, the block read without it.
TEST(KeywordActionTable, AValueOutsideAParametersWordsIsNamedAtItsLine) {
    // Six lines, ending with a material that has no property yet, so that *ELASTIC, *EXPANSION or
    // *CONDUCTIVITY can be its first block. The node set N is there for *TRANSFORM to name.
    const std::string mesh =
        "*NODE, NSET=N\n1, 0., 0., 0.\n2, 1., 0., 0.\n*ELEMENT, TYPE=T3D2, ELSET=E1\n1, 1, 2\n"
        "*MATERIAL, NAME=M\n";
    const std::string step = "*STEP\n*STATIC\n";
    struct Place {
        std::string before;
        std::string given;  // what the keyword line needs besides the parameter
        std::string after;  // its data line and what follows
    };
    using B = DeckBlock;
    const std::map<DeckBlock, Place> places = {
        {B::Step, {mesh, "", "*STATIC\n*END STEP\n"}},
        {B::Elastic, {mesh, "", "1., 0.3\n"}},
        {B::Expansion, {mesh, "", "1e-5\n"}},
        {B::Conductivity, {mesh, "", "50.\n"}},
        {B::Orientation, {mesh, ", NAME=OR", "1., 0., 0., 0., 1., 0.\n"}},
        {B::ShellSection, {mesh, ", ELSET=E1, MATERIAL=M", "0.1\n"}},
        {B::Transform, {mesh, ", NSET=N", "1., 0., 0., 0., 1., 0.\n"}},
        {B::Surface, {mesh, ", NAME=S", "E1, S1\n"}},
    };
    int swept = 0;
    for (const KnownValuesRow& row : KeywordActions::Table().KnownValueRows()) {
        std::string keyword = DeckBlockName(row.block);
        // A block's name can carry more than one keyword spelling or a part after a comma; the
        // deck line needs just the first keyword. When neither sign occurs, find_first_of gives
        // npos and substr keeps the whole name.
        keyword = keyword.substr(0, keyword.find_first_of("/,"));
        const std::string name = abrParameterName(row.id);
        SCOPED_TRACE(keyword + ", " + name);
        const auto found = places.find(row.block);
        // Any other block is a history block, read in a step.
        const Place place =
            found != places.end() ? found->second : Place{mesh + step, "", "*END STEP\n"};
        int line = 1;
        for (const char c : place.before) {
            line += c == '\n' ? 1 : 0;
        }
        std::string last;
        // Parses a fresh deck with the given value and returns how often that value is named as
        // unknown at the keyword's line. A new ParsedDeck for each call keeps one value's warnings
        // out of the next count, and the listing is left in "last" for the failure message.
        const auto parse = [&](const std::string& value) {
            ParsedDeck d;
            d.Parse(place.before + keyword + place.given + ", " + name + "=" + value + "\n" +
                    place.after);
            last = d.out;
            // The searched text stops at the opening parenthesis, so what the listing puts inside
            // it is not checked here.
            const std::string named = "  ...WARNING : deck.inp, line " + std::to_string(line) +
                                      ": " + keyword + " parameter " + name + "=" + value +
                                      " is not a value the import reads (";
            int count = 0;
            for (std::size_t at = d.out.find(named); at != std::string::npos;
                 at = d.out.find(named, at + 1)) {
                ++count;
            }
            return count;
        };
        EXPECT_EQ(parse("BOGUS"), 1) << last;
        for (const KnownWord& known : KnownWords(row)) {
            // A word a value need only begin with is tried longer.
            const std::string word = known.word + (known.prefix ? "X" : "");
            // Only the warning about an unknown value must be absent. Other lines in the listing,
            // such as a note that the word changes nothing, do not fail the sweep.
            EXPECT_EQ(parse(word), 0) << word;
        }
        ++swept;
    }
    EXPECT_GE(swept, 20);
}
