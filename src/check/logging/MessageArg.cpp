/*
 * Turns a stored message argument into the exact C++ type its printf conversion letter calls for,
 * checking that the two fit.
 */
#include "check/logging/MessageArg.h"

#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Invariant.h"

namespace PelmorOrvia {

std::any MessageArg::For(char conversion) const {
    // Characters are stored in integer_ as well, so %d, %i and %c can share one test and one
    // field.
    const bool number = kind_ == Kind::kInteger || kind_ == Kind::kCharacter;
    switch (conversion) {
        case 'd':
        case 'i':
            Pelmor::CheckInvariant(number, "an integer argument for a %d or %i conversion");
            return static_cast<int>(integer_);
        case 'f':
            Pelmor::CheckInvariant(kind_ == Kind::kReal || kind_ == Kind::kInteger,
                                   "a real argument for a %f conversion");
            // An integer argument leaves real_ at 0.0, so its value has to come from integer_.
            return kind_ == Kind::kReal ? real_ : static_cast<double>(integer_);
        case 'c':
            Pelmor::CheckInvariant(number, "a character argument for a %c conversion");
            return static_cast<char>(integer_);
        case 's':
            Pelmor::CheckInvariant(kind_ == Kind::kText, "a text argument for a %s conversion");
            return text_;
        default:
            throw Exception("Unsupported argument type in ModelCheckLogger::vLog()");
    }
}

}  // namespace PelmorOrvia
