/*
 * Declares the manager through which callers make variables and the table fields built on them. It
 * adds no state of its own: the creation flag and the tables go into the owner's record.
 */
#pragma once

#include <memory>

#include "caeapi/IFieldsManager.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// The fields of a FEM or SIM: variables (owned by the store) and table fields.
class MemFieldsManager final : public EntityProxy<Tarvik::Caeapi::IFieldsManager> {
  public:
    // The key is the owner's, not one of a separate manager entity, so managers made for the same
    // owner work on the same record.
    MemFieldsManager(std::shared_ptr<HostDb> db, Key owner)
        : EntityProxy(std::move(db), owner, "IFieldsManager") {}

    // Sets a flag in the owner's record; the creation methods below do not read it.
    void SetCreationMode(bool on) override;
    Tarvik::Caeapi::IVariable* CreateIndependentVariable(const char* name,
                                                         const char* quantityName) override;
    Tarvik::Caeapi::IVariable* CreateDependentVariable(const char* name,
                                                       const char* quantityName) override;
    // valueCount is the total of numbers, not of rows, and must be a multiple of independentCount
    // + dependentCount. Returns null when the arguments do not fit.
    Tarvik::Caeapi::ITable* CreateTableField(const char* name, int independentCount,
                                             Tarvik::Caeapi::IVariable* const* independents,
                                             int dependentCount,
                                             Tarvik::Caeapi::IVariable* const* dependents,
                                             int valueCount, const double* values) override;
};

}  // namespace Memhost
