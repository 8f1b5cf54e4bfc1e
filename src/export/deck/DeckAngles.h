#pragma once

namespace PelmorOrvia {

class wabDeck;

// The angle in degrees a deck gives for an angle the host holds in radians, such that the import
// (abrDegreesToRadians of the number read from the deck) turns it back into the same radians and
// the next export writes it again byte for byte: the angle of fewest significant digits near the
// host's that the import turns into the host's radians itself (a deck's "30." comes back as
// "30."). An angle no deck number turns into (one the host made, not the import) gives the angle
// the import makes of the nearest number written, so that the deck is at its fixed point from
// the first export on. A value that is no finite number comes back as it came.
double DegreesTheImportKeeps(const wabDeck& deck, double radians);

}  // namespace PelmorOrvia
