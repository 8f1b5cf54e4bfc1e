#include "reader/actions/GenerationDemand.h"

#include <cctype>
#include <limits>

#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {

namespace {

// The text upper-cased, without blanks.
std::string Folded(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r') {
            folded += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return folded;
}

bool HasComma(std::string_view line) {
    return line.find(',') != std::string_view::npos;
}

// Whether the first `count` fields that are given hold whole numbers (the actions leave out or
// refuse a line whose whole-number field holds anything else: it makes nothing).
bool WholeNumbers(const DataFields& fields, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        int value = 0;
        if (!fields.Peek(i).empty() && !ReadInt(fields.Peek(i), value)) {
            return false;
        }
    }
    return true;
}

}  // namespace

GenerationDemand::GenerationDemand(std::int64_t recordsInDeck, std::int64_t setIdsInDeck,
                                   std::int64_t recordsPerLine, std::int64_t setIdsPerLine)
    : recordsInDeck_(recordsInDeck),
      setIdsInDeck_(setIdsInDeck),
      recordsPerLine_(recordsPerLine),
      setIdsPerLine_(setIdsPerLine) {}

void GenerationDemand::Read(std::string_view line) {
    ++line_;
    if (Crossed()) {
        return;
    }
    const std::string folded = Folded(line);
    if (continues_) {
        keyword_ += folded;
        continues_ = !folded.empty() && folded.back() == ',';
        if (!continues_) {
            ReadKeyword(keyword_);
        }
        return;
    }
    if (folded.rfind("**", 0) == 0) {
        return;  // a comment
    }
    if (!folded.empty() && folded.front() == '*') {
        keyword_ = folded;
        continues_ = folded.back() == ',';
        block_ = Block::kNone;
        if (!continues_) {
            ReadKeyword(keyword_);
        }
        return;
    }
    if (block_ == Block::kNone || folded.empty()) {
        return;
    }
    const bool setIds = block_ == Block::kGenerateSet;
    const std::int64_t count = Count(line);
    if (count > (setIds ? setIdsPerLine_ : recordsPerLine_)) {
        return;  // the action refuses the line alone
    }
    Add(count, setIds);
}

void GenerationDemand::ReadKeyword(const std::string& text) {
    const std::size_t comma = text.find(',');
    const std::string keyword = text.substr(0, comma);
    block_ = Block::kNone;
    if (keyword == "*NGEN") {
        block_ = Block::kNgen;
    } else if (keyword == "*ELGEN") {
        block_ = Block::kElgen;
    } else if ((keyword == "*NSET" || keyword == "*ELSET") && comma != std::string::npos) {
        // GENERATE as a parameter of its own, not the value of another.
        std::size_t start = comma + 1;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            if (text.compare(start, end - start, "GENERATE") == 0) {
                block_ = Block::kGenerateSet;
            }
            start = end + 1;
        }
    }
}

std::int64_t GenerationDemand::Count(std::string_view line) {
    const std::string text(line);
    const bool comma = HasComma(line);
    if (block_ == Block::kNgen) {
        if (comma) {
            SplitCommaFields(text.c_str(), ',', 10, fields_);
        } else {
            SplitFixedFields(text.c_str(), "IIIIFFFFFF", fields_);
        }
        if (!WholeNumbers(fields_, 4)) {
            return 0;
        }
        int first = 0;
        int last = 0;
        int increment = 1;
        if (!ReadInt(fields_[0], first) || !ReadInt(fields_[1], last)) {
            return 0;
        }
        ReadInt(fields_[2], increment);
        if (increment == 0) {
            return 0;
        }
        const std::int64_t span = std::int64_t{last} - first;
        if (span / increment < 2) {
            return 0;  // no node between the ends: the action names the line
        }
        const std::int64_t step = increment < 0 ? -std::int64_t{increment} : increment;
        return ((span < 0 ? -span : span) - 1) / step;
    }
    if (block_ == Block::kElgen) {
        if (comma) {
            SplitCommaFields(text.c_str(), ',', 10, fields_);
        } else {
            SplitFixedFields(text.c_str(), "IIIIIIIIII", fields_);
        }
        if (!WholeNumbers(fields_, 10)) {
            return 0;
        }
        double product = 1.0;
        for (std::size_t at : {1, 4, 7}) {
            int count = 1;
            ReadInt(fields_[at], count);
            product *= count <= 0 ? 0.0 : static_cast<double>(count);
        }
        return product > 9e18 ? std::numeric_limits<std::int64_t>::max()
                              : static_cast<std::int64_t>(product);
    }
    SplitCommaFields(text.c_str(), ',', 3, fields_);
    int first = 0;
    int last = 0;
    int step = 1;
    if (!ReadInt(fields_[0], first) || !ReadInt(fields_[1], last) ||
        (!fields_[2].empty() && !ReadInt(fields_[2], step))) {
        return 0;
    }
    if (first < 1 || step < 1 || first > last) {
        return 0;
    }
    return (std::int64_t{last} - first) / step + 1;
}

void GenerationDemand::Add(std::int64_t count, bool setIds) {
    std::int64_t& total = setIds ? setIds_ : records_;
    const std::int64_t bound = setIds ? setIdsInDeck_ : recordsInDeck_;
    if (total + count > bound) {
        crossingLine_ = line_;
        crossingTotal_ = total + count;
        crossingSetIds_ = setIds;
        return;
    }
    total += count;
}

}  // namespace PelmorOrvia
