#pragma once

#include "reader/records/abrData.h"

namespace PelmorOrvia {

// The numbers of a node block's data lines that its block end reads by position (*NCOPY and
// *NMAP), with their given flags, and the block's kind.
class abrNodeBlockData : public abrData {
  public:
    static constexpr int kNcopy = 2001;
    static constexpr int kNmap = 2002;
};

}  // namespace PelmorOrvia
