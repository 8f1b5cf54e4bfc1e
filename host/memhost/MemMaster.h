#pragma once

#include <memory>

#include "caeapi/IMaster.h"
#include "memhost/HostDb.h"

namespace Memhost {

// The in-memory host's entry object over one store: it hands out the services, the
// data-management object, the dialog's property list and the session's work FEM and SIM, and
// creates new ones. The caller (the host stand-in itself) owns it; the module never deletes it.
class MemMaster final : public Tarvik::Caeapi::IMaster {
  public:
    explicit MemMaster(std::shared_ptr<HostDb> db);

    HostDb& Db() const { return *db_; }
    const std::shared_ptr<HostDb>& DbHandle() const { return db_; }

    Tarvik::Caeapi::IServices* CreateServices() override;
    Tarvik::Caeapi::IStavel* GetStavel() const override;
    Tarvik::Caeapi::IFem* GetWorkFem() const override;
    Tarvik::Caeapi::ISim* GetWorkSim() const override;
    Tarvik::Caeapi::IFem* GetEditableWorkFem() override;
    Tarvik::Caeapi::IPropList* GetPropList() const override;
    int CreateFemAndSim(const char* femFile, const char* simFile, const char* idealizedFile,
                        const char* solverName, const char* analysisType, int unitKind,
                        const char* extraName, int includeFlags, Tarvik::Caeapi::IFem** fem,
                        Tarvik::Caeapi::ISim** sim) override;

  private:
    bool Proceed(const char* operation) const { return !db_->Aids().Enter("IMaster", operation); }

    std::shared_ptr<HostDb> db_;
};

}  // namespace Memhost
