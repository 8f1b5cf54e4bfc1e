#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "memhost/ProcessLauncher.h"

namespace Memhost {

// An error box the host showed.
struct ErrorBoxRecord {
    std::string title;
    std::string message;
};

// One progress call: "BeginProgress", "SetProgress" or "EndProgress" with its arguments.
struct ProgressCall {
    std::string operation;
    std::string title;
    int low = 0;
    int high = 0;
    int value = 0;
};

// What the host's services show and know, shared by every services object of one host: the
// captured system log (one entry per write), listing window (one entry per line), status lines and
// error boxes; the translation map (a text without entry translates to itself); the host
// environment and customer defaults; the switches; the progress calls and the process starts.
struct ServicesState {
    std::vector<std::string> syslog;
    std::vector<std::string> listing;
    std::vector<std::string> status;
    // Called with each status line as it is shown (orvia-host prints them as they come).
    std::function<void(const std::string&)> onStatus;
    std::vector<ErrorBoxRecord> errorBoxes;
    int listingOpens = 0;
    int listingCloses = 0;
    std::vector<int> highlightedNodes;

    std::map<std::string, std::string> translations;
    std::map<std::string, std::string> environment;
    std::map<std::string, bool> customerDefaults;
    bool interactive = false;
    bool englishUnits = false;

    bool progressAvailable = true;
    std::vector<ProgressCall> progress;

    std::vector<std::string> pendingArguments;
    std::vector<SpawnRequest> spawns;
    // Runs the processes when set; otherwise a start is only recorded and answers 1 with status
    // spawnStatus.
    std::shared_ptr<ProcessLauncher> launcher;
    int spawnStatus = 0;

    // The system log as one text: every write in order.
    std::string SyslogText() const {
        std::string text;
        for (const std::string& write : syslog) {
            text += write;
        }
        return text;
    }
};

}  // namespace Memhost
