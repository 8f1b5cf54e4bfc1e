/*
 * Turns the export dialog's items into an ExportOptions, and its toggles into two further forms:
 * section flags in the deck writer's order and a bit mask of LBC kinds. ReadExportOptions assigns
 * every field, so the struct's initial values last only in a call that skips it. Sections and
 * LbcMask work from the toggles as they stand and store nothing.
 */
#include "main/ExportOptions.h"

#include <cstddef>

#include "pelmor_api/base/PathText.h"
#include "pelmor_api/services/PropListReader.h"

using PelmorOrvia::PropListReader;

namespace {

// The dialog's toggles in the order they are read.
constexpr struct {
    const char* item;
    bool ExportOptions::*field;
} kToggles[] = {
    {"exportSurfaces", &ExportOptions::exportSurfaces},
    {"exportNodes", &ExportOptions::exportNodes},
    {"exportElements", &ExportOptions::exportElements},
    {"exportMaterials", &ExportOptions::exportMaterials},
    {"exportLoads", &ExportOptions::exportLoads},
    {"exportConstraints", &ExportOptions::exportConstraints},
    {"exportSimObjects", &ExportOptions::exportSimObjects},
};

}  // namespace

WriterFlags ExportOptions::Sections() const {
    // Matched to the flags by position, so this order is the writer's and not that of kToggles,
    // where the surfaces come first. The loop needs at least flags.size() entries here.
    const bool toggles[] = {exportNodes,       exportElements,   exportMaterials, exportLoads,
                            exportConstraints, exportSimObjects, exportSurfaces};
    WriterFlags flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) {
        flags[i] = toggles[i] ? 1 : 0;
    }
    return flags;
}

int ExportOptions::LbcMask() const {
    // Each kind has its own bit: loads and simulation objects without constraints give 1 + 4 = 5.
    return (exportLoads ? 1 : 0) + (exportConstraints ? 2 : 0) + (exportSimObjects ? 4 : 0);
}

void ReadExportOptions(const Tarvik::Caeapi::IPropList& dialog, ExportOptions& options) {
    PropListReader::ReadUnits(dialog, "units", options.units, -1);
    PropListReader::ReadString(dialog, "solverInputFileFullPath", options.solverInputFileFullPath,
                               "");
    PropListReader::ReadInteger(dialog, "subsetExportIndex", options.subsetExportIndex,
                                ExportOptions::kWholeModel);
    PropListReader::ReadIntegerArray(dialog, "subsetExportGroups", options.subsetExportGroups,
                                     nullptr);
    for (const auto& toggle : kToggles) {
        PropListReader::ReadBool(dialog, toggle.item, options.*toggle.field, false);
    }
    // Must follow the read of the full path: "/work/beam.inp" gives "beam.inp".
    options.deckFileName = PelmorOrvia::FileNameOf(options.solverInputFileFullPath);
}
