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

// `orvia-host export`: builds a sample model in the in-memory host and calls the module's Export
// as the host does, directly (the default) or as the export dialog (--dialog) with the dialog's
// items set by --option name=value. Prints the status line the module showed.
class ExportCommand {
  public:
    // The options of the command line that belong to export.
    std::string sample;
    std::optional<std::string> deck;
    bool dialog = false;
    std::vector<std::pair<std::string, std::string>> options;

    // True when any export option was given.
    bool Given() const { return !sample.empty() || deck || dialog || !options.empty(); }

    // Runs Export of the loaded module. Exit codes: 0 the deck was written (-1), 1 the module
    // answered a failure (-2 or anything else), 64 a bad sample or option.
    int Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const;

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
