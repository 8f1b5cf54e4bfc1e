#pragma once

#include <memory>

#include "caeapi/IPropList.h"
#include "memhost/Proxy.h"

namespace Memhost {

// The host dialog's property list over the store's DialogOptions. A missing option gives the
// caller's default, a null text, no array, or menu index -1.
class MemPropList final : public Tarvik::Caeapi::IPropList, public Proxy {
  public:
    explicit MemPropList(std::shared_ptr<HostDb> db);

    int GetInteger(const char* name, int defaultValue) const override;
    bool GetBool(const char* name, bool defaultValue) const override;
    const char* GetString(const char* name) const override;
    const int* GetIntegerArray(const char* name, int& count) const override;
    int GetOptionIndex(const char* name) const override;

  private:
    DialogOptions& Options() const { return Db().Dialog(); }
};

}  // namespace Memhost
