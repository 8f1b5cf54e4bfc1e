/*
 * Compares the exact deck text that the solid, mass, rotary and base property records write. A
 * test fills a record through its setters and public fields, then Written hands it to wabFormat on
 * a deck supplied by WrittenByDeck and returns the text. Cloning, copying and the summary of
 * written cards are checked too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PrintedSummary.h"
#include "WrittenByDeck.h"
#include "export/deck/KeywordSummary.h"
#include "export/properties/abqElemPhysProp.h"
#include "export/properties/abqMassPhysProp.h"
#include "export/properties/abqRotaryPhysProp.h"
#include "export/properties/abqSolidPhysProp.h"
#include "pelmor_api/logging/TranslatorLoggers.h"

using PelmorOrvia::abqElemPhysProp;
using PelmorOrvia::abqMassPhysProp;
using PelmorOrvia::abqRotaryPhysProp;
using PelmorOrvia::abqSolidPhysProp;
using PelmorOrvia::wabDeck;

namespace {

class SectionRecordsTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for each test, so this call runs after every one of them.
    ~SectionRecordsTest() override { PelmorOrvia::DestroyTranslatorLoggers(nullptr); }
    static std::string Written(const abqElemPhysProp& record) {
        // Taking the base class by reference lets one helper write any record type. EXPECT_EQ does
        // not stop the test on failure, so a nonzero return is reported and the text is still
        // compared.
        return WrittenByDeck([&](wabDeck& deck) { EXPECT_EQ(record.wabFormat(deck), 0); });
    }
};

TEST_F(SectionRecordsTest, SolidSection) {
    abqSolidPhysProp solid;
    solid.setElsetName("Block.1");
    solid.setMaterialName("Steel:A");
    EXPECT_EQ(Written(solid), "*SOLID SECTION, ELSET=Block_1, MATERIAL=Steel_A\n");
    // The flag alone adds the parameter: with no name set yet, the line ends in a bare
    // "ORIENTATION=".
    solid.hasOrientation = true;
    EXPECT_EQ(Written(solid), "*SOLID SECTION, ELSET=Block_1, MATERIAL=Steel_A, ORIENTATION=\n");
    // The dot stays in an orientation name, whereas the same character in the set name Block.1 is
    // written as an underscore.
    solid.setOrientationName("Ori.7");
    // Setting the value adds a data line; the two writes above left it alone and got the keyword
    // line only.
    solid.sectionValue = 0.5;
    EXPECT_EQ(Written(solid),
              "*SOLID SECTION, ELSET=Block_1, MATERIAL=Steel_A, ORIENTATION=Ori.7\n"
              " 0.5,\n");
    // Stored names are kept as given.
    EXPECT_EQ(solid.getElsetName(), "Block.1");
    EXPECT_EQ(solid.getMaterialName(), "Steel:A");
}

TEST_F(SectionRecordsTest, PointMass) {
    abqMassPhysProp mass;
    EXPECT_EQ(mass.getTypeLabel(), "MASS");
    mass.setElsetName("PT1");
    mass.mass = 2.5;
    EXPECT_EQ(Written(mass), "*MASS, ELSET=PT1\n  2.5,\n");
    // A zero mass still gets its data line. In the negative case below, the minus sign takes the
    // column that is blank before 0. and 2.5.
    mass.mass = 0.0;
    EXPECT_EQ(Written(mass), "*MASS, ELSET=PT1\n  0.,\n");
    mass.mass = -1.0;
    EXPECT_EQ(Written(mass), "*MASS, ELSET=PT1\n -1.,\n");
}

TEST_F(SectionRecordsTest, RotaryInertia) {
    abqRotaryPhysProp rotary;
    rotary.setElsetName("PT1_INERTIA");
    // Entries of -777777.0 are written as blanks between the commas, so the remaining entries keep
    // their positions; here only the first one shows a number.
    const double inertia[6] = {1.0, -777777.0, -777777.0, -777777.0, -777777.0, -777777.0};
    rotary.setInertia(inertia);
    EXPECT_EQ(Written(rotary), "*ROTARY INERTIA, ELSET=PT1_INERTIA\n  1., , , , , \n");

    const double all[6] = {1.0, 2.0, 3.0, -0.5, 0.0, 0.25};
    rotary.setInertia(all);
    rotary.hasOrientation = true;
    rotary.setOrientationName("ORI");
    // The number follows the orientation name directly, right-aligned in ten columns: eight blanks
    // and then 12.
    rotary.orientationNumber = 12;
    EXPECT_EQ(Written(rotary),
              "*ROTARY INERTIA, ORIENTATION=ORI        12, ELSET=PT1_INERTIA\n"
              "  1., 2., 3.,-0.5, 0.,"
              " 0.25\n");
}

TEST_F(SectionRecordsTest, HostNamesCannotChangeTheKeywordLine) {
    abqSolidPhysProp solid;
    // A comma, an equals sign or a line break would start a new parameter or line, so each becomes
    // an underscore. The asterisk may stay, because it no longer begins a line.
    solid.setElsetName("A, MATERIAL=X\n*NODE");
    solid.setMaterialName("M=1");
    solid.setOrientationName("O,\nP");
    solid.hasOrientation = true;
    EXPECT_EQ(Written(solid),
              "*SOLID SECTION, ELSET=A_ MATERIAL_X_*NODE, MATERIAL=M_1, ORIENTATION=O__P\n");
}

TEST_F(SectionRecordsTest, CopiesAndClonesAreIndependentAndKeepTheOrientation) {
    abqSolidPhysProp solid;
    solid.setElsetName("E");
    solid.setMaterialName("M");
    solid.setOrientationName("ORI");
    solid.hasOrientation = true;
    solid.setTypeLabel("C3D8");
    // The cast makes the call go through the base class; the caller owns the result. The
    // dynamic_cast below shows that the solid type is kept.
    const std::unique_ptr<abqElemPhysProp> clone(
        static_cast<const abqElemPhysProp&>(solid).clone());
    ASSERT_NE(clone.get(), &solid);
    EXPECT_NE(dynamic_cast<abqSolidPhysProp*>(clone.get()), nullptr);
    EXPECT_EQ(Written(*clone), Written(solid));
    EXPECT_EQ(clone->getTypeLabel(), "C3D8");
    solid.setElsetName("Changed");
    EXPECT_EQ(clone->getElsetName(), "E");

    abqMassPhysProp mass;
    mass.mass = 3.0;
    // A copied mass record goes back to its own label MASS, while the solid clone above kept the
    // label it was given.
    mass.setTypeLabel("Other");
    const abqMassPhysProp copy(mass);
    EXPECT_EQ(copy.getTypeLabel(), "MASS");
    EXPECT_EQ(copy.mass, 3.0);
    const std::unique_ptr<abqElemPhysProp> massClone(mass.clone());
    EXPECT_EQ(Written(*massClone), "*MASS, ELSET=\n  3.,\n");

    abqRotaryPhysProp rotary;
    rotary.inertia[2] = 4.0;
    const std::unique_ptr<abqElemPhysProp> rotaryClone(rotary.clone());
    EXPECT_EQ(static_cast<abqRotaryPhysProp&>(*rotaryClone).inertia[2], 4.0);

    // The base record clones itself as a new object too, and writes nothing.
    const abqElemPhysProp base(0);
    const std::unique_ptr<abqElemPhysProp> baseClone(base.clone());
    EXPECT_NE(baseClone.get(), &base);
    EXPECT_EQ(Written(base), "");
}

TEST_F(SectionRecordsTest, EveryWriteCountsPptOnceWithItsType) {
    abqSolidPhysProp solid;
    abqMassPhysProp mass;
    abqRotaryPhysProp rotary;
    DeckState state;
    WrittenByDeck(
        [&](wabDeck& deck) {
            // The same record is written twice to show that writes are counted, not records: 2 + 1
            // + 1 gives the 4 in the PPT row.
            solid.wabFormat(deck);
            solid.wabFormat(deck);
            mass.wabFormat(deck);
            rotary.wabFormat(deck);
        },
        &state);
    EXPECT_EQ(PrintedSummary(state.summary),
              "+------+--------+--------+\n"
              "| NAME |  TYPE  | NUMBER |\n"
              "+------+--------+--------+\n"
              "| PPT  |        |      4 |\n"
              "|      | MASS   |      1 |\n"
              "|      | ROTARY |      1 |\n"
              "|      | SOLID  |      2 |\n"
              "+------+--------+--------+\n");
}

}  // namespace
