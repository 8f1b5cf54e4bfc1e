#pragma once

#include <memory>

namespace Tarvik {
namespace Caeapi {
class ILaminatePly;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class MaterialManager;

// One layer of a laminate: its material (an id of the MaterialManager), thickness in the model's
// length unit and angle in the model's angle unit. A record that was never filled is not valid
// and is not added to a laminate.
struct Ply {
    // An unfilled record: not valid, label -1, material id -1, thickness and angle 0.
    Ply() = default;
    // A filled record. Material id -1 means the ply has no material; 0 sends none.
    Ply(int materialId, double thickness, double angle, int label);

    // The record of a host ply. An empty handle gives an unfilled record. The ply's host material
    // is looked up in materials by its host object; when the module's entry has another name or
    // second name, or there is none, the material is appended to materials under a new id. The
    // thickness is converted as a length and the angle as an angle.
    static Ply FromHost(const std::shared_ptr<Tarvik::Caeapi::ILaminatePly>& hostPly,
                        MaterialManager* materials);

    // Same material id, and thickness and angle each within the module's tolerance.
    bool SameLayup(const Ply& other) const;

    bool valid = false;
    int label = -1;
    int materialId = -1;
    double thickness = 0.0;
    double angle = 0.0;
};

}  // namespace PelmorOrvia
