#include "export/driver/RunDeckWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "export/deck/wabDeck.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/logging/TranslatorLoggers.h"
#include "pelmor_api/services/HostServices.h"

namespace PelmorOrvia {

namespace {

constexpr int kUserLevel = 30;
// Names tried for the temporary deck before giving up.
constexpr int kTemporaryAttempts = 100;

void LogWithPath(const char* text, const char* path) {
    GetAbaqusLogger()->Log(kUserLevel, HostServices::Translate(text) + HostText(path));
}

// The file the deck goes to: the path itself, or what a symbolic link there leads to, so that
// the link stays and its target is replaced. Answers false when something that is not a regular
// file lies there (a folder, a FIFO, a device).
bool DeckTarget(const std::string& path, std::string& target) {
    target = path;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Nothing there, or a link leading nowhere: the deck takes the path itself.
        return true;
    }
    if (!S_ISREG(status.st_mode)) {
        return false;
    }
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    return true;
}

// A new file beside the target, made by this call alone (never an existing file, never through
// a link), mode 0666 less the umask like any deck: ".<file name>.<pid>.<n>.tmp".
std::FILE* OpenTemporary(const std::string& target, std::string& temporary) {
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temporary = folder + "." + name + "." + std::to_string(::getpid()) + "." +
                    std::to_string(attempt) + ".tmp";
        const int fd =
            ::open(temporary.c_str(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) {
            std::FILE* file = ::fdopen(fd, "w");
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
    if (!DeckTarget(path, target)) {
        LogWithPath("The deck path is not a regular file; it is left as it is: ", path.c_str());
        return kDeckPathRefused;
    }
    std::string temporary;
    wabDeck deck(model, nullptr, continueOnError, unitSystem, sectionFlags);
    deck.deckPath = path;
    deck.file = OpenTemporary(target, temporary);
    if (deck.file == nullptr) {
        LogWithPath("Cannot open the deck file: ", path.c_str());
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
