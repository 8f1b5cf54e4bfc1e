#pragma once

#include <vector>

#include "caeapi/IMaterialPropValue.h"
#include "memhost/FieldTableData.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IMaterialPropValue over a value record. A value with points (arguments and reals in pairs) or a
// field is a table (a field gives the pairs of its first independent and first dependent column);
// any other value that is set is a constant; a blank value is blank. So what a scalar-field view
// of the same value writes shows here too.
class MaterialPropValueMixin : public virtual Tarvik::Caeapi::IMaterialPropValue,
                               protected virtual ValueAccess {
  public:
    int GetKind() const override {
        const ValueRecord& value = Value();
        using namespace Tarvik::Caeapi;
        const int kind = !value.arguments.empty() || value.field != 0 ? kTableMaterialProp
                         : value.isNull                               ? kBlankMaterialProp
                                                                      : kConstantMaterialProp;
        return Answer(kName, "GetKind", kind);
    }
    double GetValue() const override { return Answer(kName, "GetValue", Value().real); }
    Tarvik::Caeapi::Dimensions GetDimensions() const override {
        Enter(kName, "GetDimensions");
        return Value().dimensions;
    }
    int GetNumPoints() const override {
        return Answer(kName, "GetNumPoints", static_cast<int>(Points(false).size()));
    }
    double GetPointValue(int index) const override {
        return Answer(kName, "GetPointValue", At(Points(false), index));
    }
    double GetArgument(int index) const override {
        return Answer(kName, "GetArgument", At(Points(true), index));
    }

  private:
    std::vector<double> Points(bool arguments) const {
        const ValueRecord& value = Value();
        if (value.field == 0 || !value.arguments.empty()) {
            return arguments ? value.arguments : value.reals;
        }
        std::vector<double> column;
        const auto& table = Store()->Entity(value.field).table;
        if (table && !table->independents.empty() && !table->dependents.empty()) {
            size_t offset = arguments ? 0 : table->independents.size();
            for (int row = 0; row < table->Rows(); ++row) {
                column.push_back(table->values[static_cast<size_t>(row * table->Width()) + offset]);
            }
        }
        return column;
    }
    static double At(const std::vector<double>& values, int index) {
        return index >= 0 && static_cast<size_t>(index) < values.size()
                   ? values[static_cast<size_t>(index)]
                   : 0.0;
    }

    static constexpr const char* kName = "IMaterialPropValue";
};

}  // namespace Memhost
