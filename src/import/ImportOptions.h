#pragma once

#include <string>

namespace PelmorOrvia {

// The options of the import dialog for one import. The constructor's values are the defaults of
// a record nobody filled; ReadImportOptions replaces every field by what the dialog holds or its
// own default (-1 for the units, false, empty).
struct ImportOptions {
    int units = 4;
    bool useBtuThermalEnergyUnits = false;
    std::string solverVersion;
    std::string solverInputFileFullPath;
    std::string femFileName;
    std::string simFileName;
    std::string idealizedPartFileName;
    bool importElsetAsGroup = false;
    bool import3dMovAsField = false;
    bool importSelectiveLoadAsField = false;
};

}  // namespace PelmorOrvia
