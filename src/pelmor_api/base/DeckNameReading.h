#pragma once

#include <cctype>
#include <cstddef>
#include <string>

namespace PelmorOrvia {

// The longest name the solvers read: CalculiX stops on a longer one ("name too long (more than
// 80 characters)", measured for *MATERIAL, *AMPLITUDE, *SURFACE and *ELSET), and Abaqus takes
// labels of at most 80 characters.
constexpr std::size_t kLongestDeckName = 80;

// A name as the strictest solver reads it: upper-cased, without blanks, tabs and quotes ("Mild
// Steel", "MILDSTEEL" and "\"Mild Steel\"" read alike).
inline std::string DeckNameReading(const std::string& name) {
    std::string reading;
    reading.reserve(name.size());
    for (const char c : name) {
        if (c != ' ' && c != '\t' && c != '"') {
            reading += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return reading;
}

// The one comparison of two names a deck defines: they are one name when their readings agree
// in the first kLongestDeckName characters (the solvers read no further).
inline std::string DefinedNameKey(const std::string& name) {
    std::string reading = DeckNameReading(name);
    if (reading.size() > kLongestDeckName) {
        reading.resize(kLongestDeckName);
    }
    return reading;
}

}  // namespace PelmorOrvia
