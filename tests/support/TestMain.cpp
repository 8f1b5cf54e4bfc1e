#include <gtest/gtest.h>

#include "ProcessState.h"

// The main of every test program: Google Test's, with the listener that resets the process-wide
// state after each test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateListener);
    return RUN_ALL_TESTS();
}
