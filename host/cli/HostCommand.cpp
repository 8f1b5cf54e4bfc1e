/*
 * Reads the command line of the host tool, checks it against two tables and runs one command on
 * the loaded module. Options may stand before the command they belong to, so parsing goes in two
 * passes: TakeOption stores each one in given_ as Run walks the arguments, and once the command is
 * known Distribute checks that they belong to it and copies their values into the command objects.
 * Help is answered without loading the module. Otherwise the module is loaded, must accept the
 * host version, and is then handed to the chosen command, whose result becomes the exit code.
 */
#include "cli/HostCommand.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>

#include "cli/ModuleLoader.h"
#include "cli/ParseText.h"

#ifndef ORVIA_DEFAULT_MODULE
// Used when neither --module nor a non-empty ORVIA_MODULE names a module; a build can define its
// own value.
#define ORVIA_DEFAULT_MODULE "liborvia_abaqus.so"
#endif

namespace OrviaHost {

namespace {

#ifndef ORVIA_BUILD_VERSION
// The text --version prints when the build does not define one.
#define ORVIA_BUILD_VERSION "unknown"
#endif

// The options of the commands: whether they take a value, whether they may be given more than
// once, and the commands they belong to.
struct CommandOption {
    // Compared as a whole, dashes included, so "--deck=a.inp" matches no row and Run reports it as
    // an unknown option.
    const char* name;
    // When false, TakeOption stores the option with an empty value and leaves the next argument to
    // be read on its own.
    bool takesValue;
    // When false, a second mention ends the run with a usage error; when true, Distribute gets
    // every mention in the order given.
    bool repeatable;
    // Checked in Distribute, not while parsing, because the command may come after the option.
    std::set<std::string> commands;
};

// A new option needs a row here and a branch in Distribute: with the row alone it would be
// accepted and have no effect. An option that names a path must also join the path test there.
// --module and --host-version have no rows because they go with any command; TakeOption handles
// them by name.
const CommandOption kCommandOptions[] = {
    {"--sample", true, false, {"export", "check", "mass", "solve", "query"}},
    {"--deck", true, false, {"export", "check", "mass", "query", "showlog", "solve"}},
    {"--from-deck", true, false, {"export"}},
    {"--import-option", true, true, {"export", "check", "mass", "query"}},
    {"--dialog", false, false, {"export"}},
    {"--option", true, true, {"export", "mass", "import"}},
    {"--export", true, false, {"import"}},
    {"--mode", true, false, {"check"}},
    {"--flags", true, false, {"check"}},
    {"--batch", false, false, {"check", "solve"}},
    {"--customer-default", true, true, {"check"}},
    {"--type", true, false, {"showlog"}},
    {"--dir", true, false, {"showlog"}},
    {"--base", true, false, {"showlog"}},
    {"--foreground", false, false, {"solve"}},
    {"--param", true, true, {"solve"}},
    {"--env", true, true, {"solve"}},
    {"--kind", true, false, {"query"}},
    {"--ids", true, true, {"query"}},
    {"--ids-file", true, true, {"query"}},
};

// One command: its synopsis and its help text (what it does, its options, its exit codes).
struct CommandHelp {
    // The word typed on the command line, which FindHelp matches exactly.
    const char* name;
    // Printed as it stands, so it carries its own indentation and ends with a line break.
    const char* text;
    // Prints further lines, such as samples and dialog items; null when the command has none. It
    // is called only when help is printed, after the exit codes.
    void (*extra)(std::ostream&);
};

// This is also the list of known commands: Run refuses a name without a row here. A new command
// needs both a row and its own branch at the end of Run, since a name without a branch falls
// through to the version report. The rows appear in the general help in this order. "help" has no
// row because Run answers it before the lookup.
const CommandHelp kCommandHelp[] = {
    {"version",
     "  version    report the module's interface version and whether it accepts this host\n",
     nullptr},
    {"import",
     "  import DECK [--option NAME=VALUE ...] [--export OUT]\n"
     "             import an Abaqus deck into an empty in-memory host as the import dialog\n"
     "             does; prints the status lines as they come, what the host holds and the\n"
     "             import listing. ABAQUS_DEBUG and the KESTI_ import variables of this process\n"
     "             are taken over into the host's environment. The host keeps the deck's\n"
     "             numbers as they are (units item \"none\"; see below).\n"
     "    --option NAME=VALUE   set an item of the import dialog (repeatable; listed below)\n"
     "    --export OUT          export the imported model again to OUT (the round trip)\n"
     "    exits 0 when the import was done and clean, 5 when it was done but passed over or\n"
     "    refused lines or records of the deck (each named on stderr; with --export, also\n"
     "    when the export left items out) or left the host a target on a node or element it\n"
     "    does not hold (a fault of the module, named on stderr), 1 when it gave up or the\n"
     "    export failed, 2 on a caught failure\n",
     &ImportCommand::Describe},
    {"check",
     "  check (--sample NAME | --deck PATH) [--mode N] [--flags N] [--batch]\n"
     "        [--customer-default NAME=true|false ...] [--import-option NAME=VALUE ...]\n"
     "             run the model setup check; prints the listing window, the system log and\n"
     "             the counters\n"
     "    --sample NAME         a built-in model (see export)\n"
     "    --deck PATH           a deck, imported first (--import-option sets its dialog items)\n"
     "    --mode N              1 adds the detail lines\n"
     "    --flags N             bit 0 silences the normal messages\n"
     "    --batch               a batch host (the system log takes every line)\n"
     "    --customer-default NAME=true|false   a customer default the host knows\n"
     "    exits with the verdict: 0 clean, 1 warnings, 2 errors; 5 when the check of a\n"
     "    --deck was clean but its import passed lines or records of the deck over; 6 when\n"
     "    the check failed, 7 when the deck could not be imported (the check did not run)\n",
     nullptr},
    {"mass",
     "  mass (--sample NAME | --deck PATH) [--option NAME=VALUE ...]\n"
     "             compute the mass properties; prints each value with its unit (a deck's\n"
     "             numbers keep the deck's units) and the point the inertias are taken about\n"
     "             (the origin of the global system)\n"
     "    --sample NAME         a built-in model (box-hex:N is a steel cube of N^3 bricks)\n"
     "    --deck PATH           a deck, imported first (--import-option sets its dialog items)\n"
     "    --option NAME=VALUE   Subset=0|1|2, \"Subset Element List\"=3,5, \"keyin "
     "temperature\"=T\n"
     "    exits 0 when computed, 1 on failure, 7 when the deck could not be imported\n",
     nullptr},
    {"query",
     "  query (--sample NAME | --deck PATH) [--kind N] (--ids LIST | --ids-file PATH ...)\n"
     "             ask the module's element query; prints one line per element: its id and\n"
     "             its values\n"
     "    --sample NAME         a built-in model (see export)\n"
     "    --deck PATH           a deck, imported first (--import-option sets its dialog items)\n"
     "    --kind N              0 material orientations (one direction for shells, two for\n"
     "                          solids), 1 corner thicknesses (default), 2 shell offsets\n"
     "    --ids LIST            the element ids, as 3,5,8\n"
     "    --ids-file PATH       the element ids of a file, one or many on a line (commas or\n"
     "                          blanks between them); --ids and --ids-file add up\n"
     "    exits 0 when the module answered, 1 when it did not (said in words on stderr), 7\n"
     "    when the deck could not be imported\n",
     nullptr},
    {"export",
     "  export (--sample NAME | --from-deck PATH) [--deck OUT] [--dialog [--option NAME=VALUE]]\n"
     "             export a model as an Abaqus deck; prints the status line the module showed,\n"
     "             and on failure the reason (the system log, the .diag file beside the deck)\n"
     "    --sample NAME         a built-in model (below)\n"
     "    --from-deck PATH      a deck, imported first (--import-option sets its dialog items)\n"
     "    --deck OUT            the deck to write (default: exporter.inp in $KESTI_TMP_DIR,\n"
     "                          else $TMPDIR, else /tmp); relative to the working directory\n"
     "    --dialog              export as the export dialog does, not as a direct call\n"
     "    --option NAME=VALUE   set an item of the export dialog (with --dialog; repeatable)\n"
     "    exits 0 when the deck was written whole, 5 when it was written without items it\n"
     "    could not write, 1 when no deck was written or its .diag could not be (no space, the\n"
     "    file size limit), 7 when the deck of --from-deck could not be imported\n",
     &ExportCommand::Describe},
    {"solve",
     "  solve --deck PATH [--sample NAME] [--foreground] [--batch] [--param NAME=VALUE ...]\n"
     "        [--env NAME=VALUE ...]\n"
     "             run the module's Solve on a deck through the real process launcher (the\n"
     "             solver starts in the deck's folder); the model's active solution carries\n"
     "             the solver parameters. Without --foreground the job runs in the background\n"
     "             and its output goes to <deck folder>/<deck name>.out\n"
     "    --deck PATH           the input deck to solve (required)\n"
     "    --sample NAME         the model whose active solution is used (default cantilever)\n"
     "    --foreground          run the job in the foreground and wait for it\n"
     "    --batch               a host without a user (not interactive)\n"
     "    --param NAME=VALUE    set a solver parameter of the active solution (repeatable)\n"
     "    --env NAME=VALUE      set a variable of the host's environment (repeatable; the\n"
     "                          KESTI_ variables of this process are taken over first)\n"
     "    exits 0 when Solve answered 0, 1 when it failed (-999), 2 for any other answer\n",
     &SolveCommand::Describe},
    {"showlog",
     "  showlog --type N [--dir D] [--base B] [--deck PATH]\n"
     "             show a file of a solver run in the listing window\n"
     "    --type N              1 data-file messages, 2 export diagnostics (with --dir),\n"
     "                          3 import listing, 4 export diagnostics (beside --deck)\n"
     "    --dir D               the run's directory\n"
     "    --base B              the run's base name (default: the last export's)\n"
     "    --deck PATH           the dialog's deck path, for types 3 and 4\n"
     "    exits with the module's answer: 0 shown (type 1: the run completed without\n"
     "    errors), 1 the listing or diagnostics file missing or no regular file, 2 type 1:\n"
     "    the data file missing, no regular file or unreadable (named on stdout), or a\n"
     "    failure, 8 type 1: the run did not complete (no completion line of the solver)\n"
     "    or reported errors\n",
     nullptr},
};

// Shared by the general help and the help of a single command. The numbers are plain text, not
// built from the kExit constants, so a changed exit code has to be changed here as well.
const char* const kStreamsAndExitCodes =
    "streams:\n"
    "  stdout   the listing window, the results, the status lines that show progress\n"
    "  stderr   warnings and errors: the module's messages and error boxes, the lines of a deck\n"
    "           the import passed over or refused, the reasons of a failed export or solve,\n"
    "           and the command-line errors\n"
    "\n"
    "exit codes (each command's own are above):\n"
    "  0    done\n"
    "  1    the module reported a failure\n"
    "  3    the module cannot be loaded or lacks the entry point\n"
    "  4    the module refused this host's version\n"
    "  5    done, but parts were left out: the import passed over or refused lines of the\n"
    "       deck (also after check, mass, query and export of a --deck that succeeded), or\n"
    "       the export wrote the deck without items it could not write\n"
    "  6    check: the model check did not complete\n"
    "  7    check, mass, query, export: the deck of --deck (--from-deck) could not be\n"
    "       imported, and the command did not run\n"
    "  8    showlog --type 1: the run did not complete or reported errors\n"
    "  64   the command line is wrong\n";

// The result points into the static table, so it stays valid and nobody frees it; null means the
// command is unknown. The comparison is by content and exact, so abbreviations do not match.
const CommandHelp* FindHelp(const std::string& name) {
    for (const CommandHelp& help : kCommandHelp) {
        if (name == help.name) {
            return &help;
        }
    }
    return nullptr;
}

// Null for --module and --host-version as well as for unknown names, so a caller has to tell those
// two apart itself, as TakeOption does.
const CommandOption* FindOption(const std::string& name) {
    for (const CommandOption& option : kCommandOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// NAME=VALUE split at the first '='; false without a name.
bool SplitAssignment(const std::string& text, std::pair<std::string, std::string>& item) {
    // An '=' at position 0 means the name is empty, as in "=5", and is refused just like text
    // without any '='.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        return false;
    }
    // Later '=' signs stay in the value: "A=B=C" gives "A" and "B=C". "A=" is accepted and gives
    // an empty value.
    item = {text.substr(0, equals), text.substr(equals + 1)};
    return true;
}

}  // namespace

// Writes to whichever stream the caller picks: out when help was asked for, err when the command
// is missing. The 0 it returns fits only the first case, so Run ignores it in the second and
// returns kExitUsage.
int HostCommand::Usage(std::ostream& out) const {
    out << "usage: orvia-host [--module PATH] [--host-version N] COMMAND [OPTIONS]\n"
           "       orvia-host help [COMMAND] | COMMAND --help | --help | --version\n"
           "\n"
           "Loads the Abaqus interface module as the Orvia host does and runs COMMAND on the\n"
           "in-memory stand-in host: on a built-in sample, or on a user's deck that it imports\n"
           "first. The stand-in's samples are built in millimetre, kilogram, second and\n"
           "milli-newton; an imported deck keeps its numbers as the deck gives them.\n"
           "\n"
           "options:\n"
           "  --module PATH       the module's shared library (default: $ORVIA_MODULE, else\n"
           "                      the library of this build)\n"
           "  --host-version N    the interface version this host reports (default 80003)\n"
           "  --version           this build's version and the module interface version\n"
           "  --help              this text\n"
           "\n"
           "commands:\n";
    for (const CommandHelp& help : kCommandHelp) {
        out << help.text << "\n";
    }
    out << kStreamsAndExitCodes;
    // A second pass over the table puts the lists of samples and dialog items behind the exit
    // codes, which keeps the command summaries together.
    for (const CommandHelp& help : kCommandHelp) {
        if (help.extra != nullptr) {
            out << "\n";
            help.extra(out);
        }
    }
    return 0;
}

// Needs its own test for an unknown command, because Run gets here for "help NAME" and "NAME
// --help" before it has checked the name. No module is loaded on this path.
int HostCommand::CommandUsage(const std::string& command, std::ostream& out,
                              std::ostream& err) const {
    const CommandHelp* help = FindHelp(command);
    if (help == nullptr) {
        err << "orvia-host: unknown command '" << command << "' (see orvia-host --help)\n";
        return kExitUsage;
    }
    out << "usage: orvia-host [--module PATH] [--host-version N] COMMAND [OPTIONS]\n\n"
        << help->text << "\n"
        << kStreamsAndExitCodes;
    if (help->extra != nullptr) {
        out << "\n";
        help->extra(out);
    }
    return 0;
}

// Returns false only when args[i] is not an option it knows; the caller then treats it as an
// operand or an error. True means the argument was dealt with, which includes a failure: the
// caller must look at exitCode, which is set only on errors. When a value is taken, i is moved
// onto it, so the caller's loop goes on behind it.
bool HostCommand::TakeOption(const std::vector<std::string>& args, std::size_t& i,
                             std::ostream& err, int& exitCode) {
    const std::string& arg = args[i];
    const CommandOption* option = FindOption(arg);
    const bool global = arg == "--module" || arg == "--host-version";
    if (option == nullptr && !global) {
        return false;
    }
    const bool repeatable = option != nullptr && option->repeatable;
    // The name is recorded only when the option is not repeatable, because the test stops at the
    // first condition otherwise. "--deck a --deck b" fails at the second --deck, while "--ids 3
    // --ids 5" passes.
    if (!repeatable && !taken_.insert(arg).second) {
        err << "orvia-host: " << arg << " is given twice; it takes one "
            << (option != nullptr && !option->takesValue ? "mention" : "value") << "\n";
        exitCode = kExitUsage;
        return true;
    }
    if (option != nullptr && !option->takesValue) {
        // The empty value keeps flags in the same list as the other options; Distribute looks only
        // at their names.
        given_.emplace_back(arg, "");
        return true;
    }
    // Without this test an option at the end of the line would read past the end of args.
    if (i + 1 >= args.size()) {
        err << "orvia-host: " << arg << " needs a value\n";
        exitCode = kExitUsage;
        return true;
    }
    // The next argument is taken whatever it looks like. That lets "--host-version -1" work, but
    // also makes "--deck --batch" store "--batch" as the value of --deck. arg still refers to the
    // option's name after i has moved.
    const std::string& value = args[++i];
    std::string refused;
    if (arg == "--module" && !PathValueAccepted(arg, value, refused)) {
        // The module is a file as every path option names one: "-" is refused the same way.
        err << "orvia-host: " << refused << "\n";
        exitCode = kExitUsage;
    } else if (arg == "--module") {
        modulePath_ = value;
    } else if (arg == "--host-version") {
        // The two global options are written straight to their members and never enter given_.
        // Distribute relies on this, since it looks up each stored name in the table without a
        // null test.
        if (!ParseInt(value, hostVersion_)) {
            err << "orvia-host: --host-version needs a whole number, not '" << value << "'\n";
            exitCode = kExitUsage;
        }
    } else {
        given_.emplace_back(arg, value);
    }
    return true;
}

// Copies the stored options into the command objects in the order given, stopping at the first bad
// one with its reason on err. The objects may then be partly filled, so Run must not go on after
// false. An option shared by several commands is written to all of them, which does no harm
// because only one command runs.
bool HostCommand::Distribute(const std::string& command, std::ostream& err) {
    for (const auto& item : given_) {
        const std::string& name = item.first;
        const std::string& value = item.second;
        // The lookup cannot give null here: TakeOption stores only names it found in the same
        // table.
        if (FindOption(name)->commands.count(command) == 0) {
            err << "orvia-host: " << name << " does not belong to " << command
                << " (see orvia-host help " << command << ")\n";
            return false;
        }
        // These options name files or folders (PathValueAccepted).
        std::string refused;
        if ((name == "--deck" || name == "--from-deck" || name == "--export" ||
             name == "--ids-file" || name == "--dir") &&
            !PathValueAccepted(name, value, refused)) {
            err << "orvia-host: " << refused << "\n";
            return false;
        }
        // Only the branches that parse numbers change this; the others either succeed or return
        // with a message of their own.
        bool ok = true;
        std::pair<std::string, std::string> assignment;
        if (name == "--sample") {
            export_.source.sample = check_.source.sample = mass_.source.sample = solve_.sample =
                query_.source.sample = value;
        } else if (name == "--deck") {
            // The deck export writes, showlog shows the files of and solve runs; the deck the
            // other commands import.
            export_.deck = showLog_.deck = solve_.deck = value;
            check_.source.deck = mass_.source.deck = query_.source.deck = value;
        } else if (name == "--from-deck") {
            export_.source.deck = value;
        } else if (name == "--dialog") {
            export_.dialog = true;
        } else if (name == "--option" || name == "--customer-default" || name == "--param" ||
                   name == "--env" || name == "--import-option") {
            // Only the form is checked here. Whether the name and the value mean anything is left
            // to the command that receives them.
            if (!SplitAssignment(value, assignment)) {
                err << "orvia-host: " << name << " needs NAME=VALUE, not '" << value << "'\n";
                return false;
            }
            if (name == "--import-option") {
                // The four commands that can import a deck before their own work each hold a
                // source, and each gets the pair. The import command is not among them: it takes
                // its dialog items through --option.
                for (ModelSource* source :
                     {&export_.source, &check_.source, &mass_.source, &query_.source}) {
                    source->importOptions.push_back(assignment);
                }
                continue;
            }
            // --option goes to a different list for each command, which is why this method needs
            // the command's name. The last arm is left for export, as the membership test above
            // has let --option through only for mass, import and export. All arms must be of one
            // type, so that the reference binds to the member itself and not to a temporary copy.
            auto& list = name == "--customer-default" ? check_.customerDefaults
                         : name == "--param"          ? solve_.params
                         : name == "--env"            ? solve_.environment
                         : command == "mass"          ? mass_.options
                         : command == "import"        ? import_.options
                                                      : export_.options;
            list.push_back(assignment);
        } else if (name == "--export") {
            import_.exportDeck = value;
        } else if (name == "--mode") {
            ok = ParseInt(value, check_.mode);
        } else if (name == "--flags") {
            ok = ParseInt(value, check_.flags);
        } else if (name == "--batch") {
            check_.batch = solve_.batch = true;
        } else if (name == "--foreground") {
            solve_.foreground = true;
        } else if (name == "--type") {
            int type = 0;
            ok = ParseInt(value, type);
            showLog_.type = type;
        } else if (name == "--dir") {
            showLog_.directory = value;
        } else if (name == "--base") {
            showLog_.baseName = value;
        } else if (name == "--kind") {
            ok = ParseInt(value, query_.kind);
        } else if (name == "--ids") {
            // The ids are appended, not assigned, so "--ids 3,5 --ids 8" gives 3, 5, 8. A list
            // that does not parse is reported by the common test below, and the command does not
            // run.
            std::vector<int> listed;
            ok = ParseIntList(value, listed);
            query_.ids.insert(query_.ids.end(), listed.begin(), listed.end());
        } else if (name == "--ids-file") {
            std::string error;
            // This has its own message because a file can fail for several reasons, while the
            // common one below can only quote the path.
            if (!ReadIntListFile(value, query_.ids, error)) {
                err << "orvia-host: --ids-file: " << error << "\n";
                return false;
            }
        }
        // The common message for the options with numeric values, for example "--mode x".
        if (!ok) {
            err << "orvia-host: " << name << " does not take '" << value << "'\n";
            return false;
        }
    }
    return true;
}

// Parses first, then checks, then loads, so a wrong command line is reported even when the module
// cannot be loaded. The lists given_ and taken_ are not cleared here, so each command line needs a
// fresh object: on a second call a repeated --deck would count as given twice.
int HostCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* fromEnv = std::getenv("ORVIA_MODULE");
    // Set before the arguments are read, so that --module can overwrite it. An empty ORVIA_MODULE
    // counts as not set.
    modulePath_ = fromEnv != nullptr && *fromEnv != '\0' ? fromEnv : ORVIA_DEFAULT_MODULE;
    std::string command;
    std::vector<std::string> operands;
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before TakeOption and only remembered, so it works on either side of the command.
        // It is not seen where an option takes it as its value, as in "--option --help", and an
        // option error elsewhere on the line still ends the run first.
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        int exitCode = 0;
        if (TakeOption(args, i, err, exitCode)) {
            // A true answer may still be a failure, so the code has to be tested before going on.
            if (exitCode != 0) {
                return exitCode;
            }
            continue;
        }
        // "-" alone is an operand (the import refuses it as every path refuses it).
        if (arg.size() > 1 && arg[0] == '-') {
            err << "orvia-host: unknown option '" << arg << "' (see orvia-host --help)\n";
            return kExitUsage;
        }
        // The first argument that is neither an option nor an option's value is the command; later
        // ones are its operands. In "--deck a.inp check" the command is therefore "check".
        if (command.empty()) {
            command = arg;
        } else {
            operands.push_back(arg);
        }
    }
    // This comes before the --help test, so "help export --help" still shows the help of export.
    if (command == "help") {
        if (operands.size() > 1) {
            err << "orvia-host: help takes one command\n";
            return kExitUsage;
        }
        return operands.empty() ? Usage(out) : CommandUsage(operands.front(), out, err);
    }
    if (help) {
        return command.empty() ? Usage(out) : CommandUsage(command, out, err);
    }
    // Beside a command, --version prints these lines and the command still runs. Alone it becomes
    // the version command, which goes on to load the module and report its answer too, so it can
    // fail when the module is not there.
    if (version) {
        out << "orvia-host " << ORVIA_BUILD_VERSION << "\n"
            << "module interface version " << OrviaAbaqus::kInterfaceVersion
            << " (this build's orvia_abaqus.h)\n";
        if (command.empty()) {
            command = "version";
        }
    }
    if (command.empty()) {
        // Nothing was asked for, so the help goes to err and leaves out empty for a caller that
        // reads the results.
        Usage(err);
        return kExitUsage;
    }
    if (FindHelp(command) == nullptr) {
        err << "orvia-host: unknown command '" << command << "' (see orvia-host --help)\n";
        return kExitUsage;
    }
    // Import is the only command that takes an operand. Its path is tested here because operands
    // do not pass through given_, where Distribute tests the paths of options. Without an operand
    // import_.deck is left untouched.
    if (command == "import") {
        if (operands.size() > 1) {
            err << "orvia-host: import takes one deck, not " << operands.size() << " ('"
                << operands[0] << "', '" << operands[1] << "' ...)\n";
            return kExitUsage;
        }
        std::string refused;
        if (!operands.empty() && !PathValueAccepted("import", operands.front(), refused)) {
            err << "orvia-host: " << refused << "\n";
            return kExitUsage;
        }
        if (!operands.empty()) {
            import_.deck = operands.front();
        }
    } else if (!operands.empty()) {
        err << "orvia-host: " << command << " takes options only, not '" << operands.front()
            << "' (see orvia-host help " << command << ")\n";
        return kExitUsage;
    }
    // Has to follow the check of the command's name, since its messages send the user to that
    // command's help.
    if (!Distribute(command, err)) {
        return kExitUsage;
    }

    // Lives until Run returns, so the module object outlasts the command that is given a reference
    // to it.
    ModuleLoader module;
    if (!module.Load(modulePath_)) {
        err << "orvia-host: cannot load the module " << modulePath_ << ": " << module.Error()
            << "\n";
        return kExitNoModule;
    }
    auto moduleVersion = module.ResolveAs<OrviaAbaqus::ModuleVersionFn>("ModuleVersion");
    if (moduleVersion == nullptr) {
        err << "orvia-host: " << modulePath_ << " has no entry point ModuleVersion\n";
        return kExitNoModule;
    }
    int moduleInterface = 0;
    // Starts at 0, so a module that leaves it unwritten counts as having refused this host.
    int accepted = 0;
    moduleVersion(hostVersion_, &moduleInterface, &accepted);
    // Tested before any command runs, so no other entry point of a module that refused the version
    // is used here.
    if (accepted == 0) {
        err << "orvia-host: the module refused host version " << hostVersion_
            << " (the module's interface version is " << moduleInterface << ")\n";
        return kExitRefused;
    }
    if (command == "export") {
        return export_.Run(module, out, err);
    }
    if (command == "check") {
        return check_.Run(module, out, err);
    }
    if (command == "showlog") {
        return showLog_.Run(module, out, err);
    }
    if (command == "mass") {
        return mass_.Run(module, out, err);
    }
    if (command == "solve") {
        return solve_.Run(module, out, err);
    }
    if (command == "query") {
        return query_.Run(module, out, err);
    }
    if (command == "import") {
        return import_.Run(module, out, err);
    }
    // Only "version" gets this far, as the other names in the help table have returned above.
    // Loading and the version check have already succeeded, so only the result is left to print.
    out << "module interface version " << moduleInterface << " (" << modulePath_ << ")\n"
        << "host version " << hostVersion_ << " accepted\n";
    return 0;
}

}  // namespace OrviaHost
