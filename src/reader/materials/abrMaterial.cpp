#include "reader/materials/abrMaterial.h"

#include "reader/records/ParameterText.h"
#include "reader/records/abrParameterId.h"

namespace PelmorOrvia {

std::string abrMaterial::GetName() const {
    return ParameterText(parameters_, PARAM_NAME);
}

void abrMaterial::Clear() {
    parameters_.Clear();
    defined_ = 0;
    blocks_.clear();
}

}  // namespace PelmorOrvia
