/*
 * Runs the module's ModelCheck entry point on an in-memory model and turns the verdict into
 * printed text and an exit code. The customer defaults are parsed before the model is opened, so a
 * bad one ends the run early; they are stored in the model's services just before the call. The
 * same services state then carries the results back: the listing and system log are cleared
 * beforehand and printed afterwards, along with the two counters.
 */
#include "cli/CheckCommand.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ExportCommand.h"
#include "cli/ModuleLoader.h"
#include "cli/ParseText.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"

namespace OrviaHost {

namespace {

constexpr int kExitCheckFailed = 6;

}  // namespace

int CheckCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) {
    for (const auto& setting : customerDefaults) {
        bool value = false;
        if (!ParseBool(setting.second, value)) {
            err << "orvia-host: the customer default " << setting.first
                << " needs true or false, not '" << setting.second << "'\n";
            return kExitUsage;
        }
    }
    int exitCode = 0;
    const std::shared_ptr<Memhost::HostDb> db =
        source.Open(module, "check", &ExportCommand::BuildSample, out, err, exitCode);
    if (db == nullptr) {
        return exitCode;
    }
    Memhost::ServicesState& services = db->Services();
    // Entries that opening the model left here would otherwise be printed as results of the check.
    services.syslog.clear();
    services.listing.clear();
    services.interactive = !batch;
    for (const auto& setting : customerDefaults) {
        bool value = false;
        // The result needs no test: the loop at the top has already returned for any text
        // ParseBool refuses.
        ParseBool(setting.second, value);
        services.customerDefaults[setting.first] = value;
    }
    auto modelCheck = module.ResolveAs<OrviaAbaqus::ModelCheckFn>("ModelCheck");
    if (modelCheck == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point ModelCheck\n";
        return kExitNoModule;
    }
    int warnings = 0;
    int errors = 0;
    int verdict = 0;
    {
        // The block ends the master's life before the services are read for printing.
        Memhost::MemMaster master(db);
        verdict = modelCheck(&master, mode, flags, &warnings, &errors);
    }
    out << "== listing window\n";
    std::vector<std::string> shown;
    for (const std::string& entry : services.listing) {
        out << entry << "\n";
        // One listing entry may hold several lines, while the log is compared line by line, so
        // entries are split here.
        std::istringstream lines(entry);
        for (std::string line; std::getline(lines, line);) {
            shown.push_back(line);
        }
    }
    // A batch host's system log takes every line the listing window took as well: the summary is
    // printed once, and the system log shows only its lines of its own (the times).
    out << "== system log\n";
    std::istringstream syslog(services.SyslogText());
    // The index of the first listing line not yet met in the log. It only moves forward, so both
    // texts must hold the shared lines in the same order. With a listing of A, blank, B and a log
    // of A, T, B, the line A matches, T is printed while B keeps waiting, and B then matches.
    std::size_t next = 0;
    for (std::string line; std::getline(syslog, line);) {
        const bool blank = line.find_first_not_of(" \t") == std::string::npos;
        // Blank lines are passed over on both sides, so a difference in spacing cannot stop the
        // matching.
        while (next < shown.size() && shown[next].find_first_not_of(" \t") == std::string::npos) {
            ++next;
        }
        if (blank) {
            continue;
        }
        if (next < shown.size() && shown[next] == line) {
            ++next;
            continue;
        }
        out << line << "\n";
    }
    out << "== warnings " << warnings << ", errors " << errors << "\n";
    if (verdict == OrviaAbaqus::kCheckFailed) {
        for (const Memhost::ErrorBoxRecord& box : services.errorBoxes) {
            err << box.title << ": " << box.message << "\n";
        }
        err << "orvia-host: the model check of " << source.Describe() << " did not complete\n";
        return kExitCheckFailed;
    }
    if (verdict != OrviaAbaqus::kCheckClean) {
        err << "orvia-host: the model check of " << source.Describe() << " found "
            << (verdict == OrviaAbaqus::kCheckErrors ? "errors" : "warnings")
            << " (listed above)\n";
    }
    return source.Finish(verdict);
}

}  // namespace OrviaHost
