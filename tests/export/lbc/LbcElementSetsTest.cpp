/*
 * Checks how the elements of a load are gathered into numbered element sets, each named by a data
 * line that comes ahead of the set's own definition. The fixture turns parallel lists into the
 * text one writer produces, and the tests compare it whole, with a golden file, or by the part
 * that matters. Face groups join values on one face within a tolerance; value groups use no
 * tolerance and come out in ascending order. What a deck already holds decides whether a later
 * call defines a set or only names it, so repeated loads are tested with several calls on one
 * deck.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "LbcDeckFixture.h"
#include "export/lbc/FaceNumber.h"
#include "export/lbc/LbcElementSets.h"
#include "pelmor_api/errors/Invariant.h"

namespace {

using PelmorOrvia::kNoFace;
using PelmorOrvia::wabDeck;

// An id as the deck's integer format writes it.
std::string N(int id) {
    // A 32-bit id takes at most 11 characters with its sign, plus the closing zero, so 16 is
    // enough. N(7) is nine spaces and a 7.
    char text[16];
    std::snprintf(text, sizeof text, "%10d", id);
    return text;
}

// Each helper call writes a fragment of its own, so set numbers start again at 1. A test that
// needs several writes to one deck calls Fragment itself.
class LbcElementSetsTest : public LbcDeckTest {
  protected:
    // The lists run in parallel: entry i of each gives one element's id, its loaded face and the
    // value there.
    std::string FaceSets(const std::string& name, std::vector<int> ids, std::vector<int> faces,
                         std::vector<double> values) {
        return Fragment([&](wabDeck& deck) {
            PelmorOrvia::writeLbcElementSets(name, ids, faces, values, deck);
        });
    }
    std::string ValueSets(const std::string& name, std::vector<int> ids,
                          std::vector<double> values) {
        return Fragment(
            [&](wabDeck& deck) { PelmorOrvia::writeLbcValueSets(name, ids, values, deck); });
    }
};

// One face load through grouping, data lines before sets, a plain list and a GENERATE block
// whose last run is a single id.
TEST_F(LbcElementSetsTest, FaceLoadGolden) {
    // Face 2 gathers 9, 1, 2, 3, 4, 5 at 0.5, six ids and so runs: 1 to 5 by 1, then 9 alone. On
    // face 1, element 12 opens the group with 1.0000000005 and 11 joins it, 5e-10 away; 20 is
    // alone on face 3.
    EXPECT_EQ(FaceSets("3DPressure", {9, 1, 2, 12, 3, 4, 11, 5, 20}, {2, 2, 2, 1, 2, 2, 1, 2, 3},
                       {0.5, 0.5, 0.5, 1.0000000005, 0.5, 0.5, 1.0, 0.5, -2.5}),
              Golden("lbc/face_pressure_sets.inp"));
}

struct SetCase {
    const char* what;
    std::string name;
    std::vector<int> ids;
    std::vector<int> faces;
    std::vector<double> values;
    std::string expected;
};

// Up to four ids are listed as given; from five on they are sorted and written as first, last,
// step. The count is taken before repeats merge: 5, 5, 6, 7, 8 has four distinct ids but still
// gives the run 5, 8, 1. A run takes its step from its first two ids, so in 7, 9, 10 the step is 2
// and 10 is left for a run of its own.
TEST_F(LbcElementSetsTest, FaceGroupsAndSetLayout) {
    // A value is measured against the one that opened the group. With 0, 1.5e-9 and 0.8e-9 on one
    // face, the second is past 1e-9 and opens group 2; the third is within the bound of both
    // openers and joins group 1.
    const SetCase cases[] = {
        {"plain name, face label: the writer's own prefix",
         "Pressure",
         {7},
         {2},
         {0.5},
         "LBC_Pressure_1,  P2,  0.5\n*ELSET, ELSET=LBC_Pressure_1\n" + N(7) + "\n"},
        {"a name that begins with a digit",
         "3DPressure",
         {7},
         {2},
         {0.5},
         "LBC_3DPressure_1,  P2,  0.5\n*ELSET, ELSET=LBC_3DPressure_1\n" + N(7) + "\n"},
        {"within 1e-9 on one face: one group, the opener's value",
         "L",
         {1, 2},
         {1, 1},
         {1.0, 1.0000000005},
         "LBC_L_1,  P1,  1.\n*ELSET, ELSET=LBC_L_1\n" + N(1) + "," + N(2) + "\n"},
        {"same values on two faces: two groups",
         "L",
         {1, 2},
         {1, 3},
         {1.0, 1.0000000005},
         "LBC_L_1,  P1,  1.\nLBC_L_2,  P3,  1.0000000005\n*ELSET, ELSET=LBC_L_1\n" + N(1) +
             "\n*ELSET, ELSET=LBC_L_2\n" + N(2) + "\n"},
        {"the bound counts as equal",
         "L",
         {1, 2},
         {1, 1},
         {0.0, 1e-9},
         "LBC_L_1,  P1,  0.\n*ELSET, ELSET=LBC_L_1\n" + N(1) + "," + N(2) + "\n"},
        {"past the bound opens a group; the first group opened wins",
         "L",
         {1, 2, 3},
         {1, 1, 1},
         {0.0, 1.5e-9, 0.8e-9},
         "LBC_L_1,  P1,  0.\nLBC_L_2,  P1,  1.5E-09\n*ELSET, ELSET=LBC_L_1\n" + N(1) + "," + N(3) +
             "\n*ELSET, ELSET=LBC_L_2\n" + N(2) + "\n"},
        {"four ids: plain list in input order",
         "L",
         {9, 3, 7, 1},
         {4, 4, 4, 4},
         {1, 1, 1, 1},
         "LBC_L_1,  P4,  1.\n*ELSET, ELSET=LBC_L_1\n" + N(9) + "," + N(3) + "," + N(7) + "," +
             N(1) + "\n"},
        {"five ids: sorted runs, a lone last id steps 1",
         "L",
         {9, 8, 6, 4, 2},
         {1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1},
         "LBC_L_1,  P1,  1.\n*ELSET, ELSET=LBC_L_1,GENERATE\n" + N(2) + "," + N(8) + "," + N(2) +
             "\n" + N(9) + "," + N(9) + "," + N(1) + "\n"},
        {"three runs",
         "L",
         {1, 2, 3, 4, 5, 7, 9, 10},
         std::vector<int>(8, 1),
         std::vector<double>(8, 1.0),
         "LBC_L_1,  P1,  1.\n*ELSET, ELSET=LBC_L_1,GENERATE\n" + N(1) + "," + N(5) + "," + N(1) +
             "\n" + N(7) + "," + N(9) + "," + N(2) + "\n" + N(10) + "," + N(10) + "," + N(1) +
             "\n"},
        {"a run ends where the step breaks",
         "L",
         {1, 3, 4, 5, 6, 7},
         std::vector<int>(6, 1),
         std::vector<double>(6, 1.0),
         "LBC_L_1,  P1,  1.\n*ELSET, ELSET=LBC_L_1,GENERATE\n" + N(1) + "," + N(3) + "," + N(2) +
             "\n" + N(4) + "," + N(7) + "," + N(1) + "\n"},
        {"a repeated id is one member of the runs",
         "L",
         {5, 5, 6, 7, 8},
         std::vector<int>(5, 1),
         std::vector<double>(5, 1.0),
         "LBC_L_1,  P1,  1.\n*ELSET, ELSET=LBC_L_1,GENERATE\n" + N(5) + "," + N(8) + "," + N(1) +
             "\n"},
        {"a face the element lacks is left out",
         "L",
         {1, 2},
         {kNoFace, 2},
         {1, 1},
         "LBC_L_1,  P2,  1.\n*ELSET, ELSET=LBC_L_1\n" + N(2) + "\n"},
        {"the load name cannot add a parameter or a line",
         "A,B=C\r\n*X",
         {1},
         {1},
         {1},
         "LBC_A_B_C__*X_1,  P1,  1.\n*ELSET, ELSET=LBC_A_B_C__*X_1\n" + N(1) + "\n"},
        {"empty lists write nothing", "L", {}, {}, {}, ""},
    };
    // Many cases share the name "L" and expect LBC_L_1, which holds only because no case sees the
    // sets of the one before.
    for (const SetCase& c : cases) {
        EXPECT_EQ(FaceSets(c.name, c.ids, c.faces, c.values), c.expected) << c.what;
    }
}

TEST_F(LbcElementSetsTest, ValueGroupsAscendingAndExact) {
    // Numbers follow the values, not the input: 1.0 comes second in the list but its element 20
    // makes set 1, and 10 and 30 share set 2.
    EXPECT_EQ(ValueSets("V", {10, 20, 30}, {2.0, 1.0, 2.0}),
              "LBC_V_1,  P, 1.\nLBC_V_2,  P, 2.\n*ELSET, ELSET=LBC_V_1\n" + N(20) +
                  "\n*ELSET, ELSET=LBC_V_2\n" + N(10) + "," + N(30) + "\n");
    // The same 5e-10 difference that a face group absorbs makes two sets here.
    EXPECT_EQ(ValueSets("9V", {1, 2}, {1.0, 1.0000000005}),
              "LBC_9V_1,  P, 1.\nLBC_9V_2,  P, 1.0000000005\n*ELSET, ELSET=LBC_9V_1\n" + N(1) +
                  "\n*ELSET, ELSET=LBC_9V_2\n" + N(2) + "\n");
    EXPECT_EQ(ValueSets("V", {}, {}), "");
}

// A NaN value gets a group of its own and leaves the others whole.
TEST_F(LbcElementSetsTest, NanValuesKeepTheIndexSound) {
    // NaN is unequal even to itself and has no place in a plain less-than order, so both grouping
    // and sorting need a rule for it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string faces = FaceSets("L", {1, 2, 3, 4}, {1, 1, 1, 1}, {1.0, nan, 1.0, nan});
    // Only the group of 1.0 is checked; how the NaN elements are written on faces is left open.
    EXPECT_NE(faces.find("*ELSET, ELSET=LBC_L_1\n" + N(1) + "," + N(3) + "\n"), std::string::npos)
        << faces;
    const std::string values = ValueSets("V", {1, 2, 3, 4}, {nan, 1.0, nan, 1.0});
    EXPECT_NE(values.find("*ELSET, ELSET=LBC_V_1\n" + N(2) + "," + N(4) + "\n"), std::string::npos)
        << values;
    // Both NaN elements share one set, numbered after 1.0 although a NaN comes first in the input.
    EXPECT_NE(values.find("*ELSET, ELSET=LBC_V_2\n" + N(1) + "," + N(3) + "\n"), std::string::npos)
        << values;
}

// A load met again in a later step names the set it wrote before: a solver would gather both
// definitions into one set and count each element twice. Other elements of the same load, and
// another load of the same name, make sets of their own (the solver would gather those too, and
// load each element of one with the other's value); another deck starts over.
TEST_F(LbcElementSetsTest, ADeckWritesASetOnceForTheSameElements) {
    const std::string once = "*ELSET, ELSET=LBC_L_1\n" + N(1) + "," + N(2) + "\n";
    EXPECT_EQ(Fragment([](wabDeck& deck) {
                  PelmorOrvia::writeLbcValueSets("L", {1, 2}, {1.0, 1.0}, deck);
                  // The same elements in another order, one of them repeated, still count as the
                  // set already written, so only a data line follows.
                  PelmorOrvia::writeLbcValueSets("L", {2, 1, 2}, {1.0, 1.0, 1.0}, deck);
                  // Sharing element 1 is not enough: 1 and 3 are a different set and get the free
                  // name LBC_L_1_1.
                  PelmorOrvia::writeLbcValueSets("L", {1, 3}, {1.0, 1.0}, deck);
              }),
              "LBC_L_1,  P, 1.\n" + once + "LBC_L_1,  P, 1.\nLBC_L_1_1,  P, 1.\n" +
                  "*ELSET, ELSET=LBC_L_1_1\n" + N(1) + "," + N(3) + "\n");
    EXPECT_EQ(ValueSets("L", {1, 2}, {1.0, 1.0}), "LBC_L_1,  P, 1.\n" + once);
    EXPECT_EQ(Fragment([](wabDeck& deck) {
                  PelmorOrvia::writeLbcValueSets("L", {1, 2}, {1.0, 1.0}, deck, "load:1");
                  PelmorOrvia::writeLbcValueSets("L", {3}, {2.0}, deck, "load:2");
                  // The last argument tells loads of one name apart. The first load finds LBC_L_1
                  // again even though the second has written LBC_L_1_1 in between.
                  PelmorOrvia::writeLbcValueSets("L", {1, 2}, {1.0, 1.0}, deck, "load:1");
              }),
              "LBC_L_1,  P, 1.\n" + once + "LBC_L_1_1,  P, 2.\n*ELSET, ELSET=LBC_L_1_1\n" + N(3) +
                  "\nLBC_L_1,  P, 1.\n");
}

TEST_F(LbcElementSetsTest, ListsOfDifferentLengthsAreRefused) {
    // A short list would leave an id with no face or value to pair with. Empty lists pass, since
    // their lengths agree.
    EXPECT_THROW(FaceSets("L", {1, 2}, {1}, {1.0, 1.0}), Pelmor::Invariant);
    EXPECT_THROW(ValueSets("L", {1, 2}, {1.0}), Pelmor::Invariant);
}

}  // namespace
