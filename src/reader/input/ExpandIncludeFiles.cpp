#include "reader/input/ExpandIncludeFiles.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "pelmor_api/services/HostServices.h"
#include "reader/base/DeckLineMap.h"
#include "reader/base/DeckText.h"
#include "reader/input/DeckLineFile.h"
#include "reader/input/ExpandedDeckFile.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {
namespace {

// Include files nest this deep at most (0 the deck itself): the cycle check stops files that
// include each other, this bound a chain of distinct files deeper than any deck needs. An
// include line deeper than that refuses the deck at its line.
constexpr int kLastIncludeDepth = 64;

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

// A keyword line begins with '*'; a comment line with "**".
bool IsKeywordLine(const std::string& line) {
    return !line.empty() && line[0] == '*' && (line.size() == 1 || line[1] != '*');
}

bool IsPathSeparator(char c) {
    return c == '/' || c == '\\';
}

// "<file>, line <n>" for a message; the path is never cut, however long.
std::string Place(const std::string& path, int lineNumber) {
    return path + ", " + TranslatedMessage("line %d", lineNumber);
}

// One expansion: the output, the folder names are taken from, the listing, and the bound on
// what it writes.
class Expansion {
  public:
    Expansion(ExpandedDeckFile& out, std::string directory, ImportListing& listing,
              std::uint64_t sizeFloor, DeckLineMap& lines)
        : out_(out),
          directory_(std::move(directory)),
          listing_(listing),
          sizeFloor_(sizeFloor),
          lines_(lines) {}

    // Copies the file, read from path, at the depth; false when the copy must stop, with
    // Outcome telling why.
    bool Copy(DeckLineFile& file, const std::string& path, int depth) {
        Count(file);
        opened_.push_back({file.Device(), file.Inode()});
        const bool copied = CopyLines(file, path, depth);
        opened_.pop_back();
        return copied;
    }

    ExpansionOutcome Outcome() const { return outcome_; }
    int MissingFiles() const { return missingFiles_; }

  private:
    bool CopyLines(DeckLineFile& file, const std::string& path, int depth) {
        const int fileIndex = lines_.FileIndex(path);
        std::string line;
        int lineNumber = 0;
        while (file.ReadLine(line)) {
            ++lineNumber;
            if (line.find('\0') != std::string::npos) {
                return Stop(ExpansionOutcome::kNulCharacter,
                            Place(path, lineNumber) + ": " +
                                TranslatedMessage("the line holds a NUL character"));
            }
            if (std::none_of(line.begin(), line.end(), IsLetterOrDigit)) {
                continue;
            }
            if (IsIncludeLine(line) && depth == kLastIncludeDepth) {
                return Stop(ExpansionOutcome::kTooDeep,
                            Place(path, lineNumber) + ": " +
                                TranslatedMessage("include files nest deeper than %s levels",
                                                  std::to_string(kLastIncludeDepth)));
            }
            if (!IsIncludeLine(line)) {
                if (!Write(line, path, lineNumber)) {
                    return false;
                }
                lines_.Add(fileIndex, lineNumber, IsKeywordLine(line));
            } else if (!Include(line, depth, Place(path, lineNumber))) {
                return false;
            }
        }
        return file.Failed() ? Stop(ExpansionOutcome::kCopyFailed, std::string()) : true;
    }

    // Counts the bytes of a file not read before.
    void Count(const DeckLineFile& file) {
        if (seen_.insert({file.Device(), file.Inode()}).second) {
            distinctBytes_ += file.Size();
        }
    }

    bool Write(const std::string& line, const std::string& path, int lineNumber) {
        const std::uint64_t bound = std::max(sizeFloor_, kExpansionFactor * distinctBytes_);
        written_ += line.size() + 1;
        if (written_ > bound) {
            return Stop(ExpansionOutcome::kTooLarge,
                        TranslatedMessage("Include expansion stopped: the expanded deck would "
                                          "exceed %s bytes",
                                          std::to_string(bound)) +
                            " (" + Place(path, lineNumber) + ")");
        }
        out_.WriteLine(line);
        return true;
    }

    bool Stop(ExpansionOutcome outcome, const std::string& message) {
        outcome_ = outcome;
        if (!message.empty()) {
            WriteListingMessage(listing_, message);
        }
        return false;
    }

    bool Include(const std::string& line, int depth, const std::string& place) {
        const std::optional<std::string> path = ResolveIncludeLine(line, directory_);
        if (!path) {
            return true;
        }
        DeckLineFile included;
        const bool absolute = IsPathSeparator((*path)[directory_.size()]);
        if (absolute || !included.Open(*path) || included.Is(out_.Device(), out_.Inode())) {
            ++missingFiles_;
            WriteListingMessage(
                listing_, HostServices::Translate(kIncludeMessage) + *path + " (" + place + ")");
            return true;
        }
        // A file that includes a file it is itself copied into would repeat its lines (loads
        // applied several times) until the depth runs out: the deck is not read.
        if (std::find(opened_.begin(), opened_.end(),
                      std::make_pair(included.Device(), included.Inode())) != opened_.end()) {
            return Stop(ExpansionOutcome::kIncludeCycle,
                        place + ": " +
                            TranslatedMessage("the include file %s is already being read: the "
                                              "files include each other",
                                              *path));
        }
        return Copy(included, *path, depth + 1);
    }

    ExpandedDeckFile& out_;
    std::string directory_;
    ImportListing& listing_;
    std::uint64_t sizeFloor_;
    DeckLineMap& lines_;
    int missingFiles_ = 0;
    std::uint64_t written_ = 0;
    std::uint64_t distinctBytes_ = 0;
    std::set<std::pair<dev_t, ino_t>> seen_;
    // The files being copied, the deck first.
    std::vector<std::pair<dev_t, ino_t>> opened_;
    ExpansionOutcome outcome_ = ExpansionOutcome::kExpanded;
};

}  // namespace

std::string InputDirectory(const std::string& path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

bool ReadMeaningfulLine(DeckLineFile& file, std::string& line) {
    if (!file.ReadLine(line)) {
        line.clear();
        return false;
    }
    if (std::none_of(line.begin(), line.end(), IsLetterOrDigit)) {
        line.clear();
    }
    return true;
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

std::string ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing,
                               ExpansionOutcome* outcome, std::uint64_t sizeFloor,
                               DeckLineMap* lines, int* missingFiles) {
    ExpansionOutcome unused = ExpansionOutcome::kExpanded;
    ExpansionOutcome& result = outcome != nullptr ? *outcome : unused;
    DeckLineMap ownLines;
    DeckLineMap& lineMap = lines != nullptr ? *lines : ownLines;
    lineMap.Reset(inputPath);
    int ownMissing = 0;
    int& missing = missingFiles != nullptr ? *missingFiles : ownMissing;
    missing = 0;
    DeckLineFile input;
    if (!input.Open(inputPath)) {
        WriteListingLine(listing, TranslatedMessage(kInputMessage));
        result = ExpansionOutcome::kDeckUnreadable;
        return std::string();
    }
    ExpandedDeckFile out;
    result = ExpansionOutcome::kCopyFailed;
    try {
        if (out.Create(inputPath)) {
            Expansion expansion(out, InputDirectory(inputPath), listing, sizeFloor, lineMap);
            const bool copied = expansion.Copy(input, inputPath, 0);
            missing = expansion.MissingFiles();
            if (!copied && expansion.Outcome() != ExpansionOutcome::kCopyFailed) {
                result = expansion.Outcome();
                out.Remove();
                return std::string();
            }
            if (copied && out.Finish()) {
                result = ExpansionOutcome::kExpanded;
                return out.Path();
            }
        }
    } catch (const std::exception&) {
        // memory ran out: reported as any other failure of the copy
    }
    out.Remove();
    WriteListingLine(listing, TranslatedMessage(kProcessingMessage));
    return std::string();
}

}  // namespace PelmorOrvia
