/*
 * Ties each upload operation to its listing name and to the code that carries it out, through one
 * constant table. Both public functions take an operation, fetch its row by position and use one
 * column of it: the name, or the function to call. Nothing is stored between calls, so the order
 * in which operations run is the caller's to decide, and whatever they share lives in the importer
 * passed in.
 */
#include "import/AbaqusImporter.h"
#include "import/UploadOperation.h"

namespace PelmorOrvia {
namespace {

struct OperationRow {
    UploadOperation operation;
    const char* name;
    // A plain function pointer, so a row can hold a free function directly or a lambda that
    // captures nothing. The lambdas adapt what has another shape: member functions of the
    // importer, and UploadSteps with its second argument, where importLoads is read when the row
    // runs, not when the table is built.
    int (*run)(AbaqusImporter& importer);
};

// Every operation, in the order of the enum.
const OperationRow kOperations[] = {
    {UploadOperation::kNodes, "UploadNodes", &UploadNodes},
    {UploadOperation::kBeamSections, "UploadBeamSections", &UploadBeamSections},
    {UploadOperation::kMaterials, "UploadMaterials", &UploadMaterials},
    {UploadOperation::kOrientations, "UploadOrientations", &UploadOrientations},
    {UploadOperation::kPhysicalPropertyTables, "UploadPhysicalPropertyTables",
     &UploadPhysicalPropertyTables},
    {UploadOperation::kElements, "UploadElements", &UploadElements},
    {UploadOperation::kGroups, "UploadGroups", &UploadGroups},
    {UploadOperation::kSurfaces, "UploadSurfaces", &UploadSurfaces},
    {UploadOperation::kContactPairs, "UploadContactPairs", &UploadContactPairs},
    {UploadOperation::kEquations, "UploadEquations", &UploadEquations},
    {UploadOperation::kTies, "UploadTies", &UploadTies},
    {UploadOperation::kCouplings, "UploadCouplings", &UploadCouplings},
    {UploadOperation::kModelChanges, "UploadModelChanges", &UploadModelChanges},
    {UploadOperation::kConcentratedFluxes, "UploadConcentratedFluxes",
     [](AbaqusImporter& i) { return i.UploadConcentratedFluxes(); }},
    {UploadOperation::kDistributedFluxes, "UploadDistributedFluxes",
     [](AbaqusImporter& i) { return i.UploadDistributedFluxes(); }},
    {UploadOperation::kSurfaceFilms, "UploadSurfaceFilms",
     [](AbaqusImporter& i) { return i.UploadSurfaceFilms(); }},
    {UploadOperation::kConcentratedFilms, "UploadConcentratedFilms",
     [](AbaqusImporter& i) { return i.UploadConcentratedFilms(); }},
    {UploadOperation::kBoundaries, "UploadBoundaries",
     [](AbaqusImporter& i) { return i.UploadBoundaries(); }},
    {UploadOperation::kRadiation, "UploadRadiation",
     [](AbaqusImporter& i) { return i.UploadRadiation(); }},
    {UploadOperation::kConcentratedLoads, "UploadConcentratedLoads",
     [](AbaqusImporter& i) { return i.UploadConcentratedLoads(); }},
    {UploadOperation::kConcentratedLoadTables, "UploadConcentratedLoadTables",
     [](AbaqusImporter& i) { return i.UploadConcentratedLoadTables(); }},
    {UploadOperation::kDistributedLoads, "UploadDistributedLoads",
     [](AbaqusImporter& i) { return i.UploadDistributedLoads(); }},
    {UploadOperation::kDistributedLoadsAsFields, "UploadDistributedLoadsAsFields",
     [](AbaqusImporter& i) { return i.UploadDistributedLoadsAsFields(); }},
    {UploadOperation::kTemperatures, "UploadTemperatures",
     [](AbaqusImporter& i) { return i.UploadTemperatures(); }},
    {UploadOperation::kTemperatureTables, "UploadTemperatureTables",
     [](AbaqusImporter& i) { return i.UploadTemperatureTables(); }},
    {UploadOperation::kBoltPreLoads, "UploadBoltPreLoads",
     [](AbaqusImporter& i) { return i.UploadBoltPreLoads(); }},
    {UploadOperation::kContactInterferences, "UploadContactInterferences",
     [](AbaqusImporter& i) { return i.UploadContactInterferences(); }},
    {UploadOperation::kChangeFriction, "UploadChangeFriction", &UploadChangeFriction},
    {UploadOperation::kSteps, "UploadSteps",
     [](AbaqusImporter& i) { return UploadSteps(i, i.importLoads); }},
};

// The argument must be a declared enumerator, since the index is not range-checked. The reference
// stays valid for the whole run because the table is static.
const OperationRow& RowOf(UploadOperation operation) {
    // Enumerators count from 0, so kElements is 5 and picks the sixth row, UploadElements.
    // Position alone decides: a new enumerator needs its row at the same place, or every later
    // operation would get its neighbour's name and function.
    return kOperations[static_cast<int>(operation)];
}

}  // namespace

const char* UploadOperationName(UploadOperation operation) {
    // A string literal from the table, so the caller must not free it.
    return RowOf(operation).name;
}

int RunUploadOperation(UploadOperation operation, AbaqusImporter& importer) {
    // The operation's answer is passed on unchanged, so a non-zero one reaches the caller.
    return RowOf(operation).run(importer);
}

}  // namespace PelmorOrvia
