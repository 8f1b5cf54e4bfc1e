#include "cli/ShowLogCommand.h"

#include <memory>

#include "cli/ModuleLoader.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"

namespace OrviaHost {

namespace {

constexpr int kExitNotShown = 2;

}  // namespace

int ShowLogCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    auto showLog = module.ResolveAs<ModuleLoader::ShowLogFn>("ShowLog");
    if (showLog == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point ShowLog\n";
        return kExitNotShown;
    }
    const std::shared_ptr<Memhost::HostDb> db = Memhost::Samples::BuildCantilever();
    if (deck) {
        db->Dialog().strings["solverInputFileFullPath"] = *deck;
    }
    int answer = 0;
    {
        Memhost::MemMaster master(db);
        answer = showLog(&master, directory ? directory->c_str() : nullptr,
                         baseName ? baseName->c_str() : nullptr, type);
    }
    for (const std::string& line : db->Services().listing) {
        out << line << "\n";
    }
    for (const Memhost::ErrorBoxRecord& box : db->Services().errorBoxes) {
        err << box.title << ": " << box.message << "\n";
    }
    return answer;
}

}  // namespace OrviaHost
