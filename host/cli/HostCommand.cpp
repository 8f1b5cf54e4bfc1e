#include "cli/HostCommand.h"

#include <cstdlib>

#include "cli/ModuleLoader.h"

#ifndef ORVIA_DEFAULT_MODULE
#define ORVIA_DEFAULT_MODULE "liborvia_abaqus.so"
#endif

namespace OrviaHost {

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitNoModule = 3;
constexpr int kExitRefused = 4;

bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || parsed < -2147483647L || parsed > 2147483647L) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// The options that take a value.
const char* const kValueOptions[] = {"--module", "--host-version", "--sample", "--deck",
                                     "--option"};

bool TakesValue(const std::string& arg) {
    for (const char* option : kValueOptions) {
        if (arg == option) {
            return true;
        }
    }
    return false;
}

}  // namespace

int HostCommand::Usage(std::ostream& out) const {
    out << "usage: orvia-host [--module PATH] [--host-version N] COMMAND [OPTIONS]\n"
           "\n"
           "Loads the Abaqus interface module as the Orvia host does and runs COMMAND.\n"
           "\n"
           "commands:\n"
           "  version    report the module's interface version and whether it accepts this host\n"
           "  export     build a sample model in the in-memory host and export it as a deck;\n"
           "             prints the status line the module showed and exits 0 when the deck was\n"
           "             written, 1 when the module reported a failure\n"
           "\n"
           "options:\n"
           "  --module PATH       the module's shared library (default: $ORVIA_MODULE, else\n"
           "                      the library of this build)\n"
           "  --host-version N    the interface version this host reports (default 80003)\n"
           "  --help              this text\n"
           "\n"
           "export options:\n"
           "  --sample NAME       the model to export (below)\n"
           "  --deck PATH         the deck to write (default: exporter.inp in $KESTI_TMP_DIR,\n"
           "                      else $TMPDIR, else /tmp); a relative path is taken from the\n"
           "                      working directory\n"
           "  --dialog            export as the export dialog does, not as a direct call\n"
           "  --option NAME=VALUE set an item of the export dialog (with --dialog; repeatable)\n"
           "\n";
    ExportCommand::Describe(out);
    return 0;
}

bool HostCommand::TakeOption(const std::vector<std::string>& args, std::size_t& i,
                             std::ostream& err, int& exitCode) {
    const std::string& arg = args[i];
    if (arg == "--dialog") {
        export_.dialog = true;
        return true;
    }
    if (!TakesValue(arg)) {
        return false;
    }
    if (i + 1 >= args.size()) {
        err << "orvia-host: " << arg << " needs a value\n";
        exitCode = kExitUsage;
        return true;
    }
    const std::string& value = args[++i];
    if (arg == "--module") {
        modulePath_ = value;
    } else if (arg == "--host-version") {
        if (!ParseInt(value, hostVersion_)) {
            err << "orvia-host: --host-version needs a whole number, not '" << value << "'\n";
            exitCode = kExitUsage;
        }
    } else if (arg == "--sample") {
        export_.sample = value;
    } else if (arg == "--deck") {
        export_.deck = value;
    } else {
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos || equals == 0) {
            err << "orvia-host: --option needs NAME=VALUE, not '" << value << "'\n";
            exitCode = kExitUsage;
        } else {
            export_.options.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        }
    }
    return true;
}

int HostCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* fromEnv = std::getenv("ORVIA_MODULE");
    modulePath_ = fromEnv != nullptr && *fromEnv != '\0' ? fromEnv : ORVIA_DEFAULT_MODULE;
    std::string command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            return Usage(out);
        }
        int exitCode = 0;
        if (TakeOption(args, i, err, exitCode)) {
            if (exitCode != 0) {
                return exitCode;
            }
            continue;
        }
        if (!arg.empty() && arg[0] == '-') {
            err << "orvia-host: unknown option '" << arg << "' (see --help)\n";
            return kExitUsage;
        }
        if (!command.empty()) {
            err << "orvia-host: one command at a time: '" << command << "' and '" << arg << "'\n";
            return kExitUsage;
        }
        command = arg;
    }
    if (command.empty()) {
        Usage(err);
        return kExitUsage;
    }
    if (command != "version" && command != "export") {
        err << "orvia-host: unknown command '" << command << "' (see --help)\n";
        return kExitUsage;
    }
    if (command != "export" && export_.Given()) {
        err << "orvia-host: --sample, --deck, --dialog and --option belong to export\n";
        return kExitUsage;
    }

    ModuleLoader module;
    if (!module.Load(modulePath_)) {
        err << "orvia-host: cannot load the module " << modulePath_ << ": " << module.Error()
            << "\n";
        return kExitNoModule;
    }
    auto moduleVersion = module.ResolveAs<ModuleLoader::ModuleVersionFn>("ModuleVersion");
    if (moduleVersion == nullptr) {
        err << "orvia-host: " << modulePath_ << " has no entry point ModuleVersion\n";
        return kExitNoModule;
    }
    int version = 0;
    int accepted = 0;
    moduleVersion(hostVersion_, &version, &accepted);
    if (accepted == 0) {
        err << "orvia-host: the module refused host version " << hostVersion_
            << " (the module's interface version is " << version << ")\n";
        return kExitRefused;
    }
    if (command == "export") {
        return export_.Run(module, out, err);
    }
    out << "module interface version " << version << "\n"
        << "host version " << hostVersion_ << " accepted\n";
    return 0;
}

}  // namespace OrviaHost
