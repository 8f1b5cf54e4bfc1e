/*
 * Stores one system in the record's ref slot as a key: the setter turns the passed proxy into its
 * key, and the getter wraps the stored key in a MemCsys proxy.
 */
#pragma once

#include "caeapi/ICsysValue.h"
#include "memhost/proxies/MemCsys.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// ICsysValue over a value record (the system is its reference).
class CsysValueMixin : public virtual Tarvik::Caeapi::ICsysValue, protected virtual ValueAccess {
  public:
    Tarvik::Caeapi::ICsys* GetCsys() const override {
        return Refer<MemCsys>(kName, "GetCsys", Value().ref);
    }
    void SetCsys(Tarvik::Caeapi::ICsys* csys) override {
        if (Proceed(kName, "SetCsys")) {
            // Only ref changes here; isNull keeps its earlier state.
            Value().ref = Proxy::KeyOf(csys);
        }
    }

  private:
    static constexpr const char* kName = "ICsysValue";
};

}  // namespace Memhost
