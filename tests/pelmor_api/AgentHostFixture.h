#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/ValueKind.h"
#include "memhost/ValueRecord.h"
#include "memhost/proxies/MemPropertyTable.h"
#include "pelmor_api/AttOrviaAgent.h"
#include "pelmor_api/Exception.h"
#include "pelmor_api/Stavel.h"
#include "pelmor_api/UnitsConverter.h"

// An in-memory host with a FEM and a SIM that hold one entity of every kind the attribute agent
// refers to, and one property table of hand-made values. Lengths are converted from SI to
// millimetres (times 1000). The converter and the data-management wrapper go with the fixture.
class AgentHostTest : public ::testing::Test {
  protected:
    using ValueKind = Memhost::ValueKind;
    using ValueKinds = Memhost::ValueKinds;
    using ValueRecord = Memhost::ValueRecord;
    using EntityKind = Memhost::EntityKind;

    // The text (title), whether there is an argument, and the argument of a
    // PelmorOrvia::Exception.
    struct Thrown {
        std::string message;
        bool hasArgument = false;
        std::string argument;
    };

    // What a call throws; fails the test when it throws no PelmorOrvia::Exception.
    static Thrown Failure(const std::function<void()>& call) {
        const CaughtException caught = CatchException(call);
        return {caught.title, caught.hasArgument, caught.argument};
    }

    AgentHostTest() {
        builder.Fem("agent_fem1.fem")
            .Material("Steel", "IsotropicMaterial", 1)
            .Csys(5, "Local", 0, {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Physical("Shell", "Shell Property", 1)
            .Physical("Layup", "Laminate Property", 2)
            .Section("Box", "Box1", 1)
            .Ssmo("Pair", "Contact Pair", 1)
            .Group("Left", 1, {1}, {})
            .Sim("agent_sim1.sim")
            .Region("Top", "Region", 1)
            .DofSet("Fixed", 1, {1}, {1})
            .FieldTable("Stiffness", {{"x", "Length"}}, {{"y", "Length"}}, {1.0, 2.0, 3.0, 4.0});
        Memhost::PropertyTableRecord table;
        table.name = "Attributes";
        table.typeName = "Attributes";
        tableKey = db->AddTable(table);
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(0);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(4);
    }
    ~AgentHostTest() override {
        PelmorOrvia::UnitsConverter::Destroy();
        PelmorOrvia::Stavel::Destroy();
    }

    // A value of the table; blank until the test fills it.
    ValueRecord& Add(const std::string& name, ValueKinds kinds) {
        ValueRecord value;
        value.name = name;
        value.displayName = name;
        value.kinds = kinds;
        db->Table(tableKey).values.push_back(value);
        return db->Table(tableKey).values.back();
    }
    // What the host holds for the value now.
    ValueRecord& Stored(const std::string& name) {
        auto& table = db->Table(tableKey);
        return table.values[static_cast<std::size_t>(table.Find(name))];
    }
    // The value as the host hands it out for reading.
    PelmorOrvia::AttOrviaAgent::Value Get(const std::string& name) {
        Memhost::MemPropertyTable table(db, tableKey);
        return PelmorOrvia::AttOrviaAgent::Value(table.GetValue(name.c_str()));
    }
    // The table as the host hands it out for writing.
    std::shared_ptr<Tarvik::Caeapi::IPropertyTable> Editable() {
        return std::make_shared<Memhost::MemPropertyTable>(db, tableKey);
    }
    Memhost::Key Entity(EntityKind kind, const std::string& name) const {
        return builder.Find(kind, name);
    }

    static Tarvik::Caeapi::Dimensions Length() {
        Tarvik::Caeapi::Dimensions dimensions;
        dimensions.length = 1;
        return dimensions;
    }

    void Journal() { db->Aids().SetJournal(true); }
    int Calls(const std::string& operation) const { return db->Aids().CountInJournal(operation); }

    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::HostBuilder builder{db};
    Memhost::Key tableKey = 0;
    PelmorOrvia::AttOrviaAgent agent;
};
