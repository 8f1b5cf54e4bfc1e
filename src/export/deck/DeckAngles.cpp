#include "export/deck/DeckAngles.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "export/deck/wabDeck.h"
#include "reader/geometry/abr3DVector.h"

namespace PelmorOrvia {

namespace {

// The radians the import makes of a number the deck writes.
double Imported(const wabDeck& deck, double degrees) {
    return abrDegreesToRadians(deck.realAsRead(degrees));
}

// The number of fewest significant digits near the one given (its roundings, then its nearest
// doubles) that the import turns into the radians given, as the deck writes it; false when none
// does.
bool ShortestDegrees(const wabDeck& deck, double radians, double near, double& degrees) {
    for (int digits = 1; digits <= 17; ++digits) {
        char text[40];
        const std::to_chars_result end = std::to_chars(text, text + sizeof text, near,
                                                       std::chars_format::scientific, digits - 1);
        double rounded = near;
        std::from_chars(text, end.ptr, rounded);
        if (Imported(deck, rounded) == radians) {
            degrees = deck.realAsRead(rounded);
            return true;
        }
    }
    // The degrees of a double are ~57 times its radians: a few doubles either side of the
    // nearest hold each radians the import can make.
    constexpr int kNeighbours = 8;
    double below = near;
    double above = near;
    for (int step = 0; step < kNeighbours; ++step) {
        below = std::nextafter(below, -std::numeric_limits<double>::infinity());
        above = std::nextafter(above, std::numeric_limits<double>::infinity());
        for (double candidate : {below, above}) {
            if (Imported(deck, candidate) == radians) {
                degrees = deck.realAsRead(candidate);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

double DegreesTheImportKeeps(const wabDeck& deck, double radians) {
    const double near = abrRadiansToDegrees(radians);
    if (!std::isfinite(near)) {
        return near;
    }
    double degrees = near;
    if (ShortestDegrees(deck, radians, near, degrees)) {
        return degrees;
    }
    const double read = deck.realAsRead(near);
    const double imported = abrDegreesToRadians(read);
    return ShortestDegrees(deck, imported, abrRadiansToDegrees(imported), degrees) ? degrees : read;
}

}  // namespace PelmorOrvia
