#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FailingBuffer.h"
#include "RecordedParse.h"
#include "RecordingDeckActions.h"
#include "reader/listing/ImportListing.h"
#include "reader/model/abrModelFields.h"
#include "reader/parser/DeckParser.h"
#include "reader/parser/SilentDeckActions.h"
#include "reader/scanner/DeckScanner.h"

using namespace PelmorOrvia;

using Calls = std::vector<std::string>;

// The order of the actions over a deck that uses every data-line form that moves state: title
// lines, the no-comma flag, counted lines with their reset, *BEAM GENERAL SECTION's sub-blocks,
// blocks without an end action, and the end of the deck. Each data-line action sees its own
// line (the next one has not been scanned); each end action runs once the next block's first
// token has been read: a known keyword's whole line, except for *END STEP.
TEST(DeckParser, ActionOrder) {
    const std::string deck =
        "*HEADING\n"
        "Model A, v2\n"
        "Second title\n"
        "** a comment\n"
        "*NODE, NSET=NALL\n"
        "1, 0., 0., 0.\n"
        "2\n"
        "*BEAM SECTION, ELSET=B, MATERIAL=STEEL, SECTION=RECT\n"
        "1., 2.\n"
        "0., 0., -1.\n"
        "*BEAM SECTION, ELSET=C, MATERIAL=STEEL, SECTION=RECT\n"
        "3., 4.\n"
        "*BEAM GENERAL SECTION, ELSET=G, SECTION=GENERAL\n"
        "1., 2., 3.\n"
        "\n"
        "4., 5.\n"
        "*CENTROID\n"
        "0.1, 0.2\n"
        "*SHEAR CENTER\n"
        "0.3, 0.4\n"
        "*ORIENTATION, NAME=OR1\n"
        "1., 0., 0., 0., 1., 0.\n"
        "3, 45.\n"
        "*MATERIAL, NAME=STEEL\n"
        "*ELASTIC\n"
        "210000., 0.3\n"
        "*COUPLING, CONSTRAINT NAME=C1, REF NODE=1, SURFACE=S1\n"
        "*KINEMATIC\n"
        "1, 3\n"
        "*SURFACE INTERACTION, NAME=I1\n"
        "*FRICTION\n"
        "0.1\n"
        "*STEP, NLGEOM\n"
        "*STATIC\n"
        "0.1, 1.\n"
        "*END STEP";
    const RecordedParse parsed = ParseRecorded(deck, true);
    const Calls expected = {
        "S",
        "T ModelA,v2",
        "T Second title",
        "P *NODE 68 NALL",
        "L *NODE 1,0.,0.,0. 0",
        "L *NODE 2 1",
        "E *NODE @\n",
        "P *BEAM SECTION 24 B",
        "P *BEAM SECTION 50 STEEL",
        "P *BEAM SECTION 99 RECT",
        "L *BEAM SECTION 1.,2. 1",
        "L *BEAM SECTION 0.,0.,-1. 2",
        "E *BEAM SECTION @\n",
        "P *BEAM SECTION 24 C",
        "P *BEAM SECTION 50 STEEL",
        "P *BEAM SECTION 99 RECT",
        "L *BEAM SECTION 3.,4. 1",
        "E *BEAM SECTION @\n",
        "P *BEAM GENERAL SECTION 24 G",
        "P *BEAM GENERAL SECTION 99 GENERAL",
        "L *BEAM GENERAL SECTION 1.,2.,3. 1",
        "L *BEAM GENERAL SECTION 4.,5. 3",  // the blank line counts 2
        "L *CENTROID 0.1,0.2 0",
        "E *CENTROID @\n",
        "L *SHEAR CENTER 0.3,0.4 0",
        "E *SHEAR CENTER @\n",
        "E *BEAM GENERAL SECTION @\n",
        "P *ORIENTATION 57 OR1",
        "L *ORIENTATION 1.,0.,0.,0.,1.,0. 1",
        "L *ORIENTATION 3,45. 2",
        "E *ORIENTATION @\n",
        "P *MATERIAL 57 STEEL",
        "L *ELASTIC 210000.,0.3 0",
        "E *ELASTIC @\n",
        "P *COUPLING 57 C1",
        "P *COUPLING 94 1",
        "P *COUPLING 115 S1",
        "L *KINEMATIC 1,3 0",
        "E *KINEMATIC @\n",
        "P *SURFACE INTERACTION 57 I1",
        "L *FRICTION 0.1 1",
        "E *FRICTION @\n",
        "P *STEP 59 YES",
        "E *STEP @\n",
        "L *STATIC 0.1,1. 0",
        "E *STATIC @*END STEP",
        "E *END STEP @",
        "Z",
    };
    EXPECT_EQ(parsed.calls, expected);
    EXPECT_EQ(parsed.result, kDeckAccepted);
    EXPECT_EQ(parsed.out, "");
}

// Parameters reach their actions in line order, each as soon as it is complete: a value's
// action sees the value, a parameter that may or may not take one is decided by the next token.
TEST(DeckParser, ParameterTiming) {
    const RecordedParse parsed =
        ParseRecorded("*STEP, NAME=S1, NLGEOM, INC=50, NLGEOM=NO, AMPLITUDE=RAMP\n");
    const Calls expected = {
        "S",
        "P *STEP 57 S1",
        "P *STEP 59 YES",
        "P *STEP 41 50",
        "P *STEP 59 NO",
        "P *STEP 4 RAMP",
        "E *STEP",
        "Z",
    };
    EXPECT_EQ(parsed.calls, expected);
}

// Words of a keyword the reader does not know reach the unknown-keyword action with the text
// buffer as it stands once the next token has been read: the keyword's own text again for a
// word without a value, the value for one with. Nothing else of the block reaches an action.
TEST(DeckParser, UnknownKeywords) {
    struct Case {
        const char* label;
        std::string deck;
        Calls expected;
    };
    const Case cases[] = {
        {"word without a value", "*PREPRINT, HISTORY\n", {"S", "U *PREPRINT", "U *PREPRINT", "Z"}},
        {"word with a value", "*PREPRINT, ECHO=NO\n", {"S", "U *PREPRINT", "U NO", "Z"}},
        {"data lines are skipped",
         "*USER ELEMENT, NODES=4, TYPE=U1\n1, 2\n3\n*NODE\n5, 0., 0.\n",
         {"S", "U *USER ELEMENT", "U 4", "U U1", "L *NODE 5,0.,0. 0", "E *NODE", "Z"}},
        {"a blank line inside an unknown block",
         "*PREPRINT\n1, 2\n\n3\n*END STEP\n",
         {"S", "U *PREPRINT", "E *END STEP", "Z"}},
    };
    for (const Case& c : cases) {
        const RecordedParse parsed = ParseRecorded(c.deck);
        EXPECT_EQ(parsed.result, kDeckAccepted) << c.label << parsed.out;
        EXPECT_EQ(parsed.calls, c.expected) << c.label;
    }
}

// *END STEP stands alone with a line end, a blank line, or as the deck's very last text.
TEST(DeckParser, EndStepForms) {
    const RecordedParse parsed =
        ParseRecorded("*STEP\n*END STEP\n*STEP\n*END STEP\n\n*STEP\n*END STEP");
    const Calls expected = {"S",           "E *STEP", "E *END STEP", "E *STEP",
                            "E *END STEP", "E *STEP", "E *END STEP", "Z"};
    EXPECT_EQ(parsed.result, kDeckAccepted) << parsed.out;
    EXPECT_EQ(parsed.calls, expected);
}

// Every refused deck: the report on the standard output names the line (line ends and comment
// lines counted) and the raw text of the offending token; the result is 1, the block at hand
// does not end and the end of the deck is not reached.
TEST(DeckParser, SyntaxErrors) {
    struct Case {
        const char* label;
        std::string deck;
        int line;
        std::string token;
    };
    const Case cases[] = {
        {"a known parameter without the value it needs", "*NODE, NSET\n", 1, "\n"},
        {"a word-only parameter given a number", "*AMPLITUDE, DEFINITION=1\n", 1, "1"},
        {"ELSET not first on *ELSET", "*ELSET, GENERATE, ELSET=E1\n", 1, ", GENERATE"},
        {"*ELSET without ELSET", "*ELSET\n1, 2\n", 1, "\n"},
        {"a flag given a value", "*NSET, NSET=A, GENERATE=1\n", 1, "1"},
        {"*SYSTEM with a line without a comma", "*SYSTEM\n1., 0., 0.\n1. 0. 0.\n", 3, "1. 0. 0."},
        {"*TRANSFORM with two lines", "*TRANSFORM\n1,0,0,0,1,0\n2,0,0,0,1,0\n", 3, "2,0,0,0,1,0"},
        {"*TIE with a line without a comma", "*TIE, NAME=T1\nSLAVE MASTER\n", 2, "SLAVE MASTER"},
        {"*CENTROID after *BEAM SECTION",
         "*BEAM SECTION, ELSET=B, SECTION=RECT\n1., 2.\n*CENTROID\n", 3, "*CENTROID"},
        {"*SHEAR CENTER on its own", "*SHEAR CENTER\n0.1, 0.2\n", 1, "*SHEAR CENTER"},
        {"*ELCOPY with a data line", "*ELCOPY, OLD SET=A, NEW SET=B, ELEMENT SHIFT=10\n1, 2\n", 2,
         "1, 2"},
        {"*RIGID BODY with a data line", "*RIGID BODY, REF NODE=1, ELSET=E\n1\n", 2, "1"},
        {"*HEADING as the second keyword", "*NODE\n1, 0., 0., 0.\n*HEADING\n", 3, "*HEADING"},
        {"a trailing comma before a data line", "*NODE, NSET=A,\n1, 0., 0., 0.\n", 2, ",\n1"},
        {"a data line before any keyword", "1, 2\n*NODE\n", 1, "1, 2"},
        {"a blank line among data lines", "*NODE\n1, 0., 0., 0.\n\n2, 1., 0., 0.\n", 4, "\n\n"},
        {"a keyword line without its line end", "*STEP\n*END STEP\n*STATIC", 3, ""},
        {"comment lines are counted",
         "** one\n*NODE\n** two\n1, 0., 0., 0.\n** three\n*TIE, NAME=T1\nS1 M1\n", 7, "S1 M1"},
    };
    for (const Case& c : cases) {
        const RecordedParse parsed = ParseRecorded(c.deck);
        EXPECT_EQ(parsed.result, kDeckSyntaxError) << c.label;
        EXPECT_EQ(parsed.out, SyntaxErrorReport(c.line, c.token)) << c.label;
        EXPECT_NE(parsed.calls.back(), "Z") << c.label;
    }
}

// The block in hand when the error comes does not end; earlier blocks did.
TEST(DeckParser, SyntaxErrorLeavesTheBlockOpen) {
    const RecordedParse parsed = ParseRecorded("*NODE\n1, 0., 0., 0.\n*TIE, NAME=T1\nS1 M1\n");
    const Calls expected = {"S", "L *NODE 1,0.,0.,0. 0", "E *NODE", "P *TIE 57 T1"};
    EXPECT_EQ(parsed.calls, expected);
}

// *CONTACT PAIR: a line end after an unknown name ends the keyword line unless a parameter
// follows it; each data line writes its trace line after its action.
TEST(DeckParser, ContactPairLinesAndTrace) {
    abrModelFields model("deck.inp");
    model.SetDebug(true);
    ImportListing listing;
    const DebugTrace trace(model, listing);
    const auto traced = [&](const std::string& deck) {
        const RecordedParse parsed = ParseRecorded(deck, false, trace);
        EXPECT_EQ(parsed.result, kDeckAccepted) << parsed.out;
        std::istringstream lines(parsed.out);
        Calls found;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("ContactPairSeq", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    };
    EXPECT_EQ(traced("*CONTACT PAIR, INTERACTION=I1, FOO\nS1, M1\nS2\nS3, M3"),
              (Calls{"ContactPairSeq TEXT N", "ContactPairSeq TEXTL N", "ContactPairSeq TEXT"}));
    EXPECT_EQ(traced("*CONTACT PAIR, INTERACTION=I1\nS2\nS4"),
              (Calls{"ContactPairSeq TEXTL N", "ContactPairSeq TEXTL"}));
    // Without the debug flag nothing is written.
    EXPECT_EQ(ParseRecorded("*CONTACT PAIR, INTERACTION=I1\nS1, M1\n").out, "");

    const RecordedParse parsed =
        ParseRecorded("*CONTACT PAIR, INTERACTION=I1, FOO=1\nS1, M1\n*NODE\n");
    // The name the reader does not know is named; the pair is read without it.
    const Calls expected = {"S",
                            "O *CONTACT PAIR FOO 1",
                            "P *CONTACT PAIR 44 I1",
                            "L *CONTACT PAIR S1,M1 0",
                            "E *CONTACT PAIR",
                            "E *NODE",
                            "Z"};
    EXPECT_EQ(parsed.calls, expected);
}

// A parse that fails leaves nothing behind: the next one, with the same scanner and actions,
// counts lines and block lines from 1 and starts its actions afresh.
TEST(DeckParser, NextParseStartsClean) {
    DeckScanner scanner;
    RecordingDeckActions actions;
    testing::internal::CaptureStdout();
    std::istringstream failing("*BEAM SECTION, ELSET=B, SECTION=RECT\n1., 2.\n*CENTROID\n");
    EXPECT_EQ(ParseDeck(failing, scanner, actions), kDeckSyntaxError);
    EXPECT_EQ(scanner.NextDeckToken(), DECK_END_OF_INPUT);  // the scanner let go of the stream

    std::istringstream good("*BEAM SECTION, ELSET=C, SECTION=RECT\n3., 4.\n");
    EXPECT_EQ(ParseDeck(good, scanner, actions), kDeckAccepted);
    const Calls expected = {"S",
                            "P *BEAM SECTION 24 C",
                            "P *BEAM SECTION 99 RECT",
                            "L *BEAM SECTION 3.,4. 1",
                            "E *BEAM SECTION",
                            "Z"};
    EXPECT_EQ(actions.calls, expected);

    std::istringstream late("*NODE\n1, 2\n*TIE\n1 2\n");
    EXPECT_EQ(ParseDeck(late, scanner, actions), kDeckSyntaxError);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, SyntaxErrorReport(3, "*CENTROID") + SyntaxErrorReport(4, "1 2"));
}

// A read error is reported like a syntax error, with the scanner's text, and stops the parse
// with result 2; the process goes on and the next parse works.
TEST(DeckParser, InputFailureStopsTheParse) {
    std::string lines;
    for (int i = 0; i < 3000; ++i) {
        lines += "1, 2, 3\n";
    }
    FailingBuffer failing("*NODE\n" + lines);
    std::istream in(&failing);
    DeckScanner scanner;
    SilentDeckActions actions;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParseDeck(in, scanner, actions), kDeckParseStopped);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "input in flex scanner failed\n");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("\nline ", 0), 0u) << out;
    EXPECT_NE(out.find(": input in flex scanner failed at ''\nPossible causes:\n"),
              std::string::npos)
        << out;

    std::istringstream good("*NODE\n1, 2\n");
    EXPECT_EQ(ParseDeck(good, scanner, actions), kDeckAccepted);
}

// An action that throws stops the parse; the exception reaches the caller once the parse has
// let go of the scanner.
TEST(DeckParser, ThrowingActionStopsTheParse) {
    class Throwing : public RecordingDeckActions {
      public:
        void DataLine(DeckBlock block, const char* text, int argument) override {
            RecordingDeckActions::DataLine(block, text, argument);
            throw std::runtime_error("action failed");
        }
    };
    DeckScanner scanner;
    Throwing actions;
    std::istringstream in("*NODE\n1, 0., 0., 0.\n2, 0., 0., 0.\n");
    EXPECT_THROW(ParseDeck(in, scanner, actions), std::runtime_error);
    EXPECT_EQ(actions.calls, (Calls{"S", "L *NODE 1,0.,0.,0. 0"}));
    EXPECT_EQ(scanner.NextDeckToken(), DECK_END_OF_INPUT);
}

// Memory that runs out in an action ends the parse as a failure the actions hear of, with the
// line being read: never an exception the import would end on without a word.
TEST(DeckParser, MemoryThatRunsOutEndsTheParseWithTheLine) {
    class OutOfMemory : public RecordingDeckActions {
      public:
        void DataLine(DeckBlock block, const char* text, int argument) override {
            RecordingDeckActions::DataLine(block, text, argument);
            if (calls.size() == 3) {
                throw std::bad_alloc();
            }
        }
        void ParseError(int line, const std::string& text) override {
            calls.push_back("X " + std::to_string(line) + " " + text);
        }
    };
    DeckScanner scanner;
    OutOfMemory actions;
    std::istringstream in("*NODE\n1, 0., 0., 0.\n2, 0., 0., 0.\n3, 0., 0., 0.\n");
    EXPECT_EQ(ParseDeck(in, scanner, actions), kDeckParseStopped);
    ASSERT_EQ(actions.calls.size(), 4u);
    EXPECT_EQ(actions.calls.back().substr(0, 4), "X 3 ");
    EXPECT_EQ(actions.calls.back().substr(4), "out of memory while reading the line");
    EXPECT_EQ(scanner.NextDeckToken(), DECK_END_OF_INPUT);
}
