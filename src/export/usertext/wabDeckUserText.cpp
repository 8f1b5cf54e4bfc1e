#include "export/deck/wabDeck.h"
#include "export/usertext/IncludeFile.h"
#include "export/usertext/SsmoLookup.h"

namespace PelmorOrvia {

namespace {

// The attributes of one place of a "User Defined Text" object.
struct UserTextPart {
    const char* typedLines;
    const char* fileMode;
    const char* file;
};

constexpr UserTextPart kStartPart = {"Start Keyin Text", "Start Text File", "Start File"};
constexpr UserTextPart kEndPart = {"End Keyin Text", "End Text File", "End File"};

}  // namespace

// The typed lines first, then the file; the lines are the user's own deck text, written as
// stored.
int wabDeck::writeUserDefinedText(FeModel* model, wabDeck& deck, int ssmoId, int part) {
    if (ssmoId <= 0) {
        return 0;
    }
    const UserTextPart& names = part == 1 ? kStartPart : kEndPart;
    SsmoManager::Proxy text = FindSsmo(model, ssmoId, "User Defined Text");
    const std::vector<std::string> lines = text.GetMultiString(names.typedLines);
    if (!lines.empty()) {
        deck.writeLines(lines);
    }
    const int mode = text.GetInteger(names.fileMode);
    if (mode != 0) {
        writeIncludeFile(deck, mode, text.GetFileName(names.file));
    }
    return 0;
}

int wabDeck::writeLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        writeString(line).writeText("\n");
    }
    return 0;
}

}  // namespace PelmorOrvia
