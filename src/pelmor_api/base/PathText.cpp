#include "pelmor_api/base/PathText.h"

#include <cctype>

namespace PelmorOrvia {

namespace {

constexpr const char* kSeparators = "/\\";

// The index at which the last component begins.
std::size_t LastComponentStart(const std::string& path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string FileNameOf(const std::string& path) {
    return path.substr(LastComponentStart(path));
}

std::string WithoutExtension(const std::string& path) {
    const std::size_t start = LastComponentStart(path);
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= start) {
        return path;
    }
    return path.substr(0, dot);
}

bool IsAbsolutePath(const std::string& path) {
#ifdef _WIN32
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 &&
        path[1] == ':') {
        return true;
    }
    return !path.empty() && (path[0] == '\\' || path[0] == '/');
#else
    return !path.empty() && path[0] == '/';
#endif
}

}  // namespace PelmorOrvia
