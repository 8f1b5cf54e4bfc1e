#pragma once

#include <cstddef>
#include <string>

namespace PelmorOrvia {

// One named value of a *TIE ("Adjust", "Type", "Tied Nset", "Norotation", "Nothickness" as
// texts; "ConstraintRatio", "PositionTolerance" as reals).
//
// Copies (and moves) carry the name only when it has 1 to kCopiedNameLength characters; a
// longer name arrives empty. The texts and the value always arrive whole.
class abrTieProperty {
  public:
    static constexpr std::size_t kCopiedNameLength = 40;

    abrTieProperty() = default;
    abrTieProperty(const abrTieProperty& other);
    abrTieProperty(abrTieProperty&& other) noexcept;
    abrTieProperty& operator=(const abrTieProperty& other);
    abrTieProperty& operator=(abrTieProperty&& other) noexcept;
    ~abrTieProperty() = default;

    std::string name;
    double realValue = 0.0;
    std::string text;
    int slot = -1;  // the keyword parameter it was stored from (PropertyLookup.h), or -1
};

}  // namespace PelmorOrvia
