/*
 * Chooses between a node and a vector by the sign of the node alone. Since node and vector live in
 * separate fields, each setter has to leave node in a state that selects its own form.
 */
#pragma once

#include "caeapi/ISectionOrientationValue.h"
#include "memhost/values/ValueAccess.h"

namespace Memhost {

// ISectionOrientationValue over a value record: an orientation node above 0, otherwise the
// vector (its first triple) with its code.
class SectionOrientationValueMixin : public virtual Tarvik::Caeapi::ISectionOrientationValue,
                                     protected virtual ValueAccess {
  public:
    bool IsVector() const override { return Answer(kName, "IsVector", Value().node <= 0); }
    void GetVector(double vector[3]) const override {
        if (Proceed(kName, "GetVector")) {
            // Copies the stored triple without asking IsVector, so after SetNode with a positive
            // node it still gives the earlier vector.
            CopyOut(Value().first, vector);
        }
    }
    int GetNode() const override { return Answer(kName, "GetNode", Value().node); }
    void SetNode(int node) override {
        if (Proceed(kName, "SetNode")) {
            Value().node = node;
            Value().isNull = false;
        }
    }
    void SetVector(int code, const double vector[3]) override {
        if (Proceed(kName, "SetVector")) {
            Value().code = code;
            Value().first = CopyIn(vector);
            // Without this reset, a node of 12 set earlier would keep IsVector false and hide the
            // new vector.
            Value().node = 0;
            Value().isNull = false;
        }
    }

  private:
    static constexpr const char* kName = "ISectionOrientationValue";
};

}  // namespace Memhost
