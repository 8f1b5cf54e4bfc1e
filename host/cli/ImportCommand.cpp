#include "cli/ImportCommand.h"

#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>

#include "cli/DialogItems.h"
#include "cli/ModuleLoader.h"
#include "memhost/ElementBlock.h"
#include "memhost/HostDb.h"
#include "memhost/MemMaster.h"
#include "memhost/NodeBlock.h"

namespace OrviaHost {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitGaveUp = 1;
constexpr int kExitCaught = 2;

constexpr int kImportCaught = 1;
constexpr int kImportListingLog = 3;

const char* const kImportDone = "Importing Abaqus deck data is done";

using ItemKind = DialogItemKind;

const DialogItem kImportDialogItems[] = {
    {"units", ItemKind::kMenuIndex,
     "menu index: 0 SI, 1 BG, 2 MG, 3 BA, 4 MM, 5 CM, 6 IN, 7 GM, 8 MN, 9 none"},
    {"useBtuThermalEnergyUnits", ItemKind::kToggle, "1 or 0"},
    {"solverVersion", ItemKind::kText, "a text"},
    {"femFileName", ItemKind::kText, "the new FEM's file"},
    {"simFileName", ItemKind::kText, "the new SIM's file"},
    {"idealizedPartFileName", ItemKind::kText, "the idealized part's file"},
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

void PrintCount(std::ostream& out, const std::string& label, std::size_t count) {
    out << "  " << label << std::string(label.size() < 22 ? 22 - label.size() : 1, ' ') << count
        << "\n";
}

}  // namespace

bool ImportCommand::SetDialogItem(Memhost::HostDb& db, const std::string& name,
                                  const std::string& value, std::string& error) {
    return OrviaHost::SetDialogItem(kImportDialogItems, std::size(kImportDialogItems),
                                    "import dialog", db.Dialog(), name, value, error);
}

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
        if (record.elements != nullptr && !record.elements->Empty()) {
            elements += record.elements->Size();
            elementsByType[record.typeName] += record.elements->Size();
        }
    }
    out << "host holds:\n";
    PrintCount(out, "nodes", nodes);
    PrintCount(out, "elements", elements);
    for (const auto& type : elementsByType) {
        PrintCount(out, "  " + (type.first.empty() ? std::string("(no type)") : type.first),
                   type.second);
    }
    for (const auto& counted : kCountedKinds) {
        PrintCount(out, counted.label, kinds[counted.kind]);
    }
}

int ImportCommand::Run(const ModuleLoader& module, std::ostream& out, std::ostream& err) const {
    if (!deck) {
        err << "orvia-host: import needs the deck: orvia-host import DECK (see --help)\n";
        return kExitUsage;
    }
    const std::shared_ptr<Memhost::HostDb> db = Memhost::HostDb::Create();
    db->GetSession().workFem = 0;
    db->GetSession().workSim = 0;
    db->Dialog().strings["solverInputFileFullPath"] = *deck;
    db->Dialog().optionIndexes["units"] = 9;
    for (const auto& option : options) {
        std::string error;
        if (!SetDialogItem(*db, option.first, option.second, error)) {
            err << "orvia-host: " << error << "\n";
            return kExitUsage;
        }
    }
    for (const char* name : kInheritedVariables) {
        if (const char* value = std::getenv(name)) {
            db->Services().environment[name] = value;
        }
    }
    auto import = module.ResolveAs<ModuleLoader::ImportFn>("Import");
    auto showLog = module.ResolveAs<ModuleLoader::ShowLogFn>("ShowLog");
    auto exportDeckFn = module.ResolveAs<ModuleLoader::ExportFn>("Export");
    if (import == nullptr || showLog == nullptr || exportDeckFn == nullptr) {
        err << "orvia-host: " << module.Path() << " lacks Import, ShowLog or Export\n";
        return kExitGaveUp;
    }
    Memhost::MemMaster master(db);
    const int answer = import(&master);
    const std::vector<std::string> status = db->Services().status;
    for (const std::string& line : status) {
        out << line << "\n";
    }
    PrintHostContents(*db, out);
    db->Services().listing.clear();
    showLog(&master, nullptr, nullptr, kImportListingLog);
    out << "import listing:\n";
    for (const std::string& line : db->Services().listing) {
        out << line << "\n";
    }
    if (answer == kImportCaught) {
        return kExitCaught;
    }
    const bool done = !status.empty() && status.back() == kImportDone;
    if (done && exportDeck) {
        db->Services().status.clear();
        db->Services().syslog.clear();
        const int exported = exportDeckFn(&master, 1, exportDeck->c_str());
        for (const std::string& line : db->Services().status) {
            out << line << "\n";
        }
        if (exported == kExportWritten) {
            return kExitDone;
        }
        // What the export left out (each item by kind and name) or why it failed.
        out << "export log:\n" << db->Services().SyslogText();
        return kExitGaveUp;
    }
    return done ? kExitDone : kExitGaveUp;
}

void ImportCommand::Describe(std::ostream& out) {
    out << "\nimport dialog items (import DECK --option NAME=VALUE):\n";
    DescribeDialogItems(kImportDialogItems, std::size(kImportDialogItems), 27, out);
}

}  // namespace OrviaHost
