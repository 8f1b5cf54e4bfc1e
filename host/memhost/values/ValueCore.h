#pragma once

#include <memory>
#include <string>

#include "caeapi/IPropertyValue.h"
#include "memhost/Proxy.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// The part of every value proxy that is not a typed value: its place in a property table (the
// table's key and the value's index, in the staged copy for an uncommitted lazy table), the
// IPropertyValue operations and the access the mixins need.
class ValueCore : public virtual Tarvik::Caeapi::IPropertyValue,
                  protected virtual ValueAccess,
                  public Proxy {
  public:
    ValueCore(std::shared_ptr<HostDb> db, Key table, int index, bool staged);

    const char* GetName() const override;
    const char* GetDisplayName() const override;
    void SetStateFlag(bool state) override;

    int GetIndex() const { return index_; }

  protected:
    const ValueRecord& Value() const override;
    ValueRecord& Value() override;
    const std::shared_ptr<HostDb>& Store() const override { return DbHandle(); }
    std::optional<int> Enter(const char* interfaceName, const char* operation) const override;
    std::optional<double> EnterReal(const char* interfaceName,
                                    const char* operation) const override;

  private:
    int index_;
    bool staged_;
};

}  // namespace Memhost
