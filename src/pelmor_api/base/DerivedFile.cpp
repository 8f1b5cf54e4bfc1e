#include "pelmor_api/base/DerivedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "pelmor_api/base/PathText.h"

namespace PelmorOrvia {

namespace {

constexpr std::size_t kBufferSize = 1 << 14;

bool IsOneOf(const struct stat& status, const std::vector<std::string>& keep) {
    for (const std::string& path : keep) {
        struct stat other {};
        if (!path.empty() && ::stat(path.c_str(), &other) == 0 && other.st_dev == status.st_dev &&
            other.st_ino == status.st_ino) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string DerivedFilePath(const std::string& deckPath, const char* extension) {
    const std::string path = WithoutExtension(deckPath) + extension;
    return path == deckPath ? deckPath + extension : path;
}

int OpenDerivedFile(const std::string& path, const std::vector<std::string>& keep,
                    const std::vector<FileIdentity>& keepFiles) {
    if (path.empty()) {
        return -1;
    }
    // Not emptied yet: the file is examined first. O_NONBLOCK keeps a FIFO from holding the
    // open until a reader comes.
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || IsOneOf(status, keep) ||
        std::find(keepFiles.begin(), keepFiles.end(), FileIdentity{status.st_dev, status.st_ino}) !=
            keepFiles.end() ||
        ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

std::FILE* OpenDerivedStdioFile(const std::string& path, const std::vector<std::string>& keep,
                                const std::vector<FileIdentity>& keepFiles) {
    const int fd = OpenDerivedFile(path, keep, keepFiles);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "w");
    if (file == nullptr) {
        ::close(fd);
    }
    return file;
}

DerivedFileStream::Buffer::Buffer() : space_(kBufferSize) {}

void DerivedFileStream::Buffer::Attach(int fd) {
    fd_ = fd;
    failed_ = false;
    setp(space_.data(), space_.data() + space_.size());
}

bool DerivedFileStream::Buffer::Drain() {
    const char* data = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    while (left > 0 && !failed_) {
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
    setp(space_.data(), space_.data() + space_.size());
    return !failed_;
}

DerivedFileStream::Buffer::int_type DerivedFileStream::Buffer::overflow(int_type c) {
    if (fd_ < 0 || !Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DerivedFileStream::Buffer::sync() {
    return fd_ >= 0 && Drain() ? 0 : -1;
}

bool DerivedFileStream::Buffer::Detach() {
    if (fd_ < 0) {
        return false;
    }
    const bool drained = Drain();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    setp(nullptr, nullptr);
    return drained && closed;
}

DerivedFileStream::DerivedFileStream() : std::ostream(nullptr) {
    rdbuf(&buffer_);
    setstate(std::ios::badbit);
}

DerivedFileStream::~DerivedFileStream() {
    buffer_.Detach();
}

bool DerivedFileStream::Open(const std::string& path, const std::vector<std::string>& keep) {
    Close();
    const int fd = OpenDerivedFile(path, keep);
    if (fd < 0) {
        setstate(std::ios::badbit);
        return false;
    }
    buffer_.Attach(fd);
    clear();
    return true;
}

bool DerivedFileStream::IsOpen() const {
    return buffer_.Descriptor() >= 0;
}

bool DerivedFileStream::Close() {
    if (!IsOpen()) {
        return false;
    }
    const bool written = buffer_.Detach() && !fail();
    setstate(std::ios::badbit);
    return written;
}

}  // namespace PelmorOrvia
