#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reader/listing/ImportFates.h"

namespace PelmorOrvia {

class DeckLineMap;
class ImportListing;

// The reader's listing messages. Every message passes through the host's translation first.
// A message that carries a value gets it put in place of the first "%d" or "%s" of the
// translated text by hand: a translation is never used as a printf format, so a stray
// conversion in it does no harm, and deck text in the value is written as it stands. With
// several texts each goes in place of the first "%s" after the text before it, so a conversion
// inside a text is never filled. Like the reader's 256-character message buffer, a message
// holds at most kMessageLimit characters: one that would be longer loses the middle of its paths
// first (each keeps as much of its beginning as fits and its file name, "..." between them), and
// only what is still too long is cut at its end, so the place gives way before the meaning.
constexpr std::size_t kMessageLimit = 255;

std::string TranslatedMessage(const char* format);
std::string TranslatedMessage(const char* format, int value);
std::string TranslatedMessage(const char* format, const std::string& text);
std::string TranslatedMessage(const char* format, const std::string& first,
                              const std::string& second);
std::string TranslatedMessage(const char* format, const std::vector<std::string>& texts);

// One listing line: WriteText of the text, then EndLine.
void WriteListingLine(ImportListing& listing, const std::string& text);

// The kinds of message a listing carries besides its progress lines. Each is one listing line,
// and the same text, without its leading blanks and dots, on the host's status line, so that the
// user sees it whether the listing is open or not:
//   kFate      what became of a deck line, or of the whole deck: its fate recorded
//              (WriteFateMessage). Every warning or error about the deck's meaning is of this
//              kind: the counts and the verdict of the import are taken from the fates, never
//              from the messages.
//   kFollowUp  a line that goes with fates recorded already: the second line of a message that
//              recorded its fate, or the count of lines each recorded with its own
//              (WriteFollowUpMessage). It records nothing.
//   kRun       about the run, not about a line of the deck: the listing's own file cannot be
//              written, or the import's own count of records does not balance (a fault of the
//              import, which ends it as a failure) (WriteRunMessage). It records nothing.
// No other path writes a warning or an error to the listing.
enum class MessageKind { kFate, kFollowUp, kRun };
inline constexpr MessageKind kMessageKinds[] = {MessageKind::kFate, MessageKind::kFollowUp,
                                                MessageKind::kRun};

// The end of every fate's message: its fate as the FATE line gives it, word and part
// (" [left out]", " [changed: parameter GLOBAL]"). The writer adds it, so the words of a message
// say its fate by construction; a message's own words say why. A part longer than
// kSaidPartLimit characters (a set's many members) keeps its beginning and ends with "...": the
// FATE line gives it whole.
constexpr std::size_t kSaidPartLimit = 60;
std::string FateSaid(Fate fate, const std::string& part = std::string());

// A message about what became of a deck line (at file and line; 0 for a record of the whole deck
// or of no one line): shown with its fate said at its end (FateSaid), and its fate recorded in the
// listing's fates with part and detail (FateRecord: the part of the line, what a changed line
// became). The one way a fate is recorded with a message of its own. A fate recorded already (the
// same fate of the same line and part: a file included twice) is neither recorded nor shown again.
void WriteFateMessage(ImportListing& listing, Fate fate, const std::string& file, int line,
                      const std::string& text, const std::string& detail = std::string(),
                      const std::string& part = std::string());

// The most messages of one kind at one block that are shown: the fates of the lines past them are
// recorded as ever (each keeps its FATE line), and one line, written before the next other
// message (or with the fate lines at the end), gives their count.
constexpr int kMessagesOfAKind = 5;
// The same as WriteFateMessage for a message of a kind (the untranslated text it was made from)
// about a line of the block whose keyword line is blockLine (of the parsed deck), at blockPlace
// ("<file>, line <n>"): shown while the block has had fewer than kMessagesOfAKind of the kind.
void WriteFateMessageOfKind(ImportListing& listing, Fate fate, const std::string& file, int line,
                            const std::string& text, const char* kind, int blockLine,
                            const std::string& blockPlace,
                            const std::string& detail = std::string(),
                            const std::string& part = std::string());
// Writes the count line of every run of messages held back and not yet counted.
void WriteHeldBackCounts(ImportListing& listing);

// The fate of a data line (deckLine, of the parsed deck lines) that the message at withLine names
// with its block (each data line of a block left out whole, under the message at the block's
// keyword line): recorded at its own file and line, the line it goes with in the record, when
// both lines are of one block and once that line has its message of the fate (until then it
// waits: ImportFates::Record); nothing when the line has a fate that takes it whole already
// (ImportFates::LostWhole). False, recording nothing, when deckLine is of another block than
// withLine: the caller names the line itself.
bool WriteFateNamedWith(ImportListing& listing, Fate fate, const DeckLineMap& lines, int deckLine,
                        int withLine);
void WriteFollowUpMessage(ImportListing& listing, const std::string& text);
void WriteRunMessage(ImportListing& listing, const std::string& text);

// The listing's fates, one line each (ImportFates::Line), under a heading line; nothing when
// there are none.
void WriteFateLines(ImportListing& listing);

}  // namespace PelmorOrvia
