#include "reader/parser/DeckParseContext.h"

#include "reader/parser/DeckActions.h"
#include "reader/parser/DeckParser.h"

namespace PelmorOrvia {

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
    return Guarded([&] { actions_.UnknownKeyword(scanner_.TextBuffer()); });
}

bool DeckParseContext::Parameter(DeckBlock block, int id, const char* text) {
    return Guarded([&] {
        actions_.SetKeywordLineNumber(tokenLine_);
        actions_.Parameter(block, id, text);
    });
}

bool DeckParseContext::EndBlock(DeckBlock block) {
    return Guarded([&] { actions_.EndBlock(block); });
}

bool DeckParseContext::EndOfDeck() {
    return Guarded([&] { actions_.EndOfDeck(); });
}

void DeckParseContext::Trace(const char* line) const {
    scanner_.Trace()(line, "");
}

void DeckParseContext::ReportError(const char* message) const {
    ReportParseError(scanner_, message);
}

void DeckParseContext::RethrowActionFailure() const {
    if (actionFailure_) {
        std::rethrow_exception(actionFailure_);
    }
}

}  // namespace PelmorOrvia
