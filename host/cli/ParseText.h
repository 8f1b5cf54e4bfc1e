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
// Appends the whole numbers of a text file, one or many on a line, separated by commas or blanks.
// False with error set ("PATH: cannot be read", "PATH:LINE: 'x' is not a whole number") for a
// file that cannot be read or holds anything else; values then keeps what came before the fault.
bool ReadIntListFile(const std::string& path, std::vector<int>& values, std::string& error);

// Every value that names a file or a folder (an option, an operand, a dialog item, a solver
// parameter or variable) refuses "-" alike: it is no way to name standard input or output here,
// and a file named "-" is written "./-". False with error set ("<what> - : ...") for "-".
bool PathValueAccepted(const std::string& what, const std::string& value, std::string& error);

}  // namespace OrviaHost
