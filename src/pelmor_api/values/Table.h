#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/values/FieldVariable.h"

namespace Tarvik {
namespace Caeapi {
class IFieldsManager;
class ITable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// A table or field: named independent and dependent variables and rows of values, row i of the
// independent rows and row i of the dependent rows together making row i of the table. It is
// either read from a host table or built by the module, which sends it to the host as a new table
// field. Copies share the host table.
class Table {
  public:
    using Row = std::vector<double>;
    using Rows = std::vector<Row>;
    using Variables = std::vector<FieldVariable>;
    // (independent value, dependent value) points of two columns.
    using Pairs = std::vector<std::pair<double, double>>;

    // An empty table: no host table, no rows, no variables, empty name, type 0, context 0.
    Table();
    // A table built by the module. context 0 is a table of the FEM, 1 one of the SIM; typeCode is
    // the module's kind of table, 0..20.
    Table(const std::string& name, const Variables& independentVariables,
          const Variables& dependentVariables, const Rows& independentRows,
          const Rows& dependentRows, int context, int typeCode);
    // A table read from the host table (type 1 and context 1 until the host's kind is read).
    explicit Table(std::shared_ptr<Tarvik::Caeapi::ITable> hostTable);

    // Keeps the host table and reads its rows and kind, replacing the rows held before; an empty
    // handle, or a host table without independent or dependent variables, reads nothing.
    void LoadFromHost(std::shared_ptr<Tarvik::Caeapi::ITable> hostTable);

    // Has a host table or a name, and as many independent rows as dependent rows.
    bool IsValid() const;
    // The number of dependent rows; 0 for a table without host table and name.
    int NumRows() const;
    int NumIndependentVariables() const;
    int NumDependentVariables() const;
    // Row access; a row outside the table throws Pelmor::Invariant.
    const Row& GetIndependentValues(int row) const;
    const Row& GetDependentValues(int row) const;

    // The first row whose independent values equal these, value for value; -1 when none does.
    // The rows are indexed on the first call and the index is kept (and shared by copies) until
    // the rows change, so a look-up per row of a large table stays linear in all.
    int FindRow(const Row& independentValues) const;

    // The host table's name when there is a host table, else the table's own.
    std::string GetName() const;
    // The quantity id of a variable; 0 when it is unknown or the index lies outside the table.
    int GetIndependentQuantity(int index) const;
    int GetDependentQuantity(int index) const;

    void SetType(int typeCode) { typeCode_ = typeCode; }
    int GetType() const { return typeCode_; }
    int GetContext() const { return context_; }
    std::shared_ptr<Tarvik::Caeapi::ITable> GetHostTable() const { return hostTable_; }

    // Converts the values of a host-backed table into the target unit system, once; a second
    // call, or a call on a table the module built, changes nothing.
    void ConvertUnits();
    // Scales the thermal values of a host-backed table by the heat-energy factors, once.
    void ApplyHeatEnergyFactors();

    // Creates the host table field of a table the module built: 0 when done, -1 when the table
    // already has a host table or the host made none. A variable the host did not create throws
    // Exception "Invalid null ORVIA Variable.".
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IFieldsManager>& fieldsManager,
                    const ImportOffsets& offsets);

    // The (independent, dependent) points of the two columns, sorted by the independent value;
    // rows of equal value keep their order. Empty when a column lies outside the table.
    Pairs GetColumnPairs(int independentColumn, int dependentColumn) const;

    // The piecewise-linear function through points sorted by x, continued linearly beyond its
    // ends, at x. No point throws Exception "Empty table to extrapolate.". Two points of equal x
    // on either side of x give an infinite or NaN slope, and the answer is what IEEE arithmetic
    // makes of it.
    static double Extrapolate(const Pairs& pairs, double x);

  private:
    // Row numbers by the hash of their independent values.
    using RowIndex = std::unordered_multimap<std::size_t, int>;

    bool HasData() const;
    template <typename Operation>
    void TransformValues(Operation operation);

    std::shared_ptr<Tarvik::Caeapi::ITable> hostTable_;
    Rows dependentRows_;
    Rows independentRows_;
    bool unitsConverted_ = false;
    bool heatEnergyApplied_ = false;
    std::string name_;
    Variables independentVariables_;
    Variables dependentVariables_;
    int typeCode_ = 0;
    int context_ = 0;
    // A host table's variable counts and the quantities of its variables, read once when it
    // loads (checked: a refused count reads 0, a refused variable quantity 0, both noted).
    HostCount hostIndependentCount_;
    HostCount hostDependentCount_;
    std::vector<int> hostIndependentQuantities_;
    std::vector<int> hostDependentQuantities_;
    // Built by FindRow; dropped whenever the independent rows change.
    mutable std::shared_ptr<const RowIndex> rowIndex_;
};

}  // namespace PelmorOrvia
