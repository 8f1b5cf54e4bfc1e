#pragma once

#include <string>
#include <vector>

#include "pelmor_api/base/Uid.h"
#include "pelmor_api/values/RowColTable.h"
#include "pelmor_api/values/SectionOffsetValue.h"
#include "pelmor_api/values/SectionOrientationValue.h"
#include "pelmor_api/values/SectionRefValue.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

// The typed attribute getters, written once. Every class that answers typed reads (a manager
// base on its current entry, a cursor on its entry) derives from AttGetters<Itself> and offers
// one private function the getters forward to:
//
//     class StepCursor : public AttGetters<StepCursor> {
//         friend class AttGetters<StepCursor>;
//         AttAccessOrvia<...>& Access() const;   // positioned on what this object reads
//     };
//
// A new manager gets all of this from AttAccessNthOrvia and its cursor from AttAccessCursor; it
// adds only what is its own. What each getter answers, caches and throws is described with
// AttAccessOrvia. The getters are const: reading fills caches but changes no answer.
template <class Derived>
class AttGetters {
  public:
    bool Has(const std::string& name) const { return Access().Has(name); }
    double GetDouble(const std::string& name, double defaultValue) const {
        return Access().GetDouble(name, defaultValue);
    }
    int GetInteger(const std::string& name) const { return Access().GetInteger(name); }
    bool GetBool(const std::string& name) const { return Access().GetBool(name); }
    int GetCsys(const std::string& name) const { return Access().GetCsys(name); }
    std::string GetString(const std::string& name) const { return Access().GetString(name); }
    std::string GetFileName(const std::string& name) const { return Access().GetFileName(name); }
    std::vector<std::string> GetMultiString(const std::string& name) const {
        return Access().GetMultiString(name);
    }
    std::vector<int> GetIntegerArray(const std::string& name) const {
        return Access().GetIntegerArray(name);
    }
    std::vector<double> GetVector(const std::string& name) const {
        return Access().GetVector(name);
    }
    std::vector<double> GetPoint(const std::string& name) const { return Access().GetPoint(name); }
    std::vector<double> GetAxis(const std::string& name) const { return Access().GetAxis(name); }
    std::vector<double> GetDoubleArray(const std::string& name) const {
        return Access().GetDoubleArray(name);
    }
    Table GetTable(const std::string& name) const { return Access().GetTable(name); }
    Table GetTable(const std::string& name, double& scaleFactor) const {
        return Access().GetTable(name, scaleFactor);
    }
    bool HasTable(const std::string& name) const { return Access().HasTable(name); }
    RowColTable GetRowColTable(const std::string& name) const {
        return Access().GetRowColTable(name);
    }
    Uid GetRegionUid(const std::string& name) const { return Access().GetRegionUid(name); }
    int GetGroupId(const std::string& name) const { return Access().GetGroupId(name); }
    std::vector<int> GetGroupIds(const std::string& name) const {
        return Access().GetGroupIds(name);
    }
    int GetMaterial(const std::string& name, int elementLabel = -1) const {
        return Access().GetMaterial(name, elementLabel);
    }
    int GetMov(const std::string& name, int elementLabel = -1) const {
        return Access().GetMov(name, elementLabel);
    }
    int GetPhysProp(const std::string& name, int elementLabel = -1) const {
        return Access().GetPhysProp(name, elementLabel);
    }
    SectionRefValue GetSectionRef(const std::string& name) const {
        return Access().GetSectionRef(name);
    }
    SectionOrientationValue GetSectionOrientation(const std::string& name) const {
        return Access().GetSectionOrientation(name);
    }
    SectionOffsetValue GetSectionOffset(const std::string& name) const {
        return Access().GetSectionOffset(name);
    }

  protected:
    AttGetters() = default;
    AttGetters(const AttGetters&) = default;
    AttGetters& operator=(const AttGetters&) = default;
    ~AttGetters() = default;

  private:
    decltype(auto) Access() const { return static_cast<const Derived&>(*this).Access(); }
};

}  // namespace PelmorOrvia
