#pragma once

#include <string>

#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/values/Table.h"

namespace PelmorOrvia {

class wabDeck;

// The "*AMPLITUDE" block of a time-dependent load or boundary condition, at most once per
// amplitude name and export.
//
// The names asked for are kept in the deck's book for the export (compared whole, case matters:
// "Amp" and "amp" are two blocks, the second named "amp_1" in the deck, see amplitudeDeckName). A
// name is kept as soon as it is asked for, before the table is looked at, so a name whose table
// lacks the column, or a load without locations, writes no block now and none later in the same
// export. The list is emptied when a deck starts and again by the model-data loads pass
// (clearWrittenAmplitudeNames).
//
// The table: the first location's table of the property when the location has that property,
// else the load's own table attribute of that name; the writer works on a copy. Tables of
// "HeatFlux", "QVOL" and "ConvCoeff" get the heat-energy factors first. The block:
//
//     *AMPLITUDE, Name=<name>, DEFINITION=TABULAR
//      0., 0., 1., 2., ... (eight values),
//      5., 1.
//
// Each row gives its independent values, then its value in the dependent column (1-based);
// "," after every value but the last, a line break after every eighth value and after the last,
// so full lines end with ",". The name is written as amplitudeDeckName gives it; a keyword line
// that refers to it writes it the same way.
void writeLbcAmplitude(AttAccessProxy<LbcManager> load, std::string amplitudeName,
                       std::string propertyName, wabDeck& deck, int column);

// Whether the 1-based dependent column holds a value other than 0 in some row; false for a
// column the table does not have.
bool tableColumnHasValue(Table table, int column);

// The name in the deck of the host amplitude (table) name: the name through makeDeckSafe, unique
// in the export as the solver reads names (deckNameReading: without regard to case or blanks).
// The first host name to claim a reading keeps it; another host name that reads the same ("Grow"
// after "GROW", "RampUp" after "Ramp Up") gets "_1", "_2", ... The same host name always gets the
// same deck name.
std::string amplitudeDeckName(wabDeck& deck, const std::string& hostName);

// Forgets the amplitude names written so far and their deck names.
void clearWrittenAmplitudeNames(wabDeck& deck);

}  // namespace PelmorOrvia
