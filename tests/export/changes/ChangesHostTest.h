#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "export/history/HistoryHostTest.h"

// History tests whose simulation objects (contacts) stand in the steps' groups: the builder puts
// them into the solution's group, InStep moves the current one to a step.
class ChangesHostTest : public HistoryHostTest {
  protected:
    // The host key of the step at position.
    Memhost::Key StepKey(int position) {
        return builder.Db()
            ->Entity(solutionKey)
            .children["steps"]
            .at(static_cast<std::size_t>(position));
    }

    // The current simulation object into the group of the step at position.
    void InStep(int position) {
        const Memhost::Key object = builder.Current();
        std::vector<Memhost::Key>& objects =
            builder.Db()->Entity(solutionKey).children["simulationObjects"];
        objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
        builder.Db()->Entity(StepKey(position)).children["simulationObjects"].push_back(object);
    }
};
