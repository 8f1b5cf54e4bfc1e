/*
 * Holds a table of numeric rows that is either loaded from a host table or built locally and then
 * sent to the host. Whether hostTable_ is set decides where names, variable counts and quantities
 * come from: the host side when it is, the local variables when not. Values always sit in the two
 * local row lists, which unit conversion and heat-energy scaling change in place, each at most
 * once per load. Row look-ups use a hash index that is built on demand and must be dropped
 * whenever the rows change. Sending turns a built table into a host-backed one.
 */
#include "pelmor_api/values/Table.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "caeapi/IFieldsManager.h"
#include "caeapi/ITable.h"
#include "caeapi/IVariable.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

// The module's kinds of table against the host's kind codes. Both directions take the first
// matching pair, so host 6 reads as 4 while 4 and 7 both send as 6.
struct TypeCodePair {
    int module;
    int host;
};

// The order of the pairs matters because the first match wins: host 0 reads as 0 since {0, 0}
// stands before {1, 0}, although module type 1 is sent as 0 too. Types 1 and 7 therefore do not
// survive a trip to the host and back.
constexpr TypeCodePair kTypeCodes[] = {
    {0, 0},   {1, 0},   {2, 1},   {3, 2},   {4, 6},   {5, 4},   {6, 5},
    {7, 6},   {8, 7},   {9, 8},   {10, 9},  {11, 10}, {12, 11}, {13, 12},
    {14, 13}, {15, 14}, {16, 15}, {17, 16}, {18, 17}, {19, 18}, {20, 19},
};

// An unlisted host code gives 0, which a caller cannot tell from a genuine host code 0.
int ModuleTypeOfHostCode(int hostCode) {
    for (const TypeCodePair& pair : kTypeCodes) {
        if (pair.host == hostCode) {
            return pair.module;
        }
    }
    return 0;
}

int HostCodeOfModuleType(int moduleType) {
    for (const TypeCodePair& pair : kTypeCodes) {
        if (pair.module == moduleType) {
            return pair.host;
        }
    }
    return 0;
}

int QuantityOfHostVariable(const Tarvik::Caeapi::IVariable* variable) {
    if (variable == nullptr) {
        return 0;
    }
    const char* name = variable->GetName();
    return name == nullptr ? 0 : FindQuantityByName(name);
}

int QuantityOfLocalQuantities(const std::vector<int>& quantities, int index) {
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= quantities.size()) {
        return 0;
    }
    return quantities[static_cast<std::size_t>(index)];
}

int QuantityOfLocalVariable(const Table::Variables& variables, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= variables.size()) {
        return 0;
    }
    return variables[static_cast<std::size_t>(index)].GetQuantity();
}

const Table::Row& RowAt(const Table::Rows& rows, int row) {
    Pelmor::CheckInvariant(row >= 0 && static_cast<std::size_t>(row) < rows.size(),
                           "table row inside the table");
    return rows[static_cast<std::size_t>(row)];
}

// Value `column` of a row; a row too short for its variables is a broken table.
double CellAt(const Table::Row& row, std::size_t column) {
    Pelmor::CheckInvariant(column < row.size(), "table column inside the row");
    return row[column];
}

// Equal rows hash alike: -0.0 hashes as 0.0, which it equals.
std::size_t HashOfRow(const Table::Row& row) {
    std::size_t hash = row.size();
    for (double value : row) {
        const std::size_t part = std::hash<double>()(value == 0.0 ? 0.0 : value);
        // The shifts make a value's position count, so {1, 2} and {2, 1} normally hash apart.
        // Unequal rows can still share a hash, which is why FindRow compares the rows themselves
        // as well.
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

}  // namespace

Table::Table() = default;

// The rows are stored as given, without checking their number or width. With an empty name the
// table counts as having no data, so NumRows and the variable counts answer 0 even if rows were
// passed.
Table::Table(const std::string& name, const Variables& independentVariables,
             const Variables& dependentVariables, const Rows& independentRows,
             const Rows& dependentRows, int context, int typeCode)
    : dependentRows_(dependentRows),
      independentRows_(independentRows),
      name_(name),
      independentVariables_(independentVariables),
      dependentVariables_(dependentVariables),
      typeCode_(typeCode),
      context_(context) {}

Table::Table(std::shared_ptr<Tarvik::Caeapi::ITable> hostTable) : typeCode_(1), context_(1) {
    LoadFromHost(std::move(hostTable));
}

// Everything derived from a former host table is cleared before the null test, so an empty handle
// leaves no old rows behind. Clearing the two flags lets the newly loaded values be converted and
// scaled again. The local name and variables stay as they were.
void Table::LoadFromHost(std::shared_ptr<Tarvik::Caeapi::ITable> hostTable) {
    hostTable_ = std::move(hostTable);
    hostIndependentCount_ = HostCount();
    hostDependentCount_ = HostCount();
    hostIndependentQuantities_.clear();
    hostDependentQuantities_.clear();
    rowIndex_.reset();
    independentRows_.clear();
    dependentRows_.clear();
    unitsConverted_ = false;
    heatEnergyApplied_ = false;
    if (!hostTable_) {
        return;
    }
    const int rows = NotedHostValueCount(hostTable_->GetNumRows(), [this] {
        return "the number of rows of table \"" + HostText(hostTable_->GetName()) + "\"";
    });
    auto variables = [this] {
        return "the number of variables of table \"" + HostText(hostTable_->GetName()) + "\"";
    };
    hostIndependentCount_ = HostCount::Read(hostTable_->GetNumIndependentVariables(), variables);
    hostDependentCount_ = HostCount::Read(hostTable_->GetNumDependentVariables(), variables);
    const int independentCount = hostIndependentCount_.Value();
    const int dependentCount = hostDependentCount_.Value();
    // The quantity of each variable, by its name; an independent variable the host answers
    // null for takes the quantity of its dimensions, which the table holds apart from it.
    for (int index = 0; index < independentCount; ++index) {
        // The host keeps the variables of its tables.
        const Tarvik::Caeapi::IVariable* variable =
            HostObjectOrNone(hostTable_->GetIndependentVariable(index)).Borrow();
        if (variable != nullptr) {
            hostIndependentQuantities_.push_back(QuantityOfHostVariable(variable));
            continue;
        }
        Tarvik::Caeapi::Dimensions dimensions{};
        hostTable_->GetIndependentDimensions(dimensions, index);
        hostIndependentQuantities_.push_back(FindQuantityByDimensions(dimensions));
    }
    // Dependent variables have no fallback through dimensions. The message counts from 1, so index
    // 0 is reported as dependent variable 1.
    for (int index = 0; index < dependentCount; ++index) {
        hostDependentQuantities_.push_back(
            QuantityOfHostVariable(ReadHostObject(hostTable_->GetDependentVariable(index), [&] {
                                       return "dependent variable " + std::to_string(index + 1) +
                                              " of table \"" + name_ + "\"";
                                   }).Borrow()));
    }
    // The counts and quantities are already stored at this point; only the rows and the kind code
    // stay unread, and typeCode_ keeps its former value.
    if (independentCount <= 0 || dependentCount <= 0) {
        return;
    }
    for (int row = 0; row < rows; ++row) {
        // GetRow receives bare pointers without lengths, so both buffers must already have the
        // size of the variable counts. Adding to both lists in the same pass keeps row i of one
        // matched to row i of the other.
        Row independents(static_cast<std::size_t>(independentCount), 0.0);
        Row dependents(static_cast<std::size_t>(dependentCount), 0.0);
        hostTable_->GetRow(row, independents.data(), dependents.data());
        independentRows_.push_back(std::move(independents));
        dependentRows_.push_back(std::move(dependents));
    }
    typeCode_ = ModuleTypeOfHostCode(hostTable_->GetKindCode());
}

// A name alone is enough, so a built table without rows still has data.
bool Table::HasData() const {
    return hostTable_ != nullptr || !name_.empty();
}

bool Table::IsValid() const {
    return HasData() && independentRows_.size() == dependentRows_.size();
}

int Table::NumRows() const {
    return HasData() ? static_cast<int>(dependentRows_.size()) : 0;
}

int Table::NumIndependentVariables() const {
    // A loaded table never fills independentVariables_, so the count has to come from what the
    // host answered at load time.
    if (hostTable_) {
        return hostIndependentCount_.Value();
    }
    return name_.empty() ? 0 : static_cast<int>(independentVariables_.size());
}

int Table::NumDependentVariables() const {
    if (hostTable_) {
        return hostDependentCount_.Value();
    }
    return name_.empty() ? 0 : static_cast<int>(dependentVariables_.size());
}

const Table::Row& Table::GetIndependentValues(int row) const {
    return RowAt(independentRows_, row);
}

const Table::Row& Table::GetDependentValues(int row) const {
    return RowAt(dependentRows_, row);
}

// Looks up candidates by hash, then confirms them by exact comparison without tolerance. A row
// holding NaN is never found, since NaN does not equal itself.
int Table::FindRow(const Row& independentValues) const {
    if (rowIndex_ == nullptr) {
        auto index = std::make_shared<RowIndex>();
        index->reserve(independentRows_.size());
        for (std::size_t row = 0; row < independentRows_.size(); ++row) {
            // A multimap keeps duplicates and hash collisions side by side, so no row is lost from
            // the index.
            index->emplace(HashOfRow(independentRows_[row]), static_cast<int>(row));
        }
        // The finished index is const and only pointed to, so copies of the table can share it; a
        // copy that changes its rows drops its own pointer and leaves the others' index intact.
        rowIndex_ = std::move(index);
    }
    int first = -1;
    const auto range = rowIndex_->equal_range(HashOfRow(independentValues));
    for (auto it = range.first; it != range.second; ++it) {
        const int row = it->second;
        // Entries of equal hash come in no promised order, so the smallest matching row number is
        // kept. For rows {1}, {2}, {1} a look-up of {1} meets rows 0 and 2 and answers 0 either
        // way round.
        if ((first < 0 || row < first) &&
            independentRows_[static_cast<std::size_t>(row)] == independentValues) {
            first = row;
        }
    }
    return first;
}

std::string Table::GetName() const {
    if (hostTable_) {
        return NotedHostText(hostTable_->GetName(), "the name of a table");
    }
    return name_;
}

int Table::GetIndependentQuantity(int index) const {
    if (!hostTable_) {
        return QuantityOfLocalVariable(independentVariables_, index);
    }
    return QuantityOfLocalQuantities(hostIndependentQuantities_, index);
}

int Table::GetDependentQuantity(int index) const {
    if (!hostTable_) {
        return QuantityOfLocalVariable(dependentVariables_, index);
    }
    return QuantityOfLocalQuantities(hostDependentQuantities_, index);
}

// Applies operation(quantity, value) to the cells of both row lists and writes the results back.
// Cells beyond the known columns stay unchanged.
template <typename Operation>
void Table::TransformValues(Operation operation) {
    // The index holds hashes of the old values; keeping it would make look-ups of the changed rows
    // miss.
    rowIndex_.reset();
    // Each column's quantity is asked of the host once, not once per value.
    auto walk = [&operation](Rows& rows, int columns, auto quantityOf) {
        std::vector<int> quantities;
        for (int column = 0; column < columns; ++column) {
            quantities.push_back(quantityOf(column));
        }
        for (Row& row : rows) {
            for (std::size_t column = 0; column < row.size() && column < quantities.size();
                 ++column) {
                row[column] = operation(quantities[column], row[column]);
            }
        }
    };
    walk(independentRows_, NumIndependentVariables(),
         [this](int column) { return GetIndependentQuantity(column); });
    walk(dependentRows_, NumDependentVariables(),
         [this](int column) { return GetDependentQuantity(column); });
}

void Table::ConvertUnits() {
    // Converting twice would apply the factors twice, so the flag is tested here and set only
    // after the whole table has been transformed. It is separate from the heat-energy flag, so
    // either operation can run without the other.
    if (unitsConverted_ || !hostTable_) {
        return;
    }
    const UnitsConverter& converter = UnitsConverter::Instance();
    TransformValues(
        [&converter](int quantity, double value) { return converter.Convert(quantity, value); });
    unitsConverted_ = true;
}

void Table::ApplyHeatEnergyFactors() {
    if (heatEnergyApplied_ || !hostTable_) {
        return;
    }
    const UnitsConverter& converter = UnitsConverter::Instance();
    TransformValues([&converter](int quantity, double value) {
        return converter.ApplyBtuFactor(quantity, value);
    });
    heatEnergyApplied_ = true;
}

int Table::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IFieldsManager>& fieldsManager,
                       const ImportOffsets& offsets) {
    // A missing fields manager also answers -1, and nothing has been created or changed by then.
    if (hostTable_ || !fieldsManager) {
        return -1;
    }
    // The host variables are obtained first because CreateTableField takes their pointers. The
    // independent ones are requested with 0 as second argument, the dependent ones with 1.
    std::vector<Tarvik::Caeapi::IVariable*> independents;
    for (FieldVariable& variable : independentVariables_) {
        independents.push_back(
            Need(variable.GetHostVariable(fieldsManager, 0), "Invalid null ORVIA Variable."));
    }
    std::vector<Tarvik::Caeapi::IVariable*> dependents;
    for (FieldVariable& variable : dependentVariables_) {
        dependents.push_back(
            Need(variable.GetHostVariable(fieldsManager, 1), "Invalid null ORVIA Variable."));
    }

    // Row by row: the row's independent values, then its dependent values.
    const UnitsConverter& converter = UnitsConverter::Instance();
    // One flat array carries the whole table. Two independent variables and one dependent, with
    // rows {1, 2} to {5} and {3, 4} to {6}, give 1, 2, 5, 3, 4, 6 before conversion.
    std::vector<double> values;
    values.reserve(dependentRows_.size() * (independents.size() + dependents.size()));
    for (std::size_t row = 0; row < dependentRows_.size(); ++row) {
        // The loop runs over the dependent rows, so a missing independent row fails the check in
        // RowAt, and a short row the one in CellAt, both before a table field is created.
        const Row& independentRow = GetIndependentValues(static_cast<int>(row));
        for (std::size_t column = 0; column < independentVariables_.size(); ++column) {
            const FieldVariable& variable = independentVariables_[column];
            double value =
                converter.Convert(variable.GetQuantity(), CellAt(independentRow, column));
            // The offset is added after the conversion so that it is not itself scaled. Only an
            // independent variable named exactly "node_id" is shifted, and only when importing
            // into an existing model.
            if (offsets.importToExisting && variable.GetName() == "node_id") {
                value += offsets.nodeOffset;
            }
            values.push_back(value);
        }
        const Row& dependentRow = dependentRows_[row];
        for (std::size_t column = 0; column < dependentVariables_.size(); ++column) {
            values.push_back(converter.Convert(dependentVariables_[column].GetQuantity(),
                                               CellAt(dependentRow, column)));
        }
    }

    Tarvik::Caeapi::ITable* created =
        SentHostObject(fieldsManager->CreateTableField(
                           name_.c_str(), static_cast<int>(independents.size()),
                           independents.data(), static_cast<int>(dependents.size()),
                           dependents.data(), static_cast<int>(values.size()), values.data()),
                       [this] { return "table \"" + name_ + "\""; })
            .Release();
    // hostTable_ is still empty here, so the table remains a locally built one and can be sent
    // again.
    if (created == nullptr) {
        return -1;
    }
    // The shared pointer takes over the created table. The local rows keep their unconverted
    // values, as only the sent copy was converted, and unitsConverted_ stays false, so a later
    // ConvertUnits still acts on them.
    hostTable_.reset(created);
    // The table answers from the host table now: its variables are the ones it sent.
    hostIndependentCount_ = HostCount::Read(static_cast<int>(independentVariables_.size()), name_);
    hostDependentCount_ = HostCount::Read(static_cast<int>(dependentVariables_.size()), name_);
    // From now on the quantity getters read these lists instead of the local variables; left
    // empty, they would make every quantity answer 0.
    hostIndependentQuantities_.clear();
    hostDependentQuantities_.clear();
    for (const FieldVariable& variable : independentVariables_) {
        hostIndependentQuantities_.push_back(variable.GetQuantity());
    }
    for (const FieldVariable& variable : dependentVariables_) {
        hostDependentQuantities_.push_back(variable.GetQuantity());
    }
    // Types 0 and 1 both stand for host code 0 in the pair list, so for them the kind is left as
    // the host created it.
    if (typeCode_ != 0 && typeCode_ != 1) {
        hostTable_->SetKindCode(HostCodeOfModuleType(typeCode_));
    }
    return 0;
}

Table::Pairs Table::GetColumnPairs(int independentColumn, int dependentColumn) const {
    Pairs pairs;
    // The column limits come from the variable counts, not from the rows, so a row shorter than
    // its count passes here and fails in CellAt.
    if (independentColumn < 0 || independentColumn >= NumIndependentVariables() ||
        dependentColumn < 0 || dependentColumn >= NumDependentVariables() || !HasData()) {
        return pairs;
    }
    const int rows = NumRows();
    for (int row = 0; row < rows; ++row) {
        pairs.emplace_back(
            CellAt(GetIndependentValues(row), static_cast<std::size_t>(independentColumn)),
            CellAt(GetDependentValues(row), static_cast<std::size_t>(dependentColumn)));
    }
    // Only the independent value is compared: comparing whole pairs would reorder points of equal
    // x by their y and lose the row order that the stable sort keeps.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
                         return a.first < b.first;
                     });
    return pairs;
}

// Picks two neighbouring points and evaluates the straight line through them at x. For points (0,
// 0) and (10, 20), x = 15 lies past the end and gives 30, and x = -5 lies before the start and
// gives -10.
double Table::Extrapolate(const Pairs& pairs, double x) {
    if (pairs.empty()) {
        throw Exception("Empty table to extrapolate.");
    }
    if (pairs.size() == 1) {
        // A single point has no slope, so its value holds for all x. Returning here also
        // guarantees the two points that the steps below rely on.
        return pairs.front().second;
    }
    // The first point not below (x, 0.0): a point of equal x and negative y lies below it.
    auto found = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(x, 0.0));
    Pairs::const_iterator low;
    if (found == pairs.end()) {
        // Past the last point the final segment is continued, so low is the last but one and low +
        // 1 stays valid.
        low = pairs.end() - 2;
    } else if (found->first == x) {
        return found->second;
    } else if (found == pairs.begin()) {
        low = pairs.begin();
    } else {
        // A point of equal x but negative y ends up here as low and still gives its own value:
        // with (0, 0), (1, -5), (2, 0) and x = 1, the search finds (2, 0), the slope is 5, and -10
        // + 5 gives -5.
        low = found - 1;
    }
    const double x0 = low->first;
    const double y0 = low->second;
    const double x1 = (low + 1)->first;
    const double y1 = (low + 1)->second;
    const double slope = (y1 - y0) / (x1 - x0);
    return (y0 - slope * x0) + slope * x;
}

}  // namespace PelmorOrvia
