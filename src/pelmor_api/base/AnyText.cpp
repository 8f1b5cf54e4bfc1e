/*
 * Turns a std::any into text by trying one type after another; a helper prints and returns true on
 * a match, so the || chains stop at the first hit.
 */
#include "pelmor_api/base/AnyText.h"

#include <sstream>

namespace Pelmor {

namespace {

template <typename T>
bool PrintAs(const std::any& value, std::ostream& out) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and converts
    // nothing: a short does not match int.
    if (const T* typed = std::any_cast<T>(&value)) {
        out << *typed;
        return true;
    }
    return false;
}

template <typename T>
bool PrintText(const std::any& value, std::ostream& out) {
    if (const T* typed = std::any_cast<T>(&value)) {
        // A null pointer still counts as a match but prints nothing.
        if (*typed != nullptr) {
            out << *typed;
        }
        return true;
    }
    return false;
}

}  // namespace

std::string AnyToText(const std::any& value, bool withUnsigned64) {
    if (!value.has_value()) {
        return std::string();
    }
    std::ostringstream out;
    if (PrintAs<int>(value, out) || PrintAs<unsigned int>(value, out)) {
        return out.str();
    }
    if (withUnsigned64 &&
        (PrintAs<unsigned long>(value, out) || PrintAs<unsigned long long>(value, out))) {
        return out.str();
    }
    PrintAs<float>(value, out) || PrintAs<double>(value, out) || PrintText<char*>(value, out) ||
        PrintText<const char*>(value, out) || PrintAs<std::string>(value, out) ||
        PrintAs<char>(value, out);
    return out.str();
}

}  // namespace Pelmor
