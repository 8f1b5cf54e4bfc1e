#pragma once

#include <memory>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class ISectionOffsetValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// The offsets of both ends of a beam, in the model's length unit. A default value has empty end
// vectors.
class SectionOffsetValue {
  public:
    SectionOffsetValue() = default;
    // Reads the option, the flag and both end offsets (three values each, converted as lengths)
    // of the host value and keeps the host value.
    explicit SectionOffsetValue(std::shared_ptr<Tarvik::Caeapi::ISectionOffsetValue> hostValue);
    SectionOffsetValue(const SectionOffsetValue&) = default;
    SectionOffsetValue& operator=(const SectionOffsetValue&) = default;
    SectionOffsetValue(SectionOffsetValue&&) noexcept = default;
    SectionOffsetValue& operator=(SectionOffsetValue&&) noexcept = default;
    virtual ~SectionOffsetValue() = default;

    bool GetOption() const { return option; }
    bool GetFlag() const { return flag; }
    std::vector<double> GetEndAOffset() const { return endA; }
    std::vector<double> GetEndBOffset() const { return endB; }
    void SetEndAOffset(const double offset[3]) { endA.assign(offset, offset + 3); }
    void SetEndBOffset(const double offset[3]) { endB.assign(offset, offset + 3); }

    const std::shared_ptr<Tarvik::Caeapi::ISectionOffsetValue>& GetHost() const { return host; }

    // Option, flag and both ends, each end of the same length and agreeing element by element.
    bool Equals(const SectionOffsetValue& other) const;
    // Option set first, flag set first, then end A and end B by length and element by element.
    bool Less(const SectionOffsetValue& other) const;

  private:
    bool option = true;
    bool flag = true;
    std::vector<double> endA;
    std::vector<double> endB;
    std::shared_ptr<Tarvik::Caeapi::ISectionOffsetValue> host;
};

}  // namespace PelmorOrvia
