/*
 * Looks up a block's display text in an array expanded from the same rows as the enum, so the enum
 * value is the index.
 */
#include "reader/parser/DeckBlock.h"

namespace PelmorOrvia {
namespace {

const char* const kBlockNames[] = {
#define ORVIA_DECK_BLOCK_NAME(name, text) text,
    ORVIA_DECK_BLOCKS(ORVIA_DECK_BLOCK_NAME)
#undef ORVIA_DECK_BLOCK_NAME
};

static_assert(sizeof(kBlockNames) / sizeof(kBlockNames[0]) == kDeckBlockCount);

}  // namespace

const char* DeckBlockName(DeckBlock block) {
    const int index = static_cast<int>(block);
    // A value cast from -1 or from kDeckBlockCount gives "?" instead of reading outside the array.
    return index >= 0 && index < kDeckBlockCount ? kBlockNames[index] : "?";
}

}  // namespace PelmorOrvia
