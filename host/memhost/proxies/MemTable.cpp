/*
 * Serves a table field from the table block of its record. Values lie row by row in one flat
 * array, independents before dependents, and variable lookups hand out the stored pointers
 * themselves. The record must carry a table, since all methods but GetName work on it.
 */
#include "memhost/proxies/MemTable.h"

#include "memhost/FieldTableData.h"
#include "memhost/MemVariable.h"

namespace Memhost {

namespace {

// An index outside the list gives null, which the callers below pass on or test for.
Tarvik::Caeapi::IVariable* At(const std::vector<Tarvik::Caeapi::IVariable*>& variables, int index) {
    return index >= 0 && static_cast<size_t>(index) < variables.size()
               ? variables[static_cast<size_t>(index)]
               : nullptr;
}

}  // namespace

int MemTable::GetNumRows() const {
    return Answer("GetNumRows", Record().table->Rows());
}

int MemTable::GetNumIndependentVariables() const {
    return Answer("GetNumIndependentVariables",
                  static_cast<int>(Record().table->independents.size()));
}

int MemTable::GetNumDependentVariables() const {
    return Answer("GetNumDependentVariables", static_cast<int>(Record().table->dependents.size()));
}

void MemTable::GetRow(int row, double* independents, double* dependents) const {
    const FieldTableData& table = *Record().table;
    // A refused call or a row out of range leaves both arrays unwritten, and no code reports it.
    if (!Proceed("GetRow") || row < 0 || row >= table.Rows()) {
        return;
    }
    // With one independent, two dependents and a width of 3, row 2 starts at 6: the independent is
    // value 6, the dependents are values 7 and 8.
    size_t first = static_cast<size_t>(row * table.Width());
    size_t count = table.independents.size();
    for (size_t i = 0; i < count; ++i) {
        independents[i] = table.values[first + i];
    }
    for (size_t i = 0; i < table.dependents.size(); ++i) {
        dependents[i] = table.values[first + count + i];
    }
}

const char* MemTable::GetName() const {
    return Answer("GetName", Record().name);
}

Tarvik::Caeapi::IVariable* MemTable::GetIndependentVariable(int index) const {
    return Proceed("GetIndependentVariable") ? At(Record().table->independents, index) : nullptr;
}

Tarvik::Caeapi::IVariable* MemTable::GetDependentVariable(int index) const {
    return Proceed("GetDependentVariable") ? At(Record().table->dependents, index) : nullptr;
}

int MemTable::GetKindCode() const {
    return Answer("GetKindCode", Record().table->kindCode);
}

void MemTable::SetKindCode(int code) {
    if (Proceed("SetKindCode")) {
        Record().table->kindCode = code;
    }
}

void MemTable::GetIndependentDimensions(Tarvik::Caeapi::Dimensions& dimensions, int index) const {
    if (!Proceed("GetIndependentDimensions")) {
        return;
    }
    // Resetting first means a bad index or a variable of another class yields default dimensions
    // instead of the caller's old ones.
    dimensions = Tarvik::Caeapi::Dimensions();
    // A dynamic_cast of null is null, so the one test below covers both a bad index and a variable
    // that is not a MemVariable.
    auto* variable = dynamic_cast<MemVariable*>(At(Record().table->independents, index));
    if (variable != nullptr) {
        Db().GetSchema().FindQuantity(variable->Quantity(), dimensions);
    }
}

}  // namespace Memhost
