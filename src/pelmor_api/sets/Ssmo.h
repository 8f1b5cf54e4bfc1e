#pragma once

#include <memory>
#include <string>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/attributes/OwnAttAccess.h"
#include "pelmor_api/base/Uid.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyValue;
class ISsmo;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;

// Which host file a simulation object the module made is created in.
enum SsmoLocation : int {
    // Read from the host: sent by neither form of SsmoManager::SendToORVIA.
    kSsmoFromHost = -1,
    kSsmoInFem = 0,
    kSsmoInSim = 1,
};

// One simulation object of the model: a host object or one the importer made (a contact pair, an
// output request, a friction change ...), with its host type name, name, id and one attribute
// cache. It owns its attribute access: the cache first, then the host object's property table.
class Ssmo : private OwnAttAccess<Ssmo> {
  public:
    // An empty object holding the agent: the null Uid, id and label 0, empty texts and cache, no
    // host object, created in the SIM when sent.
    explicit Ssmo(std::shared_ptr<AttOrviaAgent> agent = nullptr);
    // An object read from the host: id and label from its label, the Uid {0, host id}, its name
    // and type name, an empty cache; never sent.
    Ssmo(std::shared_ptr<AttOrviaAgent> agent, std::shared_ptr<Tarvik::Caeapi::ISsmo> hostSsmo);
    // Copies every field and shares the host object and the agent.
    Ssmo(const Ssmo& other) = default;
    Ssmo& operator=(const Ssmo& other) = default;
    ~Ssmo();

    // The owner side of the attribute access: cache 0 is the attribute list; any other number
    // throws Exception "Invalid num in Ssmo::cache" with the number.
    int NumCaches() const { return 1; }
    Attributes& cache(int cacheNum);
    // The host object's value of that name; empty without a host object, a property table or the
    // value.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& propertyName) const;

    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // {0, host id} for an object read from the host; the null Uid for one the module made.
    Uid uid;
    // The host label, or the importer's number; unique once the manager has sorted.
    int id = 0;
    // The host label of an object read from the host; 0 otherwise.
    int label = 0;
    std::string name;
    std::string typeName;
    // The attribute cache (cache number 0).
    Attributes attributes;
    // Empty for a module-made object.
    std::shared_ptr<Tarvik::Caeapi::ISsmo> host;
    SsmoLocation location = kSsmoInSim;
};

}  // namespace PelmorOrvia
