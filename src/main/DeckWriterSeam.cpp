#include "main/DeckWriterSeam.h"

#include "pelmor_api/logging/TranslatorLoggers.h"

namespace {

// Stands in for the deck writer until it is built in: a deck that was not written must never be
// reported as written.
int DeckWriterNotAvailable(PelmorOrvia::FeModel*, const std::string& deckPath, bool, int,
                           const WriterFlags&) {
    PelmorOrvia::GetAbaqusLogger()->Log(
        30, std::string("Deck writer not available: no deck was written to ") + deckPath);
    return kDeckWriterNotAvailable;
}

DeckWriter& Selected() {
    static DeckWriter writer = DeckWriterNotAvailable;
    return writer;
}

}  // namespace

void SetDeckWriter(DeckWriter writer) {
    Selected() = writer ? std::move(writer) : DeckWriter(DeckWriterNotAvailable);
}

const DeckWriter& CurrentDeckWriter() {
    return Selected();
}
