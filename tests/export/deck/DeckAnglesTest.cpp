#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "WrittenByDeck.h"
#include "export/deck/DeckAngles.h"
#include "export/deck/wabDeck.h"
#include "reader/geometry/abr3DVector.h"

using PelmorOrvia::abrDegreesToRadians;
using PelmorOrvia::DegreesTheImportKeeps;
using PelmorOrvia::wabDeck;

namespace {

// What the import makes of the degrees a deck gives, as a reader reads the number written
// (realAsRead answers it, as the deck's own test holds).
double Imported(const wabDeck& deck, double degrees) {
    return abrDegreesToRadians(deck.realAsRead(degrees));
}

// The fault of one radians: the writer's degrees do not come back as the same radians, or the
// radians they come back as are written as other degrees (the deck is not at its fixed point
// after one trip).
std::string Fault(const wabDeck& deck, double radians) {
    const double first = DegreesTheImportKeeps(deck, radians);
    const double back = Imported(deck, first);
    const double second = DegreesTheImportKeeps(deck, back);
    if (std::memcmp(&first, &second, sizeof first) != 0 || Imported(deck, second) != back) {
        char text[160];
        std::snprintf(text, sizeof text, "%.17g rad: written %.17g, back %.17g, then %.17g",
                      radians, first, back, second);
        return text;
    }
    return "";
}

// A deck's angle comes back as the deck gave it (its radians are turned back into the same
// number), and the writer's degrees for any radians, the host's own or the import's, are read
// back into radians written again as the same degrees: the sweep's angles as a host computes
// their radians and as the import does, and a spread of radians over every sign and magnitude.
TEST(DeckAngles, AnAngleComesBackAndIsWrittenAgainAsTheSameNumber) {
    const double angles[] = {0.0,   30.0,   -30.0, 45.0, 89.999,  90.0,   -90.0,
                             180.0, -179.9, 0.001, 1e-9, 123.456, -60.25, 150.0};
    WrittenByDeck([&](wabDeck& deck) {
        for (double degrees : angles) {
            SCOPED_TRACE(degrees);
            EXPECT_EQ(DegreesTheImportKeeps(deck, abrDegreesToRadians(degrees)), degrees);
            EXPECT_EQ(Fault(deck, degrees * std::acos(-1.0) / 180.0), "");
            EXPECT_EQ(Fault(deck, abrDegreesToRadians(degrees)), "");
        }
        // Radians of every kind: a fixed linear congruential spread, scaled from 1e-12 to 10.
        std::uint64_t state = 153;
        int faults = 0;
        for (int i = 0; i < 20000; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
            const double radians = (i % 2 == 0 ? 1.0 : -1.0) * std::pow(10.0, unit * 13.0 - 12.0);
            const std::string fault = Fault(deck, radians);
            if (!fault.empty() && ++faults <= 5) {
                ADD_FAILURE() << fault;
            }
        }
        EXPECT_EQ(faults, 0);
        // No number: as it came.
        EXPECT_TRUE(std::isnan(DegreesTheImportKeeps(deck, std::nan(""))));
        EXPECT_TRUE(std::isinf(DegreesTheImportKeeps(deck, HUGE_VAL)));
    });
}

}  // namespace
