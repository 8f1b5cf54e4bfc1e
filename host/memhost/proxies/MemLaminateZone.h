/*
 * Presents one laminate zone from its record, with its element labels copied out into a buffer of
 * the caller's.
 */
#pragma once

#include <memory>

#include "caeapi/ILaminateZone.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/PlyListOps.h"

namespace Memhost {

// One zone of a zoned laminate: its plies, offsets, elements and table.
class MemLaminateZone final
    : public PlyListOps<WithPropertyTable<EntityProxy<Tarvik::Caeapi::ILaminateZone>>> {
  public:
    MemLaminateZone(std::shared_ptr<HostDb> db, Key key)
        : PlyListOps(std::move(db), key, "ILaminateZone") {}

    int GetReferencePlane() const override {
        return Answer("GetReferencePlane", Record().Int("referencePlane"));
    }
    double GetBottomFiberDistance() const override {
        return Answer("GetBottomFiberDistance", Record().Real("bottomFiber"));
    }
    int GetNumElements() const override {
        return Answer("GetNumElements", static_cast<int>(Record().Ints("elements").size()));
    }
    // Fills at most count labels and returns how many were written: with 5 labels, a count of 3
    // gives 3 and a count of 8 gives 5. A count of 0 or less writes nothing. The buffer must have
    // room for count entries, and GetNumElements gives the size for the full list. If the hook
    // supplies a code, that code is returned instead and the buffer stays untouched.
    int GetElements(int* elements, int count) const override {
        if (auto code = Hook("GetElements")) {
            return *code;
        }
        const auto& labels = Record().Ints("elements");
        int filled = 0;
        for (; filled < count && static_cast<size_t>(filled) < labels.size(); ++filled) {
            elements[filled] = labels[static_cast<size_t>(filled)];
        }
        return filled;
    }
};

}  // namespace Memhost
