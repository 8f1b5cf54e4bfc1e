#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/MaterialIterator.h"

namespace Tarvik {
namespace Caeapi {
class IMaterial;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// One material of the model.
struct Material {
    // The host label for a loaded material; the id given by the importer for a module-made one.
    int id = 0;
    std::string name;
    // Empty for a module-made material.
    std::shared_ptr<Tarvik::Caeapi::IMaterial> host;
};

// The materials of the model: those of the host's FEM and SIM and those the importer makes.
class MaterialManager {
  public:
    MaterialManager() = default;

    int NumMaterials() const { return static_cast<int>(materials.size()); }

    // A cursor at the first material with that id, or at the end when there is none. The id must
    // not be negative (Pelmor::Invariant).
    MaterialIterator Find(int id) const;
    // The name of the first material with that id; empty when there is none.
    std::string GetMaterialName(int id) const;
    // The id of the first material, in order, whose host material the given one IsSame; -1 when
    // none.
    int FindOrviaMaterial(const std::shared_ptr<Tarvik::Caeapi::IMaterial>& material) const;

  private:
    friend class MaterialIterator;

    int IndexOf(int id) const;

    std::vector<Material> materials;
};

}  // namespace PelmorOrvia
