#pragma once

namespace PelmorOrvia {

class ElemManager;
class SectionOffsetValue;
class SectionOrientationValue;
class SectionRefValue;

// Reads an element collector's beam section data from the host: the section value "section",
// the orientation "section_orientation" and the offset "section_offset" of the collector's mesh
// property table (IElementCollector::GetMeshPropertyTable). The model hands one builder to its
// ElemManager, which keeps it for the beam queries.
//
// An output takes the host value only when the table holds the property and the value is of the
// expected kind; otherwise it is left as it was. A collector without host element collector reads
// as one without table. A collector without host mesh passes on the ElemManager's exception
// ("Null mesh manager", "Null mesh collector").
class BeamDataBuilder {
  public:
    BeamDataBuilder() = default;
    BeamDataBuilder(const BeamDataBuilder&) = delete;
    BeamDataBuilder& operator=(const BeamDataBuilder&) = delete;
    virtual ~BeamDataBuilder();

    // True when the collector's table holds a section value "section", which section then takes.
    // orientation and offset are not touched.
    virtual bool GetSection(SectionRefValue& section, SectionOrientationValue& orientation,
                            SectionOffsetValue& offset, ElemManager& elements, int collectorIndex);
    // Fills the outputs the collector's table holds; always false.
    virtual bool GetOrientationAndOffset(ElemManager& elements, int collectorIndex,
                                         SectionOrientationValue& orientation,
                                         SectionOffsetValue& offset);
};

}  // namespace PelmorOrvia
