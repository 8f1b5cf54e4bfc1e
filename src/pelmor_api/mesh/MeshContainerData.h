#pragma once

#include <string>
#include <vector>

#include "pelmor_api/attributes/Attributes.h"

namespace PelmorOrvia {

class ElementCollectorData;

// The element manager's record of one host mesh collector: its name, its attributes and the
// element collector data it groups, which it does not own.
class MeshContainerData {
  public:
    explicit MeshContainerData(const std::string& name, const Attributes* attributes = nullptr);

    std::string GetName() const { return name; }
    Attributes& GetAttributes() { return attributes; }
    const Attributes& GetAttributes() const { return attributes; }

    int NumCollectors() const { return static_cast<int>(collectors.size()); }
    // Null for an index outside 0 .. NumCollectors() - 1.
    ElementCollectorData* GetCollector(int index) const;
    // Answers the collector's index in the container.
    int AddCollector(ElementCollectorData* collector);

  private:
    std::string name;
    Attributes attributes;
    std::vector<ElementCollectorData*> collectors;
};

}  // namespace PelmorOrvia
