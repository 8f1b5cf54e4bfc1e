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

// Include expansion: before a deck is scanned, ExpandIncludeFiles reads it with every include
// line replaced by the lines of the file it names. Lines without a letter or digit (blank lines,
// "**" rulers) and comment lines are left out, so the scanner never meets a comment. Nothing is
// written to any file, and the expanded text is never held whole: the expansion first walks the
// files to check them (every failure below is found before the parse begins) and to map the
// lines; the parser then reads the expanded deck through ExpandedDeck::Stream, which walks the
// same files again, a buffer of lines at a time. When the second walk does not give what the
// first one did (a file changed, appeared or went in between), the stream ends there and
// ChangedWhileRead tells the caller, who must not take the deck as read.
//
// Lines: read with DeckLineFile (a carriage return before a line feed belongs to the line end)
// and kept each followed by a line feed. A line longer than kLongestDeckLine characters (the
// most the scanner takes of a line) ends the expansion; a comment line is passed over whatever
// its length, without being held.
//
// Include lines: a line whose first five characters, upper-cased, are "*INCL" (so *INCLUDE, but
// also *INCLINE). ResolveIncludeLine gives its file: the line needs a comma and an '=', and the
// name is what follows the first '=', without the blanks around it and the double quotes
// around it ("INPUT = part.inp ", "INPUT=\"part.inp\"" name "part.inp"; blanks inside the name
// stay). A line without them ("*INCLUDE" alone, "*INCLUDE INPUT=mesh.inp") names no
// file: "<file>, line <m>: the include line names no file; it is read as "*INCLUDE,
// INPUT=<file>"", counted with the missing files below.
//   - A relative name, at every depth, is taken relative to the input deck's folder (the deck's
//     path up to its last '/' or '\'), never to the process's working folder. A '\' in a name
//     separates folders as '/' does.
//   - An absolute name ("/runs/mesh.inp", "\runs\mesh.inp") names that file as it stands.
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
    kCutShort,        // a file ended before the size it had when it was opened
    kOutOfMemory,     // memory ran out
};

// Expanded decks are always allowed this many bytes: 16 MiB, a fraction of a second to gather
// even from tiny files included over and over.
constexpr std::uint64_t kExpandedSizeFloor = std::uint64_t{16} << 20;
// ...and this many times the bytes of the distinct files read, when that is more.
constexpr std::uint64_t kExpansionFactor = 10;
// The longest line the reader takes whole: the scanner keeps this many characters of a line.
constexpr std::size_t kLongestDeckLine = 1024;

class Expansion;
class ExpandedDeck;

// What a caller may want to see of every line of the expanded deck while the expansion checks
// it (without its line feed, in deck order): a look at the text before the parse that would
// otherwise walk the files once more.
using ExpandedLineVisitor = std::function<void(std::string_view)>;

// The work of ExpandIncludeFiles (below), which callers use.
ExpandedDeck RunExpansion(const std::string& inputPath, ImportListing& listing,
                          std::uint64_t sizeFloor, DeckLineMap* lines,
                          const ExpandedLineVisitor& visit = {});

// What one walk over the deck and its include files found.
struct ExpansionFacts {
    ExpansionOutcome outcome = ExpansionOutcome::kReadFailed;
    int missingFiles = 0;
    bool partForm = false;
    std::vector<FileIdentity> filesRead;
    // The bytes of the lines kept (each with its line feed) and the include files' charges.
    std::uint64_t keptBytes = 0;
};

// The include-expanded deck: what the checking walk found, and the means to read it again.
class ExpandedDeck {
  public:
    ExpandedDeck();
    ~ExpandedDeck();
    ExpandedDeck(ExpandedDeck&&) noexcept;
    ExpandedDeck& operator=(ExpandedDeck&&) noexcept;

    ExpansionOutcome Outcome() const { return facts_.outcome; }
    bool Expanded() const { return facts_.outcome == ExpansionOutcome::kExpanded; }
    // The deck was opened as a regular file (whatever happened after).
    bool DeckOpened() const { return !facts_.filesRead.empty(); }
    int MissingFiles() const { return facts_.missingFiles; }
    const std::vector<FileIdentity>& FilesRead() const { return facts_.filesRead; }
    // True when a keyword line names *PART, *ASSEMBLY or *INSTANCE.
    bool PartForm() const { return facts_.partForm; }

    // Calls visit with every line of the expanded deck (without its line feed), read again
    // from the files; nothing once Stream has been asked for.
    void ForEachLine(const std::function<void(std::string_view)>& visit) const;
    // The whole text, as ForEachLine gives it (for tests and small decks).
    std::string Text() const;
    // The text as a stream, read from the files a buffer at a time.
    std::istream& Stream();
    // True when, once the stream has ended, the files did not give what the expansion checked:
    // the deck is then not read whole.
    bool ChangedWhileRead() const { return changedWhileRead_; }

  private:
    friend ExpandedDeck RunExpansion(const std::string&, ImportListing&, std::uint64_t,
                                     DeckLineMap*, const ExpandedLineVisitor&);
    class ReplayBuffer;

    void Checked(std::string inputPath, std::uint64_t sizeFloor, ExpansionFacts facts);
    // A walk over the files again, without a word, noting what it finds in facts; null when
    // the expansion failed or the deck cannot be opened again.
    std::unique_ptr<Expansion> StartReplay(ExpansionFacts& facts) const;

    ExpansionFacts facts_;
    std::string inputPath_;
    std::uint64_t sizeFloor_ = 0;
    bool changedWhileRead_ = false;
    std::unique_ptr<ReplayBuffer> buffer_;
    std::unique_ptr<std::istream> stream_;
};

// lines, when given, receives the origin of every line of the expanded deck (its file and its
// line there, DeckLineMap.h) and sees every comment line (DeckLineMap::NoteComment); visit, when
// given, sees each line as the check walk keeps it. When the expansion fails, visit has seen the
// lines up to the failure only.
ExpandedDeck ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing,
                                std::uint64_t sizeFloor = kExpandedSizeFloor,
                                DeckLineMap* lines = nullptr,
                                const ExpandedLineVisitor& visit = {});

// The path an include line names: the name when absolute, else the input folder followed by
// the name (see above); nothing when the line holds no comma or no '='.
std::optional<std::string> ResolveIncludeLine(const std::string& line,
                                              const std::string& inputDirectory);

// The folder part of a path: up to and including its last '/' or '\'; empty without one.
std::string InputDirectory(const std::string& path);

}  // namespace PelmorOrvia
