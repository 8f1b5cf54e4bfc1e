#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pelmor_api/base/DerivedFile.h"

namespace PelmorOrvia {

class DeckLineMap;
class ImportListing;

// Include expansion: before a deck is scanned, ExpandIncludeFiles reads it into memory with
// every include line replaced by the lines of the file it names. Lines without a letter or
// digit (blank lines, "**" rulers) and comment lines are left out, so the scanner never meets a
// comment. Nothing is written to any file: the expanded deck lives in memory (ExpandedDeck),
// and the parser reads it from there, the memory going back piece by piece as it is read.
//
// Lines: read with DeckLineFile (a carriage return before a line feed belongs to the line end)
// and kept each followed by a line feed. A line longer than kLongestDeckLine characters (the
// most the scanner takes of a line) ends the expansion; a comment line is passed over whatever
// its length, without being held.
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
//   - A file that does not exist, is not a regular file or cannot be opened is reported on the
//     listing: "Error opening ABAQUS include file. Please check the following file ", the path
//     and, in brackets, the include line's file and line; its line is dropped and the
//     expansion goes on, so that every missing file is named. The caller learns the count
//     (MissingFiles): a deck that lacks an include is never imported.
//   - Included files may include others down to five levels below the deck; the include lines
//     of the fifth level are kept as they stand (the parser then meets them as keywords it
//     does not know).
//
// Files read: FilesRead names every file the expansion opened (device and inode), the deck
// first, so that no file the import writes (its listing) is ever one of them.
//
// Bounded work: the expanded deck grows to at most the larger of the floor (kExpandedSizeFloor
// unless the caller gives another) and kExpansionFactor times the bytes of the distinct files
// read (each file counted once, however often it is included); each include file opened counts
// as 1 KiB of expanded text besides its lines, for the work of opening it. So decks that include
// their files once or a few times expand whatever their size, while a small set of files that
// include each other over and over is stopped within a second or two. A file that includes a file
// it is being read into (itself, or a file above it) ends the expansion: its lines would repeat
// until the depth runs out. A NUL character in any file ends the expansion too: decks are text,
// and a NUL is a damaged or foreign file.
//
// Failures, each one listing line, translated:
//   - the deck cannot be opened (or is no regular file, such as a FIFO or a device; nothing
//     waits for a writer or reads such a file): "Error opening ABAQUS input file.";
//   - the expanded deck would outgrow its bound: "Include expansion stopped: the expanded
//     deck would exceed <n> bytes (<file>, line <m>)", naming the include line reached;
//   - a file holds a NUL character: "<file>, line <m>: the line holds a NUL character";
//   - a line is too long: "<file>, line <m>: the line is longer than <n> characters";
//   - an include cycle: "<file>, line <m>: the include file <path> is already being read: the
//     files include each other";
//   - a file cannot be read: "Error processing include file.";
//   - memory runs out: "<file>, line <m>: out of memory while reading the line".
// Each leaves the expanded deck empty and tells its kind in Outcome.
enum class ExpansionOutcome {
    kExpanded,        // the expanded deck is there to read
    kDeckUnreadable,  // the deck cannot be opened or is no regular file
    kTooLarge,        // the expanded deck would outgrow its bound
    kNulCharacter,    // a file holds a NUL character
    kLineTooLong,     // a line is longer than kLongestDeckLine characters
    kIncludeCycle,    // an include file includes a file it is read into
    kTooDeep,         // include files nest deeper than the expansion reads
    kReadFailed,      // a file could not be read
    kOutOfMemory,     // memory ran out
};

// Expanded decks are always allowed this many bytes: 16 MiB, a fraction of a second to gather
// even from tiny files included over and over.
constexpr std::uint64_t kExpandedSizeFloor = std::uint64_t{16} << 20;
// ...and this many times the bytes of the distinct files read, when that is more.
constexpr std::uint64_t kExpansionFactor = 10;
// The longest line the reader takes whole: the scanner keeps this many characters of a line.
constexpr std::size_t kLongestDeckLine = 1024;

// The include-expanded deck in memory, in pieces that each hold whole lines.
class ExpandedDeck {
  public:
    ExpandedDeck();
    ~ExpandedDeck();
    ExpandedDeck(ExpandedDeck&&) noexcept;
    ExpandedDeck& operator=(ExpandedDeck&&) noexcept;

    ExpansionOutcome Outcome() const { return outcome_; }
    bool Expanded() const { return outcome_ == ExpansionOutcome::kExpanded; }
    // The deck was opened as a regular file (whatever happened after).
    bool DeckOpened() const { return !filesRead_.empty(); }
    int MissingFiles() const { return missingFiles_; }
    const std::vector<FileIdentity>& FilesRead() const { return filesRead_; }
    // True when a keyword line names *PART, *ASSEMBLY or *INSTANCE.
    bool PartForm() const { return partForm_; }

    // Calls visit with every line (without its line feed) not yet read through Stream.
    void ForEachLine(const std::function<void(std::string_view)>& visit) const;
    // The whole text not yet read through Stream (for tests and small decks).
    std::string Text() const;
    // The text as a stream; each piece is let go once the stream has passed it.
    std::istream& Stream();

  private:
    friend class Expansion;
    class PieceBuffer;

    ExpansionOutcome outcome_ = ExpansionOutcome::kReadFailed;
    int missingFiles_ = 0;
    bool partForm_ = false;
    std::vector<FileIdentity> filesRead_;
    std::vector<std::string> pieces_;
    std::unique_ptr<PieceBuffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

// lines, when given, receives the origin of every line of the expanded deck (its file and its
// line there, DeckLineMap.h).
ExpandedDeck ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing,
                                std::uint64_t sizeFloor = kExpandedSizeFloor,
                                DeckLineMap* lines = nullptr);

// The path an include line names: the input folder followed by the name (see above); nothing
// when the line holds no comma or no '='.
std::optional<std::string> ResolveIncludeLine(const std::string& line,
                                              const std::string& inputDirectory);

// The folder part of a path: up to and including its last '/' or '\'; empty without one.
std::string InputDirectory(const std::string& path);

}  // namespace PelmorOrvia
