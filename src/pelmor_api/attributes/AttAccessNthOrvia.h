#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "caeapi/IPropertyValue.h"
#include "pelmor_api/attributes/AttAccessOrvia.h"

namespace PelmorOrvia {

// The base of the managers whose entries carry attributes. It is positioned on one entry (the
// current index) and its getters read that entry's attributes; the forms named ...At move the
// index to the entry given last and leave it there.
//
// The manager passes itself to the constructor and offers:
//   int NumCaches()                          how many caches an entry has;
//   Attributes& cache(int index, int cacheNum)
//   std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name, int index)
template <class Manager>
class AttAccessNthOrvia {
  public:
    explicit AttAccessNthOrvia(Manager* self) : manager(self) { access.SetOwner(this, true); }
    // The access member points at this object, so a manager base is never copied as such; a
    // copyable manager builds its base from itself.
    AttAccessNthOrvia(const AttAccessNthOrvia&) = delete;
    AttAccessNthOrvia& operator=(const AttAccessNthOrvia&) = delete;
    ~AttAccessNthOrvia() = default;

    void SetAgent(std::shared_ptr<AttOrviaAgent> agent) { access.SetAgent(std::move(agent)); }
    const std::shared_ptr<AttOrviaAgent>& GetAgent() const { return access.GetAgent(); }

    // The entry the getters read.
    int GetIndex() const { return index; }
    void SetIndex(int newIndex) { index = newIndex; }

    // The getters, on the current entry.
    bool Has(const std::string& name) { return access.Has(name); }
    double GetDouble(const std::string& name, double defaultValue) {
        return access.GetDouble(name, defaultValue);
    }
    int GetInteger(const std::string& name) { return access.GetInteger(name); }
    bool GetBool(const std::string& name) { return access.GetBool(name); }
    int GetCsys(const std::string& name) { return access.GetCsys(name); }
    std::string GetString(const std::string& name) { return access.GetString(name); }
    std::string GetFileName(const std::string& name) { return access.GetFileName(name); }
    std::vector<std::string> GetMultiString(const std::string& name) {
        return access.GetMultiString(name);
    }
    std::vector<int> GetIntegerArray(const std::string& name) {
        return access.GetIntegerArray(name);
    }
    std::vector<double> GetVector(const std::string& name) { return access.GetVector(name); }
    std::vector<double> GetPoint(const std::string& name) { return access.GetPoint(name); }
    std::vector<double> GetAxis(const std::string& name) { return access.GetAxis(name); }
    std::vector<double> GetDoubleArray(const std::string& name) {
        return access.GetDoubleArray(name);
    }
    Table GetTable(const std::string& name) { return access.GetTable(name); }
    Table GetTable(const std::string& name, double& scaleFactor) {
        return access.GetTable(name, scaleFactor);
    }
    bool HasTable(const std::string& name) { return access.HasTable(name); }
    RowColTable GetRowColTable(const std::string& name) { return access.GetRowColTable(name); }
    Uid GetRegionUid(const std::string& name) { return access.GetRegionUid(name); }
    int GetGroupId(const std::string& name) { return access.GetGroupId(name); }
    int GetMaterial(const std::string& name, int elementLabel = -1) {
        return access.GetMaterial(name, elementLabel);
    }
    int GetMov(const std::string& name, int elementLabel = -1) {
        return access.GetMov(name, elementLabel);
    }
    int GetPhysProp(const std::string& name, int elementLabel = -1) {
        return access.GetPhysProp(name, elementLabel);
    }
    SectionRefValue GetSectionRef(const std::string& name) { return access.GetSectionRef(name); }
    SectionOrientationValue GetSectionOrientation(const std::string& name) {
        return access.GetSectionOrientation(name);
    }
    SectionOffsetValue GetSectionOffset(const std::string& name) {
        return access.GetSectionOffset(name);
    }

    // The positioned forms: the entry index comes last and stays set.
    bool HasAt(const std::string& name, int at) {
        index = at;
        return Has(name);
    }
    double GetDoubleAt(const std::string& name, double defaultValue, int at) {
        index = at;
        return GetDouble(name, defaultValue);
    }
    int GetIntegerAt(const std::string& name, int at) {
        index = at;
        return GetInteger(name);
    }
    bool GetBoolAt(const std::string& name, int at) {
        index = at;
        return GetBool(name);
    }
    int GetCsysAt(const std::string& name, int at) {
        index = at;
        return GetCsys(name);
    }
    std::string GetStringAt(const std::string& name, int at) {
        index = at;
        return GetString(name);
    }
    std::string GetFileNameAt(const std::string& name, int at) {
        index = at;
        return GetFileName(name);
    }
    std::vector<std::string> GetMultiStringAt(const std::string& name, int at) {
        index = at;
        return GetMultiString(name);
    }
    std::vector<int> GetIntegerArrayAt(const std::string& name, int at) {
        index = at;
        return GetIntegerArray(name);
    }
    std::vector<double> GetVectorAt(const std::string& name, int at) {
        index = at;
        return GetVector(name);
    }
    std::vector<double> GetPointAt(const std::string& name, int at) {
        index = at;
        return GetPoint(name);
    }
    std::vector<double> GetAxisAt(const std::string& name, int at) {
        index = at;
        return GetAxis(name);
    }
    std::vector<double> GetDoubleArrayAt(const std::string& name, int at) {
        index = at;
        return GetDoubleArray(name);
    }
    Table GetTableAt(const std::string& name, int at) {
        index = at;
        return GetTable(name);
    }
    Table GetTableAt(const std::string& name, double& scaleFactor, int at) {
        index = at;
        return GetTable(name, scaleFactor);
    }
    bool HasTableAt(const std::string& name, int at) {
        index = at;
        return HasTable(name);
    }
    RowColTable GetRowColTableAt(const std::string& name, int at) {
        index = at;
        return GetRowColTable(name);
    }
    Uid GetRegionUidAt(const std::string& name, int at) {
        index = at;
        return GetRegionUid(name);
    }
    int GetGroupIdAt(const std::string& name, int at) {
        index = at;
        return GetGroupId(name);
    }
    int GetMaterialAt(const std::string& name, int elementLabel, int at) {
        index = at;
        return GetMaterial(name, elementLabel);
    }
    int GetMovAt(const std::string& name, int elementLabel, int at) {
        index = at;
        return GetMov(name, elementLabel);
    }
    int GetPhysPropAt(const std::string& name, int elementLabel, int at) {
        index = at;
        return GetPhysProp(name, elementLabel);
    }
    SectionRefValue GetSectionRefAt(const std::string& name, int at) {
        index = at;
        return GetSectionRef(name);
    }
    SectionOrientationValue GetSectionOrientationAt(const std::string& name, int at) {
        index = at;
        return GetSectionOrientation(name);
    }
    SectionOffsetValue GetSectionOffsetAt(const std::string& name, int at) {
        index = at;
        return GetSectionOffset(name);
    }

  private:
    friend class AttAccessOrvia<AttAccessNthOrvia>;

    // The owner side of the access member: the manager's caches and host values of the current
    // entry.
    int NumCaches() const {
        static_assert(!std::is_same<decltype(&Manager::NumCaches),
                                    decltype(&AttAccessNthOrvia::NumCaches)>::value,
                      "a manager read through the getters declares NumCaches");
        return manager->NumCaches();
    }
    Attributes& cache(int cacheNum) { return manager->cache(index, cacheNum); }
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name) {
        return manager->orviapt(name, index);
    }

    Manager* manager;
    int index = 0;
    AttAccessOrvia<AttAccessNthOrvia> access;
};

}  // namespace PelmorOrvia
