#pragma once

#include <stdexcept>

namespace PelmorOrvia {

// Raised by a load or constraint writer that meets a distribution it cannot write; what() is
// the user's message. Deliberately outside the module's Exception family: the step writer lets
// it pass, and the deck driver ends the history data there and reports the deck as failed.
class LbcWriterStop : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace PelmorOrvia
