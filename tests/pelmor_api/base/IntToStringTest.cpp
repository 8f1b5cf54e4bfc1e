/*
 * Compares the text of ints with literals, down to INT_MIN, whose magnitude 2147483648 fits no int
 * and so cannot be reached by negating the value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "pelmor_api/base/IntToString.h"

namespace {

TEST(IntToString, DecimalTextWithItsSign) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {-15, "-15"},
        {0, "0"},
        {7, "7"},
        {1234567, "1234567"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, PelmorOrvia::IntToString(c.value)) << c.value;
    }
}

}  // namespace
