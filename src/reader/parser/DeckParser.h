#pragma once

#include <istream>

namespace PelmorOrvia {

class DeckActions;
class DeckScanner;

// The results of ParseDeck.
enum DeckParseResult : int {
    kDeckAccepted = 0,      // the whole deck was read
    kDeckSyntaxError = 1,   // stopped at the first token the grammar does not allow
    kDeckParseStopped = 2,  // the parser's stacks would outgrow their limit, or the input failed
    kDeckRefused = 3        // read to its end, but the actions refused lines (DeckActions.h)
};

// Reads the whole (include-expanded) deck through the scanner and checks it against the
// reader's keyword grammar (DeckParser.y), calling the actions (DeckActions.h) as it goes.
//
// The deck: optionally *HEADING (alone or with SPARSE) as its very first keyword line, with its
// title lines; then keyword blocks, each a keyword line and its data lines in the form the
// keyword allows; then the end of the input. A block is
//   a known keyword:  its parameters (names the keyword does not list, also known ones, are an
//                     error; some keywords accept names the reader does not know, which
//                     the parse context then reads past or turns into a skipped block,
//                     DeckParseContext.h),
//                     the line end, its data lines in one of these forms:
//                       lines              TEXT or TEXTLINENOCOMMA, each perhaps with EOL
//                       lines, line ends   TEXT, TEXTLINENOCOMMA and EOL in any order
//                       comma lines        TEXT, each perhaps with EOL; a line without a
//                                          comma is an error
//                       counted lines      TEXT, TEXTLINENOCOMMA, EOL, ONEBLANKLINE and
//                                          TWOBLANKLINES, moving the block line counter
//                       one comma line     exactly one TEXT, perhaps with EOL
//                       none               the next token starts the next block
//                     *CENTROID and *SHEAR CENTER stand only after *BEAM GENERAL SECTION's
//                     lines, as blocks of their own inside it.
//   an unknown one:   UNKNOWNKEYWORD, perhaps a value; then line ends, data lines and unknown
//                     parameter names, none of which reaches an action.
//   *END STEP:        alone, with EOL, with a blank line, or as the deck's last line.
// A blank line where the keyword's form has none is an error.
//
// The parser is LALR(1) with default reductions: an action runs as soon as its piece is
// complete, reading ahead only where the grammar must see the next token to know that (the
// line end after a data line, the value that may follow a parameter name). So a parameter's
// action sees its value and a data line's action its line, before the scanner has read the
// next line; a block ends when the next block's first token has been read.
//
// The scanner is restarted on the stream first and let go of at the end, whatever the outcome:
// the next parse starts clean. On a syntax error ReportParseError names the line and the parse
// stops (no recovery): the block at hand does not end, and EndOfDeck is not called. A scanner
// failure is reported the same way with the scanner's text and gives kDeckParseStopped. A deck
// the grammar accepts but whose actions refused lines gives kDeckRefused. Memory that runs out
// in an action ends the parse with kDeckParseStopped, the actions told "out of memory while
// reading the line" for the line at hand (DeckActions::ParseError); any other exception thrown
// by an action is passed on.
int ParseDeck(std::istream& deck, DeckScanner& scanner, DeckActions& actions);

// Whether the grammar allows the tokens (scanner codes, DeckToken.h) at the start of a deck's
// blocks, a keyword line say: -1 when every token fits, else the index of the first that does
// not. Nothing is read and no action runs.
int DeckTokensFit(const int* tokens, int count);

// The error report, to the standard output: an empty line, "<place>: <message> at '<token>'"
// with the actions' place of the deck line (DeckActions::Place: "line N" unless the actions
// know the user's file and line) and the raw text of the token at hand, the possible causes,
// an empty line. The actions receive it too (DeckActions::ParseError), for the listing.
void ReportParseError(DeckActions& actions, int line, const char* message, const char* token);

}  // namespace PelmorOrvia
