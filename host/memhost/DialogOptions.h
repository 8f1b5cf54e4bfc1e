#pragma once

#include <map>
#include <string>
#include <vector>

namespace Memhost {

// The options of the host's dialog property list, by name.
struct DialogOptions {
    std::map<std::string, int> integers;
    std::map<std::string, bool> bools;
    std::map<std::string, std::string> strings;
    std::map<std::string, std::vector<int>> integerArrays;
    std::map<std::string, int> optionIndexes;
};

}  // namespace Memhost
