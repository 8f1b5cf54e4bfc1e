#pragma once

#include <string>
#include <utility>

#include "export/properties/abqVector.h"

namespace PelmorOrvia {

// The type code of a rectangular coordinate system (Csys::GetType).
constexpr int kRectangularCsys = 0;

class Csys;
class wabDeck;

// One *ORIENTATION block:
//
//   *ORIENTATION, NAME=<name>[, SYSTEM=CYLINDRICAL | , SYSTEM=SPHERICAL]
//    <a.x>, <a.y>, <a.z>, <b.x>, <b.y>, <b.z>
//            <axis>, <angle>                  only with a rotation
//
// The third point is never written: a and b are taken from the global origin. A record is written
// at most once; the name goes out through the minimal deck-safety replacement.
class abqOrientation {
  public:
    // Kind 1 rectangular, 2 cylindrical, 3 spherical (system 0, 1, 2). Named "ORIENT".
    abqOrientation(int kind, int id, const abqVector& a, const abqVector& b, bool hasRotation,
                   int rotationAxis, double rotationAngle);
    // The orientation of a coordinate system: cylindrical and spherical ones from the origin to
    // origin + Z, rectangular ones the X and Y axes.
    static abqOrientation ofCsys(const Csys& csys, int id, bool hasRotation);

    void setName(std::string text) { name = std::move(text); }
    const std::string& getName() const { return name; }
    // Writes the block unless it was written; 0.
    int wabFormat(wabDeck& deck);

    int id = 0;
    int system = 0;
    abqVector a;
    abqVector b;
    int rotationAxis = 0;
    double rotationAngle = 0.0;
    bool hasRotation = false;
    bool written = false;

  private:
    std::string name = "ORIENT";
};

}  // namespace PelmorOrvia
