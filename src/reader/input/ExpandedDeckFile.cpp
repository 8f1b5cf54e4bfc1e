/*
 * Lines gathered in memory go in blocks to a newly created file named after a base path. Create
 * must succeed first, WriteLine then fills the buffer, and Finish writes out the rest and reports
 * any earlier write failure. The destructor only closes the descriptor; deleting the file takes a
 * call to Remove.
 */
#include "reader/input/ExpandedDeckFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace PelmorOrvia {

ExpandedDeckFile::~ExpandedDeckFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool ExpandedDeckFile::Create(const std::string& base) {
    std::string path = base + "_inc";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // O_EXCL refuses a name already taken, even by a symbolic link, so for base "a" an existing
    // "a_inc" stays untouched and mkostemp fills in the six X's of "a_incXXXXXX".
    if (fd < 0 && errno == EEXIST) {
        std::string unique = path + "XXXXXX";
        std::vector<char> name(unique.begin(), unique.end());
        name.push_back('\0');
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        path.assign(name.data());
    }
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.c_str());
        }
        return false;
    }
    fd_ = fd;
    path_ = path;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    pending_.reserve(kFlushSize + 4096);
    return true;
}

void ExpandedDeckFile::WriteLine(const std::string& line) {
    pending_.append(line);
    pending_.push_back('\n');
    if (pending_.size() >= kFlushSize) {
        Flush();
    }
}

void ExpandedDeckFile::Flush() {
    const char* data = pending_.data();
    std::size_t left = pending_.size();
    // A write may take only part: with 100 bytes left and 60 written, the next pass sends the
    // remaining 40.
    while (left > 0 && !failed_ && fd_ >= 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            failed_ = true;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Emptied after a failure too, so the buffer cannot keep growing; failed_ carries the error to
    // Finish.
    pending_.clear();
}

bool ExpandedDeckFile::Finish() {
    Flush();
    if (fd_ >= 0 && ::close(fd_) != 0) {
        failed_ = true;
    }
    fd_ = -1;
    return !failed_ && !path_.empty();
}

void ExpandedDeckFile::Remove() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // Only while the name still leads to the file made here.
    struct stat status {};
    if (!path_.empty() && ::lstat(path_.c_str(), &status) == 0 && status.st_dev == device_ &&
        status.st_ino == inode_) {
        ::unlink(path_.c_str());
    }
    path_.clear();
}

}  // namespace PelmorOrvia
