#pragma once

namespace Tarvik {
namespace Caeapi {

class ISolution;

// The solutions of a SIM. SetActiveSolution borrows its argument.
class ISolutionManager {
  public:
    virtual ~ISolutionManager() = default;

    virtual ISolution* GetActiveSolution() const = 0;
    virtual ISolution* CreateSolution(const char* name, const char* solverName,
                                      const char* analysisType, const char* description) = 0;
    virtual void SetActiveSolution(ISolution* solution) = 0;
};

}  // namespace Caeapi
}  // namespace Tarvik
