/*
 * Hands out proxies over one shared store, with the session deciding which objects exist. Each
 * getter passes its operation name to the store's Aids through Proceed, and a code from there
 * turns the answer into null. An answer is a newly allocated proxy, so two calls give two objects
 * over the same records. CreateFemAndSim adds the records and makes them the session's work FEM
 * and SIM, which later getter calls then find.
 */
#include "memhost/MemMaster.h"
#include "memhost/Vector3.h"

#include <string>
#include <utility>

#include "memhost/MemPropList.h"
#include "memhost/MemServices.h"
#include "memhost/MemStavel.h"
#include "memhost/ModelRecords.h"
#include "memhost/proxies/MemFem.h"
#include "memhost/proxies/MemSim.h"

namespace Memhost {

MemMaster::MemMaster(std::shared_ptr<HostDb> db) : db_(std::move(db)) {}

Tarvik::Caeapi::IServices* MemMaster::CreateServices() {
    return Proceed("CreateServices") ? new MemServices(db_) : nullptr;
}

Tarvik::Caeapi::IStavel* MemMaster::GetStavel() const {
    // Proceed stands left of the && so that the call is entered in Aids even when the session has
    // no such object.
    return Proceed("GetStavel") && db_->GetSession().hasStavel ? new MemStavel(db_) : nullptr;
}

Tarvik::Caeapi::IFem* MemMaster::GetWorkFem() const {
    Key fem = db_->GetSession().workFem;
    return Proceed("GetWorkFem") && fem != 0 ? new MemFem(db_, fem) : nullptr;
}

Tarvik::Caeapi::ISim* MemMaster::GetWorkSim() const {
    Key sim = db_->GetSession().workSim;
    return Proceed("GetWorkSim") && sim != 0 ? new MemSim(db_, sim) : nullptr;
}

Tarvik::Caeapi::IFem* MemMaster::GetEditableWorkFem() {
    const Session& session = db_->GetSession();
    // The flag alone is not enough: with no work FEM set the answer is still null.
    bool editable = session.editableWorkFem && session.workFem != 0;
    return Proceed("GetEditableWorkFem") && editable ? new MemFem(db_, session.workFem) : nullptr;
}

Tarvik::Caeapi::IPropList* MemMaster::GetPropList() const {
    return Proceed("GetPropList") && db_->GetSession().hasPropList ? new MemPropList(db_) : nullptr;
}

int MemMaster::CreateFemAndSim(const char* femFile, const char* simFile, const char* idealizedFile,
                               const char* solverName, const char* analysisType, int unitKind,
                               const char* extraName, int includeFlags, Tarvik::Caeapi::IFem** fem,
                               Tarvik::Caeapi::ISim** sim) {
    // A code from Aids changes only the return value here; the records, the session and the out
    // pointers are set as on success.
    auto failure = db_->Aids().Enter("IMaster", "CreateFemAndSim");
    Key femKey = AddFem(*db_, TextArg(femFile), TextArg(analysisType));
    EntityRecord& femRecord = db_->Entity(femKey);
    femRecord.texts["solverName"] = TextArg(solverName);
    femRecord.texts["idealizedFile"] = TextArg(idealizedFile);
    femRecord.texts["extraName"] = TextArg(extraName);
    femRecord.SetInt("unitKind", unitKind);
    femRecord.SetInt("includeFlags", includeFlags);
    Key simKey = 0;
    // Without this flag simKey stays 0, which clears the session's work SIM and puts null in the
    // caller's sim.
    if ((includeFlags & CAEAPI_INCLUDE_SIM) != 0) {
        simKey = AddSim(*db_, femKey, TextArg(simFile), TextArg(solverName), TextArg(analysisType));
    }
    db_->GetSession().workFem = femKey;
    db_->GetSession().workSim = simKey;
    if (fem != nullptr) {
        *fem = new MemFem(db_, femKey);
    }
    if (sim != nullptr) {
        *sim = simKey == 0 ? nullptr : new MemSim(db_, simKey);
    }
    return failure ? *failure : 1;
}

}  // namespace Memhost
