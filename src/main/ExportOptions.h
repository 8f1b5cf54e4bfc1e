#pragma once

#include <string>
#include <vector>

#include "main/DeckWriterSeam.h"

namespace Tarvik {
namespace Caeapi {
class IPropList;
}  // namespace Caeapi
}  // namespace Tarvik

// The options of one export. A direct call keeps the initial values below (everything but the
// surfaces); a dialog call replaces every field by what ReadExportOptions reads, so that an item
// the dialog does not have reads as the reader's default (-1, empty, 0, and every toggle off).
struct ExportOptions {
    // The subsets of subsetExportIndex.
    static constexpr int kWholeModel = 0;
    static constexpr int kActiveMeshCollectors = 1;
    static constexpr int kListedGroups = 2;

    // Unit-system code 0..8 of the deck, -1 when none is chosen.
    int units = -1;
    // The file name of solverInputFileFullPath (its text after the last '/' or '\').
    std::string deckFileName;
    std::string solverInputFileFullPath;
    int subsetExportIndex = kWholeModel;
    // Host group labels, as the dialog lists them.
    std::vector<int> subsetExportGroups;
    bool exportSurfaces = false;
    bool exportNodes = true;
    bool exportElements = true;
    bool exportMaterials = true;
    bool exportLoads = true;
    bool exportConstraints = true;
    bool exportSimObjects = true;

    // The toggles in the deck writer's order (nodes, elements, materials, loads, constraints,
    // simulation objects, surfaces).
    WriterFlags Sections() const;
    // The LBC kinds the model loads: 1 loads, 2 constraints, 4 simulation objects.
    int LbcMask() const;
};

// Fills the options from the export dialog's items "units" (units menu index; none chosen gives
// -1), "solverInputFileFullPath", "subsetExportIndex", "subsetExportGroups" and the seven
// toggles "exportSurfaces", "exportNodes", "exportElements", "exportMaterials", "exportLoads",
// "exportConstraints", "exportSimObjects", then derives the deck file name. Never fails.
void ReadExportOptions(const Tarvik::Caeapi::IPropList& dialog, ExportOptions& options);
