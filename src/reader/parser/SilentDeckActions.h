#pragma once

#include "reader/parser/DeckActions.h"

namespace PelmorOrvia {

// Actions that do nothing: a parse with them checks the deck's syntax alone.
class SilentDeckActions final : public DeckActions {
  public:
    void StartOfDeck() override {}
    void Title(const char*) override {}
    void UnknownKeyword(const char*) override {}
    void Parameter(DeckBlock, int, const char*) override {}
    void DataLine(DeckBlock, const char*, int) override {}
    void EndBlock(DeckBlock) override {}
    void EndOfDeck() override {}
};

}  // namespace PelmorOrvia
