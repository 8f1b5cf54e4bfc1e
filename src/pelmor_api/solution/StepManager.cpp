/*
 * Loads a solution's steps from the host, serves their attributes and types, and sends them back.
 * A loaded step keeps the host index it came from, and later reads use that index to fetch the
 * host step again instead of holding on to it. Sending lists the existing host steps once, lets
 * each step take over one of its type or creates a new one, then writes attributes and loads into
 * it. The agent has to be set before steps are added or loaded, since their LbcManagers receive it
 * at that moment.
 */
#include "pelmor_api/solution/StepManager.h"

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <utility>

#include "caeapi/IPropertyTable.h"
#include "caeapi/IPropertyValue.h"
#include "caeapi/ISolution.h"
#include "caeapi/IStep.h"
#include "pelmor_api/attributes/AttOrviaAgent.h"
#include "pelmor_api/attributes/ManagerShape.h"
#include "pelmor_api/base/HostAnswer.h"
#include "pelmor_api/base/HostText.h"
#include "pelmor_api/base/ReadRefusals.h"
#include "pelmor_api/base/SendRefusals.h"
#include "pelmor_api/errors/Exception.h"
#include "pelmor_api/errors/Need.h"
#include "pelmor_api/lbc/LbcManager.h"
#include "pelmor_api/solution/SendAttributes.h"

namespace PelmorOrvia {

namespace {

using HostStep = std::shared_ptr<Tarvik::Caeapi::IStep>;

// The name of the step's property table, which is its type; empty without a table.
std::string TableName(const Tarvik::Caeapi::IStep& step) {
    // A host step without a table gets an empty type, so it can only be taken over by a step whose
    // own type is empty.
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table =
        SentHostObject(step.GetPropertyTable(), [&step] {
            return "the settings of step \"" + HostText(step.GetName()) + "\"";
        }).Take();
    return table != nullptr ? HostText(table->GetName()) : std::string();
}

// A host step that a step being sent may take over, with its type and name read once.
struct Candidate {
    HostStep step;
    std::string type;
    std::string name;
};

std::list<Candidate> HostCandidates(const Tarvik::Caeapi::ISolution& solution) {
    std::list<Candidate> candidates;
    const int count = HostCount::Unnoted(solution.GetNumSteps(), kMostHostItems).Value();
    HostListWalk walk;
    for (int i = 0; i < count; ++i) {
        HostStep step =
            SentHostObject(solution.GetStep(i), [&] {
                return HostItemName(
                    "the steps of solution \"" + HostText(solution.GetName()) + "\"", i);
            }).Take();
        if (step == nullptr) {
            // A null answer is either the end of the list or a hole in it. The walk decides which,
            // and is told through Held of each step that was obtained.
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        // Type and name are read before the braces below, where the handle is moved first and
        // would already be empty for the later members.
        std::string type = TableName(*step);
        std::string name = HostText(step->GetName());
        candidates.push_back({std::move(step), std::move(type), std::move(name)});
    }
    return candidates;
}

// One walk over the candidates for a step of that type and name. The first candidate of the type
// is picked; a later one of the type that bears the name replaces the pick, which goes back to the
// front of the list: behind this walk, first in the next one. Whatever is picked leaves the list.
HostStep TakeCandidate(std::list<Candidate>& candidates, const std::string& type,
                       const std::string& name) {
    // Holds at most one candidate. With host steps A "x", B "y", C "y" of one type and "y" wanted,
    // A is picked, B replaces it, then C replaces B. C is returned and the list is left as B, A,
    // so the next request for "y" gets B.
    std::list<Candidate> pick;
    for (auto it = candidates.begin(); it != candidates.end();) {
        // Taken before the splice, which moves the current node into the other list; stepping on
        // from it afterwards would walk the wrong list.
        auto next = std::next(it);
        if (it->type == type && (pick.empty() || it->name == name)) {
            candidates.splice(candidates.begin(), pick);
            pick.splice(pick.begin(), candidates, it);
        }
        it = next;
    }
    // Null when no candidate of the type is left, which makes SendToORVIA create a step.
    return pick.empty() ? nullptr : std::move(pick.front().step);
}

}  // namespace

StepManager::StepManager() : AttAccessNthOrvia<StepManager>(this) {}

StepManager::~StepManager() = default;

const Step& StepManager::GetStep(int index) const {
    if (index < 0 || index >= NumSteps()) {
        throw Exception("StepManager::GetStep index out of range");
    }
    return steps[static_cast<std::size_t>(index)];
}

Attributes& StepManager::cache(int index, int cacheNum) {
    // Has to come before the subscript, which does no range check of its own.
    CheckCacheAccess(kStepManagerTexts, index, NumSteps(), cacheNum, NumCaches());
    return steps[static_cast<std::size_t>(index)].attributes;
}

std::shared_ptr<Tarvik::Caeapi::IPropertyValue> StepManager::orviapt(const std::string& name,
                                                                     int index) {
    // Checked ahead of the host test, so a bad index throws even when no host solution is bound.
    CheckOrviaptIndex(kStepManagerTexts, index, NumSteps());
    if (hostSolution == nullptr) {
        return nullptr;
    }
    const Step& entry = steps[static_cast<std::size_t>(index)];
    std::unique_ptr<Tarvik::Caeapi::IStep> step(
        ReadHostObject(hostSolution->GetStep(entry.index), [&] {
            return "step \"" + entry.name + "\"";
        }).Release());
    if (step == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        ReadHostObject(step->GetPropertyTable(), [&] {
            return "the property table of step \"" + entry.name + "\"";
        }).Release());
    if (table == nullptr) {
        return nullptr;
    }
    return HostObjectOrNone(table->GetEditableValue(name.c_str())).Take();
}

std::string StepManager::GetStepType(int index) const {
    // GetStep does the range check. The answer with a host bound can differ from the stored type,
    // which was read from the host step's GetType and is what SendToORVIA matches by.
    const Step& entry = GetStep(index);
    if (hostSolution == nullptr) {
        return entry.type;
    }
    std::unique_ptr<Tarvik::Caeapi::IStep> step(Need(
        std::unique_ptr<Tarvik::Caeapi::IStep>(hostSolution->GetStep(entry.index)), "Null step"));
    std::unique_ptr<Tarvik::Caeapi::IPropertyTable> table(
        Need(std::unique_ptr<Tarvik::Caeapi::IPropertyTable>(step->GetPropertyTable()),
             "Null step property table"));
    return NotedHostText(table->GetName(), "the type of step \"" + entry.name + "\"");
}

void StepManager::SetAgent(std::shared_ptr<AttOrviaAgent> newAgent) {
    // Does not reach the LbcManagers of steps already held; they keep the agent they were given.
    AttAccessNthOrvia<StepManager>::SetAgent(std::move(newAgent));
}

int StepManager::InitializeFromORVIA(
    const std::shared_ptr<const Tarvik::Caeapi::ISolution>& solution, int lbcMask) {
    if (solution == nullptr) {
        return -1;
    }
    hostSolution = solution;
    std::string activeName;
    // A solution may have no step active.
    if (std::unique_ptr<Tarvik::Caeapi::IStep> active =
            HostObjectOrNone(solution->GetActiveStep()).Take()) {
        activeName = HostText(active->GetName());
    }
    const HostCount stepCount = HostCount::Unnoted(solution->GetNumSteps(), kMostHostItems);
    // A refused count becomes -1: it is noted below, the loop does not run, and the call still
    // returns 0 with no step added.
    const int count = stepCount.Refused() ? -1 : stepCount.Value();
    auto refused = [&solution](const std::string& what) {
        NoteReadRefusal(what + " of solution \"" + HostText(solution->GetName()) + "\"");
    };
    if (count < 0) {
        refused("the steps");
    }
    HostListWalk walk;
    // A load active in many steps is one record of them all.
    const std::shared_ptr<LbcManager::HostLbcShare> share = LbcManager::MakeHostLbcShare();
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<const Tarvik::Caeapi::IStep> host =
            ReadHostObject(solution->GetStep(i), [&] {
                return "step " + std::to_string(i + 1) + " of solution \"" +
                       HostText(solution->GetName()) + "\"";
            }).Take();
        if (host == nullptr) {
            if (walk.EndsAtNull()) {
                break;
            }
            continue;
        }
        walk.Held();
        const std::string which = "step " + std::to_string(i + 1);
        Step step(i, NotedHostText(host->GetName(), "the name of " + which),
                  NotedHostText(host->GetType(), "the type of " + which));
        // Compares names, not handles, so two host steps that bear the active step's name are both
        // marked active.
        step.active = step.name == activeName;
        LbcManager& lbcs = *Need(step.lbcs, "NULL LbcManager in StepManager::InitializeFromORVIA");
        // The agent and the common share have to be in place before the LbcManager reads the host
        // step, since that read is what uses them.
        lbcs.SetAgent(GetAgent());
        lbcs.ShareLoadedLbcs(share);
        lbcs.InitializeFromORVIA(host, lbcMask);
        steps.push_back(std::move(step));
    }
    return 0;
}

void StepManager::Add(const std::string& name, const std::string& type,
                      const Attributes& attributes) {
    // NumSteps is taken before the append, so it equals the position the step gets: 0 for the
    // first one.
    Step step(NumSteps(), name, type);
    step.lbcs->SetAgent(GetAgent());
    step.attributes = attributes;
    steps.push_back(std::move(step));
}

int StepManager::SendToORVIA(const std::shared_ptr<Tarvik::Caeapi::ISolution>& solution,
                             const LbcManager& modelLbcs) {
    if (solution == nullptr) {
        return -1;
    }
    if (steps.empty()) {
        return 0;
    }
    // Listed once before the loop, so a host step created for one step is not offered to a later
    // one.
    std::list<Candidate> candidates = HostCandidates(*solution);
    for (const Step& step : steps) {
        // Steps are served in order. If the host has only a step "b" of the type and "a" then "b"
        // are sent, "a" takes it over and renames it, and a new host step is created for "b".
        HostStep host = TakeCandidate(candidates, step.type, step.name);
        if (host != nullptr) {
            host->SetName(step.name.c_str());
        } else {
            host = SentHostObject(solution->CreateStep(step.type.c_str(), step.name.c_str()), [&] {
                       return "step \"" + step.name + "\"";
                   }).Take();
            if (host == nullptr) {
                return -1;
            }
        }
        std::shared_ptr<Tarvik::Caeapi::IPropertyTable> table =
            SentHostObject(host->GetPropertyTable(), [&] {
                return "the settings and loads of step \"" + step.name + "\"";
            }).Take();
        // The host step stays, named but without attributes or loads, and this does not count as a
        // failure: the remaining steps are still sent.
        if (table == nullptr) {
            continue;
        }
        SendAttributes(GetAgent(), step.attributes, std::move(table));
        step.lbcs->AddToHostStep(host, modelLbcs);
    }
    return 0;
}

}  // namespace PelmorOrvia
