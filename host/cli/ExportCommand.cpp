/*
 * Exports a model through the module's Export entry point and judges the result from the answer,
 * the status lines and the diagnostics file. Run first tries the dialog options on a scratch host,
 * then opens the model, fills its real dialog when one is asked for, and hands over to
 * ExportModel. That method makes the call, sorts the messages between the two streams and chooses
 * the exit code. The sample tables serve both BuildSample and the help text, so a new row appears
 * in both.
 */
#include "cli/ExportCommand.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>

#include "cli/DialogItems.h"
#include "cli/ModuleLoader.h"
#include "cli/ParseText.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/samples/Cantilever.h"
#include "memhost/samples/ShellPlate.h"
#include "memhost/samples/UnitBox.h"

namespace OrviaHost {

namespace {

constexpr int kExitWritten = 0;

// The largest box: 200^3 cells (8 million bricks, 48 million tetrahedra).
constexpr int kMaxBoxCells = 200;

// A sample with a fixed size, chosen by its exact name.
struct SampleRow {
    const char* name;
    const char* description;
    std::shared_ptr<Memhost::HostDb> (*build)();
};

const SampleRow kSamples[] = {
    {"cantilever", "a steel cantilever of 40 C3D8 bricks, fixed at one end, a tip force",
     &Memhost::Samples::BuildCantilever},
    {"shell-plate", "a clamped aluminium plate of 48 S4R shells under pressure, two steps",
     &Memhost::Samples::BuildShellPlate},
};

// A sample whose size follows the prefix in its name, so its builder takes the cell count.
struct BoxRow {
    const char* prefix;
    const char* description;
    std::shared_ptr<Memhost::HostDb> (*build)(int);
};

const BoxRow kBoxes[] = {
    {"box-hex:", "a unit cube of N x N x N C3D8 bricks, one face fixed, the opposite pulled",
     &Memhost::Samples::BuildHexBox},
    {"box-tet:", "the same cube of C3D4 tetrahedra, six to a cell", &Memhost::Samples::BuildTetBox},
};

using ItemKind = DialogItemKind;

// The items --option accepts; a name outside this table is refused. OpenDialog also walks it to
// preset the toggles, so a toggle added here starts switched on.
const DialogItem kDialogItems[] = {
    {"units", ItemKind::kMenuIndex,
     "menu index: 0 SI, 1 BG, 2 MG, 3 BA, 4 MM, 5 CM, 6 IN, 7 GM, 8 MN, 9 none"},
    {"solverInputFileFullPath", ItemKind::kPath, "the deck path (default: --deck)"},
    {"subsetExportIndex", ItemKind::kWholeNumber,
     "0 whole model, 1 active mesh collectors, 2 the groups listed"},
    {"subsetExportGroups", ItemKind::kNumberList, "group labels, as 3,5"},
    {"exportSurfaces", ItemKind::kToggle, "1 or 0"},
    {"exportNodes", ItemKind::kToggle, "1 or 0"},
    {"exportElements", ItemKind::kToggle, "1 or 0"},
    {"exportMaterials", ItemKind::kToggle, "1 or 0"},
    {"exportLoads", ItemKind::kToggle, "1 or 0"},
    {"exportConstraints", ItemKind::kToggle, "1 or 0"},
    {"exportSimObjects", ItemKind::kToggle, "1 or 0"},
};

// The export dialog as a user leaves it for a whole-model export: no units chosen, every toggle
// but the surfaces on, and the deck path.
void OpenDialog(Memhost::HostDb& db, const std::optional<std::string>& deck) {
    Memhost::DialogOptions& dialog = db.Dialog();
    // Index 9 is the menu's entry for no unit system, which leaves the numbers as they stand.
    dialog.optionIndexes["units"] = 9;
    dialog.integers["subsetExportIndex"] = 0;
    for (const DialogItem& item : kDialogItems) {
        if (item.kind == ItemKind::kToggle) {
            dialog.bools[item.name] = std::string(item.name) != "exportSurfaces";
        }
    }
    // Without a deck the path item stays absent rather than empty, which lets Run tell that nobody
    // set it.
    if (deck) {
        dialog.strings["solverInputFileFullPath"] = *deck;
    }
}

// The diagnostics file the module writes beside a deck: the deck path without the extension of
// its file name, then ".diag" (a deck named "*.diag" keeps its name and gets ".diag" appended).
std::string DiagnosticsPathOf(const std::string& deck) {
    // A dot counts as the start of an extension only after the last slash. For run.inp the result
    // is run.diag, while for /a.b/deck the dot belongs to the directory and the result is
    // /a.b/deck.diag.
    const std::size_t slash = deck.find_last_of('/');
    const std::size_t dot = deck.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    // Replacing the extension of a deck already named *.diag would give the deck's own path, so
    // the ending is appended instead: run.diag gives run.diag.diag.
    if (!hasExtension || deck.compare(dot, std::string::npos, ".diag") == 0) {
        return deck + ".diag";
    }
    return deck.substr(0, dot) + ".diag";
}

}  // namespace

// Looks for an exact name first, then for a box prefix. A null result from the lookup itself comes
// with the reason in error. It is static, so it can be passed to ModelSource::Open as the sample
// builder, as the check command does too.
std::shared_ptr<Memhost::HostDb> ExportCommand::BuildSample(const std::string& name,
                                                            std::string& error) {
    for (const SampleRow& row : kSamples) {
        if (name == row.name) {
            return row.build();
        }
    }
    for (const BoxRow& row : kBoxes) {
        const std::string prefix = row.prefix;
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        int cells = 0;
        // The text after the prefix must parse as a whole number in range. For box-hex:10 the
        // prefix is eight characters long, the rest is 10, and the cube has 1000 bricks;
        // box-tet:10 has 6000 tetrahedra.
        if (!ParseInt(name.substr(prefix.size()), cells) || cells < 1 || cells > kMaxBoxCells) {
            error = "the sample " + name + " needs a whole number of cells from 1 to " +
                    std::to_string(kMaxBoxCells) + " after '" + prefix + "'";
            return nullptr;
        }
        return row.build(cells);
    }
    error = "unknown sample '" + name + "' (see --help)";
    return nullptr;
}

bool ExportCommand::SetDialogItem(Memhost::HostDb& db, const std::string& name,
                                  const std::string& value, std::string& error) {
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function.
    return OrviaHost::SetDialogItem(kDialogItems, std::size(kDialogItems), "dialog", db.Dialog(),
                                    name, value, error);
}

// The order matters: options are checked, the model is opened, the dialog gets its defaults, and
// the options are applied last so that they override them.
int ExportCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) {
    if (!dialog && !options.empty()) {
        err << "orvia-host: --option sets an item of the export dialog: add --dialog\n";
        return kExitUsage;
    }
    // The dialog's items are checked before a deck is imported for them.
    const std::shared_ptr<Memhost::HostDb> scratch = Memhost::HostDb::Create();
    std::string error;
    for (const auto& option : options) {
        if (!SetDialogItem(*scratch, option.first, option.second, error)) {
            err << "orvia-host: " << error << "\n";
            return kExitUsage;
        }
    }
    int exitCode = 0;
    const std::shared_ptr<Memhost::HostDb> db =
        source.Open(module, "export", &BuildSample, out, err, exitCode);
    if (db == nullptr) {
        return exitCode;
    }
    std::optional<std::string> path = deck;
    if (dialog) {
        OpenDialog(*db, deck);
        for (const auto& option : options) {
            // The result is not tested because the same options have already passed on the scratch
            // host against the same table.
            SetDialogItem(*db, option.first, option.second, error);
        }
        const auto& strings = db->Dialog().strings;
        const auto dialogPath = strings.find("solverInputFileFullPath");
        if (dialogPath != strings.end()) {
            // The dialog's path wins over the deck argument. With --deck a.inp and an option
            // setting the path item to b.inp, path becomes b.inp, which is also where the
            // diagnostics file is looked for later.
            path = dialogPath->second;
        }
    }
    return source.Finish(ExportModel(module, db, !dialog, path, out, err));
}

// Calls Export and reports on it. The deck path is optional: without one the module gets a null
// pointer, and no diagnostics file is looked for afterwards.
int ExportCommand::ExportModel(const ModuleLoader& module,
                               const std::shared_ptr<Memhost::HostDb>& db, bool direct,
                               const std::optional<std::string>& deck, std::ostream& out,
                               std::ostream& err) {
    auto exportDeck = module.ResolveAs<OrviaAbaqus::ExportFn>("Export");
    if (exportDeck == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point Export\n";
        return kExitNoModule;
    }
    Memhost::ServicesState& services = db->Services();
    // The verdict below is drawn from every status line present, so lines left from opening the
    // model must not be among them.
    services.status.clear();
    services.syslog.clear();
    int answer = 0;
    // A deck written to this process's own output (--deck /dev/stdout) follows what was printed.
    out.flush();
    err.flush();
    // Taken from the file system's clock because it is compared with a file's write time below.
    const auto started = std::filesystem::file_time_type::clock::now();
    {
        // The block ends the master's life before the status lines and the log are read.
        Memhost::MemMaster master(db);
        answer = exportDeck(&master, direct ? 1 : 0, deck ? deck->c_str() : nullptr);
    }
    const std::string written = OrviaAbaqus::kExportWrittenStatus;
    const std::string noDiagnostics = OrviaAbaqus::kDiagnosticsNotWrittenStatus;
    const auto startsWith = [](const std::string& line, const std::string& start) {
        return line.rfind(start, 0) == 0;
    };
    // The diagnostics file holds the export's messages unless the module said it does not, or
    // the file at its path is older than this export.
    const bool diagnosticsHeld =
        std::none_of(services.status.begin(), services.status.end(),
                     [&](const std::string& line) { return startsWith(line, noDiagnostics); });
    // The answer alone is not enough: a status line other than the written notice or the
    // missing-diagnostics notice means that the deck lacks something. An empty status list passes
    // this test.
    const bool deckWhole =
        answer == OrviaAbaqus::kExportWritten &&
        std::all_of(services.status.begin(), services.status.end(), [&](const std::string& line) {
            return startsWith(line, written) || startsWith(line, noDiagnostics);
        });
    // The written notice goes to the normal output only for a whole deck. Otherwise it joins the
    // other lines on the error stream, so normal output does not announce an incomplete deck as
    // written.
    for (const std::string& status : services.status) {
        (deckWhole && startsWith(status, written) ? out : err) << status << "\n";
    }
    // A .diag the file system failed (no space, the file size limit) is a failed write like the
    // deck's; one that may not be written (a FIFO, a link at its path) only loses the copy.
    const std::string failedEnding = OrviaAbaqus::kDiagnosticsFailedEnding;
    const bool diagnosticsFailed =
        std::any_of(services.status.begin(), services.status.end(), [&](const std::string& line) {
            // The length test must come first, since the subtraction in the comparison would wrap
            // for a line shorter than the ending.
            return startsWith(line, noDiagnostics) && line.size() >= failedEnding.size() &&
                   line.compare(line.size() - failedEnding.size(), failedEnding.size(),
                                failedEnding) == 0;
        });
    if (deckWhole && !diagnosticsFailed) {
        return kExitWritten;
    }
    // Reached only when the diagnostics write failed, so a complete deck still ends with the
    // failure code.
    if (deckWhole) {
        err << "orvia-host: the deck is written whole, but its diagnostics file could not be "
               "written (what lay at its path is left as it was)\n";
        return kExitFailed;
    }
    // The reason: the system log names what was left out or why the export failed; the
    // diagnostics file beside the deck holds every message of the call, when it was written.
    std::string log = services.SyslogText();
    // Closes the last line of the log so that the message after it starts on a line of its own.
    if (!log.empty() && log.back() != '\n') {
        log += "\n";
    }
    err << (answer == OrviaAbaqus::kExportWritten ? "orvia-host: the deck lacks items the export "
                                                    "could not write"
                                                  : "orvia-host: the export failed")
        << (log.empty() ? " (the system log holds no reason)\n" : "; the system log:\n") << log;
    if (deck && diagnosticsHeld) {
        const std::string diagnostics = DiagnosticsPathOf(*deck);
        std::error_code failed;
        // The link itself is examined, not its target, so a symbolic link at the path is not
        // reported as the diagnostics file. The one-second allowance accepts file times stored
        // more coarsely than the clock: with a start at 10.4 s, a file stamped 10 s still counts,
        // being later than 9.4 s. A failed time query leaves failed set and suppresses the
        // message.
        if (std::filesystem::is_regular_file(
                std::filesystem::symlink_status(diagnostics, failed)) &&
            std::filesystem::last_write_time(diagnostics, failed) >=
                started - std::chrono::seconds(1) &&
            !failed) {
            err << "orvia-host: every message of the export is in " << diagnostics << "\n";
        }
    }
    // Separates a deck that exists but lacks items from an export that failed, so a calling script
    // can tell them apart.
    return answer == OrviaAbaqus::kExportWritten ? kExitPartsLeftOut : kExitFailed;
}

void ExportCommand::Describe(std::ostream& out) {
    out << "samples (export --sample NAME):\n";
    for (const SampleRow& row : kSamples) {
        // Names are padded to 14 columns here and for the boxes below; a longer name would wrap
        // the unsigned subtraction. The longest now, shell-plate, has 11 characters.
        out << "  " << row.name << std::string(14 - std::string(row.name).size(), ' ')
            << row.description << "\n";
    }
    for (const BoxRow& row : kBoxes) {
        const std::string name = std::string(row.prefix) + "N";
        out << "  " << name << std::string(14 - name.size(), ' ') << row.description << "\n";
    }
    out << "\nexport dialog items (export --dialog --option NAME=VALUE):\n";
    // Width 25 leaves two blanks after the longest item name, solverInputFileFullPath, which has
    // 23 characters.
    DescribeDialogItems(kDialogItems, std::size(kDialogItems), 25, out);
    DescribeUnitsMenu(out);
}

}  // namespace OrviaHost
