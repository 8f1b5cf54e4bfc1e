#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "pelmor_api/attributes/AttAccessCursor.h"
#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/AttAccessProxy.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/SortById.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/mesh/PhysPropNames.h"
#include "pelmor_api/properties/PhysProp.h"
#include "pelmor_api/properties/Ply.h"

namespace Tarvik {
namespace Caeapi {
class ILaminatePhysical;
class IPhysical;
class IPhysicalManager;
class IPropertyValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
class PhysPropManager;
struct ImportOffsets;

// The cursor over the properties of a PhysPropManager, declared with the manager below.
template <>
class AttAccessProxy<PhysPropManager>;

// The physical properties of the model: one entry per usable host property, except that a
// laminate whose plies are laid out in zones gives one entry per zone; and, in an import, the
// properties the importer adds. The entries are held by value: a pointer or reference to one stays
// valid only until the next entry is appended or the entries are sorted.
//
// The typed getters of the base read the current entry's three caches, then its host tables.
class PhysPropManager : public AttAccessNthOrvia<PhysPropManager>, public PhysPropNames {
  public:
    using Proxy = AttAccessProxy<PhysPropManager>;

    // Empty, not sorted, reuse policy 2 (never reuse).
    PhysPropManager();
    PhysPropManager(const PhysPropManager&) = delete;
    PhysPropManager& operator=(const PhysPropManager&) = delete;
    ~PhysPropManager() override;

    int NumPhysProps() const { return static_cast<int>(physProps.size()); }
    int NumCaches() const { return 3; }

    // The cache of that number of entry index. An index outside the entries throws Exception
    // "PhysPropManager::cache index out of range"; then a number outside 0..2 throws "Invalid
    // cacheNum for PhysPropManager::cache" with the number.
    Attributes& cache(int index, int cacheNum);
    // The host value of that name for entry index (PhysProp::orviapt); an index outside the
    // entries throws Exception "PhysPropManager::orviapt index out of range".
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& propertyName,
                                                            int index);

    // Keeps the agent for the entries made from now on and gives it to the getters. Ply
    // materials are looked up in the agent's material manager.
    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // Appends the usable properties of the host manager, in its order, and sorts. A laminate with
    // zones gives one entry per zone: zone 0 under the laminate's label, every further zone under
    // a new label above the largest usable label of the host manager. With skipZones set, or when
    // the host gives no zones, such a laminate gives a bare entry under its label. The plies are
    // read as the host's layers in mode 0 and as its plies in mode 4. -1 for an empty handle,
    // else 0. Throws Exception for a negative zone count or a missing ply; the entries appended
    // before stay, unsorted.
    int InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::IPhysicalManager> hostManager,
                            bool skipZones, int mode);
    // Creates every entry in the host, in order: under its name (or "<type>_<id>" when it has
    // none), made unique when importing into the existing model, with its id plus the label base;
    // then writes its attributes and, for a laminate, its plies and layup attributes. -1 for an
    // empty handle or a host refusal (objects created before stay created), else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IPhysicalManager>& hostManager,
                    const ImportOffsets& offsets);

    // Appends a property the importer made and answers the id under which it can be found: with
    // check set an id already present throws Exception "Add: Physical Property already exists"
    // with the id. Under the reuse policy an equal entry (type, both caches and plies) is reused
    // instead: its id is answered and recorded for GetReusedId.
    int Add(int id, const std::string& name, const std::string& type, const Attributes& cache0,
            const std::vector<Ply>& plies, const Attributes& cache1, bool check);
    int Add(int id, const std::string& name, const std::string& type, const Attributes& cache0,
            bool check);

    // 0 reuses any equal property, 1 equal properties of the reusable types, any other value
    // none.
    void SetReusePolicy(int policy) { reusePolicy = policy; }
    int GetReusePolicy() const { return reusePolicy; }
    void AddReusableType(const std::string& type) { reusableTypes.insert(type); }

    // Sorts by id (entries with equal ids end in no defined order) and gives every repeat of an
    // id after the first a new id above the largest one.
    void Sort();

    // The entry with that id (sorting first when needed); past the end when there is none.
    Proxy Find(int id);
    // The first entry, in order, with that id and exactly that type; past the end when none.
    Proxy Find(int id, const std::string& type);
    // The name of the entry with that id; empty when there is none.
    std::string GetName(int id) const override;

    // The id of the entry for a host property and, for a laminate with zones, of the zone that
    // holds the element; -1 when none.
    int FindOrviaPhysical(const std::shared_ptr<Tarvik::Caeapi::IPhysical>& physical,
                          int elementLabel) const;
    // The id of the property reused in place of that id by Add; the id itself when none was.
    int GetReusedId(int id) const;
    // The host property created for that id when the properties were sent; empty when none.
    std::shared_ptr<Tarvik::Caeapi::IPhysical> GetCreatedPhysical(int id) const;

    // The entry at index, for the cursor; an index outside the entries fails an invariant.
    const PhysProp& GetEntry(int index) const;

  private:
    void LoadPlain(const std::shared_ptr<Tarvik::Caeapi::IPhysical>& physical);
    void LoadZones(const std::shared_ptr<Tarvik::Caeapi::IPhysical>& physical,
                   const Tarvik::Caeapi::ILaminatePhysical& layup, bool skipZones, int mode,
                   int& labelCounter);
    template <class Layup>
    void ReadPlies(const Layup& layup, const std::string& physicalName, int mode, PhysProp& entry);
    int FindEqual(const std::string& type, const Attributes& cache0, const std::vector<Ply>& plies,
                  const Attributes& cache1) const;
    int IndexOf(int id) const;
    Proxy End();

    std::vector<PhysProp> physProps;
    std::shared_ptr<AttOrviaAgent> agent;
    bool sorted = false;
    // The first entry of each id while unsorted.
    FirstIndexOfId byId;
    // The entries that hold a host physical, by its host id, in order; physProps[0, hostKeyed)
    // are keyed.
    mutable std::unordered_map<int, std::vector<int>> byHostId;
    mutable std::size_t hostKeyed = 0;
    int reusePolicy = 2;
    std::set<std::string> reusableTypes;
    std::map<int, int> reusedIds;
    std::map<int, std::shared_ptr<Tarvik::Caeapi::IPhysical>> createdPhysicals;
};

// A cursor over the properties of a PhysPropManager: the typed getters (AttAccessCursor) and the
// entry's own fields. Every getter positions the manager on the cursor's entry.
template <>
class AttAccessProxy<PhysPropManager>
    : public AttAccessCursor<AttAccessProxy<PhysPropManager>, PhysPropManager> {
  public:
    explicit AttAccessProxy(PhysPropManager* entries, int at = 0)
        : AttAccessCursor<AttAccessProxy<PhysPropManager>, PhysPropManager>(entries, at) {}
    // The entry's fields.
    const Uid& GetUid() const { return Entry().GetUid(); }
    int GetId() const { return Entry().GetId(); }
    const std::string& GetName() const { return Entry().GetName(); }
    const std::string& GetType() const { return Entry().GetType(); }
    bool IsLaminate() const { return Entry().IsLaminate(); }
    bool IsLaminateZone() const { return Entry().IsLaminateZone(); }
    int GetInheritedReferencePlane() const { return Entry().GetInheritedReferencePlane(); }
    double GetInheritedBottomFiber() const { return Entry().GetInheritedBottomFiber(); }
    int NumPlies() const { return Entry().NumPlies(); }
    int GetPly(int plyIndex, double& thickness, double& angle) const {
        return Entry().GetPly(plyIndex, thickness, angle);
    }
    std::vector<std::string> GetLaminateErrors() const { return Entry().GetErrors(); }
    std::vector<std::string> GetLaminateWarnings() const { return Entry().GetWarnings(); }

  private:
    const PhysProp& Entry() const { return manager->GetEntry(index); }
};

}  // namespace PelmorOrvia
