/*
 * Serves an owner's constraint set as a collection: the count and the set-wide properties come
 * straight from the set in the owner's record, while single equations are handed out as
 * MemConstraint proxies that share the owner's key and differ by index.
 */
#pragma once

#include <memory>

#include "caeapi/IConstraintColl.h"
#include "memhost/ConstraintSet.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemConstraint.h"

namespace Memhost {

// The constraint collection of a mesh mating or element collector (the key is the owner's).
class MemConstraintColl final : public EntityProxy<Tarvik::Caeapi::IConstraintColl> {
  public:
    MemConstraintColl(std::shared_ptr<HostDb> db, Key owner)
        : EntityProxy(std::move(db), owner, "IConstraintColl") {}

    int GetNumConstraints() const override {
        return Answer("GetNumConstraints", static_cast<int>(Set().constraints.size()));
    }
    Tarvik::Caeapi::IConstraint* GetConstraint(int index) const override {
        // Negative indexes are ruled out before the cast to size_t; MemConstraint takes the index
        // as given and looks it up when it is read.
        bool inside = index >= 0 && static_cast<size_t>(index) < Set().constraints.size();
        return Proceed("GetConstraint") && inside ? Make<MemConstraint>(GetKey(), index) : nullptr;
    }
    int GetMatingType() const override { return Answer("GetMatingType", Set().matingType); }
    bool IsCoincident() const override { return Answer("IsCoincident", Set().coincident); }
    int GetSourceEntityType() const override {
        return Answer("GetSourceEntityType", Set().sourceEntityType);
    }
    int GetTargetEntityType() const override {
        return Answer("GetTargetEntityType", Set().targetEntityType);
    }

  private:
    // Requires a constraint set in the record; MemElementCollector::GetConstraintColl checks for
    // one before it makes this proxy.
    const ConstraintSet& Set() const { return *Record().constraints; }
};

}  // namespace Memhost
