/*
 * Holds a matrix of doubles that is filled from a host table, from given rows or with one value.
 * Loading checks the size the host answers, then copies cell by cell and converts each cell by its
 * own dimensions. Reads and writes of cells go through Cell for the bounds and need a valid table,
 * so the valid flag decides whether the stored rows can be reached.
 */
#include "pelmor_api/values/RowColTable.h"

#include <cmath>
#include <cstddef>

#include "caeapi/Dimensions.h"
#include "caeapi/IRowColTableValue.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

// 2^-23: cells this close to a reference value count as that value.

bool Close(double a, double b) {
    // The comparison is strict, and a NaN is close to nothing: a NaN cell is therefore converted
    // on loading and answered as it is by GetValue.
    return std::fabs(a - b) < kTolerance;
}

}  // namespace

RowColTable::RowColTable() = default;

RowColTable::RowColTable(const Tarvik::Caeapi::IRowColTableValue* value) {
    LoadFromHost(value);
}

// Only the first row is checked. Later rows may be shorter or longer, and the name and rows are
// stored even when the table is not valid.
RowColTable::RowColTable(const std::string& name, const Rows& rows)
    : valid_(!name.empty() && !rows.empty() && !rows.front().empty()), name_(name), rows_(rows) {}

// Negative counts are cut to 0 before the cast, which would otherwise wrap to a huge size. Counts
// of 2 and -1 give a valid table of two empty rows.
RowColTable::RowColTable(int rows, int columns, double fill)
    : valid_(true),
      rows_(static_cast<std::size_t>(rows > 0 ? rows : 0),
            Row(static_cast<std::size_t>(columns > 0 ? columns : 0), fill)) {}

bool RowColTable::LoadFromHost(const Tarvik::Caeapi::IRowColTableValue* value) {
    // Cleared first, so each early return leaves the table not valid. For a null value the old
    // name and rows remain stored, but GetValue and SetValue no longer reach them.
    valid_ = false;
    if (value == nullptr) {
        return false;
    }
    rows_.clear();
    auto what = [value] {
        return "the size of table \"" + HostText(value->GetDisplayName()) + "\"";
    };
    const int rows = NotedHostValueCount(value->GetNumRows(), what);
    const int columns = NotedHostValueCount(value->GetNumColumns(), what);
    if (rows <= 0 || columns <= 0) {
        return false;
    }
    // The product is widened before multiplying: 100000 x 100000 is 10^10, too large for a 32-bit
    // int.
    if (static_cast<long long>(rows) * columns > kMostHostValues) {
        NoteReadRefusal(
            what(), "the host answered " + std::to_string(rows) + " x " + std::to_string(columns));
        return false;
    }
    name_ = HostText(value->GetDisplayName());
    for (int row = 0; row < rows; ++row) {
        Row cells;
        cells.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column) {
            double cell = value->GetValue(row, column);
            // Blank cells must skip the conversion: a factor of 0.001 would turn -777777 into
            // -777.777, which no later test would recognize as blank.
            if (!Close(cell, kUnsetValue)) {
                Tarvik::Caeapi::Dimensions dimensions;
                value->GetDimensions(dimensions, row, column);
                cell = ConvertForDimensions(dimensions, cell);
            }
            cells.push_back(cell);
        }
        rows_.push_back(std::move(cells));
    }
    // Set after the last row, so an exception during the copying leaves the table not valid.
    valid_ = true;
    return true;
}

int RowColTable::NumColumns() const {
    return rows_.empty() ? 0 : static_cast<int>(rows_.front().size());
}

// The cell inside 0..NumRows-1 and 0..NumColumns-1 that the row really holds; null otherwise.
const double* RowColTable::Cell(int row, int column) const {
    if (row < 0 || row >= NumRows() || column < 0 || column >= NumColumns()) {
        return nullptr;
    }
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    // Rows may be shorter than the first, whose length NumColumns answers. With rows {1, 2, 3} and
    // {4}, cell (1, 2) passes the test above and is stopped here.
    if (static_cast<std::size_t>(column) >= cells.size()) {
        return nullptr;
    }
    return &cells[static_cast<std::size_t>(column)];
}

double RowColTable::GetValue(int row, int column, double defaultValue) const {
    const double* cell = valid_ ? Cell(row, column) : nullptr;
    // Answers the default itself for a close cell, so callers can compare the result with == :
    // with default 0, a cell of 1e-8 answers exactly 0.
    if (cell == nullptr || Close(*cell, defaultValue)) {
        return defaultValue;
    }
    return *cell;
}

void RowColTable::SetValue(int row, int column, double value) {
    // Cell serves as the bounds test here; its pointer is const, so the write indexes the rows
    // again.
    if (valid_ && Cell(row, column) != nullptr) {
        rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = value;
    }
}

bool RowColTable::Equals(const RowColTable& other) const {
    // std::vector's == compares value by value with ==, so a NaN equals nothing.
    return valid_ == other.valid_ && name_ == other.name_ && rows_ == other.rows_;
}

}  // namespace PelmorOrvia
