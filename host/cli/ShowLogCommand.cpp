#include "cli/ShowLogCommand.h"

#include <memory>

#include "cli/ModuleLoader.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"

namespace OrviaHost {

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
    if (answer == OrviaAbaqus::kShowLogFileMissing) {
        err << "orvia-host: showlog could not open a file of the run (named above)\n";
    } else if (answer != OrviaAbaqus::kShowLogShown) {
        err << "orvia-host: showlog could not read the file or failed (answer " << answer << ")\n";
    }
    return answer;
}

}  // namespace OrviaHost
