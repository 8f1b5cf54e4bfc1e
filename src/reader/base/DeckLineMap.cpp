#include "reader/base/DeckLineMap.h"

#include <algorithm>
#include <iterator>

namespace PelmorOrvia {

void DeckLineMap::Reset(const std::string& deckFile) {
    deckFile_ = deckFile;
    files_.clear();
    runs_.clear();
    keywordLines_.clear();
    count_ = 0;
    headers_.clear();
    openHeader_ = -1;
    headedLines_.clear();
}

int DeckLineMap::FileIndex(const std::string& path) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (files_[i] == path) {
            return static_cast<int>(i);
        }
    }
    files_.push_back(path);
    return static_cast<int>(files_.size() - 1);
}

void DeckLineMap::Add(int fileIndex, int line, bool keyword) {
    const int n = ++count_;
    if (runs_.empty() || runs_.back().file != fileIndex ||
        runs_.back().line + (n - runs_.back().first) != line) {
        runs_.push_back({n, fileIndex, line});
    }
    if (keyword) {
        keywordLines_.push_back(n);
        if (openHeader_ >= 0) {
            headedLines_.emplace_back(n, openHeader_);
        }
    }
}

void DeckLineMap::NoteComment(std::string_view text) {
    static constexpr std::string_view kHeader = "**%Comment ";
    static constexpr std::string_view kRuler = "**%";
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (text.substr(0, kHeader.size()) == kHeader) {
        headers_.emplace_back(text.substr(kHeader.size()));
        openHeader_ = static_cast<int>(headers_.size()) - 1;
    } else if (text != kRuler) {
        openHeader_ = -1;
    }
}

std::string_view DeckLineMap::HeaderAt(int n) const {
    const auto at = std::lower_bound(
        headedLines_.begin(), headedLines_.end(), n,
        [](const std::pair<int, int>& headed, int line) { return headed.first < line; });
    if (at == headedLines_.end() || at->first != n) {
        return {};
    }
    return headers_[static_cast<std::size_t>(at->second)];
}

const DeckLineMap::Run* DeckLineMap::Find(int n) const {
    if (n < 1 || n > count_) {
        return nullptr;
    }
    // The last run that begins at n or before.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), n,
                                        [](int line, const Run& run) { return line < run.first; });
    return &*(after - 1);
}

const std::string& DeckLineMap::File(int n) const {
    const Run* run = Find(n);
    return run != nullptr ? files_[static_cast<std::size_t>(run->file)] : deckFile_;
}

int DeckLineMap::Line(int n) const {
    const Run* run = Find(n);
    return run != nullptr ? run->line + (n - run->first) : n;
}

std::string DeckLineMap::Place(int n) const {
    return File(n) + ", line " + std::to_string(Line(n));
}

int DeckLineMap::DataLinesFrom(int n) const {
    if (n < 1 || n > count_) {
        return 0;
    }
    const auto next = std::lower_bound(keywordLines_.begin(), keywordLines_.end(), n);
    return (next != keywordLines_.end() ? *next : count_ + 1) - n;
}

int DeckLineMap::KeywordLineAtOrBefore(int n) const {
    const auto after = std::upper_bound(keywordLines_.begin(), keywordLines_.end(), n);
    return after == keywordLines_.begin() ? n : *std::prev(after);
}

}  // namespace PelmorOrvia
