/*
 * Creates variables and table fields for the owner whose key the manager carries. Variables are
 * made by the store and handed back to the caller, who then passes them to CreateTableField in two
 * lists, independents and dependents. That call checks its arguments, copies them into a
 * FieldTableData, and adds a record holding it to the owner's "fieldTables" children.
 */
#include "memhost/proxies/MemFieldsManager.h"
#include "memhost/Vector3.h"

#include <algorithm>

#include "memhost/FieldTableData.h"
#include "memhost/proxies/MemTable.h"

namespace Memhost {

namespace {

// An empty list counts as not present, so a true result also promises a count of at least 1;
// CreateTableField relies on that for its division.
bool AllPresent(int count, Tarvik::Caeapi::IVariable* const* variables) {
    return count > 0 && variables != nullptr &&
           std::all_of(variables, variables + count, [](auto* v) { return v != nullptr; });
}

}  // namespace

void MemFieldsManager::SetCreationMode(bool on) {
    if (Proceed("SetCreationMode")) {
        Record().flags["creationMode"] = on;
    }
}

Tarvik::Caeapi::IVariable* MemFieldsManager::CreateIndependentVariable(const char* name,
                                                                       const char* quantityName) {
    // Makes the same store call as CreateDependentVariable. The role is not passed on; it is
    // settled by the list the variable is put in when a table is created.
    return Proceed("CreateIndependentVariable")
               ? Db().NewVariable(TextArg(name), TextArg(quantityName))
               : nullptr;
}

Tarvik::Caeapi::IVariable* MemFieldsManager::CreateDependentVariable(const char* name,
                                                                     const char* quantityName) {
    return Proceed("CreateDependentVariable")
               ? Db().NewVariable(TextArg(name), TextArg(quantityName))
               : nullptr;
}

Tarvik::Caeapi::ITable* MemFieldsManager::CreateTableField(
    const char* name, int independentCount, Tarvik::Caeapi::IVariable* const* independents,
    int dependentCount, Tarvik::Caeapi::IVariable* const* dependents, int valueCount,
    const double* values) {
    // The order matters: both AllPresent checks come before the remainder, so the divisor is at
    // least 2. With 1 independent and 2 dependents a row has 3 numbers, so 6 values pass as two
    // rows and 7 are refused (7 % 3 = 1). Zero values are accepted, even with a null pointer, and
    // give an empty table.
    if (!Proceed("CreateTableField") || !AllPresent(independentCount, independents) ||
        !AllPresent(dependentCount, dependents) || valueCount < 0 ||
        (valueCount > 0 && values == nullptr) ||
        valueCount % (independentCount + dependentCount) != 0) {
        return nullptr;
    }
    auto data = std::make_shared<FieldTableData>();
    data->independents.assign(independents, independents + independentCount);
    data->dependents.assign(dependents, dependents + dependentCount);
    // The numbers are copied, so the caller's array need not outlive the call.
    data->values.assign(values, values + valueCount);
    EntityRecord table;
    table.kind = EntityKind::FieldTable;
    table.name = TextArg(name);
    table.table = data;
    // The record is moved into the store here, so from now on the table is reached through its
    // key.
    Key key = Db().AddChild(GetKey(), "fieldTables", std::move(table));
    return Make<MemTable>(key);
}

}  // namespace Memhost
