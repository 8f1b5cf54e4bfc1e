#pragma once

#include <string>

#include "pelmor_api/base/HostNames.h"

namespace PelmorOrvia {

class SsmoManager;

// The simulation object that carries a surface interaction's contact parameters: type name
// kContactPairParam, named like the interaction (upper-cased, as the deck reader keeps names).
// The contact-pair upload makes one per interaction; friction changes refer to it.
constexpr const char* kContactPairParam = SsmoTypes::kContactPairParam;

// The id of the first object of that type whose name equals the text exactly; 0 when none.
int FindContactPairParam(const SsmoManager& ssmos, const std::string& name);

}  // namespace PelmorOrvia
