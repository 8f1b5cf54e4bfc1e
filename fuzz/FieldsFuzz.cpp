// libFuzzer target: the data-line splitters and the number readers over one line of bytes.
// The first byte picks the separator and the field limit; the rest is the line (cut at its first
// NUL, as the scanner hands lines over).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "reader/fields/DataFields.h"
#include "reader/fields/FieldNumbers.h"

namespace {

const char kSeparators[] = {',', '=', ' ', '\t'};

void ReadEveryWay(std::string_view field) {
    int integer = 0;
    double real = 0.0;
    PelmorOrvia::ReadInt(field, integer);
    PelmorOrvia::ReadIntAnyBase(field, integer);
    PelmorOrvia::ReadReal(field, real);
    PelmorOrvia::ReadFortranReal(field, real);
}

void ReadFields(const PelmorOrvia::DataFields& fields) {
    for (std::size_t i = 0; i < PelmorOrvia::DataFields::kMaxFields + 1; ++i) {
        const std::string_view field = fields[i];
        if (field.size() != std::char_traits<char>::length(fields.Text(i))) {
            __builtin_trap();
        }
        ReadEveryWay(field);
    }
}

// Scans numbers off the front until one does not read; every successful scan must move on.
template <class Value, class Scan>
void ScanAll(std::string_view text, Scan scan) {
    Value value{};
    while (!text.empty()) {
        const std::size_t before = text.size();
        if (!scan(text, value)) {
            break;
        }
        if (text.size() >= before) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const char* const text = reinterpret_cast<const char*>(data + 1);
    const std::string line(text, ::strnlen(text, size - 1));
    const char separator = kSeparators[choice % std::size(kSeparators)];
    const int mostFields = static_cast<int>(choice >> 2) - 4;

    PelmorOrvia::DataFields fields;
    PelmorOrvia::SplitCommaFields(line.c_str(), separator, mostFields, fields);
    ReadFields(fields);
    PelmorOrvia::CutDataLine(line.c_str(), fields);
    ReadFields(fields);
    PelmorOrvia::StripFieldBlanks(fields, fields.Count());
    ReadFields(fields);

    ScanAll<double>(line, PelmorOrvia::ScanReal);
    ScanAll<int>(line, PelmorOrvia::ScanInt);
    ReadEveryWay(line);
    return 0;
}
