#include <gtest/gtest.h>

// One skipped test: the program passes outside CI and fails under CI (see TestMain.cpp).
TEST(SkipProbe, Skips) {
    GTEST_SKIP() << "skipped on purpose";
}
