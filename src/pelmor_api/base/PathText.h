#pragma once

#include <string>

namespace PelmorOrvia {

// Path texts as the module splits them: '/' and '\' both separate directories, whatever the
// platform's own separator is.

// The text after the last separator; the whole path when it has none.
std::string FileNameOf(const std::string& path);
// The path without the extension of its last component: everything from the last '.' of the
// file name on is cut. A '.' in a directory name is no extension ("dir/a.b/deck" stays as it
// is), and neither is the leading '.' of a hidden file (".inp" stays).
std::string WithoutExtension(const std::string& path);
// True for a path that names its place from the root ("/tmp/a.inp"), and on Windows for a drive
// or UNC path ("c:\a.inp", "\\server\a.inp").
bool IsAbsolutePath(const std::string& path);

}  // namespace PelmorOrvia
