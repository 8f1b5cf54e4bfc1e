#pragma once

#include <string>

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The material orientation of one element, under the orientation number and name.
int writeElementMaterialOrientation(FeModel* model, int orientationNumber, int elementId,
                                    const std::string& name, wabDeck& deck);
// The orientation of a coordinate system; advances *count for each orientation it writes.
int writeCsysOrientation(FeModel* model, int passedOn, int csysId, int* count,
                         const std::string& name, wabDeck& deck);

}  // namespace PelmorOrvia
