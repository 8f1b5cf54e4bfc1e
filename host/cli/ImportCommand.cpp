/*
 * Runs the module's import of a deck against an in-memory host and turns the outcome into text and
 * an exit code. NewHost makes the empty host, ImportInto fills its dialog and environment, calls
 * the module and judges how the import ended, and Run adds the host's contents, the listing and an
 * optional export. ModelSource calls NewHost and ImportInto without Run, to get a model for
 * another command. The host object is the state they share: dialog and environment must be filled
 * before the module's Import is called, and entities and listing are read after it.
 */
#include "cli/ImportCommand.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>

#include "cli/DialogItems.h"
#include "cli/ExportCommand.h"
#include "cli/ModuleLoader.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostDb.h"
#include "memhost/HostIntegrity.h"
#include "memhost/MemMaster.h"
#include "memhost/NodeBlock.h"

#ifndef ORVIA_BUILD_VERSION
// Stands in when the build defines no version; it reaches the module as KESTI_FULL_VERSION if this
// process has no such variable.
#define ORVIA_BUILD_VERSION "unknown"
#endif

namespace OrviaHost {

namespace {

// These codes share one number range with kExitUsage, kExitNoModule and kExitPartsLeftOut. Run and
// ModelSource::Open branch on the value ImportInto returns, so a new code must differ from all of
// them.
constexpr int kExitDone = 0;
constexpr int kExitGaveUp = 1;
constexpr int kExitCaught = 2;

constexpr int kImportListingLog = 3;
// The import dialog's units item for "none": the deck's numbers are taken as they are.
constexpr int kNoUnits = 9;

// The status lines that show the import's stages; any other status line the import shows is a
// message (a warning, an error, a refusal).
const std::string kImportProgress[] = {
    "Abaqus Input File Parser is working...", "Prepare loading data to ORVIA...",
    "Sending Abaqus deck data to ORVIA......", OrviaAbaqus::kImportDoneStatus};

using ItemKind = DialogItemKind;

// The same table is handed to SetDialogItem and to Describe, so a row added here reaches both the
// parser and the help. The deck's path has no row because ImportInto stores it itself.
const DialogItem kImportDialogItems[] = {
    {"units", ItemKind::kMenuIndex,
     "menu index: 0 SI, 1 BG, 2 MG, 3 BA, 4 MM, 5 CM, 6 IN, 7 GM, 8 MN, 9 none"},
    {"useBtuThermalEnergyUnits", ItemKind::kToggle, "1 or 0"},
    {"solverVersion", ItemKind::kText, "a text"},
    {"femFileName", ItemKind::kPath, "the new FEM's file"},
    {"simFileName", ItemKind::kPath, "the new SIM's file"},
    {"idealizedPartFileName", ItemKind::kPath, "the idealized part's file"},
    {"importElsetAsGroup", ItemKind::kToggle, "1 or 0"},
    {"import3dMovAsField", ItemKind::kToggle, "1 or 0"},
    {"importSelectiveLoadAsField", ItemKind::kToggle, "1 or 0"},
    {"importToExisting", ItemKind::kToggle, "1 or 0: into the host's work FEM and SIM"},
    {"elementOffset", ItemKind::kWholeNumber, "label offset (with importToExisting)"},
    {"nodeOffset", ItemKind::kWholeNumber, "label offset (with importToExisting)"},
    {"coordinateSystemOffset", ItemKind::kWholeNumber, "label offset (with importToExisting)"},
    {"physicalPropertyOffset", ItemKind::kWholeNumber, "label offset (with importToExisting)"},
    {"allOthersOffset", ItemKind::kWholeNumber, "label offset (with importToExisting)"},
};

// The host environment starts with these variables of this process.
const char* const kInheritedVariables[] = {"ABAQUS_DEBUG", "KESTI_FULL_VERSION",
                                           "KESTI_CAE_IMPORT_LOAD_WO_TABLE",
                                           "KESTI_CAE_IMPORT_LOAD_TABLE", "KESTI_TMP_DIR"};

// The kinds the summary counts, in the order it prints them.
const struct {
    // A kind without a row here is still tallied by PrintHostContents, but no line is printed for
    // it.
    Memhost::EntityKind kind;
    const char* label;
} kCountedKinds[] = {
    {Memhost::EntityKind::Material, "materials"},
    {Memhost::EntityKind::Physical, "physical properties"},
    {Memhost::EntityKind::Csys, "coordinate systems"},
    {Memhost::EntityKind::Group, "groups"},
    {Memhost::EntityKind::Region, "regions"},
    {Memhost::EntityKind::Lbc, "loads and constraints"},
    {Memhost::EntityKind::Ssmo, "simulation objects"},
    {Memhost::EntityKind::Solution, "solutions"},
    {Memhost::EntityKind::Step, "steps"},
};

// Pads the label to 22 columns: "nodes" has 5 characters and gets 17 blanks. A label of 22 or more
// gets one blank, so the number does not run into it and the subtraction cannot wrap below zero.
void PrintCount(std::ostream& out, const std::string& label, std::size_t count) {
    out << "  " << label << std::string(label.size() < 22 ? 22 - label.size() : 1, ' ') << count
        << "\n";
}

}  // namespace

bool ImportCommand::SetDialogItem(Memhost::HostDb& db, const std::string& name,
                                  const std::string& value, std::string& error) {
    // The namespace must be spelt out: inside the class the plain name finds this member first,
    // which takes other arguments.
    return OrviaHost::SetDialogItem(kImportDialogItems, std::size(kImportDialogItems),
                                    "import dialog", db.Dialog(), name, value, error);
}

// Gathers everything in one pass over the entities. Nodes and elements are summed from the blocks
// that records carry, while the other kinds are counted one per record.
void ImportCommand::PrintHostContents(const Memhost::HostDb& db, std::ostream& out) {
    std::size_t nodes = 0;
    std::size_t elements = 0;
    std::map<std::string, std::size_t> elementsByType;
    std::map<Memhost::EntityKind, std::size_t> kinds;
    for (const auto& entry : db.Entities()) {
        const Memhost::EntityRecord& record = entry.second;
        ++kinds[record.kind];
        if (record.nodes != nullptr) {
            nodes += record.nodes->Size();
        }
        // An empty block is skipped so that its type gets no row with a count of 0.
        if (record.elements != nullptr && !record.elements->Empty()) {
            elements += record.elements->Size();
            elementsByType[record.typeName] += record.elements->Size();
        }
    }
    out << "host holds:\n";
    PrintCount(out, "nodes", nodes);
    PrintCount(out, "elements", elements);
    for (const auto& type : elementsByType) {
        // The two extra blanks set the types under the elements total, and they count towards the
        // 22 columns. The map sorts the types by name, so the output order does not depend on the
        // order of the entities.
        PrintCount(out, "  " + (type.first.empty() ? std::string("(no type)") : type.first),
                   type.second);
    }
    for (const auto& counted : kCountedKinds) {
        // Looking up a kind the host does not hold inserts it with 0, so each row of the table is
        // printed, even for an empty host.
        PrintCount(out, counted.label, kinds[counted.kind]);
    }
}

std::shared_ptr<Memhost::HostDb> ImportCommand::NewHost() {
    const std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    // Key 0 stands for no work FEM; MassCommand tests for it before it reads the FEM's unit kind.
    db->GetSession().workFem = 0;
    db->GetSession().workSim = 0;
    return db;
}

// Works in a fixed order: dialog, environment, entry points, the import itself, then counts and
// ending. A return of kExitUsage or kExitNoModule comes before Import is called; any other code
// means that it ran.
int ImportCommand::ImportInto(const ModuleLoader& module,
                              const std::shared_ptr<Memhost::HostDb>& host, const std::string& deck,
                              const std::vector<std::pair<std::string, std::string>>& options,
                              std::ostream& out, std::ostream& err) {
    Memhost::HostDb& db = *host;
    db.Dialog().strings["solverInputFileFullPath"] = deck;
    // The default goes in before the options are applied, so that a units option given by the
    // caller has the last word.
    db.Dialog().optionIndexes["units"] = kNoUnits;
    for (const auto& option : options) {
        std::string error;
        // The first item refused ends the run; items set before it stay in the host's dialog.
        if (!SetDialogItem(db, option.first, option.second, error)) {
            err << "orvia-host: " << error << "\n";
            return kExitUsage;
        }
    }
    for (const char* name : kInheritedVariables) {
        // A variable that is not set is left out of the host's environment instead of being
        // entered as an empty text. One that is set wins over the build version, because the
        // emplace below inserts a missing key only.
        if (const char* value = std::getenv(name)) {
            db.Services().environment[name] = value;
        }
    }
    // The host's version, as Orvia gives it, unless the caller gives another.
    db.Services().environment.emplace("KESTI_FULL_VERSION", ORVIA_BUILD_VERSION);
    auto import = module.ResolveAs<OrviaAbaqus::ImportFn>("Import");
    auto fateCounts = module.ResolveAs<OrviaAbaqus::ImportFateCountsFn>("ImportFateCounts");
    auto ending = module.ResolveAs<OrviaAbaqus::ImportEndingFn>("ImportEnding");
    // All three are required before the import starts, since without the counts and the ending its
    // result could not be judged. The message names the first one missing, in the order they are
    // resolved.
    if (import == nullptr || fateCounts == nullptr || ending == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point "
            << (import == nullptr       ? "Import"
                : fateCounts == nullptr ? "ImportFateCounts"
                                        : "ImportEnding")
            << "\n";
        return kExitNoModule;
    }
    // Each status line reaches the terminal as the module shows it: a long import shows its
    // stages while it runs.
    Memhost::ServicesState& services = db.Services();
    // A line counts as progress when it equals a table entry in full; one differing in a single
    // dot goes to err. The lambda holds out and err by reference, so it must not outlive this
    // call.
    services.onStatus = [&](const std::string& line) {
        const bool progress = std::find(std::begin(kImportProgress), std::end(kImportProgress),
                                        line) != std::end(kImportProgress);
        (progress ? out : err) << line << std::endl;
    };
    int answer = 0;
    {
        // The inner block ends the life of the master before the host's state is read below.
        Memhost::MemMaster master(host);
        answer = import(&master);
    }
    // The caller keeps the host after this function returns, so the callback with its references
    // to the streams must be taken out.
    services.onStatus = nullptr;
    // What became of the deck's lines, as the module recorded it line by line: the one count of
    // the import, the one the listing's summary and ledger show.
    int notHeld = 0;
    int noted = 0;
    // An answer other than 0 means there are no counts to use; both are reset so that nothing half
    // written is reported.
    if (fateCounts(&notHeld, &noted) != 0) {
        notHeld = 0;
        noted = 0;
    }
    // A caught failure returns here, before the counts are reported or the ending is asked for.
    if (answer == OrviaAbaqus::kImportCaught) {
        err << "orvia-host: the import of " << deck << " failed (Import answered " << answer
            << ")\n";
        return kExitCaught;
    }
    // Done as the module answers it, never as a status line reads.
    const bool done = ending() == OrviaAbaqus::kImportEndingDone;
    // The count first, whichever way the import ended: an import that gave up names the lines
    // it refused (the deck, or the line it stopped at) as one that is done names what it left out.
    if (notHeld > 0) {
        err << "orvia-host: the import of " << deck << " did not hold " << notHeld
            << (notHeld == 1 ? " line" : " lines")
            << " of the deck as given: changed, left out or refused (each named above and in the "
               "import listing)\n";
    }
    if (noted > 0) {
        err << "orvia-host: the import of " << deck << " holds " << noted
            << (noted == 1 ? " line" : " lines")
            << " of the deck with a note (named in the import listing)\n";
    }
    if (!done) {
        // This case also returns kExitGaveUp although the model is in the host, so Run does not
        // export it and ModelSource::Open does not pass it on.
        if (ending() == OrviaAbaqus::kImportEndingListingNotWritten) {
            // The model is imported; the file the user reads of it is not.
            err << "orvia-host: the import of " << deck
                << " is done, but its listing could not be written (said above)\n";
        } else {
            err << "orvia-host: the import of " << deck << " gave up\n";
        }
        return kExitGaveUp;
    }
    const std::vector<std::string> unheld = Memhost::UnheldTargets(db);
    if (!unheld.empty()) {
        // The module left the host a reference to nothing (a fault of the module): never a
        // clean import.
        err << "orvia-host: the import of " << deck << " left " << unheld.size()
            << " target set(s) on nodes or elements the host does not hold:\n";
        for (const std::string& line : unheld) {
            err << "  " << line << "\n";
        }
    }
    // Either finding is enough: with notHeld 0 and one unheld target set the answer is still
    // kExitPartsLeftOut.
    return notHeld > 0 || !unheld.empty() ? kExitPartsLeftOut : kExitDone;
}

int ImportCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    if (!deck) {
        err << "orvia-host: import needs the deck: orvia-host import DECK (see orvia-host help "
               "import)\n";
        return kExitUsage;
    }
    // Resolved before the import, so that a module unable to show the listing is turned down
    // before a long run, not after it.
    auto showLog = module.ResolveAs<OrviaAbaqus::ShowLogFn>("ShowLog");
    if (showLog == nullptr) {
        err << "orvia-host: " << module.Path() << " has no entry point ShowLog\n";
        return kExitNoModule;
    }
    const std::shared_ptr<Memhost::HostDb> db = NewHost();
    const int imported = ImportInto(module, db, *deck, options, out, err);
    // With these two codes nothing was imported, so there is nothing to show. After a failed
    // import the contents and the listing are still printed, as they tell how far it came.
    if (imported == kExitUsage || imported == kExitNoModule) {
        return imported;
    }
    PrintHostContents(*db, out);
    // Emptied first, so that what is printed below is what this ShowLog call adds.
    db->Services().listing.clear();
    {
        Memhost::MemMaster master(db);
        showLog(&master, nullptr, nullptr, kImportListingLog);
    }
    out << "import listing:\n";
    for (const std::string& line : db->Services().listing) {
        out << line << "\n";
    }
    if (!exportDeck || (imported != kExitDone && imported != kExitPartsLeftOut)) {
        return imported;
    }
    const int exported = ExportCommand::ExportModel(module, db, true, exportDeck, out, err);
    // A failed export replaces the import's code, while a good one keeps it: import 5 and export 0
    // give 5, import 5 and export 1 give 1.
    return exported == 0 ? imported : exported;
}

void ImportCommand::Describe(std::ostream& out) {
    // The menu numbers and the default are written out by hand here and must follow any change to
    // kNoUnits or to the units row of the table.
    out << "import dialog items (import DECK --option NAME=VALUE; --import-option NAME=VALUE\n"
           "with --deck or --from-deck). The units item names the units the deck's numbers are\n"
           "in; the import converts them into the host's units of that family: mm, milli-newton\n"
           "and kilogram for a metric system, inch and pound-force for an English one (BG, BA,\n"
           "IN). MM and IN are the host's own and change no number; any other choice does (8 MN\n"
           "multiplies a modulus and a density by 1000, 0 SI divides a modulus by 1000). Into\n"
           "the existing model (importToExisting) the numbers go into its units. 9 \"none\" (the\n"
           "default) takes the numbers as given, and the model keeps them so:\n";
    DescribeDialogItems(kImportDialogItems, std::size(kImportDialogItems), 27, out);
    DescribeUnitsMenu(out);
}

}  // namespace OrviaHost
