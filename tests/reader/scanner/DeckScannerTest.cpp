/*
 * Feeds small decks to the scanner and compares the tokens it hands out, together with the current
 * value and the line counter after each one. A scan starts with Restart on a stream and goes on
 * with NextDeckToken until DECK_END_OF_INPUT; the helpers wrap that loop and copy each value
 * before the next token can overwrite it. Most tests set a whole token list against an expected
 * one. The others look at what lasts between calls: the shared text buffer, the raw matched text
 * and the state that Restart has to clear. The last one runs the same decks with the shortcuts on
 * and off.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "reader/scanner/DeckScanner.h"

using namespace PelmorOrvia;

namespace {

// One token as the parser would take it: its code, the current value right after it, and the
// line counter.
struct Tok {
    int token;
    // Held as a copy, since the scanner's own value is a buffer that later tokens write over.
    std::string value;
    // Read after the token is taken, so an EOL already carries the number of the line that follows
    // it.
    int line;
};

// Lets failure messages show a token by name, with its value and line, instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Tok& t) {
    return out << DeckTokenName(t.token) << " '" << t.value << "' @" << t.line;
}

// All three members count, so a right token with a stale value or a wrong line still fails a
// comparison.
bool operator==(const Tok& a, const Tok& b) {
    return a.token == b.token && a.value == b.value && a.line == b.line;
}

// The end token stops the loop and is not stored, so an empty deck gives an empty list. Restart
// comes first because a scanner without a stream answers only the end.
std::vector<Tok> ScanAll(DeckScanner& scanner, std::istream& in) {
    scanner.Restart(in);
    std::vector<Tok> tokens;
    for (int t = scanner.NextDeckToken(); t != DECK_END_OF_INPUT; t = scanner.NextDeckToken()) {
        tokens.push_back({t, scanner.CurrentValue(), scanner.LineNumber()});
    }
    return tokens;
}

// Builds a new scanner for each deck, so no state passes from one case to the next. With shortcuts
// off, the rules alone do the work.
std::vector<Tok> Scan(const std::string& deck, bool shortcuts = true) {
    DeckScanner scanner(DebugTrace(), shortcuts);
    std::istringstream in(deck);
    return ScanAll(scanner, in);
}

std::string Show(const std::vector<Tok>& tokens) {
    std::ostringstream out;
    for (const Tok& t : tokens) {
        out << t << "; ";
    }
    return out.str();
}

}  // namespace

// The token stream of the scanner's edge cases, each a small deck; the value is the current
// value as the parser sees it right after the token.
TEST(DeckScanner, TokenTable) {
    // The expected values look odd until one knows that a token without a value of its own leaves
    // the current one standing. After NSET=a the EOL still shows "a", and in the exponent case
    // each *STEP shows the value of the line before. Keywords found by a direct form leave the
    // value alone too, while an unknown keyword puts its own text there.
    struct Case {
        const char* label;
        std::string deck;
        std::vector<Tok> expected;
    };
    // Blank line tokens replace the EOL of the line before them. In "1\n\n2\n" ONEBLANKLINE takes
    // two line feeds, so the counter goes from 1 to 3. TWOBLANKLINES takes three, from 1 to 4, and
    // a further line feed stays at the head of the next data line's text. Among the values, a
    // leading minus still makes a NUMBER, but a leading plus makes a PARAMVALUE. A comma before a
    // line end is a continuation: it gives no EOL, and the next parameter already has the new
    // line's number.
    const Case cases[] = {
        {"direct keyword, parameter, value",
         "*node, nset=a\n",
         {{KW_NODE, "", 1}, {PAR_NSET, "", 1}, {PARAMVALUE, "a", 1}, {EOL, "a", 2}}},
        {"CRLF is a line end",
         "*NODE\r\n*CLEARANCE\r\n",
         {{KW_NODE, "", 1}, {EOL, "", 2}, {KW_CLEARANCE, "", 2}, {EOL, "", 3}}},
        {"stray CR: lookup finds *NODE", "*NODE\r\r\n", {{KW_NODE, "", 1}, {EOL, "", 2}}},
        {"stray CR: no lookup row for *CLEARANCE",
         "*CLEARANCE\r\r\n",
         {{UNKNOWNKEYWORD, "*CLEARANCE", 1}, {EOL, "*CLEARANCE", 2}}},
        {"stray CR at the end of the input", "*NODE\r", {{KW_NODE, "", 1}}},
        // The value still points at the buffer, where each lookup leaves its cleaned keyword.
        {"prefix rows",
         "*NODE OUTPUT, NSET=A\n*Node Print\n*EL FILE\n",
         {{KW_NODE_OUTPUT, "", 1},
          {PAR_NSET, "", 1},
          {PARAMVALUE, "A", 1},
          {EOL, "A", 2},
          {KW_NODE_PRINT, "*NODEPRINT", 2},
          {EOL, "*NODEPRINT", 3},
          {KW_EL_FILE, "*ELFILE", 3},
          {EOL, "*ELFILE", 4}}},
        {"trailing blank: *HEAT TRANSFER has a row",
         "*Heat Transfer \n",
         {{KW_HEAT_TRANSFER, "", 1}, {EOL, "", 2}}},
        {"trailing blank: *NODAL THICKNESS has none",
         "*Nodal Thickness \n",
         {{UNKNOWNKEYWORD, "*NODAL THICKNESS", 1}, {EOL, "*NODAL THICKNESS", 2}}},
        {"blanks inside and after direct forms",
         "*BEAM  SECTION ,SECTION=RECT\n*KINEMATIC\n",
         {{KW_BEAM_SECTION, "", 1},
          {PAR_SECTION, "", 1},
          {PARAMVALUE, "RECT", 1},
          {EOL, "RECT", 2},
          {KW_KINEMATIC, "RECT", 2},
          {EOL, "RECT", 3}}},
        {"renamed direct forms",
         "*SFILM\n*Biaxial Test\n*SECTION\n",
         {{KW_SFILM, "", 1},
          {EOL, "", 2},
          {KW_BIAXIAL_TEST_DATA, "", 2},
          {EOL, "", 3},
          {KW_SECTION_POINTS, "", 3},
          {EOL, "", 4}}},
        {"data lines with and without a comma",
         "*NODE\n1, 2.0\n10\n",
         {{KW_NODE, "", 1},
          {EOL, "", 2},
          {TEXT, "1,2.0", 2},
          {EOL, "1,2.0", 3},
          {TEXTLINENOCOMMA, "10", 3},
          {EOL, "10", 4}}},
        {"title line: spaces go with a comma, tabs stay",
         "*HEADING\nMy model, v2\nA\tB  C\n",
         {{KW_HEADING, "", 1},
          {EOL, "", 2},
          {TEXT, "Mymodel,v2", 2},
          {EOL, "Mymodel,v2", 3},
          {TEXTLINENOCOMMA, "A\tB  C", 3},
          {EOL, "A\tB  C", 4}}},
        // Tabs in a keyword line's values are blanks, left out as its spaces are.
        {"tabs in values",
         "*CONTACT PAIR, TYPE=SURFACE\tTO SURFACE\t, INTERACTION=\tI1\n",
         {{KW_CONTACT_PAIR, "", 1},
          {PAR_TYPE, "", 1},
          {PARAMVALUE, "SURFACETOSURFACE", 1},
          {PAR_INTERACTION, "SURFACETOSURFACE", 1},
          {PARAMVALUE, "I1", 1},
          {EOL, "I1", 2}}},
        {"values: an exponent needs a decimal point",
         "*STEP, INC=1e5\n*STEP, INC=1.e5\n*STEP, INC=-.5\n*STEP, INC=+5\n*STEP, INC= 100 \n",
         {{KW_STEP, "", 1},     {PAR_INC, "", 1},     {PARAMVALUE, "1e5", 1}, {EOL, "1e5", 2},
          {KW_STEP, "1e5", 2},  {PAR_INC, "1e5", 2},  {NUMBER, "1.e5", 2},    {EOL, "1.e5", 3},
          {KW_STEP, "1.e5", 3}, {PAR_INC, "1.e5", 3}, {NUMBER, "-.5", 3},     {EOL, "-.5", 4},
          {KW_STEP, "-.5", 4},  {PAR_INC, "-.5", 4},  {PARAMVALUE, "+5", 4},  {EOL, "+5", 5},
          {KW_STEP, "+5", 5},   {PAR_INC, "+5", 5},   {NUMBER, "100", 5},     {EOL, "100", 6}}},
        {"trailing comma continues the keyword line",
         "*NODE,\nNSET=A\n1,0,0,0\n",
         {{KW_NODE, "", 1},
          {PAR_NSET, "", 2},
          {PARAMVALUE, "A", 2},
          {EOL, "A", 3},
          {TEXT, "1,0,0,0", 3},
          {EOL, "1,0,0,0", 4}}},
        {"blanks after the trailing comma: the line still continues, twice",
         "*SURFACE BEHAVIOR, \n NO SEPARATION,\t\n PRESSURE-OVERCLOSURE=HARD\n 7\n",
         {{KW_SURFACE_BEHAVIOR, "", 1},
          {PAR_NOSEPARATION, "", 2},
          {PAR_PRESSURE_OVERCLOSURE, "", 3},
          {PARAMVALUE, "HARD", 3},
          {EOL, "HARD", 4},
          {TEXTLINENOCOMMA, " 7", 4},
          {EOL, " 7", 5}}},
        {"a continued line after a value",
         "*CONTACT PAIR, INTERACTION=I1, \n TYPE=SURFACE TO SURFACE\ns, m\n",
         {{KW_CONTACT_PAIR, "", 1},
          {PAR_INTERACTION, "", 1},
          {PARAMVALUE, "I1", 1},
          {PAR_TYPE, "I1", 2},
          {PARAMVALUE, "SURFACETOSURFACE", 2},
          {EOL, "SURFACETOSURFACE", 3},
          {TEXT, "s,m", 3},
          {EOL, "s,m", 4}}},
        {"comment lines count",
         "** one\n**\n*NODE\n** two\n1,2\n",
         {{KW_NODE, "", 3}, {EOL, "", 4}, {TEXT, "1,2", 5}, {EOL, "1,2", 6}}},
        {"one blank line",
         "1\n\n2\n",
         {{TEXTLINENOCOMMA, "1", 1},
          {ONEBLANKLINE, "", 3},
          {TEXTLINENOCOMMA, "2", 3},
          {EOL, "2", 4}}},
        {"two blank lines, one with blanks",
         "1\n \t\n\n2\n",
         {{TEXTLINENOCOMMA, "1", 1},
          {TWOBLANKLINES, "", 4},
          {TEXTLINENOCOMMA, "2", 4},
          {EOL, "2", 5}}},
        {"three blank lines: the last line feed joins the data line",
         "1\n\n\n\n2,3\n",
         {{TEXTLINENOCOMMA, "1", 1},
          {TWOBLANKLINES, "", 4},
          {TEXT, "\n2,3", 4},
          {EOL, "\n2,3", 5}}},
        {"comment then blank line then data",
         "** c\n\n7\n",
         {{TEXTLINENOCOMMA, "\n7", 2}, {EOL, "\n7", 3}}},
        {"comment then blank line then keyword: the keyword stays",
         "** c\n\n*NODE\n",
         {{EOL, "", 3}, {KW_NODE, "", 3}, {EOL, "", 4}}},
        {"unknown keyword: its pieces are unknown too",
         "*PREPRINT, ECHO=NO, ,\n",
         {{UNKNOWNKEYWORD, "*PREPRINT", 1},
          {UNKNOWNKEYWORD, "*PREPRINT", 1},
          {PARAMVALUE, "NO", 1},
          {EMPTYPARAM, "NO", 1},
          {EMPTYPARAM, "NO", 2}}},  // the last comma takes the line feed: a continuation
        {"unknown parameter of a known keyword",
         "*CONDUCTIVITY, FOO=1\n",
         {{KW_CONDUCTIVITY, "", 1}, {UNKNOWNPARAMETER, "", 1}, {NUMBER, "1", 1}, {EOL, "1", 2}}},
        {"a value with an asterisk is split",
         "*NSET, NSET=A*B\n",
         {{KW_NSET, "", 1},
          {PAR_NSET, "", 1},
          {PARAMVALUE, "A", 1},
          {PARAMVALUE, "B", 1},
          {EOL, "B", 2}}},
        {"a keyword line without a line end", "*END STEP", {{KW_END_STEP, "", 1}}},
    };
    for (const Case& c : cases) {
        // The case with an asterisk inside a value echoes that asterisk to standard output;
        // capturing keeps it out of the test log.
        testing::internal::CaptureStdout();
        const std::vector<Tok> actual = Scan(c.deck);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(actual, c.expected) << c.label << "\n  got: " << Show(actual);
    }
}

// Every direct form and its lookup twin: with a comma the direct rule wins, with a trailing CR
// the lookup decides; the eight keywords without a row are unknown then.
TEST(DeckScanner, DirectFormsAndTheirLookup) {
    struct Case {
        const char* line;
        int token;
        int withStrayCr;
    };
    // The third column is the answer when a carriage return sticks to the keyword. *SHEAR TEST and
    // *SHEAR TEST DATA give the same token directly, but only the longer spelling is found by the
    // lookup, so the shorter one is a ninth unknown beside the eight keywords that have no row.
    const Case cases[] = {
        {"*AMPLITUDE", KW_AMPLITUDE, KW_AMPLITUDE},
        {"*BEAM GENERAL SECTION", KW_BEAM_GENERAL_SECTION, KW_BEAM_GENERAL_SECTION},
        {"*CONTACT PAIR", KW_CONTACT_PAIR, KW_CONTACT_PAIR},
        {"*ELPRINT", KW_EL_PRINT, KW_EL_PRINT},
        {"*PRE-TENSION SECTION", KW_PRE_TENSION_SECTION, KW_PRE_TENSION_SECTION},
        {"*KINEMATIC COUPLING", KW_KINEMATIC_COUPLING, KW_KINEMATIC_COUPLING},
        {"*VISCOELASTIC", KW_VISCOELASTIC, KW_VISCOELASTIC},
        {"*SHEAR TEST", KW_SHEAR_TEST_DATA, UNKNOWNKEYWORD},  // *SHEARTEST is short of its row
        {"*SHEAR TEST DATA", KW_SHEAR_TEST_DATA, KW_SHEAR_TEST_DATA},
        {"*CLEARANCE", KW_CLEARANCE, UNKNOWNKEYWORD},
        {"*ELCOPY", KW_ELCOPY, UNKNOWNKEYWORD},
        {"*FRICTION", KW_FRICTION, UNKNOWNKEYWORD},
        {"*GAP CONDUCTANCE", KW_GAP_CONDUCTANCE, UNKNOWNKEYWORD},
        {"*INITIAL CONDITIONS", KW_INITIAL_CONDITIONS, UNKNOWNKEYWORD},
        {"*NODAL THICKNESS", KW_NODAL_THICKNESS, UNKNOWNKEYWORD},
        {"*RIGID BODY", KW_RIGID_BODY, UNKNOWNKEYWORD},
        {"*RADIATE", KW_RADIATE, UNKNOWNKEYWORD},
    };
    for (const Case& c : cases) {
        const std::vector<Tok> direct = Scan(std::string(c.line) + ", X=1\n");
        ASSERT_FALSE(direct.empty()) << c.line;
        EXPECT_EQ(DeckTokenName(direct[0].token), DeckTokenName(c.token)) << c.line;
        // The second CR and the line feed make up the line end. The first CR is left on the
        // keyword, which keeps the direct form from matching.
        const std::vector<Tok> looked = Scan(std::string(c.line) + "\r\r\n");
        ASSERT_FALSE(looked.empty()) << c.line;
        EXPECT_EQ(DeckTokenName(looked[0].token), DeckTokenName(c.withStrayCr)) << c.line;
    }
}

TEST(DeckScanner, CrlfDeckScansLikeLfDeck) {
    // The deck mixes the places where a line end matters: title, comment, data line, blank line,
    // continued keyword line, and two keywords that the lookup would not find.
    const std::string lf =
        "*HEADING\nTitle, one\n** note\n*NODE, NSET=ALL\n1, 0., 0., 0.\n\n*RIGID BODY, "
        "REF NODE=1\n*NODAL THICKNESS\n1, 2.5\n*STEP,\nINC=10\n*END STEP\n";
    std::string crlf;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    // Token, value and line are all compared as text, so a CR left in a value or a line counted
    // twice would show.
    EXPECT_EQ(Show(Scan(crlf)), Show(Scan(lf)));
}

// A Windows deck read from its file: the eight keywords that the lookup would not find keep
// their direct form.
TEST(DeckScanner, CrlfDeckFile) {
    // Binary mode hands the carriage returns to the scanner on every platform; in text mode
    // Windows would turn each CRLF into a plain line feed first.
    std::ifstream in(std::string(orvia_test::kTestDataDir) + "/reader/crlf_no_lookup_row.inp",
                     std::ios::binary);
    ASSERT_TRUE(in.is_open());
    DeckScanner scanner;
    std::vector<std::string> keywords;
    for (const Tok& t : ScanAll(scanner, in)) {
        // Unknown keywords are collected as well, so a failed lookup shows up in the list by name
        // instead of just shortening it.
        if (t.token == UNKNOWNKEYWORD ||
            (t.token >= kFirstKeywordToken && t.token < kFirstParameterToken)) {
            keywords.push_back(DeckTokenName(t.token));
        }
    }
    const std::vector<std::string> expected = {
        "*HEADING",         "*CLEARANCE",       "*ELCOPY",
        "*FRICTION",        "*GAP CONDUCTANCE", "*INITIAL CONDITIONS",
        "*NODAL THICKNESS", "*RIGID BODY",      "*RADIATE"};
    EXPECT_EQ(keywords, expected);
    EXPECT_EQ(scanner.LineNumber(), 12);
}

// A CR that ends one read chunk and the LF that starts the next still form one line end, even
// for a keyword without a lookup row.
TEST(DeckScanner, CrlfAcrossReadChunks) {
    const std::size_t chunk = DeckScanner::kReadChunk;
    // The comment takes 2 + (chunk - 14) + 1 = chunk - 11 characters and "*CLEARANCE" another 10,
    // so the CR sits at index chunk - 1, the last of the first chunk, and its line feed opens the
    // second. A keyword of another length would need another number here; the assertion below
    // guards that.
    const std::string comment = "**" + std::string(chunk - 14, 'x') + "\n";
    const std::string deck = comment + "*CLEARANCE\r\n*NODE\r\n";
    ASSERT_EQ(deck[chunk - 1], '\r');
    const std::vector<Tok> tokens = Scan(deck);
    const std::vector<Tok> expected = {
        {KW_CLEARANCE, "", 2}, {EOL, "", 3}, {KW_NODE, "", 3}, {EOL, "", 4}};
    EXPECT_EQ(tokens, expected) << Show(tokens);
}

TEST(DeckScanner, LongLinesAreCutInTheBuffer) {
    const std::string field(3000, 'x');
    const std::vector<Tok> tokens = Scan("*NSET, NSET=" + field + "\n" + field + ",1\n");
    // Cutting shortens the value but does not split the token: keyword, parameter, value, EOL,
    // data line and EOL still make six.
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[2].value, std::string(DeckScanner::kTextLimit, 'x'));
    // The only comma comes after 3000 characters, far behind the cut, yet the line is TEXT and not
    // TEXTLINENOCOMMA. The whole line decides the token, and the cut touches only what is stored.
    EXPECT_EQ(tokens[4].token, TEXT);
    EXPECT_EQ(tokens[4].value, std::string(DeckScanner::kTextLimit, 'x'));
}

// The current value is the shared buffer, not a copy: what a holder reads later is the buffer
// as it then stands.
TEST(DeckScanner, CurrentValueIsTheSharedBuffer) {
    DeckScanner scanner;
    std::istringstream in("*NSET, NSET=FIRST, ELSET=SECOND\n");
    scanner.Restart(in);
    EXPECT_EQ(scanner.NextDeckToken(), KW_NSET);
    EXPECT_EQ(scanner.NextDeckToken(), PAR_NSET);
    EXPECT_EQ(scanner.NextDeckToken(), PARAMVALUE);
    // Only the pointer is kept. After the next value it reads "SECOND", so a caller that needs a
    // value beyond the following tokens must copy it.
    const char* held = scanner.CurrentValue();
    EXPECT_STREQ(held, "FIRST");
    // The parameter name in between does not write to the buffer; the text changes only when the
    // second value is read.
    EXPECT_EQ(scanner.NextDeckToken(), PAR_ELSET);
    EXPECT_EQ(scanner.NextDeckToken(), PARAMVALUE);
    EXPECT_STREQ(held, "SECOND");
    EXPECT_EQ(scanner.CurrentValue(), scanner.TextBuffer());
}

// The asterisk in A*B gives no token. It goes to standard output, and the text around it becomes
// two separate values.
TEST(DeckScanner, StrayAsteriskIsEchoed) {
    testing::internal::CaptureStdout();
    Scan("*NSET, NSET=A*B\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "*");
}

TEST(DeckScanner, EveryParseStartsAfresh) {
    DeckScanner scanner;
    std::istringstream first("** c\n*NODE, NSET=KEEP\n1,2\n*PREPRINT, ECHO=NO\n");
    scanner.Restart(first);
    // Abandoned mid-line, after an unknown keyword: not at a line start, keyword line off.
    for (int i = 0; i < 7; ++i) {
        scanner.NextDeckToken();
    }
    EXPECT_EQ(scanner.LineNumber(), 4);
    EXPECT_FALSE(scanner.InKeywordLine());

    std::istringstream second("*ELEMENT, TYPE=C3D8\n");
    // Restart has to drop the unread ", ECHO=NO", set the counter back to 1 and empty the current
    // value, which still held "*PREPRINT". Anything left over would show in the first expected
    // token.
    const std::vector<Tok> tokens = ScanAll(scanner, second);
    const std::vector<Tok> expected = {
        {KW_ELEMENT, "", 1}, {PAR_TYPE, "", 1}, {PARAMVALUE, "C3D8", 1}, {EOL, "C3D8", 2}};
    EXPECT_EQ(tokens, expected) << Show(tokens);
    // Asking again after the end is allowed and gives the end again, with an empty matched text.
    EXPECT_EQ(scanner.NextDeckToken(), DECK_END_OF_INPUT);
    EXPECT_STREQ(scanner.MatchedText(), "");
}

// A scanner that was never given a stream must answer the end of the input, with the counter at 1
// and an empty value, instead of reading from nothing.
TEST(DeckScanner, NothingToScanBeforeRestart) {
    DeckScanner scanner;
    EXPECT_EQ(scanner.NextDeckToken(), DECK_END_OF_INPUT);
    EXPECT_EQ(scanner.LineNumber(), 1);
    EXPECT_STREQ(scanner.CurrentValue(), "");
}

// The matched text keeps the blanks and letter case of the deck and shows where the tokens divide:
// the blank after *Node belongs to the keyword, the equals sign to the parameter, and the blank
// after it to the value. Only the current value has its blanks taken out, so " a b" becomes "ab".
TEST(DeckScanner, MatchedTextIsTheRawToken) {
    DeckScanner scanner;
    std::istringstream in("*Node ,  Nset = a b\n");
    scanner.Restart(in);
    scanner.NextDeckToken();
    EXPECT_STREQ(scanner.MatchedText(), "*Node ");
    scanner.NextDeckToken();
    EXPECT_STREQ(scanner.MatchedText(), ",  Nset =");
    scanner.NextDeckToken();
    EXPECT_STREQ(scanner.MatchedText(), " a b");
    EXPECT_STREQ(scanner.CurrentValue(), "ab");
}

// The shortcut for data lines and line ends gives what the rules give, token by token, on random
// decks made of the characters that steer the rules (line ends, blanks, commas, asterisks,
// carriage returns, equals signs, digits and bytes above 127), with lines long enough to
// cross the input buffer's end.
TEST(DeckScanner, ShortcutAgreesWithTheRules) {
    // The line feed stands twice in the list to be drawn twice as often, which keeps many decks
    // rich in short and empty lines.
    const std::string pieces[] = {"\n",
                                  "\n",
                                  " ",
                                  "\t",
                                  ",",
                                  "*",
                                  "**",
                                  "\r",
                                  "=",
                                  "1",
                                  "2.5",
                                  "A",
                                  "*NODE",
                                  "*HEAT TRANSFER",
                                  "NSET=",
                                  "\n\n",
                                  "\r\n",
                                  "\xff",
                                  std::string(70000, 'x'),
                                  std::string(300, ' ')};
    const std::size_t pieceCount = sizeof(pieces) / sizeof(pieces[0]);
    const std::size_t longPieces = 2;  // the last ones, taken now and then
    // The seed is fixed, and the picks use the remainder of raw mt19937 output, which the C++
    // standard defines exactly. A failing round therefore gives the same deck on every run and
    // platform.
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        std::string deck;
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            const std::size_t pick = random() % pieceCount;
            // Indexes 18 and 19 of the 20 pieces are the long ones. Each is drawn one time in 20
            // and then kept one time in 8, so about one pick in 80 adds a long run. A rejected
            // pick is not drawn again; the deck just gets one piece fewer.
            if (pick >= pieceCount - longPieces && random() % 8 != 0) {
                continue;
            }
            deck += pieces[pick];
        }
        testing::internal::CaptureStdout();
        const std::vector<Tok> fast = Scan(deck, true);
        // Both scans read the same deck from its start with a scanner of their own, so the
        // shortcut setting is the only difference between them.
        const std::vector<Tok> rules = Scan(deck, false);
        testing::internal::GetCapturedStdout();
        // Stops at the first round that differs, and the round number in the message tells which
        // deck to rebuild.
        ASSERT_EQ(fast, rules) << "round " << round;
    }
}
