#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "caeapi/IPropertyValue.h"
#include "pelmor_api/attributes/AttAccessOrvia.h"
#include "pelmor_api/attributes/AttGetters.h"

namespace PelmorOrvia {

// The base of the managers whose entries carry attributes. It is positioned on one entry (the
// current index) and its getters (AttGetters) read that entry's attributes; the forms named ...At
// move the index to the entry given last and leave it there. Cursors (AttAccessCursor) read
// through the same positioning (AccessAt).
//
// A new manager passes itself to the constructor and offers the owner side:
//   int NumCaches()                          how many caches an entry has;
//   Attributes& cache(int index, int cacheNum)
//   std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name, int index)
// and nothing else of the getters:
//
//     class StepManager : public AttAccessNthOrvia<StepManager> {
//       public:
//         StepManager() : AttAccessNthOrvia<StepManager>(this) {}
//         int NumCaches() const { return 1; }
//         Attributes& cache(int index, int cacheNum);
//         std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string&, int index);
//     };
template <class Manager>
class AttAccessNthOrvia : public AttGetters<AttAccessNthOrvia<Manager>> {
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

    // The positioned forms: the entry index comes last and stays set.
    bool HasAt(const std::string& name, int at) { return AccessAt(at).Has(name); }
    double GetDoubleAt(const std::string& name, double defaultValue, int at) {
        return AccessAt(at).GetDouble(name, defaultValue);
    }
    int GetIntegerAt(const std::string& name, int at) { return AccessAt(at).GetInteger(name); }
    bool GetBoolAt(const std::string& name, int at) { return AccessAt(at).GetBool(name); }
    int GetCsysAt(const std::string& name, int at) { return AccessAt(at).GetCsys(name); }
    std::string GetStringAt(const std::string& name, int at) {
        return AccessAt(at).GetString(name);
    }
    std::string GetFileNameAt(const std::string& name, int at) {
        return AccessAt(at).GetFileName(name);
    }
    std::vector<std::string> GetMultiStringAt(const std::string& name, int at) {
        return AccessAt(at).GetMultiString(name);
    }
    std::vector<int> GetIntegerArrayAt(const std::string& name, int at) {
        return AccessAt(at).GetIntegerArray(name);
    }
    std::vector<double> GetVectorAt(const std::string& name, int at) {
        return AccessAt(at).GetVector(name);
    }
    std::vector<double> GetPointAt(const std::string& name, int at) {
        return AccessAt(at).GetPoint(name);
    }
    std::vector<double> GetAxisAt(const std::string& name, int at) {
        return AccessAt(at).GetAxis(name);
    }
    std::vector<double> GetDoubleArrayAt(const std::string& name, int at) {
        return AccessAt(at).GetDoubleArray(name);
    }
    Table GetTableAt(const std::string& name, int at) { return AccessAt(at).GetTable(name); }
    Table GetTableAt(const std::string& name, double& scaleFactor, int at) {
        return AccessAt(at).GetTable(name, scaleFactor);
    }
    bool HasTableAt(const std::string& name, int at) { return AccessAt(at).HasTable(name); }
    RowColTable GetRowColTableAt(const std::string& name, int at) {
        return AccessAt(at).GetRowColTable(name);
    }
    Uid GetRegionUidAt(const std::string& name, int at) { return AccessAt(at).GetRegionUid(name); }
    int GetGroupIdAt(const std::string& name, int at) { return AccessAt(at).GetGroupId(name); }
    int GetMaterialAt(const std::string& name, int elementLabel, int at) {
        return AccessAt(at).GetMaterial(name, elementLabel);
    }
    int GetMovAt(const std::string& name, int elementLabel, int at) {
        return AccessAt(at).GetMov(name, elementLabel);
    }
    int GetPhysPropAt(const std::string& name, int elementLabel, int at) {
        return AccessAt(at).GetPhysProp(name, elementLabel);
    }
    SectionRefValue GetSectionRefAt(const std::string& name, int at) {
        return AccessAt(at).GetSectionRef(name);
    }
    SectionOrientationValue GetSectionOrientationAt(const std::string& name, int at) {
        return AccessAt(at).GetSectionOrientation(name);
    }
    SectionOffsetValue GetSectionOffsetAt(const std::string& name, int at) {
        return AccessAt(at).GetSectionOffset(name);
    }

    using EntryAccess = AttAccessOrvia<AttAccessNthOrvia>;

    // The getters' access moved to entry at, for the ...At forms and for the cursors and iterators
    // over this manager (AttGetters over AccessAt of their entry).
    EntryAccess& AccessAt(int at) {
        index = at;
        return access;
    }

  private:
    friend class AttGetters<AttAccessNthOrvia>;
    friend EntryAccess;

    // The getters read the current entry.
    EntryAccess& Access() const { return access; }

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
    // Mutable: the getters are const, and reading fills the entry's caches.
    mutable EntryAccess access;
};

}  // namespace PelmorOrvia
