/*
 * Keeps one solution's texts, flags and attributes, answering partly from copied fields and partly
 * by asking the bound host solution. InitializeFromORVIA is the switch: once a host is bound,
 * GetDescription and IsAxisymmetric answer from it and ignore the texts set by hand. Loads and
 * steps are delegated to two managers that copies of the solution share. The agent has to be set
 * before InitializeFromORVIA, because the step manager hands it to each step's LbcManager while
 * loading.
 */
#include "pelmor_api/solution/Solution.h"

#include <any>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISolution.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/StepManager.h"

namespace PelmorOrvia {

namespace {

// What a solution made by the module holds in its solution type when it is axisymmetric.
constexpr const char* kAxisymmetricWord = "Axisymmetric";

}  // namespace

Solution::Solution() : lbcs(MakeLbcManager()), steps(std::make_shared<StepManager>()) {}

Solution::Solution(std::shared_ptr<AttOrviaAgent> agent)
    : OwnAttAccess<Solution>(agent),
      solverParams(agent),
      lbcs(MakeLbcManager()),
      steps(std::make_shared<StepManager>()) {
    lbcs->SetAgent(agent);
    steps->SetAgent(std::move(agent));
}

Solution::~Solution() = default;

void Solution::SetAgent(std::shared_ptr<AttOrviaAgent> agent) {
    OwnAttAccess<Solution>::SetAgent(agent);
    lbcs->SetAgent(agent);
    steps->SetAgent(agent);
    // The last taker gets the agent by move; moving it any earlier would leave the takers after it
    // with an empty handle.
    solverParams.SetAgent(std::move(agent));
}

int Solution::InitializeFromORVIA(const std::shared_ptr<const Tarvik::Caeapi::ISolution>& host,
                                  int lbcMask) {
    if (host == nullptr) {
        return -1;
    }
    hostSolution = host;
    // The solver parameters hold their own handle to the host; without this line they would answer
    // from their cache alone.
    solverParams.SetHostSolution(host);
    name = NotedHostText(host->GetName(), "the name of the active solution");
    solverName = HostText(host->GetSolverName());
    // Built only after the name is read, since the notes for both types quote it.
    const std::string of = " of solution \"" + name + "\"";
    solutionType = NotedHostText(host->GetSolutionType(), "the solution type" + of);
    analysisType = NotedHostText(host->GetAnalysisType(), "the analysis type" + of);
    axisymmetric = host->IsAxisymmetric();
    Need(lbcs, "NULL LbcManager in Solution::InitializeFromORVIA")
        ->InitializeFromORVIA(host, lbcMask);
    steps->InitializeFromORVIA(host, lbcMask);
    return 0;
}

double Solution::GetSolverParamDouble(const std::string& parameter) {
    return solverParams.GetDouble(parameter, kUnsetValue);
}

int Solution::NumSteps() const {
    return steps->NumSteps();
}

std::string Solution::GetDescription() const {
    if (hostSolution == nullptr) {
        return description;
    }
    // The table is owned here and destroyed on return. A missing table throws, whereas orviapt
    // answers null for it.
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        Need(std::unique_ptr<Tarvik::Caeapi::IPropertyTable>(hostSolution->GetPropertyTable()),
             "Null solution property table"));
    return NotedHostText(table->GetName(), "the description of solution \"" + name + "\"");
}

bool Solution::IsAxisymmetric() const {
    // With a host bound, a later SetSolutionType does not change the answer. Without one,
    // "Axisymmetric Structural" gives true and "axisymmetric" gives false.
    if (hostSolution != nullptr) {
        return axisymmetric;
    }
    return solutionType.find(kAxisymmetricWord) != std::string::npos;
}

bool Solution::HasOverlappingConstraints() const {
    // Asked of the host on each call, unlike the axisymmetric flag, which is copied once at
    // loading.
    return hostSolution != nullptr && hostSolution->HasOverlappingConstraints();
}

Attributes& Solution::cache(int cacheNum) {
    if (cacheNum != 0) {
        throw Exception("Invalid num in Solution::cache", std::any(cacheNum));
    }
    return attributes;
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> Solution::orviapt(
    const std::string& propertyName) const {
    if (hostSolution == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        ReadHostObject(hostSolution->GetPropertyTable(), "the property table of the solution")
            .Release());
    if (table == nullptr) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetEditableValue(propertyName.c_str())).Take();
}

}  // namespace PelmorOrvia
