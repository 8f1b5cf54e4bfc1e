#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs body in a child process that the alarm ends after `seconds`, so a test of something that
// could wait for ever (a FIFO opened for reading, an endless device) cannot hang the test run.
// Answers the child's exit status (body's answer), or -1 when the alarm or another signal ended
// it, or -2 when the child could not be made.
inline int RunBounded(const std::function<int()>& body, unsigned seconds = 20) {
    const pid_t child = fork();
    if (child < 0) {
        return -2;
    }
    if (child == 0) {
        signal(SIGALRM, SIG_DFL);
        alarm(seconds);
        _exit(body());
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
