#include "memhost/PosixLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <ctime>
#include <optional>
#include <vector>

extern char** environ;

namespace Memhost {

namespace {

// The background output is made new (O_EXCL, never through a link, never waiting on a FIFO):
// a regular file at its path goes first, by name only, so a file hard-linked there keeps its
// text; anything else (a link, a FIFO, a folder, a device) stays and keeps the job from
// starting, as any file the module derives.
bool ReplaceableOutput(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    return S_ISREG(status.st_mode) && unlink(path.c_str()) == 0;
}

// The signals that end a waiting host: while a process started without noWait runs, each is
// passed on to its whole process group (the process and every process it started that stayed
// in the group: a script's solver as much as the script), and once every process of the group
// has ended the host takes the signal itself (its own handlers, or the default action, end it as
// they would have). A host that ends while its solver runs on would leave the solver writing
// results nobody waits for, over files the host puts back.
constexpr int kForwardedSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kForwardedCount = sizeof(kForwardedSignals) / sizeof(kForwardedSignals[0]);

volatile sig_atomic_t waitedChild = 0;
volatile sig_atomic_t caughtSignal = 0;

extern "C" void PassOnSignal(int signal) {
    const int savedErrno = errno;
    caughtSignal = signal;
    if (waitedChild > 0 && ::kill(-static_cast<pid_t>(waitedChild), signal) != 0) {
        ::kill(static_cast<pid_t>(waitedChild), signal);
    }
    errno = savedErrno;
}

// Passes the signals on while the child runs; the dispositions are given back, and a caught
// signal raised again, when it goes out of scope. A signal the host ignores stays ignored (a
// shell's background job ignores SIGINT).
class SignalsPassedOn {
  public:
    explicit SignalsPassedOn(pid_t child) {
        caughtSignal = 0;
        waitedChild = child;
        for (std::size_t i = 0; i < kForwardedCount; ++i) {
            struct sigaction current {};
            if (::sigaction(kForwardedSignals[i], nullptr, &current) != 0 ||
                ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)) {
                continue;
            }
            struct sigaction handler {};
            handler.sa_handler = &PassOnSignal;
            sigemptyset(&handler.sa_mask);
            installed_[i] = ::sigaction(kForwardedSignals[i], &handler, &earlier_[i]) == 0;
        }
    }
    ~SignalsPassedOn() {
        waitedChild = 0;
        for (std::size_t i = 0; i < kForwardedCount; ++i) {
            if (installed_[i]) {
                ::sigaction(kForwardedSignals[i], &earlier_[i], nullptr);
            }
        }
        if (caughtSignal != 0) {
            ::raise(caughtSignal);
        }
    }
    SignalsPassedOn(const SignalsPassedOn&) = delete;
    SignalsPassedOn& operator=(const SignalsPassedOn&) = delete;

  private:
    struct sigaction earlier_[kForwardedCount] = {};
    bool installed_[kForwardedCount] = {};
};

// While it lives, the processes of the group that lose their parent (a script's solver whose
// script ended first) become the host's children, so that the host can wait for them; the
// earlier setting is given back when it goes.
class GroupReaped {
  public:
    GroupReaped() {
#ifdef __linux__
        int earlier = 0;
        if (::prctl(PR_GET_CHILD_SUBREAPER, &earlier) == 0) {
            earlier_ = earlier;
            set_ = earlier == 0 && ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
        }
#endif
    }
    ~GroupReaped() {
#ifdef __linux__
        if (set_) {
            ::prctl(PR_SET_CHILD_SUBREAPER, earlier_);
        }
#endif
    }
    GroupReaped(const GroupReaped&) = delete;
    GroupReaped& operator=(const GroupReaped&) = delete;

  private:
    int earlier_ = 0;
    bool set_ = false;
};

// Waits for every process of the group `group` that is (or became) the host's child; where
// orphans do not come to the host, until no process of the group is left.
void WaitForGroup(pid_t group) {
    for (;;) {
        int ignored = 0;
        const pid_t done = ::waitpid(-group, &ignored, 0);
        if (done > 0 || (done < 0 && errno == EINTR)) {
            continue;
        }
        if (::kill(-group, 0) != 0) {
            return;
        }
        // A member the host cannot wait for (no subreaper): its end is polled.
        struct timespec pause {
            0, 20 * 1000 * 1000
        };
        ::nanosleep(&pause, nullptr);
    }
}

}  // namespace

int PosixLauncher::Spawn(const SpawnRequest& request, int& status) {
    std::vector<std::string> words;
    words.reserve(request.arguments.size() + 1);
    words.push_back(request.executable);
    words.insert(words.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return 0;
    }
    // The signals passed on are held back from the spawn until their handlers are in place, so
    // none arrives between the two; the child starts with the host's own mask.
    sigset_t forwarded;
    sigemptyset(&forwarded);
    for (const int signal : kForwardedSignals) {
        sigaddset(&forwarded, signal);
    }
    sigset_t hostMask;
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return 0;
    }
    pthread_sigmask(SIG_BLOCK, &forwarded, &hostMask);
    posix_spawnattr_setsigmask(&attributes, &hostMask);
    // A waited process leads a process group of its own, which the signals are passed on to.
    short flags = POSIX_SPAWN_SETSIGMASK;
    if (!request.noWait) {
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);
    std::optional<GroupReaped> reaped;
    if (!request.noWait) {
        reaped.emplace();
    }
    pid_t pid = 0;
    const bool redirected = request.noWait && !backgroundOutput_.empty();
    const bool started =
        (!redirected ||
         (posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
          ReplaceableOutput(backgroundOutput_) &&
          posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, backgroundOutput_.c_str(),
                                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK,
                                           0644) == 0 &&
          posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0)) &&
        (workingDirectory_.empty() ||
         posix_spawn_file_actions_addchdir_np(&actions, workingDirectory_.c_str()) == 0) &&
        posix_spawn(&pid, request.executable.c_str(), &actions, &attributes, argv.data(),
                    environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (!started || request.noWait) {
        pthread_sigmask(SIG_SETMASK, &hostMask, nullptr);
        if (!started) {
            return 0;
        }
        status = 0;
        return 1;
    }
    status = 0;
    int waitStatus = 0;
    pid_t done = 0;
    {
        const SignalsPassedOn passedOn(pid);
        pthread_sigmask(SIG_SETMASK, &hostMask, nullptr);
        do {
            done = waitpid(pid, &waitStatus, 0);
        } while (done < 0 && errno == EINTR);
        // The job has ended only when every process of it has.
        WaitForGroup(pid);
    }
    if (done == pid && WIFEXITED(waitStatus)) {
        status = WEXITSTATUS(waitStatus);
    } else {
        status = -1;
    }
    return 1;
}

}  // namespace Memhost
