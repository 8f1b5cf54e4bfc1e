/*
 * Builds the two-node beam element for the mass properties from a mesh element's property, section
 * and orientation data. CreateElement resolves the property and material, merges the section
 * reference, reads a record for each end through Weighed and SectionRecord, then shifts the nodes
 * by their offsets. BeamOrientation works on the shifted ends, so the offsets have to be applied
 * first. A section that is missing or cannot be weighed ends in a warning and a null pointer,
 * while a missing material only sets the density to 0.
 */
#include "massprops/builders/BeamMassProp.h"

#include <cmath>
#include <optional>
#include <string>

#include "massprops/builders/BeamProfiles.h"
#include "massprops/elements/NastranBeamElement.h"
#include "massprops/log/MassPropMessages.h"
#include "pelmor_api/base/HostNames.h"
#include "pelmor_api/base/Tolerance.h"
#include "pelmor_api/errors/Invariant.h"
#include "pelmor_api/mesh/ElemManager.h"
#include "pelmor_api/model/FeModel.h"
#include "pelmor_api/properties/SectionIterator.h"
#include "pelmor_api/properties/SectionManager.h"

namespace PelmorOrvia {

namespace {

// Below this the orientation vector counts as lying along the beam.
constexpr double kParallel = 1.0e-6;

Pelmor::Point3 Minus(const Pelmor::Point3& a, const Pelmor::Point3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double Dot(const Pelmor::Point3& a, const Pelmor::Point3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Pelmor::Point3 Cross(const Pelmor::Point3& a, const Pelmor::Point3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// v without its part along the unit vector x; its length is left as it is.
Pelmor::Point3 Across(const Pelmor::Point3& v, const Pelmor::Point3& x) {
    const double along = Dot(v, x);
    return {v[0] - along * x[0], v[1] - along * x[1], v[2] - along * x[2]};
}

Pelmor::Point3 Scaled(const Pelmor::Point3& v, double factor) {
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}

// A double the section holds: true with the value; false for a property it does not have or
// leaves blank.
bool HeldDouble(SectionIterator& section, const char* name, double& value) {
    if (!section.HasProperty(name)) {
        return false;
    }
    // Passing kUnsetValue as the default makes a blank property recognisable. The output is
    // written only on success, so a field of the record keeps its default when the section has no
    // value for it.
    const double held = section.GetDouble(name, kUnsetValue);
    if (IsUnsetValue(held)) {
        return false;
    }
    value = held;
    return true;
}

// The end record from the section: its own area and second moments where it holds them, the
// rest from its profile's dimensions (BeamProfiles.h), and its eccentricities. False, with the
// reason, when the section holds no area and its profile gives none: such a beam cannot be
// weighed.
bool SectionRecord(SectionIterator& section, Pelmor::BeamSectionRecord& record, std::string& why) {
    const bool area = HeldDouble(section, SectionNames::kArea, record.area);
    const bool izz = HeldDouble(section, SectionNames::kIzz, record.izz);
    const bool iyy = HeldDouble(section, SectionNames::kIyy, record.iyy);
    // One missing value is enough to measure the profile, but a value the section holds wins over
    // the measured one. A bar 2 wide and 6 high that holds only an area of 10 keeps 10 instead of
    // 12, and gets izz 4 and iyy 36 from its dimensions.
    if (!area || !izz || !iyy) {
        ProfileMeasure measure;
        const bool measured = MeasureBeamProfile(
            section.GetSection().type,
            [&section](const char* name, double& value) {
                return HeldDouble(section, name, value);
            },
            measure, why);
        // A failed measurement matters only without a held area. With one, the record is accepted
        // and a missing second moment keeps its default; why may then contain a text although the
        // result is true, so read it only after false.
        if (!measured && !area) {
            return false;
        }
        if (measured) {
            record.area = area ? record.area : measure.area;
            record.izz = izz ? record.izz : measure.izz;
            record.iyy = iyy ? record.iyy : measure.iyy;
        }
    }
    HeldDouble(section, SectionNames::kEccentricityY, record.eccentricityY);
    HeldDouble(section, SectionNames::kEccentricityZ, record.eccentricityZ);
    return true;
}

Pelmor::Point3 Offset(const Pelmor::Point3& p, const std::vector<double>& offset) {
    // An offset without exactly three components, such as an empty one, leaves the point where it
    // is.
    if (offset.size() != 3) {
        return p;
    }
    return {p[0] + offset[0], p[1] + offset[1], p[2] + offset[2]};
}

// The section of that id, or empty when the manager holds none (its Find throws instead).
std::optional<SectionIterator> HeldSection(SectionManager& sections, int id) {
    // The match is returned as the iterator standing on that section, so the caller can read its
    // properties without a second search.
    for (SectionIterator at(sections); !at.Done(); at.Next()) {
        if (at.GetId() == id) {
            return at;
        }
    }
    return std::nullopt;
}

// The section's record, or a warning naming the section that cannot be weighed: its beams are
// left out of the sums.
bool Weighed(SectionIterator& section, Pelmor::BeamSectionRecord& record,
             const std::string& property) {
    std::string why;
    if (SectionRecord(section, record, why)) {
        return true;
    }
    MassPropMessages::Instance().WarnOnce(
        "Beam section %s cannot be weighed (%s): the beam elements of mesh %s are left out of the "
        "mass properties",
        section.GetSection().name.c_str(), why.c_str(), property.c_str());
    return false;
}

}  // namespace

BeamMassProp::BeamMassProp(FeModel& model, ElementIteratorColl& element)
    : MassProp(model, element) {}

Pelmor::Matrix BeamMassProp::BeamOrientation(const Pelmor::Point3& a, const Pelmor::Point3& b,
                                             const std::vector<double>& vector) {
    const Pelmor::Point3 span = Minus(b, a);
    const double length = std::sqrt(Dot(span, span));
    // Only an exact zero is caught here; it would otherwise divide by zero in the next step.
    if (length == 0.0) {
        return Pelmor::Matrix::Identity(3);
    }
    const Pelmor::Point3 x = Scaled(span, 1.0 / length);
    Pelmor::Point3 y{};
    double size = 0.0;
    if (vector.size() == 3) {
        y = Across({vector[0], vector[1], vector[2]}, x);
        size = std::sqrt(Dot(y, y));
        const double given =
            std::sqrt(Dot({vector[0], vector[1], vector[2]}, {vector[0], vector[1], vector[2]}));
        // The limit scales with the given vector, so its length does not matter. For a beam along
        // global x, (5, 0.000001, 0) leaves 0.000001 against a limit of 0.000005 and counts as
        // parallel. A zero vector gives 0 <= 0 and also takes the fallback.
        if (size <= kParallel * given) {
            size = 0.0;
        }
    }
    if (size == 0.0) {
        // Global y is no use as a reference when the beam runs along it, because Across would
        // leave almost nothing. A beam from (0,0,0) to (0,2,0) therefore takes y = (0,0,1), which
        // gives z = (1,0,0).
        const bool alongY = std::fabs(x[1]) > 1.0 - kParallel;
        y = Across(alongY ? Pelmor::Point3{0.0, 0.0, 1.0} : Pelmor::Point3{0.0, 1.0, 0.0}, x);
        size = std::sqrt(Dot(y, y));
    }
    // In the fallback the size is at least about 0.0014, since |x[1]| is then at most 1 -
    // kParallel or global z is the reference, so this division does not blow up.
    y = Scaled(y, 1.0 / size);
    // x and y are perpendicular unit vectors, so z has unit length without scaling and the three
    // axes are right-handed.
    const Pelmor::Point3 z = Cross(x, y);
    Pelmor::Matrix axes(3, 3);
    const Pelmor::Point3* rows[3] = {&x, &y, &z};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // The matrix is indexed from 1 and the points from 0, hence the shifts by one.
            axes(i, j) = (*rows[i - 1])[j - 1];
        }
    }
    return axes;
}

std::unique_ptr<Pelmor::FiniteElement> BeamMassProp::CreateElement() {
    Pelmor::CheckInvariant(NumKeptNodes() == 2, "a beam element has two nodes");
    std::optional<Proxy> property = FindPhysProp(MeshCollectorNames::kBeamProperty);
    if (!property) {
        return nullptr;
    }
    const std::string name = property->GetName();
    const int material = MaterialOf(*property, PhysicalNames::kMaterial);
    if (material < 0) {
        MassPropMessages::Instance().WarnOnce("No material assigned to beam physical property %s",
                                              name.c_str());
    }
    const double density = DensityOr0(material);

    // The section reference, orientation and offset each fall back to a default-constructed value
    // when the property is absent, so GetSec is called the same way for every element.
    const SectionRefValue ref = property->Has(PhysicalNames::kSection)
                                    ? property->GetSectionRef(PhysicalNames::kSection)
                                    : SectionRefValue();
    const SectionOrientationValue orientation =
        element.HasProperty(PhysicalNames::kSectionOrientationUnderscored)
            ? element.GetSectionOrientation(PhysicalNames::kSectionOrientationUnderscored)
            : SectionOrientationValue();
    const SectionOffsetValue offset = element.HasProperty(PhysicalNames::kSectionOffset)
                                          ? element.GetSectionOffset(PhysicalNames::kSectionOffset)
                                          : SectionOffsetValue();
    const SectionRefValue section = element.GetSec(ref, orientation, offset);

    // An id of 0 or less means that no section was given; a positive id that the manager does not
    // hold gets its own warning below.
    if (section.GetForeSection() <= 0) {
        MassPropMessages::Instance().WarnOnce("No fore section for beam element in mesh %s",
                                              name.c_str());
        return nullptr;
    }
    SectionManager& sections = model.GetSectionManager();
    std::optional<SectionIterator> fore = HeldSection(sections, section.GetForeSection());
    if (!fore) {
        MassPropMessages::Instance().WarnOnce("Invalid fore section for beam element in mesh %s",
                                              name.c_str());
        return nullptr;
    }
    Pelmor::BeamSectionRecord foreRecord;
    if (!Weighed(*fore, foreRecord, name)) {
        return nullptr;
    }
    Pelmor::BeamSectionRecord aftRecord = foreRecord;
    if (section.IsTapered()) {
        std::optional<SectionIterator> aft = HeldSection(sections, section.GetAftSection());
        if (!aft) {
            MassPropMessages::Instance().WarnOnce("Invalid aft section for beam element in mesh %s",
                                                  name.c_str());
            return nullptr;
        }
        // The record is reset because it holds a copy of the fore end. Without this, a value the
        // aft section lacks, such as an eccentricity, would silently be taken from the fore
        // section.
        aftRecord = Pelmor::BeamSectionRecord();
        if (!Weighed(*aft, aftRecord, name)) {
            return nullptr;
        }
    }

    std::vector<double> vector;
    std::vector<double> second;
    // After a failed call the vector is emptied, so BeamOrientation chooses a global axis instead
    // of using whatever was left in it.
    if (!section.GetOrientation(vector, second)) {
        vector.clear();
    }
    // The offsets change the length as well as the position: nodes 10 apart along x with only an
    // aft offset of (0,0,1) give a beam about 10.05 long, tilted towards z.
    const std::vector<Pelmor::Point3> ends = {Offset(coordinates[0], section.GetForeOffset()),
                                              Offset(coordinates[1], section.GetAftOffset())};
    return std::make_unique<Pelmor::NastranBeamElement>(
        nodeIds, ends, density, foreRecord, aftRecord, BeamOrientation(ends[0], ends[1], vector));
}

}  // namespace PelmorOrvia
