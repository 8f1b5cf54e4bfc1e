#pragma once

// Where the test programs find their data folder, the module's shared library and the host
// program. The paths are compiled into one source of the support library only, so the tests' own
// objects do not depend on where the build tree lies (a compiler cache can share them between
// checkouts).
namespace orvia_test {
extern const char* const kTestDataDir;
extern const char* const kModulePath;
extern const char* const kHostPath;
}  // namespace orvia_test
