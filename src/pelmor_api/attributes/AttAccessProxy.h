#pragma once

#include <string>
#include <vector>

#include "pelmor_api/attributes/AttAccessCursor.h"
#include "pelmor_api/attributes/AttAccessNthOrvia.h"

namespace PelmorOrvia {

// A cursor over a manager's entries: an entry index and the manager. Every getter positions the
// manager on the proxy's entry and reads it there; the manager stays positioned afterwards. The
// proxy owns nothing.
template <class Manager>
class AttAccessProxy : public AttAccessCursor<AttAccessProxy<Manager>, Manager> {
  public:
    explicit AttAccessProxy(Manager* entries, int at = 0)
        : AttAccessCursor<AttAccessProxy<Manager>, Manager>(entries, at) {}
    bool Has(const std::string& name) const { return manager->HasAt(name, index); }
    double GetDouble(const std::string& name, double defaultValue) const {
        return manager->GetDoubleAt(name, defaultValue, index);
    }
    int GetInteger(const std::string& name) const { return manager->GetIntegerAt(name, index); }
    bool GetBool(const std::string& name) const { return manager->GetBoolAt(name, index); }
    int GetCsys(const std::string& name) const { return manager->GetCsysAt(name, index); }
    std::string GetString(const std::string& name) const {
        return manager->GetStringAt(name, index);
    }
    std::string GetFileName(const std::string& name) const {
        return manager->GetFileNameAt(name, index);
    }
    std::vector<std::string> GetMultiString(const std::string& name) const {
        return manager->GetMultiStringAt(name, index);
    }
    std::vector<int> GetIntegerArray(const std::string& name) const {
        return manager->GetIntegerArrayAt(name, index);
    }
    std::vector<double> GetVector(const std::string& name) const {
        return manager->GetVectorAt(name, index);
    }
    std::vector<double> GetPoint(const std::string& name) const {
        return manager->GetPointAt(name, index);
    }
    std::vector<double> GetAxis(const std::string& name) const {
        return manager->GetAxisAt(name, index);
    }
    std::vector<double> GetDoubleArray(const std::string& name) const {
        return manager->GetDoubleArrayAt(name, index);
    }
    Table GetTable(const std::string& name) const { return manager->GetTableAt(name, index); }
    Table GetTable(const std::string& name, double& scaleFactor) const {
        return manager->GetTableAt(name, scaleFactor, index);
    }
    bool HasTable(const std::string& name) const { return manager->HasTableAt(name, index); }
    RowColTable GetRowColTable(const std::string& name) const {
        return manager->GetRowColTableAt(name, index);
    }
    Uid GetRegionUid(const std::string& name) const { return manager->GetRegionUidAt(name, index); }
    int GetGroupId(const std::string& name) const { return manager->GetGroupIdAt(name, index); }
    int GetMaterial(const std::string& name, int elementLabel = -1) const {
        return manager->GetMaterialAt(name, elementLabel, index);
    }
    int GetMov(const std::string& name, int elementLabel = -1) const {
        return manager->GetMovAt(name, elementLabel, index);
    }
    int GetPhysProp(const std::string& name, int elementLabel = -1) const {
        return manager->GetPhysPropAt(name, elementLabel, index);
    }
    SectionRefValue GetSectionRef(const std::string& name) const {
        return manager->GetSectionRefAt(name, index);
    }
    SectionOrientationValue GetSectionOrientation(const std::string& name) const {
        return manager->GetSectionOrientationAt(name, index);
    }
    SectionOffsetValue GetSectionOffset(const std::string& name) const {
        return manager->GetSectionOffsetAt(name, index);
    }

  protected:
    using AttAccessCursor<AttAccessProxy<Manager>, Manager>::index;
    using AttAccessCursor<AttAccessProxy<Manager>, Manager>::manager;
};

}  // namespace PelmorOrvia
