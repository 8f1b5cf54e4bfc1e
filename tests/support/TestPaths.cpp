#include "TestPaths.h"

namespace orvia_test {
const char* const kTestDataDir = ORVIA_TEST_DATA_DIR;
const char* const kModulePath = ORVIA_MODULE_PATH;
const char* const kHostPath = ORVIA_HOST_PATH;
}  // namespace orvia_test
