#pragma once

#include "reader/records/abrParameterValue.h"

namespace PelmorOrvia {

// How a keyword action turns a parameter's value text into the value it records:
//   Text          the text, at most kParameterTextLimit characters ("" when none was given)
//   UpperText     the same, upper-cased (ASCII letters only)
//   Integer       a decimal integer (ReadInt); the substitute when no value is given
//   Real          a real (ReadReal, a Fortran D exponent read as E); the substitute when no
//                 value is given
//   Count         a whole integer of 0 or more (an output FREQUENCY), recorded as intValue and
//                 as doubleValue; the substitute when no value is given
//   PositiveCount the same, 1 or more (a step's INC)
// A value given to a number form that is not one whole number in its range ("abc", "3a",
// "nan", "2147483648", INC=0) records nothing and is noted as refused (RefusedNumber), so the
// keyword line is refused with its file, line and value: never the substitute, never 0.
//   Flag          the integer 1, whatever the text
//   Bare          recorded without a value: every member zero, the text empty
//   Yes           the text "YES" in place of the value
// Numbers are read the same way in any process locale.
enum class ValueForm { Text, UpperText, Integer, Real, Count, PositiveCount, Flag, Bare, Yes };

constexpr int kParameterTextLimit = 256;

// The value of text (null for a parameter given without one) in the form; false when nothing
// is to be recorded (a number form given a value that is not a number in its range). out starts
// from zero.
bool ConvertParameterValue(ValueForm form, double substitute, const char* text,
                           abrParameterValue& out);

}  // namespace PelmorOrvia
