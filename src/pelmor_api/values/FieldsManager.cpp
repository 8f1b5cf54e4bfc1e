/*
 * Owns the tables in a list and indexes them by context and name, so that a table can be found
 * again and each context sent on its own. AddField may first check the independent rows for
 * duplicates, then stores the table and records its address in the index. Both lookups go through
 * the index, while sending walks the list and so keeps the order of adding.
 */
#include "pelmor_api/values/FieldsManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

#include "caeapi/IFieldsManager.h"
#include "pelmor_api/errors/InvalidValue.h"

namespace PelmorOrvia {

namespace {

// 2^-23: independent values this close count as the same value.
constexpr double kCloseness = 1.0 / 8388608.0;

// Rows of different lengths differ, and two empty rows are the same. The negated test makes a NaN
// differ from everything, itself included, and a difference of exactly 2^-23 still counts as the
// same.
bool SameRow(const Table::Row& a, const Table::Row& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(std::fabs(a[i] - b[i]) <= kCloseness)) {
            return false;
        }
    }
    return true;
}

// Sorts a copy, so the caller's rows keep their order, and compares each row with its successor.
// Rows {2}, {1}, {2} sort to {1}, {2}, {2}, and the second pair throws.
void CheckNoDuplicateRows(const std::string& name, const Table::Rows& independentRows) {
    Table::Rows sorted = independentRows;
    // Lexicographic, a shorter row first when it is a prefix of a longer one. A stable sort stays
    // within the rows even when a NaN makes the order inconsistent.
    std::stable_sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        if (!SameRow(sorted[i], sorted[i + 1])) {
            continue;
        }
        std::ostringstream text;
        text << "duplicate independent value in " << name << ": ";
        for (std::size_t j = 0; j < sorted[i].size(); ++j) {
            if (j != 0) {
                text << ", ";
            }
            text << sorted[i][j];
        }
        throw InvalidValue(text.str());
    }
}

}  // namespace

FieldsManager::FieldsManager() = default;
FieldsManager::~FieldsManager() = default;

Table* FieldsManager::AddField(const std::string& name,
                               const Table::Variables& independentVariables,
                               const Table::Variables& dependentVariables,
                               const Table::Rows& independentRows, const Table::Rows& dependentRows,
                               int context, int typeCode, bool check) {
    if (check) {
        CheckNoDuplicateRows(name, independentRows);
    }
    // A std::list does not move its elements when it grows, which keeps the addresses in the index
    // and those handed to callers valid. A vector here would break both.
    tables_.emplace_back(name, independentVariables, dependentVariables, independentRows,
                         dependentRows, context, typeCode);
    Table* table = &tables_.back();
    byName_[{context, name}].push_back(table);
    return table;
}

Table* FieldsManager::Find(const std::string& name, int context) {
    return Find(name, context, [](const Table&) { return true; });
}

Table* FieldsManager::Find(const std::string& name, int context,
                           const std::function<bool(const Table&)>& accept) {
    // Looked up with find rather than with [], which would add an empty entry for each unknown
    // name.
    const auto found = byName_.find({context, name});
    if (found == byName_.end()) {
        return nullptr;
    }
    for (Table* table : found->second) {
        if (accept(*table)) {
            return table;
        }
    }
    return nullptr;
}

int FieldsManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IFieldsManager>& fieldsManager,
                               int context, const ImportOffsets& offsets) {
    for (Table& table : tables_) {
        // Tables of the other context are skipped without being sent. Those sent before a failure
        // stay sent, and none is removed from the list.
        if (table.GetContext() == context && table.SendToORVIA(fieldsManager, offsets) != 0) {
            return -1;
        }
    }
    return 0;
}

}  // namespace PelmorOrvia
