#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "reader/parser/DeckActions.h"
#include "reader/parser/DeckBlock.h"
#include "reader/scanner/DeckScanner.h"

namespace PelmorOrvia {

// The state of one parse, handed to the generated parser (DeckParser.y): the scanner it reads,
// the actions it calls and the block line counter. Nothing of it outlives the parse.
//
// Keyword lines: a known keyword's line is read whole before its first token goes to the parser,
// and held against the grammar (DeckTokensFit). A parameter the keyword's rule has no place
// for (a name it does not list; a name it does list but in a form it never takes is malformed,
// and goes to the parser as it stands), and a name the reader does not know on a keyword whose
// rule takes any such name (ChecksUnknownNames, KeywordLineGate.h), is
//   - left out, with its value, when the keyword defines it but it changes nothing the import
//     builds (IsIgnoredParameter, KeywordLineGate.h);
//   - else the reason the whole block is skipped: the parser gets UNKNOWNKEYWORD for the line,
//     so its data lines reach no action, and the actions hear of it once (SkippedBlock). A
//     *STEP or *MATERIAL is never skipped: the name is left out and the actions hear of it
//     (PassedOverParameter) before their next call.
// A line that fails the grammar for any other reason goes to the parser as it stands.
//
// Failures: a scanner failure (a read error, a token too long for memory) makes NextToken
// return -1 and keeps the scanner's text for the report. An action that throws makes its call
// return false, and the parser stops; the exception is kept for ParseDeck to pass on once the
// parser has released its stacks.
//
// NextToken and DataLine, called for every token and every data line, are defined here so
// that the parser can inline them.
class DeckParseContext {
  public:
    DeckParseContext(DeckScanner& scanner, DeckActions& actions)
        : scanner_(scanner), actions_(actions) {}

    // The next token with its semantic value, the scanner's current value; -1 when the
    // scanner failed.
    int NextToken(const char*& value) {
        try {
            if (next_ < queue_.size()) {
                return FromQueue(value);
            }
            fromQueue_ = false;
            int token = scanner_.NextDeckToken();
            // An empty name (", ,") on an unknown keyword's line is nothing to read either.
            while (token == EMPTYPARAM && inUnknownLine_) {
                token = scanner_.NextDeckToken();
            }
            if (token == UNKNOWNKEYWORD) {
                unknownStartsLine_.push_back(!inUnknownLine_);
            }
            inUnknownLine_ = token == UNKNOWNKEYWORD ||
                             (inUnknownLine_ && token != EOL && token != ONEBLANKLINE &&
                              token != TWOBLANKLINES && token > 0);
            if (IsGatedKeyword(token)) {
                return ReadKeywordLine(token, value);
            }
            value = scanner_.CurrentValue();
            if (token == TEXT || token == TEXTLINENOCOMMA) {
                // A data line after blank lines may carry the line feed before it, uncounted.
                dataLine_ = scanner_.LineNumber() + (value[0] == '\n' ? 1 : 0);
            } else if (token != EOL && token != ONEBLANKLINE && token != TWOBLANKLINES) {
                tokenLine_ = scanner_.LineNumber();
            }
            return token;
        } catch (const std::exception& failure) {
            return ScannerFailed(failure);
        }
    }

    // The actions, each false when it threw.
    bool StartOfDeck();
    bool Title(const char* text);
    // With the scanner's text buffer as it stands now.
    bool UnknownKeyword();
    // A data line of the unknown block being read (DeckActions::LineOfSkippedBlock).
    bool LineOfSkippedBlock();
    // A data line of a block whose lines no action reads (DeckActions::LineOfBlockWithoutLines).
    bool LineOfBlockWithoutLines();
    bool Parameter(DeckBlock block, int id, const char* text);
    // A keyword whose line the actions take before its parameters: KeywordLineNumber becomes the
    // line of the token just read.
    bool KeywordStarts();
    // The line number given is that of the last data line read: the parser reads ahead at
    // most a line end or the next keyword before a data line's action runs.
    bool DataLine(DeckBlock block, const char* text, int argument) {
        try {
            actions_.SetDataLineNumber(dataLine_);
            actions_.DataLine(block, text, argument);
            return true;
        } catch (...) {
            return ActionFailed();
        }
    }
    bool EndBlock(DeckBlock block);
    bool CloseWithoutEnd(DeckBlock block);
    bool EndOfDeck();

    // The block line counter: 1 when the parse starts and after each reset.
    int BlockLine() const { return blockLine_; }
    void AdvanceBlockLine(int lines) { blockLine_ += lines; }
    void ResetBlockLine() { blockLine_ = 1; }

    // A line of the token trace (shown only while the deck's debug flag is on).
    void Trace(const char* line) const;
    // The syntax-error report (ReportParseError) for the token at hand.
    void ReportError(const char* message) const;

    // The line and the raw text of the token at hand, for the error report.
    int ErrorLine() const;
    const char* ErrorText() const;

    bool ScannerFailed() const { return scannerFailed_; }
    const std::string& ScannerFailure() const { return scannerFailure_; }
    // Throws what an action threw, if one did.
    void RethrowActionFailure() const;

  private:
    // One token of a keyword line read ahead.
    struct QueuedToken {
        int token = 0;
        std::string value;
        int line = 0;
        std::string raw;
    };
    static bool IsGatedKeyword(int token);
    // A keyword whose line an unknown name never makes a skipped block (*STEP, *MATERIAL).
    static bool NeverSkipped(int keyword);
    int ReadKeywordLine(int keyword, const char*& value);
    // Drops ignored parameters and turns a line the keyword cannot read into a skipped block.
    void GateKeywordLine();
    int FromQueue(const char*& value);
    // Hands the line to the parser as an unknown keyword's; parameter names the reason, empty
    // for a line skipped with the block before it.
    void SkipLine(int keyword, const std::string& parameter);
    // Leaves out the ignored unknown names of a line that fits, and skips its block for any
    // other (a *STEP: leaves it out, to be named).
    void GateUnknownNames(int keyword);
    // The value text after the queued parameter; null when none follows it.
    const char* ValueAfter(std::size_t parameter) const;

    template <typename Call>
    bool Guarded(Call call);
    // Keeps the exception in flight; false.
    bool ActionFailed();
    // Keeps the scanner's failure; -1.
    int ScannerFailed(const std::exception& failure);

    DeckScanner& scanner_;
    DeckActions& actions_;
    int blockLine_ = 1;
    int dataLine_ = 0;
    int tokenLine_ = 1;  // the line of the last token that is no line end
    int keyword_ = 0;    // the last keyword whose line was read whole
    // The lines of that keyword's block handed on as lines no action reads.
    int linesOfKeyword_ = 0;
    std::vector<QueuedToken> queue_;
    std::size_t next_ = 0;
    bool fromQueue_ = false;
    bool inUnknownLine_ = false;  // since the last UNKNOWNKEYWORD, on its line
    // For each UNKNOWNKEYWORD read and not yet acted on: whether it starts its line (the
    // keyword) rather than stands for one of the line's names.
    std::deque<bool> unknownStartsLine_;
    int queuedLine_ = 0;
    std::string queuedRaw_;
    // A block being skipped: its keyword line, keyword and the parameter that made it so.
    bool skipPending_ = false;
    // The last keyword line was a skipped *BEAM GENERAL SECTION's (or a line skipped with it).
    bool skippedSectionOpen_ = false;
    int skipLine_ = 0;
    std::string skipKeyword_;
    std::string skipParameter_;
    // Unknown names left out of *STEP lines, for the actions' next call.
    struct PassedOverName {
        int line;
        std::string keyword;
        std::string parameter;
    };
    std::vector<PassedOverName> passedOver_;
    // Ignored names of an output keyword's line, handed to the actions (KeptParameter) before
    // the block's first call.
    struct KeptName {
        int line;
        int keyword;
        std::string name;
        std::string value;
    };
    std::vector<KeptName> kept_;
    bool scannerFailed_ = false;
    std::string scannerFailure_;
    std::exception_ptr actionFailure_;
};

}  // namespace PelmorOrvia
