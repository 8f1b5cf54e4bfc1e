#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/properties/Material.h"
#include "pelmor_api/properties/MaterialIterator.h"

namespace Tarvik {
namespace Caeapi {
class IMaterial;
class IMaterialManager;
class IPropertyValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;
struct ImportOffsets;

// The materials of the model: those of the host's FEM, then those of the host's SIM (whose names
// get the prefix "SIM::"), and those the importer makes. Ids are kept unique: when the materials
// are sorted, every repeat of an id gets a new id above the largest one. The materials are held by
// value, so a reference to one stays valid only until the next material is appended.
//
// The typed getters of the base read the attribute cache of the entry the base is positioned on.
class MaterialManager : public AttAccessNthOrvia<MaterialManager> {
  public:
    MaterialManager();
    ~MaterialManager() = default;

    int NumMaterials() const { return static_cast<int>(materials.size()); }

    // The owner side of the typed getters: one cache per material.
    int NumCaches() const { return 1; }
    // The attribute cache of material index. A bad index throws Exception "MaterialManager::cache
    // index <index> out of range <count>"; then any cache number but 0 throws "Invalid cacheNum for
    // MaterialManager::cache" with the number.
    Attributes& cache(int index, int cacheNum);
    // The host value of the property of material index, asked of the host every time; empty
    // without host material, property table or value. A bad index throws Exception
    // "MaterialManager::orviapt index out of range".
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name, int index);

    // Keeps the agent and gives it to the typed getters.
    void SetAgent(std::shared_ptr<AttOrviaAgent> newAgent);

    // Loads one batch of host materials in host order, skipping empty answers. The first batch
    // becomes the list; a batch loaded while the manager holds materials is the second one: its
    // names get the prefix "SIM::" and it is appended. Then the materials are sorted. -1 for an
    // empty handle, else 0.
    int InitializeFromORVIA(std::shared_ptr<const Tarvik::Caeapi::IMaterialManager> hostManager);
    // Creates every material in the host, in order (loaded ones included), under the label base
    // plus its id, and writes its attributes into the new material. When importing into the
    // existing model the label base is the offset for all other entities and names are made
    // unique against the host; otherwise the base is the host's largest label. -1 for an empty
    // handle or when the host refuses a material or its table (what was created stays), else 0.
    int SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::IMaterialManager>& hostManager,
                    const ImportOffsets& offsets);

    // Appends a material the module made. With check set, an id already present throws Exception
    // "Add: Material already exists" with the id. A name longer than 30 characters is cut so that
    // with "_<id>" appended it has 30.
    void Add(const std::string& typeName, int id, const std::string& name,
             const Attributes& attributes, const Material::Tables& tables, bool check);
    // Appends the material as it is.
    void Append(const Material& material);
    // Sorts by ascending id; every repeat of an id after the first of its run gets a new id above
    // the largest one, in order.
    void Sort();
    bool IsSorted() const { return sorted; }

    // A cursor at the material with that id, or at the end when there is none. The id must not
    // be negative (Pelmor::Invariant). Halving while sorted, else a scan; never sorts.
    MaterialIterator Find(int id);
    // The name of the material with that id (searched as Find does); empty when there is none.
    std::string GetMaterialName(int id) const;
    // The largest id; 0 without materials.
    int GetMaxId() const;
    // The id of the first material, in order, whose host material the given one IsSame; -1 when
    // none.
    int FindOrviaMaterial(const std::shared_ptr<Tarvik::Caeapi::IMaterial>& material) const;

  private:
    friend class MaterialIterator;

    int IndexOf(int id) const;

    bool sorted = false;
    std::vector<Material> materials;
    std::shared_ptr<AttOrviaAgent> agent;
};

}  // namespace PelmorOrvia
