#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "reader/materials/abrMaterial.h"
#include "reader/materials/abrMaterialData.h"
#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// The materials of the parsed deck, in deck order, with the property block and the material
// being read.
//
// The keyword actions call, in this order: a material keyword adds the NAME (and more) with
// AddMaterialParameter and calls SetDefined; each property keyword sets its block's parameters
// (AddPropertyParameter), values (AddPropertyValue) and kind (SetPropertyKind), and its end
// moves the block into the pending material (AddProperty); the next material keyword, or the
// end of the model data, stores the pending material (AddMaterial) or drops it
// (ClearMaterial). A material is pending while it has a parameter (MaterialParameterCount
// above 0).
//
// Storing moves: AddProperty moves the block and resets the current block (kind 9999, no
// parameters, no values); AddMaterial moves the material and clears the current one
// (no parameters, no blocks, defined flag 0). Stored materials are only appended; a stored
// material's position plus one becomes its material number in the material pass.
//
// MaterialNumber answers from a name -> first position index kept beside the list (the first
// stored material of a name wins, as a walk from the front would find it). Names compare
// exactly, case included. The index is filled when a material is stored, so a stored
// material's NAME must not change.
class abrMaterialList {
  public:
    abrMaterialData& CurrentProperty() { return currentProperty_; }
    const abrMaterialData& CurrentProperty() const { return currentProperty_; }
    abrMaterial& CurrentMaterial() { return currentMaterial_; }
    const abrMaterial& CurrentMaterial() const { return currentMaterial_; }

    // The property block being read.
    void SetPropertyKind(int kind) { currentProperty_.SetKind(kind); }
    // abrParameterList::Add on the current block: 1 added, -1 the id is there already.
    int AddPropertyParameter(int id, const abrParameterValue& value);
    void AddPropertyValue(double value, int given) { currentProperty_.AddValue(value, given); }
    void ResetProperty() { currentProperty_.Reset(); }
    // Moves the current block to the end of the current material's blocks and resets it.
    void AddProperty();

    // The material being read.
    // abrParameterList::Add on the current material: 1 added, -1 the id is there already.
    int AddMaterialParameter(int id, const abrParameterValue& value);
    void SetDefined() { currentMaterial_.SetDefined(1); }
    int MaterialParameterCount() const { return currentMaterial_.Parameters().Count(); }
    // Moves the current material to the end of the list and clears it.
    void AddMaterial();
    void ClearMaterial() { currentMaterial_.Clear(); }

    // The material number (PARAM_MATERIAL_NUMBER) of the first stored material whose NAME is
    // exactly name; 0 when there is none or the material pass has not numbered it yet.
    int MaterialNumber(const std::string& name) const;

    // Stored materials, 0-based, in deck order.
    int Count() const { return static_cast<int>(materials_.size()); }
    const std::vector<abrMaterial>& Materials() const { return materials_; }
    // The material at a 0-based position inside the list, for the material pass.
    abrMaterial& MaterialAt(int index);

  private:
    abrMaterialData currentProperty_;
    abrMaterial currentMaterial_;
    std::vector<abrMaterial> materials_;
    // NAME -> position of the first stored material of that name.
    std::unordered_map<std::string, int> nameIndex_;
};

}  // namespace PelmorOrvia
