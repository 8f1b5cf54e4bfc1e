#include "pelmor_api/base/PendingFiles.h"

#include <dirent.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace PelmorOrvia {

namespace {

// The longest file name the usual file systems take, and the room a pending file's name adds to
// the name it is made for ("." in front, ".<pid>.<n>.tmp" behind).
constexpr std::size_t kPendingLongestName = 255;
constexpr std::size_t kPendingRoom = 32;
// Room for the result files of every solver a job may run, set aside at once, and the new files
// of an export.
constexpr std::size_t kPendingEntries = 64;
// SIGXFSZ among them: a write past the file size limit ends the process as the others do.
constexpr int kPendingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// One pending file. `used` is set after the paths are written and cleared before they change,
// so the handler reads only whole paths.
struct PendingEntry {
    std::atomic<int> used{0};
    char path[PATH_MAX] = {};
    char restoreTo[PATH_MAX] = {};
};

PendingEntry pendingEntries[kPendingEntries];
// Set while the handler is handlerInstalled; the dispositions it replaced.
struct sigaction earlierActions[sizeof(kPendingSignals) / sizeof(kPendingSignals[0])];
bool handlerInstalled[sizeof(kPendingSignals) / sizeof(kPendingSignals[0])] = {};

std::mutex& PendingTableMutex() {
    static std::mutex mutex;
    return mutex;
}

int& PendingCount() {
    static int count = 0;
    return count;
}

extern "C" void EndOnSignal(int signal) {
    const int savedErrno = errno;
    for (PendingEntry& entry : pendingEntries) {
        if (entry.used.load(std::memory_order_acquire) == 0) {
            continue;
        }
        if (entry.restoreTo[0] != '\0') {
            ::rename(entry.path, entry.restoreTo);
        } else {
            ::unlink(entry.path);
        }
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    errno = savedErrno;
    // Delivered once this handler returns (the signal is blocked while it runs): the process
    // ends by the signal's default action.
    ::raise(signal);
}

// Called with the table's mutex held.
void InstallPendingHandler() {
    for (std::size_t i = 0; i < sizeof(kPendingSignals) / sizeof(kPendingSignals[0]); ++i) {
        struct sigaction current {};
        if (::sigaction(kPendingSignals[i], nullptr, &current) != 0 ||
            (current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction handler {};
        handler.sa_handler = &EndOnSignal;
        sigemptyset(&handler.sa_mask);
        for (int other : kPendingSignals) {
            sigaddset(&handler.sa_mask, other);
        }
        if (::sigaction(kPendingSignals[i], &handler, &earlierActions[i]) == 0) {
            handlerInstalled[i] = true;
        }
    }
}

void UninstallPendingHandler() {
    for (std::size_t i = 0; i < sizeof(kPendingSignals) / sizeof(kPendingSignals[0]); ++i) {
        if (handlerInstalled[i]) {
            ::sigaction(kPendingSignals[i], &earlierActions[i], nullptr);
            handlerInstalled[i] = false;
        }
    }
}

bool AllPendingDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int AddPendingFile(const std::string& path, const std::string& restoreTo) {
    if (path.size() >= PATH_MAX || restoreTo.size() >= PATH_MAX) {
        return -1;
    }
    const std::lock_guard<std::mutex> lock(PendingTableMutex());
    for (std::size_t i = 0; i < kPendingEntries; ++i) {
        PendingEntry& entry = pendingEntries[i];
        if (entry.used.load(std::memory_order_relaxed) != 0) {
            continue;
        }
        std::memcpy(entry.path, path.c_str(), path.size() + 1);
        std::memcpy(entry.restoreTo, restoreTo.c_str(), restoreTo.size() + 1);
        entry.used.store(1, std::memory_order_release);
        if (PendingCount()++ == 0) {
            InstallPendingHandler();
        }
        return static_cast<int>(i);
    }
    return -1;
}

void RemovePendingFile(int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= kPendingEntries) {
        return;
    }
    const std::lock_guard<std::mutex> lock(PendingTableMutex());
    if (pendingEntries[entry].used.exchange(0, std::memory_order_acq_rel) != 0 &&
        --PendingCount() == 0) {
        UninstallPendingHandler();
    }
}

std::string PendingFileName(const std::string& folder, const std::string& name, int attempt) {
    const std::string stem = name.size() + kPendingRoom > kPendingLongestName ? "orvia" : name;
    return folder + "." + stem + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) +
           ".tmp";
}

PendingSignalsHeld::PendingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kPendingSignals) {
        sigaddset(&held, signal);
    }
    held_ = ::pthread_sigmask(SIG_BLOCK, &held, &earlier_) == 0;
}

PendingSignalsHeld::~PendingSignalsHeld() {
    if (held_) {
        ::pthread_sigmask(SIG_SETMASK, &earlier_, nullptr);
    }
}

bool ProcessAlive(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

int SweepStaleFiles(const std::string& folder, const std::string& name) {
    const std::string stem = name.size() + kPendingRoom > kPendingLongestName ? "orvia" : name;
    const std::string head = "." + stem + ".";
    const std::string tail = ".tmp";
    DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* item = ::readdir(directory)) {
        const std::string entry = item->d_name;
        if (entry.size() <= head.size() + tail.size() || entry.compare(0, head.size(), head) != 0 ||
            entry.compare(entry.size() - tail.size(), tail.size(), tail) != 0) {
            continue;
        }
        // "<pid>.<n>" between the two.
        const std::string middle =
            entry.substr(head.size(), entry.size() - head.size() - tail.size());
        const std::size_t dot = middle.find('.');
        if (dot == std::string::npos || !AllPendingDigits(middle.substr(0, dot)) ||
            !AllPendingDigits(middle.substr(dot + 1)) || middle.size() - dot > 12 || dot > 12) {
            continue;
        }
        const long pid = std::strtol(middle.substr(0, dot).c_str(), nullptr, 10);
        if (pid == ::getpid() || ProcessAlive(pid)) {
            continue;
        }
        const std::string path = folder + entry;
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    ::closedir(directory);
    return removed;
}

}  // namespace PelmorOrvia
