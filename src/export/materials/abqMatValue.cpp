/*
 * Builds single property components owned by the caller; kind says whether constant or table holds
 * the value.
 */
#include "export/materials/abqMatValue.h"

#include <utility>

namespace PelmorOrvia {

std::unique_ptr<abqMatValue> abqMatValue::Constant(double value) {
    auto component = std::make_unique<abqMatValue>();
    component->kind = kConstant;
    component->constant = value;
    return component;
}

std::unique_ptr<abqMatValue> abqMatValue::Tabled(abqMatTable entries) {
    auto component = std::make_unique<abqMatValue>();
    component->kind = kTable;
    // The parameter is already the function's own map, so moving it saves a copy.
    component->table = std::move(entries);
    return component;
}

}  // namespace PelmorOrvia
