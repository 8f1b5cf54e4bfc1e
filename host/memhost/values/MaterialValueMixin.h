/*
 * Serves two separate sources of a material: the one assigned through SetMaterial, held in ref,
 * and those in the inheritedByElement map, which is only read here. GetInheritedMaterial searches
 * the map without consulting the flag that IsInherited reports, and SetMaterial changes neither of
 * them.
 */
#pragma once

#include "caeapi/IMaterialValue.h"
#include "memhost/proxies/MemCsys.h"
#include "memhost/proxies/MemMaterial.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// IMaterialValue over a value record: the assigned material is its reference; an inherited
// material is looked up per element (an unknown element inherits nothing).
class MaterialValueMixin : public virtual Tarvik::Caeapi::IMaterialValue,
                           protected virtual ValueAccess {
  public:
    Tarvik::Caeapi::IMaterial* GetMaterial() const override {
        return Refer<MemMaterial>(kName, "GetMaterial", Value().ref);
    }
    bool IsInherited() const override { return Answer(kName, "IsInherited", Value().inherited); }
    Tarvik::Caeapi::IMaterial* GetInheritedMaterial(int elementLabel, Tarvik::Caeapi::ICsys** csys,
                                                    bool* materialFlag,
                                                    bool* csysFlag) const override {
        // The outputs are reset before the early returns below, so no caller reads stale values;
        // each output pointer may be null.
        if (materialFlag != nullptr) {
            *materialFlag = false;
        }
        if (csysFlag != nullptr) {
            *csysFlag = false;
        }
        if (csys != nullptr) {
            *csys = nullptr;
        }
        if (!Proceed(kName, "GetInheritedMaterial")) {
            return nullptr;
        }
        auto it = Value().inheritedByElement.find(elementLabel);
        if (it == Value().inheritedByElement.end()) {
            return nullptr;
        }
        // The system and the material are independent: an entry with a system but material 0 fills
        // csys and still returns null. Both proxies are new on every call.
        if (csys != nullptr && it->second.csys != 0) {
            *csys = new MemCsys(Store(), it->second.csys);
        }
        return it->second.material == 0 ? nullptr : new MemMaterial(Store(), it->second.material);
    }
    void SetMaterial(Tarvik::Caeapi::IMaterial* material) override {
        if (Proceed(kName, "SetMaterial")) {
            Value().ref = Proxy::KeyOf(material);
            // Blank follows the key, so an assignment that leaves ref at 0 makes the value blank.
            Value().isNull = Value().ref == 0;
        }
    }

  private:
    static constexpr const char* kName = "IMaterialValue";
};

}  // namespace Memhost
