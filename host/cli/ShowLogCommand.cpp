/*
 * Checks the type and the entry point before building a host, then makes one ShowLog call over it
 * and reports what the call left in the host's services. Listing lines go to out; error boxes and
 * the closing explanation go to err. The answer picks that explanation and, apart from a failed
 * run, is itself the exit code.
 */
#include "cli/ShowLogCommand.h"

#include <memory>

#include "cli/ModuleLoader.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"

namespace OrviaHost {

namespace {
constexpr int kDataFileType = 1;
constexpr int kExitRunFailed = 8;
}  // namespace

int ShowLogCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    if (!type) {
        err << "orvia-host: showlog needs --type N: 1 the data file's messages or 2 the export "
               "diagnostics of a run (with --dir D [--base B]), 3 the import listing or 4 the "
               "export diagnostics beside a deck (with --deck PATH)\n";
        return kExitUsage;
    }
    auto showLog = module.ResolveAs<OrviaAbaqus::ShowLogFn>("ShowLog");
    if (showLog == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point ShowLog\n";
        return kExitNoModule;
    }
    const std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    if (deck) {
        db->Dialog().strings["solverInputFileFullPath"] = *deck;
    }
    int answer = 0;
    {
        // The master lives only for the call; db outlives it, so the listing and boxes can be read
        // afterwards.
        Memhost::MemMaster master(db);
        answer = showLog(&master, directory ? directory->c_str() : nullptr,
                         baseName ? baseName->c_str() : nullptr, *type);
    }
    for (const std::string& line : db->Services().listing) {
        out << line << "\n";
    }
    for (const Memhost::ErrorBoxRecord& box : db->Services().errorBoxes) {
        err << box.title << ": " << box.message << "\n";
    }
    // Serves the messages only: for an option not given, the module got a null pointer, not this
    // text.
    const std::string run = (directory ? *directory : std::string(".")) + "/" +
                            (baseName ? *baseName : std::string("<the last export's>"));
    if (answer == OrviaAbaqus::kShowLogFileMissing) {
        err << "orvia-host: showlog could not open the file it was to show (named above)\n";
    } else if (answer == OrviaAbaqus::kShowLogUnreadable && *type == kDataFileType) {
        // An unreadable answer for another type falls through to the general message, which prints
        // the number.
        err << "orvia-host: showlog could not read the data file " << run
            << ".dat (named above, with the reason)\n";
    } else if (answer == OrviaAbaqus::kShowLogRunFailed) {
        err << "orvia-host: the run " << run
            << " did not complete or reported errors (its messages are above)\n";
    } else if (answer != OrviaAbaqus::kShowLogShown) {
        err << "orvia-host: showlog failed (answer " << answer << ")\n";
    }
    // A failed run exits with 8 instead of the module's own number.
    return answer == OrviaAbaqus::kShowLogRunFailed ? kExitRunFailed : answer;
}

}  // namespace OrviaHost
