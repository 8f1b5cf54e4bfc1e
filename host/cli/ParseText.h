#pragma once

#include <string>
#include <vector>

namespace OrviaHost {

// Command-line values as orvia-host reads them; each answers false for a text that is not
// wholly a value of its kind.
bool ParseInt(const std::string& text, int& value);
// 1/0, true/false, yes/no, on/off.
bool ParseBool(const std::string& text, bool& value);
bool ParseDouble(const std::string& text, double& value);
// "3,5,8" as a list of whole numbers; an empty text is an empty list.
bool ParseIntList(const std::string& text, std::vector<int>& values);

}  // namespace OrviaHost
