#pragma once

#include "reader/records/abrParameterList.h"

namespace PelmorOrvia {

// The base of the reader's blocks: the parameters of the block's keyword line (no repeats: the
// first value of a parameter stays).
class abrBlock {
  public:
    abrBlock() = default;
    abrBlock(const abrBlock&) = default;
    abrBlock(abrBlock&&) noexcept = default;
    abrBlock& operator=(const abrBlock&) = default;
    abrBlock& operator=(abrBlock&&) noexcept = default;
    virtual ~abrBlock() = default;

    abrParameterList& Parameters() { return parameters_; }
    const abrParameterList& Parameters() const { return parameters_; }

  private:
    abrParameterList parameters_{false};
};

}  // namespace PelmorOrvia
