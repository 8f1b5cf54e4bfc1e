#include "pelmor_api/base/DerivedFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "pelmor_api/base/PathText.h"
#include "pelmor_api/base/PendingFiles.h"

namespace PelmorOrvia {

namespace {

constexpr std::size_t kBufferSize = 1 << 14;
// Links followed before a path counts as a loop (the system's own bound).
constexpr int kMostLinks = 40;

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
    if (path.empty()) {
        return true;
    }
    const WritePathKind kind = ExamineWritePath(path).kind;
    return kind == WritePathKind::kNone || kind == WritePathKind::kRegular;
}

namespace {

std::string FolderPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NamePart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether a path is an entry of a descriptor folder (/proc/<pid>/fd/N, the same of one of a
// process's threads, and what leads there: /dev/fd/N, /proc/self/fd/N): its descriptor's number
// and whether the folder is this process's own; -1 else.
int DescriptorNamed(const std::string& path, bool& own) {
    const std::string name = NamePart(path);
    if (name.size() > 9 || !AllDigits(name)) {
        return -1;
    }
    const std::string folder = FolderPart(path);
    char* resolved = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (resolved == nullptr) {
        return -1;
    }
    const std::string real = resolved;
    std::free(resolved);
    // "/proc/<pid>/fd" or "/proc/<pid>/task/<tid>/fd".
    const std::string head = "/proc/";
    if (real.compare(0, head.size(), head) != 0 || real.size() < head.size() + 4 ||
        real.compare(real.size() - 3, 3, "/fd") != 0) {
        return -1;
    }
    const std::string middle = real.substr(head.size(), real.size() - head.size() - 3);
    const std::size_t slash = middle.find('/');
    const std::string pid = middle.substr(0, slash);
    const bool thread = slash != std::string::npos && middle.compare(slash, 6, "/task/") == 0 &&
                        AllDigits(middle.substr(slash + 6));
    if (!AllDigits(pid) || (slash != std::string::npos && !thread)) {
        return -1;
    }
    own = pid == std::to_string(::getpid());
    return std::atoi(name.c_str());
}

}  // namespace

WritePath ExamineWritePath(const std::string& path) {
    WritePath at;
    std::string current = path;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        // A descriptor, never the link its folder shows for it: one of this process's is
        // written through itself, another process's through its path (the file it has open).
        bool own = false;
        const int descriptor = DescriptorNamed(current, own);
        if (descriptor >= 0) {
            at.kind = WritePathKind::kDescriptor;
            at.descriptor = own ? descriptor : -1;
            at.descriptorOpen = own ? ::fstat(descriptor, &at.status) == 0
                                    : ::stat(current.c_str(), &at.status) == 0;
            at.target = current;
            return at;
        }
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            // Nothing there: the file is made, unless a link led here. Another error (a folder
            // missing on the way, no permission) is the open's to report.
            at.kind = at.throughLink ? WritePathKind::kDanglingLink : WritePathKind::kNone;
            at.target = current;
            return at;
        }
        if (S_ISLNK(status.st_mode)) {
            std::string link(
                static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 0) + 256, '\0');
            const ssize_t length = ::readlink(current.c_str(), &link[0], link.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
                at.kind = WritePathKind::kDanglingLink;
                at.target = current;
                return at;
            }
            link.resize(static_cast<std::size_t>(length));
            current = link[0] == '/' ? link : FolderPart(current) + link;
            at.throughLink = true;
            continue;
        }
        at.target = current;
        at.status = status;
        if (S_ISREG(status.st_mode)) {
            at.kind = WritePathKind::kRegular;
        } else if (S_ISCHR(status.st_mode)) {
            at.kind = WritePathKind::kDevice;
        } else if (S_ISFIFO(status.st_mode)) {
            at.kind = WritePathKind::kFifo;
        } else if (S_ISDIR(status.st_mode)) {
            at.kind = WritePathKind::kFolder;
        } else {
            at.kind = WritePathKind::kOther;
        }
        return at;
    }
    at.kind = WritePathKind::kDanglingLink;
    at.target = current;
    return at;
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

namespace {

// The names of a file's extended attributes (its access list among them: system.posix_acl_*);
// false when they cannot be listed. A file system without them lists none.
bool AttributeNames(int fd, const char* path, std::vector<std::string>& names) {
    names.clear();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size =
            fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::llistxattr(path, nullptr, 0);
        if (size < 0) {
            return errno == ENOTSUP;
        }
        std::vector<char> list(static_cast<std::size_t>(size) + 1);
        const ssize_t got = fd >= 0 ? ::flistxattr(fd, list.data(), list.size())
                                    : ::llistxattr(path, list.data(), list.size());
        if (got < 0 && errno == ERANGE) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            const std::string name(list.data() + at);
            if (!name.empty()) {
                names.push_back(name);
            }
            at += name.size() + 1;
        }
        return true;
    }
    return false;
}

bool AttributeValue(int fd, const char* path, const std::string& name, std::string& value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = fd >= 0 ? ::fgetxattr(fd, name.c_str(), nullptr, 0)
                                     : ::lgetxattr(path, name.c_str(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.assign(static_cast<std::size_t>(size) + 1, '\0');
        const ssize_t got = fd >= 0 ? ::fgetxattr(fd, name.c_str(), &value[0], value.size())
                                    : ::lgetxattr(path, name.c_str(), &value[0], value.size());
        if (got < 0 && errno == ERANGE) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        value.resize(static_cast<std::size_t>(got));
        return true;
    }
    return false;
}

// Gives the new file (fd) what the file it replaces had: owner and group where the process may
// (as editors do, so that replacing another user's file leaves it theirs), then the mode, then
// the extended attributes, the access list among them, exactly (one the new file got from its
// folder and the earlier file lacks is removed). The owner goes before the mode, as a change of
// owner clears the set-id bits; a group that cannot be given makes the group's rights those of
// all others, so no one reads the new file who could not read the earlier one. False when the
// earlier file's access cannot be kept: an attribute that cannot be read or set, or an access
// list on a file whose group cannot be kept.
bool TakeAttributes(int fd, const std::string& earlierPath, const struct stat& earlier) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return false;
    }
    mode_t mode = earlier.st_mode & 07777;
    bool groupKept = true;
    if (made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) {
        if (::fchown(fd, earlier.st_uid, earlier.st_gid) != 0 && made.st_gid != earlier.st_gid &&
            ::fchown(fd, static_cast<uid_t>(-1), earlier.st_gid) != 0) {
            groupKept = false;
            mode = (mode & 07707) | ((mode & 07) << 3);
        }
    }
    if (::fchmod(fd, mode) != 0) {
        return false;
    }
    std::vector<std::string> wanted;
    std::vector<std::string> present;
    if (!AttributeNames(-1, earlierPath.c_str(), wanted) || !AttributeNames(fd, nullptr, present)) {
        return false;
    }
    for (const std::string& name : present) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            ::fremovexattr(fd, name.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& name : wanted) {
        if (!groupKept && name.compare(0, 15, "system.posix_ac") == 0) {
            return false;
        }
        std::string value;
        std::string current;
        if (!AttributeValue(-1, earlierPath.c_str(), name, value)) {
            return false;
        }
        if (AttributeValue(fd, nullptr, name, current) && current == value) {
            continue;
        }
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

// Opens what lies at the path for writing in place: a descriptor of the process (a copy of it,
// so writes follow the user's own in order), a device or a FIFO (never waited on: a FIFO
// without a reader fails with ENXIO). -1 when it cannot be, or is no longer what was examined.
int OpenInPlace(const WritePath& at) {
    if (at.kind == WritePathKind::kDescriptor && at.descriptor >= 0) {
        const int flags = ::fcntl(at.descriptor, F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
            errno = EBADF;
            return -1;
        }
        return ::fcntl(at.descriptor, F_DUPFD_CLOEXEC, 0);
    }
    // Another process's descriptor is a link of its folder that leads to the file it has open.
    const int follow = at.kind == WritePathKind::kDescriptor ? 0 : O_NOFOLLOW;
    const int fd = ::open(at.target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | follow);
    if (fd < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_dev != at.status.st_dev ||
        status.st_ino != at.status.st_ino) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

}  // namespace

namespace {

std::mutex& FileSizeSignalMutex() {
    static std::mutex mutex;
    return mutex;
}

int fileSizeGuards = 0;
bool fileSizeSignalReplaced = false;
struct sigaction fileSizeEarlier {};

}  // namespace

FileSizeSignalGuard::FileSizeSignalGuard() {
    const std::lock_guard<std::mutex> lock(FileSizeSignalMutex());
    if (fileSizeGuards++ > 0) {
        return;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    fileSizeSignalReplaced = ::sigaction(SIGXFSZ, nullptr, &fileSizeEarlier) == 0 &&
                             (fileSizeEarlier.sa_flags & SA_SIGINFO) == 0 &&
                             fileSizeEarlier.sa_handler == SIG_DFL &&
                             ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

FileSizeSignalGuard::~FileSizeSignalGuard() {
    const std::lock_guard<std::mutex> lock(FileSizeSignalMutex());
    if (--fileSizeGuards == 0 && fileSizeSignalReplaced) {
        ::sigaction(SIGXFSZ, &fileSizeEarlier, nullptr);
        fileSizeSignalReplaced = false;
    }
}

DerivedFileReplacement::~DerivedFileReplacement() {
    Discard();
}

int DerivedFileReplacement::Refuse(WriteRefusal refusal) {
    refusal_ = refusal;
    sizeGuard_.reset();
    return -1;
}

int DerivedFileReplacement::Open(const std::string& path, const std::vector<std::string>& keep,
                                 const std::vector<FileIdentity>& keepFiles, LinkRule links) {
    Discard();
    refusal_ = WriteRefusal::kNone;
    inPlace_ = false;
    // Before the file is pending: the clean-up of pending files never takes SIGXFSZ over while
    // the guard holds it off.
    sizeGuard_ = std::make_unique<FileSizeSignalGuard>();
    if (path.empty() || std::find(keep.begin(), keep.end(), path) != keep.end() ||
        !std::all_of(keep.begin(), keep.end(), DerivedFileBaseAccepted)) {
        return Refuse(WriteRefusal::kNotAccepted);
    }
    const WritePath at = ExamineWritePath(path);
    if (at.throughLink && links == LinkRule::kRefused) {
        return Refuse(WriteRefusal::kLink);
    }
    switch (at.kind) {
        case WritePathKind::kDanglingLink:
            return Refuse(WriteRefusal::kDanglingLink);
        case WritePathKind::kFolder:
        case WritePathKind::kOther:
            return Refuse(WriteRefusal::kNotWritable);
        case WritePathKind::kDescriptor:
        case WritePathKind::kDevice:
        case WritePathKind::kFifo: {
            if (at.kind == WritePathKind::kDescriptor && !at.descriptorOpen) {
                return Refuse(WriteRefusal::kDescriptorNotOpen);
            }
            if (IsKept(at.status, keep, keepFiles)) {
                return Refuse(WriteRefusal::kKept);
            }
            const int fd = OpenInPlace(at);
            if (fd < 0) {
                return Refuse(at.kind == WritePathKind::kFifo && errno == ENXIO
                                  ? WriteRefusal::kNoReader
                              : at.kind == WritePathKind::kDescriptor ? WriteRefusal::kNotWritable
                                                                      : WriteRefusal::kNotOpened);
            }
            path_ = path;
            inPlace_ = true;
            if (S_ISREG(at.status.st_mode)) {
                cutAt_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
                if (cutAt_ < 0) {
                    const int error = errno;
                    ::close(fd);
                    inPlace_ = false;
                    errno = error;
                    return Refuse(WriteRefusal::kNotOpened);
                }
            }
            return fd;
        }
        case WritePathKind::kRegular:
            if (IsKept(at.status, keep, keepFiles)) {
                return Refuse(WriteRefusal::kKept);
            }
            break;
        case WritePathKind::kNone:
            break;
    }
    const bool replaces = at.kind == WritePathKind::kRegular;
    const std::string folder = FolderPart(at.target);
    const std::string name = NamePart(at.target);
    SweepStaleFiles(folder, name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = PendingFileName(folder, name, attempt);
        // Pending before it exists: a signal between the file's making and its registration
        // would leave it behind. (A name of this process's pattern that exists already can only
        // be a leftover of a process that had this id.)
        pending_ = AddPendingFile(temporary);
        const int fd = OpenDerivedFile(temporary, keep, keepFiles, DerivedCreation::kNew,
                                       replaces ? (at.status.st_mode & 0600) : 0666);
        if (fd < 0) {
            const int error = errno;
            RemovePendingFile(pending_);
            pending_ = -1;
            if (error == EEXIST) {
                continue;
            }
            errno = error;
            return Refuse(WriteRefusal::kNotOpened);
        }
        if (replaces && !TakeAttributes(fd, at.target, at.status)) {
            ::close(fd);
            ::unlink(temporary.c_str());
            RemovePendingFile(pending_);
            pending_ = -1;
            return Refuse(WriteRefusal::kAttributesNotKept);
        }
        path_ = at.target;
        temporary_ = temporary;
        return fd;
    }
    errno = EEXIST;
    return Refuse(WriteRefusal::kNotOpened);
}

bool DerivedFileReplacement::Commit() {
    if (inPlace_) {
        // A regular file ends where the new text ends (its descriptor's offset): the tail of an
        // earlier, longer text goes.
        bool cut = true;
        if (cutAt_ >= 0) {
            const off_t end = ::lseek(cutAt_, 0, SEEK_CUR);
            cut = end >= 0 && ::ftruncate(cutAt_, end) == 0;
            const int error = errno;
            ::close(cutAt_);
            cutAt_ = -1;
            errno = error;
        }
        inPlace_ = false;
        sizeGuard_.reset();
        return cut;
    }
    if (temporary_.empty()) {
        return false;
    }
    const bool placed = std::rename(temporary_.c_str(), path_.c_str()) == 0;
    const int error = errno;
    if (!placed) {
        ::unlink(temporary_.c_str());
    }
    RemovePendingFile(pending_);
    pending_ = -1;
    temporary_.clear();
    sizeGuard_.reset();
    errno = error;
    return placed;
}

void DerivedFileReplacement::Discard() {
    inPlace_ = false;
    if (cutAt_ >= 0) {
        ::close(cutAt_);
        cutAt_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    RemovePendingFile(pending_);
    pending_ = -1;
    sizeGuard_.reset();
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
    // A file not written whole never takes the earlier one's place.
    const bool placed = written && replacement_.Commit();
    if (!placed) {
        replacement_.Discard();
    }
    setstate(std::ios::badbit);
    return placed;
}

}  // namespace PelmorOrvia
