#include "cli/CheckCommand.h"

#include <memory>

#include "cli/ExportCommand.h"
#include "cli/ModuleLoader.h"
#include "cli/ParseText.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"

namespace OrviaHost {

namespace {

constexpr int kExitCheckFailed = 3;

}  // namespace

int CheckCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    if (sample.empty()) {
        err << "orvia-host: check needs --sample NAME (see --help)\n";
        return kExitUsage;
    }
    std::string error;
    const std::shared_ptr<Memhost::HostDb> db = ExportCommand::BuildSample(sample, error);
    if (db == nullptr) {
        err << "orvia-host: " << error << "\n";
        return kExitUsage;
    }
    Memhost::ServicesState& services = db->Services();
    services.interactive = !batch;
    for (const auto& setting : customerDefaults) {
        bool value = false;
        if (!ParseBool(setting.second, value)) {
            err << "orvia-host: the customer default " << setting.first
                << " needs true or false, not '" << setting.second << "'\n";
            return kExitUsage;
        }
        services.customerDefaults[setting.first] = value;
    }
    auto modelCheck = module.ResolveAs<ModuleLoader::ModelCheckFn>("ModelCheck");
    if (modelCheck == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point ModelCheck\n";
        return kExitCheckFailed;
    }
    int warnings = 0;
    int errors = 0;
    int verdict = 0;
    {
        Memhost::MemMaster master(db);
        verdict = modelCheck(&master, mode, flags, &warnings, &errors);
    }
    out << "== listing window\n";
    for (const std::string& line : services.listing) {
        out << line << "\n";
    }
    out << "== system log\n" << services.SyslogText();
    out << "== warnings " << warnings << ", errors " << errors << "\n";
    return verdict < 0 ? kExitCheckFailed : verdict;
}

}  // namespace OrviaHost
