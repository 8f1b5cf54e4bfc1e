#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CaughtException.h"
#include "caeapi/ILbc.h"
#include "caeapi/ISim.h"
#include "caeapi/ISolution.h"
#include "caeapi/IStep.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/LbcDistribution.h"
#include "memhost/proxies/MemLbc.h"
#include "memhost/proxies/MemSim.h"
#include "memhost/proxies/MemSolution.h"
#include "memhost/proxies/MemStep.h"
#include "pelmor_api/Exception.h"
#include "pelmor_api/LbcNameRegistry.h"
#include "pelmor_api/UnitsConverter.h"

// An in-memory host with a FEM, a SIM, a solution "Solution 1" and its step "Step 1", for the LBC
// tests. Each test adds its loads, constraints and distributions with the builder. The units
// converter and the LBC name registry are process-wide; they go with the fixture.
class LbcHostTest : public ::testing::Test {
  protected:
    using EntityKind = Memhost::EntityKind;

    // The title and the argument (as text) of a PelmorOrvia::Exception.
    struct Thrown {
        std::string message;
        std::string argument;
    };

    // What a call throws; fails the test when it throws no PelmorOrvia::Exception.
    static Thrown Failure(const std::function<void()>& call) {
        const CaughtException caught = CatchException(call);
        return {caught.title, caught.argument};
    }

    LbcHostTest() {
        PelmorOrvia::LbcNameRegistry::Destroy();
        builder.Fem("lbc_fem1.fem")
            .Csys(5, "Local", 0, {1.0, 2.0, 3.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0})
            .Sim("lbc_sim1.sim")
            .Solution("Solution 1", "Structural")
            .Step("Step 1", "Static");
    }
    ~LbcHostTest() override {
        PelmorOrvia::UnitsConverter::Destroy();
        PelmorOrvia::LbcNameRegistry::Destroy();
    }

    Memhost::Key Key(EntityKind kind, const std::string& name) const {
        return builder.Find(kind, name);
    }
    // The host LBC of that name, as the host hands it out.
    std::shared_ptr<Tarvik::Caeapi::ILbc> HostLbc(const std::string& name) const {
        return std::make_shared<Memhost::MemLbc>(db, Key(EntityKind::Lbc, name));
    }
    std::shared_ptr<Tarvik::Caeapi::ISim> Sim() const {
        return std::make_shared<Memhost::MemSim>(db, Key(EntityKind::Sim, "lbc_sim1.sim"));
    }
    std::shared_ptr<Tarvik::Caeapi::ISolution> Solution() const {
        return std::make_shared<Memhost::MemSolution>(db, Key(EntityKind::Solution, "Solution 1"));
    }
    std::shared_ptr<Tarvik::Caeapi::IStep> Step(const std::string& name = "Step 1") const {
        return std::make_shared<Memhost::MemStep>(db, Key(EntityKind::Step, name));
    }
    // The names of the LBCs in a group of the solution or step ("loads", "constraints",
    // "simulationObjects").
    std::vector<std::string> GroupNames(EntityKind kind, const std::string& owner,
                                        const std::string& role) const {
        std::vector<std::string> names;
        for (Memhost::Key key : db->Entity(Key(kind, owner)).Children(role)) {
            names.push_back(db->Entity(key).name);
        }
        return names;
    }
    // What the host stores for the distribution of that LBC.
    Memhost::LbcDistribution& Distribution(const std::string& name) const {
        return *db->Entity(Key(EntityKind::Lbc, name)).distribution;
    }

    void Journal() { db->Aids().SetJournal(true); }
    int Calls(const std::string& operation) const { return db->Aids().CountInJournal(operation); }

    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::HostBuilder builder{db};
};
