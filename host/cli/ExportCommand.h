#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/ModelSource.h"

namespace Memhost {
class HostDb;
}  // namespace Memhost

namespace OrviaHost {

class ModuleLoader;

// `orvia-host export`: builds a sample model in the in-memory host, or imports a deck
// (--from-deck), and calls the module's Export as the host does, directly (the default) or as the
// export dialog (--dialog) with the dialog's items set by --option name=value. Prints the status
// line the module showed, and on failure the reason.
class ExportCommand {
  public:
    // The options of the command line that belong to export.
    ModelSource source;
    std::optional<std::string> deck;
    bool dialog = false;
    std::vector<std::pair<std::string, std::string>> options;

    // Runs Export of the loaded module. Exit codes: 0 the deck was written whole, 5 written
    // without items it could not write (or from a deck whose import left lines out), 1 the
    // module answered a failure, 64 a bad sample or option.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err);

    // Calls Export over the host's model (direct, or as the dialog) to deck (null: the module's
    // default, or the dialog's path) and prints the outcome: the status line to out when the
    // deck was written whole; else the status line, the system log and the diagnostics file's
    // path to err. Answers 0, 5 or 1 as above (3 for a module without Export).
    static int ExportModel(const ModuleLoader& module, const std::shared_ptr<Memhost::HostDb>& db,
                           bool direct, const std::optional<std::string>& deck, std::ostream& out,
                           std::ostream& err);

    // The sample of that name ("cantilever", "shell-plate", "box-hex:N", "box-tet:N"), or null
    // with the reason in error.
    static std::shared_ptr<Memhost::HostDb> BuildSample(const std::string& name,
                                                        std::string& error);
    // Sets the dialog item from its command-line text; false with the reason in error for an
    // unknown item or a value of the wrong kind.
    static bool SetDialogItem(Memhost::HostDb& db, const std::string& name,
                              const std::string& value, std::string& error);

    // The help text's lines on samples and dialog items.
    static void Describe(std::ostream& out);
};

}  // namespace OrviaHost
