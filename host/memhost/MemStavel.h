#pragma once

#include <memory>

#include "caeapi/IStavel.h"
#include "memhost/Proxy.h"

namespace Memhost {

// The host's data-management object: the managed references of the session and what they
// resolve to. The context of a resolution is not used.
class MemStavel final : public Tarvik::Caeapi::IStavel, public Proxy {
  public:
    explicit MemStavel(std::shared_ptr<HostDb> db);

    bool IsManagedName(const char* text) const override;
    const char* ResolveName(const char* text, const char* context) const override;
};

}  // namespace Memhost
