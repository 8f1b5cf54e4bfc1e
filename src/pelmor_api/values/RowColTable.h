#pragma once

#include <string>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class IRowColTableValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// A named matrix of doubles, rows by columns: the value of row-column table attributes, read from
// the host's row-column table values or built by the module.
class RowColTable {
  public:
    using Row = std::vector<double>;
    using Rows = std::vector<Row>;

    // Not valid, no name, no rows.
    RowColTable();
    // Read from the host value; valid when it could be read (see LoadFromHost).
    explicit RowColTable(const Tarvik::Caeapi::IRowColTableValue* value);
    // Valid when the name is not empty and the first row holds at least one value.
    RowColTable(const std::string& name, const Rows& rows);
    // rows by columns cells of the fill value, no name, valid. A negative count is taken as 0.
    RowColTable(int rows, int columns, double fill);

    // Replaces the rows by the host value's cells, converted into the target unit system by
    // each cell's dimensions; blank cells (-777777) are kept as they are. The table is valid when
    // this succeeds; it fails for no value and, leaving no rows, for a value without rows or
    // columns.
    bool LoadFromHost(const Tarvik::Caeapi::IRowColTableValue* value);

    bool IsValid() const { return valid_; }
    const std::string& GetName() const { return name_; }
    int NumRows() const { return static_cast<int>(rows_.size()); }
    // The length of the first row; 0 without rows.
    int NumColumns() const;

    // The cell, or the default when the table is not valid, the cell lies outside the table, or
    // the cell is within 2^-23 of the default.
    double GetValue(int row, int column, double defaultValue) const;
    // Sets a cell of a valid table; a cell outside the table is left alone.
    void SetValue(int row, int column, double value);

    // Same validity, name and rows, value for value (a NaN equals nothing).
    bool Equals(const RowColTable& other) const;

  private:
    const double* Cell(int row, int column) const;

    bool valid_ = false;
    std::string name_;
    Rows rows_;
};

}  // namespace PelmorOrvia
