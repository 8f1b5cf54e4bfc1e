#pragma once

#include <memory>
#include <string>
#include <vector>

#include "caeapi/IFem.h"
#include "caeapi/IFieldsManager.h"
#include "caeapi/ITable.h"
#include "caeapi/IVariable.h"
#include "memhost/FieldTableData.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/MemVariable.h"
#include "memhost/Proxy.h"
#include "pelmor_api/UnitsConverter.h"

// An in-memory host with one FEM and its fields manager, for the table tests. The converter is
// destroyed with the fixture so every test starts without unit systems.
struct FieldsHost {
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    std::shared_ptr<Tarvik::Caeapi::IFieldsManager> fields;

    FieldsHost() {
        Memhost::HostBuilder(db).Fem("tables_fem1.fem");
        Memhost::MemMaster master(db);
        std::unique_ptr<Tarvik::Caeapi::IFem> fem(master.GetWorkFem());
        fields.reset(fem->GetFieldsManager());
    }
    ~FieldsHost() { PelmorOrvia::UnitsConverter::Destroy(); }
    FieldsHost(const FieldsHost&) = delete;
    FieldsHost& operator=(const FieldsHost&) = delete;

    // A host table field whose variables are named by the quantity names given ("" for a
    // variable without quantity), with its values row by row and the host kind code.
    std::shared_ptr<Tarvik::Caeapi::ITable> MakeHostTable(
        const std::string& name, const std::vector<std::string>& independentQuantities,
        const std::vector<std::string>& dependentQuantities, const std::vector<double>& values,
        int kindCode = 0) {
        std::vector<Tarvik::Caeapi::IVariable*> independents;
        for (const std::string& quantity : independentQuantities) {
            independents.push_back(fields->CreateIndependentVariable("x", quantity.c_str()));
        }
        std::vector<Tarvik::Caeapi::IVariable*> dependents;
        for (const std::string& quantity : dependentQuantities) {
            dependents.push_back(fields->CreateDependentVariable("y", quantity.c_str()));
        }
        std::shared_ptr<Tarvik::Caeapi::ITable> table(fields->CreateTableField(
            name.c_str(), static_cast<int>(independents.size()), independents.data(),
            static_cast<int>(dependents.size()), dependents.data(), static_cast<int>(values.size()),
            values.data()));
        if (table) {
            table->SetKindCode(kindCode);
        }
        return table;
    }

    // What the host stores for a table field it handed out.
    const Memhost::FieldTableData& Stored(const Tarvik::Caeapi::ITable* table) const {
        return *db->Entity(Memhost::Proxy::KeyOf(table)).table;
    }

    static const Memhost::MemVariable& Variable(const Tarvik::Caeapi::IVariable* variable) {
        return dynamic_cast<const Memhost::MemVariable&>(*variable);
    }

    void Journal() { db->Aids().SetJournal(true); }
    int Calls(const std::string& operation) const { return db->Aids().CountInJournal(operation); }
};
