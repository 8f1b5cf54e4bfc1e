/*
 * Gives read access to one constraint equation, a dependent node with its coefficient plus a list
 * of node and coefficient entries, by holding the owner's key and a position and looking the
 * equation up in the owner's record on each call.
 */
#pragma once

#include <memory>

#include "caeapi/IConstraint.h"
#include "memhost/ConstraintSet.h"
#include "memhost/proxies/EntityProxy.h"

namespace Memhost {

// One constraint equation of a collection (the key is the collection owner's).
class MemConstraint final : public EntityProxy<Tarvik::Caeapi::IConstraint> {
  public:
    MemConstraint(std::shared_ptr<HostDb> db, Key owner, int index)
        : EntityProxy(std::move(db), owner, "IConstraint"), index_(index) {}

    void GetDependent(int* node, double* coefficient) const override {
        if (Proceed("GetDependent")) {
            *node = Equation().dependentNode;
            *coefficient = Equation().dependentCoefficient;
        }
    }
    int GetNumEntries() const override {
        return Answer("GetNumEntries", static_cast<int>(Equation().entries.size()));
    }
    // An index outside the entries, or a failed Proceed, leaves both outputs as the caller set
    // them.
    void GetEntry(int index, int* node, double* coefficient) const override {
        const auto& entries = Equation().entries;
        if (Proceed("GetEntry") && index >= 0 && static_cast<size_t>(index) < entries.size()) {
            *node = entries[static_cast<size_t>(index)].first;
            *coefficient = entries[static_cast<size_t>(index)].second;
        }
    }

  private:
    // The owner must have a constraint set; a position past its end makes at() throw
    // std::out_of_range.
    const ConstraintRecord& Equation() const {
        return Record().constraints->constraints.at(static_cast<size_t>(index_));
    }

    int index_;
};

}  // namespace Memhost
