#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

// What a distributed property of a constraint depends on, judged by the first location alone
// (false without locations).
//
// isTimeField: the location has the property, given by a table whose first independent
// variable is a time (quantities 5, 6, 17): the property is written as an amplitude.
// isTemperatureField: the property is given by a table (whether or not the location lists it
// as a property) whose first independent variable is a temperature (quantity 3).
bool isTimeField(AttAccessProxy<LbcManager> constraint, std::string propertyName);
bool isTemperatureField(AttAccessProxy<LbcManager> constraint, std::string propertyName);

}  // namespace PelmorOrvia
