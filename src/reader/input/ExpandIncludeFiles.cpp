#include "reader/input/ExpandIncludeFiles.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "pelmor_api/services/HostServices.h"
#include "reader/base/DeckText.h"
#include "reader/input/DeckLineFile.h"
#include "reader/input/ExpandedDeckFile.h"
#include "reader/listing/ImportListing.h"
#include "reader/listing/ListingMessage.h"

namespace PelmorOrvia {
namespace {

// Include lines of this depth (0 the deck itself) are copied as they stand.
constexpr int kLastIncludeDepth = 5;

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

bool IsPathSeparator(char c) {
    return c == '/' || c == '\\';
}

// One expansion: the output, the folder names are taken from, and the listing.
class Expansion {
  public:
    Expansion(ExpandedDeckFile& out, std::string directory, ImportListing& listing)
        : out_(out), directory_(std::move(directory)), listing_(listing) {}

    // Copies the file at the depth; false when a read failed.
    bool Copy(DeckLineFile& file, int depth) {
        std::string line;
        while (ReadMeaningfulLine(file, line)) {
            if (line.empty()) {
                continue;
            }
            if (depth == kLastIncludeDepth || !IsIncludeLine(line)) {
                out_.WriteLine(line);
            } else if (!Include(line, depth)) {
                return false;
            }
        }
        return !file.Failed();
    }

  private:
    bool Include(const std::string& line, int depth) {
        const std::optional<std::string> path = ResolveIncludeLine(line, directory_);
        if (!path) {
            return true;
        }
        DeckLineFile included;
        const bool absolute = IsPathSeparator((*path)[directory_.size()]);
        if (absolute || !included.Open(*path) || included.Is(out_.Device(), out_.Inode())) {
            listing_.WriteText(HostServices::Translate(kIncludeMessage)).WriteText(*path).EndLine();
            return true;
        }
        return Copy(included, depth + 1);
    }

    ExpandedDeckFile& out_;
    std::string directory_;
    ImportListing& listing_;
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

std::string ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing) {
    DeckLineFile input;
    if (!input.Open(inputPath)) {
        WriteListingLine(listing, TranslatedMessage(kInputMessage));
        return std::string();
    }
    ExpandedDeckFile out;
    try {
        if (out.Create(inputPath)) {
            Expansion expansion(out, InputDirectory(inputPath), listing);
            if (expansion.Copy(input, 0) && out.Finish()) {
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
