#include "catalog/WriterSets.h"

#include <cctype>
#include <string>

namespace PelmorOrvia {

namespace {

const char kNodeBlockSetPrefix[] = "nset_csys";
const char kTransformSetPrefix[] = "nset_transform_by_csys";

// Whether count characters of the name from position from are the text's, without regard to case.
bool SameLetters(const std::string& name, std::size_t from, const char* text, std::size_t count) {
    if (name.size() < from + count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (std::tolower(static_cast<unsigned char>(name[from + i])) !=
            std::tolower(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

// The prefix followed by a label: an optional minus and at least one digit.
bool IsLabelled(const std::string& name, const std::string& prefix) {
    if (!SameLetters(name, 0, prefix.c_str(), prefix.size())) {
        return false;
    }
    std::size_t at = prefix.size();
    if (at < name.size() && name[at] == '-') {
        ++at;
    }
    if (at == name.size()) {
        return false;
    }
    for (; at < name.size(); ++at) {
        if (std::isdigit(static_cast<unsigned char>(name[at])) == 0) {
            return false;
        }
    }
    return true;
}

bool IsWhole(const std::string& name, const std::string& whole) {
    return name.size() == whole.size() && SameLetters(name, 0, whole.c_str(), whole.size());
}

// The rest of the name from position at is labels, each '_' and at least one digit, or nothing.
bool IsLabelRun(const std::string& name, std::size_t at) {
    while (at < name.size()) {
        if (name[at] != '_' || at + 1 == name.size() ||
            std::isdigit(static_cast<unsigned char>(name[at + 1])) == 0) {
            return false;
        }
        at += 2;
        while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) != 0) {
            ++at;
        }
    }
    return true;
}

// The names of the loads' and boundaries' sets, each then followed by any labels ("_<k>" after
// a name another set had first): in a pattern '#' stands for one or more digits and '*' for one
// or more characters other than a line end; every other character stands for itself.
constexpr const char* kLoadSetPatterns[] = {
    "BC_NSET#_#_S#",
    "BC_*_STEP#",
    "NSET_WITH_TEMP_#_IN_BC_#",
    "NSET_ENFORCED_CONSTRAINT_#_DOF#_#_S#",
    "LBC_*_#",
};

// Whether the name from position at is the pattern from its position p, then a label run.
bool MatchesFrom(const char* p, const std::string& name, std::size_t at) {
    if (*p == '\0') {
        return IsLabelRun(name, at);
    }
    if (*p == '#' || *p == '*') {
        for (std::size_t end = at; end < name.size(); ++end) {
            const char c = name[end];
            if (*p == '#' ? std::isdigit(static_cast<unsigned char>(c)) == 0
                          : c == '\n' || c == '\r') {
                return false;
            }
            if (MatchesFrom(p + 1, name, end + 1)) {
                return true;
            }
        }
        return false;
    }
    return at < name.size() && name[at] == *p && MatchesFrom(p + 1, name, at + 1);
}

// The element types whose collectors the writer takes in writers of their own, by the type
// name's beginning.
constexpr const char* kOwnWriterTypePrefixes[] = {
    "SPRING1", "SPRING2", "*KINEMATIC COUPLING", "EF Connection", "*EQUATION", "GAPUNI",
};

}  // namespace

const char* const kAllNodesSetName = "NALL";
const char* const kAllElementsSetName = "EALL";

bool WrittenInElementBlocks(const std::string& elementType) {
    if (elementType.empty()) {
        return false;
    }
    for (const char* prefix : kOwnWriterTypePrefixes) {
        if (elementType.compare(0, std::char_traits<char>::length(prefix), prefix) == 0) {
            return false;
        }
    }
    return true;
}

std::string NodeBlockSetName(int systemLabel) {
    return kNodeBlockSetPrefix + std::to_string(systemLabel);
}

std::string TransformSetName(int systemLabel) {
    return kTransformSetPrefix + std::to_string(systemLabel);
}

bool IsWriterSetName(const std::string& name) {
    // The solvers read a name without its blanks and case.
    std::string reading;
    for (const char c : name) {
        if (c != ' ' && c != '\t') {
            reading += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (IsWhole(reading, kAllNodesSetName) || IsWhole(reading, kAllElementsSetName) ||
        IsLabelled(reading, kNodeBlockSetPrefix) || IsLabelled(reading, kTransformSetPrefix)) {
        return true;
    }
    for (const char* pattern : kLoadSetPatterns) {
        if (MatchesFrom(pattern, reading, 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace PelmorOrvia
