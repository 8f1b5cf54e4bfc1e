#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/base/Uid.h"

namespace Tarvik {
namespace Caeapi {
class ISuperElement;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One superelement of the host FEM: a reduced part of the model that the host represents by its
// boundary nodes. Although read from the host it gets a new module serial in its Uid; the host's
// label is kept apart.
class SuperElement {
  public:
    // An empty superelement: the null Uid, label -1, empty name, type 0, no nodes, vector
    // (0, 0, 0), no host object.
    SuperElement() = default;
    // A superelement read from the host; an empty handle gives an empty superelement.
    explicit SuperElement(std::shared_ptr<Tarvik::Caeapi::ISuperElement> hostSuperElement);

    const Uid& GetUid() const { return uid; }
    int GetLabel() const { return label; }
    const std::string& GetName() const { return name; }
    int GetType() const { return type; }
    // In the host's order.
    const std::vector<int>& GetNodeIds() const { return nodeIds; }
    const std::array<double, 3>& GetVector() const { return vector; }
    const std::shared_ptr<Tarvik::Caeapi::ISuperElement>& GetHost() const { return host; }

  private:
    Uid uid;
    int label = -1;
    std::string name;
    int type = 0;
    std::vector<int> nodeIds;
    std::array<double, 3> vector = {0.0, 0.0, 0.0};
    std::shared_ptr<Tarvik::Caeapi::ISuperElement> host;
};

}  // namespace PelmorOrvia
