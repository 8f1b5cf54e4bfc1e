#include "cli/ModelSource.h"

#include "cli/ImportCommand.h"
#include "cli/ModuleLoader.h"
#include "memhost/HostDb.h"

namespace OrviaHost {

std::shared_ptr<Memhost::HostDb> ModelSource::Open(const ModuleLoader& module, const char* command,
                                                   SampleBuilder buildSample, std::ostream& out,
                                                   std::ostream& err, int& exitCode) {
    const std::string deckOption = std::string(command) == "export" ? "--from-deck" : "--deck";
    exitCode = kExitUsage;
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
    importExitCode_ = ImportCommand::ImportInto(module, db, *deck, importOptions, out, err);
    exitCode = kExitDeckNotImported;
    if (importExitCode_ != 0 && importExitCode_ != kExitPartsLeftOut) {
        err << "orvia-host: the import of " << *deck << " did not bring the deck in; " << command
            << " does not run (see the listing beside the deck)\n";
        return nullptr;
    }
    exitCode = 0;
    return db;
}

int ModelSource::Finish(int commandExitCode) const {
    return commandExitCode == 0 ? importExitCode_ : commandExitCode;
}

std::string ModelSource::Describe() const {
    return deck ? "the deck " + *deck : "the sample " + sample;
}

}  // namespace OrviaHost
