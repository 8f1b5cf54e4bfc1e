#include "catalog/WriterSets.h"

#include <cctype>
#include <regex>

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

}  // namespace

const char* const kAllNodesSetName = "NALL";
const char* const kAllElementsSetName = "EALL";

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
    // The sets of the loads and boundaries, "_<k>" after a name another set had first.
    static const std::regex kLoadSets(
        "(BC_NSET[0-9]+_[0-9]+_S[0-9]+"
        "|BC_.+_STEP[0-9]+"
        "|NSET_WITH_TEMP_[0-9]+_IN_BC_[0-9]+"
        "|NSET_ENFORCED_CONSTRAINT_[0-9]+_DOF[0-9]+_[0-9]+_S[0-9]+"
        "|LBC_.+_[0-9]+)"
        "(_[0-9]+)*");
    return IsWhole(reading, kAllNodesSetName) || IsWhole(reading, kAllElementsSetName) ||
           IsLabelled(reading, kNodeBlockSetPrefix) || IsLabelled(reading, kTransformSetPrefix) ||
           std::regex_match(reading, kLoadSets);
}

}  // namespace PelmorOrvia
