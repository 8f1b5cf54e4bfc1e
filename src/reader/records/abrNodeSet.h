#pragma once

#include "reader/records/abrSet.h"

namespace PelmorOrvia {

// A node set (*NSET, or NSET= on *NODE and the node generation keywords); named under NSET.
class abrNodeSet : public abrSet {
  public:
    // 1 when the *NSET line gave ELSET= (the set then takes the nodes of that element set's
    // elements when its block ends), 0 otherwise.
    int HasElset() const;
};

}  // namespace PelmorOrvia
