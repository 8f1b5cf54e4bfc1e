#include "reader/input/ExpandIncludeFiles.h"

#include <algorithm>
#include <new>
#include <set>
#include <streambuf>
#include <utility>

#include "pelmor_api/services/HostServices.h"
#include "reader/base/DeckLineMap.h"
#include "reader/base/DeckText.h"
#include "reader/input/DeckLineFile.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {

// Reads the pieces in turn, letting each go once it has been read.
class ExpandedDeck::PieceBuffer : public std::streambuf {
  public:
    explicit PieceBuffer(std::vector<std::string>& pieces) : pieces_(pieces) {}

  protected:
    int_type underflow() override {
        if (gptr() != nullptr && gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        while (next_ < pieces_.size()) {
            if (next_ > 0) {
                std::string().swap(pieces_[next_ - 1]);
            }
            std::string& piece = pieces_[next_++];
            if (!piece.empty()) {
                setg(piece.data(), piece.data(), piece.data() + piece.size());
                return traits_type::to_int_type(*gptr());
            }
        }
        if (next_ > 0) {
            std::string().swap(pieces_[next_ - 1]);
        }
        setg(nullptr, nullptr, nullptr);
        return traits_type::eof();
    }

  private:
    std::vector<std::string>& pieces_;
    std::size_t next_ = 0;
};

namespace {

// Include files nest this deep at most (0 the deck itself): the cycle check stops files that
// include each other, this bound a chain of distinct files deeper than any deck needs. An
// include line deeper than that refuses the deck at its line.
constexpr int kLastIncludeDepth = 64;
// What opening an include file counts for against the expansion's bound, in bytes.
constexpr std::uint64_t kIncludeCost = 1024;
// The expanded text is kept in pieces of about this size, each of whole lines.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

constexpr const char* kInputMessage = "Error opening ABAQUS input file.";
constexpr const char* kIncludeMessage =
    "Error opening ABAQUS include file. Please check the following file ";
constexpr const char* kProcessingMessage = "Error processing include file.";

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// *INCLUDE, and any other line that begins with *INCL in any case.
bool IsIncludeLine(const std::string& line) {
    return line.size() >= 5 && UpperCaseCopy(line.substr(0, 5)) == "*INCL";
}

// A keyword line begins with '*' (a comment line, with "**", never comes this far).
bool IsKeywordLine(const std::string& line) {
    return !line.empty() && line[0] == '*';
}

// A keyword line of part and assembly form: *PART, *ASSEMBLY or *INSTANCE.
bool IsPartFormKeyword(const std::string& line) {
    const std::string head = UpperCaseCopy(line.substr(0, 10));
    return BeginsWith(head, "*PART") || BeginsWith(head, "*ASSEMBLY") ||
           BeginsWith(head, "*INSTANCE");
}

bool IsPathSeparator(char c) {
    return c == '/' || c == '\\';
}

// "<file>, line <n>" for a message; the path is never cut, however long.
std::string Place(const std::string& path, int lineNumber) {
    return path + ", " + TranslatedMessage("line %d", lineNumber);
}

}  // namespace

// One expansion: the deck it fills, the folder names are taken from, the listing, and the bound
// on what it keeps.
class Expansion {
  public:
    Expansion(ExpandedDeck& out, std::string directory, ImportListing& listing,
              std::uint64_t sizeFloor, DeckLineMap& lines)
        : out_(out),
          directory_(std::move(directory)),
          listing_(listing),
          sizeFloor_(sizeFloor),
          lines_(lines) {}

    // Reads the file, from path, into the deck at the depth; false when the expansion must
    // stop, with the deck's outcome telling why.
    bool Copy(DeckLineFile& file, const std::string& path, int depth) {
        const FileIdentity identity{file.Device(), file.Inode()};
        if (std::find(out_.filesRead_.begin(), out_.filesRead_.end(), identity) ==
            out_.filesRead_.end()) {
            out_.filesRead_.push_back(identity);
            distinctBytes_ += file.Size();
        }
        file.SetLongestLine(kLongestDeckLine);
        opened_.push_back(identity);
        const bool copied = CopyLines(file, path, depth);
        opened_.pop_back();
        return copied;
    }

    // The whole expansion of the deck at inputPath.
    static ExpandedDeck Run(const std::string& inputPath, ImportListing& listing,
                            std::uint64_t sizeFloor, DeckLineMap* lines) {
        ExpandedDeck deck;
        DeckLineMap ownLines;
        DeckLineMap& lineMap = lines != nullptr ? *lines : ownLines;
        lineMap.Reset(inputPath);
        DeckLineFile input;
        if (!input.Open(inputPath)) {
            WriteListingLine(listing, TranslatedMessage(kInputMessage));
            deck.outcome_ = ExpansionOutcome::kDeckUnreadable;
            return deck;
        }
        deck.outcome_ = ExpansionOutcome::kExpanded;
        Expansion expansion(deck, InputDirectory(inputPath), listing, sizeFloor, lineMap);
        bool copied = false;
        try {
            copied = expansion.Copy(input, inputPath, 0);
        } catch (const std::bad_alloc&) {
            std::vector<std::string>().swap(deck.pieces_);
            expansion.OutOfMemory();
        }
        if (!copied) {
            std::vector<std::string>().swap(deck.pieces_);
        }
        return deck;
    }

    // Stops for memory that ran out while the line of the file was read.
    void OutOfMemory() {
        Stop(ExpansionOutcome::kOutOfMemory,
             Place(path_, lineNumber_) + ": " +
                 TranslatedMessage("out of memory while reading the line"));
    }

  private:
    bool CopyLines(DeckLineFile& file, const std::string& path, int depth) {
        const int fileIndex = lines_.FileIndex(path);
        std::string line;
        int lineNumber = 0;
        for (;;) {
            const DeckLineFile::Line read = file.ReadLine(line);
            ++lineNumber;
            path_ = path;
            lineNumber_ = lineNumber;
            switch (read) {
                case DeckLineFile::Line::kEnd:
                    return true;
                case DeckLineFile::Line::kComment:
                    continue;
                case DeckLineFile::Line::kFailed:
                    return Stop(ExpansionOutcome::kReadFailed,
                                TranslatedMessage(kProcessingMessage));
                case DeckLineFile::Line::kNul:
                    return Stop(ExpansionOutcome::kNulCharacter,
                                Place(path, lineNumber) + ": " +
                                    TranslatedMessage("the line holds a NUL character"));
                case DeckLineFile::Line::kTooLong:
                    return Stop(ExpansionOutcome::kLineTooLong,
                                Place(path, lineNumber) + ": " +
                                    TranslatedMessage("the line is longer than %s characters",
                                                      std::to_string(kLongestDeckLine)));
                case DeckLineFile::Line::kText:
                    break;
            }
            if (std::none_of(line.begin(), line.end(), IsLetterOrDigit)) {
                continue;
            }
            const bool include = IsIncludeLine(line);
            if (include && depth == kLastIncludeDepth) {
                return Stop(ExpansionOutcome::kTooDeep,
                            Place(path, lineNumber) + ": " +
                                TranslatedMessage("include files nest deeper than %s levels",
                                                  std::to_string(kLastIncludeDepth)));
            }
            if (!include) {
                if (!Keep(line, path, lineNumber)) {
                    return false;
                }
                const bool keyword = IsKeywordLine(line);
                out_.partForm_ = out_.partForm_ || (keyword && IsPartFormKeyword(line));
                lines_.Add(fileIndex, lineNumber, keyword);
            } else if (!Include(line, depth, Place(path, lineNumber))) {
                return false;
            }
        }
    }

    // Adds bytes to the expanded deck's size; false, with the expansion stopped at the line of
    // the file, when that passes the bound.
    bool Charge(std::uint64_t bytes, const std::string& path, int lineNumber) {
        const std::uint64_t bound = std::max(sizeFloor_, kExpansionFactor * distinctBytes_);
        kept_ += bytes;
        if (kept_ <= bound) {
            return true;
        }
        return Stop(ExpansionOutcome::kTooLarge,
                    TranslatedMessage("Include expansion stopped: the expanded deck would "
                                      "exceed %s bytes",
                                      std::to_string(bound)) +
                        " (" + Place(path, lineNumber) + ")");
    }

    bool Keep(const std::string& line, const std::string& path, int lineNumber) {
        if (!Charge(line.size() + 1, path, lineNumber)) {
            return false;
        }
        std::vector<std::string>& pieces = out_.pieces_;
        if (pieces.empty() || pieces.back().size() + line.size() + 1 > pieces.back().capacity()) {
            pieces.emplace_back();
            pieces.back().reserve(std::max(kPieceSize, line.size() + 1));
        }
        pieces.back().append(line).push_back('\n');
        return true;
    }

    bool Stop(ExpansionOutcome outcome, const std::string& message) {
        out_.outcome_ = outcome;
        WriteListingMessage(listing_, message);
        return false;
    }

    bool Include(const std::string& line, int depth, const std::string& place) {
        const std::optional<std::string> path = ResolveIncludeLine(line, directory_);
        if (!path) {
            return true;
        }
        DeckLineFile included;
        const bool absolute = IsPathSeparator((*path)[directory_.size()]);
        if (absolute || !included.Open(*path)) {
            ++out_.missingFiles_;
            WriteListingMessage(
                listing_, HostServices::Translate(kIncludeMessage) + *path + " (" + place + ")");
            return true;
        }
        // A file that includes a file it is itself read into would repeat its lines (loads
        // applied several times) until the depth runs out: the deck is not read.
        if (std::find(opened_.begin(), opened_.end(),
                      FileIdentity{included.Device(), included.Inode()}) != opened_.end()) {
            return Stop(ExpansionOutcome::kIncludeCycle,
                        place + ": " +
                            TranslatedMessage("the include file %s is already being read: the "
                                              "files include each other",
                                              *path));
        }
        // Opening a file is work of its own, whatever the file holds: it counts against the
        // bound as kIncludeCost bytes of expanded text.
        if (!Charge(kIncludeCost, path_, lineNumber_)) {
            return false;
        }
        return Copy(included, *path, depth + 1);
    }

    ExpandedDeck& out_;
    std::string directory_;
    ImportListing& listing_;
    std::uint64_t sizeFloor_;
    DeckLineMap& lines_;
    std::uint64_t kept_ = 0;
    std::uint64_t distinctBytes_ = 0;
    // The files being read, the deck first.
    std::vector<FileIdentity> opened_;
    // The file and line being read, for a message about memory.
    std::string path_;
    int lineNumber_ = 0;
};

ExpandedDeck::ExpandedDeck() = default;
ExpandedDeck::~ExpandedDeck() = default;
ExpandedDeck::ExpandedDeck(ExpandedDeck&&) noexcept = default;
ExpandedDeck& ExpandedDeck::operator=(ExpandedDeck&&) noexcept = default;

void ExpandedDeck::ForEachLine(const std::function<void(std::string_view)>& visit) const {
    for (const std::string& piece : pieces_) {
        std::string_view rest(piece);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            visit(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
}

std::string ExpandedDeck::Text() const {
    std::string text;
    for (const std::string& piece : pieces_) {
        text += piece;
    }
    return text;
}

std::istream& ExpandedDeck::Stream() {
    if (stream_ == nullptr) {
        buffer_ = std::make_unique<PieceBuffer>(pieces_);
        stream_ = std::make_unique<std::istream>(buffer_.get());
    }
    return *stream_;
}

std::string InputDirectory(const std::string& path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::optional<std::string> ResolveIncludeLine(const std::string& line,
                                              const std::string& inputDirectory) {
    const std::size_t equals = line.find('=');
    if (line.find(',') == std::string::npos || equals == std::string::npos) {
        return std::nullopt;
    }
    std::string name = line.substr(equals + 1);
    std::replace(name.begin(), name.end(), '\\', '/');
    return inputDirectory + name;
}

ExpandedDeck ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing,
                                std::uint64_t sizeFloor, DeckLineMap* lines) {
    return Expansion::Run(inputPath, listing, sizeFloor, lines);
}

}  // namespace PelmorOrvia
