#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Memhost {
class HostDb;
}  // namespace Memhost

namespace OrviaHost {

class ModuleLoader;

// `orvia-host import DECK`: fills the import dialog of an empty in-memory host
// ("solverInputFileFullPath" = DECK, the other items from --option NAME=VALUE), calls the
// module's Import as the host does, and prints the status lines as they come, then what the host
// now holds and the import listing (through the module's ShowLog, type 3). With --export OUT the
// imported model is exported again to OUT (a direct Export call).
//
// Import answers -1 whether it finished or gave up, so the exit code reads how the module says
// the import ended (ImportEnding) and its count of the deck's lines it did not hold as given
// (ImportFateCounts), never the words of a status line: 0 when it was done ("Importing Abaqus
// deck data is done") with every line held (notes leave it 0), 5 when it was done but changed,
// left out or refused lines of the deck (each reported on the error stream and in the listing;
// the listing's summary and ledger show the same count), 1 when it was not done ("Abaqus
// Importer aborted." or "Problems Importing Abaqus deck", or a failed --export), 2 when Import
// answered 1 (a failure caught), 64 for a bad command line.
class ImportCommand {
  public:
    std::optional<std::string> deck;
    std::optional<std::string> exportDeck;
    std::vector<std::pair<std::string, std::string>> options;

    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const;

    // An empty in-memory host, ready for an import into a new FEM and SIM.
    static std::shared_ptr<Memhost::HostDb> NewHost();
    // Imports the deck into db with the dialog items given; prints the status lines as the module
    // shows them (progress to out, anything else to err) and answers the exit code above (64
    // for a bad dialog item, 3 for a module without Import).
    static int ImportInto(const ModuleLoader& module, const std::shared_ptr<Memhost::HostDb>& db,
                          const std::string& deck,
                          const std::vector<std::pair<std::string, std::string>>& options,
                          std::ostream& out, std::ostream& err);

    // Sets the import dialog item from its command-line text; false with the reason in error.
    static bool SetDialogItem(Memhost::HostDb& db, const std::string& name,
                              const std::string& value, std::string& error);
    // What the host holds: nodes, elements by type, and the entities of each kind.
    static void PrintHostContents(const Memhost::HostDb& db, std::ostream& out);
    static void Describe(std::ostream& out);
};

}  // namespace OrviaHost
