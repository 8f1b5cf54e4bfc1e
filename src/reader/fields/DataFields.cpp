#include "reader/fields/DataFields.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "reader/fields/FieldNumbers.h"

namespace PelmorOrvia {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The part of a line that the splitters look at.
std::string_view CountedLine(const char* line) {
    return line == nullptr ? std::string_view()
                           : std::string_view(line, ::strnlen(line, DataFields::kLineLimit));
}

// The count less one when the last counted field is empty.
int WithoutEmptyLast(const DataFields& fields, int count) {
    return count > 0 && fields.IsEmpty(static_cast<std::size_t>(count - 1)) ? count - 1 : count;
}

// The part of a line CutDataLine looks at: its first kLineLimit characters, up to a NUL.
std::string_view CountedPart(std::string_view line) {
    line = line.substr(0, std::min(line.size(), DataFields::kLineLimit));
    const void* nul = std::memchr(line.data(), '\0', line.size());
    return nul == nullptr
               ? line
               : line.substr(0,
                             static_cast<std::size_t>(static_cast<const char*>(nul) - line.data()));
}

#if defined(__SSE2__)
// The bits set among the low sixteen (a chunk's mask), without a call where the processor
// baseline has no population count.
std::size_t BitsSet16(unsigned v) {
    v = v - ((v >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return (v + (v >> 8)) & 0x1Fu;
}
#endif

bool IsWordEnd(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

int CountDataLineFields(std::string_view line) {
    // The counted part (CountedPart) is found on the way: the first kLineLimit characters, up
    // to a NUL.
    const char* const data = line.data();
    std::size_t size = std::min(line.size(), DataFields::kLineLimit);
    std::size_t commas = 0;
    std::size_t lastComma = std::string_view::npos;
    std::size_t at = 0;
#if defined(__SSE2__)
    // Sixteen characters at a time while sixteen are there.
    const __m128i separators = _mm_set1_epi8(',');
    const __m128i nuls = _mm_setzero_si128();
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separators)));
        const auto nul = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, nuls)));
        if (nul != 0) {
            // The text ends at the NUL: only the commas before it count.
            const auto before = static_cast<unsigned>(__builtin_ctz(nul));
            found &= (1u << before) - 1u;
            size = at + before;
        }
        if (found != 0) {
            commas += BitsSet16(found);
            lastComma = at + 31 - static_cast<std::size_t>(__builtin_clz(found));
        }
    }
#endif
    for (; at < size; ++at) {
        if (data[at] == ',') {
            ++commas;
            lastComma = at;
        } else if (data[at] == '\0') {
            size = at;
        }
    }
    if (lastComma != std::string_view::npos) {
        bool blankLast = true;
        for (std::size_t c = lastComma + 1; c < size && blankLast; ++c) {
            blankLast = IsBlank(data[c]);
        }
        return static_cast<int>(commas) + 1 - (blankLast ? 1 : 0);
    }
    int words = 0;
    bool inWord = false;
    for (std::size_t c = 0; c < size; ++c) {
        const char ch = data[c];
        const bool end = ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
        words += !end && !inWord ? 1 : 0;
        inWord = !end;
    }
    return words;
}

DataLineField FirstDataLineField(std::string_view line) {
    DataLineField first;
    std::string_view field;
    const int taken = DataLineFieldsInPlace(line, &field, 1);
    first.given = taken != 0;
    first.whole = taken >= 0;
    first.text = taken > 0 ? field : std::string_view();
    return first;
}

int DataLineFieldsInPlace(std::string_view line, std::string_view fields[], int most) {
    const std::string_view text = CountedPart(line);
    const char* const data = text.data();
    const std::size_t size = text.size();
    int made = 0;
    if (most <= 0) {
        return 0;
    }
    if (std::memchr(data, ',', size) == nullptr) {
        for (std::size_t at = 0; made < most;) {
            while (at < size && IsWordEnd(data[at])) {
                ++at;
            }
            if (at == size) {
                break;
            }
            const std::size_t from = at;
            while (at < size && !IsWordEnd(data[at])) {
                ++at;
            }
            fields[made++] = text.substr(from, at - from);
        }
        return made;
    }
    // One pass over the comma fields: each field from its first to its last character that is
    // no blank, refused when a blank stands between them; a blank last field is no field.
    std::size_t first = std::string_view::npos;
    std::size_t last = 0;
    bool blankInside = false;
    bool blankSince = false;
    for (std::size_t at = 0; at <= size; ++at) {
        const char c = at < size ? data[at] : ',';
        if (c == ',') {
            if (blankInside) {
                return -1;
            }
            if (at == size && first == std::string_view::npos) {
                break;
            }
            fields[made++] = first == std::string_view::npos ? std::string_view()
                                                             : text.substr(first, last - first + 1);
            if (made == most) {
                break;
            }
            first = std::string_view::npos;
            blankSince = false;
        } else if (IsBlank(c)) {
            blankSince = first != std::string_view::npos;
        } else {
            blankInside = blankInside || blankSince;
            blankSince = false;
            first = first == std::string_view::npos ? at : first;
            last = at;
        }
    }
    return made;
}

namespace {}  // namespace

void DataFields::Clear() {
    made_ = 0;
    used_ = 0;
    count_ = 0;
    read_.reset();
    split_ = true;
}

// Every counted field lies within the fields made: IsEmpty's test of the position is not
// repeated in the loops below, which run for every data line.
int DataFields::UnreadField(int from) const {
    const std::size_t last = std::min(static_cast<std::size_t>(std::max(count_, 0)), made_);
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < last; ++i) {
        if (length_[i] != 0 && !read_[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int DataFields::ReadCount() const {
    int read = 0;
    TallyRead(read);
    return read;
}

int DataFields::TallyRead(int& read) const {
    const std::size_t last = std::min(static_cast<std::size_t>(std::max(count_, 0)), made_);
    int first = -1;
    read = 0;
    for (std::size_t i = 0; i < last; ++i) {
        if (length_[i] == 0) {
            continue;
        }
        if (read_[i]) {
            ++read;
        } else if (first < 0) {
            first = static_cast<int>(i);
        }
    }
    return first;
}

void DataFields::Append(const char* text, std::size_t length) {
    if (made_ == kMaxFields || used_ >= store_.size()) {
        return;
    }
    length = std::min(length, store_.size() - used_ - 1);
    if (length > 0) {
        std::memcpy(store_.data() + used_, text, length);
    }
    store_[used_ + length] = '\0';
    start_[made_] = static_cast<std::uint16_t>(used_);
    length_[made_] = static_cast<std::uint16_t>(length);
    used_ += length + 1;
    ++made_;
}

bool DataFields::SplitInPlace(std::string_view text, char separator, std::size_t most) {
    // The usual comma form, whose blanks the scanner removed: the line is copied once and the
    // separators found in the copy become the fields' ends. False when it holds a blank or a tab
    // after all (the caller then cuts it again, stripping).
    const std::size_t size = text.size();
    char* const store = store_.data();
    if (size > 0) {
        std::memcpy(store, text.data(), size);
    }
    std::size_t made = made_;
    std::size_t start = 0;
#if defined(__SSE2__)
    // Sixteen characters at a time: the copy is at most kLineLimit long and the store has room
    // for a whole chunk past it, whose characters beyond the copy are masked out.
    static_assert(kLineLimit + 16 <= kLineLimit + kMaxFields, "a chunk past the line fits");
    const __m128i separators = _mm_set1_epi8(separator);
    const __m128i blanks = _mm_set1_epi8(' ');
    const __m128i tabs = _mm_set1_epi8('\t');
    for (std::size_t at = 0; at < size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(store + at));
        const std::size_t valid = std::min<std::size_t>(16, size - at);
        const unsigned inside = valid == 16 ? 0xFFFFu : (1u << valid) - 1u;
        const unsigned blank = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
                                   _mm_cmpeq_epi8(chunk, blanks), _mm_cmpeq_epi8(chunk, tabs)))) &
                               inside;
        if (blank != 0) {
            return false;
        }
        unsigned found =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separators))) & inside;
        for (; found != 0 && made + 1 < most; found &= found - 1) {
            const std::size_t end = at + static_cast<std::size_t>(__builtin_ctz(found));
            store[end] = '\0';
            start_[made] = static_cast<std::uint16_t>(start);
            length_[made] = static_cast<std::uint16_t>(end - start);
            ++made;
            start = end + 1;
        }
    }
#else
    if (size > 0 &&
        (std::memchr(store, ' ', size) != nullptr || std::memchr(store, '\t', size) != nullptr)) {
        return false;
    }
    while (made + 1 < most) {
        void* const found = std::memchr(store + start, separator, size - start);
        if (found == nullptr) {
            break;
        }
        char* const end = static_cast<char*>(found);
        const std::size_t at = static_cast<std::size_t>(end - store);
        *end = '\0';
        start_[made] = static_cast<std::uint16_t>(start);
        length_[made] = static_cast<std::uint16_t>(at - start);
        ++made;
        start = at + 1;
    }
#endif
    start_[made] = static_cast<std::uint16_t>(start);
    length_[made] = static_cast<std::uint16_t>(size - start);
    made_ = made + 1;
    store[size] = '\0';
    used_ = size + 1;
    return true;
}

void DataFields::SplitStripping(std::string_view text, char separator, std::size_t most) {
    // Every character goes to the store once: separators close a field while more may be made,
    // blanks and tabs are left out (StripFieldBlanks on the way). The store holds the line and
    // one NUL per field, so it never runs short.
    char* const store = store_.data();
    std::size_t made = 0;
    std::size_t used = 0;
    std::size_t start = 0;
    for (const char c : text) {
        if (c == separator && made + 1 < most) {
            store[used] = '\0';
            start_[made] = static_cast<std::uint16_t>(start);
            length_[made] = static_cast<std::uint16_t>(used - start);
            ++made;
            start = ++used;
        } else {
            store[used] = c;
            used += IsBlank(c) ? 0 : 1;
        }
    }
    store[used] = '\0';
    start_[made] = static_cast<std::uint16_t>(start);
    length_[made] = static_cast<std::uint16_t>(used - start);
    made_ = made + 1;
    used_ = used + 1;
}

void DataFields::DropTrailingSeparators(char separator) {
    const std::size_t last = made_ - 1;
    char* field = store_.data() + start_[last];
    std::size_t length = length_[last];
    while (length > 0 && (field[length - 1] == separator || IsBlank(field[length - 1]))) {
        --length;
    }
    field[length] = '\0';
    length_[last] = static_cast<std::uint16_t>(length);
}

void DataFields::StripBlanks(int count) {
    const std::size_t last = std::min(made_, static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < last; ++i) {
        char* field = store_.data() + start_[i];
        std::size_t kept = 0;
        for (std::size_t j = 0; j < length_[i]; ++j) {
            if (!IsBlank(field[j])) {
                field[kept++] = field[j];
            }
        }
        field[kept] = '\0';
        length_[i] = static_cast<std::uint16_t>(kept);
    }
}

void StripFieldBlanks(DataFields& fields, int count) {
    fields.StripBlanks(count);
}

int SplitCountedLine(std::string_view text, char separator, int mostFields, DataFields& fields) {
    fields.Clear();
    if (mostFields < 1) {
        return 0;
    }
    const std::size_t most = std::min(static_cast<std::size_t>(mostFields), DataFields::kMaxFields);
    if (!fields.SplitInPlace(text, separator, most)) {
        fields.SplitStripping(text, separator, most);
    }
    if (fields.made_ == most) {
        fields.DropTrailingSeparators(separator);
    }
    fields.SetCount(WithoutEmptyLast(fields, static_cast<int>(fields.made_)));
    return fields.Count();
}

int SplitCommaFields(const char* line, char separator, int mostFields, DataFields& fields) {
    return SplitCountedLine(CountedLine(line), separator, mostFields, fields);
}

int CutDataLine(const char* line, DataFields& fields) {
    const std::string_view text = CountedLine(line);
    if (text.find(',') != std::string_view::npos) {
        return SplitCountedLine(text, ',', static_cast<int>(DataFields::kMaxFields), fields);
    }
    fields.Clear();
    int count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t from = text.find_first_not_of(" \t\r\n", at);
        if (from == std::string_view::npos) {
            break;
        }
        const std::size_t to = std::min(text.find_first_of(" \t\r\n", from), text.size());
        fields.Append(text.data() + from, to - from);
        ++count;
        at = to;
    }
    fields.SetCount(count);
    return count;
}

namespace {

// A field of one to eight digits and nothing else, read eight characters at a time: value is
// its number. The eight characters from text on are readable (the field's store goes on past
// it). False for any other field, which ReadPlainInt reads.
bool ReadShortDigits(const char* text, std::size_t length, int& value) {
    if (length == 0 || length > 8) {
        return false;
    }
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, text, 8);
    // The field's characters to the high end, '0's before them (in memory order the field's
    // first character is the lowest byte).
    const unsigned shift = static_cast<unsigned>(8 - length) * 8;
    chunk = shift == 0 ? chunk : (chunk << shift) | (0x3030303030303030u >> (64 - shift));
    std::uint32_t number = 0;
    if (!ReadEightDigits(chunk, number)) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

}  // namespace

bool DataFields::PlainInts(int count, int values[]) const {
    // Each field is followed by at least its NUL and the store reaches past the longest line by
    // more than eight characters: eight characters from any field's start are the store's.
    static_assert(kLineLimit + 8 <= kLineLimit + kMaxFields, "eight characters past a field");
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        values[i] = 0;
        if (index >= made_ || length_[index] == 0) {
            continue;
        }
        const char* const text = store_.data() + start_[index];
        if (!ReadShortDigits(text, length_[index], values[i]) &&
            !ReadPlainInt(std::string_view(text, length_[index]), values[i])) {
            return false;
        }
    }
    return true;
}

bool PlainIntFields(const DataFields& fields, int count, int values[]) {
    return fields.PlainInts(count, values);
}

}  // namespace PelmorOrvia
