#pragma once

#include "check/lbc/LbcChecker.h"

namespace PelmorOrvia {

// The load and constraint checker of an Abaqus check.
class AbaqusLbcChecker : public LbcChecker {
  public:
    using LbcChecker::LbcChecker;
};

}  // namespace PelmorOrvia
