#include "export/driver/RunDeckWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "export/deck/RealSites.h"
#include "export/deck/wabDeck.h"
#include "pelmor_api/base/DerivedFile.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr int kUserLevel = 30;
// Names tried for the temporary deck before giving up.
constexpr int kTemporaryAttempts = 100;
// The longest file name the usual file systems take, and the room the temporary deck's name adds
// to the deck's ("." in front, ".<pid>.<n>.tmp" behind).
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kTemporaryRoom = 32;

// Why a deck file could not be made, in words the user can act on.
const char* OpenFailureText(int error) {
    switch (error) {
        case ENAMETOOLONG:
            return "The deck's file name is too long for its file system (255 bytes at most): ";
        case EACCES:
        case EPERM:
            return "The deck's folder may not be written (no permission): ";
        case EROFS:
            return "The deck's folder is on a read-only file system: ";
        case ENOENT:
        case ENOTDIR:
            return "The deck's folder does not exist: ";
        case ENOSPC:
        case EDQUOT:
            return "No space is left for the deck: ";
        default:
            return "Cannot open the deck file: ";
    }
}

void LogWithPath(const char* text, const char* path) {
    GetAbaqusLogger()->Log(kUserLevel, HostServices::Translate(text) + HostText(path));
}

// The deck a new one replaces: its mode (0 when there is none), owner and group.
struct EarlierDeck {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// The file the deck goes to: the path itself, or what a symbolic link there leads to, so that
// the link stays and its target is replaced. Answers kDeckPathRefused when something that is not
// a regular file lies there (a folder, a FIFO, a device), kDeckIsInput when it is a file this
// process read as a deck or an include file (under any name: by device and inode),
// kDeckReadOnly for a deck nobody may write (the solver's tools refuse to replace one as well),
// else kDeckWritten with the earlier deck's mode, owner and group in earlier.
int DeckTarget(const std::string& path, std::string& target, EarlierDeck& earlier) {
    target = path;
    earlier = EarlierDeck();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Nothing there, or a link leading nowhere: the deck takes the path itself.
        return kDeckWritten;
    }
    if (!S_ISREG(status.st_mode)) {
        return kDeckPathRefused;
    }
    const std::vector<FileIdentity> read = FilesReadInProcess();
    if (std::find(read.begin(), read.end(), FileIdentity{status.st_dev, status.st_ino}) !=
        read.end()) {
        return kDeckIsInput;
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(path.c_str(), W_OK) != 0) {
        return kDeckReadOnly;
    }
    earlier.mode = status.st_mode & 07777;
    earlier.owner = status.st_uid;
    earlier.group = status.st_gid;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    return kDeckWritten;
}

// Gives the new deck the earlier one's owner and group where the process may, as editors do, so
// that replacing another user's deck leaves it theirs; answers the mode to give it. A group that
// cannot be given makes the group's permissions those of all others, so no one reads the new
// deck who could not read the earlier one.
mode_t TakeOwnership(int fd, const EarlierDeck& earlier) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return earlier.mode & 0700;
    }
    if (made.st_uid != earlier.owner || made.st_gid != earlier.group) {
        if (::fchown(fd, earlier.owner, earlier.group) != 0 && made.st_gid != earlier.group &&
            ::fchown(fd, static_cast<uid_t>(-1), earlier.group) != 0) {
            return (earlier.mode & 07707) | ((earlier.mode & 07) << 3);
        }
    }
    return earlier.mode;
}

// A new file beside the target, made by this call alone (never an existing file, never through
// a link), a derived file of the deck: ".<file name>.<pid>.<n>.tmp". It takes the earlier deck's
// owner and group where the process may (TakeOwnership), and its mode (when there is one), else
// 0666 less the umask like any new deck, so that replacing a private deck never makes it
// readable by all. The owner is given before the mode, as a change of owner clears the set-id
// bits.
std::FILE* OpenTemporary(const std::string& target, const EarlierDeck& earlier,
                         std::string& temporary) {
    const mode_t mode = earlier.mode;
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // A name near the file system's limit (255 bytes) gets a short stem, so the temporary deck
    // can be made beside it.
    const std::string stem = name.size() + kTemporaryRoom > kLongestFileName ? "orvia" : name;
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary = folder + "." + stem + "." + std::to_string(::getpid()) + "." +
                    std::to_string(attempt) + ".tmp";
        const int fd = OpenDerivedFile(temporary, {target}, {}, DerivedCreation::kNew,
                                       mode != 0 ? (mode & 0600) : 0666);
        if (fd >= 0) {
            std::FILE* file = mode != 0 && ::fchmod(fd, TakeOwnership(fd, earlier)) != 0
                                  ? nullptr
                                  : ::fdopen(fd, "w");
            if (file == nullptr) {
                ::close(fd);
                ::unlink(temporary.c_str());
            }
            return file;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    temporary.clear();
    return nullptr;
}

// Whether the export's deck goes to its path: written whole, with or without skipped items.
bool Complete(int result) {
    return result == kDeckWritten || result == kItemsSkipped;
}

// While it lives, a write past the process's file size limit fails with EFBIG instead of ending
// the process with SIGXFSZ, so that the failed export removes its temporary file. Only the
// default disposition (which ends the process) is replaced; a handler the host set stays, and
// the write fails after it all the same. The disposition is given back when the object goes.
class FileSizeSignalGuard {
  public:
    FileSizeSignalGuard() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        if (::sigaction(SIGXFSZ, nullptr, &earlier_) == 0 && earlier_.sa_handler == SIG_DFL &&
            (earlier_.sa_flags & SA_SIGINFO) == 0) {
            replaced_ = ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
        }
    }
    ~FileSizeSignalGuard() {
        if (replaced_) {
            ::sigaction(SIGXFSZ, &earlier_, nullptr);
        }
    }
    FileSizeSignalGuard(const FileSizeSignalGuard&) = delete;
    FileSizeSignalGuard& operator=(const FileSizeSignalGuard&) = delete;

  private:
    struct sigaction earlier_ {};
    bool replaced_ = false;
};

}  // namespace

int runDeckWriter(FeModel* model, const char* deckPath, int continueOnError, int unitSystem,
                  const char* sectionFlags, std::size_t* skippedItems) {
    if (skippedItems != nullptr) {
        *skippedItems = 0;
    }
    const std::string path = deckPath != nullptr ? deckPath : "";
    std::string target;
    if (path.empty()) {
        LogWithPath("Cannot open the deck file: ", "");
        return kDeckNotOpened;
    }
    EarlierDeck earlier;
    const int accepted = DeckTarget(path, target, earlier);
    if (accepted == kDeckPathRefused) {
        LogWithPath("The deck path is not a regular file; it is left as it is: ", path.c_str());
        return kDeckPathRefused;
    }
    if (accepted == kDeckIsInput) {
        LogWithPath(
            "The deck path is a file this run read (an imported deck or one of its "
            "include files); it is left as it is: ",
            path.c_str());
        return kDeckIsInput;
    }
    if (accepted == kDeckReadOnly) {
        LogWithPath("The deck file is read-only; it is left as it is: ", path.c_str());
        return kDeckReadOnly;
    }
    std::string temporary;
    RealSiteFile realSites;
    wabDeck deck(model, nullptr, continueOnError, unitSystem, sectionFlags);
    deck.deckPath = path;
    deck.realSites = realSites.Log();
    const std::size_t slash = target.find_last_of('/');
    if (target.size() - (slash == std::string::npos ? 0 : slash + 1) > kLongestFileName) {
        LogWithPath(OpenFailureText(ENAMETOOLONG), path.c_str());
        return kDeckNotOpened;
    }
    errno = 0;
    deck.file = OpenTemporary(target, earlier, temporary);
    if (deck.file == nullptr) {
        LogWithPath(OpenFailureText(errno), path.c_str());
        return kDeckNotOpened;
    }
    int result = kDeckNotWritten;
    {
        const FileSizeSignalGuard fileSizeSignal;
        try {
            result = deck.writeDeck();
        } catch (...) {
            deck.close();
            ::unlink(temporary.c_str());
            throw;
        }
        if (!deck.close() && Complete(result)) {
            result = kDeckNotWritten;
        }
    }
    if (skippedItems != nullptr) {
        *skippedItems = deck.skippedItems().size();
    }
    // Until here the earlier deck at the path is untouched; the rename replaces it in one step.
    if (Complete(result) && ::rename(temporary.c_str(), target.c_str()) != 0) {
        LogWithPath(OpenFailureText(errno), path.c_str());
        result = kDeckNotWritten;
    }
    if (!Complete(result)) {
        ::unlink(temporary.c_str());
    }
    if (result == kDeckNotWritten) {
        LogWithPath("Cannot write the deck file whole: ", path.c_str());
    }
    return result;
}

}  // namespace PelmorOrvia
