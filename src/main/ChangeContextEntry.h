#pragma once

#include <string>

#include "pelmor_api/base/ModuleExport.h"

namespace Tarvik {
namespace Caeapi {
class IMaster;
}  // namespace Caeapi
}  // namespace Tarvik

extern "C" {

// The host reports a change of its working context. The module only checks that the text is
// well formed (ParseContextString) and answers 0 when it is, 2 when it is not; it keeps no state
// and takes no action on any event.
ORVIA_EXPORT int ChangeContext(Tarvik::Caeapi::IMaster* host, const char* context);
}

// Splits a context text at its separators "|". The first field is the event, compared exactly:
//
//   event                   form (S the separator)     fields delivered
//   "BeginWizard"           event S rest               rest
//   "EndWizard"             event S rest               rest
//   "MakeSolutionActive"    event S A S B              A, B
//   "MakeSolutionInactive"  event S A S B              A, B
//   "SwitchActiveSolution"  event S A S B S C S D S E S F   B, C, E, F
//
// The last field of a form is everything after its separator, further separators included. The
// wizard events' rest may be empty; in the other forms no separator may end the text. The
// delivered fields go to first, second, third and fourth in order. All outputs are cleared
// first; event keeps the text before the first separator even when the rest does not fit.
// False for a null text, a text without separator or starting with one, an unknown event or a
// form that does not fit.
bool ParseContextString(const char* context, std::string& event, std::string& first,
                        std::string& second, std::string& third, std::string& fourth);
