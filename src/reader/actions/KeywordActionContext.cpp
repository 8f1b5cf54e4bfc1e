#include "reader/actions/KeywordActionContext.h"

#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

void KeywordActionContext::WriteLine(const char* message) const {
    WriteListingLine(deck.listing, TranslatedMessage(message));
}

bool KeywordActionContext::WriteOnce(std::bitset<kDeckBlockCount>& written, DeckBlock block,
                                     const char* message) {
    const auto index = static_cast<std::size_t>(block);
    if (written.test(index)) {
        return false;
    }
    written.set(index);
    WriteLine(message);
    return true;
}

}  // namespace PelmorOrvia
