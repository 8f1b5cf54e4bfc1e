#include "reader/materials/abrMaterialList.h"

#include <utility>

#include "pelmor_api/errors/Invariant.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

int abrMaterialList::AddPropertyParameter(int id, const abrParameterValue& value) {
    return currentProperty_.Parameters().Add(id, value);
}

void abrMaterialList::AddProperty() {
    currentMaterial_.AddBlock(std::move(currentProperty_));
    currentProperty_.Reset();
}

int abrMaterialList::AddMaterialParameter(int id, const abrParameterValue& value) {
    return currentMaterial_.Parameters().Add(id, value);
}

void abrMaterialList::AddMaterial() {
    nameIndex_.emplace(currentMaterial_.GetName(), static_cast<int>(materials_.size()));
    materials_.push_back(std::move(currentMaterial_));
    currentMaterial_.Clear();
}

int abrMaterialList::MaterialNumber(const std::string& name) const {
    const auto found = nameIndex_.find(name);
    if (found == nameIndex_.end()) {
        return 0;
    }
    abrParameterValue number;
    return materials_[static_cast<std::size_t>(found->second)].Parameters().Get(
               PARAM_MATERIAL_NUMBER, number) == 1
               ? number.intValue
               : 0;
}

abrMaterial& abrMaterialList::MaterialAt(int index) {
    Pelmor::CheckInvariant(index >= 0 && index < Count(), "material position inside the list");
    return materials_[static_cast<std::size_t>(index)];
}

}  // namespace PelmorOrvia
