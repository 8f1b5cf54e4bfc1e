/*
 * Checks the table functions of abqMaterial: completing temperature tables, deriving elastic and
 * failure values, copying slots, looking up the density and laying out data lines. Helpers build
 * slots of constants or tables, which the tests own and hand over as raw pointers in a list, so
 * the owners must outlive the call. In such a list the position gives the meaning, and a null
 * pointer marks a slot that is not held. Written tables come back as text from a helper and are
 * compared whole, so commas, blanks and line breaks count as much as the numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

#include "WrittenByDeck.h"
#include "export/deck/wabDeck.h"
#include "export/materials/abqMaterial.h"

using PelmorOrvia::abqMaterial;
using PelmorOrvia::abqMatSlot;
using PelmorOrvia::abqMatSlotPtr;
using PelmorOrvia::abqMatTable;
using PelmorOrvia::abqMatValue;
using PelmorOrvia::abqSlotList;
using PelmorOrvia::abqTemperatureSet;
using PelmorOrvia::wabDeck;

namespace {

// A slot of constants, or of tables, or mixed; nullptr for a missing component.
abqMatSlotPtr Constants(std::initializer_list<double> values) {
    auto slot = std::make_unique<abqMatSlot>();
    for (double value : values) {
        slot->push_back(abqMatValue::Constant(value));
    }
    return slot;
}
// Each table becomes one component of the slot. In the calls the nested braces are, from the
// outside, the list of components, one table, and its entries of temperature and value.
abqMatSlotPtr Tables(std::initializer_list<abqMatTable> tables) {
    auto slot = std::make_unique<abqMatSlot>();
    for (const abqMatTable& table : tables) {
        slot->push_back(abqMatValue::Tabled(table));
    }
    return slot;
}

// Runs one of the two static writers on a deck and returns the text. An empty temperature set asks
// for a single row with no temperature at its end.
std::string Lines(const abqSlotList& list, const abqTemperatureSet& temperatures,
                  bool lowerTriangle = false, bool failure = false) {
    return WrittenByDeck([&](wabDeck& deck) {
        if (failure) {
            abqMaterial::writeFailureTable(list, temperatures, deck, lowerTriangle);
        } else {
            abqMaterial::writeTable(list, temperatures, deck, lowerTriangle);
        }
    });
}

// " v," n times with the line breaks given after the value numbers in breaks.
std::string Repeat(const std::string& value, int count, std::initializer_list<int> breaks) {
    // The break replaces the comma of that value and does not follow it: " 1." three times with a
    // break at 2 gives " 1., 1.", a new line, then " 1.,". The last value keeps its comma unless
    // its number is in breaks.
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += value;
        bool lineBreak = false;
        for (int at : breaks) {
            lineBreak = lineBreak || at == i;
        }
        text += lineBreak ? "\n" : ",";
    }
    return text;
}

// Outside the keys the nearest segment is extended as a straight line, not clamped. With 1 at 20
// and 2 at 40 the slope is 0.05, so 0 gives 0 and 60 gives 3. Between 40 and 100 the slope is 0.1,
// so 70 gives 2 + 30 * 0.1 = 5.
TEST(abqMaterialTables, InterpolationInsideAndAlongTheEndSegments) {
    const struct {
        const char* what;
        abqMatTable table;
        double at;
        double expected;
    } cases[] = {
        {"one entry is constant", {{20, 1.0}}, 100, 1.0},
        {"below the first key", {{20, 1.0}, {40, 2.0}}, 0, 0.0},
        {"above the last key", {{20, 1.0}, {40, 2.0}}, 60, 3.0},
        {"inside", {{20, 1.0}, {40, 2.0}, {100, 8.0}}, 70, 5.0},
        {"at the last key", {{20, 1.0}, {40, 2.0}}, 40, 2.0},
        {"at an inner key", {{20, 1.0}, {40, 2.0}, {100, 8.0}}, 40, 2.0},
    };
    for (const auto& c : cases) {
        // The function inserts into the table it is given, so each case works on a copy and keeps
        // its own table for the size check.
        abqMatTable table = c.table;
        abqMaterial::insertInterpolated(c.at, table);
        EXPECT_DOUBLE_EQ(table.at(c.at), c.expected) << c.what;
        // One entry is added when the temperature is new; a temperature already held must neither
        // add an entry nor change the value there.
        EXPECT_EQ(table.size(), c.table.size() + (c.table.count(c.at) == 0 ? 1 : 0)) << c.what;
    }
    // With no entry there is nothing to interpolate from, so the table stays empty and gets no
    // invented value.
    abqMatTable empty;
    abqMaterial::insertInterpolated(5, empty);
    EXPECT_TRUE(empty.empty());
}

TEST(abqMaterialTables, UnionCompletesEveryTableAndLeavesConstants) {
    // The gap at 50 is filled on the line between 20 and 100: 200000 - 20000 * 30 / 80 = 192500.
    // The one entry of nu counts as constant and is spread to 20 and 100.
    abqMatSlotPtr e = Tables({{{20, 200000.0}, {100, 180000.0}}});
    abqMatSlotPtr nu = Tables({{{50, 0.3}}});
    abqMatSlotPtr g = Constants({80000.0});
    abqMatSlotPtr withGap = std::make_unique<abqMatSlot>();
    // Two kinds of gap go in: a null slot in the list, and a slot that exists but holds a null
    // component. Both must be passed over.
    withGap->push_back(nullptr);
    abqTemperatureSet temperatures;
    EXPECT_TRUE(abqMaterial::unionTemperatures({e.get(), nullptr, nu.get(), g.get(), withGap.get()},
                                               temperatures));

    EXPECT_EQ(temperatures, (abqTemperatureSet{20, 50, 100}));
    EXPECT_EQ((*e)[0]->table, (abqMatTable{{20, 200000.0}, {50, 192500.0}, {100, 180000.0}}));
    EXPECT_EQ((*nu)[0]->table, (abqMatTable{{20, 0.3}, {50, 0.3}, {100, 0.3}}));
    EXPECT_EQ((*g)[0]->kind, abqMatValue::kConstant);
    EXPECT_DOUBLE_EQ((*g)[0]->constant, 80000.0);
}

TEST(abqMaterialTables, DerivedConstantsAndTablesBelongToTheCaller) {
    abqMatSlotPtr e = Constants({200000.0});
    abqMatSlotPtr g = Constants({80000.0});
    abqMatSlotPtr nu = Constants({0.25});
    // The list holds plain pointers, so replacing entry 1 neither frees nor changes the slot that
    // was there; nu still owns it. The new value comes from E and G: 200000 / (2 * 80000) - 1 =
    // 0.25.
    abqMatSlot* mine = nu.get();
    abqSlotList list = {e.get(), mine, g.get()};
    abqMatSlotPtr derivedNu = abqMaterial::derivePoissonRatio(list, {});
    EXPECT_EQ(list[1], derivedNu.get());
    EXPECT_DOUBLE_EQ((*derivedNu)[0]->constant, 0.25);
    EXPECT_EQ((*mine)[0]->constant, 0.25);  // the slot that stood there is untouched

    // For the shear modulus the order is E, the place of G, then nu, and G = 200000 / (2 * 1.25) =
    // 80000.
    list = {e.get(), nullptr, nu.get()};
    abqMatSlotPtr derivedG = abqMaterial::deriveShearModulus(list, {});
    EXPECT_DOUBLE_EQ((*derivedG)[0]->constant, 80000.0);

    // By temperature: a constant input is read at every temperature.
    abqMatSlotPtr tabledE = Tables({{{20, 200000.0}, {100, 160000.0}}});
    // G = 80000 is used for both rows: at 20 the ratio is 200000 / 160000 - 1 = 0.25, at 100 it is
    // 160000 / 160000 - 1 = 0.
    list = {tabledE.get(), nullptr, g.get()};
    abqMatSlotPtr tabledNu = abqMaterial::derivePoissonRatio(list, {20, 100});
    ASSERT_EQ((*tabledNu)[0]->kind, abqMatValue::kTable);
    EXPECT_EQ((*tabledNu)[0]->table, (abqMatTable{{20, 0.25}, {100, 0.0}}));
    // Freeing also sets the caller's pointer to null. The list has to be filled again before its
    // next use, as happens below.
    abqMaterial::freeSlot(tabledNu);
    EXPECT_EQ(tabledNu, nullptr);

    // A table without the key repeats its value of the temperature before (0 for the first).
    abqMatSlotPtr partialG = Tables({{{50, 80000.0}}});
    list = {tabledE.get(), nullptr, partialG.get()};
    // The tables are passed without unionTemperatures first, which is why the gaps show. The union
    // would have spread the single 80000 to 20 and 100, and the ratio at 20 would be finite.
    abqMatSlotPtr gapNu = abqMaterial::derivePoissonRatio(list, {20, 50, 100});
    const abqMatTable& nuTable = (*gapNu)[0]->table;
    EXPECT_TRUE(std::isinf(nuTable.at(20)));  // E / 0
    EXPECT_DOUBLE_EQ(nuTable.at(100), 0.0);   // 160000 / (2 * 80000) - 1
}

TEST(abqMaterialTables, TestDataFillKeepsAPartForAnEmptyList) {
    PelmorOrvia::abqMaterialTestData part;
    EXPECT_FALSE(part.present);
    EXPECT_EQ(part.kind, 1);
    part.fill({1.0, 2.0});
    EXPECT_TRUE(part.present);
    // Filling with an empty list must not wipe values that were set before.
    part.fill({});
    EXPECT_EQ(part.values, (std::vector<double>{1.0, 2.0}));
}

TEST(abqMaterialTables, TsaiWuCoefficientFromTheStrengths) {
    // Xt, Xc, Yt, Yc, S, result, F12.
    abqMatSlotPtr xt = Constants({2.0});
    abqMatSlotPtr xc = Constants({-8.0});
    abqMatSlotPtr yt = Constants({1.0});
    abqMatSlotPtr yc = Constants({-4.0});
    abqMatSlotPtr s = Constants({3.0});
    abqMatSlotPtr f12 = Constants({-0.5});
    // Entry 5 is the place of the result and F12 comes after it. The two negative strengths cancel
    // in the product 2 * -8 * 1 * -4 = 64, so the root is taken of a positive number.
    abqSlotList list = {xt.get(), xc.get(), yt.get(), yc.get(), s.get(), nullptr, f12.get()};
    abqMatSlotPtr f = abqMaterial::deriveTsaiWuCoefficient(list, {});
    // P = (1/4) (1/16); f = -0.5 / sqrt(P) = -4.
    EXPECT_DOUBLE_EQ((*f)[0]->constant, -4.0);
    EXPECT_EQ(list[5], f.get());

    // An unbounded strength makes the product 0, which gives 0.
    abqMatSlotPtr unbounded = Constants({std::numeric_limits<double>::infinity()});
    // One over infinity is 0, and dividing F12 by its root would give minus infinity; the function
    // has to return 0 for this case.
    list[0] = unbounded.get();
    f = abqMaterial::deriveTsaiWuCoefficient(list, {});
    EXPECT_EQ((*f)[0]->constant, 0.0);
}

TEST(abqMaterialTables, CopyDropsMissingComponents) {
    abqMatSlot slot;
    slot.push_back(abqMatValue::Constant(1.0));
    slot.push_back(nullptr);
    slot.push_back(abqMatValue::Tabled({{20, 3.0}}));
    abqMatSlotPtr copy = abqMaterial::copySlot(&slot);
    // Components after a gap move up, so index 1 of the copy is index 2 of the original. An index
    // into the source slot cannot be used on the copy.
    ASSERT_EQ(copy->size(), 2u);
    EXPECT_DOUBLE_EQ((*copy)[0]->constant, 1.0);
    EXPECT_EQ((*copy)[1]->table, (abqMatTable{{20, 3.0}}));
    // Deep: changing the copy leaves the original.
    (*copy)[1]->table[40] = 4.0;
    EXPECT_EQ(slot[2]->table.size(), 1u);
    EXPECT_EQ(abqMaterial::copySlot(nullptr), nullptr);
}

TEST(abqMaterialTables, ReferenceTemperatureAndDensityAtIt) {
    // The density falls by 0.0025 per degree between 20 and 100, which gives 7.7 at 60 and,
    // carried on past the last key, 7.55 at 120. A table read without a reference temperature
    // gives 0.
    const struct {
        const char* what;
        abqMatTable density;
        bool withReference;
        double reference;
        double expected;
    } cases[] = {
        {"inside", {{20, 7.8}, {100, 7.6}}, true, 60, 7.7},
        {"above, along the last segment", {{20, 7.8}, {100, 7.6}}, true, 120, 7.55},
        {"at a key", {{20, 7.8}, {100, 7.6}}, true, 100, 7.6},
        {"one entry elsewhere", {{20, 7.8}}, true, 60, 7.8},
        {"no reference temperature", {{20, 7.8}, {100, 7.6}}, false, 0, 0.0},
        {"empty table", {}, true, 60, 0.0},
    };
    for (const auto& c : cases) {
        abqMaterial record;
        record.slots[abqMaterial::kDensitySlot] = Tables({c.density});
        if (c.withReference) {
            record.slots[abqMaterial::kReferenceTemperatureSlot] = Constants({c.reference});
        }
        EXPECT_DOUBLE_EQ(record.getDensityAtReference(), c.expected) << c.what;
        // The lookup must not leave its interpolated entry in the record, because a later table
        // would then get an extra row.
        EXPECT_EQ(record.slots[abqMaterial::kDensitySlot]->front()->table, c.density) << c.what;
    }

    abqMaterial record;
    // This number is returned when no constant reference temperature is held. A table in that slot
    // counts as not held, as the check further down shows.
    EXPECT_EQ(record.getReferenceTemperature(), -777777.0);
    EXPECT_EQ(record.getDensityAtReference(), 0.0);
    // A constant density needs no reference temperature, so it is returned although none is set
    // yet.
    record.slots[abqMaterial::kDensitySlot] = Constants({7.85});
    EXPECT_EQ(record.getDensityAtReference(), 7.85);
    record.slots[abqMaterial::kReferenceTemperatureSlot] = Tables({{{20, 1.0}}});
    EXPECT_EQ(record.getReferenceTemperature(), -777777.0);
    record.slots[abqMaterial::kReferenceTemperatureSlot] = Constants({20.0});
    EXPECT_EQ(record.getReferenceTemperature(), 20.0);
}

TEST(abqMaterialTables, ConstantsOnOneRow) {
    abqMatSlotPtr e = Constants({200000.0});
    abqMatSlotPtr nu = Constants({0.3});
    // The null slot in the middle leaves no trace in the row. A row without temperature ends with
    // the comma of its last value.
    EXPECT_EQ(Lines({e.get(), nullptr, nu.get()}, {}), " 200000., 0.3,\n");

    // Nine constants: the 8th value ends the line, the 9th is followed by "," and the break.
    abqMatSlotPtr nine = Constants({1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Lines({nine.get()}, {}), Repeat(" 1.", 9, {8}) + "\n");
    // Exactly eight values end with an empty line.
    abqMatSlotPtr eight = Constants({1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Lines({eight.get()}, {}), Repeat(" 1.", 8, {8}) + "\n");
    // Without temperatures the counter does not restart: no break after the 16th value.
    abqMatSlotPtr twenty = Constants({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Lines({twenty.get()}, {}), Repeat(" 1.", 20, {8}) + "\n");
}

TEST(abqMaterialTables, TemperatureRowsEndWithTheirTemperature) {
    abqMatSlotPtr e = Tables({{{20, 200000.0}, {100, 180000.0}}});
    abqMatSlotPtr nu = Constants({0.3});
    // The constant nu is repeated on both rows, while E is looked up by temperature. The
    // temperature closes the row and has no comma after it.
    EXPECT_EQ(Lines({e.get(), nu.get()}, {20, 100}),
              " 200000., 0.3, 20.\n"
              " 180000., 0.3, 100.\n");

    // Nine values per row: eight and a break, then the ninth and the temperature.
    abqMatSlotPtr nine = Constants({1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Lines({nine.get()}, {20}), Repeat(" 1.", 9, {8}) + " 20.\n");
    // In a temperature row the 16th value breaks too, the 24th does not.
    abqMatSlotPtr many =
        Constants({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Lines({many.get()}, {20}), Repeat(" 1.", 25, {8, 16}) + " 20.\n");
}

TEST(abqMaterialTables, MissingKeyRepeatsTheLastValueWrittenInTheCall) {
    abqMatSlotPtr a = Constants({5.0});
    abqMatSlotPtr b = Tables({{{100, 9.0}}});
    // At 20 b has no entry: it repeats 5 (the last value written), not 0.
    EXPECT_EQ(Lines({a.get(), b.get()}, {20, 100}),
              " 5., 5., 20.\n"
              " 5., 9., 100.\n");
    // A null component writes 0.0 and counts as the last value.
    abqMatSlot gap;
    gap.push_back(nullptr);
    gap.push_back(abqMatValue::Tabled({{100, 9.0}}));
    EXPECT_EQ(Lines({a.get(), &gap}, {20}), " 5., 0., 0., 20.\n");
}

TEST(abqMaterialTables, LowerTriangleBreaksAfterEveryEighthValue) {
    // A 6 by 6 matrix numbered 1..36 row-major: the lower triangle row by row.
    auto matrix = std::make_unique<abqMatSlot>();
    for (int i = 1; i <= 36; ++i) {
        matrix->push_back(abqMatValue::Tabled({{20, static_cast<double>(i)}}));
    }
    const std::string written = Lines({matrix.get()}, {20}, true);
    // Entry (r, c) of the matrix has the number 6 * (r - 1) + c, so row 3 gives 13, 14 and 15. The
    // lower triangle with its diagonal has 6 * 7 / 2 = 21 values.
    const int expected[] = {1,  7,  8,  13, 14, 15, 19, 20, 21, 22, 25,
                            26, 27, 28, 29, 31, 32, 33, 34, 35, 36};
    std::string lines;
    for (int i = 0; i < 21; ++i) {
        // The index starts at 0, so 7 and 15 are the 8th and 16th values. The temperature follows
        // the comma of the 21st.
        lines += " " + std::to_string(expected[i]) + "." + (i == 7 || i == 15 ? "\n" : ",");
    }
    EXPECT_EQ(written, lines + " 20.\n");

    // A 3 by 3 matrix gives 6 values.
    abqMatSlotPtr three = Constants({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Lines({three.get()}, {}, true),
              " 1., 4., 5., 7., 8.,"
              " 9.,\n");
}

TEST(abqMaterialTables, FailureTableWritesABlankFieldForAMissingSlot) {
    abqMatSlotPtr xt = Constants({500.0});
    abqMatSlotPtr xc = Constants({400.0});
    abqMatSlotPtr s = Constants({60.0});
    // Fields are read by position, so a missing slot has to keep its place: the two null slots at
    // the end become two blank fields after 60.
    const abqSlotList list = {xt.get(), xc.get(), xt.get(), xc.get(), s.get(), nullptr, nullptr};
    EXPECT_EQ(Lines(list, {}, false, true), " 500., 400., 500., 400., 60., , ,\n");
    // writeTable skips it.
    EXPECT_EQ(Lines(list, {}), " 500., 400., 500., 400., 60.,\n");
}

}  // namespace
