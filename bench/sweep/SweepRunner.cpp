// orvia-sweep-runner: the scaling sweep's decks (bench/scaling-sweep.sh), each imported into an
// empty stand-in host and exported again, all in one process that loads the module once, as a
// host application does over a session.
//
//   orvia-sweep-runner MODULE OUT DECK ...
//
// Each deck is imported as `orvia-host export --from-deck DECK --deck OUT` imports it and then
// exported to OUT (the same file for every deck). One line per deck on stdout: the import's and
// the export's exit codes ("DECK import export"). The sweep runs it under callgrind, which
// counts the instructions of each call of the module's Import and Export entries apart: a
// process a deck would count the program's start and the stand-in's schema, read once a
// process, many times over. Exits 1 when any deck failed to import or export, 2 on bad usage
// or a module that cannot be loaded.
#include <iostream>
#include <sstream>
#include <string>

#include "cli/ExportCommand.h"
#include "cli/HostCommand.h"
#include "cli/ImportCommand.h"
#include "cli/ModuleLoader.h"
#include "memhost/HostDb.h"
#include "orvia_abaqus.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: orvia-sweep-runner MODULE OUT DECK ...\n";
        return 2;
    }
    OrviaHost::ModuleLoader module;
    if (!module.Load(argv[1])) {
        std::cerr << "orvia-sweep-runner: cannot load " << argv[1] << ": " << module.Error()
                  << "\n";
        return 2;
    }
    auto moduleVersion = module.ResolveAs<OrviaAbaqus::ModuleVersionFn>("ModuleVersion");
    int accepted = 0;
    int moduleInterface = 0;
    if (moduleVersion != nullptr) {
        moduleVersion(OrviaHost::HostCommand::kHostVersion, &moduleInterface, &accepted);
    }
    if (accepted == 0) {
        std::cerr << "orvia-sweep-runner: the module does not accept this host\n";
        return 2;
    }
    const std::string out = argv[2];
    int failed = 0;
    for (int k = 3; k < argc; ++k) {
        // The module's messages go to a string: the sweep reads the listing, not the terminal.
        std::ostringstream messages;
        std::shared_ptr<Memhost::HostDb> db = OrviaHost::ImportCommand::NewHost();
        const int imported =
            OrviaHost::ImportCommand::ImportInto(module, db, argv[k], {}, messages, messages);
        int exported = -1;
        if (imported == 0 || imported == OrviaHost::kExitPartsLeftOut) {
            exported =
                OrviaHost::ExportCommand::ExportModel(module, db, true, out, messages, messages);
        }
        failed |= imported != 0 || exported != 0;
        std::cout << argv[k] << " " << imported << " " << exported << "\n";
    }
    return failed ? 1 : 0;
}
