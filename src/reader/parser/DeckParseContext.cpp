#include "reader/parser/DeckParseContext.h"

#include <algorithm>
#include <vector>

#include "reader/parser/DeckActions.h"
#include "reader/parser/DeckParser.h"
#include "reader/parser/KeywordLineGate.h"
#include "reader/scanner/DeckToken.h"

namespace PelmorOrvia {
namespace {

bool EndsKeywordLine(int token) {
    return token <= 0 || token == EOL || token == ONEBLANKLINE || token == TWOBLANKLINES ||
           token == TEXT || token == TEXTLINENOCOMMA || IsKeywordToken(token);
}

bool IsValueToken(int token) {
    return token == NUMBER || token == PARAMVALUE;
}

}  // namespace

// *HEADING stands only first, and *MATERIAL, *STEP and *END STEP carry the deck's structure
// (the property blocks after a *MATERIAL are its own, the history blocks the step's): their
// lines are never skipped. A *MATERIAL or *STEP line is read ahead all the same, for its unknown
// names, which are left out and named (NeverSkipped).
bool DeckParseContext::IsGatedKeyword(int token) {
    return IsKeywordToken(token) && token != KW_HEADING && token != KW_END_STEP;
}

bool DeckParseContext::NeverSkipped(int keyword) {
    return keyword == KW_STEP || keyword == KW_MATERIAL;
}

int DeckParseContext::ReadKeywordLine(int keyword, const char*& value) {
    queue_.clear();
    next_ = 0;
    keyword_ = keyword;
    linesOfKeyword_ = 0;
    queue_.push_back(
        {keyword, scanner_.CurrentValue(), scanner_.LineNumber(), scanner_.MatchedText()});
    for (;;) {
        const int token = scanner_.NextDeckToken();
        queue_.push_back(
            {token, scanner_.CurrentValue(), scanner_.LineNumber(), scanner_.MatchedText()});
        if (EndsKeywordLine(token)) {
            break;
        }
    }
    GateKeywordLine();
    return FromQueue(value);
}

void DeckParseContext::GateKeywordLine() {
    const int keyword = queue_.front().token;
    const bool afterSkippedSection = skippedSectionOpen_;
    skippedSectionOpen_ = false;
    // Each round leaves out one parameter at most: the line's length bounds the rounds.
    for (std::size_t round = 0; round <= queue_.size(); ++round) {
        std::vector<int> tokens;
        for (const QueuedToken& queued : queue_) {
            tokens.push_back(queued.token);
        }
        const int failed = DeckTokensFit(tokens.data(), static_cast<int>(tokens.size()));
        if (failed < 0) {
            GateUnknownNames(keyword);
            return;
        }
        if (NeverSkipped(keyword)) {
            return;  // the parser reports the line
        }
        const auto at = static_cast<std::size_t>(failed);
        if (at == 0 && afterSkippedSection &&
            (keyword == KW_CENTROID || keyword == KW_SHEAR_CENTER)) {
            // A part of the *BEAM GENERAL SECTION block skipped before it: skipped with it.
            SkipLine(keyword, std::string());
            skippedSectionOpen_ = true;
            return;
        }
        std::size_t parameter = 0;
        if (IsParameterToken(tokens[at])) {
            parameter = at;
        } else if (at >= 1 && IsParameterToken(tokens[at - 1])) {
            parameter = at - 1;
        } else if (at >= 2 && IsValueToken(tokens[at - 1]) && IsParameterToken(tokens[at - 2])) {
            parameter = at - 2;
        } else {
            return;  // no parameter to blame: the parser reports the line
        }
        const std::string name = CleanParameterName(queue_[parameter].raw);
        if (name.empty() || name[0] < 'A' || name[0] > 'Z') {
            return;  // no parameter name (a data line after a trailing comma): malformed
        }
        const bool noted = actions_.NotesParameter(keyword, name, ValueAfter(parameter));
        if (!noted && queue_[parameter].token != UNKNOWNPARAMETER &&
            KeywordTakesParameter(keyword, queue_[parameter].token)) {
            return;  // a parameter the keyword reads, in a form it does not: malformed
        }
        if (noted) {
            const char* kept = ValueAfter(parameter);
            kept_.push_back({queue_.front().line, keyword, name, kept != nullptr ? kept : ""});
            const std::size_t end =
                parameter + 1 < queue_.size() && IsValueToken(queue_[parameter + 1].token)
                    ? parameter + 2
                    : parameter + 1;
            scanner_.Trace()("IGNOREDPARAMETER: ", name.c_str());
            queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(parameter),
                         queue_.begin() + static_cast<std::ptrdiff_t>(end));
            continue;
        }
        SkipLine(keyword, name);
        skippedSectionOpen_ = keyword == KW_BEAM_GENERAL_SECTION;
        return;
    }
}

const char* DeckParseContext::ValueAfter(std::size_t parameter) const {
    return parameter + 1 < queue_.size() && IsValueToken(queue_[parameter + 1].token)
               ? queue_[parameter + 1].value.c_str()
               : nullptr;
}

void DeckParseContext::GateUnknownNames(int keyword) {
    if (!ChecksUnknownNames(keyword)) {
        // The grammar takes the names and no action reads them: each is named.
        for (std::size_t at = 1; at < queue_.size(); ++at) {
            const std::string name = CleanParameterName(queue_[at].raw);
            if (queue_[at].token != UNKNOWNPARAMETER || name.empty()) {
                continue;
            }
            if (actions_.NotesParameter(keyword, name, ValueAfter(at))) {
                const char* value = ValueAfter(at);
                kept_.push_back(
                    {queue_.front().line, keyword, name, value != nullptr ? value : ""});
            } else {
                passedOver_.push_back({queue_.front().line, DeckTokenName(keyword), name});
            }
        }
        return;
    }
    std::vector<KeptName> kept;
    for (std::size_t at = 1; at < queue_.size();) {
        if (queue_[at].token != UNKNOWNPARAMETER) {
            ++at;
            continue;
        }
        const std::string name = CleanParameterName(queue_[at].raw);
        if (!actions_.NotesParameter(keyword, name, ValueAfter(at))) {
            if (!NeverSkipped(keyword)) {
                SkipLine(keyword, name);
                return;
            }
            // A step or a material is never skipped: the block is read without the name, which
            // is named.
            passedOver_.push_back({queue_.front().line, DeckTokenName(keyword), name});
        } else {
            const char* value = ValueAfter(at);
            kept.push_back({queue_.front().line, keyword, name, value != nullptr ? value : ""});
        }
        scanner_.Trace()("IGNOREDPARAMETER: ", name.c_str());
        const std::size_t end = ValueAfter(at) != nullptr ? at + 2 : at + 1;
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(at),
                     queue_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    kept_.insert(kept_.end(), kept.begin(), kept.end());
}

void DeckParseContext::SkipLine(int keyword, const std::string& parameter) {
    // What the gate kept of the line goes with it.
    const int skipped = queue_.front().line;
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(),
                               [skipped](const KeptName& name) { return name.line == skipped; }),
                kept_.end());
    // A line skipped as part of the block before it is not announced again.
    skipPending_ = true;
    skipLine_ = queue_.front().line;
    skipKeyword_ = DeckTokenName(keyword);
    skipParameter_ = parameter;
    QueuedToken unknown = queue_.front();
    unknown.token = UNKNOWNKEYWORD;
    unknown.value.clear();
    // The line's last token: its line end, or the end of the input.
    const QueuedToken end = queue_.back();
    queue_.clear();
    queue_.push_back(unknown);
    queue_.push_back(end);
}

int DeckParseContext::FromQueue(const char*& value) {
    const QueuedToken& queued = queue_[next_++];
    value = queued.value.c_str();
    fromQueue_ = true;
    queuedLine_ = queued.line;
    queuedRaw_ = queued.raw;
    const int token = queued.token;
    if (token == UNKNOWNKEYWORD) {
        unknownStartsLine_.push_back(true);  // a skipped block's keyword line
    }
    if (token == TEXT || token == TEXTLINENOCOMMA) {
        dataLine_ = queued.line + (value[0] == '\n' ? 1 : 0);
    } else if (token != EOL && token != ONEBLANKLINE && token != TWOBLANKLINES) {
        tokenLine_ = queued.line;
    }
    // The values stay until the next keyword line is read: the parser may still hold the last
    // ones until its next token.
    return token;
}

int DeckParseContext::ErrorLine() const {
    const int line = fromQueue_ ? queuedLine_ : scanner_.LineNumber();
    // A line feed is counted as it is read: the line it ends is the one before.
    const char* text = ErrorText();
    return text[0] == '\n' && text[1] == '\0' && line > 1 ? line - 1 : line;
}

const char* DeckParseContext::ErrorText() const {
    return fromQueue_ ? queuedRaw_.c_str() : scanner_.MatchedText();
}

int DeckParseContext::ScannerFailed(const std::exception& failure) {
    scannerFailed_ = true;
    scannerFailure_ = failure.what();
    return -1;
}

bool DeckParseContext::ActionFailed() {
    actionFailure_ = std::current_exception();
    return false;
}

template <typename Call>
bool DeckParseContext::Guarded(Call call) {
    try {
        for (const PassedOverName& passed : passedOver_) {
            actions_.PassedOverParameter(passed.line, passed.keyword, passed.parameter);
        }
        passedOver_.clear();
        std::vector<KeptName> kept;
        kept.swap(kept_);
        for (const KeptName& name : kept) {
            actions_.KeptParameter(name.line, name.keyword, name.name, name.value);
        }
        call();
        return true;
    } catch (...) {
        return ActionFailed();
    }
}

bool DeckParseContext::StartOfDeck() {
    return Guarded([&] { actions_.StartOfDeck(); });
}

bool DeckParseContext::Title(const char* text) {
    return Guarded([&] { actions_.Title(text); });
}

bool DeckParseContext::UnknownKeyword() {
    bool startsLine = true;
    if (!unknownStartsLine_.empty()) {
        startsLine = unknownStartsLine_.front();
        unknownStartsLine_.pop_front();
    }
    if (skipPending_) {
        skipPending_ = false;
        if (skipParameter_.empty()) {
            return true;
        }
        return Guarded([&] { actions_.SkippedBlock(skipLine_, skipKeyword_, skipParameter_); });
    }
    return Guarded([&] {
        actions_.SetKeywordLineNumber(tokenLine_);
        actions_.SetUnknownStartsLine(startsLine);
        actions_.UnknownKeyword(scanner_.TextBuffer());
    });
}

bool DeckParseContext::LineOfSkippedBlock() {
    return Guarded([&] { actions_.LineOfSkippedBlock(dataLine_); });
}

bool DeckParseContext::LineOfBlockWithoutLines() {
    return Guarded(
        [&] { actions_.LineOfBlockWithoutLines(dataLine_, keyword_, linesOfKeyword_++); });
}

bool DeckParseContext::Parameter(DeckBlock block, int id, const char* text) {
    return Guarded([&] {
        actions_.SetKeywordLineNumber(tokenLine_);
        actions_.Parameter(block, id, text);
    });
}

bool DeckParseContext::KeywordStarts() {
    return Guarded([&] { actions_.SetKeywordLineNumber(tokenLine_); });
}

bool DeckParseContext::EndBlock(DeckBlock block) {
    return Guarded([&] {
        actions_.SetBlockEndLineNumber(tokenLine_);
        actions_.EndBlock(block);
    });
}

bool DeckParseContext::CloseWithoutEnd(DeckBlock block) {
    return Guarded([&] {
        actions_.SetBlockEndLineNumber(tokenLine_);
        actions_.CloseWithoutEnd(block);
    });
}

bool DeckParseContext::EndOfDeck() {
    return Guarded([&] { actions_.EndOfDeck(); });
}

void DeckParseContext::Trace(const char* line) const {
    scanner_.Trace()(line, "");
}

void DeckParseContext::ReportError(const char* message) const {
    ReportParseError(actions_, ErrorLine(), message, ErrorText());
}

void DeckParseContext::RethrowActionFailure() const {
    if (actionFailure_) {
        std::rethrow_exception(actionFailure_);
    }
}

}  // namespace PelmorOrvia
