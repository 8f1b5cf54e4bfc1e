#include "export/deck/wabDeck.h"

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "export/deck/DeckNumbers.h"
#include "export/deck/RealSites.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

// The line feeds among count bytes, found with memchr (a byte-by-byte count cost the export
// several instructions for every byte it wrote).
std::size_t CountLineFeeds(const char* bytes, std::size_t count) {
    std::size_t feeds = 0;
    const char* const end = bytes + count;
    for (const char* at = bytes; at < end;) {
        const void* feed = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        if (feed == nullptr) {
            break;
        }
        ++feeds;
        at = static_cast<const char*>(feed) + 1;
    }
    return feeds;
}

// The bytes into the deck file. One writer owns its file and the module creates no threads, so
// the stream's lock is not needed. A short write is remembered in failed.
void Put(const char* bytes, std::size_t count, FILE* file, bool& failed) {
#if defined(__GLIBC__)
    const std::size_t written = fwrite_unlocked(bytes, 1, count, file);
#else
    const std::size_t written = std::fwrite(bytes, 1, count, file);
#endif
    if (written != count) {
        failed = true;
    }
}

// Empties a deck that could not be written whole, so that no solver reads it as complete;
// only a regular file (not a device the path leads to).
void EmptyRegularFile(FILE* file) {
    struct stat status {};
    const int fd = fileno(file);
    if (fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        (void)ftruncate(fd, 0);
    }
}

// The analysis type texts of a solution and their codes; any other text is 0.
struct AnalysisTypeRow {
    const char* text;
    int code;
};
constexpr AnalysisTypeRow kAnalysisTypes[] = {
    {"Structural", 0},           {"Axisymmetric Structural", 2}, {"Thermal", 1},
    {"Axisymmetric Thermal", 3}, {"Thermal Structural", 4},
};

// The "C" locale for the formats that go through the C library; made once, kept for the process.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The value by a printf format in the "C" locale, whatever the process locale is.
std::string FormatInCLocale(const char* format, double value) {
    const locale_t previous = uselocale(CLocale());
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    std::string text;
    if (length >= static_cast<int>(sizeof buffer)) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), format, value);
        text.resize(static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.assign(buffer, static_cast<std::size_t>(length));
    }
    uselocale(previous);
    return text;
}

// A three-digit exponent whose first digit is 0 loses that digit ("E+003" to "E+03").
void ShortenExponent(std::string& text) {
    const std::size_t e = text.find('E');
    if (e == std::string::npos) {
        return;
    }
    std::size_t first = e + 1;
    if (first < text.size() && (text[first] == '+' || text[first] == '-')) {
        ++first;
    }
    std::size_t end = first;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    if (end - first == 3 && text[first] == '0') {
        text.erase(first, 1);
    }
}

}  // namespace

wabDeck::wabDeck(FeModel* model, const char* path, int continueOnError, int unitSystem,
                 const char* sectionFlags)
    : model(model) {
    open(path);
    deckPath = path != nullptr ? path : "";
    this->continueOnError = continueOnError;
    this->unitSystem = unitSystem;
    analysisType = analysisTypeOf();
    bool* flags[] = {&exportNodes,       &exportElements,   &exportMaterials, &exportLoads,
                     &exportConstraints, &exportSimObjects, &exportSurfaces};
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        *flags[i] = sectionFlags != nullptr && sectionFlags[i] != 0;
    }
}

wabDeck::~wabDeck() {
    close();
}

void wabDeck::startExport() {
    keywordSummary_.reset();
    skippedItems_.clear();
    books_.clear();
    interactionsOfParameters.clear();
}

bool wabDeck::open(const char* path) {
    close();
    buffer_.clear();
    handed_ = 0;
    handedLines_ = 0;
    lineStart_ = 0;
    dropping_ = Dropping::kNone;
    openItems_.clear();
    writeFailed = false;
    file = path != nullptr ? std::fopen(path, "w") : nullptr;
    return file != nullptr;
}

bool wabDeck::close() {
    if (file == nullptr) {
        return !writeFailed;
    }
    flush();
    if (std::fflush(file) != 0 || std::ferror(file) != 0) {
        writeFailed = true;
    }
    if (writeFailed) {
        EmptyRegularFile(file);
    }
    if (std::fclose(file) != 0) {
        writeFailed = true;
    }
    file = nullptr;
    return !writeFailed;
}

void wabDeck::handOver(std::size_t count) {
    if (file != nullptr && count > 0) {
        Put(buffer_.data(), count, file, writeFailed);
        handedLines_ += CountLineFeeds(buffer_.data(), count);
        handed_ += count;
        buffer_.erase(0, count);
    }
}

bool wabDeck::flush() {
    handOver(buffer_.size());
    return !writeFailed;
}

wabDeck& wabDeck::writeBytes(const char* bytes, std::size_t count) {
    if (file == nullptr || count == 0) {
        return *this;
    }
    if (dropping_ != Dropping::kNone) {
        dropBytes(bytes, count);
        return *this;
    }
    if (buffer_.size() + count > kBufferSize) {
        // The open line and the open items stay, so a value that is not finite can still take
        // them out.
        std::size_t keep = lineStart_;
        if (!openItems_.empty()) {
            keep = std::min(keep, openItems_.front().start);
        }
        handOver(keep > handed_ ? keep - handed_ : 0);
        if (buffer_.empty() && count > kBufferSize && openItems_.empty()) {
            Put(bytes, count, file, writeFailed);
            handedLines_ += CountLineFeeds(bytes, count);
            handed_ += count;
            noteLineStart(bytes, count, handed_ - count);
            return *this;
        }
    }
    if (buffer_.capacity() < kBufferSize) {
        buffer_.reserve(kBufferSize);
    }
    const std::size_t at = handed_ + buffer_.size();
    buffer_.append(bytes, count);
    noteLineStart(bytes, count, at);
    return *this;
}

void wabDeck::noteLineStart(const char* bytes, std::size_t count, std::size_t at) {
    const void* last = memrchr(bytes, '\n', count);
    if (last != nullptr) {
        lineStart_ = at + static_cast<std::size_t>(static_cast<const char*>(last) - bytes) + 1;
    }
}

void wabDeck::dropBytes(const char* bytes, std::size_t count) {
    while (count > 0 && dropping_ != Dropping::kNone) {
        if (dropping_ == Dropping::kBlockLineStart) {
            if (bytes[0] == '*') {
                dropping_ = Dropping::kNone;
                break;
            }
            dropping_ = Dropping::kBlock;
        }
        const void* end = std::memchr(bytes, '\n', count);
        if (end == nullptr) {
            return;
        }
        const std::size_t past =
            static_cast<std::size_t>(static_cast<const char*>(end) - bytes) + 1;
        bytes += past;
        count -= past;
        dropping_ = dropping_ == Dropping::kLine ? Dropping::kNone : Dropping::kBlockLineStart;
    }
    if (count > 0) {
        writeBytes(bytes, count);
    }
}

void wabDeck::leaveOutNonFinite() {
    if (!openItems_.empty()) {
        // The item's end takes it out whole.
        openItems_.back().spoiled = true;
        return;
    }
    if (dropping_ != Dropping::kNone) {
        return;
    }
    // No item is open: the line goes, and with a keyword line its whole block (the data lines
    // read under it), up to the next line that begins with '*'.
    const std::size_t line =
        handedLines_ + static_cast<std::size_t>(std::count(buffer_.begin(), buffer_.end(), '\n')) +
        1;
    std::string text;
    if (lineStart_ >= handed_) {
        text = buffer_.substr(lineStart_ - handed_);
        buffer_.resize(lineStart_ - handed_);
        const bool keyword = text.size() > 1 && text[0] == '*' && text[1] != '*';
        dropping_ = keyword ? Dropping::kBlock : Dropping::kLine;
    }
    skipItem("deck line", std::to_string(line) + " \"" + text + "...\"",
             "a value in it is not a finite number");
}

void wabDeck::beginItem() {
    openItems_.push_back({handed_ + buffer_.size(), lineStart_, false});
}

bool wabDeck::endItem(const char* kind, const std::string& name) {
    if (openItems_.empty()) {
        return true;
    }
    const OpenItem item = openItems_.back();
    openItems_.pop_back();
    if (!item.spoiled) {
        return true;
    }
    if (item.start >= handed_) {
        buffer_.resize(item.start - handed_);
        dropping_ = Dropping::kNone;
        lineStart_ = item.lineStart;
    }
    skipItem(kind, name, "a value in it is not a finite number");
    // What holds an item left out cannot stand without it (a load without its amplitude).
    if (!openItems_.empty()) {
        openItems_.back().spoiled = true;
    }
    return false;
}

std::string wabDeck::openItemText() const {
    if (openItems_.empty() || openItems_.back().start < handed_) {
        return std::string();
    }
    return buffer_.substr(openItems_.back().start - handed_);
}

void wabDeck::replaceOpenItemText(const std::string& text) {
    if (openItems_.empty() || openItems_.back().start < handed_ || dropping_ != Dropping::kNone) {
        return;
    }
    const OpenItem& item = openItems_.back();
    buffer_.resize(item.start - handed_);
    lineStart_ = item.lineStart;
    buffer_ += text;
    noteLineStart(text.data(), text.size(), item.start);
}

DeckItem::DeckItem(wabDeck& deck, const char* kind, std::string name)
    : deck(deck), kind(kind), name(std::move(name)) {
    deck.beginItem();
}

DeckItem::~DeckItem() {
    deck.endItem(kind, name);
}

wabDeck& wabDeck::writeInt(int value) {
    char text[kInt10Room];
    return writeBytes(text, static_cast<std::size_t>(FormatInt10(text, value) - text));
}

wabDeck& wabDeck::writeText(const char* text) {
    return text != nullptr ? writeBytes(text, std::strlen(text)) : *this;
}

wabDeck& wabDeck::writeString(const std::string& text) {
    return writeBytes(text.data(), text.size());
}

wabDeck& wabDeck::writeReal(double value, const char* file, int line) {
    formatReal(value, nullptr, file, line);
    return *this;
}

double wabDeck::filteredReal(double value) const {
    const double threshold = keepTinyReals ? std::min(zeroThreshold, 0.0) : zeroThreshold;
    return zeroFilter && value >= -threshold && value <= threshold ? 0.0 : value;
}

char* wabDeck::composeReal(char* out, double value, const char* file, int line) const {
    if (realSites != nullptr && std::isfinite(value)) {
        realSites->Note(file, line);
    }
    if (value == kUnsetValue) {
        *out++ = ' ';
        return out;
    }
    value = filteredReal(value);
    return std::isfinite(value) ? FormatReal(out, value) : nullptr;
}

double wabDeck::realAsRead(double value) const {
    if (value == kUnsetValue || !std::isfinite(value)) {
        return value;
    }
    char buffer[kRealRoom];
    const char* const end = FormatReal(buffer, filteredReal(value));
    const char* first = buffer;
    while (first != end && *first == ' ') {
        ++first;
    }
    double read = value;
    std::from_chars(first, end, read);
    return read;
}

void wabDeck::formatReal(double value, const char* format, const char* file, int line) {
    if (!std::isfinite(value)) {
        // Never written: the solvers read "NAN" or "INF" as a number (or stop), so the item the
        // value belongs to is left out and named instead.
        leaveOutNonFinite();
        return;
    }
    if (realSites != nullptr) {
        realSites->Note(file, line);
    }
    if (format == nullptr) {
        char buffer[kRealRoom];
        if (const char* end = composeReal(buffer, value, file, line)) {
            writeBytes(buffer, static_cast<std::size_t>(end - buffer));
            return;
        }
    }
    if (value == kUnsetValue) {
        writeText(" ");
        return;
    }
    const double threshold = keepTinyReals ? std::min(zeroThreshold, 0.0) : zeroThreshold;
    if (zeroFilter && value >= -threshold && value <= threshold) {
        value = 0.0;
    }
    std::string text = FormatInCLocale(format, value);
    ShortenExponent(text);
    if (!(value < 0)) {
        text.insert(text.begin(), ' ');
    }
    writeString(text);
}

int wabDeck::analysisTypeOf() const {
    Solution* solution = model != nullptr ? model->GetActiveSolution() : nullptr;
    if (solution == nullptr || !solution->IsDefined()) {
        return 0;
    }
    return analysisTypeCode(solution->GetAnalysisType());
}

int wabDeck::analysisTypeCode(const std::string& text) {
    for (const AnalysisTypeRow& row : kAnalysisTypes) {
        if (text == row.text) {
            return row.code;
        }
    }
    return 0;
}

int wabDeck::materialIndex(int materialId) const {
    const auto at = std::find(writtenMaterialIds.begin(), writtenMaterialIds.end(), materialId);
    return at == writtenMaterialIds.end() ? -1
                                          : static_cast<int>(at - writtenMaterialIds.begin()) + 1;
}

}  // namespace PelmorOrvia
