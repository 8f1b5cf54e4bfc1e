#pragma once

namespace Tarvik {
namespace Caeapi {

class IFem;
class IPropList;
class IServices;
class ISim;
class IStavel;

// The host's entry object, handed to every entry point of the module and not owned by it.
class IMaster {
  public:
    virtual ~IMaster() = default;

    static constexpr int CAEAPI_INCLUDE_IDEAL = 1;
    static constexpr int CAEAPI_INCLUDE_SIM = 2;

    virtual IServices* CreateServices() = 0;
    virtual IStavel* GetStavel() const = 0;
    virtual IFem* GetWorkFem() const = 0;
    virtual ISim* GetWorkSim() const = 0;
    virtual IFem* GetEditableWorkFem() = 0;
    virtual IPropList* GetPropList() const = 0;
    virtual int CreateFemAndSim(const char* femFile, const char* simFile, const char* idealizedFile,
                                const char* solverName, const char* analysisType, int unitKind,
                                const char* extraName, int includeFlags, IFem** fem,
                                ISim** sim) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
