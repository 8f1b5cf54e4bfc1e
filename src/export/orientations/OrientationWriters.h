#pragma once

#include <string>

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The material orientation of one element, under the orientation number and name: 0 when an
// orientation of that name is in the deck, -1 when there is none.
int writeElementMaterialOrientation(FeModel* model, int orientationNumber, int elementId,
                                    const std::string& name, wabDeck& deck);
// The orientation of a coordinate system; advances *count for each orientation it writes. 0
// when the orientation of that name is in the deck, -1 when the system is not defined.
int writeCsysOrientation(FeModel* model, int passedOn, int csysId, int* count,
                         const std::string& name, wabDeck& deck);

}  // namespace PelmorOrvia
