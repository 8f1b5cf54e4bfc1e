#pragma once

#include <vector>

namespace Tarvik {
namespace Caeapi {
class IVariable;
}  // namespace Caeapi
}  // namespace Tarvik

namespace Memhost {

// The data of a table field: its variables (owned by the store) and its values, row by row, each
// row holding the independent values first and the dependent values after them.
struct FieldTableData {
    std::vector<Tarvik::Caeapi::IVariable*> independents;
    std::vector<Tarvik::Caeapi::IVariable*> dependents;
    std::vector<double> values;
    int kindCode = 0;

    int Width() const { return static_cast<int>(independents.size() + dependents.size()); }
    int Rows() const { return Width() == 0 ? 0 : static_cast<int>(values.size()) / Width(); }
};

}  // namespace Memhost
