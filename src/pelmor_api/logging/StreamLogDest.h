#pragma once

#include <ostream>

#include "pelmor_api/logging/SimpleLogDest.h"

namespace Pelmor {

// Writes to a standard output stream, which must outlive the destination.
class StreamLogDest : public SimpleLogDest {
  public:
    StreamLogDest(std::ostream& stream, bool flush, bool newline);
    int WriteRaw(const char* text) override;

  private:
    std::ostream& stream_;
    bool flush_;
    bool newline_;
};

}  // namespace Pelmor
