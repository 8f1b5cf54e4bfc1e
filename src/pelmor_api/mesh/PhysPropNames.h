#pragma once

#include <string>

namespace PelmorOrvia {

// What the element manager asks of the physical properties when it names the mesh collectors it
// creates: a property's name by id.
class PhysPropNames {
  public:
    virtual ~PhysPropNames() = default;

    // The name of the property with that id; empty when there is none.
    virtual std::string GetName(int id) const = 0;

  protected:
    PhysPropNames() = default;
    PhysPropNames(const PhysPropNames&) = default;
    PhysPropNames& operator=(const PhysPropNames&) = default;
};

}  // namespace PelmorOrvia
