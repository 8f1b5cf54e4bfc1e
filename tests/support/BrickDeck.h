#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "TestPaths.h"

// The small deck of the import tests (tests/data/import/brick.inp): a title, one node block of
// eight nodes and one C3D8 brick, in 13 lines.
inline std::string BrickDeckText() {
    std::ifstream in(std::string(orvia_test::kTestDataDir) + "/import/brick.inp");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
