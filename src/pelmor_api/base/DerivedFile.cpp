#include "pelmor_api/base/DerivedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "pelmor_api/base/PathText.h"

namespace PelmorOrvia {

namespace {

constexpr std::size_t kBufferSize = 1 << 14;
// The longest file name the usual file systems take, and the room a temporary name adds to the
// name it is made for ("." in front, ".<pid>.<n>.tmp" behind).
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kTemporaryRoom = 32;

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

// Whether the file is one a derived file may not be: one of keep, of keepFiles, or a file read
// in the process.
bool IsKept(const struct stat& status, const std::vector<std::string>& keep,
            const std::vector<FileIdentity>& keepFiles) {
    const FileIdentity identity{status.st_dev, status.st_ino};
    const std::vector<FileIdentity> read = FilesReadInProcess();
    return IsOneOf(status, keep) ||
           std::find(keepFiles.begin(), keepFiles.end(), identity) != keepFiles.end() ||
           std::find(read.begin(), read.end(), identity) != read.end();
}

}  // namespace

std::string DerivedFilePath(const std::string& deckPath, const char* extension) {
    const std::string path = WithoutExtension(deckPath) + extension;
    return path == deckPath ? deckPath + extension : path;
}

bool DerivedFileBaseAccepted(const std::string& path) {
    struct stat status {};
    return path.empty() || ::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

namespace {

struct FileRead {
    std::string path;
    FileIdentity identity;
};

std::mutex& FilesReadMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<FileRead>& FilesRead() {
    static std::vector<FileRead> files;
    return files;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace

void NoteFilesRead(const std::vector<std::string>& paths) {
    const std::lock_guard<std::mutex> lock(FilesReadMutex());
    std::vector<FileRead>& files = FilesRead();
    for (const std::string& given : paths) {
        // Kept under its real path, so that the check finds it again from any working folder.
        char* resolved = ::realpath(given.c_str(), nullptr);
        if (resolved == nullptr) {
            continue;
        }
        const std::string path = resolved;
        std::free(resolved);
        const std::optional<FileIdentity> identity = IdentityOf(path);
        if (!identity) {
            continue;
        }
        const bool known = std::any_of(files.begin(), files.end(), [&](const FileRead& file) {
            return file.path == path && file.identity == *identity;
        });
        if (!known) {
            files.push_back({path, *identity});
        }
    }
}

std::vector<FileIdentity> FilesReadInProcess() {
    const std::lock_guard<std::mutex> lock(FilesReadMutex());
    std::vector<FileIdentity> identities;
    for (const FileRead& file : FilesRead()) {
        if (IdentityOf(file.path) == std::optional<FileIdentity>(file.identity)) {
            identities.push_back(file.identity);
        }
    }
    return identities;
}

void ClearFilesRead() {
    const std::lock_guard<std::mutex> lock(FilesReadMutex());
    FilesRead().clear();
}

int OpenDerivedFile(const std::string& path, const std::vector<std::string>& keep,
                    const std::vector<FileIdentity>& keepFiles, DerivedCreation creation,
                    mode_t mode) {
    if (path.empty() || std::find(keep.begin(), keep.end(), path) != keep.end() ||
        !std::all_of(keep.begin(), keep.end(), DerivedFileBaseAccepted)) {
        return -1;
    }
    // Not emptied yet: the file is examined first. O_NONBLOCK keeps a FIFO from holding the
    // open until a reader comes.
    const int exclusive = creation == DerivedCreation::kNew ? O_EXCL : 0;
    const int fd = ::open(
        path.c_str(),
        O_WRONLY | O_CREAT | exclusive | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    const bool examined = ::fstat(fd, &status) == 0;
    if (!examined || !S_ISREG(status.st_mode) || IsKept(status, keep, keepFiles) ||
        ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        if (examined && creation == DerivedCreation::kNew) {
            ::unlink(path.c_str());
        }
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

bool DerivedFilePathAccepted(const std::string& path, const std::vector<std::string>& keep,
                             const std::vector<FileIdentity>& keepFiles) {
    if (path.empty()) {
        return false;
    }
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    if (S_ISLNK(status.st_mode)) {
        return true;
    }
    return S_ISREG(status.st_mode) && !IsKept(status, keep, keepFiles);
}

DerivedFileReplacement::~DerivedFileReplacement() {
    Discard();
}

int DerivedFileReplacement::Open(const std::string& path, const std::vector<std::string>& keep,
                                 const std::vector<FileIdentity>& keepFiles) {
    Discard();
    if (path.empty() || std::find(keep.begin(), keep.end(), path) != keep.end() ||
        !std::all_of(keep.begin(), keep.end(), DerivedFileBaseAccepted)) {
        return -1;
    }
    struct stat earlier {};
    const bool replaces = ::lstat(path.c_str(), &earlier) == 0;
    if (!replaces && errno != ENOENT) {
        return -1;
    }
    if (replaces && (!S_ISREG(earlier.st_mode) || IsKept(earlier, keep, keepFiles))) {
        return -1;
    }
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A name near the file system's limit gets a short stem, so the new file can be made.
        const std::string stem = name.size() + kTemporaryRoom > kLongestFileName ? "orvia" : name;
        const std::string temporary = folder + "." + stem + "." + std::to_string(::getpid()) + "." +
                                      std::to_string(attempt) + ".tmp";
        const int fd = OpenDerivedFile(temporary, keep, keepFiles, DerivedCreation::kNew,
                                       replaces ? (earlier.st_mode & 0600) : 0666);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            return -1;
        }
        if (replaces) {
            // Owner and group first: a change of owner may clear the set-id bits of the mode.
            if (::fchown(fd, earlier.st_uid, earlier.st_gid) != 0) {
                // Another owner is the system's to give; the file stays the process's.
            }
            ::fchmod(fd, earlier.st_mode & 07777);
        }
        path_ = path;
        temporary_ = temporary;
        return fd;
    }
    return -1;
}

bool DerivedFileReplacement::Commit() {
    if (temporary_.empty()) {
        return false;
    }
    const bool placed = std::rename(temporary_.c_str(), path_.c_str()) == 0;
    if (!placed) {
        ::unlink(temporary_.c_str());
    }
    temporary_.clear();
    return placed;
}

void DerivedFileReplacement::Discard() {
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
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
    Close();
}

bool DerivedFileStream::Open(const std::string& path, const std::vector<std::string>& keep) {
    Close();
    const int fd = replacement_.Open(path, keep);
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
    const bool placed = replacement_.Commit();
    setstate(std::ios::badbit);
    return written && placed;
}

}  // namespace PelmorOrvia
