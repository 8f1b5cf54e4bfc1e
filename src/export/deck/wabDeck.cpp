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

#include "export/deck/DeckNumbers.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/solution/Solution.h"

namespace PelmorOrvia {

namespace {

// The C library's form of the values FormatReal does not write (infinities and NaN).
constexpr const char* kRealFormat = "%10.6E";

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
}

bool wabDeck::open(const char* path) {
    close();
    used_ = 0;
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

bool wabDeck::flush() {
    if (file != nullptr && used_ > 0) {
        Put(buffer_.get(), used_, file, writeFailed);
    }
    used_ = 0;
    return !writeFailed;
}

wabDeck& wabDeck::writeBytes(const char* bytes, std::size_t count) {
    if (file == nullptr || count == 0) {
        return *this;
    }
    if (used_ + count > kBufferSize) {
        flush();
        if (count > kBufferSize) {
            Put(bytes, count, file, writeFailed);
            return *this;
        }
    }
    if (buffer_ == nullptr) {
        buffer_.reset(new char[kBufferSize]);
    }
    std::memcpy(buffer_.get() + used_, bytes, count);
    used_ += count;
    return *this;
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

wabDeck& wabDeck::writeReal(double value) {
    formatReal(value, nullptr);
    return *this;
}

char* wabDeck::composeReal(char* out, double value) const {
    if (value == kUnsetValue) {
        *out++ = ' ';
        return out;
    }
    const double threshold = keepTinyReals ? std::min(zeroThreshold, 0.0) : zeroThreshold;
    if (zeroFilter && value >= -threshold && value <= threshold) {
        value = 0.0;
    }
    return std::isfinite(value) ? FormatReal(out, value) : nullptr;
}

void wabDeck::formatReal(double value, const char* format) {
    if (format == nullptr) {
        char buffer[kRealRoom];
        if (const char* end = composeReal(buffer, value)) {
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
    if (format == nullptr && std::isfinite(value)) {
        char buffer[kRealRoom];
        writeBytes(buffer, static_cast<std::size_t>(FormatReal(buffer, value) - buffer));
        return;
    }
    if (format == nullptr) {
        format = kRealFormat;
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
