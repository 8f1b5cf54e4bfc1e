#include "reader/scanner/DeckScanner.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "pelmor_api/errors/Exception.h"
#include "reader/base/CopyKeeping.h"
#include "reader/base/DeckText.h"
#include "reader/scanner/DeckScannerEngine.h"
#include "reader/scanner/KeywordLookup.h"
#include "reader/scanner/ParameterNameToken.h"

namespace PelmorOrvia {
namespace {

const char kEmptyText[] = "";
const char kNulInDeck[] = "the deck holds a NUL character";

// Drops every carriage return that stands directly before a line feed from the n characters
// read into data; returns the count that remains. A carriage return at the end of the chunk
// looks at the next character of the input.
std::size_t DropCrBeforeLf(char* data, std::size_t n, std::istream& input) {
    char* cr = static_cast<char*>(std::memchr(data, '\r', n));
    if (cr == nullptr) {
        return n;
    }
    char* out = cr;
    for (char* in = cr; in < data + n; ++in) {
        if (*in == '\r') {
            const bool lfNext = in + 1 < data + n
                                    ? in[1] == '\n'
                                    : input.peek() == std::char_traits<char>::to_int_type('\n');
            if (lfNext) {
                continue;
            }
        }
        *out++ = *in;
    }
    return static_cast<std::size_t>(out - data);
}

}  // namespace

void DeckScannerFatalError(const char* text) {
    std::fprintf(stderr, "%s\n", text);
    throw Exception(text);
}

DeckScanner::DeckScanner(const DebugTrace& trace, bool shortcuts)
    : trace_(trace), shortcuts_(shortcuts) {}

DeckScanner::~DeckScanner() {
    DeckScannerEngine::Destroy(engine_);
}

void DeckScanner::ResetEngine() {
    DeckScannerEngine::Destroy(engine_);
    engine_ = nullptr;
    atEnd_ = true;
}

void DeckScanner::Restart(std::istream& input) {
    ResetEngine();
    input_ = &input;
    atEnd_ = false;
    line_ = 1;
    keywordLine_ = false;
    buffer_[0] = '\0';
    value_ = kEmptyText;
}

void DeckScanner::Finish() {
    ResetEngine();
    input_ = nullptr;
}

int DeckScanner::NextDeckToken() {
    if (atEnd_) {
        return DECK_END_OF_INPUT;
    }
    try {
        if (engine_ == nullptr) {
            engine_ = DeckScannerEngine::Create(this);
            if (engine_ == nullptr) {
                DeckScannerFatalError("out of dynamic memory in yylex_init()");
            }
        }
        int token = shortcuts_ ? DeckScannerEngine::ScanShortcut(engine_) : 0;
        if (token == 0) {
            token = DeckScannerEngine::Scan(engine_);
        }
        if (token == DECK_END_OF_INPUT) {
            ResetEngine();
        }
        return token;
    } catch (...) {
        ResetEngine();
        throw;
    }
}

const char* DeckScanner::MatchedText() const {
    return engine_ != nullptr ? DeckScannerEngine::MatchedText(engine_) : kEmptyText;
}

int DeckScanner::ReadInput(char* buffer, int capacity) {
    if (input_ == nullptr || capacity <= 0) {
        return 0;
    }
    std::size_t kept = 0;
    bool failed = false;
    try {
        while (kept == 0 && input_->good()) {
            input_->read(buffer, capacity);
            kept = DropCrBeforeLf(buffer, static_cast<std::size_t>(input_->gcount()), *input_);
        }
        failed = input_->bad();
    } catch (...) {
        failed = true;  // a stream that throws instead of setting its bad bit
    }
    if (failed) {
        DeckScannerFatalError("input in flex scanner failed");
    }
    // The automaton takes a NUL for its own end-of-buffer mark and scans the text before it
    // again at each one, so a run of them costs time by its square: a deck is text, and one
    // holding a NUL is refused as it is read.
    if (std::memchr(buffer, '\0', kept) != nullptr) {
        DeckScannerFatalError(kNulInDeck);
    }
    return static_cast<int>(kept);
}

int DeckScanner::OnLineEnds(int token, int lines) {
    line_ += lines;
    if (token != EOL) {
        value_ = kEmptyText;
    }
    return token;
}

int DeckScanner::OnDirectKeyword(int token, const char* text) {
    if (token != KW_GAP_CONDUCTANCE) {
        trace_("CARD: ", text);
    }
    keywordLine_ = true;
    return token;
}

int DeckScanner::OnKeywordLookup(const char* text, std::size_t length) {
    trace_("KEYWORD: ", text);
    CopyToBuffer(text, length, true);
    UpperCaseAscii(buffer_, std::strlen(buffer_));
    if (const int token = LookupKeyword(buffer_); token != 0) {
        keywordLine_ = true;
        return token;
    }
    trace_("UnknownKeyword: ", text);
    // The keyword is named in messages as the deck writes it, its blanks kept (a run of blanks
    // or tabs as one blank, none at its ends): "*SECTION PRINT", never "*SECTIONPRINT".
    CopyToBuffer(text, length, false);
    char* out = buffer_;
    for (const char* in = buffer_; *in != '\0'; ++in) {
        const bool blank = *in == ' ' || *in == '\t';
        if (!blank) {
            *out++ = *in;
        } else if (out != buffer_ && out[-1] != ' ') {
            *out++ = ' ';
        }
    }
    while (out != buffer_ && out[-1] == ' ') {
        --out;
    }
    *out = '\0';
    UpperCaseAscii(buffer_, std::strlen(buffer_));
    value_ = buffer_;
    keywordLine_ = false;
    return UNKNOWNKEYWORD;
}

int DeckScanner::OnDataLine(int token, const char* text, std::size_t length) {
    trace_(token == TEXT ? "TEXT: " : "TEXTLINENOCOMMA: ", text);
    CopyToBuffer(text, length, token == TEXT);
    value_ = buffer_;
    return token;
}

int DeckScanner::OnParameterName(const char* text, std::size_t length) {
    return ParameterNameToken(text, length, keywordLine_, line_, trace_);
}

int DeckScanner::OnValue(int token, const char* text, std::size_t length) {
    trace_(token == NUMBER ? "NUMBER: " : "PARAM: ", text);
    CopyToBuffer(text, length, true);
    // A tab is a blank of the keyword line, left out as its spaces are ("SURFACE TO SURFACE<tab>").
    char* end = std::remove(buffer_, buffer_ + std::strlen(buffer_), '\t');
    *end = '\0';
    value_ = buffer_;
    return token;
}

void DeckScanner::CopyToBuffer(const char* text, std::size_t length, bool dropSpaces) {
    const std::size_t count = length < kTextLimit ? length : kTextLimit;
    buffer_[CopyKeeping(buffer_, text, count, dropSpaces)] = '\0';
}

}  // namespace PelmorOrvia
