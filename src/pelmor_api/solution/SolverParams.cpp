/*
 * Gives the typed getters of the base their two sources for solver parameters: the attribute
 * cache, and the solver-parameter table of the bound host solution. Without a host solution only
 * the cache can answer, which is how a solution made by the module works.
 */
#include "pelmor_api/solution/SolverParams.h"

#include <any>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISolution.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/errors/Exception.h"

namespace PelmorOrvia {

SolverParams::SolverParams() = default;

SolverParams::SolverParams(std::shared_ptr<AttOrviaAgent> agent)
    : OwnAttAccess<SolverParams>(std::move(agent)) {}

SolverParams::~SolverParams() = default;

// The base is inherited privately, so callers reach its SetAgent only through this forwarder.
void SolverParams::SetAgent(std::shared_ptr<AttOrviaAgent> agent) {
    OwnAttAccess<SolverParams>::SetAgent(std::move(agent));
}

void SolverParams::SetHostSolution(std::shared_ptr<const Tarvik::Caeapi::ISolution> solution) {
    // The cache is left as it is, so values already in it are still found before the new host's
    // table.
    hostSolution = std::move(solution);
}

Attributes& SolverParams::cache(int cacheNum) {
    if (cacheNum != 0) {
        throw Exception("Invalid num in SolverParams::cache", std::any(cacheNum));
    }
    return attributes;
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> SolverParams::orviapt(
    const std::string& name) const {
    if (hostSolution == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        ReadHostObject(hostSolution->GetSolverParameterTable(),
                       "the solver parameter table of the solution")
            .Release());
    // A missing table reads the same as a missing value: both give null.
    if (table == nullptr) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetEditableValue(name.c_str())).Take();
}

}  // namespace PelmorOrvia
