/*
 * Keeps a table as one flat row-major vector of cells, with a parallel vector of dimensions. Cell
 * turns a row and column into an index, and the element operations go through it, so they share
 * one range check. SetSize builds both vectors anew and swaps them in at the end; a table needs a
 * size before SetValue can store anything.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "caeapi/IRowColTableValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IRowColTableValue over a value record: cells row by row, each with its dimensions (for new
// cells their column's, else the value's own). A resize keeps the cells that stay in range.
class RowColTableValueMixin : public virtual Tarvik::Caeapi::IRowColTableValue,
                              protected virtual ValueAccess {
  public:
    int GetNumRows() const override { return Answer(kName, "GetNumRows", Value().rows); }
    int GetNumColumns() const override { return Answer(kName, "GetNumColumns", Value().columns); }
    double GetValue(int row, int column) const override {
        int cell = Cell(row, column);
        return Answer(kName, "GetValue", cell < 0 ? 0.0 : Value().cells[cell]);
    }
    void GetDimensions(Tarvik::Caeapi::Dimensions& dimensions, int row, int column) const override {
        int cell = Cell(row, column);
        if (Proceed(kName, "GetDimensions")) {
            // A cell outside the table, or one with no entry in cellDimensions, falls back to the
            // value's own dimensions.
            dimensions = cell < 0 || static_cast<size_t>(cell) >= Value().cellDimensions.size()
                             ? Value().dimensions
                             : Value().cellDimensions[cell];
        }
    }
    int SetSize(int rows, int columns) override {
        // A code from Enter is returned as it is; otherwise the result is 1 for a change and 0 for
        // a negative size.
        if (auto code = Enter(kName, "SetSize")) {
            return *code;
        }
        if (rows < 0 || columns < 0) {
            return 0;
        }
        ValueRecord& value = Value();
        std::vector<double> cells(static_cast<size_t>(rows * columns), 0.0);
        std::vector<Tarvik::Caeapi::Dimensions> dimensions(cells.size(), value.dimensions);
        for (size_t cell = 0; cell < cells.size() && !value.columnDimensions.empty(); ++cell) {
            // Columns past the end of columnDimensions reuse its last entry: with 4 columns and 2
            // entries, cell 6 is in column 2 and takes entry 1. The modulo never divides by 0, as
            // the loop has no cells when columns is 0.
            const size_t column =
                std::min(cell % static_cast<size_t>(columns), value.columnDimensions.size() - 1);
            dimensions[cell] = value.columnDimensions[column];
        }
        for (int r = 0; r < std::min(rows, value.rows); ++r) {
            for (int c = 0; c < std::min(columns, value.columns); ++c) {
                // The old index uses the old width and the new one the new width: going from 2x3
                // to 3x2, row 1 column 1 moves from 4 to 3. So value.columns must not change
                // before this loop ends.
                size_t from = static_cast<size_t>(r * value.columns + c);
                size_t to = static_cast<size_t>(r * columns + c);
                cells[to] = value.cells[from];
                if (from < value.cellDimensions.size()) {
                    dimensions[to] = value.cellDimensions[from];
                }
            }
        }
        value.rows = rows;
        value.columns = columns;
        value.cells = std::move(cells);
        value.cellDimensions = std::move(dimensions);
        return 1;
    }
    int SetValue(int row, int column, double cellValue) override {
        if (auto code = Enter(kName, "SetValue")) {
            return *code;
        }
        int cell = Cell(row, column);
        if (cell < 0) {
            return 0;
        }
        Value().cells[cell] = cellValue;
        return 1;
    }

  private:
    // Returns the flat index, or -1 when out of range; with 3 columns, row 1 column 2 gives 5. The
    // check against the size of cells keeps a returned index valid even if rows and columns
    // promise more.
    int Cell(int row, int column) const {
        const ValueRecord& value = Value();
        if (row < 0 || column < 0 || row >= value.rows || column >= value.columns ||
            static_cast<size_t>(row * value.columns + column) >= value.cells.size()) {
            return -1;
        }
        return row * value.columns + column;
    }

    static constexpr const char* kName = "IRowColTableValue";
};

}  // namespace Memhost
