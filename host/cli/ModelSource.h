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

// Where the model of check, mass, query and export comes from: a built-in sample (--sample NAME)
// or a user's deck imported into an empty in-memory host first (--deck PATH; export: --from-deck
// PATH, its --deck being the deck it writes), with the import dialog's items
// (--import-option NAME=VALUE). The entry point then runs on that same host.
class ModelSource {
  public:
    using SampleBuilder = std::shared_ptr<Memhost::HostDb> (*)(const std::string&, std::string&);

    std::string sample;
    std::optional<std::string> deck;
    std::vector<std::pair<std::string, std::string>> importOptions;

    // The host holding the model, or null with exitCode set: 64 for a bad command line (neither
    // or both sources, an unknown sample, import options without a deck), 7 when the import did
    // not bring the deck in (a code of its own: check's 1 and 2 are its verdicts). What the
    // import shows is printed as it comes.
    std::shared_ptr<Memhost::HostDb> Open(const ModuleLoader& module, const char* command,
                                          SampleBuilder buildSample, std::ostream& out,
                                          std::ostream& err, int& exitCode);

    // The exit code of a command that ran over the model: a command that succeeded (0) over a
    // deck whose import passed over or refused lines answers that code instead.
    int Finish(int commandExitCode) const;

    // "the sample NAME" or "the deck PATH", for messages.
    std::string Describe() const;
    // Whether the model came from a deck (whose numbers keep the deck's units).
    bool FromDeck() const { return deck.has_value(); }

  private:
    int importExitCode_ = 0;
};

}  // namespace OrviaHost
