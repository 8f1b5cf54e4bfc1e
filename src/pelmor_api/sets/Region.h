#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/attributes/OwnAttAccess.h"
#include "pelmor_api/base/Uid.h"
#include "pelmor_api/values/TargetSet.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyValue;
class IRegion;
class IRegionManager;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
struct ImportOffsets;

// A region of the model: a named grouping of the host's SIM with a type name, an attribute cache
// and target sets. A region read from the host answers its attributes and target sets from the
// host region; a region the importer made holds its own target sets until it is sent.
//
// The region is the owner of its own attribute access: Has and GetInteger read its cache and,
// on a miss, the host region's property table.
class Region : private OwnAttAccess<Region> {
  public:
    // An empty region: the null Uid, empty texts, label -1, no sets, no host region, no agent.
    Region();
    // A region the module made: a new module Uid and copies of the values; no host region.
    Region(int label, const std::string& name, const std::string& typeName,
           const Attributes& attributes, const std::vector<TargetSet>& targetSets);
    // A region read from the host; an empty handle gives an empty region that holds the agent.
    Region(std::shared_ptr<AttOrviaAgent> agent, std::shared_ptr<Tarvik::Caeapi::IRegion> host);
    // Copies every field and shares the host region and the agent.
    Region(const Region& other) = default;
    Region& operator=(const Region& other) = default;
    ~Region();

    using OwnAttAccess<Region>::Has;
    using OwnAttAccess<Region>::GetInteger;

    const Uid& GetUid() const { return uid; }
    const std::string& GetName() const { return name; }
    int GetLabel() const { return label; }
    const std::string& GetTypeName() const { return typeName; }

    // The number of local target sets (0 for a region read from the host).
    int NumTargetSets() const { return static_cast<int>(targetSets.size()); }
    // With a host region, the host's target set at that index; without, the local one. An index
    // the region does not have gives an empty set.
    TargetSet GetTargetSet(int index) const;
    // Empty for a region the module made until it is sent.
    const std::shared_ptr<Tarvik::Caeapi::IRegion>& GetHostRegion() const { return host; }

    // The owner side of the attribute access.
    int NumCaches() const { return 1; }
    // Cache 0 is the attribute list; any other number throws Exception "Invalid num in
    // Region::cache" with the number.
    Attributes& cache(int cacheNum);
    // The host region's value of that name; empty without a host region, a property table or
    // the value.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& propertyName) const;

    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // Creates a region the module made in the host: under a name the host accepts when importing
    // into the existing model, with its label plus the offset for all other entities; then writes
    // its attributes and fills the host's target sets from the local ones. A region that already
    // has a host region is left alone. 0, or -1 when the new host region has no property table.
    int SendToORVIA(Tarvik::Caeapi::IRegionManager& hostManager, const ImportOffsets& offsets);

  private:
    Uid uid;
    std::string name;
    int label = -1;
    std::string typeName;
    Attributes attributes;
    std::vector<TargetSet> targetSets;
    std::shared_ptr<Tarvik::Caeapi::IRegion> host;
};

}  // namespace PelmorOrvia
