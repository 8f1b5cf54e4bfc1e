#pragma once

#include "reader/records/abrSet.h"

namespace PelmorOrvia {

// An element set (*ELSET, or ELSET= on *ELEMENT); named under ELSET.
class abrElementSet : public abrSet {
  protected:
    int NameParameter() const override;
};

}  // namespace PelmorOrvia
