/*
 * Turns flat lists of numbers into tables in the model's fields manager and binds each table to a
 * property of an attributes object. The builders differ in which columns of a data point are
 * independent and which dependent; they express that as variable lists and column lists, and
 * AddAndBind does the splitting, adding and binding. Each table added is also noted in the
 * importer's builtTables, which BuildTable2 consults to bind an existing table instead of adding a
 * second one. The other builders add a new table on each call that passes their checks.
 */
#include "import/TableBuilders.h"

#include <cstddef>

#include "import/AbaqusImporter.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/values/FieldsManager.h"

namespace PelmorOrvia {

namespace {

// The variables of columns first .. first + count - 1 of the name and quantity lists.
Table::Variables VariablesOf(const std::vector<std::string>& names,
                             const std::vector<int>& quantities, std::size_t first,
                             std::size_t count) {
    // There is no bounds check here: the callers make sure that both lists reach first + count,
    // and entries beyond that are ignored.
    Table::Variables variables;
    for (std::size_t column = first; column < first + count; ++column) {
        variables.emplace_back(names[column], quantities[column], 0);
    }
    return variables;
}

// The values of each whole data point of width columns split into its independent and
// dependent rows by the column lists (indexes into a data point, in row order).
void SplitRows(const std::vector<double>& values, std::size_t width,
               const std::vector<std::size_t>& independentColumns,
               const std::vector<std::size_t>& dependentColumns, Table::Rows& independentRows,
               Table::Rows& dependentRows) {
    // The division drops a trailing incomplete point: 7 values at width 3 give 2 points and the
    // last value goes unused. Width 0, which BuildTableMN passes for m = n = 0, gives no points
    // instead of a division by zero.
    const std::size_t points = width == 0 ? 0 : values.size() / width;
    for (std::size_t point = 0; point < points; ++point) {
        const double* data = values.data() + point * width;
        Table::Row independent;
        Table::Row dependent;
        // Values are taken in the order of the column list, not of the data, so {2, 1} puts column
        // 2 first in the row.
        for (std::size_t column : independentColumns)
            independent.push_back(data[column]);
        for (std::size_t column : dependentColumns)
            dependent.push_back(data[column]);
        independentRows.push_back(std::move(independent));
        dependentRows.push_back(std::move(dependent));
    }
}

std::vector<std::size_t> ColumnRange(std::size_t first, std::size_t count) {
    std::vector<std::size_t> columns;
    for (std::size_t column = first; column < first + count; ++column)
        columns.push_back(column);
    return columns;
}

// The column lists must run in the same order as the variable lists, since the value at position i
// of a row belongs to variable i.
void AddAndBind(AbaqusImporter& importer, Attributes& attributes, const std::string& tableName,
                const Table::Variables& independent, const Table::Variables& dependent,
                const std::vector<double>& values, std::size_t width,
                const std::vector<std::size_t>& independentColumns,
                const std::vector<std::size_t>& dependentColumns, const std::string& propertyName,
                int context) {
    Table::Rows independentRows;
    Table::Rows dependentRows;
    SplitRows(values, width, independentColumns, dependentColumns, independentRows, dependentRows);
    Table* table = importer.model->GetFieldsManager().AddField(
        tableName, independent, dependent, independentRows, dependentRows, context, 0, false);
    // Noted by address, so that BuildTable2 can tell the tables built here from others of the same
    // name in the model.
    importer.builtTables.insert(table);
    attributes.SetTable(propertyName, table);
}

}  // namespace

void BuildTable2(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                 std::string independentName, int independentQuantity, std::string dependentName,
                 int dependentQuantity, std::string tableName, std::string propertyName,
                 int context) {
    // Looks for a table to share under the same name and context. It must have been built by this
    // importer and agree in shape and in both quantities. Variable names and values are not
    // compared: a shared table keeps the rows it was built with, and the values passed to this
    // call are not used.
    Table* made =
        importer.model->GetFieldsManager().Find(tableName, context, [&](const Table& table) {
            return importer.builtTables.count(&table) > 0 && table.GetType() == 0 &&
                   !table.GetHostTable() && table.NumIndependentVariables() == 1 &&
                   table.NumDependentVariables() == 1 &&
                   table.GetIndependentQuantity(0) == independentQuantity &&
                   table.GetDependentQuantity(0) == dependentQuantity;
        });
    if (made != nullptr) {
        attributes.SetTable(propertyName, made);
        return;
    }
    AddAndBind(importer, attributes, tableName,
               {FieldVariable(independentName, independentQuantity, 0)},
               {FieldVariable(dependentName, dependentQuantity, 0)}, values, 2, {0}, {1},
               propertyName, context);
}

void BuildTable3(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                 std::string firstName, int firstQuantity, std::string secondName,
                 int secondQuantity, std::string dependentName, int dependentQuantity,
                 std::string tableName, std::string propertyName, int context) {
    // A data point holds the dependent value first and the two independent ones in reverse order:
    // {5, 0.1, 20} gives the independent row {20, 0.1}, so firstName takes 20 and secondName 0.1,
    // and the dependent row {5}.
    AddAndBind(
        importer, attributes, tableName,
        {FieldVariable(firstName, firstQuantity, 0), FieldVariable(secondName, secondQuantity, 0)},
        {FieldVariable(dependentName, dependentQuantity, 0)}, values, 3, {2, 1}, {0}, propertyName,
        context);
}

void BuildTableN(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                 int n, std::vector<std::string> names, std::vector<int> quantities,
                 std::string tableName, std::string propertyName, int context) {
    // With n = 0, width - 1 below would wrap round to a huge column number. When the check fails,
    // no table is added and the property is left as it was.
    if (n < 1 || names.size() < static_cast<std::size_t>(n) ||
        quantities.size() < static_cast<std::size_t>(n)) {
        return;
    }
    const std::size_t width = static_cast<std::size_t>(n);
    // The last column is the independent one: with n = 3 the point {10, 20, 300} gives the
    // independent row {300} and the dependent row {10, 20}.
    AddAndBind(importer, attributes, tableName, VariablesOf(names, quantities, width - 1, 1),
               VariablesOf(names, quantities, 0, width - 1), values, width, {width - 1},
               ColumnRange(0, width - 1), propertyName, context);
}

void BuildTableMN(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                  int m, std::vector<std::string> dependentNames,
                  std::vector<int> dependentQuantities, int n,
                  std::vector<std::string> independentNames, std::vector<int> independentQuantities,
                  std::string tableName, std::string propertyName, int context) {
    // Negative counts must stop here, as the casts below would turn them into huge sizes; zero is
    // let through for either count.
    if (m < 0 || n < 0 || independentNames.size() < static_cast<std::size_t>(n) ||
        independentQuantities.size() < static_cast<std::size_t>(n) ||
        dependentNames.size() < static_cast<std::size_t>(m) ||
        dependentQuantities.size() < static_cast<std::size_t>(m)) {
        return;
    }
    const std::size_t dependent = static_cast<std::size_t>(m);
    const std::size_t independent = static_cast<std::size_t>(n);
    // The m dependent columns come first in the data, though the independent variables are passed
    // first: with m = 2 and n = 1 the width is 3, the independent column is {2} and the dependent
    // ones are {0, 1}.
    AddAndBind(importer, attributes, tableName,
               VariablesOf(independentNames, independentQuantities, 0, independent),
               VariablesOf(dependentNames, dependentQuantities, 0, dependent), values,
               dependent + independent, ColumnRange(dependent, independent),
               ColumnRange(0, dependent), propertyName, context);
}

}  // namespace PelmorOrvia
