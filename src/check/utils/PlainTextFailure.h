#pragma once

#include <stdexcept>

namespace PelmorOrvia {

// A failure that carries only its text and is not one of the module's exceptions: the entry
// points report it as an unknown failure, without a title.
class PlainTextFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace PelmorOrvia
