/*
 * Declares read access to a table's rows, variables and dimensions, with the kind code as the one
 * value that can be set.
 */
#pragma once

#include <memory>

#include "caeapi/ITable.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A table field of the store. Its variables belong to the store.
class MemTable final : public EntityProxy<Tarvik::Caeapi::ITable> {
  public:
    MemTable(std::shared_ptr<HostDb> db, Key key) : EntityProxy(std::move(db), key, "ITable") {}

    int GetNumRows() const override;
    int GetNumIndependentVariables() const override;
    int GetNumDependentVariables() const override;
    // The arrays need room for GetNumIndependentVariables and GetNumDependentVariables values, as
    // no sizes are passed.
    void GetRow(int row, double* independents, double* dependents) const override;
    const char* GetName() const override;
    // Null for an index out of range.
    Tarvik::Caeapi::IVariable* GetIndependentVariable(int index) const override;
    Tarvik::Caeapi::IVariable* GetDependentVariable(int index) const override;
    int GetKindCode() const override;
    void SetKindCode(int code) override;
    void GetIndependentDimensions(Tarvik::Caeapi::Dimensions& dimensions, int index) const override;
};

}  // namespace Memhost
