#pragma once

// The names of the properties of the host's beam cross-section records, as the host spells them,
// and the type names of those records. The module reads and writes these names; the in-memory
// host's schema (host/memhost/schema) declares them. A name spelt differently on one side is a
// value lost without a word, so both sides take it from here.

namespace Tarvik {
namespace Caeapi {
namespace Names {

namespace Section {

inline constexpr const char* kArea = "Area";
inline constexpr const char* kEccentricityY = "Eccentricity Y";
inline constexpr const char* kEccentricityZ = "Eccentricity Z";
inline constexpr const char* kIyy = "Iyy";
inline constexpr const char* kIzy = "Izy";
inline constexpr const char* kIzz = "Izz";
inline constexpr const char* kOffsetOption = "offset option";
inline constexpr const char* kTorsionConstant = "Torsion Constant";

}  // namespace Section

namespace SectionTypes {

inline constexpr const char* kBox1 = "Box1";
inline constexpr const char* kRod = "Rod";

}  // namespace SectionTypes

}  // namespace Names
}  // namespace Caeapi
}  // namespace Tarvik
