#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"

namespace PelmorOrvia {

class wabDeck;

// The "*FILM PROPERTY" block of a film condition whose coefficient is a table over temperature:
// the first location's table of the property (a copy, heat-energy factors applied), one line per
// row with the coefficient (first dependent value) followed by the row's independent values:
//
//     *FILM PROPERTY, NAME=<name>
//      10., 20.
//      12., 80.
//
// A row's values are separated by ","; a table of several independent variables (temperature,
// then field variables) keeps one row to a line. The name is the film properties' book's
// (export/names/EntityNames.h), as the film condition's data lines write it. Nothing is remembered:
// every call writes a block. A condition without locations writes nothing.
void writeFilmProperty(AttAccessProxy<LbcManager> condition, std::string name,
                       std::string propertyName, wabDeck& deck);

}  // namespace PelmorOrvia
