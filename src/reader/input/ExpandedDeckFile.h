#pragma once

#include <sys/types.h>

#include <string>

namespace PelmorOrvia {

// The file the include expansion writes: created new, never an existing file opened.
//
// Create(base) makes "<base>_inc" with O_CREAT | O_EXCL | O_NOFOLLOW and mode 0600; when that
// name is taken (by a file, a folder or a symbolic link, which all stay as they are) it makes a
// unique "<base>_incXXXXXX" in the same folder (mkstemp). Any other failure (no such folder, no
// write permission) answers false.
//
// Lines are gathered in a buffer and written in large pieces; a failed write is remembered, and
// Finish (flush and close) answers false then. Remove deletes the file this object created,
// and only that one: nothing when its name leads to another file by then.
class ExpandedDeckFile {
  public:
    ExpandedDeckFile() = default;
    ~ExpandedDeckFile();
    ExpandedDeckFile(const ExpandedDeckFile&) = delete;
    ExpandedDeckFile& operator=(const ExpandedDeckFile&) = delete;

    bool Create(const std::string& base);
    const std::string& Path() const { return path_; }
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }

    // Appends the line and a line feed.
    void WriteLine(const std::string& line);
    bool Finish();
    void Remove();

  private:
    void Flush();

    static constexpr std::size_t kFlushSize = 1 << 16;

    int fd_ = -1;
    std::string path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string pending_;
    bool failed_ = false;
};

}  // namespace PelmorOrvia
