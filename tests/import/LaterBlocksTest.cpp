#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ImportEntryFixture.h"

// Blocks read against the blocks before them that the host holds otherwise than the deck gives
// them are named at their own lines: a later *MPC block (the import sends no constraint of any),
// and a shear relaxation test's row whose time falls below the row before it (the host holds the
// test sorted by time).

namespace later_blocks {

class LaterBlocksTest : public ImportEntryFixture {
  protected:
    LaterBlocksTest() : ImportEntryFixture("later") {}

    bool NamedAt(const std::string& deck, int n, const std::string& part) const {
        std::istringstream lines(listing);
        const std::string place = deck + ", line " + std::to_string(n) + ":";
        for (std::string line; std::getline(lines, line);) {
            if (line.find(place) != std::string::npos && line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// One brick of material M (its material blocks follow the first 13 lines), fixed at one face.
const char* const kBrick =
    "*NODE, NSET=NALL\n1, 0., 0., 0.\n2, 1., 0., 0.\n3, 1., 1., 0.\n4, 0., 1., 0.\n"
    "5, 0., 0., 1.\n6, 1., 0., 1.\n7, 1., 1., 1.\n8, 0., 1., 1.\n"
    "*ELEMENT, TYPE=C3D8, ELSET=B\n1, 1, 2, 3, 4, 5, 6, 7, 8\n"
    "*SOLID SECTION, ELSET=B, MATERIAL=M\n*MATERIAL, NAME=M\n*ELASTIC\n1000., 0.3\n";
const char* const kStep =
    "*STEP\n*STATIC\n*BOUNDARY\n1, 1, 3\n2, 1, 3\n3, 1, 3\n4, 1, 3\n*CLOAD\n7, 3, -1.\n"
    "*END STEP\n";

TEST_F(LaterBlocksTest, EveryMpcBlockIsNamedAtItsLine) {
    const std::string deck =
        Write("mpc.inp", std::string(kBrick) + "*MPC\nBEAM, 7, 8\n*MPC\nBEAM, 7, 6\n" + kStep);
    Import(deck);
    EXPECT_TRUE(NamedAt(deck, 16, "*MPC is not imported: its 1 constraint is left out")) << listing;
    EXPECT_TRUE(NamedAt(deck, 18, "*MPC is not imported: its 1 constraint is left out")) << listing;
}

TEST_F(LaterBlocksTest, AShearTestRowWhoseTimeFallsIsNamed) {
    const std::string deck =
        Write("shear.inp", std::string(kBrick) +
                               "*VISCOELASTIC, TIME=RELAXATION TEST DATA\n"
                               "*SHEAR TEST DATA, SHRINF=0.5\n0.7, 1.\n0.9, 0.1\n0.6, 10.\n" +
                               kStep);
    Import(deck);
    EXPECT_TRUE(NamedAt(deck, 19, "the row's time 0.1 is below the time 1 of the row of line 18"))
        << listing;
    EXPECT_FALSE(NamedAt(deck, 20, "the row's time")) << listing;
}

}  // namespace later_blocks
