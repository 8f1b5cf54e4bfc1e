#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ProcessState.h"

namespace {

// CI sets CI (CI=true): there every tool the tests need is installed, so a skipped test means a
// missing tool or a broken set-up and fails the program. Elsewhere a skip stays a skip.
bool RunningInCi() {
    const char* value = std::getenv("CI");
    return value != nullptr && *value != '\0' && std::strcmp(value, "false") != 0 &&
           std::strcmp(value, "0") != 0;
}

// Names each skipped test with its reason, as Google Test's brief output does not.
class SkipReporter : public ::testing::EmptyTestEventListener {
  public:
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.skipped()) {
            reason = result.message();
        }
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (test.result()->Skipped()) {
            std::fprintf(stderr, "[  SKIPPED ] %s.%s: %s (a failure under CI)\n",
                         test.test_suite_name(), test.name(), reason.c_str());
        }
        reason.clear();
    }

  private:
    std::string reason;
};

}  // namespace

// The main of every test program: Google Test's, with the listener that resets the process-wide
// state after each test. Under CI a skipped test fails the program.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new ProcessStateListener);
    const bool ci = RunningInCi();
    if (ci) {
        listeners.Append(new SkipReporter);
    }
    const int status = RUN_ALL_TESTS();
    const int skipped = ::testing::UnitTest::GetInstance()->skipped_test_count();
    if (ci && skipped > 0) {
        std::fprintf(stderr, "%d test(s) skipped: CI runs every test\n", skipped);
        return 1;
    }
    return status;
}
