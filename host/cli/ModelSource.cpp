/*
 * Supplies the other commands with a model, either a sample built by the caller's function or a
 * deck run through ImportCommand. Open makes the choice and remembers the import's exit code;
 * Finish merges that code with the command's own, so it belongs after a successful Open.
 */
#include "cli/ModelSource.h"

#include <sys/stat.h>

#include "cli/ImportCommand.h"
#include "cli/ModuleLoader.h"
#include "memhost/HostDb.h"

namespace OrviaHost {

namespace {

// A file as it stands: a listing made new (renamed into place) is another file.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    long long seconds = 0;
    long nanoseconds = 0;
    // Two absent files compare equal, as both stamps keep their default values.
    bool operator==(const FileStamp& other) const {
        return exists == other.exists && device == other.device && inode == other.inode &&
               seconds == other.seconds && nanoseconds == other.nanoseconds;
    }
};

FileStamp StampOf(const std::string& path) {
    struct stat status {};
    // lstat does not follow links, so a symbolic link, like a directory, counts as no listing.
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    return {true, status.st_dev, status.st_ino, static_cast<long long>(status.st_mtim.tv_sec),
            status.st_mtim.tv_nsec};
}

// The import's listing beside the deck: the deck's extension replaced by ".lis" (appended to a
// deck named *.lis), as the module names it.
std::string ListingPathOf(const std::string& deck) {
    // A dot counts as an extension only after the last slash: "a/deck.inp" gives "a/deck.lis",
    // while "run.2/deck" gives "run.2/deck.lis". For "deck.lis" the result would be the deck
    // itself, so it becomes "deck.lis.lis".
    const std::size_t slash = deck.find_last_of('/');
    const std::size_t dot = deck.find_last_of('.');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string path = (extension ? deck.substr(0, dot) : deck) + ".lis";
    return path == deck ? deck + ".lis" : path;
}

}  // namespace

std::shared_ptr<Memhost::HostDb> ModelSource::Open(const ModuleLoader& module, const char* command,
                                                   SampleBuilder buildSample, std::ostream& out,
                                                   std::ostream& err, int& exitCode) {
    const std::string deckOption = std::string(command) == "export" ? "--from-deck" : "--deck";
    // Set ahead so that each refusal before the import returns the usage code.
    exitCode = kExitUsage;
    // The two sides are equal when both sources are given or neither is, so one test refuses both
    // cases.
    if (sample.empty() == !deck.has_value()) {
        err << "orvia-host: " << command << " needs either --sample NAME or " << deckOption
            << " PATH (see orvia-host help " << command << ")\n";
        return nullptr;
    }
    if (!deck) {
        if (!importOptions.empty()) {
            err << "orvia-host: --import-option sets an item of the import of " << deckOption
                << " PATH; a sample is not imported\n";
            return nullptr;
        }
        std::string error;
        std::shared_ptr<Memhost::HostDb> db = buildSample(sample, error);
        if (db == nullptr) {
            err << "orvia-host: " << error << "\n";
            return nullptr;
        }
        exitCode = 0;
        return db;
    }
    std::shared_ptr<Memhost::HostDb> db = ImportCommand::NewHost();
    const std::string listing = ListingPathOf(*deck);
    // Must be taken before the import runs, or a listing left by an earlier run could not be told
    // from a new one.
    const FileStamp before = StampOf(listing);
    importExitCode_ = ImportCommand::ImportInto(module, db, *deck, importOptions, out, err);
    exitCode = kExitDeckNotImported;
    // A deck with parts left out is still a usable model; its code is kept for Finish.
    if (importExitCode_ != 0 && importExitCode_ != kExitPartsLeftOut) {
        // The listing is named only when this import wrote it (a deck that cannot be opened
        // gets none, and an earlier one beside it is another run's).
        const FileStamp after = StampOf(listing);
        err << "orvia-host: the import of " << *deck << " did not bring the deck in; " << command
            << " does not run ("
            << (after.exists && !(after == before) ? "see its listing " + listing
                                                   : std::string("named above; no listing was "
                                                                 "written"))
            << ")\n";
        return nullptr;
    }
    exitCode = 0;
    return db;
}

int ModelSource::Finish(int commandExitCode) const {
    // The command's own failure wins: command 1 and import 5 give 1, command 0 and import 5 give
    // 5.
    return commandExitCode == 0 ? importExitCode_ : commandExitCode;
}

std::string ModelSource::Describe() const {
    return deck ? "the deck " + *deck : "the sample " + sample;
}

}  // namespace OrviaHost
