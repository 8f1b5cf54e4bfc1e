#pragma once

#include "export/properties/abqElemPhysProp.h"
#include "pelmor_api/base/Tolerance.h"

namespace PelmorOrvia {

// *SHELL SECTION of a homogeneous shell for an element set:
//
//   *SHELL SECTION,[ OFFSET=<offset>,][ DENSITY=<density>,] ELSET=<set>, MATERIAL=<material>
//       [, ORIENTATION=<orientation>][, NODAL THICKNESS]
//   **%                                  three comment lines when the thickness is the
//   **% Constant midsurface nodal ...    collector's constant midsurface thickness
//   **%
//    2.,                       the thickness, then ", 1" for a thermal analysis
//                                        (types 1 and 3), else ", " (the field left empty)
//
// OFFSET= and DENSITY= are written when not 0. An unset thickness (-777777) is written as 0.
// Counted as ("PPT", "SHELL").
class abqShellSectPhysProp : public abqElemPhysProp {
  public:
    abqShellSectPhysProp();
    abqShellSectPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    double thickness = kUnsetValue;
    // The thickness comes from *NODAL THICKNESS.
    bool useNodalThickness = false;
    // The thickness is the collector's constant midsurface thickness.
    bool constantMidsurfaceThickness = false;
    double offset = 0.0;
    // The nonstructural mass.
    double density = 0.0;
};

}  // namespace PelmorOrvia
