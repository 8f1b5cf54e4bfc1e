/*
 * Lists and creates the coordinate systems kept under the FEM's "csys" role; the parent, type,
 * origin and axes written at creation are the entries MemCsys later reads back.
 */
#include "memhost/proxies/MemCsysManager.h"

#include "memhost/proxies/MemCsys.h"

namespace Memhost {

int MemCsysManager::GetNumCsys() const {
    return CountOf("GetNumCsys", "csys");
}

Tarvik::Caeapi::ICsys* MemCsysManager::GetCsys(int index) const {
    return Make<MemCsys>(ChildAt("GetCsys", "csys", index));
}

bool MemCsysManager::IsNameAvailable(const char* name) const {
    return NameFree("IsNameAvailable", "csys", name);
}

Tarvik::Caeapi::ICsys* MemCsysManager::CreateCsys(Tarvik::Caeapi::ICsys* parent, int label,
                                                  const char* name, int type,
                                                  const double origin[3], const double xAxis[3],
                                                  const double yAxis[3]) {
    Key key = CreateChild("CreateCsys", "csys", EntityKind::Csys, "", name, label);
    // Key 0 means that nothing was created, so there is no record to fill in.
    if (key != 0) {
        EntityRecord& csys = Db().Entity(key);
        csys.refs["parent"] = KeyOf(parent);
        csys.SetInt("type", type);
        // Each array must hold three doubles; they are copied, so the caller's arrays may go away
        // afterwards.
        csys.reals["origin"].assign(origin, origin + 3);
        csys.reals["xAxis"].assign(xAxis, xAxis + 3);
        csys.reals["yAxis"].assign(yAxis, yAxis + 3);
    }
    return Make<MemCsys>(key);
}

}  // namespace Memhost
