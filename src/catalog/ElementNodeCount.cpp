/*
 * Gives the deck reader a node count from the characters of a type name alone. The first prefix
 * row that matches decides, and only a name that matches no row has its digits read, so a row is
 * also the way to overrule digits that would mislead. The open-beam test walks a separate list,
 * and neither look-up calls or affects the other.
 */
#include "catalog/ElementNodeCount.h"

namespace PelmorOrvia {
namespace {

struct PrefixCount {
    const char* prefix;
    int nodes;
};

// Tried in this order; each prefix is compared over its own length. The last two are names whose
// digits are no node count: a distributing coupling's one node, the nine-node S9R5 shell.
constexpr PrefixCount kPrefixCounts[] = {
    {"B21", 2},     {"B22", 3},   {"B23", 2},   {"DC1D2", 2}, {"SPRING2", 2}, {"SPRING1", 1},
    {"SPRINGA", 2}, {"B31", 2},   {"B32", 3},   {"B33", 2},   {"B34", 2},     {"PIPE", 2},
    {"ELBOW", 2},   {"C3D4", 4},  {"C3D6", 6},  {"C3D8", 8},  {"C3D10", 10},  {"C3D15", 15},
    {"C3D20", 20},  {"DC3D4", 4}, {"DC3D6", 6}, {"DC3D8", 8}, {"DC3D10", 10}, {"DC3D15", 15},
    {"DC3D20", 20}, {"CAX3", 3},  {"CAX4", 4},  {"CAX6", 6},  {"CAX8", 8},    {"DCAX3", 3},
    {"DCAX4", 4},   {"DCAX6", 6}, {"DCAX8", 8}, {"CGAX3", 3}, {"CGAX4", 4},   {"CGAX6", 6},
    {"CGAX8", 8},   {"CGPE5", 3}, {"CGPE6", 4}, {"CGPE8", 6}, {"CGPE10", 8},  {"CPEG3", 3},
    {"CPEG4", 4},   {"CPEG6", 6}, {"CPEG8", 8}, {"CPE3", 3},  {"CPE4", 4},    {"CPE6", 6},
    {"CPE8", 8},    {"CPS3", 3},  {"CPS4", 4},  {"CPS6", 6},  {"CPS8", 8},    {"M3D3", 3},
    {"M3D4", 4},    {"M3D6", 6},  {"M3D8", 8},  {"MAX1", 2},  {"MAX2", 3},    {"R2D2", 2},
    {"RB2D2", 2},   {"RB3D2", 2}, {"R3D3", 3},  {"R3D4", 4},  {"RAX2", 2},    {"SAX1", 2},
    {"SAX2", 3},    {"S3", 3},    {"STRI3", 3}, {"S4", 4},    {"S6", 6},      {"STRI6", 6},
    {"S8", 8},      {"T2D2", 2},  {"T3D2", 2},  {"MASS", 1},  {"ROTA", 1},    {"GK3D4L", 4},
    {"GK3D8", 8},   {"DCOUP", 1}, {"S9R5", 9},
};

// B34, PIPE and ELBOW have counts above but are not in this list, so a row added there does not
// make a type open.
constexpr const char* kOpenBeamPrefixes[] = {"B21", "B22", "B23", "B31", "B32", "B33", "DC1D2"};

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// At most two digits are read, ending at the last digit anywhere in the name: GK3D6N finds the 6,
// sees D before it and gives 6. STRI65 would give 65 here, which its STRI6 row prevents.
int TrailingDigitsCount(std::string_view type) {
    const std::size_t last = type.find_last_of("0123456789");
    if (last == std::string_view::npos) {
        return 0;
    }
    const int units = type[last] - '0';
    return last > 0 && IsDigit(type[last - 1]) ? (type[last - 1] - '0') * 10 + units : units;
}

}  // namespace

int ElementNodeCount(std::string_view type) {
    for (const PrefixCount& row : kPrefixCounts) {
        // substr stops at the end of a short name, so S against S3 is merely unequal.
        if (type.substr(0, std::string_view(row.prefix).size()) == row.prefix) {
            return row.nodes;
        }
    }
    return TrailingDigitsCount(type);
}

bool IsOpenBeamType(std::string_view type) {
    for (const char* prefix : kOpenBeamPrefixes) {
        if (type.substr(0, std::string_view(prefix).size()) == prefix) {
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
