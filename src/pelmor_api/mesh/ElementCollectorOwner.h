#pragma once

#include <memory>

namespace Tarvik {
namespace Caeapi {
class IElementCollector;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// What element collector data ask of the element manager that owns them: the host objects behind
// a collector and the node ids of single elements.
class ElementCollectorOwner {
  public:
    virtual ~ElementCollectorOwner() = default;

    // The host element collector of the collector at the index; empty when the host has none.
    // Throws "Null mesh manager" when the model has no host mesh manager.
    virtual std::shared_ptr<Tarvik::Caeapi::IElementCollector> GetMesh(int collectorIndex) = 0;

    // Fills count slots of the buffer with the element's node ids from the host: 0 when done
    // (or without a host), -1 when the buffer is too small.
    virtual int GetElementNodes(int elementId, int* buffer, int count) = 0;
    // The host's elements of the collector at the index read in bulk, from the host position
    // first on: at most count ids, and width node slots each (unused 0). Answers how many were
    // read, or -1 when the host gives none this way (GetElementNodes then serves each element).
    virtual int GetElementNodesInBulk(int /*collectorIndex*/, int /*first*/, int /*count*/,
                                      int* /*ids*/, int /*width*/, int* /*nodes*/) {
        return -1;
    }

  protected:
    ElementCollectorOwner() = default;
    ElementCollectorOwner(const ElementCollectorOwner&) = default;
    ElementCollectorOwner& operator=(const ElementCollectorOwner&) = default;
};

}  // namespace PelmorOrvia
