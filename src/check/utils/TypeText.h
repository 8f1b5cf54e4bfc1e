#pragma once

#include <initializer_list>
#include <string>

namespace PelmorOrvia {

// One test of a host type text: the whole text equals the pattern, or the text contains it.
// Both compare case-sensitively.
struct TypeText {
    enum Match { kEquals, kContains };
    Match match;
    const char* pattern;

    bool Matches(const std::string& text) const {
        return match == kEquals ? text == pattern : text.find(pattern) != std::string::npos;
    }
};

// Whether any of the tests holds for the text.
inline bool MatchesAny(const std::string& text, std::initializer_list<TypeText> tests) {
    for (const TypeText& test : tests) {
        if (test.Matches(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
