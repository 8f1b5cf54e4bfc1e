/*
 * Answers each path question with a fresh stat call through one helper, which fails at once for an
 * empty path; stat follows symbolic links, so a link is judged by its target.
 */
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

bool SameFile(const std::string& first, const std::string& second) {
    struct stat one {};
    struct stat other {};
    // Inode numbers repeat across file systems, so the device must match as well.
    return Examine(first, one) && Examine(second, other) && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

}  // namespace PelmorOrvia
