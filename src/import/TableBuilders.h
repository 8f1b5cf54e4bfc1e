#pragma once

#include <string>
#include <vector>

namespace PelmorOrvia {

class AbaqusImporter;
class Attributes;

// The table builders of the upload: each turns a flat, row-major list of values into a table of
// the model's FieldsManager (type 0, context 0 for the FEM or 1 for the SIM, rows kept in list
// order without the repeated-row check) and binds it to the named property of the attributes
// (attribute type 22, replacing an attribute of that name). Values that do not fill a last data
// point are ignored; a list shorter than one data point still makes and binds an empty table.
// Every variable is made with creation flag 0.
//
//   BuildTable2   pairs (independent, dependent). A table of the same name and context that a
//                 builder made (AbaqusImporter::builtTables) with one independent and one
//                 dependent variable of the same quantities is bound instead of making a new
//                 one; a table of that name made by anything else (a load's amplitude table,
//                 other columns, type or a host table) is not.
//   BuildTable3   triples (dependent, second independent, first independent): independent row
//                 [v3i+2, v3i+1], dependent row [v3i].
//   BuildTableN   n columns, the last independent, the others dependent.
//   BuildTableMN  m dependent columns followed by n independent ones.
// BuildTableN and BuildTableMN make and bind nothing when a name or quantity list is shorter
// than its count.
void BuildTable2(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                 std::string independentName, int independentQuantity, std::string dependentName,
                 int dependentQuantity, std::string tableName, std::string propertyName,
                 int context);
void BuildTable3(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                 std::string firstName, int firstQuantity, std::string secondName,
                 int secondQuantity, std::string dependentName, int dependentQuantity,
                 std::string tableName, std::string propertyName, int context);
void BuildTableN(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                 int n, std::vector<std::string> names, std::vector<int> quantities,
                 std::string tableName, std::string propertyName, int context);
void BuildTableMN(AbaqusImporter& importer, Attributes& attributes, std::vector<double> values,
                  int m, std::vector<std::string> dependentNames,
                  std::vector<int> dependentQuantities, int n,
                  std::vector<std::string> independentNames, std::vector<int> independentQuantities,
                  std::string tableName, std::string propertyName, int context);

}  // namespace PelmorOrvia
