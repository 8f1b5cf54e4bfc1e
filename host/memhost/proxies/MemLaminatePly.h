/*
 * Reads one ply's values from the slots that MemLaminatePhysical::AddPly fills; a ply added with
 * angle 45 and thickness 0.2 has those numbers in "angle" and "thickness".
 */
#pragma once

#include <memory>

#include "caeapi/ILaminatePly.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemMaterial.h"

namespace Memhost {

// One ply of a laminate: material, thickness, angle and label.
class MemLaminatePly final : public WithLabel<EntityProxy<Tarvik::Caeapi::ILaminatePly>> {
  public:
    MemLaminatePly(std::shared_ptr<HostDb> db, Key key)
        : WithLabel(std::move(db), key, "ILaminatePly") {}

    // The record holds a material key, from which the proxy is made on request once Proceed
    // agrees.
    Tarvik::Caeapi::IMaterial* GetMaterial() const override {
        return Proceed("GetMaterial") ? Make<MemMaterial>(Record().Ref("material")) : nullptr;
    }
    double GetThickness() const override {
        return Answer("GetThickness", Record().Real("thickness"));
    }
    double GetAngle() const override { return Answer("GetAngle", Record().Real("angle")); }
};

}  // namespace Memhost
