#pragma once

#include <string>

namespace PelmorOrvia {

// File-status tests. A path that cannot be examined is neither a file nor a directory and has
// no modification time.

// True when path names a regular file (a symbolic link to one included).
bool FileExists(const std::string& path);
// True when path names a directory.
bool DirectoryExists(const std::string& path);
// The modification time in whole seconds since the epoch; 0 when path cannot be examined.
long long FileModificationTime(const std::string& path);
// True when both paths lead to one existing file (the same name, a hard or a symbolic link).
bool SameFile(const std::string& first, const std::string& second);

}  // namespace PelmorOrvia
