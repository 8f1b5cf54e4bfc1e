/*
 * Walks the orientation entries of one kind with a cursor kept in the proxy. The cursor starts on
 * the first entry, so a caller reads the current entry and then calls Next until it answers 0.
 * Each entry answers to just one of the two getters, depending on whether it names a coordinate
 * system.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "caeapi/IMaterialOrientationMap.h"
#include "memhost/ElementBlock.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemCsys.h"

namespace Memhost {

// One material orientation map of an element collector (the key is the collector's). The
// coordinate systems it hands out belong to the map and live as long as it does.
class MemMaterialOrientationMap final
    : public EntityProxy<Tarvik::Caeapi::IMaterialOrientationMap> {
  public:
    MemMaterialOrientationMap(std::shared_ptr<HostDb> db, Key collector, int kind)
        : EntityProxy(std::move(db), collector, "IMaterialOrientationMap"), kind_(kind) {}

    void Rewind() override {
        if (Proceed("Rewind")) {
            cursor_ = 0;
        }
    }
    int Next() override {
        if (auto code = Hook("Next")) {
            return *code;
        }
        // The cursor stops one past the last entry. With two entries, Next answers 1, then 0, and
        // stays at 0 until Rewind.
        if (cursor_ < Entries().size()) {
            ++cursor_;
        }
        return cursor_ < Entries().size() ? 1 : 0;
    }
    int GetElementAngle(int* element, double* angle) const override {
        if (auto code = Hook("GetElementAngle")) {
            return *code;
        }
        // An entry with a system is refused here and left to GetElementCsys; the outputs stay
        // untouched.
        if (cursor_ >= Entries().size() || Entries()[cursor_].csys != 0) {
            return 0;
        }
        *element = Entries()[cursor_].element;
        *angle = Entries()[cursor_].angle;
        return 1;
    }
    int GetElementCsys(int* element, const Tarvik::Caeapi::ICsys** csys) const override {
        if (auto code = Hook("GetElementCsys")) {
            return *code;
        }
        if (cursor_ >= Entries().size() || Entries()[cursor_].csys == 0) {
            return 0;
        }
        // Each successful call adds a proxy; earlier pointers stay good because the vector moves
        // only the unique_ptrs, not the objects.
        owned_.push_back(std::make_unique<MemCsys>(DbHandle(), Entries()[cursor_].csys));
        *element = Entries()[cursor_].element;
        *csys = owned_.back().get();
        return 1;
    }

  private:
    const std::vector<OrientationEntry>& Entries() const {
        return Record().elements->orientationMaps.at(kind_);
    }

    int kind_;
    std::size_t cursor_ = 0;
    mutable std::vector<std::unique_ptr<MemCsys>> owned_;
};

}  // namespace Memhost
