#include "reader/input/ExpandIncludeFiles.h"

#include <algorithm>
#include <filesystem>
#include <memory>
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

namespace {

// Include files nest this deep at most (0 the deck itself): the cycle check stops files that
// include each other, this bound a chain of distinct files deeper than any deck needs. An
// include line deeper than that refuses the deck at its line.
constexpr int kLastIncludeDepth = 64;
// What opening an include file counts for against the expansion's bound, in bytes.
constexpr std::uint64_t kIncludeCost = 1024;

constexpr const char* kInputMessage = "Error opening ABAQUS input file.";
constexpr const char* kIncludeMessage =
    "Error opening ABAQUS include file. Please check the following file ";
constexpr const char* kProcessingMessage = "Error processing include file.";

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether the line begins with the upper-case word, in any case.
bool BeginsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = line[i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != word[i]) {
            return false;
        }
    }
    return true;
}

// *INCLUDE, and any other line that begins with *INCL in any case.
bool IsIncludeLine(std::string_view line) {
    return BeginsWithWord(line, "*INCL");
}

// A keyword line begins with '*' (a comment line, with "**", never comes this far).
bool IsKeywordLine(std::string_view line) {
    return !line.empty() && line[0] == '*';
}

// A keyword line of part and assembly form: *PART, *ASSEMBLY or *INSTANCE.
bool IsPartFormKeyword(std::string_view line) {
    return BeginsWithWord(line, "*PART") || BeginsWithWord(line, "*ASSEMBLY") ||
           BeginsWithWord(line, "*INSTANCE");
}

// "<file>, line <n>" for a message; the path is never cut, however long.
std::string Place(const std::string& path, int lineNumber) {
    return path + ", " + TranslatedMessage("line %d", lineNumber);
}

}  // namespace

// One walk over the deck and its include files, giving the lines to keep one at a time (Next).
// The first walk (the check) writes the listing messages, the line map and the facts the deck
// answers (outcome, missing files, files read, part form); a replay walks the same files again
// without a word, to hand the lines to the parser, and only notes its own facts.
class Expansion {
  public:
    Expansion(ExpansionFacts& facts, std::string directory, ImportListing* listing,
              std::uint64_t sizeFloor, DeckLineMap* lines)
        : facts_(facts),
          directory_(std::move(directory)),
          listing_(listing),
          sizeFloor_(sizeFloor),
          lines_(lines),
          bound_(sizeFloor) {}

    // Opens the deck as the first file; false, with the outcome set, when it cannot be.
    bool Start(const std::string& inputPath) {
        auto frame = std::make_unique<Frame>();
        if (!frame->file.Open(inputPath)) {
            if (listing_ != nullptr) {
                WriteListingLine(*listing_, TranslatedMessage(kInputMessage));
            }
            facts_.outcome = ExpansionOutcome::kDeckUnreadable;
            return false;
        }
        facts_.outcome = ExpansionOutcome::kExpanded;
        Push(std::move(frame), inputPath);
        return true;
    }

    // The next line to keep (without its line end), in place: valid until the next call; false
    // at the end of the deck (the outcome stays kExpanded) or when the expansion stops (the
    // outcome says why).
    bool Next(std::string_view& line) {
        try {
            return NextLine(line);
        } catch (const std::bad_alloc&) {
            frames_.clear();
            Stop(ExpansionOutcome::kOutOfMemory, path_, lineNumber_,
                 Place(path_, lineNumber_) + ": " +
                     TranslatedMessage("out of memory while reading the line"));
            return false;
        }
    }

  private:
    // A file being read: the deck at the bottom, the include file being read at the top.
    struct Frame {
        DeckLineFile file;
        std::string path;
        int fileIndex = 0;
        int lineNumber = 0;
    };

    void Push(std::unique_ptr<Frame> frame, const std::string& path) {
        const FileIdentity identity{frame->file.Device(), frame->file.Inode()};
        if (std::find(facts_.filesRead.begin(), facts_.filesRead.end(), identity) ==
            facts_.filesRead.end()) {
            facts_.filesRead.push_back(identity);
            distinctBytes_ += frame->file.Size();
            bound_ = std::max(sizeFloor_, kExpansionFactor * distinctBytes_);
            if (listing_ != nullptr) {
                // The check walk: no file the module derives may ever be this one.
                NoteFilesRead({path});
            }
        }
        frame->file.SetLongestLine(kLongestDeckLine);
        frame->path = path;
        frame->fileIndex = lines_ != nullptr ? lines_->FileIndex(path) : 0;
        frames_.push_back(std::move(frame));
        pathFrame_ = nullptr;
    }

    bool NextLine(std::string_view& line) {
        while (!frames_.empty()) {
            Frame& frame = *frames_.back();
            const DeckLineFile::Line read = frame.file.ReadLine(line);
            const int lineNumber = ++frame.lineNumber;
            if (&frame != pathFrame_) {
                // The path is copied when another file is read, not for every line.
                path_ = frame.path;
                pathFrame_ = &frame;
            }
            lineNumber_ = lineNumber;
            switch (read) {
                case DeckLineFile::Line::kEnd:
                    frames_.pop_back();
                    pathFrame_ = nullptr;
                    continue;
                case DeckLineFile::Line::kComment:
                    if (lines_ != nullptr) {
                        lines_->NoteComment(line);
                    }
                    continue;
                case DeckLineFile::Line::kFailed:
                    return Stop(ExpansionOutcome::kReadFailed, frame.path, lineNumber,
                                TranslatedMessage(kProcessingMessage));
                case DeckLineFile::Line::kCutShort:
                    // Part of the file is gone (another process cut it meanwhile): its lines
                    // are never taken for the whole deck.
                    return Stop(ExpansionOutcome::kCutShort, frame.path, lineNumber,
                                Place(frame.path, lineNumber) + ": " +
                                    TranslatedMessage("the file ended after %s of the %s bytes "
                                                      "it held when it was opened: it was cut "
                                                      "short while it was read",
                                                      {std::to_string(frame.file.BytesRead()),
                                                       std::to_string(frame.file.Size())}));
                case DeckLineFile::Line::kNul:
                    return Stop(ExpansionOutcome::kNulCharacter, frame.path, lineNumber,
                                Place(frame.path, lineNumber) + ": " +
                                    TranslatedMessage("the line holds a NUL character"));
                case DeckLineFile::Line::kTooLong:
                    return Stop(ExpansionOutcome::kLineTooLong, frame.path, lineNumber,
                                Place(frame.path, lineNumber) + ": " +
                                    TranslatedMessage("the line is longer than %s characters",
                                                      std::to_string(kLongestDeckLine)));
                case DeckLineFile::Line::kText:
                    break;
            }
            if (std::none_of(line.begin(), line.end(), IsLetterOrDigit)) {
                continue;
            }
            const int depth = static_cast<int>(frames_.size()) - 1;
            const bool include = IsIncludeLine(line);
            if (include && depth == kLastIncludeDepth) {
                return Stop(ExpansionOutcome::kTooDeep, frame.path, lineNumber,
                            Place(frame.path, lineNumber) + ": " +
                                TranslatedMessage("include files nest deeper than %s levels",
                                                  std::to_string(kLastIncludeDepth)));
            }
            if (include) {
                if (!Include(line, frame.path, lineNumber)) {
                    return false;
                }
                continue;
            }
            if (!Charge(line.size() + 1, frame.path, lineNumber)) {
                return false;
            }
            const bool keyword = IsKeywordLine(line);
            facts_.partForm = facts_.partForm || (keyword && IsPartFormKeyword(line));
            if (lines_ != nullptr) {
                lines_->Add(frame.fileIndex, lineNumber, keyword);
            }
            return true;
        }
        return false;
    }

    // Adds bytes to the expanded deck's size; false, with the expansion stopped at the line of
    // the file, when that passes the bound.
    bool Charge(std::uint64_t bytes, const std::string& path, int lineNumber) {
        facts_.keptBytes += bytes;
        return facts_.keptBytes <= bound_ || Overcharged(path, lineNumber);
    }

    // The expansion stopped at the line whose bytes passed the bound: false.
    bool Overcharged(const std::string& path, int lineNumber) {
        const std::uint64_t bound = bound_;
        return Stop(ExpansionOutcome::kTooLarge, path, lineNumber,
                    TranslatedMessage("Include expansion stopped: the expanded deck would "
                                      "exceed %s bytes",
                                      std::to_string(bound)) +
                        " (" + Place(path, lineNumber) + ")");
    }

    // The expansion stopped at the line of the file: the deck is refused there. (The path is a
    // copy: it may be a frame's own, and the frames go first.)
    bool Stop(ExpansionOutcome outcome, std::string path, int lineNumber,
              const std::string& message) {
        facts_.outcome = outcome;
        frames_.clear();
        Name(Fate::kRefused, path, lineNumber, message);
        return false;
    }

    void Name(Fate fate, const std::string& path, int lineNumber,
              const std::string& message) const {
        if (listing_ != nullptr) {
            WriteFateMessage(*listing_, fate, path, lineNumber, message);
        }
    }

    bool Include(std::string_view line, const std::string& includer, int lineNumber) {
        const std::string place = Place(includer, lineNumber);
        const std::optional<std::string> path = ResolveIncludeLine(std::string(line), directory_);
        if (!path) {
            // "*INCLUDE" alone, or "*INCLUDE INPUT=mesh.inp" without its comma: the deck names a
            // file the expansion cannot find the name of, and lacks its lines all the same.
            // The deck is refused for it (ExpandedDeck::MissingFiles).
            ++facts_.missingFiles;
            Name(Fate::kRefused, includer, lineNumber,
                 place + ": " +
                     TranslatedMessage("the include line names no file; it is read as "
                                       "\"*INCLUDE, INPUT=<file>\""));
            return true;
        }
        NoteFileBesideIncluder(line, *path, includer, lineNumber);
        auto included = std::make_unique<Frame>();
        if (!included->file.Open(*path)) {
            ++facts_.missingFiles;
            Name(Fate::kRefused, includer, lineNumber,
                 HostServices::Translate(kIncludeMessage) + *path + " (" + place + ")");
            return true;
        }
        // A file that includes a file it is itself read into would repeat its lines (loads
        // applied several times) until the depth runs out: the deck is not read.
        const bool opened =
            std::any_of(frames_.begin(), frames_.end(), [&](const std::unique_ptr<Frame>& f) {
                return included->file.Is(f->file.Device(), f->file.Inode());
            });
        if (opened) {
            return Stop(ExpansionOutcome::kIncludeCycle, includer, lineNumber,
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
        Push(std::move(included), *path);
        return true;
    }

    // ccx takes an include file's name in the folder it runs in, and so does the import in the
    // deck's folder (the two agree where ccx runs beside the deck, as a user runs it). A nested
    // include file's name that names another file beside the file that includes it is no part
    // of that reading, but a reader might take it so: the file read and the one beside are
    // named, so that the two readings are never silently taken for one.
    void NoteFileBesideIncluder(std::string_view line, const std::string& path,
                                const std::string& includer, int lineNumber) const {
        if (listing_ == nullptr || frames_.size() < 2) {
            return;
        }
        const std::optional<std::string> beside =
            ResolveIncludeLine(std::string(line), InputDirectory(frames_.back()->path));
        std::error_code error;
        if (!beside || *beside == path || !std::filesystem::is_regular_file(*beside, error) ||
            std::filesystem::equivalent(*beside, path, error)) {
            return;
        }
        // The paths stand outside the translated texts, so that a message is never cut.
        Name(Fate::kNoted, includer, lineNumber,
             Place(includer, lineNumber) + ": " +
                 HostServices::Translate("the include file is taken in the deck's folder, as the "
                                         "solver run there takes it: ") +
                 path +
                 HostServices::Translate("; the file of that name beside the file that includes it "
                                         "is not read: ") +
                 *beside);
    }

    ExpansionFacts& facts_;
    std::string directory_;
    ImportListing* listing_;
    std::uint64_t sizeFloor_;
    DeckLineMap* lines_;
    std::uint64_t distinctBytes_ = 0;
    // What the expanded deck may grow to: the larger of the floor and kExpansionFactor times
    // distinctBytes_.
    std::uint64_t bound_ = 0;
    // The files being read, the deck first.
    std::vector<std::unique_ptr<Frame>> frames_;
    // The file and line being read, for a message about memory; the frame path_ was copied from.
    std::string path_;
    const Frame* pathFrame_ = nullptr;
    int lineNumber_ = 0;
};

// Hands the replayed lines to the parser through one buffer, filled again each time it has
// been read, so the expanded text never sits in memory whole. The replay must give what the
// check gave, byte for byte in length and file for file; a difference (a file changed between
// the two walks) ends the text there and marks the deck as changed.
class ExpandedDeck::ReplayBuffer : public std::streambuf {
  public:
    explicit ReplayBuffer(ExpandedDeck& deck) : deck_(deck), replay_(deck.StartReplay(facts_)) {
        text_.reserve(kBufferSize + kLongestDeckLine + 1);
    }

  protected:
    int_type underflow() override {
        if (gptr() != nullptr && gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        text_.clear();
        while (replay_ != nullptr && text_.size() < kBufferSize) {
            if (!replay_->Next(line_)) {
                Finish();
                break;
            }
            if (facts_.keptBytes > deck_.facts_.keptBytes) {
                deck_.changedWhileRead_ = true;
                replay_.reset();
                break;
            }
            text_.append(line_).push_back('\n');
        }
        if (text_.empty()) {
            setg(nullptr, nullptr, nullptr);
            return traits_type::eof();
        }
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 16;

    // The replay is over: it must have ended as the check did.
    void Finish() {
        const ExpansionFacts& checked = deck_.facts_;
        deck_.changedWhileRead_ =
            facts_.outcome != checked.outcome || facts_.keptBytes != checked.keptBytes ||
            facts_.missingFiles != checked.missingFiles || facts_.filesRead != checked.filesRead;
        replay_.reset();
    }

    ExpandedDeck& deck_;
    ExpansionFacts facts_;
    std::unique_ptr<Expansion> replay_;
    std::string_view line_;
    std::string text_;
};

// The whole expansion of the deck at inputPath: the check walk, the lines counted, not kept.
ExpandedDeck RunExpansion(const std::string& inputPath, ImportListing& listing,
                          std::uint64_t sizeFloor, DeckLineMap* lines,
                          const ExpandedLineVisitor& visit) {
    ExpandedDeck deck;
    DeckLineMap ownLines;
    DeckLineMap& lineMap = lines != nullptr ? *lines : ownLines;
    lineMap.Reset(inputPath);
    ExpansionFacts facts;
    Expansion expansion(facts, InputDirectory(inputPath), &listing, sizeFloor, &lineMap);
    if (expansion.Start(inputPath)) {
        std::string_view line;
        while (expansion.Next(line)) {
            if (visit) {
                visit(line);
            }
        }
    }
    deck.Checked(inputPath, sizeFloor, std::move(facts));
    return deck;
}

ExpandedDeck::ExpandedDeck() = default;
ExpandedDeck::~ExpandedDeck() = default;
ExpandedDeck::ExpandedDeck(ExpandedDeck&&) noexcept = default;
ExpandedDeck& ExpandedDeck::operator=(ExpandedDeck&&) noexcept = default;

void ExpandedDeck::Checked(std::string inputPath, std::uint64_t sizeFloor, ExpansionFacts facts) {
    inputPath_ = std::move(inputPath);
    sizeFloor_ = sizeFloor;
    facts_ = std::move(facts);
}

std::unique_ptr<Expansion> ExpandedDeck::StartReplay(ExpansionFacts& facts) const {
    if (!Expanded()) {
        return nullptr;
    }
    auto replay = std::make_unique<Expansion>(facts, InputDirectory(inputPath_), nullptr,
                                              sizeFloor_, nullptr);
    return replay->Start(inputPath_) ? std::move(replay) : nullptr;
}

void ExpandedDeck::ForEachLine(const std::function<void(std::string_view)>& visit) const {
    if (stream_ != nullptr) {
        return;
    }
    ExpansionFacts facts;
    const std::unique_ptr<Expansion> replay = StartReplay(facts);
    std::string_view line;
    while (replay != nullptr && replay->Next(line)) {
        visit(line);
    }
}

std::string ExpandedDeck::Text() const {
    std::string text;
    ForEachLine([&](std::string_view line) { text.append(line).push_back('\n'); });
    return text;
}

std::istream& ExpandedDeck::Stream() {
    if (stream_ == nullptr) {
        buffer_ = std::make_unique<ReplayBuffer>(*this);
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
    // The name is the value as the solver reads it: the blanks around it (on either side of
    // the '=', or at the line's end) and the double quotes around it are no part of it.
    std::string_view value(line);
    value.remove_prefix(equals + 1);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!value.empty() && blank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && blank(value.back())) {
        value.remove_suffix(1);
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    std::string name(value);
    std::replace(name.begin(), name.end(), '\\', '/');
    // An absolute name stands as it is; any other is taken in the deck's folder.
    return !name.empty() && name[0] == '/' ? name : inputDirectory + name;
}

ExpandedDeck ExpandIncludeFiles(const std::string& inputPath, ImportListing& listing,
                                std::uint64_t sizeFloor, DeckLineMap* lines,
                                const ExpandedLineVisitor& visit) {
    return RunExpansion(inputPath, listing, sizeFloor, lines, visit);
}

}  // namespace PelmorOrvia
