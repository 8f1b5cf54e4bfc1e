/*
 * Pins what a record answers about its kind, its parameters and its values, where each value is
 * stored with a flag that says whether it was given. Reads at an index without a value must answer
 * 0.0 and flag 0 instead of failing. Reset, copy and assignment must treat the kind, parameters,
 * values and flags as one unit.
 */
#include <gtest/gtest.h>

#include "reader/records/abrData.h"
#include "reader/records/abrParameterId.h"

using namespace PelmorOrvia;

TEST(abrData, NewRecordAndReadsPastTheEnds) {
    abrData record;
    EXPECT_EQ(record.GetKind(), 9999);
    EXPECT_EQ(record.RealAt(0), 0.0);
    EXPECT_EQ(record.IsGiven(0), 0);

    record.AddValue(2.5, 1);
    // A 0.0 stored with flag 0 answers just like the absent indexes 2 and -1 below.
    record.AddValue(0.0, 0);
    EXPECT_EQ(record.RealAt(0), 2.5);
    EXPECT_EQ(record.IsGiven(0), 1);
    EXPECT_EQ(record.RealAt(1), 0.0);
    EXPECT_EQ(record.IsGiven(1), 0);
    EXPECT_EQ(record.RealAt(2), 0.0);
    EXPECT_EQ(record.IsGiven(2), 0);
    EXPECT_EQ(record.RealAt(-1), 0.0);
    EXPECT_EQ(record.IsGiven(-1), 0);
}

TEST(abrData, AddValuesKeepsFlagsBesideValues) {
    abrData record;
    const double values[] = {1.0, 2.0, 3.0};
    record.AddValues(values, 3, 1);
    // Counts of 0 and -2 add neither values nor flags, so 4.0 lands at index 3.
    record.AddValues(values, 0, 0);
    record.AddValues(values, -2, 0);
    record.AddValue(4.0, 0);
    ASSERT_EQ(record.Values().size(), 4u);
    EXPECT_EQ(record.RealAt(2), 3.0);
    EXPECT_EQ(record.IsGiven(2), 1);
    EXPECT_EQ(record.IsGiven(3), 0);
}

TEST(abrData, ResetCopyAndAssign) {
    abrData record;
    record.SetKind(2512);
    record.Parameters().Add(PARAM_TYPE, abrParameterValue::OfText("iso"));
    record.AddValue(7.0, 1);
    record.AddValue(8.0, 1);

    const abrData copy(record);
    EXPECT_EQ(copy.GetKind(), 2512);
    EXPECT_EQ(copy.Values(), record.Values());
    EXPECT_EQ(copy.IsGiven(1), 1);
    EXPECT_TRUE(copy.Parameters().Matches(PARAM_TYPE, abrParameterValue::OfText("ISO")));

    record.Reset();
    // One value stored with flag 0 exposes leftovers: an old flag would answer 1 at index 0, an
    // old 8.0 at index 1.
    record.AddValue(7.0, 0);
    EXPECT_EQ(record.GetKind(), 9999);
    EXPECT_EQ(record.Parameters().Count(), 0);
    EXPECT_EQ(record.IsGiven(0), 0);
    EXPECT_EQ(record.RealAt(1), 0.0);

    abrData target;
    target.Parameters().Add(PARAM_NSET, abrParameterValue::OfText("gone"));
    target.Assign(copy);
    EXPECT_EQ(target.GetKind(), 2512);
    EXPECT_EQ(target.Parameters().Count(), 1);
    EXPECT_EQ(target.Values().size(), 2u);
    target.Assign(target);
    EXPECT_EQ(target.Values().size(), 2u);
}
