#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "CaughtException.h"
#include "caeapi/Caeapi.h"
#include "memhost/HostBuilder.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "pelmor_api/Exception.h"
#include "pelmor_api/UnitsConverter.h"

// An in-memory host with one FEM, for the coordinate-system and node managers. Tests set the
// model up with the builder, then take the host managers. Lengths are not converted unless a test
// calls ConvertToMillimetres (SI to millimetres, times 1000). The converter goes with the fixture.
class MeshHostTest : public ::testing::Test {
  protected:
    // The text, whether there is an argument, and the argument of a PelmorOrvia::Exception.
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

    MeshHostTest() { builder.Fem("mesh_fem1.fem"); }
    ~MeshHostTest() override { PelmorOrvia::UnitsConverter::Destroy(); }

    static void ConvertToMillimetres() {
        PelmorOrvia::UnitsConverter::Instance().SetSourceSystem(0);
        PelmorOrvia::UnitsConverter::Instance().SetTargetSystem(4);
    }

    std::shared_ptr<Tarvik::Caeapi::IFem> Fem() {
        return std::shared_ptr<Tarvik::Caeapi::IFem>(master.GetWorkFem());
    }
    std::shared_ptr<Tarvik::Caeapi::ICsysManager> HostCsysManager() {
        return std::shared_ptr<Tarvik::Caeapi::ICsysManager>(Fem()->GetEditableCsysManager());
    }
    std::shared_ptr<Tarvik::Caeapi::IMeshManager> HostMeshManager(int refCsOption = 0) {
        return std::shared_ptr<Tarvik::Caeapi::IMeshManager>(Fem()->GetMeshManager(refCsOption));
    }
    // The host system of that label (the first one in the FEM's list).
    std::shared_ptr<Tarvik::Caeapi::ICsys> HostCsys(int label) {
        auto systems = HostCsysManager();
        for (int i = 0; i < systems->GetNumCsys(); ++i) {
            std::shared_ptr<Tarvik::Caeapi::ICsys> csys(systems->GetCsys(i));
            if (csys->GetLabel() == label) {
                return csys;
            }
        }
        ADD_FAILURE() << "no host system of label " << label;
        return nullptr;
    }
    // The store's record of the host system of that label.
    Memhost::EntityRecord& HostCsysRecord(int label) {
        const auto& fem = db->Entity(db->GetSession().workFem);
        for (Memhost::Key key : fem.Children("csys")) {
            if (db->Entity(key).label == label) {
                return db->Entity(key);
            }
        }
        throw std::logic_error("no host system of label " + std::to_string(label));
    }

    void Journal() { db->Aids().SetJournal(true); }
    int Calls(const std::string& operation) const { return db->Aids().CountInJournal(operation); }

    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::HostBuilder builder{db};
    Memhost::MemMaster master{db};
};
