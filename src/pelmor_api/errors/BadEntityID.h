/*
 * Declares a failure carrying an int, which a handler reads back with std::any_cast<int> on
 * Argument().
 */
#pragma once

#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

// Title "Bad entity id".
class ORVIA_EXPORT BadEntityID : public Exception {
  public:
    explicit BadEntityID(int id);
    BadEntityID(const BadEntityID& other);
    BadEntityID& operator=(const BadEntityID& other);
    ~BadEntityID() override;
};

}  // namespace PelmorOrvia
