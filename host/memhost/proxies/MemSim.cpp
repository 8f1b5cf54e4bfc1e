#include "memhost/proxies/MemSim.h"

#include <string>

#include "memhost/proxies/MemDofSetManager.h"
#include "memhost/proxies/MemFieldsManager.h"
#include "memhost/proxies/MemLbc.h"
#include "memhost/proxies/MemMaterialManager.h"
#include "memhost/proxies/MemPhysicalManager.h"
#include "memhost/proxies/MemRegionManager.h"
#include "memhost/proxies/MemResultAccess.h"
#include "memhost/proxies/MemSolutionManager.h"
#include "memhost/proxies/MemSsmoManager.h"

namespace Memhost {

namespace {

// LBC types that hold more than one target set, with their number of sets; every other type
// holds one.
struct TargetSetSlots {
    const char* neutralName;
    int slots;
};
constexpr TargetSetSlots kTargetSetSlots[] = {
    {"Abaqus Surface Tie", 3},
    {"AbaqusCoupling", 2},
    {"Multi Point Constraint", 2},
    {"Axisymmetric Multi Point Constraint", 2},
};

}  // namespace

const char* MemSim::GetFileName() const {
    return Answer("GetFileName", Record().Text("fileName"));
}

const char* MemSim::GetAnalysisType() const {
    return Answer("GetAnalysisType", Record().Text("analysisType"));
}

bool MemSim::SetSolverAndAnalysisType(const char* solverName, const char* analysisType) {
    if (auto code = Hook("SetSolverAndAnalysisType")) {
        return *code != 0;
    }
    Record().texts["solverName"] = solverName == nullptr ? "" : solverName;
    Record().texts["analysisType"] = analysisType == nullptr ? "" : analysisType;
    return true;
}

void MemSim::Update() {
    if (Proceed("Update")) {
        Record().SetInt("updates", Record().Int("updates") + 1);
    }
}

Tarvik::Caeapi::ISolutionManager* MemSim::GetSolutionManager() const {
    return Sub<MemSolutionManager>("GetSolutionManager");
}

Tarvik::Caeapi::IMaterialManager* MemSim::GetMaterialManager() const {
    return Sub<MemMaterialManager>("GetMaterialManager");
}

Tarvik::Caeapi::IRegionManager* MemSim::GetRegionManager() const {
    return Sub<MemRegionManager>("GetRegionManager");
}

Tarvik::Caeapi::ISsmoManager* MemSim::GetSsmoManager() const {
    return Sub<MemSsmoManager>("GetSsmoManager");
}

Tarvik::Caeapi::IPhysicalManager* MemSim::GetPhysicalManager() const {
    return Sub<MemPhysicalManager>("GetPhysicalManager", Record().Ref("fem"));
}

Tarvik::Caeapi::IDOFSetManager* MemSim::GetDOFSetManager() const {
    return Sub<MemDofSetManager>("GetDOFSetManager");
}

Tarvik::Caeapi::IFieldsManager* MemSim::GetFieldsManager() const {
    return Sub<MemFieldsManager>("GetFieldsManager");
}

Tarvik::Caeapi::IResultAccess* MemSim::OpenResultFile(int kind, const char* path,
                                                      int& error) const {
    error = 1;
    if (!Proceed("OpenResultFile") || kind < 0 || kind > 4 || path == nullptr ||
        Db().GetSession().results.count(path) == 0) {
        return nullptr;
    }
    error = 0;
    return new MemResultAccess(DbHandle(), path);
}

Tarvik::Caeapi::ILbc* MemSim::CreateLbc(const char* name, const char* neutralName, int /*flags*/) {
    Key key = CreateChild("CreateLbc", "lbcs", EntityKind::Lbc, neutralName, name, 0);
    if (key != 0) {
        Db().Entity(key).texts["neutralName"] = neutralName == nullptr ? "" : neutralName;
        for (const TargetSetSlots& row : kTargetSetSlots) {
            if (neutralName != nullptr && std::string(neutralName) == row.neutralName) {
                Db().Entity(key).SetInt("targetSetSlots", row.slots);
            }
        }
    }
    return Make<MemLbc>(key);
}

bool MemSim::IsLbcNameAvailable(const char* name, const char* /*neutralName*/) const {
    return NameFree("IsLbcNameAvailable", "lbcs", name);
}

}  // namespace Memhost
