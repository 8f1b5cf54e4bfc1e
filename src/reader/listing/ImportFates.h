#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace PelmorOrvia {

// What became of a deck line or parameter in an import, recorded where the reader or the upload
// stores, changes or refuses it. A line with no record was held as the deck gives it.
//   kNoted    held, with a note the user should read (a reading where the solvers differ,
//             more output than asked, an exact change of form)
//   kChanged  held in another form than the deck's (the record says what it became where it
//             can say it as deck text, the message at the line says it in words)
//   kLeftOut  not held (the message at the line says why)
//   kRefused  not held, and the deck is refused or its block with it
// The message that names the line records its fate: one writer makes both (WriteFateMessage,
// WriteFateNamedWith in ListingMessage.h, through the class FateWriter, the one caller of
// Record); no fate is recorded without the message that says it. Every count an import shows (the
// listing's summary and ledger, the status line, the host's count through the entry point
// ImportFateCounts) and its verdict derive from these records, never from the messages' text: a
// deck whose every record is a note is held whole.
enum class Fate { kNoted, kChanged, kLeftOut, kRefused };
inline constexpr Fate kFates[] = {Fate::kNoted, Fate::kChanged, Fate::kLeftOut, Fate::kRefused};

// "noted", "changed", "left out", "refused": the word of a fate line.
const char* FateWord(Fate fate);
// Whether a line of this fate keeps the deck's meaning.
inline bool FateHolds(Fate fate) {
    return fate == Fate::kNoted;
}

struct FateRecord {
    Fate fate = Fate::kLeftOut;
    // The user's file and line (0 for a record of the whole deck or of no one line).
    std::string file;
    int line = 0;
    // The part of the line the fate is of: empty for the whole record (a keyword line's block,
    // a data line), "parameter NAME" for one parameter of a keyword line, "fields 3,4" for fields
    // of a data line (numbered from 1), "members 7,9" for ids a set block (at its keyword line)
    // lists and the set does not hold, "repeated members" (kRepeatedMembersPart) for the second
    // and later listings of ids the set holds once.
    std::string part;
    // For kChanged: what the line or part became, as deck text where it can be ("TYPE=S8R"),
    // else in words, or empty when only the message at the line says it.
    std::string detail;
    // For a line named with its block (WriteFateNamedWith): the line whose message names it, a
    // line of the same block; 0 for a fate with a message at its own line.
    std::string withFile;
    int withLine = 0;
};

// The deck line a message is about, for a routine that names it without knowing the deck: the
// user's file and line (empty and 0 for none).
struct FatePlace {
    std::string file;
    int line = 0;
};

// The parts of FateRecord::part.
std::string ParameterPart(const std::string& name);
std::string FieldsPart(const std::vector<int>& numbers);
std::string MembersPart(const std::vector<int>& ids);
inline constexpr const char* kRepeatedMembersPart = "repeated members";

// The fates of one import. Cleared when an import starts (ImportListing::Fates is one per
// listing, and an import has one listing).
class ImportFates {
  public:
    void Clear();

    const std::vector<FateRecord>& Records() const { return records_; }
    // Whether the user's line has a fate of its own that takes it whole, left out or refused
    // (a line named with its block has one already, and is not named again).
    bool LostWhole(const std::string& file, int line) const;
    std::int64_t Count(Fate fate) const;
    // The records whose line the import did not hold as the deck gives it (changed, left out,
    // refused): the count of an import that is done but not whole.
    std::int64_t NotHeld() const;

    // The messages of one kind at one block shown so far, and those held back past the bound
    // (ListingMessage.h, kMessagesOfAKind), for the line that counts them; cleared with the
    // fates.
    struct MessageRun {
        int shown = 0;
        std::int64_t heldBack = 0;
        std::string place;  // the block's "<file>, line <n>"
    };
    using RunKey = std::pair<std::string, int>;
    std::map<RunKey, MessageRun>& MessageRuns() { return runs_; }
    // The runs with messages held back and not yet counted, in the order they began.
    std::vector<RunKey>& RunsHeldBack() { return runsHeldBack_; }

    // One machine-readable line a record, for the scripts that judge a round trip:
    //   "FATE<TAB><word><TAB><file><TAB><line><TAB><part><TAB><detail>"
    // (tabs and line breaks inside the detail become blanks), and for a line named with its
    // block (WriteFateNamedWith) "<TAB><withFile><TAB><withLine>" after it: the line whose
    // message says the fate.
    static std::string Line(const FateRecord& record);
    static constexpr const char* kLineMark = "FATE\t";

  private:
    friend class FateWriter;
    // Records the fate said by text (the message, empty for a line named with another's); false,
    // recording nothing, when the same fate of the same line and part was said so already (a
    // file included twice gives its lines again: each keeps one fate, one message). A line named
    // with another (withLine) waits, unrecorded, until that line has its message of the same
    // fate that takes it whole (a block the upload names later): a line whose message never
    // comes (the deck refused before the upload) has no fate of its own without a message.
    bool Record(FateRecord record, const std::string& text);
    // The user's line as one key: its file's index among the files named, its line, its fate.
    std::uint64_t Key(const std::string& file, int line, Fate fate);
    std::uint64_t Key(const std::string& file, int line, Fate fate) const;

    std::vector<FateRecord> records_;
    // The records of each fate, by the fate's value (Count asks often: a parse asks for its
    // refusals).
    std::array<std::int64_t, std::size(kFates)> counts_{};
    std::map<std::string, std::uint64_t> fileIndex_;
    struct SaidHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::size_t>& said) const {
            return std::hash<std::uint64_t>()(said.first * 1000003u ^ said.second);
        }
    };
    // The lines with a fate that takes them whole (left out or refused), by key; and every fate
    // recorded, by key and by the hash of what says it (its text, part and detail).
    std::unordered_set<std::uint64_t> lostWhole_;
    std::unordered_set<std::pair<std::uint64_t, std::size_t>, SaidHash> said_;
    // The lines named with a line whose message has not come yet, by that line's key.
    std::unordered_map<std::uint64_t, std::vector<FateRecord>> waiting_;
    std::map<RunKey, MessageRun> runs_;
    std::vector<RunKey> runsHeldBack_;
};

}  // namespace PelmorOrvia
