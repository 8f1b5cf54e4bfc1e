#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace PelmorOrvia {

class DeckLineFile;
class DeckLineMap;
class ImportListing;

// Include expansion: before a deck is scanned, ExpandIncludeFiles copies it into a new file in
// which every include line is replaced by the lines of the file it names, and every line
// without a letter or digit (blank lines, "**" rulers) is left out. The import parses the file
// whose path it returns, or the deck itself when it returns an empty text, and deletes the
// returned file afterwards.
//
// Lines: read with DeckLineFile (a carriage return before a line feed belongs to the line end;
// lines of any length) and written each followed by a line feed.
//
// Include lines: a line whose first five characters, upper-cased, are "*INCL" (so *INCLUDE, but
// also *INCLINE). ResolveIncludeLine gives its file: the line needs a comma and an '=', and the
// name is every character after the first '=', blanks included ("INPUT= part.inp" names
// " part.inp"). A line without them is dropped without a word.
//   - Every name, at every depth, is taken relative to the input deck's folder (the deck's path
//     up to its last '/' or '\'), never to the process's working folder. A '\' in a name
//     separates folders as '/' does.
//   - An absolute name ("/etc/x", "\x") is not opened: it is reported as missing, as it would be
//     once appended to the deck's folder on the system the decks come from.
//   - A file that does not exist, is not a regular file, cannot be opened, or is the expanded
//     file itself, is reported on the listing: "Error opening ABAQUS include file. Please check
//     the following file ", the path and, in brackets, the include line's file and line; its
//     line is dropped and the copy goes on, so that every missing file is named. The caller
//     learns the count (missingFiles): a deck that lacks an include is never imported.
//   - Included files may include others down to five levels below the deck; the include lines
//     of the fifth level are copied as they stand (the parser then meets them as keywords it
//     does not know).
//
// The expanded file: "<deck>_inc" beside the deck, created new and private to the user (mode
// 0600). Nothing that exists is ever opened for writing: when a file or a link of that name is
// already there it stays untouched, and the copy goes to a new unique "<deck>_incXXXXXX" in the
// same folder instead.
//
// Bounded work: the expanded file grows to at most the larger of the floor (kExpandedSizeFloor
// unless the caller gives another) and kExpansionFactor times the bytes of the distinct files
// read (each file counted once, however often it is included), so decks that include their
// files once or a few times expand whatever their size, while a file included over and over is
// stopped. A file that includes a file it is being copied into (itself, or a file above it) ends
// the expansion: its lines would repeat until the depth runs out. A NUL character in any file ends
// the expansion too: decks are text, and a NUL is a damaged or foreign file.
//
// Failures, each one listing line, translated:
//   - the deck cannot be opened (or is no regular file, such as a FIFO or a device; nothing
//     waits for a writer or reads such a file): "Error opening ABAQUS input file.";
//   - the expanded deck would outgrow its bound: "Include expansion stopped: the expanded
//     deck would exceed <n> bytes (<file>, line <m>)", naming the include line reached;
//   - a file holds a NUL character: "<file>, line <m>: the line holds a NUL character";
//   - an include cycle: "<file>, line <m>: the include file <path> is already being read: the
//     files include each other";
//   - the expanded file cannot be created or written, a file cannot be read, or memory runs
//     out: "Error processing include file.".
// Each returns an empty text, removes the partly written file, and tells its kind in outcome:
// only after kCopyFailed may the caller read the deck itself instead (its lines are intact;
// only the copy could not be made).
enum class ExpansionOutcome {
    kExpanded,        // the path returned holds the expanded deck
    kDeckUnreadable,  // the deck cannot be opened or is no regular file
    kTooLarge,        // the expanded deck would outgrow its bound
    kNulCharacter,    // a file holds a NUL character
    kIncludeCycle,    // an include file includes a file it is copied into
    kTooDeep,         // include files nest deeper than the expansion reads
    kCopyFailed,      // the expanded file could not be made, written or read back
};

// Expanded decks are always allowed this many bytes: 4 GiB.
constexpr std::uint64_t kExpandedSizeFloor = std::uint64_t{4} << 30;
// ...and this many times the bytes of the distinct files read, when that is more.
constexpr std::uint64_t kExpansionFactor = 50;

// lines, when given, receives the origin of every line of the expanded deck (its file and its
// line there, DeckLineMap.h); missingFiles the count of include files that could not be opened.
std::string ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing,
                               ExpansionOutcome* outcome = nullptr,
                               std::uint64_t sizeFloor = kExpandedSizeFloor,
                               DeckLineMap* lines = nullptr, int* missingFiles = nullptr);

// The next line of the file, false at its end. The line is handed back as read when it holds
// an ASCII letter or digit, else as an empty text.
bool ReadMeaningfulLine(DeckLineFile& file, std::string& line);

// The path an include line names: the input folder followed by the name (see above); nothing
// when the line holds no comma or no '='.
std::optional<std::string> ResolveIncludeLine(const std::string& line,
                                              const std::string& inputDirectory);

// The folder part of a path: up to and including its last '/' or '\'; empty without one.
std::string InputDirectory(const std::string& path);

}  // namespace PelmorOrvia
