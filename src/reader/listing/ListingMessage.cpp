#include "reader/listing/ListingMessage.h"

#include <algorithm>
#include <utility>

#include "pelmor_api/services/HostServices.h"
#include "reader/base/DeckLineMap.h"
#include "reader/listing/ImportListing.h"

namespace PelmorOrvia {
namespace {

// Puts value in place of the first conversion at or after from; returns where the text after
// the value begins, npos when there is no such conversion.
std::size_t FillAt(std::string& text, std::size_t from, const char* conversion,
                   const std::string& value) {
    const std::size_t at = text.find(conversion, from);
    if (at == std::string::npos) {
        return at;
    }
    text.replace(at, 2, value);
    return at + value.size();
}

std::string Cut(std::string text) {
    if (text.size() > kMessageLimit) {
        text.resize(kMessageLimit);
    }
    return text;
}

// A value that is a path: it holds a "/" and no blank (a text of words that names a path in
// passing is no path, and keeps its words).
bool LooksLikePath(const std::string& value) {
    return value.find('/') != std::string::npos && value.find(' ') == std::string::npos;
}

// A path within room characters where it can be: its file name kept whole, as much of its
// beginning as fits, "..." between them.
std::string ShortenedPath(const std::string& path, std::size_t room) {
    const std::string mark = "...";
    const std::size_t slash = path.find_last_of('/');
    const std::size_t tail = path.size() - slash;
    if (path.size() <= room || tail + mark.size() >= room) {
        return path.size() <= room ? path : mark + path.substr(slash);
    }
    return path.substr(0, room - mark.size() - tail) + mark + path.substr(slash);
}

// The translated format with the values in place of its conversions, in order, each after the
// one before. A message that would pass kMessageLimit loses the middle of its paths first (a
// value that is a path: LooksLikePath), in the order they stand, each down to its file name; only
// what is still too long is cut at its end, so the place gives way before the meaning.
std::string Filled(const char* format, const char* conversion,
                   const std::vector<std::string>& values) {
    const std::string translated = HostServices::Translate(format);
    const auto fill = [&](const std::vector<std::string>& given) {
        std::string text = translated;
        std::size_t after = 0;
        for (const std::string& value : given) {
            after = FillAt(text, after, conversion, value);
            if (after == std::string::npos) {
                break;
            }
        }
        return text;
    };
    std::string text = fill(values);
    if (text.size() <= kMessageLimit) {
        return text;
    }
    std::vector<std::string> shortened = values;
    std::size_t over = text.size() - kMessageLimit;
    for (std::string& value : shortened) {
        if (over == 0 || !LooksLikePath(value)) {
            continue;
        }
        const std::size_t size = value.size();
        value = ShortenedPath(value, size > over ? size - over : 0);
        over -= std::min(over, size - std::min(size, value.size()));
    }
    return Cut(fill(shortened));
}

}  // namespace

std::string TranslatedMessage(const char* format) {
    return Cut(HostServices::Translate(format));
}

std::string TranslatedMessage(const char* format, int value) {
    return Filled(format, "%d", {std::to_string(value)});
}

std::string TranslatedMessage(const char* format, const std::string& text) {
    return Filled(format, "%s", {text});
}

std::string TranslatedMessage(const char* format, const std::string& first,
                              const std::string& second) {
    return TranslatedMessage(format, std::vector<std::string>{first, second});
}

std::string TranslatedMessage(const char* format, const std::vector<std::string>& texts) {
    return Filled(format, "%s", texts);
}

void WriteListingLine(ImportListing& listing, const std::string& text) {
    listing.WriteText(text).EndLine();
}

namespace {

void ShowLine(ImportListing& listing, const std::string& text) {
    WriteListingLine(listing, text);
    const std::size_t from = text.find_first_not_of(" .");
    HostServices::ShowStatus(from == std::string::npos ? text.c_str() : text.c_str() + from);
}

// The listing line, and the text on the host's status line, after the count of the messages
// held back before it.
void ShowMessage(ImportListing& listing, const std::string& text) {
    WriteHeldBackCounts(listing);
    WriteListingLine(listing, text);
    const std::size_t from = text.find_first_not_of(" .");
    HostServices::ShowStatus(from == std::string::npos ? text.c_str() : text.c_str() + from);
}

}  // namespace

std::string FateSaid(Fate fate, const std::string& part) {
    const std::string said =
        part.size() > kSaidPartLimit ? part.substr(0, kSaidPartLimit - 3) + "..." : part;
    return std::string(" [") + FateWord(fate) + (said.empty() ? "" : ": " + said) + "]";
}

// The texts whose words are fixed: the module has always shown them so, on the status line and
// in the listing, and hosts and scripts look for them as they are. Each is shown as it is; the
// FATE line beside it says its fate (tests/corpus/fate_words.py reads this table).
constexpr const char* kFixedWordings[] = {
    "**FATAL**",
    "Error occured in importing ",
    "WARNING : Lower limit of frequency is blank on the deck.",
    "WARNING : Upper limit of frequency is blank on the deck.",
    "Points A and B are coincident.",
    "Points A and C are coincident.",
    "Points A and D are coincident.",
    "Points A, B and C are colinear.",
    "***WARNING: Point A or B can not be null in TRANSFORM",
    "...WARNING: >1 MPC independent Node, taking only the first node!",
    "Cannot be found in the node set list!",
    "***WARNING: The referenced NodeSet is not defined yet.",
    "Proceed with caution.",
};

bool HasFixedWording(const std::string& text) {
    for (const char* wording : kFixedWordings) {
        if (text.find(wording) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The one writer of fates: each with the message that says it, or with the line whose message
// names it. The message ends with the fate as its FATE line gives it (FateSaid), so the words
// the user reads and the record cannot differ; a text of fixed words is shown as it is.
class FateWriter {
  public:
    // The text as shown, its fate said at its end; empty, recording nothing, when the same fate
    // was said so already.
    static std::string Record(ImportListing& listing, FateRecord record, const std::string& text) {
        std::string said = HasFixedWording(text) ? text : text + FateSaid(record.fate, record.part);
        return listing.Fates().Record(std::move(record), said) ? said : std::string();
    }
    static void RecordNamedWith(ImportListing& listing, FateRecord record) {
        listing.Fates().Record(std::move(record), std::string());
    }
};

void WriteFateMessage(ImportListing& listing, Fate fate, const std::string& file, int line,
                      const std::string& text, const std::string& detail, const std::string& part) {
    const std::string said =
        FateWriter::Record(listing, {fate, file, line, part, detail, std::string(), 0}, text);
    if (!said.empty()) {
        ShowMessage(listing, said);
    }
}

void WriteFateMessageOfKind(ImportListing& listing, Fate fate, const std::string& file, int line,
                            const std::string& text, const char* kind, int blockLine,
                            const std::string& blockPlace, const std::string& detail,
                            const std::string& part) {
    const std::string said =
        FateWriter::Record(listing, {fate, file, line, part, detail, std::string(), 0}, text);
    if (said.empty()) {
        return;
    }
    const std::pair<std::string, int> key(kind != nullptr ? kind : "", blockLine);
    ImportFates::MessageRun& run = listing.Fates().MessageRuns()[key];
    if (run.shown < kMessagesOfAKind) {
        ++run.shown;
        ShowMessage(listing, said);
        return;
    }
    if (run.heldBack++ == 0) {
        run.place = blockPlace;
        listing.Fates().RunsHeldBack().push_back(key);
    }
}

void WriteHeldBackCounts(ImportListing& listing) {
    std::vector<std::pair<std::string, int>> runs;
    runs.swap(listing.Fates().RunsHeldBack());
    for (const std::pair<std::string, int>& key : runs) {
        ImportFates::MessageRun& run = listing.Fates().MessageRuns()[key];
        if (run.heldBack == 0) {
            continue;
        }
        ShowLine(listing,
                 TranslatedMessage(
                     "  ...WARNING : %s: %s more lines of this block are named as "
                     "the last %s above; each has its FATE line",
                     {run.place, std::to_string(run.heldBack), std::to_string(kMessagesOfAKind)}));
        run.heldBack = 0;
    }
}

bool WriteFateNamedWith(ImportListing& listing, Fate fate, const DeckLineMap& lines, int deckLine,
                        int withLine) {
    if (lines.KeywordLineAtOrBefore(deckLine) != lines.KeywordLineAtOrBefore(withLine)) {
        return false;
    }
    const std::string& file = lines.File(deckLine);
    const int line = lines.Line(deckLine);
    if (!listing.Fates().LostWhole(file, line)) {
        FateWriter::RecordNamedWith(listing, {fate, file, line, std::string(), std::string(),
                                              lines.File(withLine), lines.Line(withLine)});
    }
    return true;
}

void WriteFollowUpMessage(ImportListing& listing, const std::string& text) {
    ShowMessage(listing, text);
}

void WriteRunMessage(ImportListing& listing, const std::string& text) {
    ShowMessage(listing, text);
}

void WriteFateLines(ImportListing& listing) {
    WriteHeldBackCounts(listing);
    const ImportFates& fates = listing.Fates();
    if (fates.Records().empty()) {
        return;
    }
    WriteListingLine(listing, TranslatedMessage("   What became of the deck's lines that are not "
                                                "held as given, or held with a note:"));
    for (const FateRecord& record : fates.Records()) {
        WriteListingLine(listing, ImportFates::Line(record));
    }
}

}  // namespace PelmorOrvia
