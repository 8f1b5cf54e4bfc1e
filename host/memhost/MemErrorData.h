#pragma once

#include <string>
#include <vector>

#include "caeapi/IErrorData.h"

namespace Memhost {

// The host's error record of a query: the errors added since the last Reset, and how often it
// was reset.
class MemErrorData final : public Tarvik::Caeapi::IErrorData {
  public:
    struct Error {
        int code;
        std::string message;
        std::string detail;
    };

    void Reset() override;
    bool HasError() const override;
    void AddError(int code, const char* message, const char* detail) override;

    std::vector<Error> errors;
    int resets = 0;
};

}  // namespace Memhost
