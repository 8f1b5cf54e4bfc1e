#pragma once

#include "pelmor_api/mesh/BeamDataBuilder.h"

namespace PelmorOrvia {

// The beam data builder every entry point hands to its model. Besides the collector's own
// section data it reads the sections of a beam's ends from the physical property the collector's
// mesh collector names under "Beam Property".
class AbaqusBeamDataBuilder : public BeamDataBuilder {
  public:
    // True when the collector's mesh collector has a "Beam Property" that is a physical property
    // whose table holds a section value "section": start and end then each take that section (a
    // tapered beam gets the same section at both ends; the value itself tells it is tapered).
    // Otherwise false, with both outputs left as they were. A collector without host mesh passes
    // on the ElemManager's exception.
    virtual bool GetEndSections(SectionRefValue& start, SectionRefValue& end, ElemManager& elements,
                                int collectorIndex);
};

}  // namespace PelmorOrvia
