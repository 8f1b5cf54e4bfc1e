#pragma once

#include <gtest/gtest.h>

#include "pelmor_api/base/Platform.h"
#include "pelmor_api/errors/CheckSite.h"

// Every test program runs all its tests in one process. This listener gives each test the
// process-wide state a fresh process would have: after every test it drops the objects the
// module creates on first use (host services, the data-management wrapper, the units converter,
// the LBC name registry, the translator loggers, the model-check logger with its totals, the
// keywords and amplitude names the loads and constraints writers remember across steps) and puts
// back the check reporter and the local-time source that were installed when the program started.
//
// Not reset: the Uid serial counter, which only ever grows (tests compare serials with each
// other, never with fixed numbers), and the process environment, which tests that change it
// restore themselves.
class ProcessStateListener : public ::testing::EmptyTestEventListener {
  public:
    void OnTestProgramStart(const ::testing::UnitTest& unitTest) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

  private:
    Pelmor::CheckReporter reporter = nullptr;
    PelmorOrvia::LocalTimeSource timeSource;
};

// The reset the listener makes after each test, for a test that needs it midway.
void ResetProcessState();
