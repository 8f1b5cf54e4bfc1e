#pragma once

#include <memory>
#include <vector>

#include "massprops/builders/MassProp.h"
#include "massprops/matrix/Matrix.h"
#include "massprops/matrix/Point3.h"

namespace PelmorOrvia {

// Builds a two-node beam (Pelmor::NastranBeamElement) from the element's "Beam Property": its
// "material" (warned about when none is assigned; the density is then 0) and its "section"
// combined with the element's "section_orientation" and "section_offset" into the element's
// section reference. The fore section must be given and held by the section manager, and for a
// tapered beam the aft section too; each failure is warned about and gives no element. Each end
// takes "Area", "Izz", "Iyy", "Eccentricity Y" and "Eccentricity Z" of its section (the aft end
// the fore end's unless tapered); an area or second moment the section does not hold comes from
// its profile's dimensions (BeamProfiles.h). A section that holds no area and whose profile gives
// none is named in a warning, and its elements are left out. An element without exactly two
// kept nodes fails Pelmor::Invariant.
//
// Geometry (this builder's choice):
// - The end offsets are global vectors added to the node positions; the beam runs between the
//   offset positions.
// - The element's x axis runs from the first offset position to the second. Its y axis is the
//   fore end's orientation vector with its x part removed, normalized; without a defined vector,
//   or with one (nearly) along x, the global y axis is used, or the global z axis for a beam
//   (nearly) along global y. z = x × y. A beam of zero length takes the global axes.
class BeamMassProp : public MassProp {
  public:
    BeamMassProp(FeModel& model, ElementIteratorColl& element);

    std::unique_ptr<Pelmor::FiniteElement> CreateElement() override;

    // The rows x, y and z of the element's axes for a beam from a to b with the orientation
    // vector (empty for none), as described above.
    static Pelmor::Matrix BeamOrientation(const Pelmor::Point3& a, const Pelmor::Point3& b,
                                          const std::vector<double>& vector);
};

}  // namespace PelmorOrvia
