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
//
// The material pass (Update), once the deck is read; it writes nothing to the listing and
// removes nothing. For each material, i its 1-based position:
//   1. material number i (150);
//   2. class (151): "ORTHOTROPIC" when an *ELASTIC TYPE begins with ORTHO, LAMIN or ENGIN, or
//      an *EXPANSION or *CONDUCTIVITY TYPE with ORTHO; "ANISOTROPIC" when one of them begins
//      with ANISO (whatever the order), unless the material's *ELASTIC has another layout, which
//      makes it "ORTHOTROPIC"; else "ISOTROPIC" (an isotropic material holds one expansion and
//      one conductivity coefficient). Refused where the material has a class (HYPERELASTIC,
//      HYPERFOAM, GASKET);
//   3. temperatures: in each block but *PLASTIC holding more values than one row (w values,
//      ValuesPerRow), the temperature of every row (positions w-1, then every w + DEPENDENCIES
//      values). The block flag (153) is 1 when its temperatures span more than 1e-6; the
//      material's flag (152) is 1 when those of all its blocks do, with the lowest (154) and
//      highest (155) temperature, 1e10 and -1e10 when no block was scanned;
//   4. field variables: a block with DEPENDENCIES not 0 keeps w values a row, given flag 1, and
//      DEPENDENCIES becomes 0. With block flag 1 only the first row at each temperature stays
//      (temperatures within 1e-6 are the same); with flag 0 the first row without its
//      temperature stays (w - 1 values). A *PLASTIC block keeps every row: its rows are one
//      stress-strain curve per temperature, and either reduction would lose points of it.
//      Rows are whole strides (a partial last row is dropped); every read stays inside the
//      block, so a block shorter than w - 1 values keeps what it holds.
// TYPE texts compare in any case. A stride w + DEPENDENCIES below 1 (a negative DEPENDENCIES)
// reads the block as one row.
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
    // Drops the stored materials; the work records stay.
    void Clear();

    // The material number (PARAM_MATERIAL_NUMBER) of the first stored material whose NAME is
    // exactly name; 0 when there is none or the material pass has not numbered it yet.
    int MaterialNumber(const std::string& name) const;

    // Stored materials, 0-based, in deck order.
    int Count() const { return static_cast<int>(materials_.size()); }
    const std::vector<abrMaterial>& Materials() const { return materials_; }
    // The material at a 0-based position inside the list, for the material pass.
    abrMaterial& MaterialAt(int index);

    // The material pass.
    void Update();
    // The values of one row of a block of that kind, up to and including the temperature and
    // without field variables: *ELASTIC by its TYPE (3, 7, 10 or 22, ElasticLayoutOf);
    // *EXPANSION and *CONDUCTIVITY by theirs (ORTHO 4, ANISO 7, else 2); *DENSITY and
    // *SPECIFIC HEAT 2; *FAIL STRESS and *FAIL STRAIN 8; *PLASTIC and gasket loading 3;
    // *LATENT HEAT and gasket unloading 4; gasket elasticity 5; any other kind 0.
    static int ValuesPerRow(int kind, const abrMaterialData& block);

  private:
    abrMaterialData currentProperty_;
    abrMaterial currentMaterial_;
    std::vector<abrMaterial> materials_;
    // NAME -> position of the first stored material of that name.
    std::unordered_map<std::string, int> nameIndex_;
};

}  // namespace PelmorOrvia
