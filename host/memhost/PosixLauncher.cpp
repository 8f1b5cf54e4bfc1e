#include "memhost/PosixLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
        posix_spawn(&pid, request.executable.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) {
        return 0;
    }
    status = 0;
    if (request.noWait) {
        return 1;
    }
    int waitStatus = 0;
    pid_t done = 0;
    do {
        done = waitpid(pid, &waitStatus, 0);
    } while (done < 0 && errno == EINTR);
    if (done == pid && WIFEXITED(waitStatus)) {
        status = WEXITSTATUS(waitStatus);
    } else {
        status = -1;
    }
    return 1;
}

}  // namespace Memhost
