#pragma once

#include <string>

namespace PelmorOrvia {

class FeModel;
class wabDeck;

// The material orientation of a section, computed from one of its elements (its family decides
// how): 0 when an orientation of the returned name is in the deck (written now or before), -1
// when there is none (nothing written, name unchanged). `name` comes in as the caller's
// "Orientation<n>"; an orientation taken from a coordinate system replaces it with the system's
// name (csysOrientationName, export/names/EntityNames.h). n is the orientation number the caller
// took from the deck's orientationCounter.
//
//   beams          a = the first edge, b = normal to it, under the caller's name
//   shells         the property's coordinate system: cylindrical/spherical ones as they are with
//                  the line "3, 0"; rectangular ones (and, under the caller's name, none) the
//                  element's first edge and normal with the angle to the system's X axis
//   solids         the property's coordinate system as it is; none: the global axes
//   SPRING2        the displacement system of the element's first node; none: -1
//
// A coordinate-system name is written once per deck (wabDeck::writtenOrientationNames).
int writeElementMaterialOrientation(FeModel* model, int orientationNumber, int elementId,
                                    std::string& name, wabDeck& deck);
// The orientation of a coordinate system as record *count, once per name; each orientation
// written advances *count. An empty name becomes the system's orientation name
// (csysOrientationName), also when -1 is answered. 0 when the orientation of that name is in the
// deck, -1 when the system is not defined. An unknown label throws (CsysManager::FindByLabel).
int writeCsysOrientation(FeModel* model, int passedOn, int csysId, int* count, std::string& name,
                         wabDeck& deck);
// Whether an orientation of that name was entered in the deck's list of written names.
bool isOrientationWritten(const wabDeck& deck, const std::string& name);

}  // namespace PelmorOrvia
