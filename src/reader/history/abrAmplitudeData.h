#pragma once

#include "reader/records/abrData.h"

namespace PelmorOrvia {

// One *AMPLITUDE block: the keyword line's parameters (NAME, DEFINITION, TIME, VALUE, ...) and
// the numbers of its data lines in deck order, each with given flag 1.
class abrAmplitudeData : public abrData {};

}  // namespace PelmorOrvia
