#pragma once

namespace Tarvik {
namespace Caeapi {
class IPropList;
class IServices;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {
struct ImportOffsets;
struct ImportOptions;
}  // namespace PelmorOrvia

// Fills the import options from the import dialog's items, in this order: "units" (units menu
// index; -1 when none is chosen), "useBtuThermalEnergyUnits", "solverVersion",
// "solverInputFileFullPath", "femFileName", "simFileName", "idealizedPartFileName",
// "importElsetAsGroup", "import3dMovAsField", then the customer default CAE_DefaultLBCFieldImport
// (false when the host has none, or without services) and "importSelectiveLoadAsField" with that
// default. Then "importToExisting": when true, the five label offsets ("elementOffset",
// "nodeOffset", "coordinateSystemOffset", "physicalPropertyOffset", "allOthersOffset", default
// 0) go into the offsets, each at least 0, and the offsets are marked as an import into the
// existing model; otherwise the offsets stay as they are. Every item falls back to its default,
// so it always succeeds.
void ReadImportOptions(const Tarvik::Caeapi::IPropList& dialog,
                       const Tarvik::Caeapi::IServices* services,
                       PelmorOrvia::ImportOptions& options, PelmorOrvia::ImportOffsets& offsets);
