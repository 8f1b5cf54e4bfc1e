#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DeckNames.h"
#include "TestPaths.h"
#include "cli/HostCommand.h"

// What a command line printed and how it ended.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs orvia-host's command line in this process.
inline Outcome RunInProcess(std::vector<std::string> args) {
    std::ostringstream out, err;
    OrviaHost::HostCommand command;
    const int code = command.Run(args, out, err);
    return {code, out.str(), err.str()};
}

// Runs a command line in a shell and answers its exit code and its standard output.
inline Outcome RunShellOutput(const std::string& line) {
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "popen failed", ""};
    }
    std::string output;
    std::array<char, 256> chunk{};
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        output += chunk.data();
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, ""};
}

// Runs a command line in a shell and answers its exit code and what it printed, standard output
// and error together.
inline Outcome RunShell(const std::string& line) {
    return RunShellOutput(line + " 2>&1");
}

// The real orvia-host with this build's module. The deck of an export ("--deck PATH") must keep
// the names it defines apart as the solvers read them, and define every set its load and
// boundary lines name (DeckNames.h).
inline Outcome RunHost(const std::string& arguments) {
    Outcome outcome = RunShell(std::string(orvia_test::kHostPath) + " --module " +
                               orvia_test::kModulePath + " " + arguments);
    std::istringstream words(arguments);
    std::string word;
    bool exporting = false;
    while (words >> word) {
        exporting = exporting || word == "export";
        if (exporting && word == "--deck" && words >> word) {
            DeckNames::ExpectApart(word);
            DeckNames::ExpectDefined(word);
        }
    }
    return outcome;
}

// The real orvia-host with this build's module, its standard output and error apart.
inline Outcome RunHostApart(const std::string& arguments) {
    char pattern[] = "/tmp/orvia_host_errXXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        return {-1, "", "mkstemp failed"};
    }
    close(fd);
    Outcome outcome = RunShellOutput(std::string(orvia_test::kHostPath) + " --module " +
                                     orvia_test::kModulePath + " " + arguments + " 2>" + pattern);
    std::ifstream in(pattern, std::ios::binary);
    std::ostringstream err;
    err << in.rdbuf();
    outcome.err = err.str();
    std::remove(pattern);
    return outcome;
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
