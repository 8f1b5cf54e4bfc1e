/*
 * Turns a coordinate system into an *ORIENTATION block. ofCsys chooses the two points by the
 * system's type, the constructor stores the type as a zero-based index, and wabFormat uses that
 * index to pick the keyword line's ending.
 */
#include "export/orientations/abqOrientation.h"

#include <utility>

#include "export/deck/wabDeck.h"
#include "export/names/EntityNames.h"
#include "pelmor_api/csys/Csys.h"

namespace PelmorOrvia {

namespace {

// The keyword line's ending by system.
constexpr const char* kSystemTexts[] = {"\n", ", SYSTEM=CYLINDRICAL\n", ", SYSTEM=SPHERICAL\n"};

}  // namespace

abqOrientation::abqOrientation(int kind, int id, const abqVector& a, const abqVector& b,
                               bool hasRotation, int rotationAxis, double rotationAngle)
    : id(id),
      system(kind - 1),
      a(a),
      b(b),
      rotationAxis(rotationAxis),
      rotationAngle(rotationAngle),
      hasRotation(hasRotation) {}

abqOrientation abqOrientation::ofCsys(const Csys& csys, int id, bool hasRotation) {
    if (csys.GetType() == kRectangularCsys) {
        return abqOrientation(1, id, abqVector::of(csys.GetAbsoluteXAxis()),
                              abqVector::of(csys.GetAbsoluteYAxis()), hasRotation, 3, 0.0);
    }
    const abqVector origin = abqVector::of(csys.GetAbsoluteOrigin());
    abqVector tip;
    // b is a point, not a direction, so the axis is shifted by the origin: origin (1,2,3) with Z
    // (0,0,1) gives (1,2,4).
    origin.add(tip, abqVector::of(csys.GetAbsoluteZAxis()));
    // The constructor subtracts the 1 added here: type 1 goes in as kind 2 and is stored as system
    // 1.
    return abqOrientation(csys.GetType() + 1, id, origin, tip, hasRotation, 3, 0.0);
}

int abqOrientation::wabFormat(wabDeck& deck) {
    if (written) {
        return 0;
    }
    // Works on a copy, so getName still returns the name as it was set.
    std::string safeName = name;
    makeDeckSafe(safeName);
    // The constructor does not check kind; an index outside the three endings falls back to the
    // rectangular one.
    const bool known = system >= 0 && system <= 2;
    deck.writeText("*ORIENTATION, NAME=")
        .writeString(safeName)
        .writeText(kSystemTexts[known ? system : kRectangularCsys]);
    deck.writeReal(a.x).writeText(",").writeReal(a.y).writeText(",").writeReal(a.z);
    deck.writeText(",").writeReal(b.x).writeText(",").writeReal(b.y).writeText(",");
    deck.writeReal(b.z).writeText("\n");
    if (hasRotation) {
        deck.writeInt(rotationAxis).writeText(",").writeReal(rotationAngle).writeText("\n");
    }
    // The flag belongs to the record, not the deck: a later call writes nothing, even to another
    // deck.
    written = true;
    return 0;
}

}  // namespace PelmorOrvia
