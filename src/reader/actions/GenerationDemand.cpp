#include "reader/actions/GenerationDemand.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>

#include "reader/actions/DataLineText.h"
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

// The part of a line the splitters look at (its first DataFields::kLineLimit characters),
// NUL-terminated, on the stack: most lines of a deck that reach a splitter here are set member
// lines, and a copy on the heap for each cost more than the cut.
class SplitText {
  public:
    explicit SplitText(std::string_view line) {
        const std::size_t size = std::min(line.size(), DataFields::kLineLimit);
        if (size > 0) {
            std::memcpy(text_.data(), line.data(), size);
        }
        text_[size] = '\0';
    }
    const char* c_str() const { return text_.data(); }

  private:
    std::array<char, DataFields::kLineLimit + 1> text_;
};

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

// Whether fields first to last - 1 that are given hold numbers.
bool Reals(const DataFields& fields, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        double value = 0.0;
        if (!fields.Peek(i).empty() && !ReadReal(fields.Peek(i), value)) {
            return false;
        }
    }
    return true;
}

// The value of the keyword line's parameter name ("" when absent or without a value); the line
// is folded (upper case, no blanks).
std::string Parameter(const std::string& text, std::string_view name) {
    std::size_t start = text.find(',');
    while (start != std::string::npos) {
        ++start;
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item(text.data() + start, end - start);
        if (item.size() > name.size() && item.compare(0, name.size(), name) == 0 &&
            item[name.size()] == '=') {
            return std::string(item.substr(name.size() + 1));
        }
        start = end < text.size() ? end : std::string::npos;
    }
    return std::string();
}

// Whether the keyword line gives the parameter, with a value or without.
bool HasParameter(const std::string& text, std::string_view name) {
    std::size_t start = text.find(',');
    while (start != std::string::npos) {
        ++start;
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item(text.data() + start, end - start);
        if (item.compare(0, name.size(), name) == 0 &&
            (item.size() == name.size() || item[name.size()] == '=')) {
            return true;
        }
        start = end < text.size() ? end : std::string::npos;
    }
    return false;
}

// The parameter's whole-number value; fallback when absent or unread.
int IntParameter(const std::string& text, std::string_view name, int fallback) {
    int value = fallback;
    const std::string given = Parameter(text, name);
    return !given.empty() && ReadInt(given, value) ? value : fallback;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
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
    // A line ended by CR LF is read without its CR, as the scanner reads it.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (!continues_) {
        // A data line is looked at as it stands: only a keyword line (its first character that
        // is not a blank is '*') is folded. Most lines of a deck are data lines of blocks this
        // counts nothing in.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) {
            return;  // blank
        }
        if (line[first] != '*') {
            if (block_ != Block::kNone) {
                ReadData(line);
            }
            return;
        }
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
    // A keyword line (its first character that is not a blank is '*').
    keyword_ = folded;
    continues_ = folded.back() == ',';
    block_ = Block::kNone;
    if (!continues_) {
        ReadKeyword(keyword_);
    }
}

void GenerationDemand::SetSize::Lists(std::int64_t first, std::int64_t last, std::int64_t step) {
    if (step < 1 || last < first || (distinct > 0 && last <= highest)) {
        return;
    }
    std::int64_t start = first;
    if (distinct > 0 && start <= highest) {
        start += ((highest - start) / step + 1) * step;
    }
    if (start > last) {
        return;
    }
    const std::int64_t count = (last - start) / step + 1;
    lowest = distinct > 0 ? lowest : start;
    distinct += count;
    highest = start + (count - 1) * step;
}

void GenerationDemand::SetSize::Then(const SetSize& next) {
    if (next.distinct > 0 && (distinct == 0 || next.lowest > highest)) {
        lowest = distinct > 0 ? lowest : next.lowest;
        distinct += next.distinct;
        highest = next.highest;
    } else if (next.distinct > 0 && next.highest < lowest) {
        // Ids all below those counted: apart from them too.
        lowest = next.lowest;
        distinct += next.distinct;
    } else if (next.distinct > distinct) {
        distinct = next.distinct;
        lowest = next.lowest;
        highest = next.highest;
    }
    other = std::max(other, next.other);
}

void GenerationDemand::ReadData(std::string_view line) {
    switch (block_) {
        case Block::kNodes: {
            // The node's id, the line's first field, read in place.
            int node = 0;
            const DataLineField first = FirstDataLineField(line);
            const bool read = first.whole ? first.given && ReadPlainInt(first.text, node)
                                          : Cut(line) >= 1 && ReadPlainInt(fields_.Peek(0), node);
            if (read && node > 0) {
                Lists(node, node);
            }
            return;
        }
        case Block::kElements:
            ReadElementLine(line);
            return;
        case Block::kNfill:
            ReadNfill(line);
            return;
        case Block::kMembers:
            ReadMembers(line);
            return;
        default:
            break;
    }
    const bool setIds = block_ == Block::kGenerateSet;
    const std::int64_t count = Count(line);
    if (count > (setIds ? setIdsPerLine_ : recordsPerLine_)) {
        return;  // the action refuses the line alone
    }
    Add(count, setIds);
    // The block's set gains the ids made (an *NGEN line also its two ends); a range's ids are
    // known.
    if (count > 0 && setIds) {
        int first = 0;
        int last = 0;
        int step = 1;
        ReadInt(fields_.Peek(0), first);
        ReadInt(fields_.Peek(1), last);
        if (!fields_.Peek(2).empty()) {
            ReadInt(fields_.Peek(2), step);
        }
        Lists(first, last, step);
    } else if (count > 0) {
        Holds(block_ == Block::kNgen ? count + 2 : count);
    }
}

void GenerationDemand::ReadElementLine(std::string_view line) {
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) {
        --end;
    }
    if (end == 0) {
        return;
    }
    const bool goesOn = line[end - 1] == ',';
    // A line that goes on ends no element, whatever its fields.
    const std::int64_t fields = goesOn ? 0 : CountDataLineFields(line);
    // The reader ends an element on a line that does not end in ',' and holds fewer than 16
    // fields, unless it is an element's first line with its id alone. Where this count takes a
    // line for a first line or a continuation otherwise than the reader (after a line that ends
    // in ',' or holds 16 fields but completes its element), it has missed that element's end
    // first, so it never counts an element the reader does not make.
    const bool ends = !goesOn && fields >= 1 && fields < 16 && (fields >= 2 || elementGoesOn_);
    if (ends) {
        Holds(held_.other + 1);
    }
    elementGoesOn_ = !ends;
}

void GenerationDemand::Names(const std::string& name, bool elements, std::int64_t count) {
    if (name.empty() || count <= 0) {
        return;
    }
    SetSize size;
    size.other = count;
    (elements ? elementSets_ : nodeSets_)[name].Then(size);
}

void GenerationDemand::ReadKeyword(const std::string& text) {
    EndBlock();
    const std::size_t comma = text.find(',');
    const std::string keyword = text.substr(0, comma);
    block_ = Block::kNone;
    elementGoesOn_ = false;
    if (keyword == "*NODE" || keyword == "*NGEN" || keyword == "*NFILL") {
        set_ = Parameter(text, "NSET");
        // A *NODE block's lines matter here only to the set it names.
        block_ = keyword == "*NODE"   ? (set_.empty() ? Block::kNone : Block::kNodes)
                 : keyword == "*NGEN" ? Block::kNgen
                                      : Block::kNfill;
        singular_ = HasParameter(text, "SINGULAR") && !HasParameter(text, "BIAS");
    } else if (keyword == "*ELEMENT") {
        set_ = Parameter(text, "ELSET");
        elementSet_ = true;
        block_ = set_.empty() ? Block::kNone : Block::kElements;
    } else if (keyword == "*ELGEN") {
        block_ = Block::kElgen;
        set_ = Parameter(text, "ELSET");
        elementSet_ = true;
    } else if (keyword == "*NSET" || keyword == "*ELSET") {
        elementSet_ = keyword == "*ELSET";
        set_ = Parameter(text, elementSet_ ? "ELSET" : "NSET");
        // GENERATE as a parameter of its own, not the value of another; a node set of the
        // nodes of an element set takes no data lines.
        block_ = HasParameter(text, "GENERATE")                ? Block::kGenerateSet
                 : !elementSet_ && HasParameter(text, "ELSET") ? Block::kNone
                                                               : Block::kMembers;
    } else if (keyword == "*NCOPY") {
        // One of POLE, REFLECT and SHIFT alone, as the action reads them.
        const bool pole = HasParameter(text, "POLE");
        const bool reflect = HasParameter(text, "REFLECT");
        const bool shift = HasParameter(text, "SHIFT");
        const char type = Parameter(text, "REFLECT").c_str()[0];
        const bool reflects = reflect && (type == 'P' || type == 'L' || type == 'M');
        if (pole + reflect + shift == 1 && (!reflect || reflects) &&
            !Parameter(text, "CHANGENUMBER").empty()) {
            const int multiple = shift ? IntParameter(text, "MULTIPLE", 1) : 1;
            const std::int64_t old = SizeOf(Parameter(text, "OLDSET"), false);
            const std::int64_t count = old * std::max(multiple, 0);
            if (count <= recordsPerLine_) {
                Add(count, false);
                if (multiple > 0) {
                    Names(Parameter(text, "NEWSET"), false, old);
                }
            }
        }
    } else if (keyword == "*ELCOPY") {
        if (IntParameter(text, "ELEMENTSHIFT", 0) > 0 && IntParameter(text, "SHIFTNODES", 0) > 0) {
            const std::int64_t count = SizeOf(Parameter(text, "OLDSET"), true);
            if (count <= recordsPerLine_) {
                Add(count, false);
                Names(Parameter(text, "NEWSET"), true, count);
            }
        }
    }
}

void GenerationDemand::EndBlock() {
    if (!set_.empty() && held_.Size() > 0) {
        (elementSet_ ? elementSets_ : nodeSets_)[set_].Then(held_);
    }
    set_.clear();
    elementSet_ = false;
    held_ = SetSize();
}

GenerationDemand::SetSize GenerationDemand::SetSizeOf(const std::string& name,
                                                      bool elements) const {
    const auto& sets = elements ? elementSets_ : nodeSets_;
    const auto found = sets.find(name);
    return found != sets.end() ? found->second : SetSize();
}

std::int64_t GenerationDemand::SizeOf(const std::string& name, bool elements) const {
    return SetSizeOf(name, elements).Size();
}

void GenerationDemand::ReadNfill(std::string_view line) {
    Cut(line);
    int intervals = 1;
    int increment = 1;
    ReadInt(fields_.Peek(2), intervals);
    if (!fields_.Peek(3).empty()) {
        ReadInt(fields_.Peek(3), increment);
    }
    if (increment == 0 || intervals < 2 || (singular_ && intervals % 2 != 0)) {
        return;
    }
    const std::int64_t pairs =
        std::min(SizeOf(Upper(fields_.Peek(0)), false), SizeOf(Upper(fields_.Peek(1)), false));
    const std::int64_t count = pairs * (intervals - 1);
    if (count <= recordsPerLine_) {
        Add(count, false);
        // The set gains the pairs' ends (distinct ids of a set) and the nodes made: one pair's
        // two ends and the nodes between them are distinct.
        if (pairs > 0) {
            Holds(std::max<std::int64_t>(pairs, intervals + 1));
        }
    }
}

void GenerationDemand::ReadMembers(std::string_view line) {
    // The members the reader takes: the line's first 16 fields, read in place where they can be.
    std::string_view fields[16];
    int count = DataLineFieldsInPlace(line, fields, 16);
    if (count < 0) {
        count = std::min(Cut(line), 16);
        for (int i = 0; i < count; ++i) {
            fields[i] = fields_.Peek(static_cast<std::size_t>(i));
        }
    }
    std::int64_t ids[16];
    std::size_t given = 0;
    for (int i = 0; i < count; ++i) {
        const std::string_view field = fields[i];
        int id = 0;
        if (ReadTargetId(field, id)) {
            if (id > 0) {
                ids[given++] = id;
            }
            continue;
        }
        if (field.empty() || IsIntegerText(field)) {
            continue;
        }
        const SetSize named = SetSizeOf(Upper(field), elementSet_);
        if (named.Size() > setIdsPerLine_) {
            return;  // the action refuses the line alone, reading no further member
        }
        Add(named.Size(), true);
        if (Crossed()) {
            return;
        }
        // The set holds the union of the sets it names: the ids of each that lie apart from
        // the ids counted so far add to them.
        held_.Then(named);
    }
    // Member lines usually list their ids in rising order already.
    if (!std::is_sorted(ids, ids + given)) {
        std::sort(ids, ids + given);
    }
    for (std::size_t i = 0; i < given; ++i) {
        Lists(ids[i], ids[i]);
    }
}

std::int64_t GenerationDemand::Count(std::string_view line) {
    Cut(line);
    if (block_ == Block::kNgen) {
        // The reader leaves out a line whose ids are not whole numbers or whose point or normal
        // is not made of numbers.
        if (!WholeNumbers(fields_, 4) || !Reals(fields_, 4, 10)) {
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

int GenerationDemand::Cut(std::string_view line) {
    return CutDataLine(SplitText(line).c_str(), fields_);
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
