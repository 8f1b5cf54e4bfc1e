#pragma once

#include <any>
#include <string>
#include <type_traits>

namespace PelmorOrvia {

// One value of a model-check message, kept with the kind the caller gave it: an integer (any
// integral type but char), a real (float or double), a character or a text (a C text, null
// reading as empty, or a std::string, copied). ModelCheckLogger::vLog turns it into the typed
// value its conversion asks for:
//
//   conversion | value          | accepts
//   'd', 'i'   | int            | an integer, a character
//   'f'        | double         | a real, an integer
//   'c'        | char           | a character, an integer
//   's'        | std::string    | a text (a copy, so a destination may keep it)
//
// Any other pairing is a fault of the message's author and fails Pelmor::CheckInvariant.
class MessageArg {
  public:
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char>, int> = 0>
    MessageArg(T value) : kind_(Kind::kInteger), integer_(static_cast<long long>(value)) {}
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    MessageArg(T value) : kind_(Kind::kReal), real_(static_cast<double>(value)) {}
    MessageArg(char value) : kind_(Kind::kCharacter), integer_(value) {}
    MessageArg(const char* value) : kind_(Kind::kText), text_(value != nullptr ? value : "") {}
    MessageArg(const std::string& value) : kind_(Kind::kText), text_(value) {}

    // The typed value for the conversion letter.
    std::any For(char conversion) const;

  private:
    enum class Kind { kInteger, kReal, kCharacter, kText };

    Kind kind_;
    long long integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

}  // namespace PelmorOrvia
