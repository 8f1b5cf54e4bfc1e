#pragma once

#include <signal.h>

#include <string>

namespace PelmorOrvia {

// The files a run has made or moved and has yet to put in place: a new deck, listing or
// diagnostics file beside its path (removed when the run ends before it is renamed into place)
// and an earlier result set aside while a job starts (renamed back under its name).
//
// While one is pending, SIGINT, SIGTERM, SIGHUP (the terminal closed) and SIGXFSZ (a write past
// the file size limit) end the process cleanly:
// the handler removes every pending new file and renames every set-aside file back, then ends the
// process by the signal's default action (the exit status shows the signal as before). The handler
// makes only async-signal-safe calls (unlink, rename, sigaction, raise) over a fixed table that is
// written before an entry is marked in use. It is installed only over the default disposition
// (which ends the process anyway), never over a handler or an ignore the host set, and the earlier
// disposition is given back when no file is pending any more.
//
// A run that is killed outright (SIGKILL, a crash) leaves its pending files; a later run removes
// those of a process that is gone (SweepStaleFiles).

// Registers path; answers the entry's number, or -1 when the table is full (the file is made
// all the same, without the handler's care). `restoreTo` empty: a new file, removed by the
// handler; otherwise a file set aside, renamed back to restoreTo.
int AddPendingFile(const std::string& path, const std::string& restoreTo = std::string());
// The entry is done with (the file renamed into place, removed, or put back); -1 is ignored.
void RemovePendingFile(int entry);

// The name pattern of every file a run makes beside `name` in `folder` (folder "" or ending in
// "/"): "." + stem + "." + pid + "." + n + ".tmp", the stem the file name or, for a file name too
// long to take the additions, "orvia".
std::string PendingFileName(const std::string& folder, const std::string& name, int attempt);

// Removes, in `folder` ("" for the working folder), the files `name`'s pattern gives that a
// process which is no longer alive left (its pid in the name answers no signal): regular files
// only, never this process's, never through a link. Answers how many were removed.
int SweepStaleFiles(const std::string& folder, const std::string& name);

// While it lives, the signals the handler answers are held back (this thread's mask), so that
// files that change their fate together (the earlier results of a job that ended, removed
// instead of put back) do so as one step; a signal held back is taken when it goes.
class PendingSignalsHeld {
  public:
    PendingSignalsHeld();
    ~PendingSignalsHeld();
    PendingSignalsHeld(const PendingSignalsHeld&) = delete;
    PendingSignalsHeld& operator=(const PendingSignalsHeld&) = delete;

  private:
    sigset_t earlier_{};
    bool held_ = false;
};

// Whether a process of that id is alive (or may be: one of another user answers EPERM).
bool ProcessAlive(long pid);

}  // namespace PelmorOrvia
