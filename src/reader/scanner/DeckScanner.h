#pragma once

#include <cstddef>
#include <istream>

#include "reader/model/DebugTrace.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {

// Cuts an Abaqus input deck into the parser's tokens (DeckToken), one NextDeckToken call at a
// time. The rules live in DeckScanner.l (a flex scanner: longest match, ties to the earlier
// rule, letters without regard to case); this class holds the state they share and the actions
// they call.
//
// What a line gives:
//   keyword line   a keyword token when the keyword stands exactly in its direct form and is
//                  followed by a comma or the line end; anything else (more words, blanks at
//                  the end of *HEAT TRANSFER or *NODAL THICKNESS, a stray carriage return) is
//                  cleaned and looked up (KeywordLookup.h); UNKNOWNKEYWORD when it is not found.
//                  Then one token per parameter name (ParameterNameToken.h) and one NUMBER or
//                  PARAMVALUE per value. A value holding an asterisk is split there and the
//                  asterisk is echoed to the standard output.
//   data line      one token for the whole line: TEXT when it holds a comma (spaces removed,
//                  tabs kept), TEXTLINENOCOMMA otherwise (blanks kept).
//   line ends      EOL (+1 line), ONEBLANKLINE (+2), TWOBLANKLINES (+3); the blank-line tokens
//                  empty the current value. Comment lines ("**") are skipped and counted.
// A keyword line ending in a comma, perhaps followed by blanks, continues on the next line (as
// many lines as end so): the line feed belongs to the next parameter name and is counted there.
// After a comment line or a run of blank lines, a data line may take the line feed before it into
// its text (not counted); a keyword line never does.
//
// Line ends: a carriage return directly before a line feed is dropped as the input is read, so
// CRLF decks scan exactly like LF decks. Any other carriage return stays and takes part in the
// rules (a keyword line ending in one goes through the lookup).
//
// Text handed to the parser: value tokens copy their text, cut to kTextLimit characters and
// cleaned, into one text buffer. The current value points either at that buffer or at an empty
// text; it is a reference, so whoever reads it later sees the buffer as it is then. Keyword
// tokens leave buffer and value alone, except that the lookup leaves the cleaned keyword in the
// buffer and, when it fails, points the value at it.
//
// Failures: input that cannot be read, input holding a NUL character (a deck is text; "the
// deck holds a NUL character"), and the scanner's own fatal conditions throw a
// PelmorOrvia::Exception carrying the condition's text (also written to the standard error),
// after the scanner has been reset: the caller reports a failed parse, and a later Restart
// starts cleanly. Nothing ends the process.
//
// Speed: most of a deck is data lines and their line ends. Those whose line feed is already in
// the input buffer are cut without the rule automaton (DeckScannerEngine::ScanShortcut), with
// the same result; the automaton decides everything else. Tests switch the shortcut off to
// compare both.
//
// Trace: with the deck's debug flag on, each token writes a line through the DebugTrace
// ("CARD: ", "KEYWORD: ", "UnknownKeyword: ", "TEXT: ", "TEXTLINENOCOMMA: ", "NUMBER: ",
// "PARAM: " and the tokenizer's own), the raw matched text as it stands.
class DeckScanner {
  public:
    static constexpr std::size_t kTextLimit = 1024;
    // The input is read this many characters at a time, into a buffer of twice the size that
    // grows for a longer token.
    static constexpr int kReadChunk = 65536;

    explicit DeckScanner(const DebugTrace& trace = DebugTrace(), bool shortcuts = true);
    ~DeckScanner();
    DeckScanner(const DeckScanner&) = delete;
    DeckScanner& operator=(const DeckScanner&) = delete;

    // Starts a new parse on the stream (read from its current position): empty buffer and
    // value, start of a line, line 1, no keyword line. The stream must outlive the parse.
    void Restart(std::istream& input);
    // Ends the parse early: the scanner lets go of the stream and gives DECK_END_OF_INPUT until
    // the next Restart. The line counter keeps its value for the error report.
    void Finish();

    // The next token; DECK_END_OF_INPUT (0) at the end of the input, and before any Restart.
    int NextDeckToken();

    // The number of the line being read, counted as described above; 1 when a parse starts.
    int LineNumber() const { return line_; }
    // The current value: the text buffer or an empty text.
    const char* CurrentValue() const { return value_; }
    const char* TextBuffer() const { return buffer_; }
    // The raw text of the last token matched; empty at the end of the input.
    const char* MatchedText() const;
    // True while the current keyword line's keyword is known.
    bool InKeywordLine() const { return keywordLine_; }
    // The token trace of this parse; the parser writes its own trace lines through it.
    const DebugTrace& Trace() const { return trace_; }

    // The actions of the scanner rules (DeckScanner.l); nothing else calls them.
    int ReadInput(char* buffer, int capacity);
    void OnCommentLine() { ++line_; }
    int OnLineEnds(int token, int lines);
    int OnDirectKeyword(int token, const char* text);
    int OnKeywordLookup(const char* text, std::size_t length);
    int OnDataLine(int token, const char* text, std::size_t length);
    int OnParameterName(const char* text, std::size_t length);
    int OnValue(int token, const char* text, std::size_t length);

  private:
    // Copies at most kTextLimit characters into the buffer, leaving out carriage returns and,
    // when dropSpaces, spaces.
    void CopyToBuffer(const char* text, std::size_t length, bool dropSpaces);
    void ResetEngine();

    DebugTrace trace_;
    bool shortcuts_ = true;
    void* engine_ = nullptr;
    std::istream* input_ = nullptr;
    bool atEnd_ = true;
    int line_ = 1;
    bool keywordLine_ = false;
    char buffer_[kTextLimit + 1] = {};
    const char* value_ = "";
};

}  // namespace PelmorOrvia
