#pragma once

#include <vector>

namespace PelmorOrvia {

class MaterialIterator;

// What a *BEAM GENERAL SECTION carries of the material the host's beam property takes, as the
// export writes it from that material: DENSITY (the density at the reference temperature, 0
// without a density), ZERO (the reference temperature, absent without one) and the lines after
// the direction line (E, G, the expansion, and the temperature when any of them varies with it;
// G derived as E / (2 nu + 2) when the material has none of its own; no line for a material that
// is not isotropic or lacks E, the expansion, or both G and nu).
//
// The import holds a general section's own constants by the material whose values these are:
// the section keeps the stiffness, mass and expansion the deck gave it exactly when they agree.
struct GeneralSectionMaterial {
    double density = 0.0;
    // kUnsetValue without a reference temperature.
    double zero = 0.0;
    std::vector<std::vector<double>> lines;
};

GeneralSectionMaterial GeneralSectionMaterialOf(MaterialIterator& material);

// Whether the section's values agree with the material's: density and zero (a ZERO the section
// does not give agrees with a material without a reference temperature), and each line the same
// values as the material's, in order (exact, but G within the 13 significant digits the deck
// writes it with: the material holds it from E and nu, or of its own, to full precision).
bool SameGeneralSectionMaterial(const GeneralSectionMaterial& section,
                                const GeneralSectionMaterial& material);

}  // namespace PelmorOrvia
