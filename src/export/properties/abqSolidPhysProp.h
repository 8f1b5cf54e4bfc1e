#pragma once

#include "export/properties/abqElemPhysProp.h"

namespace PelmorOrvia {

// *SOLID SECTION for an element set:
//
//   *SOLID SECTION, ELSET=<set>, MATERIAL=<material>[, ORIENTATION=<orientation>]
//    <sectionValue>,                      only when sectionValue is not 0
//
// Counted as ("PPT", "SOLID").
class abqSolidPhysProp : public abqElemPhysProp {
  public:
    abqSolidPhysProp();
    abqSolidPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    // The data line's value (plane thickness or cross-sectional area); 0 writes no data line.
    double sectionValue = 0.0;
};

}  // namespace PelmorOrvia
