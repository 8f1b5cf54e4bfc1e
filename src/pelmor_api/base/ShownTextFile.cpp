#include "pelmor_api/base/ShownTextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace PelmorOrvia {

namespace {

constexpr std::size_t kReadSize = 1 << 16;

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a file";
}

}  // namespace

std::string ShownLineCutMark() {
    return " [... the line goes on: cut at " + std::to_string(kLongestShownLine) + " characters]";
}

ShownTextFile::~ShownTextFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

ShownTextFile::Opened ShownTextFile::Open(const std::string& path) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    failed_ = false;
    ended_ = false;
    begin_ = end_ = 0;
    reason_.clear();
    // Examined before it is opened: opening some devices does something by itself.
    struct stat before {};
    if (path.empty() || ::stat(path.c_str(), &before) != 0) {
        reason_ = path.empty() || errno == ENOENT ? "no such file" : std::strerror(errno);
        return path.empty() || errno == ENOENT || errno == ENOTDIR ? Opened::kMissing
                                                                   : Opened::kUnreadable;
    }
    if (!S_ISREG(before.st_mode)) {
        reason_ = std::string("not a regular file (") + KindOf(before.st_mode) + ")";
        return Opened::kNotRegular;
    }
    // O_NONBLOCK: should a FIFO take the file's place in between, the open does not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        reason_ = std::strerror(errno);
        return Opened::kUnreadable;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason_ = std::string("not a regular file (") + KindOf(status.st_mode) + ")";
        ::close(fd);
        return Opened::kNotRegular;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    fd_ = fd;
    buffer_.resize(kReadSize);
    return Opened::kYes;
}

bool ShownTextFile::Fill() {
    if (fd_ < 0 || ended_ || failed_) {
        return false;
    }
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failed_ = true;
            return false;
        }
        if (got == 0) {
            ended_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
        return true;
    }
}

bool ShownTextFile::ReadLine(std::string& line) {
    line.clear();
    bool cut = false;
    bool any = false;
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const void* found = begin_ < end_ ? std::memchr(start, '\n', end_ - begin_) : nullptr;
        const std::size_t length =
            found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - start)
                             : end_ - begin_;
        if (!cut) {
            const std::size_t room = kLongestShownLine - line.size();
            line.append(start, length < room ? length : room);
            cut = length > room;
        }
        any = any || length > 0 || found != nullptr;
        if (found != nullptr) {
            begin_ += length + 1;
            break;
        }
        begin_ = end_ = 0;
        if (!Fill()) {
            if (!any || failed_) {
                return false;
            }
            break;
        }
    }
    if (!cut && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // A NUL byte would end the line wherever it is shown as a C string: it is shown as "\0".
    for (std::size_t at = line.find('\0'); at != std::string::npos; at = line.find('\0', at + 2)) {
        line.replace(at, 1, "\\0");
    }
    if (cut) {
        line += ShownLineCutMark();
    }
    return true;
}

}  // namespace PelmorOrvia
