/*
 * Carries out the host's services by recording them in the store's shared ServicesState and
 * answering from its settings. Each method asks Hook, and a code from it replaces the normal
 * effect: void methods record nothing, text getters answer null, and the others return the code.
 * SpawnProcess is the exception, as it records its request before asking. Process arguments gather
 * over several calls until a spawn takes them.
 */
#include "memhost/MemServices.h"
#include "memhost/Vector3.h"

#include <utility>

namespace Memhost {

MemServices::MemServices(std::shared_ptr<HostDb> db) : Proxy(std::move(db), 0, "IServices") {}

const char* MemServices::Translate(const char* text) {
    if (Hook("Translate")) {
        return nullptr;
    }
    auto it = State().translations.find(TextArg(text));
    // Kept in a member so that the returned pointer outlives the call; the next translation on
    // this object overwrites it. A text without an entry comes back unchanged.
    translation_ = it == State().translations.end() ? TextArg(text) : it->second;
    return translation_.c_str();
}

void MemServices::ShowStatus(const char* text) {
    if (!Hook("ShowStatus")) {
        State().status.push_back(TextArg(text));
        // The text is stored before the callback runs, so the callback already finds it in the
        // list.
        if (State().onStatus) {
            State().onStatus(State().status.back());
        }
    }
}

void MemServices::WriteListingWindow(const char* text) {
    if (!Hook("WriteListingWindow")) {
        State().listing.push_back(TextArg(text));
    }
}

void MemServices::OpenListingWindow() {
    if (!Hook("OpenListingWindow")) {
        ++State().listingOpens;
    }
}

void MemServices::CloseListingWindow() {
    if (!Hook("CloseListingWindow")) {
        ++State().listingCloses;
    }
}

void MemServices::WriteSyslog(const char* text) {
    if (!Hook("WriteSyslog")) {
        State().syslog.push_back(TextArg(text));
    }
}

void MemServices::ErrorBox(const char* title, const char* message) {
    if (!Hook("ErrorBox")) {
        State().errorBoxes.push_back(ErrorBoxRecord{TextArg(title), TextArg(message)});
    }
}

const char* MemServices::GetEnv(const char* name) const {
    if (Hook("GetEnv")) {
        return nullptr;
    }
    auto it = State().environment.find(TextArg(name));
    return it == State().environment.end() ? nullptr : it->second.c_str();
}

bool MemServices::IsInteractive() const {
    if (auto code = Hook("IsInteractive")) {
        return *code != 0;
    }
    return State().interactive;
}

bool MemServices::IsEnglishUnits() const {
    if (auto code = Hook("IsEnglishUnits")) {
        return *code != 0;
    }
    return State().englishUnits;
}

int MemServices::GetCustomerDefault(const char* name, bool& value) const {
    if (auto code = Hook("GetCustomerDefault")) {
        return *code;
    }
    auto it = State().customerDefaults.find(TextArg(name));
    // With no such default, value stays as the caller set it and 0 reports the miss.
    if (it == State().customerDefaults.end()) {
        return 0;
    }
    value = it->second;
    return 1;
}

int MemServices::BeginProgress() {
    if (auto code = Hook("BeginProgress")) {
        return *code;
    }
    State().progress.push_back(ProgressCall{"BeginProgress", "", 0, 0, 0});
    // The call is recorded even when progress is unavailable; only the answer, 1 or 0, tells the
    // caller.
    return State().progressAvailable ? 1 : 0;
}

void MemServices::EndProgress() {
    if (!Hook("EndProgress")) {
        State().progress.push_back(ProgressCall{"EndProgress", "", 0, 0, 0});
    }
}

int MemServices::SetProgress(const char* title, int low, int high, int value) {
    if (auto code = Hook("SetProgress")) {
        return *code;
    }
    State().progress.push_back(ProgressCall{"SetProgress", TextArg(title), low, high, value});
    return State().progressAvailable ? 1 : 0;
}

void MemServices::AddProcessArgument(const char* argument) {
    if (!Hook("AddProcessArgument")) {
        State().pendingArguments.push_back(TextArg(argument));
    }
}

// Uses up the pending arguments whatever the outcome: after adding "a" and "b", this spawn gets
// both and the next one starts with none, even if Hook returns a code here.
int MemServices::SpawnProcess(const char* executable, int& status, bool noWait, bool hidden) {
    SpawnRequest request{TextArg(executable), std::move(State().pendingArguments), noWait, hidden};
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    State().pendingArguments.clear();
    State().spawns.push_back(request);
    if (auto code = Hook("SpawnProcess")) {
        return *code;
    }
    if (State().launcher) {
        return State().launcher->Spawn(request, status);
    }
    // Without a launcher no process starts: the preset status is reported as a success.
    status = State().spawnStatus;
    return 1;
}

}  // namespace Memhost
