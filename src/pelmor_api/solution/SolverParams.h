#pragma once

#include <memory>
#include <string>

#include "pelmor_api/attributes/Attributes.h"
#include "pelmor_api/attributes/OwnAttAccess.h"

namespace Tarvik {
namespace Caeapi {
class IPropertyValue;
class ISolution;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class AttOrviaAgent;

// The solver parameters of a solution: the host solution's solver-parameter table, read through
// the typed getters into one attribute cache, or, for a solution the module made, the attributes
// the importer puts into that cache.
//
// The parameters are the owner of their own attribute access; a copy shares the agent and the
// host solution and copies the cache.
class SolverParams : private OwnAttAccess<SolverParams> {
  public:
    // No agent, no host solution, an empty cache.
    SolverParams();
    explicit SolverParams(std::shared_ptr<AttOrviaAgent> agent);
    SolverParams(const SolverParams& other) = default;
    SolverParams& operator=(const SolverParams& other) = default;
    ~SolverParams();

    using OwnAttAccess<SolverParams>::Has;
    using OwnAttAccess<SolverParams>::GetDouble;
    using OwnAttAccess<SolverParams>::GetInteger;
    using OwnAttAccess<SolverParams>::GetBool;
    using OwnAttAccess<SolverParams>::GetString;

    void SetAgent(std::shared_ptr<AttOrviaAgent> agent);
    // The host solution whose solver-parameter table the getters read from now on.
    void SetHostSolution(std::shared_ptr<const Tarvik::Caeapi::ISolution> solution);

    // The attribute cache: what was read, or what the importer put in to be sent.
    Attributes& GetAttributes() { return attributes; }
    const Attributes& GetAttributes() const { return attributes; }

    // The owner side of the attribute access: cache 0 is the attribute list; any other number
    // throws Exception "Invalid num in SolverParams::cache" with the number.
    int NumCaches() const { return 1; }
    Attributes& cache(int cacheNum);
    // The value of that name in the host solution's solver-parameter table; empty without a host
    // solution, a table or the value.
    std::shared_ptr<Tarvik::Caeapi::IPropertyValue> orviapt(const std::string& name) const;

  private:
    Attributes attributes;
    std::shared_ptr<const Tarvik::Caeapi::ISolution> hostSolution;
};

}  // namespace PelmorOrvia
