/*
 * Builds the per-block dispatch table and routes parser calls through it. The setters fill a
 * block's slots, checking that none is filled twice; Parameter, DataLine and End then look the
 * block up and run what they find, handing on the shared context. Beside them stand the readers of
 * the table's small text notations: field declarations, split into a fixed part and a repeating
 * cycle, and lists of known values. Lookups over rows are linear and take the first row that fits,
 * so row order matters.
 */
#include "reader/actions/KeywordActionTable.h"

#include <string>
#include <string_view>

#include "reader/actions/KeywordActionContext.h"
#include "reader/base/DeckText.h"
#include "reader/parser/KeywordLineGate.h"

#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

// The setters reach their slots through this overload, so a block value outside the list breaks
// the invariant before it can index the array.
KeywordActionTable::Slots& KeywordActionTable::SlotsOf(DeckBlock block) {
    const auto index = static_cast<std::size_t>(block);
    Pelmor::CheckInvariant(index < slots_.size(), "keyword block inside the block list");
    return slots_[index];
}

void KeywordActionTable::AddParameterRows(const ParameterRow* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const ParameterRow& row = rows[i];
        std::vector<ParameterRow>& blockRows = SlotsOf(row.block).rows;
        // Rows already added from the same array are in blockRows too, so a duplicate within one
        // array is caught like one from another group.
        for (const ParameterRow& present : blockRows) {
            Pelmor::CheckInvariant(present.id != row.id, "one parameter row per block and id");
        }
        // Parameter calls the sink without testing it, so a null one must be stopped here.
        Pelmor::CheckInvariant(row.sink != nullptr, "a parameter row has a sink");
        blockRows.push_back(row);
    }
}

void KeywordActionTable::SetParameterAction(DeckBlock block, ParameterAction action) {
    Slots& slots = SlotsOf(block);
    Pelmor::CheckInvariant(slots.parameter == nullptr, "one parameter action per block");
    slots.parameter = action;
}

void KeywordActionTable::SetDataLineAction(DeckBlock block, DataLineAction action,
                                           const char* fields) {
    Slots& slots = SlotsOf(block);
    Pelmor::CheckInvariant(slots.dataLine == nullptr, "one data-line action per block");
    slots.dataLine = action;
    slots.fields = fields;
}

bool IsDomainMark(char c) {
    return c == '+' || c == '0' || c == '~' || c == '^';
}

// Marks take no index of their own: in "T-d^R" index 2 is d with mark ^, index 3 is R, and index
// 4, past the end without a cycle, gives the default field.
DeclaredField FieldDeclared(std::string_view declaration, std::size_t index) {
    if (!declaration.empty() && declaration[0] == '!') {
        declaration.remove_prefix(1);
    }
    // The letters (each with its mark) before '|', and those that repeat after it.
    const std::size_t bar = declaration.find('|');
    // Without a bar, find gives npos and substr keeps the whole declaration as the fixed part.
    const std::string_view fixed = declaration.substr(0, bar);
    const std::string_view cycle =
        bar == std::string_view::npos ? std::string_view() : declaration.substr(bar + 1);
    const auto count = [](std::string_view letters) {
        std::size_t n = 0;
        for (const char c : letters) {
            n += IsDomainMark(c) ? 0 : 1;
        }
        return n;
    };
    const auto at = [](std::string_view letters, std::size_t n) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (IsDomainMark(letters[i])) {
                continue;
            }
            // n counts down over letters only, so the mark looked up next belongs to the letter
            // found.
            if (n-- == 0) {
                const char mark =
                    i + 1 < letters.size() && IsDomainMark(letters[i + 1]) ? letters[i + 1] : 0;
                return DeclaredField{letters[i], mark};
            }
        }
        return DeclaredField{};
    };
    const std::size_t fixedCount = count(fixed);
    if (index < fixedCount) {
        return at(fixed, index);
    }
    const std::size_t repeated = count(cycle);
    // For "|TDR" the fixed count is 0, so index 4 gives 4 % 3 = 1, the D. The test for an empty
    // cycle also keeps the modulo from dividing by zero.
    return repeated == 0 ? DeclaredField{} : at(cycle, (index - fixedCount) % repeated);
}

const char* KeywordActionTable::RowFields(DeckBlock block, const std::string& type) const {
    for (const RowDeclarationRow& row : rowDeclarations_) {
        if (row.block == block && BeginsWithUpper(type, row.typePrefix)) {
            return row.fields;
        }
    }
    return nullptr;
}

void KeywordActionTable::DataLine(KeywordActionContext& context, DeckBlock block, const char* text,
                                  int argument) const {
    const Slots& slots = SlotsOf(block);
    if (slots.dataLine != nullptr) {
        // Set before the action runs, and set even when null, so that a line is not checked
        // against the declaration of an earlier block.
        context.lineFields = slots.fields;
        slots.dataLine(context, block, text, argument);
    }
}

// The name is compared exactly, so the caller passes it spelled as the row has it. Only the given
// value is cleaned, so a row's value must be written in cleaned form. A row without a value hides
// later rows of the same keyword and name.
const NotedParameterRow* KeywordActionTable::NotedParameter(int keyword, const std::string& name,
                                                            const char* value) const {
    for (const NotedParameterRow& row : notedParameters_) {
        if (row.keyword == keyword && name == row.name &&
            (row.value == nullptr ||
             (value != nullptr && CleanParameterName(value) == row.value))) {
            return &row;
        }
    }
    return nullptr;
}

const KnownValuesRow* KeywordActionTable::KnownValues(DeckBlock block, int id) const {
    for (const KnownValuesRow& row : knownValues_) {
        if (row.block == block && row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// "A|B*" gives A as a whole word and B as a prefix. An empty list gives no words, and a bar at the
// very end adds none.
std::vector<KnownWord> KnownWords(const KnownValuesRow& row) {
    std::vector<KnownWord> words;
    std::string_view values(row.values);
    while (!values.empty()) {
        const std::size_t bar = values.find('|');
        std::string_view word = values.substr(0, bar);
        values = bar == std::string_view::npos ? std::string_view() : values.substr(bar + 1);
        const bool prefix = !word.empty() && word.back() == '*';
        if (prefix) {
            word.remove_suffix(1);
        }
        words.push_back({std::string(word), prefix});
    }
    return words;
}

bool IsKnownValue(const KnownValuesRow& row, const char* value) {
    const std::string given = CleanParameterName(value != nullptr ? value : "");
    for (const KnownWord& known : KnownWords(row)) {
        const std::string clean = CleanParameterName(known.word);
        // Both sides are cleaned first. With "ISO*" the value ISOTROPIC passes, since its first 3
        // characters equal ISO; a value shorter than the prefix fails.
        if (known.prefix ? given.compare(0, clean.size(), clean) == 0 : given == clean) {
            return true;
        }
    }
    return false;
}

void KeywordActionTable::SetEndAction(DeckBlock block, EndAction action) {
    Slots& slots = SlotsOf(block);
    Pelmor::CheckInvariant(slots.end == nullptr, "one end action per block");
    slots.end = action;
}

// Once a row has the id, its answer is final: the block's parameter action is not tried, even when
// the sink returns false.
bool KeywordActionTable::Parameter(KeywordActionContext& context, DeckBlock block, int id,
                                   const char* text) const {
    const Slots& slots = SlotsOf(block);
    for (const ParameterRow& row : slots.rows) {
        if (row.id == id) {
            // A failed conversion returns true without calling the sink, so the caller does not
            // also report the parameter as unread.
            abrParameterValue value;
            // A value that is no number of the row's form refuses its keyword line, which
            // names it there.
            return !ConvertParameterValue(row.form, row.substitute, text, value) ||
                   row.sink(context, block, id, value);
        }
    }
    return slots.parameter != nullptr && slots.parameter(context, block, id, text);
}

void KeywordActionTable::End(KeywordActionContext& context, DeckBlock block) const {
    if (const EndAction action = SlotsOf(block).end) {
        action(context, block);
    }
}

}  // namespace PelmorOrvia
