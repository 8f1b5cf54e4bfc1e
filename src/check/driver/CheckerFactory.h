#pragma once

#include <memory>

namespace PelmorOrvia {

class AbaqusLbcChecker;
class AbaqusMaterialChecker;
class AbaqusMeshChecker;
class AbaqusSolutionChecker;
class CheckerUtils;
class FeModel;

// Makes the four checkers of one check over the model, the entry's flags and mode, and the
// shared utilities. The check uses this one, which makes the Abaqus checkers themselves; a test
// may hand the driver a factory that makes refinements of them.
class CheckerFactory {
  public:
    virtual ~CheckerFactory();

    virtual std::unique_ptr<AbaqusMeshChecker> MakeMeshChecker(FeModel& model, int flags, int mode,
                                                               CheckerUtils* utilities) const;
    virtual std::unique_ptr<AbaqusMaterialChecker> MakeMaterialChecker(
        FeModel& model, int flags, int mode, CheckerUtils* utilities) const;
    virtual std::unique_ptr<AbaqusSolutionChecker> MakeSolutionChecker(
        FeModel& model, int flags, int mode, CheckerUtils* utilities) const;
    virtual std::unique_ptr<AbaqusLbcChecker> MakeLbcChecker(FeModel& model, int flags, int mode,
                                                             CheckerUtils* utilities) const;
};

}  // namespace PelmorOrvia
