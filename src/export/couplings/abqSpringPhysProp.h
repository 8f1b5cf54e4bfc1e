#pragma once

#include <string>

#include "export/properties/abqElemPhysProp.h"

namespace PelmorOrvia {

// The "*SPRING" block of one spring element set and one degree of freedom:
//
//     *SPRING, ELSET=<set through fixEntityName>[ ,ORIENTATION=<name>]
//      <first DOF>[, <second DOF>]        the second only when above 0; "%10d"
//      <stiffness>,                       the deck's real format, always a trailing ","
//
// The orientation parameter (blank before the comma) is written when the orientation name is not
// empty; the name is an orientation the deck defines and is only made deck-safe. Each block
// counts "PPT" and ("PPT", "SPRING"). Built with the element type as its type label; a clone is
// labelled "SPRING".
class abqSpringPhysProp : public abqElemPhysProp {
  public:
    abqSpringPhysProp(int firstDof, int secondDof, double stiffness);
    abqSpringPhysProp(const abqSpringPhysProp&) = default;
    abqSpringPhysProp& operator=(const abqSpringPhysProp&) = default;
    ~abqSpringPhysProp() override = default;

    abqSpringPhysProp* clone() const override;
    int wabFormat(wabDeck& deck) const override;

    int firstDof;
    int secondDof;
    double stiffness;
};

}  // namespace PelmorOrvia
