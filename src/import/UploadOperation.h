#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace PelmorOrvia {

class AbaqusImporter;
class abrSection;

// The upload operations the driver runs, one row each in the driver's operation table
// (UploadOperations.cpp). Each is defined by the source of what it uploads; until that exists,
// its pending definition (PendingUploads.cpp) answers 0 and uploads nothing.
enum class UploadOperation {
    kNodes,
    kBeamSections,
    kMaterials,
    kOrientations,
    kPhysicalPropertyTables,
    kElements,
    kGroups,
    kSurfaces,
    kContactPairs,
    kEquations,
    kTies,
    kCouplings,
    kModelChanges,
    kConcentratedFluxes,
    kDistributedFluxes,
    kSurfaceFilms,
    kConcentratedFilms,
    kBoundaries,
    kRadiation,
    kConcentratedLoads,
    kConcentratedLoadTables,
    kDistributedLoads,
    kDistributedLoadsAsFields,
    kTemperatures,
    kTemperatureTables,
    kBoltPreLoads,
    kContactInterferences,
    kChangeFriction,
    kSteps,
};

// The operation's name as the listing and the tests know it ("UploadNodes").
const char* UploadOperationName(UploadOperation operation);

// Runs the operation on the importer: the one place that maps a row to its function.
int RunUploadOperation(UploadOperation operation, AbaqusImporter& importer);

// The upload operations that are functions of the importer. Each answers 0 on success; a
// non-zero answer ends the upload at its step.
int UploadNodes(AbaqusImporter& importer);
int UploadBeamSections(AbaqusImporter& importer);
int UploadMaterials(AbaqusImporter& importer);
int UploadOrientations(AbaqusImporter& importer);
int UploadPhysicalPropertyTables(AbaqusImporter& importer);
int UploadElements(AbaqusImporter& importer);
int UploadGroups(AbaqusImporter& importer);
int UploadSurfaces(AbaqusImporter& importer);
int UploadContactPairs(AbaqusImporter& importer);
int UploadEquations(AbaqusImporter& importer);
int UploadTies(AbaqusImporter& importer);
int UploadCouplings(AbaqusImporter& importer);
int UploadModelChanges(AbaqusImporter& importer);
int UploadChangeFriction(AbaqusImporter& importer);
// importLoads: the loads were uploaded and are to be placed into the steps.
int UploadSteps(AbaqusImporter& importer, bool importLoads);

// The coordinate-system label of the section's ORIENTATION (UploadOrientations); false when it
// names none that was uploaded.
// The degrees of freedom of a node that equations and couplings number (1 to 6).
constexpr int kNodeDofCount = 6;

// Whether the list holds the name (exactly).
inline bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool OrientationLabel(const AbaqusImporter& importer, const abrSection& section, int& label);

}  // namespace PelmorOrvia
