#include "pelmor_api/base/FileStatus.h"

#include <sys/stat.h>

namespace PelmorOrvia {

namespace {

bool Examine(const std::string& path, struct stat& status) {
    return !path.empty() && stat(path.c_str(), &status) == 0;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat status {};
    return Examine(path, status) && S_ISREG(status.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat status {};
    return Examine(path, status) && S_ISDIR(status.st_mode);
}

long long FileModificationTime(const std::string& path) {
    struct stat status {};
    return Examine(path, status) ? static_cast<long long>(status.st_mtime) : 0;
}

}  // namespace PelmorOrvia
