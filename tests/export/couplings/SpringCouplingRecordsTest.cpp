/*
 * Checks the text of single section records, distributing couplings and springs, without a host
 * model. A record is filled through its setters, and Written formats it into a deck supplied by
 * WrittenByDeck and returns the text. The tests also cover cloning, the cleaning of names taken
 * from the host, and the count a record adds to the keyword summary.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PrintedSummary.h"
#include "WrittenByDeck.h"
#include "export/couplings/abqDCPhysProp.h"
#include "export/couplings/abqSpringPhysProp.h"
#include "export/deck/KeywordSummary.h"

namespace {

using PelmorOrvia::abqDCPhysProp;
using PelmorOrvia::abqElemPhysProp;
using PelmorOrvia::abqSpringPhysProp;
using PelmorOrvia::wabDeck;

std::string Written(const abqElemPhysProp& record) {
    return WrittenByDeck([&](wabDeck& deck) { EXPECT_EQ(record.wabFormat(deck), 0); });
}

TEST(DistributingCouplingRecordTest, MassOnlyWhenSetRowsByNodeOrSet) {
    abqDCPhysProp coupling;
    coupling.setElsetName("Edge_NODE40");
    EXPECT_EQ(Written(coupling), "*DISTRIBUTING COUPLING, ELSET=Edge_NODE40\n");

    // Zero is a mass that has been set and is printed; the first check shows that MASS is left out
    // only while no value has been given.
    coupling.mass = 0.0;
    coupling.addRow(41, "", 0.25);
    // A row with a set name prints that name in place of the node number.
    coupling.addRow(0, "FACE", -1.5);
    EXPECT_EQ(Written(coupling),
              "*DISTRIBUTING COUPLING, MASS= 0., ELSET=Edge_NODE40\n"
              "         41,  0.25\n"
              " FACE, -1.5\n");

    // The clone carries mass and rows; later rows of the original stay its own.
    const std::unique_ptr<abqElemPhysProp> copy(coupling.clone());
    coupling.addRow(42, "", 1.0);
    EXPECT_EQ(Written(*copy),
              "*DISTRIBUTING COUPLING, MASS= 0., ELSET=Edge_NODE40\n"
              "         41,  0.25\n"
              " FACE, -1.5\n");
}

TEST(DistributingCouplingRecordTest, HostTextCannotAddAParameterOrALine) {
    abqDCPhysProp coupling;
    // The comma, the equals sign and the line break each become an underscore. The asterisk stays,
    // but no longer starts a line, so it cannot open a keyword.
    coupling.setElsetName("A,MASS=1\n*STEP");
    coupling.addRow(-1, "S=2\n*END", 1.0);
    EXPECT_EQ(Written(coupling),
              "*DISTRIBUTING COUPLING, ELSET=A_MASS_1_*STEP\n"
              " S_2_*END,  1.\n");
}

TEST(SpringRecordTest, DofLineOrientationAndStiffness) {
    // A second DOF of -1 or 0 leaves one number on the DOF line. The name "2.a" becomes
    // "ORVIA_2_a": the dot is replaced and a name starting with a digit gets a prefix.
    const struct {
        const char* label;
        int first;
        int second;
        const char* orientation;
        const char* elset;
        const char* text;
    } cases[] = {
        {"ground spring", 3, -1, "", "Ground", "*SPRING, ELSET=Ground\n          3\n  1500.,\n"},
        {"node-to-node spring", 3, 3, "", "Pair",
         "*SPRING, ELSET=Pair\n          3,          3\n  1500.,\n"},
        {"second DOF 0", 2, 0, "", "Pair", "*SPRING, ELSET=Pair\n          2\n  1500.,\n"},
        {"oriented", 6, 6, "Orientation4", "Pair",
         "*SPRING, ELSET=Pair ,ORIENTATION=Orientation4\n          6,          6\n"
         "  1500.,\n"},
        {"name fixed", 1, -1, "", "2.a", "*SPRING, ELSET=ORVIA_2_a\n          1\n  1500.,\n"},
    };
    for (const auto& c : cases) {
        abqSpringPhysProp spring(c.first, c.second, 1500.0);
        spring.setElsetName(c.elset);
        spring.setOrientationName(c.orientation);
        EXPECT_EQ(Written(spring), c.text) << c.label;
    }
}

TEST(SpringRecordTest, CountsItsSectionAndACloneIsLabelledSpring) {
    abqSpringPhysProp spring(1, -1, 2.0);
    spring.setTypeLabel("SPRING1");
    spring.setElsetName("Ground");
    const std::unique_ptr<abqElemPhysProp> copy(spring.clone());
    // The clone does not take over the label "SPRING1", yet its text equals the original's.
    EXPECT_EQ(copy->getTypeLabel(), "SPRING");
    EXPECT_EQ(Written(*copy), Written(spring));
    // The state is declared outside the callback so that the summary can be read after the deck
    // has been written.
    DeckState state;
    WrittenByDeck(
        [&](wabDeck& deck) {
            copy->wabFormat(deck);
            spring.wabFormat(deck);
        },
        &state);
    EXPECT_EQ(PrintedSummary(state.summary),
              "+------+--------+--------+\n"
              "| NAME |  TYPE  | NUMBER |\n"
              "+------+--------+--------+\n"
              "| PPT  |        |      2 |\n"
              "|      | SPRING |      2 |\n"
              "+------+--------+--------+\n");
}

}  // namespace
