#include "pelmor_api/properties/Ply.h"

#include <cmath>
#include <string>

#include "caeapi/ILaminatePly.h"
#include "caeapi/IMaterial.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/properties/Material.h"
#include "pelmor_api/properties/MaterialIterator.h"
#include "pelmor_api/properties/MaterialManager.h"
#include "pelmor_api/units/Quantity.h"
#include "pelmor_api/units/UnitsConverter.h"

namespace PelmorOrvia {

namespace {

bool SameTexts(const Tarvik::Caeapi::IMaterial& a, const Tarvik::Caeapi::IMaterial& b) {
    return HostText(a.GetName()) == HostText(b.GetName()) &&
           HostText(a.GetSecondName()) == HostText(b.GetSecondName());
}

// The id of the ply's host material among the module's materials: the entry bound to the same
// host material when its name and second name agree, else a new entry appended for it.
int MaterialIdOf(const std::shared_ptr<Tarvik::Caeapi::IMaterial>& material,
                 MaterialManager& materials) {
    const int found = materials.FindOrviaMaterial(material);
    if (found >= 0) {
        std::shared_ptr<Tarvik::Caeapi::IMaterial> known = materials.Find(found).GetOrviaMaterial();
        if (known != nullptr && SameTexts(*material, *known)) {
            return found;
        }
    }
    const int id = materials.GetMaxId() + 1;
    materials.Append(Material(material, id, 0));
    return id;
}

bool Near(double a, double b) {
    return std::fabs(a - b) < kTolerance;
}

}  // namespace

Ply::Ply(int plyMaterialId, double plyThickness, double plyAngle, int plyLabel)
    : valid(true),
      label(plyLabel),
      materialId(plyMaterialId),
      thickness(plyThickness),
      angle(plyAngle) {}

Ply Ply::FromHost(const std::shared_ptr<Tarvik::Caeapi::ILaminatePly>& hostPly,
                  MaterialManager* materials) {
    if (hostPly == nullptr) {
        return Ply();
    }
    int materialId = -1;
    // A ply without a material takes the laminate's.
    std::shared_ptr<Tarvik::Caeapi::IMaterial> material =
        HostObjectOrNone(hostPly->GetMaterial()).Take();
    if (material != nullptr) {
        // The physical properties are loaded after the materials, into the same model.
        Pelmor::CheckInvariant(materials != nullptr, "material manager for the ply materials");
        materialId = MaterialIdOf(material, *materials);
    }
    const UnitsConverter& converter = UnitsConverter::Instance();
    const double thickness = converter.Convert(kLengthQuantity, hostPly->GetThickness());
    const double angle = converter.Convert(kAngleQuantity, hostPly->GetAngle());
    return Ply(materialId, thickness, angle,
               ReadHostLabel(hostPly->GetLabel(), "the label of a ply"));
}

bool Ply::SameLayup(const Ply& other) const {
    return materialId == other.materialId && Near(thickness, other.thickness) &&
           Near(angle, other.angle);
}

}  // namespace PelmorOrvia
