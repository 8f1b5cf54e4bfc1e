/*
 * Turns command-line text into numbers, switches and lists, accepting a value only when the whole
 * text converts. The scalar parsers write their output on success alone, so a caller's default
 * survives a refusal. Both list readers pass each item through ParseInt and so share its range.
 */
#include "cli/ParseText.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace OrviaHost {

bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so 12x leaves end at x and is refused.
    // errno catches a value beyond long, the INT bounds one that fits a wider long only, such as
    // 3000000000.
    if (*end != '\0' || errno != 0 || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool ParseBool(const std::string& text, bool& value) {
    if (text == "1" || text == "true" || text == "yes" || text == "on") {
        value = true;
        return true;
    }
    if (text == "0" || text == "false" || text == "no" || text == "off") {
        value = false;
        return true;
    }
    return false;
}

bool ParseDouble(const std::string& text, double& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    // strtod also reads inf and nan, which isfinite refuses; 1e999 overflows and sets errno.
    if (*end != '\0' || errno != 0 || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

bool ParseIntList(const std::string& text, std::vector<int>& values) {
    values.clear();
    std::stringstream items(text);
    std::string item;
    // An empty item fails ParseInt, so 3,,5 is refused, but a comma at the end yields no further
    // item.
    while (std::getline(items, item, ',')) {
        int value = 0;
        if (!ParseInt(item, value)) {
            return false;
        }
        values.push_back(value);
    }
    return true;
}

bool ReadIntListFile(const std::string& path, std::vector<int>& values, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        for (char& c : line) {
            if (c == ',' || c == '\t' || c == '\r') {
                c = ' ';
            }
        }
        std::istringstream items(line);
        std::string item;
        while (items >> item) {
            int value = 0;
            if (!ParseInt(item, value)) {
                error =
                    path + ":" + std::to_string(number) + ": '" + item + "' is not a whole number";
                return false;
            }
            values.push_back(value);
        }
    }
    // The loop ends alike at end of file and on a read error; bad() tells them apart.
    if (in.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    return true;
}

bool PathValueAccepted(const std::string& what, const std::string& value, std::string& error) {
    if (value != "-") {
        return true;
    }
    error = what +
            " - : a file is named here; standard input and output are not taken (for a file "
            "named '-', write ./-)";
    return false;
}

}  // namespace OrviaHost
