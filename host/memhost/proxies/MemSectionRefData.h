/*
 * Presents one end of a beam as an object, choosing between fore and aft values on each query. The
 * beam comes either from a copy handed in at construction or from the collector record, read again
 * at each call. The getters go through Beam(), which hides that difference.
 */
#pragma once

#include <memory>
#include <optional>

#include "caeapi/ISectionRefData.h"
#include "memhost/ElementBlock.h"
#include "memhost/Vector3.h"
#include "memhost/proxies/EntityProxy.h"
#include "memhost/proxies/MemSection.h"

namespace Memhost {

// One end of a beam element: section, orientation and offset (the key is the collector's).
class MemSectionRefData final : public EntityProxy<Tarvik::Caeapi::ISectionRefData> {
  public:
    MemSectionRefData(std::shared_ptr<HostDb> db, Key collector, int element, bool aft)
        : EntityProxy(std::move(db), collector, "ISectionRefData"), element_(element), aft_(aft) {}
    MemSectionRefData(std::shared_ptr<HostDb> db, Key collector, int element, bool aft,
                      const BeamEntry& beam)
        : EntityProxy(std::move(db), collector, "ISectionRefData"),
          element_(element),
          aft_(aft),
          beam_(beam) {}

    Tarvik::Caeapi::ISection* GetSection() const override {
        return Proceed("GetSection") ? Make<MemSection>(aft_ ? Beam().aft : Beam().fore) : nullptr;
    }
    void GetOrientation(double first[3], double second[3]) const override {
        if (Proceed("GetOrientation")) {
            // Orientation belongs to the whole beam, so both ends answer the same two vectors;
            // only section and offset differ by end.
            CopyOut(Beam().orientation, first);
            CopyOut(Beam().secondOrientation, second);
        }
    }
    void GetOffset(double offset[3]) const override {
        if (Proceed("GetOffset")) {
            CopyOut(aft_ ? Beam().aftOffset : Beam().foreOffset, offset);
        }
    }

  private:
    // The copy wins when present; otherwise the record must have an elements block with an entry
    // for element_.
    const BeamEntry& Beam() const { return beam_ ? *beam_ : Record().elements->beams.at(element_); }

    int element_;
    bool aft_;
    // When this is set, later changes to the collector's beam do not show here.
    std::optional<BeamEntry> beam_;
};

}  // namespace Memhost
