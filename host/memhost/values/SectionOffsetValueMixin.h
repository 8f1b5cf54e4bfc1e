/*
 * Holds the two end offsets as separate triples beside an option and a flag. Each setter writes
 * its own part and clears the blank mark, so setting one end is enough to make the value count as
 * set while the other end keeps what it had. The flag can only be read through this class.
 */
#pragma once

#include "caeapi/ISectionOffsetValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// ISectionOffsetValue over a value record: end A's offset is its first triple, end B's its second.
class SectionOffsetValueMixin : public virtual Tarvik::Caeapi::ISectionOffsetValue,
                                protected virtual ValueAccess {
  public:
    bool GetOption() const override { return Answer(kName, "GetOption", Value().option); }
    bool GetFlag() const override { return Answer(kName, "GetFlag", Value().flag); }
    void GetOffsetA(double offset[3]) const override {
        if (Proceed(kName, "GetOffsetA")) {
            // The caller's array is written only after Proceed agrees; otherwise it keeps its old
            // contents.
            CopyOut(Value().first, offset);
        }
    }
    void GetOffsetB(double offset[3]) const override {
        if (Proceed(kName, "GetOffsetB")) {
            CopyOut(Value().second, offset);
        }
    }
    void SetOption(bool option) override {
        if (Proceed(kName, "SetOption")) {
            Value().option = option;
            Value().isNull = false;
        }
    }
    void SetOffsetA(const double offset[3]) override {
        if (Proceed(kName, "SetOffsetA")) {
            Value().first = CopyIn(offset);
            Value().isNull = false;
        }
    }
    void SetOffsetB(const double offset[3]) override {
        if (Proceed(kName, "SetOffsetB")) {
            Value().second = CopyIn(offset);
            // End A is not touched, so the two ends can be set in either order.
            Value().isNull = false;
        }
    }

  private:
    static constexpr const char* kName = "ISectionOffsetValue";
};

}  // namespace Memhost
