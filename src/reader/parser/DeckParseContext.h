#pragma once

#include <exception>
#include <string>

#include "reader/parser/DeckActions.h"
#include "reader/parser/DeckBlock.h"
#include "reader/scanner/DeckScanner.h"

namespace PelmorOrvia {

// The state of one parse, handed to the generated parser (DeckParser.y): the scanner it reads,
// the actions it calls and the block line counter. Nothing of it outlives the parse.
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
            const int token = scanner_.NextDeckToken();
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
    bool Parameter(DeckBlock block, int id, const char* text);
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
    bool EndOfDeck();

    // The block line counter: 1 when the parse starts and after each reset.
    int BlockLine() const { return blockLine_; }
    void AdvanceBlockLine(int lines) { blockLine_ += lines; }
    void ResetBlockLine() { blockLine_ = 1; }

    // A line of the token trace (shown only while the deck's debug flag is on).
    void Trace(const char* line) const;
    // The syntax-error report (ReportParseError) for the token at hand.
    void ReportError(const char* message) const;

    bool ScannerFailed() const { return scannerFailed_; }
    const std::string& ScannerFailure() const { return scannerFailure_; }
    // Throws what an action threw, if one did.
    void RethrowActionFailure() const;

  private:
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
    bool scannerFailed_ = false;
    std::string scannerFailure_;
    std::exception_ptr actionFailure_;
};

}  // namespace PelmorOrvia
