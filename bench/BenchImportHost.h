#pragma once

#include <memory>

#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/MemServices.h"
#include "pelmor_api/mesh/AbaqusBeamDataBuilder.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/services/HostServices.h"

// An in-memory host with its services bound and a model over it in new-model import mode; the
// model names the solver, the analysis type and the files the host creates its FEM and SIM
// under, as the import entry point does.
struct BenchImportHost {
    BenchImportHost() {
        PelmorOrvia::HostServices::Instance().SetServices(
            std::make_shared<Memhost::MemServices>(db));
    }
    std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    Memhost::MemMaster master{db};
    PelmorOrvia::AbaqusBeamDataBuilder beams;
    PelmorOrvia::FeModel model{&master,     &beams,       PelmorOrvia::FeModel::kImportNewMode,
                               "ABAQUS",    "Structural", "",
                               "ideal.prt", "fem1.fem",   "sim1.sim",
                               nullptr,     -1,           false,
                               0,           false,        true};
};
