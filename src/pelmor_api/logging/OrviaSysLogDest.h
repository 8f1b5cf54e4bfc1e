#pragma once

#include <memory>

#include "caeapi/IServices.h"
#include "pelmor_api/logging/SimpleLogDest.h"

namespace PelmorOrvia {

// Writes to the host's system log through a services object it owns.
class OrviaSysLogDest : public Pelmor::SimpleLogDest {
  public:
    OrviaSysLogDest(std::unique_ptr<Tarvik::Caeapi::IServices> services, bool newline);
    ~OrviaSysLogDest() override;

    int WriteRaw(const char* text) override;

  private:
    std::unique_ptr<Tarvik::Caeapi::IServices> services_;
    bool newline_;
};

}  // namespace PelmorOrvia
