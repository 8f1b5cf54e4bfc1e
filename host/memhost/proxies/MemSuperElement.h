/*
 * Reads a superelement from the numbers and lists of its record, answering zeros for a bad node
 * index or a short vector. Nothing here writes to the record.
 */
#pragma once

#include <memory>

#include "caeapi/ISuperElement.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// A superelement of the store: its type, nodes and vector.
class MemSuperElement final
    : public WithName<WithLabel<EntityProxy<Tarvik::Caeapi::ISuperElement>>> {
  public:
    MemSuperElement(std::shared_ptr<HostDb> db, Key key)
        : WithName(std::move(db), key, "ISuperElement") {}

    int GetType() const override { return Answer("GetType", Record().Int("type")); }
    int GetNumNodes() const override {
        return Answer("GetNumNodes", static_cast<int>(Record().Ints("nodes").size()));
    }
    int GetNode(int index) const override {
        const auto& nodes = Record().Ints("nodes");
        // An index below zero or past the end answers 0; the sign is tested first because the cast
        // would turn -1 into a huge number.
        int node = index >= 0 && static_cast<size_t>(index) < nodes.size()
                       ? nodes[static_cast<size_t>(index)]
                       : 0;
        return Answer("GetNode", node);
    }
    void GetVector(double vector[3]) const override {
        const auto& values = Record().Reals("vector");
        if (Proceed("GetVector")) {
            for (size_t i = 0; i < 3; ++i) {
                // Absent components become 0, so stored values 1 and 2 come out as 1, 2, 0; values
                // after the third are dropped.
                vector[i] = i < values.size() ? values[i] : 0.0;
            }
        }
    }
};

}  // namespace Memhost
