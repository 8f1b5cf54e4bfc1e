/*
 * Keeps the process's current deck writer in one function-local static, which starts as the
 * module's own writer.
 */
#include "main/DeckWriterSeam.h"

#include "export/driver/RunDeckWriter.h"

namespace {

// The module's deck writer.
int WriteDeck(PelmorOrvia::FeModel* model, const std::string& deckPath, bool continueOnError,
              int unitSystem, const WriterFlags& sections, std::size_t& skippedItems) {
    return PelmorOrvia::runDeckWriter(model, deckPath.c_str(), continueOnError ? 1 : 0, unitSystem,
                                      sections.data(), &skippedItems);
}

DeckWriter& Selected() {
    static DeckWriter writer = WriteDeck;
    return writer;
}

}  // namespace

void SetDeckWriter(DeckWriter writer) {
    // Calling an empty std::function throws std::bad_function_call, so the module's writer takes
    // its place here.
    Selected() = writer ? std::move(writer) : DeckWriter(WriteDeck);
}

const DeckWriter& CurrentDeckWriter() {
    return Selected();
}
