#pragma once

namespace Tarvik {
namespace Caeapi {

class ISectionRef;

// Beam section data per element of a collector.
class IBeamCollInfo {
  public:
    virtual ~IBeamCollInfo() = default;

    virtual bool IsTapered() const = 0;
    virtual ISectionRef* GetSectionRef(int elementId) const = 0;
    // The ids of the collector's nodes that more than two of its elements share, and of its
    // elements that close a ring: the count in count, the ids (count of them) answered; null
    // when there are none.
    virtual const int* GetMultiplyConnectedNodes(int& count) const = 0;
    virtual const int* GetRingElements(int& count) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
