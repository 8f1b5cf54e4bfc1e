#pragma once

#include <memory>

namespace Tarvik {
namespace Caeapi {
class IMaterial;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class MaterialManager;

// A cursor over the materials of a MaterialManager. The end position means done. Copies are
// independent.
class MaterialIterator {
  public:
    // At the first material.
    explicit MaterialIterator(const MaterialManager& manager);
    // At entry index; the count gives the end.
    MaterialIterator(const MaterialManager& manager, int index);

    bool Done() const;
    // The current material's host material; empty for a module-made material and at the end.
    std::shared_ptr<Tarvik::Caeapi::IMaterial> GetOrviaMaterial() const;

  private:
    const MaterialManager* manager;
    int index;
};

}  // namespace PelmorOrvia
