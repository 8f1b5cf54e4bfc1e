/*
 * Drives a whole setup check: it sorts the managers, prepares one utilities object, then makes and
 * runs the checkers section by section against the shared logger. The order matters, since the
 * utilities are initialised before a checker is made with them. The material and solution checkers
 * outlive their sections because the closing rule combines what both found.
 */
#include "check/driver/RunModelSetupCheck.h"

#include <memory>

#include "check/driver/CheckerFactory.h"
#include "check/lbc/AbaqusLbcChecker.h"
#include "check/logging/ModelCheckLogger.h"
#include "check/material/AbaqusMaterialChecker.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/solution/AbaqusSolutionChecker.h"
#include "check/utils/AbaqusCheckerUtils.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/mesh/NodeManager.h"
#include "pelmor_api/model/FeModel.h"

namespace PelmorOrvia {

namespace {

constexpr const char* kMeshTitle = "Mesh-Based Errors Summary";
constexpr const char* kMaterialTitle = "Material-Based Errors Summary";
constexpr const char* kSolutionTitle = "Solution-Based Errors Summary";
constexpr const char* kLbcTitle = "Load/BC-Based Errors Summary";

// One section: the title, the checker's run with fresh counters, the totals.
void RunSection(Checker& checker, const char* title, ModelCheckLogger& log) {
    log.BeginSection(title);
    int warnings = 0;
    int errors = 0;
    // The counters live for this call and are then dropped; the totals line comes from the logger.
    checker.Run(&warnings, &errors);
    log.WriteTotals();
}

}  // namespace

void RunModelSetupCheck(FeModel& model, int* warnings, int* errors, int flags, int mode) {
    // The temporary factory lives until the full call returns, so the reference parameter stays
    // valid throughout.
    RunModelSetupCheck(model, warnings, errors, flags, mode, CheckerFactory());
}

void RunModelSetupCheck(FeModel& model, int*, int*, int flags, int mode,
                        const CheckerFactory& factory) {
    model.GetElemManager().Sort();
    model.GetNodeManager().Sort();

    // Declared before the checkers, so it is destroyed after them; they are handed just a plain
    // pointer to it.
    auto utilities = std::make_unique<AbaqusCheckerUtils>();
    utilities->ResetTallies();
    utilities->Initialize(model);
    ModelCheckLogger& log = ModelCheckLogger::Instance();

    auto mesh = factory.MakeMeshChecker(model, flags, mode, utilities.get());
    RunSection(*mesh, kMeshTitle, log);
    auto material = factory.MakeMaterialChecker(model, flags, mode, utilities.get());
    RunSection(*material, kMaterialTitle, log);
    auto solution = factory.MakeSolutionChecker(model, flags, mode, utilities.get());
    RunSection(*solution, kSolutionTitle, log);
    auto lbc = factory.MakeLbcChecker(model, flags, mode, utilities.get());
    RunSection(*lbc, kLbcTitle, log);

    // Asked after both checkers have run. With a hyperfoam material and one step that has
    // nonlinear geometry on, the second test fails and nothing is logged.
    const bool hyperMaterial =
        material->HasHyperelasticMaterial() || material->HasHyperfoamMaterial();
    if (hyperMaterial && solution->NoStepHasNonlinearGeometry()) {
        log.Log(ModelCheckLogger::kError,
                "The NLGEOM flag must be set on the *STEP option if a hyperelastic or a "
                "hyperfoam material is used.");
        log.WriteTotals();
    }
    log.LogNote("\nABAQUS Model Setup Check completed\n");
}

}  // namespace PelmorOrvia
