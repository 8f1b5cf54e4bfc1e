#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pelmor_api/attributes/AttAccessNthOrvia.h"
#include "pelmor_api/attributes/AttGetters.h"
#include "pelmor_api/properties/Material.h"
#include "pelmor_api/values/RowColTable.h"
#include "pelmor_api/values/Table.h"

namespace Tarvik {
namespace Caeapi {
class IMaterial;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class MaterialManager;

// A cursor over the materials of a MaterialManager. The end position means done. Copies are
// independent. Every read of the current material except GetOrviaMaterial and IsUsed throws
// Exception "Invalid MaterialIterator for attribute access" at the end. The typed getters
// (AttGetters) read the current material through the manager, which they leave positioned on it.
class MaterialIterator : public AttGetters<MaterialIterator> {
  public:
    // At the first material.
    explicit MaterialIterator(MaterialManager& manager);
    // At entry index; the count gives the end.
    MaterialIterator(MaterialManager& manager, int index);

    // Back to the first material.
    void Rewind();
    // One entry on; stays at the end once there.
    void Next();
    MaterialIterator& operator++();
    bool Done() const;

    // The position of the current entry in the manager.
    int GetIndex() const;
    int GetId() const;
    std::string GetName() const;
    std::string GetType() const;
    // The host material's second name; empty for a material without host material.
    std::string GetSecondName() const;

    // The current material's host material; empty for a module-made material and at the end.
    std::shared_ptr<Tarvik::Caeapi::IMaterial> GetOrviaMaterial() const;
    // Whether the host material is in use; false without host material and at the end.
    bool IsUsed() const;

    // Material property access (see Material).
    bool HasProperty(const std::string& name);
    int GetPropertyKind(const std::string& name);
    double GetConstant(const std::string& name);
    Material::Points GetPropertyTable(const std::string& name);

  private:
    friend class AttGetters<MaterialIterator>;

    AttAccessNthOrvia<MaterialManager>::EntryAccess& Access() const;
    Material& Current() const;

    MaterialManager* manager;
    int index;
};

}  // namespace PelmorOrvia
