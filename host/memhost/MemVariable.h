#pragma once

#include <string>

#include "caeapi/IVariable.h"

namespace Memhost {

// A field variable. The store owns it; the host names a variable by its quantity, so GetName
// answers the quantity name (null when it has none).
class MemVariable : public Tarvik::Caeapi::IVariable {
  public:
    MemVariable(std::string name, std::string quantity)
        : name_(std::move(name)), quantity_(std::move(quantity)) {}

    const char* GetName() const override { return quantity_.empty() ? nullptr : quantity_.c_str(); }

    const std::string& VariableName() const { return name_; }
    const std::string& Quantity() const { return quantity_; }

  private:
    std::string name_;
    std::string quantity_;
};

}  // namespace Memhost
