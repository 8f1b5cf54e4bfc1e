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
    return "left out";
}

std::string ParameterPart(const std::string& name) {
    return "parameter " + name;
}

namespace {

std::string NumbersPart(std::string part, const std::vector<int>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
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
    fileIndex_.clear();
    lostWhole_.clear();
    said_.clear();
    runs_.clear();
    runsHeldBack_.clear();
}

std::uint64_t ImportFates::Key(const std::string& file, int line, Fate fate) {
    const std::uint64_t index = fileIndex_.emplace(file, fileIndex_.size()).first->second;
    return (index << 34) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(line)) << 2) |
           static_cast<std::uint64_t>(fate);
}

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
    // A fate of the whole deck or of no one line (line 0) is its message's own: never one again.
    if (record.line > 0) {
        const std::uint64_t key = Key(record.file, record.line, record.fate);
        const std::size_t said =
            std::hash<std::string>()(text + '\t' + record.part + '\t' + record.detail + '\t' +
                                     record.withFile + '\t' + std::to_string(record.withLine));
        if (!said_.emplace(key, said).second) {
            return false;
        }
        if (record.part.empty() &&
            (record.fate == Fate::kLeftOut || record.fate == Fate::kRefused)) {
            lostWhole_.insert(key);
        }
    }
    records_.push_back(std::move(record));
    return true;
}

bool ImportFates::LostWhole(const std::string& file, int line) const {
    return lostWhole_.count(Key(file, line, Fate::kLeftOut)) != 0 ||
           lostWhole_.count(Key(file, line, Fate::kRefused)) != 0;
}

std::int64_t ImportFates::Count(Fate fate) const {
    return std::count_if(records_.begin(), records_.end(),
                         [fate](const FateRecord& record) { return record.fate == fate; });
}

std::int64_t ImportFates::NotHeld() const {
    return std::count_if(records_.begin(), records_.end(),
                         [](const FateRecord& record) { return !FateHolds(record.fate); });
}

std::string ImportFates::Line(const FateRecord& record) {
    std::string detail = record.detail;
    std::replace_if(
        detail.begin(), detail.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
        ' ');
    return std::string(kLineMark) + FateWord(record.fate) + "\t" + record.file + "\t" +
           std::to_string(record.line) + "\t" + record.part + "\t" + detail;
}

}  // namespace PelmorOrvia
