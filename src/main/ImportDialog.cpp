/*
 * Copies the import dialog's items into the import options and, for an import into the existing
 * model, into the label offsets. Texts and plain toggles go through tables that pair an item name
 * with a member pointer; the remaining items are read one by one because their defaults or targets
 * differ. One toggle takes its default from the host's customer defaults, so that lookup has to
 * come before its read.
 */
#include "main/ImportDialog.h"

#include "caeapi/IServices.h"
#include "import/ImportOptions.h"
#include "pelmor_api/base/ImportOffsets.h"
#include "pelmor_api/services/PropListReader.h"

using PelmorOrvia::ImportOptions;
using PelmorOrvia::PropListReader;

namespace {

constexpr struct {
    const char* item;
    std::string ImportOptions::*field;
} kTexts[] = {
    {"solverVersion", &ImportOptions::solverVersion},
    {"solverInputFileFullPath", &ImportOptions::solverInputFileFullPath},
    {"femFileName", &ImportOptions::femFileName},
    {"simFileName", &ImportOptions::simFileName},
    {"idealizedPartFileName", &ImportOptions::idealizedPartFileName},
};

constexpr struct {
    const char* item;
    bool ImportOptions::*field;
} kImportToggles[] = {
    {"importElsetAsGroup", &ImportOptions::importElsetAsGroup},
    {"import3dMovAsField", &ImportOptions::import3dMovAsField},
};

// The offsets in the order ImportOffsets::SetOffsets takes them.
constexpr const char* kOffsetItems[] = {"elementOffset", "nodeOffset", "coordinateSystemOffset",
                                        "physicalPropertyOffset", "allOthersOffset"};

}  // namespace

void ReadImportOptions(const Tarvik::Caeapi::IPropList& dialog,
                       const Tarvik::Caeapi::IServices* services, ImportOptions& options,
                       PelmorOrvia::ImportOffsets& offsets) {
    PropListReader::ReadUnits(dialog, "units", options.units, -1);
    PropListReader::ReadBool(dialog, "useBtuThermalEnergyUnits", options.useBtuThermalEnergyUnits,
                             false);
    for (const auto& text : kTexts) {
        PropListReader::ReadString(dialog, text.item, options.*text.field, "");
    }
    for (const auto& toggle : kImportToggles) {
        PropListReader::ReadBool(dialog, toggle.item, options.*toggle.field, false);
    }
    bool fieldImport = false;
    // The null test comes first so that missing services are never called. Any answer but 1 puts
    // the value back to false, whatever the call left in it.
    if (services == nullptr ||
        services->GetCustomerDefault("CAE_DefaultLBCFieldImport", fieldImport) != 1) {
        fieldImport = false;
    }
    PropListReader::ReadBool(dialog, "importSelectiveLoadAsField",
                             options.importSelectiveLoadAsField, fieldImport);
    bool intoExisting = false;
    PropListReader::ReadBool(dialog, "importToExisting", intoExisting, false);
    // Returning here leaves the offsets unmarked, and ImportRun::Run chooses the new-model mode
    // and sets the file names from that mark.
    if (!intoExisting) {
        return;
    }
    // Filled by position from kOffsetItems, so values[1] is "nodeOffset"; reordering the names
    // would hand a label offset to the wrong kind of item.
    int values[std::size(kOffsetItems)] = {};
    for (std::size_t n = 0; n < std::size(kOffsetItems); ++n) {
        PropListReader::ReadInteger(dialog, kOffsetItems[n], values[n], 0);
    }
    offsets.SetOffsets(values[0], values[1], values[2], values[3], values[4]);
}
