#pragma once

#include <array>
#include <memory>
#include <optional>

#include "memhost/HostDb.h"
#include "memhost/ValueRecord.h"
#include "memhost/Vector3.h"

namespace Memhost {

// What every value mixin reaches through: the value's record, the store, and the hook that
// journals an operation and answers an injected failure. ValueCore implements it once for all
// the mixins of a value.
class ValueAccess {
  public:
    virtual ~ValueAccess() = default;

  protected:
    // The record the value reads (the staged copy inside an uncommitted lazy table). Reading
    // leaves a value the table shares with the schema shared.
    virtual const ValueRecord& Value() const = 0;
    // The record the value writes; the table holds it from then on.
    virtual ValueRecord& Value() = 0;
    virtual const std::shared_ptr<HostDb>& Store() const = 0;
    virtual std::optional<int> Enter(const char* interfaceName, const char* operation) const = 0;
    virtual std::optional<double> EnterReal(const char* interfaceName,
                                            const char* operation) const = 0;

    int Answer(const char* iface, const char* operation, int value) const {
        auto code = Enter(iface, operation);
        return code ? *code : value;
    }
    bool Answer(const char* iface, const char* operation, bool value) const {
        auto code = Enter(iface, operation);
        return code ? *code != 0 : value;
    }
    double Answer(const char* iface, const char* operation, double value) const {
        auto injected = EnterReal(iface, operation);
        return injected ? *injected : value;
    }
    const char* Answer(const char* iface, const char* operation, const std::string& text) const {
        return Enter(iface, operation) ? nullptr : text.c_str();
    }
    // False when an injected failure makes the operation do nothing (or answer null).
    bool Proceed(const char* iface, const char* operation) const {
        return !Enter(iface, operation);
    }
    // A new proxy of class P over key, or null for key 0 and under an injected failure.
    template <class P>
    P* Refer(const char* iface, const char* operation, Key key) const {
        return Proceed(iface, operation) && key != 0 ? new P(Store(), key) : nullptr;
    }
};

}  // namespace Memhost
