#pragma once

#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// How a keyword action turns a parameter's value text into the value it records:
//   Text          the text, at most kParameterTextLimit characters ("" when none was given)
//   UpperText     the same, upper-cased (ASCII letters only)
//   Integer       a decimal integer (ReadInt); the substitute when the text is not one or does
//                 not fit in an int ("99999999999")
//   Real          a real in the C "%lg" syntax (ReadReal); the substitute when not a number
//   RealIfNumber  the same, but a text that is not a number records nothing at all
//   Flag          the integer 1, whatever the text
//   Bare          recorded without a value: every member zero, the text empty
//   Yes           the text "YES" in place of the value
// Numbers are read the same way in any process locale.
enum class ValueForm { Text, UpperText, Integer, Real, RealIfNumber, Flag, Bare, Yes };

constexpr int kParameterTextLimit = 256;

// The value of text (null for a parameter given without one) in the form; false when nothing
// is to be recorded (RealIfNumber of a text that is not a number). out starts from zero.
bool ConvertParameterValue(ValueForm form, double substitute, const char* text,
                           abrParameterValue& out);

}  // namespace PelmorOrvia
