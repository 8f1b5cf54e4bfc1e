#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

// What a bounded child handed back: `ended` is "" when it came back whole, else how it ended
// ("never ended" when the alarm ended it, "stopped by signal N", "stopped with exit code N", or
// "not started" when no pipe or child could be made); `fields` are what it put, in order.
struct BoundedFields {
    std::string ended;
    std::vector<std::string> fields;
};

// Runs body in a child process that the alarm ends after `seconds`, as RunBounded does; body hands
// its results back through put, one field at a time, each framed by its length, so a field may
// hold any byte (a deck, a journal line).
inline BoundedFields RunBoundedForFields(
    const std::function<void(const std::function<void(const std::string&)>& put)>& body,
    unsigned seconds = 20) {
    BoundedFields result;
    int ends[2];
    if (pipe(ends) != 0) {
        result.ended = "not started: no pipe";
        return result;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        result.ended = "not started: no child process";
        return result;
    }
    if (child == 0) {
        close(ends[0]);
        signal(SIGALRM, SIG_DFL);
        alarm(seconds);
        std::string bytes;
        body([&bytes](const std::string& text) {
            bytes += std::to_string(text.size()) + ":" + text;
        });
        for (std::size_t at = 0; at < bytes.size();) {
            const ssize_t n = write(ends[1], bytes.data() + at, bytes.size() - at);
            if (n <= 0) {
                _exit(3);
            }
            at += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string bytes;
    char buffer[65536];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        result.ended = WTERMSIG(status) == SIGALRM
                           ? "never ended"
                           : "stopped by signal " + std::to_string(WTERMSIG(status));
        return result;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.ended = "stopped with exit code " + std::to_string(WEXITSTATUS(status));
        return result;
    }
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t colon = bytes.find(':', at);
        const std::size_t size = std::stoul(bytes.substr(at, colon - at));
        result.fields.push_back(bytes.substr(colon + 1, size));
        at = colon + 1 + size;
    }
    return result;
}
