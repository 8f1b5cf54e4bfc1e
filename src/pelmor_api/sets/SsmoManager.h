#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pelmor_api/attributes/AttAccessCursor.h"
#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/AttAccessProxy.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/SortById.h"
#include "pelmor_api/sets/Ssmo.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyValue;
class ISsmo;
class ISsmoManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
class SsmoManager;
struct ImportOffsets;

// The cursor over the objects of an SsmoManager, declared with the manager below.
template <>
class AttAccessProxy<SsmoManager>;

// The simulation objects of the model: the usable objects of the host's SIM (or FEM), and those
// the importer makes, which are created in the host at the end of an import. The objects are held
// by value: a reference to one stays valid only until the next object is appended or the objects
// are sorted.
//
// Sorting orders the objects by id and keeps ids unique: from the first repeated id on, every
// later object takes the id of the one before it plus 1, so [5, 1, 5, 9] becomes [1, 5, 6, 7].
// Sorting may thus change ids the importer handed out before; Find and MaxId sort first.
//
// The typed getters of the base read the cache of the object the base is positioned on, then the
// host object's property table.
class SsmoManager : public AttAccessNthOrvia<SsmoManager> {
  public:
    using Proxy = AttAccessProxy<SsmoManager>;

    SsmoManager();
    SsmoManager(const SsmoManager&) = delete;
    SsmoManager& operator=(const SsmoManager&) = delete;
    ~SsmoManager();

    int NumSsmos() const { return static_cast<int>(ssmos.size()); }
    int NumCaches() const { return 1; }

    // The cache of object index. An index outside the objects throws Exception
    // "SsmoManager::cache index out of range"; then any number but 0 throws "Invalid cacheNum
    // for SsmoManager::cache" with the number.
    Attributes& cache(int index, int cacheNum);
    // The host value of that name for object index; empty for a module-made object. An index
    // outside the objects throws Exception "SsmoManager::orviapt index out of range".
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& propertyName,
                                                            int index);

    // Keeps the agent for the objects made from now on and gives it to the getters.
    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // Appends the usable objects of the host manager in its order (empty answers and objects the
    // host calls unusable are skipped), then sorts. The manager is not cleared first. -1 for an
    // empty handle, else 0.
    int InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::ISsmoManager>& hostManager);
    // Creates the module-made objects of that location in the host, in order: under the name (or
    // "<type name>_<id>" when it is empty) and the id plus the label offset (the offset for all
    // other entities when importing into the existing model, else the host's highest label), then
    // writes their attributes. FeModel calls it with the FEM's manager for kSsmoInFem and the
    // SIM's for kSsmoInSim. -1 for an empty handle or when the host refuses an object or its
    // table (the objects created before stay created and found by FindHostSsmo), else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISsmoManager>& hostManager,
                    const ImportOffsets& offsets, SsmoLocation location);

    // Appends an object the importer made, with a copy of the attributes; the importer's objects
    // go to the SIM.
    void Add(int id, const std::string& name, const std::string& typeName,
             const Attributes& attributes, SsmoLocation location = kSsmoInSim);
    // Sorts by id and renumbers from the first repeat on (see above).
    void Sort();
    bool IsSorted() const { return sorted; }

    // Sorts when needed; a cursor at the object with that id and exactly that type name, past
    // the end (Done) when there is none.
    Proxy Find(int id, const std::string& typeName);
    // The largest id, sorting when needed; 0 without objects (no sort).
    int MaxId();
    // The id of the first object whose host object IsSame the given one (module-made objects are
    // passed over); -1 when none.
    int GetIdOf(const std::shared_ptr<Tarvik::Caeapi::ISsmo>& ssmo) const;
    // The index of the first object with exactly that type name and name; -1 when none. Keyed,
    // without a sort.
    int IndexOfTypeAndName(const std::string& typeName, const std::string& name) const;
    // The host object created for that id when the objects were sent; empty when none.
    std::shared_ptr<Tarvik::Caeapi::ISsmo> FindHostSsmo(int id) const;

    // The object at index, for the cursor; an index outside the objects fails an invariant.
    const Ssmo& GetEntry(int index) const;

  private:
    std::vector<Ssmo> ssmos;
    std::shared_ptr<AttOrviaAgent> agent;
    bool sorted = false;
    // The first object of each type name and name (the two joined by a NUL).
    FirstIndexOf<std::string> byTypeAndName;
    // The objects that hold a host object, by its host id, in order; ssmos[0, hostKeyed) are
    // keyed.
    mutable std::unordered_map<int, std::vector<int>> byHostId;
    mutable std::size_t hostKeyed = 0;
    std::map<int, std::shared_ptr<Tarvik::Caeapi::ISsmo>> createdHostObjects;
};

// A cursor over the objects of an SsmoManager: the typed getters (AttAccessCursor) and the
// object's own fields. Every getter positions the manager on the cursor's object.
template <>
class AttAccessProxy<SsmoManager>
    : public AttAccessCursor<AttAccessProxy<SsmoManager>, SsmoManager> {
  public:
    explicit AttAccessProxy(SsmoManager* entries, int at = 0)
        : AttAccessCursor<AttAccessProxy<SsmoManager>, SsmoManager>(entries, at) {}

    // Past the last object.
    bool Done() const { return index >= manager->NumSsmos(); }
    int GetId() const { return Entry().id; }
    const std::string& GetName() const { return Entry().name; }
    const std::string& GetType() const { return Entry().typeName; }

  private:
    const Ssmo& Entry() const { return manager->GetEntry(index); }
};

}  // namespace PelmorOrvia
