/*
 * Puts a user text file into the deck, either as a one-line reference or by copying it line by
 * line, and returns 0 even when the file cannot be read.
 */
#include "export/usertext/IncludeFile.h"

#include <fstream>

#include "export/deck/DeckText.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

void CopyLines(wabDeck& deck, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        GetAbaqusLogger()->Log(
            HostServices::Translate("   Warning : Cannot read the user text file: ") +
            OneLine(path));
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode leaves each CR in place. eof here means getline met no line feed, so "a\r\n"
        // gives "a" but a final "a\r" keeps its CR.
        if (!in.eof() && !line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        deck.writeString(line).writeText("\n");
    }
}

}  // namespace

int writeIncludeFile(wabDeck& deck, int mode, const std::string& path) {
    if (mode == kIncludeReference) {
        deck.writeText("*INCLUDE, INPUT=").writeString(OneLine(path)).writeText("\n");
    } else if (mode == kIncludeCopy) {
        CopyLines(deck, path);
    }
    return 0;
}

}  // namespace PelmorOrvia
