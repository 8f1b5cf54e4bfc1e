#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reader/interactions/abrSurfaceFace.h"

namespace PelmorOrvia {

// One *SURFACE definition: its type, trim and name, one face entry per data line, and the
// negative-side mark (1 once a data line used the face label SNEG).
//
// A new surface is element-based with trim 1 and the negative side clear, which is what a
// *SURFACE line that gives no TYPE or TRIM means. Type -1 marks the not-found result of the
// surface look-ups.
class abrSurface {
  public:
    static constexpr std::int32_t kElementBased = 1;
    static constexpr std::int32_t kNodeBased = 2;
    static constexpr std::int32_t kNotFound = -1;
    static constexpr std::int32_t kTrimYes = 0;
    static constexpr std::int32_t kTrimOther = 1;

    abrSurface() = default;
    explicit abrSurface(std::int32_t type) : type_(type) {}

    std::int32_t Type() const { return type_; }
    void SetType(std::int32_t type) { type_ = type; }
    bool IsElementBased() const { return type_ == kElementBased; }
    std::int32_t Trim() const { return trim_; }
    void SetTrim(std::int32_t trim) { trim_ = trim; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    // The deck line of the *SURFACE keyword (of the expanded deck; 0 when not known).
    int Line() const { return line_; }
    void SetLine(int line) { line_ = line; }
    std::uint8_t NegativeSide() const { return negativeSide_; }
    void SetNegativeSide(std::uint8_t side) { negativeSide_ = side; }

    // The entry of the last data line.
    const abrSurfaceFace& CurrentFace() const { return currentFace_; }
    // Makes face the current entry and appends it.
    void AddFace(abrSurfaceFace face);
    const std::vector<abrSurfaceFace>& Faces() const { return faces_; }
    int FaceCount() const { return static_cast<int>(faces_.size()); }
    void ClearFaces() { faces_.clear(); }

  private:
    std::int32_t type_ = kElementBased;
    std::int32_t trim_ = kTrimOther;
    std::string name_;
    abrSurfaceFace currentFace_;
    std::vector<abrSurfaceFace> faces_;
    std::uint8_t negativeSide_ = 0;
    std::int32_t line_ = 0;
};

}  // namespace PelmorOrvia
