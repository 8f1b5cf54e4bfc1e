#pragma once

#include <array>
#include <memory>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class ISectionValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

class SectionOrientationValue;
class SectionOffsetValue;

// One end of a beam: its section, its orientation and its offset. A cleared end holds 0 and false
// everywhere.
struct SectionEnd {
    int sectionId = 0;
    bool orientationDefined = false;
    std::array<double, 3> orientation = {0.0, 0.0, 0.0};
    std::array<double, 3> secondVector = {0.0, 0.0, 0.0};
    int orientationNode = 0;
    // In the model's length unit.
    std::array<double, 3> offset = {0.0, 0.0, 0.0};
};

// The section reference of a beam: the section at each end (the aft end has its own section only
// when the beam is tapered), the orientation and the end offsets. Values read from the host keep
// the host value so that it can be handed back.
class SectionRefValue {
  public:
    SectionRefValue() = default;
    // Tapered flag from the host value, both ends cleared.
    explicit SectionRefValue(std::shared_ptr<Tarvik::Caeapi::ISectionValue> hostValue);
    // A copy of ref whose ends both take the orientation's vector and node and whose fore and aft
    // offsets come from the offset's end A and end B. The orientation vector must hold three
    // values; an offset end that is empty leaves the end's offset as ref had it.
    SectionRefValue(const SectionRefValue& ref, const SectionOrientationValue& orientation,
                    const SectionOffsetValue& offset);
    SectionRefValue(const SectionRefValue&) = default;
    SectionRefValue& operator=(const SectionRefValue&) = default;
    virtual ~SectionRefValue() = default;

    void SetTapered(int isTapered) { tapered = isTapered != 0; }
    bool IsTapered() const { return tapered; }

    int GetForeSection() const { return fore.sectionId; }
    int GetAftSection() const { return aft.sectionId; }
    void SetForeSection(int sectionId) { fore.sectionId = sectionId; }
    void SetAftSection(int sectionId) { aft.sectionId = sectionId; }

    // Both ends take a as their orientation and b as their second vector; both must hold three
    // values.
    void SetOrientation(const std::vector<double>& a, const std::vector<double>& b);
    // Writes the fore end's orientation and second vector when its orientation is defined;
    // answers whether it is.
    bool GetOrientation(std::vector<double>& a, std::vector<double>& b) const;
    bool IsOrientationDefined() const { return fore.orientationDefined; }

    void SetForeOffset(const double offset[3]);
    void SetAftOffset(const double offset[3]);
    std::vector<double> GetForeOffset() const;
    std::vector<double> GetAftOffset() const;

    const std::shared_ptr<Tarvik::Caeapi::ISectionValue>& GetHost() const { return host; }

    // The aft ends take part only when this value is tapered or has an aft section.
    bool Equals(const SectionRefValue& other) const;
    // A tapered value orders before an untapered one; then the fore ends, then (as for Equals)
    // the aft ends decide.
    bool Less(const SectionRefValue& other) const;

  private:
    bool AftCounts() const { return tapered || aft.sectionId > 0; }

    bool tapered = false;
    SectionEnd fore;
    SectionEnd aft;
    std::shared_ptr<Tarvik::Caeapi::ISectionValue> host;
};

}  // namespace PelmorOrvia
