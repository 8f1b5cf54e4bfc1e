/*
 * Keeps the record of what became of deck lines, drops repeats, counts by fate and formats records
 * as text. Record is the way in: a line named with another waits under that line's key until the
 * other has a matching fate that takes it whole, then is recorded by a recursive call. File, line
 * and fate are packed into one integer key, which the sets and the waiting map share. The keys
 * rest on fileIndex_, so Clear must empty all of these together.
 */
#include "reader/listing/ImportFates.h"

#include <algorithm>

namespace PelmorOrvia {

const char* FateWord(Fate fate) {
    switch (fate) {
        case Fate::kNoted:
            return "noted";
        case Fate::kChanged:
            return "changed";
        case Fate::kLeftOut:
            return "left out";
        case Fate::kRefused:
            return "refused";
    }
    // Reached only by a value outside the enum.
    return "left out";
}

std::string ParameterPart(const std::string& name) {
    return "parameter " + name;
}

namespace {

std::string NumbersPart(std::string part, const std::vector<int>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The comma goes before every number but the first: 3 and 4 give "fields 3,4".
        part += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    return part;
}

}  // namespace

std::string FieldsPart(const std::vector<int>& numbers) {
    return NumbersPart("fields ", numbers);
}

std::string MembersPart(const std::vector<int>& ids) {
    return NumbersPart("members ", ids);
}

void ImportFates::Clear() {
    records_.clear();
    counts_ = {};
    fileIndex_.clear();
    lostWhole_.clear();
    said_.clear();
    waiting_.clear();
    runs_.clear();
    runsHeldBack_.clear();
}

std::uint64_t ImportFates::Key(const std::string& file, int line, Fate fate) {
    const std::uint64_t index = fileIndex_.emplace(file, fileIndex_.size()).first->second;
    return (index << 34) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(line)) << 2) |
           static_cast<std::uint64_t>(fate);
}

// An unknown file gives all bits set rather than a new index, so asking about a line never changes
// the state.
std::uint64_t ImportFates::Key(const std::string& file, int line, Fate fate) const {
    const auto found = fileIndex_.find(file);
    if (found == fileIndex_.end()) {
        return ~std::uint64_t{0};
    }
    return (found->second << 34) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(line)) << 2) |
           static_cast<std::uint64_t>(fate);
}

bool ImportFates::Record(FateRecord record, const std::string& text) {
    if (record.withLine > 0) {
        // The key uses this record's own fate, so a refused line waits for a refusal and is not
        // released by a "left out".
        const std::uint64_t with = Key(record.withFile, record.withLine, record.fate);
        if (lostWhole_.count(with) == 0) {
            waiting_[with].push_back(std::move(record));
            return false;
        }
    }
    // A fate of the whole deck or of no one line (line 0) is its message's own: never one again.
    std::uint64_t key = 0;
    bool takesWhole = false;
    if (record.line > 0) {
        key = Key(record.file, record.line, record.fate);
        // The fate is not hashed because the key paired with this hash already holds it.
        const std::size_t said =
            std::hash<std::string>()(text + '\t' + record.part + '\t' + record.detail + '\t' +
                                     record.withFile + '\t' + std::to_string(record.withLine));
        if (!said_.emplace(key, said).second) {
            return false;
        }
        takesWhole =
            record.part.empty() && (record.fate == Fate::kLeftOut || record.fate == Fate::kRefused);
        if (takesWhole) {
            lostWhole_.insert(key);
        }
    }
    // Read before the move below, which empties the record. The fate's value is the array
    // position, so the enum must run from 0 without gaps.
    ++counts_[static_cast<std::size_t>(record.fate)];
    records_.push_back(std::move(record));
    // The lines that waited for this line's message take their fates now.
    if (takesWhole) {
        const auto waiting = waiting_.find(key);
        if (waiting != waiting_.end()) {
            // Taken out and erased before the loop, since the recursive calls may change waiting_
            // themselves. The key is already in lostWhole_, so these lines do not go back to
            // waiting.
            std::vector<FateRecord> named = std::move(waiting->second);
            waiting_.erase(waiting);
            for (FateRecord& line : named) {
                // A line that took a fate of its own meanwhile keeps that one alone.
                if (!LostWhole(line.file, line.line)) {
                    // A line recorded here as lost whole may in turn release lines waiting for it.
                    Record(std::move(line), std::string());
                }
            }
        }
    }
    return true;
}

bool ImportFates::LostWhole(const std::string& file, int line) const {
    // Two look-ups are needed because the fate is part of the key.
    return lostWhole_.count(Key(file, line, Fate::kLeftOut)) != 0 ||
           lostWhole_.count(Key(file, line, Fate::kRefused)) != 0;
}

std::int64_t ImportFates::Count(Fate fate) const {
    return counts_[static_cast<std::size_t>(fate)];
}

std::int64_t ImportFates::NotHeld() const {
    std::int64_t count = 0;
    for (const Fate fate : kFates) {
        count += FateHolds(fate) ? 0 : Count(fate);
    }
    return count;
}

std::string ImportFates::Line(const FateRecord& record) {
    std::string detail = record.detail;
    std::replace_if(
        detail.begin(), detail.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
        ' ');
    // kLineMark ends in a tab of its own, so the word follows it directly.
    return std::string(kLineMark) + FateWord(record.fate) + "\t" + record.file + "\t" +
           std::to_string(record.line) + "\t" + record.part + "\t" + detail +
           (record.withLine > 0 ? "\t" + record.withFile + "\t" + std::to_string(record.withLine)
                                : std::string());
}

}  // namespace PelmorOrvia
