/*
 * Reads property tables and quantities from text files on first use and hands them out as shared
 * prototypes. A request for a kind not yet in tables_ goes to LoadKind, which splits the file into
 * sections and has ParseProperty turn each remaining line into a value. Quantities load on the
 * first lookup, which may come from within that parsing. Finished tables also go into a
 * process-wide map, so another Schema reading identical bytes takes the same prototypes. Malformed
 * lines end in exceptions that carry the file and line number.
 */
#include "memhost/Schema.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "caeapi/names/LbcNames.h"
#include "memhost/LbcEvaluation.h"

namespace Memhost {

namespace {

std::string Trim(const std::string& text) {
    // The carriage return counts as a blank, so files with CRLF line ends read the same although
    // they are opened in binary.
    const char* blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The parts of a text between separators, each trimmed (a text ending in the separator ends
// in an empty part; an empty text has none). The schema's files are read whenever a process
// first meets a kind, so this and Numbers stay off the streams, whose set-up costs more than
// the splitting.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        parts.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    // For "a;" the loop takes "a" and stops with start at 2, the size of the text, so the empty
    // part after the last separator has to be added here.
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

// The blank-separated words of a text.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    const char* blanks = " \t\r";
    size_t start = text.find_first_not_of(blanks);
    while (start != std::string::npos) {
        size_t end = text.find_first_of(blanks, start);
        words.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(blanks, end);
    }
    return words;
}

// Reads one whole word as a number and throws if anything is left over: "12x" as an int uses 2 of
// 3 characters and is refused, and so is "1.5". Only the int and double forms are defined.
template <class T>
T Number(const std::string& word);
template <>
int Number<int>(const std::string& word) {
    size_t used = 0;
    int number = std::stoi(word, &used);
    if (used != word.size()) {
        throw std::invalid_argument(word);
    }
    return number;
}
template <>
double Number<double>(const std::string& word) {
    size_t used = 0;
    double number = std::stod(word, &used);
    if (used != word.size()) {
        throw std::invalid_argument(word);
    }
    return number;
}

template <class T>
std::vector<T> Numbers(const std::string& text) {
    std::vector<T> numbers;
    for (const std::string& word : Words(text)) {
        try {
            numbers.push_back(Number<T>(word));
        } catch (const std::exception&) {
            // Every failure, a number out of range included, becomes invalid_argument with the
            // whole list in its message. LoadQuantities catches just that type, so another one
            // would pass it by without the file and line.
            throw std::invalid_argument("not a number list: \"" + text + "\"");
        }
    }
    return numbers;
}

// Takes three numbers from offset on and ignores those after them; a list that is too short throws
// before anything is written.
void CopyThree(const std::vector<double>& from, size_t offset, std::array<double, 3>& to) {
    if (from.size() < offset + 3) {
        throw std::invalid_argument("three numbers expected");
    }
    std::copy(from.begin() + offset, from.begin() + offset + 3, to.begin());
}

// Applies a default text to a prototype according to its first kind.
void ApplyDefault(ValueRecord& value, ValueKind kind, const std::string& text) {
    switch (kind) {
        case ValueKind::Bool:
            // Any text other than exactly "true" gives false.
            value.boolean = text == "true";
            break;
        case ValueKind::Integer:
            value.integer = std::stoi(text);
            break;
        case ValueKind::Double:
        case ValueKind::ScalarField:
        case ValueKind::MaterialProp:
            value.real = std::stod(text);
            break;
        case ValueKind::String:
            value.text = value.fileText = text;
            break;
        case ValueKind::ExtMenu:
            value.strings = Split(text, ';');
            // The first choice becomes the current text: "a;b;c" gives three strings and the text
            // "a".
            value.text = value.strings.empty() ? std::string() : value.strings.front();
            break;
        case ValueKind::MultiString:
            value.strings = Split(text, ';');
            break;
        case ValueKind::Vector:
        case ValueKind::Point:
        case ValueKind::VectorField:
            CopyThree(Numbers<double>(text), 0, value.first);
            value.defined = true;
            break;
        case ValueKind::Axis: {
            // Six numbers are needed, the first three for one triple and the next three for the
            // other; "0 0 0 1 0 0" gives (0, 0, 0) and (1, 0, 0).
            std::vector<double> numbers = Numbers<double>(text);
            CopyThree(numbers, 0, value.first);
            CopyThree(numbers, 3, value.second);
            break;
        }
        case ValueKind::IntegerArray:
            value.ints = Numbers<int>(text);
            break;
        case ValueKind::DoubleArray:
            value.reals = Numbers<double>(text);
            break;
        default:
            throw std::invalid_argument("this kind takes no default");
    }
    // Reached only when a case above has stored a value, since a bad default leaves by exception.
    // A property without a default never comes here and keeps its initial isNull.
    value.isNull = false;
}

// Calls line (text, number) for every line of a text that is neither blank nor a comment, the
// text trimmed.
template <class Handler>
void ForEachLineOf(const std::string& content, Handler line) {
    int number = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            end = content.size();
        }
        // Blank and comment lines are counted too, so the number in an error message is the line's
        // place in the file.
        ++number;
        std::string text = Trim(content.substr(start, end - start));
        if (!text.empty() && text[0] != '#') {
            line(text, number);
        }
        start = end + 1;
    }
}

// The bytes of a file; a missing file has none.
std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Calls line (text, number) for every line of a file that is neither blank nor a comment, the text
// trimmed; a missing file has no lines.
template <class Handler>
void ForEachLine(const std::string& file, Handler line) {
    ForEachLineOf(ReadBytes(file), line);
}

// The vector fields of an LBC type whose components have names (the force, moment and gravity
// fields: Fx Fy Fz ...) name them with the dimensions of the field, by the coordinate system of
// the magnitude: a distributed component ("Fx" at a location) then carries its quantity.
void NameVectorComponents(const std::string& lbcType, std::vector<ValueRecord>& values) {
    namespace Lbc = Tarvik::Caeapi::Names::Lbc;
    // The order matters: the index of a name here is the coordinate system number passed to
    // VectorComponentNames.
    static constexpr const char* kMagnitudes[] = {
        Lbc::kCartesianMagnitude, Lbc::kCylindricalMagnitude, Lbc::kSphericalMagnitude};
    for (ValueRecord& value : values) {
        // Only a property that names a quantity has component dimensions (see ParseProperty), so
        // vector fields without one keep their component names as they are.
        if (!value.kinds.Has(ValueKind::VectorField) || !value.hasComponentDimensions) {
            continue;
        }
        for (int csys = 0; csys < 3; ++csys) {
            const auto* names =
                value.name == kMagnitudes[csys] ? VectorComponentNames(lbcType, csys) : nullptr;
            for (size_t c = 0; names != nullptr && c < 3; ++c) {
                value.componentNames[c] = (*names)[c];
            }
        }
    }
}

}  // namespace

Schema::Schema(std::string directory) : directory_(std::move(directory)) {}

// The returned reference outlives the local pointer because tables_ keeps the prototypes too. A
// type and role without a table give one shared empty list.
const std::vector<ValueRecord>& Schema::Properties(EntityKind kind, const std::string& typeName,
                                                   const std::string& role) {
    static const std::vector<ValueRecord> none;
    const auto prototypes = Prototypes(kind, typeName, role);
    return prototypes ? prototypes->values : none;
}

std::shared_ptr<const PropertyPrototypes> Schema::Prototypes(EntityKind kind,
                                                             const std::string& typeName,
                                                             const std::string& role) {
    // The test is for the kind, not the table: a loaded kind lacking this type and role answers
    // null without reading the file again.
    if (tables_.count(kind) == 0) {
        LoadKind(kind);
    }
    const auto& tables = tables_[kind];
    auto it = tables.find(TableKey(typeName, role));
    return it == tables.end() ? nullptr : it->second;
}

// An unknown name answers false and leaves dimensions untouched.
bool Schema::FindQuantity(const std::string& name, Tarvik::Caeapi::Dimensions& dimensions) {
    if (!quantitiesLoaded_) {
        LoadQuantities();
    }
    auto it = quantities_.find(name);
    if (it == quantities_.end()) {
        return false;
    }
    dimensions = it->second;
    return true;
}

void Schema::LoadKind(EntityKind kind) {
    std::string stem = KindName(kind);
    std::replace(stem.begin(), stem.end(), ' ', '_');
    std::string file = directory_ + "/" + stem + ".schema";
    // Every host of a process reads the same files: the tables made of a kind's file (and the
    // quantities' file its properties name) are made once, keyed by both files' bytes, and
    // shared, as they never change.
    using Tables = std::map<TableKey, std::shared_ptr<const PropertyPrototypes>>;
    static std::mutex madeMutex;
    static std::map<std::pair<std::string, std::string>, Tables> made;
    const std::string content = ReadBytes(file);
    // The quantities' bytes belong to the key because parsed values already contain the dimensions
    // looked up there; the same kind file with other quantities must give other tables.
    std::pair<std::string, std::string> key{content, ReadBytes(directory_ + "/quantities.schema")};
    {
        const std::lock_guard<std::mutex> lock(madeMutex);
        const auto found = made.find(key);
        if (found != made.end()) {
            // Copies the map of pointers, not the values behind them.
            tables_[kind] = found->second;
            return;
        }
    }
    std::map<TableKey, std::vector<ValueRecord>> tables;
    // Points into a std::map, whose elements stay in place as later sections are added. A section
    // header that comes twice continues the same list.
    std::vector<ValueRecord>* current = nullptr;
    ForEachLineOf(content, [&](const std::string& line, int lineNumber) {
        if (line.front() == '[' && line.back() == ']') {
            std::vector<std::string> header = Split(line.substr(1, line.size() - 2), ':');
            // "[A:b]" opens the table of type A and role b, and "[A]" that of type A and role
            // main.
            std::string role = header.size() > 1 ? header[1] : "main";
            current = &tables[TableKey(header[0], role)];
            return;
        }
        if (current == nullptr) {
            throw std::runtime_error(file + ":" + std::to_string(lineNumber) +
                                     ": property outside a section");
        }
        current->push_back(ParseProperty(line, file, lineNumber));
    });
    // Names are filled in while the values can still be changed; below they move into const
    // prototypes.
    if (kind == EntityKind::Lbc) {
        for (auto& [tableKey, values] : tables) {
            NameVectorComponents(tableKey.first, values);
        }
    }
    // The kind enters tables_ only after the whole file has parsed. A throw before this point
    // leaves it unloaded, so the next request tries again; a missing file gives an empty entry and
    // is not looked for again.
    auto& shared = tables_[kind];
    for (auto& [tableKey, values] : tables) {
        shared[tableKey] = std::make_shared<const PropertyPrototypes>(std::move(values));
    }
    // The lock is not held while parsing, so two threads may build the same tables. emplace then
    // keeps the first set, and the later Schema goes on with its own equal one.
    const std::lock_guard<std::mutex> lock(madeMutex);
    made.emplace(std::move(key), shared);
}

ValueRecord Schema::ParseProperty(const std::string& line, const std::string& file,
                                  int lineNumber) {
    std::vector<std::string> fields = Split(line, '|');
    // The fields are name, kinds, quantities and default. Missing ones become empty, so "a|b" has
    // neither quantity nor default, and fields past the fourth are dropped.
    fields.resize(4);
    try {
        ValueRecord value;
        value.name = fields[0];
        value.displayName = fields[0];
        std::vector<std::string> kindNames = Split(fields[1], ',');
        for (const std::string& kindName : kindNames) {
            value.kinds.Add(ValueKinds::Parse(kindName));
        }
        if (value.name.empty() || value.kinds.Empty()) {
            throw std::invalid_argument("a property needs a name and a kind");
        }
        // One quantity, or a row-column table's quantities column by column, blank-separated.
        for (const std::string& quantity : Words(fields[2])) {
            Tarvik::Caeapi::Dimensions dimensions;
            if (!FindQuantity(quantity, dimensions)) {
                throw std::invalid_argument("unknown quantity \"" + quantity + "\"");
            }
            value.columnDimensions.push_back(dimensions);
        }
        if (!value.columnDimensions.empty()) {
            // The first quantity also stands for the value as a whole and for each of its
            // components, so it must be taken before the list may be cleared below.
            value.dimensions = value.columnDimensions.front();
            value.componentDimensions.fill(value.dimensions);
            value.hasComponentDimensions = true;
        }
        // The column list is kept only for two or more quantities; a single one is already in
        // dimensions.
        if (value.columnDimensions.size() < 2) {
            value.columnDimensions.clear();
        }
        if (!fields[3].empty()) {
            // The first kind decides how the default is read. There is one, as an empty kind list
            // was refused above.
            ApplyDefault(value, ValueKinds::Parse(kindNames.front()), fields[3]);
        }
        return value;
    } catch (const std::exception& e) {
        // Errors of any standard type leave as runtime_error with this line's place in front. A
        // fault in the quantities' file met during a lookup carries both places, the property's
        // first.
        throw std::runtime_error(file + ":" + std::to_string(lineNumber) + ": " + e.what());
    }
}

void Schema::LoadQuantities() {
    std::string file = directory_ + "/quantities.schema";
    ForEachLine(file, [&](const std::string& line, int lineNumber) {
        std::vector<std::string> fields = Split(line, '|');
        std::vector<int> exponents;
        try {
            // A wrong number of fields gives an empty list, so it fails the count below with the
            // same message as a bad number does.
            exponents = fields.size() == 2 ? Numbers<int>(fields[1]) : std::vector<int>();
        } catch (const std::invalid_argument&) {
            exponents.clear();
        }
        if (exponents.size() != 7) {
            throw std::runtime_error(file + ":" + std::to_string(lineNumber) +
                                     ": a quantity needs a name and seven exponents");
        }
        // A name defined twice keeps the exponents of its last line.
        quantities_[fields[0]] =
            Tarvik::Caeapi::Dimensions{exponents[0], exponents[1], exponents[2], exponents[3],
                                       exponents[4], exponents[5], exponents[6]};
    });
    // Set only once every line has been accepted; after a throw the next lookup reads the file
    // again. A missing file counts as loaded, with no quantities.
    quantitiesLoaded_ = true;
}

}  // namespace Memhost
