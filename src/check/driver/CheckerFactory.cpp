/*
 * Builds the Abaqus checkers behind virtual methods, so a derived factory can hand out refinements
 * through the same calls. The arguments go unchanged to the checker's constructor, and the caller
 * owns the object it gets back. The utilities travel as a plain pointer and stay with the caller.
 * The full checker headers are needed here because make_unique constructs types that the factory's
 * header merely declares.
 */
#include "check/driver/CheckerFactory.h"

#include "check/lbc/AbaqusLbcChecker.h"
#include "check/material/AbaqusMaterialChecker.h"
#include "check/mesh/AbaqusMeshChecker.h"
#include "check/solution/AbaqusSolutionChecker.h"

namespace PelmorOrvia {

// Virtual in the class, so a derived factory can be deleted through a CheckerFactory pointer.
CheckerFactory::~CheckerFactory() = default;

std::unique_ptr<AbaqusMeshChecker> CheckerFactory::MakeMeshChecker(FeModel& model, int flags,
                                                                   int mode,
                                                                   CheckerUtils* utilities) const {
    return std::make_unique<AbaqusMeshChecker>(model, flags, mode, utilities);
}

std::unique_ptr<AbaqusMaterialChecker> CheckerFactory::MakeMaterialChecker(
    FeModel& model, int flags, int mode, CheckerUtils* utilities) const {
    return std::make_unique<AbaqusMaterialChecker>(model, flags, mode, utilities);
}

std::unique_ptr<AbaqusSolutionChecker> CheckerFactory::MakeSolutionChecker(
    FeModel& model, int flags, int mode, CheckerUtils* utilities) const {
    return std::make_unique<AbaqusSolutionChecker>(model, flags, mode, utilities);
}

std::unique_ptr<AbaqusLbcChecker> CheckerFactory::MakeLbcChecker(FeModel& model, int flags,
                                                                 int mode,
                                                                 CheckerUtils* utilities) const {
    return std::make_unique<AbaqusLbcChecker>(model, flags, mode, utilities);
}

}  // namespace PelmorOrvia
