#pragma once

#include <memory>
#include <vector>

namespace Tarvik {
namespace Caeapi {
class ISectionOrientationValue;
}  // namespace Caeapi
}  // namespace Tarvik

namespace PelmorOrvia {

// A beam orientation: a vector (with the code the host takes together with it) or an
// orientation node.
class SectionOrientationValue {
  public:
    SectionOrientationValue() = default;
    // Reads the kind, the vector (three values, not unit-converted) and the node of the host
    // value and keeps the host value.
    explicit SectionOrientationValue(
        std::shared_ptr<Tarvik::Caeapi::ISectionOrientationValue> hostValue);
    SectionOrientationValue(const SectionOrientationValue&) = default;
    SectionOrientationValue& operator=(const SectionOrientationValue&) = default;
    SectionOrientationValue(SectionOrientationValue&&) noexcept = default;
    SectionOrientationValue& operator=(SectionOrientationValue&&) noexcept = default;
    virtual ~SectionOrientationValue() = default;

    // Sets the code and the vector; the node goes back to 0.
    void Set(int newCode, const std::vector<double>& newVector);
    // An orientation node (from 1 up it is what the host receives, whatever the vector).
    void SetNode(int newNode) { node = newNode; }

    bool IsVector() const { return isVector; }
    int GetCode() const { return code; }
    const std::vector<double>& GetVector() const { return vector; }
    int GetNode() const { return node; }

    const std::shared_ptr<Tarvik::Caeapi::ISectionOrientationValue>& GetHost() const {
        return host;
    }

    // Kind, node and vector; the code takes no part.
    bool Equals(const SectionOrientationValue& other) const;
    // A vector first, then the shorter vector, then element by element; node and code take no
    // part.
    bool Less(const SectionOrientationValue& other) const;

  private:
    bool isVector = true;
    int code = 0;
    std::vector<double> vector;
    int node = 0;
    std::shared_ptr<Tarvik::Caeapi::ISectionOrientationValue> host;
};

}  // namespace PelmorOrvia
