#pragma once

namespace Tarvik {
namespace Caeapi {

// The host's data-management object: recognises and resolves managed references. ResolveName
// answers null when it cannot resolve the text.
class IStavel {
  public:
    virtual ~IStavel() = default;

    virtual bool IsManagedName(const char* text) const = 0;
    virtual const char* ResolveName(const char* text, const char* context) const = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
