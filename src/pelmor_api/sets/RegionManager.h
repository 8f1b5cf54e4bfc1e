#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/sets/Region.h"
#include "pelmor_api/values/TargetSet.h"

namespace Tarvik {
namespace Caeapi {
class IRegionManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
struct ImportOffsets;

// The regions of the model: those of the host's SIM and those the importer adds for the deck's
// surfaces and contact pairs. The regions are held by value, one after the other in blocks, so a
// Region* answer stays valid while regions are appended (none is copied to make room). Each
// region reads its own attributes; the manager has no caches of its own.
class RegionManager : public AttAccessNthOrvia<RegionManager> {
  public:
    RegionManager();
    ~RegionManager() = default;

    int NumRegions() const { return static_cast<int>(regions.size()); }
    // An index outside the regions (negative ones too) throws Exception "RegionManager::GetRegion
    // index out of range.".
    Region* GetRegion(int index);
    // The first region with that Uid; none: Exception "RegionManager::Find: Specified uid not
    // found.".
    Region* Find(const Uid& uid);
    // Empties found, appends every region of exactly that name (case-sensitive) in order and
    // answers their number.
    int FindByName(const std::string& name, std::vector<Region*>& found);

    // Keeps the agent for the regions made from now on.
    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // Appends a region the module made (a new module Uid, copies of the values, the manager's
    // agent) and answers its Uid. It is created in the host by SendToORVIA under its label plus
    // the offset for all other entities.
    Uid Add(int label, const std::string& name, const std::string& typeName,
            const Attributes& attributes, const std::vector<TargetSet>& targetSets);

    // Appends one region per index of the host manager, in its order, without clearing first; an
    // index the host answers with no region gets an empty region. An empty handle reads nothing.
    // Always 0.
    int InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::IRegionManager> hostManager);
    // Sends every region in order (the ones already in the host are left alone). Always 0: the
    // failure of one region does not stop the others and is not reported.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IRegionManager>& hostManager,
                    const ImportOffsets& offsets);

  private:
    // Keys the regions appended since the last look.
    void KeyNewRegions();

    std::deque<Region> regions;
    // The first region of each module serial, of each host id among the host's regions, of each
    // host id, and every region of each name, in order; regions[0, keyed) are keyed.
    std::unordered_map<int, int> byLocalId;
    std::unordered_map<int, int> byHostIdOfHostRegions;
    std::unordered_map<int, int> byHostId;
    std::unordered_map<std::string, std::vector<int>> byName;
    std::size_t keyed = 0;
    std::shared_ptr<AttOrviaAgent> agent;
};

}  // namespace PelmorOrvia
